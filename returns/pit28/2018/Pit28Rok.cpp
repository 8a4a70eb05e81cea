#include "returns/pit28/2018/Pit28Rok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "import/TabelaImportuRyczaltu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/Pit28Record.h"

namespace pit28 {

using zeznania::StronaRekordu;

void InicjalizujFormularzDanePIT28_2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    // Page 1: identifier, document number, year, office, purpose (3, the office's status, has
    // no data), identification and part C.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pola(4, 72);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(73, 99);
    StronaRekordu(fd, 3).pola(100, 125);
    // Page 4: 154, the signature, has no data.
    StronaRekordu(fd, 4).pola(126, 150).pole(151, 2).pole(152).pole(153).pole(155).pole(156);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(140, 1, 1, 2, zeznania::kUkrytePole);
    KorzystajZPit28(fd, kPit28_2018);
}

void registerPit28_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT28"))) d->declare = InicjalizujFormularzDanePIT28_2018;
    registerPit28Transfer(registry, kPit28_2018);
    // The import: the full owner's revenue (the partner's part) into a PIT-28/A copy of the
    // firm's kind (6) and place (7): rows 8 to 13 at 3 to 20%, as rental 8.5% at 14 and above
    // the threshold 12.5% at 15; a partnership into PIT-28/B blocks at 7 and 36, the firm's
    // revenue from the fifth position, the partner's from the nineteenth. PIT-28: contributions
    // 74 and 114, January to November from 126, December or quarter IV at 138 (137 is the
    // computation's total).
    using suite::literals::operator""_dec;
    importowanie::TabelaImportuRyczaltu t;
    t.kolumny = {{2_dec, 0, 0, 0, 0},       {3_dec, 8, 8, 4, 18},    {5.5_dec, 9, 9, 5, 19},
                 {8.5_dec, 10, 14, 6, 20},  {10_dec, 11, 11, 7, 21}, {12.5_dec, 0, 15, 0, 0},
                 {17_dec, 12, 12, 8, 22},   {20_dec, 13, 13, 9, 23}};
    t.pelnyCalaFirma = true;
    t.zalacznikPelny = QStringLiteral("PIT28A");
    t.typZalacznikaPelnego = 9;
    t.rodzaj = 6;
    t.miejsce = 7;
    t.pelnyCzesc = true;
    t.zeraNajmu = {10};
    t.zeraBezNajmu = {14, 15};
    t.bloki = {7, 36};
    t.spoleczne = 74;
    t.zdrowotne = 114;
    t.pierwszyMiesiac = 126;
    t.ostatniOkres = 138;
    t.poczta = true;
    registry.provide<importowanie::TabelaImportuRyczaltu>(std::make_shared<importowanie::TabelaImportuRyczaltu>(t));
}

} // namespace pit28
