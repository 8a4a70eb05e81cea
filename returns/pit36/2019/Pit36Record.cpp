/*
 * Declares the 2019 PIT-36 record: which positions sit on which of its eight pages, the
 * contribution, foreign-tax, income-table and calculator windows that kOkna2019 places, and the
 * computation hooks. The first declaration and every later re-declaration on a change of
 * settlement mode both go through deklaruj, so the two layouts are built by the same code. Other
 * files reach the window layout through kOknaRekordu2019.
 */
#include "returns/pit36/2019/Pit36Rok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Record.h"

namespace pit36 {

namespace {

using zeznania::StronaRekordu;

// Pages whose fields are numbered from the position.
void polaOdPozycji(engine::FormularzDane& fd, int strona, int od, int doPozycji, int przesuniecie) {
    // Field numbers restart on each page. With przesuniecie 193, page 4's positions 194 to 233
    // become fields 1 to 40. An empty range, where od is above doPozycji, adds nothing.
    for (int p = od; p <= doPozycji; ++p)
        fd.DodajPole(p, strona, p - przesuniecie);
}

// Thirteen position pairs, rising from 63 to 115, one for each income-table row with a window. The
// pair {77, 77} covers a single position.
constexpr WierszTabeli kWierszeTabeli[] = {{63, 67}, {68, 69}, {70, 72},   {77, 77},   {83, 83},
                                           {84, 88}, {89, 90}, {91, 95},   {96, 100},  {101, 102},
                                           {103, 106}, {107, 110}, {111, 115}};

constexpr OknaRekordu kOkna2019 = {.pozycji = kPozycji,
                                   .malzonek = kPrzesuniecieMalzonka,
                                   .tabela = kWierszeTabeli,
                                   .skladkiSpoleczne = 188,
                                   .skladkiZdrowotne = 230,
                                   .dochodZagraniczny = 222,
                                   .podatekZagraniczny = 227,
                                   .ryczaltNiepobrany = 353,
                                   .ryczaltZagraniczny = 355,
                                   .jedenProcent = 441,
                                   .ulgaSkladki = 346};

// wspolnie is fixed for the whole call and only oknaIUkryte receives it. A later change of mode
// therefore needs a re-declaration through DostosujRekordPIT36.
void deklaruj(engine::FormularzDane& fd, bool wspolnie) {
    fd.UstalLiczbePol(kPozycji);
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 10).pole(11, 2).pola(12, 35);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 10);
    StronaRekordu(fd, 2).pola(36, 57).pole(58, 2).pola(59, 62).pola(63, 110);
    StronaRekordu(fd, 3).pola(111, 184).wspolnePole(185, {0, 7, 7, 0}).pola(186, 193);
    // Page 4 is declared in two runs, one before and one after the income-table windows. Both runs
    // use offset 193, so position 209 becomes field 16 whatever the windows add.
    polaOdPozycji(fd, 4, 194, 208, 193);
    oknaTabeliDochodow(fd, kOkna2019);
    polaOdPozycji(fd, 4, 209, 233, 193);
    polaOdPozycji(fd, 5, 234, 345, 233);
    StronaRekordu(fd, 6).pola(346, 402);
    StronaRekordu(fd, 7).pola(403, 462).pole(463, 2);
    StronaRekordu(fd, 8).pole(464, 2).pola(465, 466).pole(467, 2).pole(468, 2).pole(471);
    oknaIUkryte(fd, kOkna2019, wspolnie);
    // The computation always runs with the 2019 position table kPit36_2019. The opener and the
    // totals hook are installed in the same call.
    fd.KorzystajZ(
        [](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePIT36(kPit36_2019, f, zmieniona, sub, oblicz);
        },
        zeznania::otworzZeznanie, ZMIENIONODODATKOWESUMATORYPIT36);
}

} // namespace

const OknaRekordu& kOknaRekordu2019 = kOkna2019;

void InicjalizujFormularzDanePIT36(engine::FormularzDane& fd) {
    deklaruj(fd, wspolnieWZestawieniu(fd));
}

bool rekordWspolny(const engine::FormularzDane& fd) { return rekordWspolny(fd, kOkna2019); }

// Handing over deklaruj makes the re-declared layout come from the same steps as the first one.
bool DostosujRekordPIT36(engine::FormularzDane& fd) { return dostosujRekord(fd, kOkna2019, deklaruj); }

void ZMIENIONODODATKOWESUMATORYPIT36(engine::FormularzDane& fd, bool wartosc) {
    przeliczSumatory(fd, kOkna2019, wartosc);
}

void registerPit36(engine::FormRegistry& registry) {
    // When the registry holds no PIT36 form, nothing is installed.
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36"))) d->declare = InicjalizujFormularzDanePIT36;
}

} // namespace pit36
