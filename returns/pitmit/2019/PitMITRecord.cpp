/*
 * Declares the 2019 PIT/MIT record's fields on page 1, binds ObliczDanePitMIT and the open block,
 * and installs the declaration on the registered form type.
 */
#include "returns/pitmit/2019/PitMITRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/pitmit/PitMITRecord.h"

namespace pitmit {

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    int pole = 1;
    const auto dodaj = [&](int pozycja) { fd.DodajPole(pozycja, 1, pole++); };
    for (int i = 0; i < 3; ++i)
        dodaj(1);
    dodaj(2);
    for (int p = 4; p <= 8; ++p)
        dodaj(p);
    // Rows interleave: row r's name and value take fields 8 + 2r and 9 + 2r. For example, row 1
    // takes fields 10 and 11, so the months start at field 20.
    for (int w = 1; w <= kWierszy; ++w) {
        dodaj(9);
        dodaj(10);
    }
    for (int p = 11; p <= 22; ++p)
        dodaj(p);
    fd.KorzystajZ(ObliczDanePitMIT, zeznania::blokOtwarcia(&OtwieraniePitMIT::UruchomPitMIT));
}

void registerPitMIT(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITMIT"))) d->declare = InicjalizujFormularzDanePITMIT;
}

} // namespace pitmit
