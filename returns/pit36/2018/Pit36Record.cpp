#include "returns/pit36/2018/Pit36Rok.h"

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

// The twelve income-table rows with windows: 10 to 21, the spouse's 50 to 61.
constexpr WierszTabeli kWierszeTabeli2018[] = {{43, 47}, {48, 49}, {50, 52}, {57, 57}, {63, 63}, {64, 68},
                                               {69, 73}, {74, 78}, {79, 80}, {81, 84}, {85, 88}, {89, 93}};

constexpr OknaRekordu kOkna2018 = {.pozycji = kPozycji2018,
                                   .malzonek = kPrzesuniecieMalzonka2018,
                                   .tabela = kWierszeTabeli2018,
                                   .skladkiSpoleczne = 165,
                                   .skladkiZdrowotne = 207,
                                   .dochodZagraniczny = 199,
                                   .podatekZagraniczny = 204,
                                   .ryczaltNiepobrany = 330,
                                   .ryczaltZagraniczny = 332,
                                   .jedenProcent = 416,
                                   .ulgaSkladki = 323};

void zmienionoDodatkoweSumatory2018(engine::FormularzDane& fd, bool wartosc) {
    przeliczSumatory(fd, kOkna2018, wartosc);
}

void deklaruj(engine::FormularzDane& fd, bool wspolnie) {
    fd.UstalLiczbePol(kPozycji2018);
    // Page 1: both identifiers, the heading, the art. 29 boxes, the office and purpose, both persons.
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 36);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 10);
    // Page 2: part C (taxpayer and spouse; 41 and 42 with the deceased entrepreneur's), the income table.
    StronaRekordu(fd, 2).pola(37, 40, 2).pola(41, 42, 3).pola(43, 107);
    // Page 3: the sources of past losses show one joined text over their window.
    StronaRekordu(fd, 3).pola(108, 160).wspolnePole(161, {0, 7, 7, 0}).pola(162, 179);
    oknaTabeliDochodow(fd, kOkna2018);
    StronaRekordu(fd, 4).pola(180, 216);
    StronaRekordu(fd, 5).pola(217, 329);
    StronaRekordu(fd, 6).pola(330, 413);
    // Page 7: the PIT/D's two identification lines, the large-family card of each person, the
    // proxy and the probate administrator; 437, 438 and 441 to 444 hold nothing.
    StronaRekordu(fd, 7).pola(414, 434).pole(435, 2).pole(436, 2).pole(439).pole(440);
    oknaIUkryte(fd, kOkna2018, wspolnie);
    fd.KorzystajZ(ObliczFormularzDanePIT36_2018, zeznania::otworzZeznanie, zmienionoDodatkoweSumatory2018);
}

} // namespace

const OknaRekordu& kOknaRekordu2018 = kOkna2018;

void InicjalizujFormularzDanePIT36_2018(engine::FormularzDane& fd) {
    deklaruj(fd, wspolnieWZestawieniu(fd));
}

bool DostosujRekordPIT36_2018(engine::FormularzDane& fd) {
    return dostosujRekord(fd, kOkna2018, deklaruj);
}

void ObliczFormularzDanePIT36_2018(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczFormularzDanePIT36(kPit36_2018, fd, zmieniona, sub, oblicz);
}

void registerPit36_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36")))
        d->declare = InicjalizujFormularzDanePIT36_2018;
}

} // namespace pit36
