#include "returns/pito/2018/PitORok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/PitORecord.h"

namespace pito {

namespace {

using zeznania::kUkrytePole;
using zeznania::StronaRekordu;

// Every code other than PIT-36 and PIT-37 opens as PIT-28.
constexpr int kNumerInnego2018 = 3;

// Row 6, new technologies: "Wiersza tego nie wypełniają podatnicy składający załącznik PIT/O
// wraz z zeznaniem PIT-28 lub PIT-28S."
constexpr int kZerowanePit28_2018[] = {25};

constexpr ZeznanieDlaPitO kZeznania2018[] = {
    {.kod = "PIT28",
     .numer = 3,
     .dochod = {{{47, 56}, {0, 0}}},
     .pozostaly = {0, 0},
     .odliczone = {{{73, 74}, {0, 0}}},
     .podatek = {113, 0},
     .odliczonyPodatek = 114,
     .odliczonyPodatekMalzonka = 0,
     .ulgaNaDzieci = false,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = kZerowanePit28_2018},
    {.kod = "PIT36",
     .numer = 1,
     .dochod = {{{96, 153}, {151, 154}}},
     .pozostaly = {169, 170},
     .odliczone = {},
     .podatek = {206, 0},
     .odliczonyPodatek = 207,
     .odliczonyPodatekMalzonka = 208,
     .ulgaNaDzieci = true,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = {}},
    {.kod = "PIT37",
     .numer = 2,
     .dochod = {{{64, 0}, {95, 0}}},
     .pozostaly = {0, 0},
     .odliczone = {{{97, 0}, {98, 0}}},
     .podatek = {105, 106},
     .odliczonyPodatek = 107,
     .odliczonyPodatekMalzonka = 108,
     .ulgaNaDzieci = true,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = {}},
};

// Row 1: three donation kinds of art. 26 ust. 1 pkt 9 (lit. a, b, c).
constexpr int kDarowizny2018[] = {11, 13, 15};

} // namespace

const PozycjePitO kPitO2018 = {
    .zeznania = kZeznania2018,
    .numerInnegoZeznania = kNumerInnego2018,
    .b = {.darowizny = kDarowizny2018, .wiersze = {17, 19, 21}, .internet = 23, .wiersz6 = 25, .ikze = 27, .inne = 30,
          .suma = 32},
    .c = {.przedUlga = {34, 36}, .liczbaDzieci = 38, .ulgaNaDzieci = 39, .poUldze = {41, 44}, .suma = 46},
    .ostatniaPodwojnego = 43,
};

void InicjalizujFormularzDanePITO_2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identifiers, year, copy number, identification, part B.
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pola(3, 28).pole(29, 2).pola(30, 33);
    // Page 2: part C, donees 1 to 3; positions 48 and 49 have no field.
    StronaRekordu(fd, 2).pola(34, 42).pole(43, 2).pola(44, 47).pola(50, 52, 5);
    // Page 3: donees 4 and 5, children 1 to 3; page 4: children 4 to 6.
    StronaRekordu(fd, 3).pola(53, 54, 5).pola(55, 57, 8);
    StronaRekordu(fd, 4).pola(58, 60, 8);
    fd.DodajPole(23, 1, 1, 2, kUkrytePole);
    for (int p : {39, 40, 39, 40})
        fd.DodajPole(p, 2, 1, 2, kUkrytePole);
    KorzystajZPitO(fd, kPitO2018);
}

void registerPitO_2018(engine::FormRegistry& registry) {
    registerPitOOfYear(registry, kPitO2018, InicjalizujFormularzDanePITO_2018);
}

} // namespace pito
