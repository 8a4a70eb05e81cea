#include "returns/pit28/2019/Pit28Rok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "import/TabelaImportuRyczaltu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Compute.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/Pit28Record.h"

namespace pit28 {

using zeznania::StronaRekordu;

void InicjalizujFormularzDanePIT28(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identifier, document number, year, office, purpose and correction marks (3 has
    // no data), identification and section C.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pole(4).pole(5).pole(6, 3).pola(7, 71);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(72, 97);
    StronaRekordu(fd, 3).pola(98, 124);
    StronaRekordu(fd, 4).pola(125, 148).pole(149, 2).pole(150).pole(151).pole(152, 2).pole(153).pole(154).pole(155, 2);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(139, 1, 1, 2, zeznania::kUkrytePole);
    // Page 5: the proxy (156, the signature, has no data).
    StronaRekordu(fd, 5).pole(157);
    KorzystajZPit28(fd, kPit28_2019);
}

void registerPit28(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28"))) d->declare = InicjalizujFormularzDanePIT28;
    registerPit28Transfer(registry, kPit28_2019);
    // The import: a share of 100 straight into the rate positions (8.5% as rental at 33), a
    // partnership into PIT-28/B sub-fields 1 and 2 of 7 to 16; contributions 73 and 113, the
    // periods from 125, the last at 137, the quarterly mark 152.
    using suite::literals::operator""_dec;
    importowanie::TabelaImportuRyczaltu t;
    t.kolumny = {{2_dec, 36, 36, 0, 0},  {3_dec, 19, 19, 4, 0},    {5.5_dec, 20, 20, 5, 0},
                 {8.5_dec, 21, 33, 6, 0}, {10_dec, 22, 22, 7, 0},  {12.5_dec, 34, 34, 0, 0},
                 {17_dec, 23, 23, 8, 0},  {20_dec, 24, 24, 9, 0}};
    t.spoleczne = 73;
    t.zdrowotne = 113;
    t.pierwszyMiesiac = 125;
    t.ostatniOkres = 137;
    t.kwartalnie = 152;
    registry.provide<importowanie::TabelaImportuRyczaltu>(std::make_shared<importowanie::TabelaImportuRyczaltu>(t));
}

bool czescLZablokowana(const engine::FormularzDane& fd) {
    return czescLZablokowana(fd, kPit28_2019);
}

} // namespace pit28
