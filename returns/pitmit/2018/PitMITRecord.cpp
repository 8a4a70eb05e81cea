/*
 * Declares the 2018 PIT/MIT record's fields, extends the shared computation so that each asset's
 * changed value is locked and emptied on the copy being shown, reads one revenue figure for other
 * returns, and installs the declaration on the registered form type.
 */
#include "returns/pitmit/2018/PitMITRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pitmit/PitMITRecord.h"

namespace pitmit::rok2018 {

void InicjalizujFormularzDanePITMIT(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    int strona = 1, pole = 1;
    const auto dodaj = [&](int pozycja) { fd.DodajPole(pozycja, strona, pole++); };
    for (int i = 0; i < 3; ++i)
        dodaj(1);
    dodaj(2);
    for (int p = 4; p <= 8; ++p)
        dodaj(p);
    // The header takes fields 1 to 9. Assets 1 and 2 take page 1's fields 10 to 25 and 26 to 41.
    // Asset 3 restarts at field 1 of page 2, so page 2 ends at field 32, matching kPolStrony1 and
    // kPolStrony2.
    for (int srodek = 1; srodek <= kSrodkow; ++srodek) {
        if (srodek == 3) {
            strona = 2;
            pole = 1;
        }
        for (int p = kPierwszaSrodka; p < kPierwszaSrodka + kPolSrodka; ++p)
            dodaj(p);
    }
    fd.KorzystajZ(ObliczFormularzDanePitMIT, zeznania::blokOtwarcia(&OtwieraniePitMIT::UruchomPitMIT));
}

void ObliczFormularzDanePitMIT(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczDanePitMIT(fd, zmieniona, sub, oblicz);
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Only the copy open in the window has fields to lock; for any other copy the shared
    // computation is all that runs.
    if (!z || engine::session().oAktywnyFormularzDane != &fd) return;
    auto* edycja = z->registry().service<zeznania::EdycjaPolOtwartegoFormularza>();
    for (int k = 1; k <= kSrodkow; ++k) {
        const bool zaznaczony = fd.WSub(kZmiana, k) == 1;
        if (const engine::FormularzDanePole* p = fd.Sub(kZmienionaWartosc, k); p && edycja)
            edycja->ustawEdytowalne(p->nStrona, p->nPole, zaznaczony);
        // The value is emptied whenever the mark is not 1, so an unticked asset keeps no stale
        // changed value.
        if (!zaznaczony) fd.TSub(kZmienionaWartosc, k, QString());
    }
}

suite::Decimal ODLICZENIAPITMIT(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    const engine::FormularzDane* kopia = z.ZnajdzFormularz(osoba, QStringLiteral("PITMIT"), 1, zeznanie);
    return kopia ? kopia->W(21) : suite::Decimal();
}

void registerPitMIT(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITMIT"))) d->declare = InicjalizujFormularzDanePITMIT;
}

} // namespace pitmit::rok2018
