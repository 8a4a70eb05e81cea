/*
 * Describes the 2019 PIT/O to the shared machinery. kZeznania2019 says where each main return
 * keeps the figures the annex is limited against. kPitO2019 gives the annex's own part B and C
 * positions, and the record declaration binds every position to one of four pages. Computing and
 * registration are the year-generic functions, called with kPitO2019.
 */
#include "returns/pito/2019/PitORok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pito/PitOCompute.h"
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/PitORecord.h"

namespace pito {

namespace {

using zeznania::kUkrytePole;
using zeznania::StronaRekordu;

// A flat-tax payer's income is lowered only by the social contributions (on PIT-36L itself),
// IKZE and thermo-modernisation (art. 30c ust. 2): rows 6 and 7.
constexpr int kWierszePit36L[] = {27, 29};

// Looked up by the code of the return the annex is attached to. The computation sums a column's
// dochod pair as income. A non-zero pozostaly position is read as what is left; otherwise the
// odliczone pair is taken off the income. For PIT-36 the filer's remainder is position 192 of the
// return; for PIT-28 it is 46 plus 55, less 72 and 73. Zero entries are skipped.
constexpr ZeznanieDlaPitO kZeznania2019[] = {
    {.kod = "PIT28",
     .numer = 3,
     .dochod = {{{46, 55}, {0, 0}}},
     .pozostaly = {0, 0},
     .odliczone = {{{72, 73}, {0, 0}}},
     .podatek = {112, 0},
     .odliczonyPodatek = 113,
     .odliczonyPodatekMalzonka = 0,
     .ulgaNaDzieci = false,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = {}},
    {.kod = "PIT36",
     .numer = 1,
     .dochod = {{{177, 118}, {178, 175}}},
     .pozostaly = {192, 193},
     .odliczone = {},
     .podatek = {229, 0},
     .odliczonyPodatek = 230,
     .odliczonyPodatekMalzonka = 231,
     .ulgaNaDzieci = true,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = {}},
    {.kod = "PIT36L",
     .numer = 4,
     .dochod = {{{22, 27}, {0, 0}}},
     .pozostaly = {0, 0},
     .odliczone = {{{32, 33}, {0, 0}}},
     .podatek = {51, 0},
     .odliczonyPodatek = 52,
     .odliczonyPodatekMalzonka = 0,
     .ulgaNaDzieci = true,
     .tylkoNip = true,
     .tylkoWiersze = kWierszePit36L,
     .zerowane = {}},
    {.kod = "PIT37",
     .numer = 2,
     .dochod = {{{71, 0}, {104, 0}}},
     .pozostaly = {0, 0},
     .odliczone = {{{106, 0}, {107, 0}}},
     .podatek = {114, 115},
     .odliczonyPodatek = 116,
     .odliczonyPodatekMalzonka = 117,
     .ulgaNaDzieci = true,
     .tylkoNip = false,
     .tylkoWiersze = {},
     .zerowane = {}},
};

// Row 1 has four donation kinds (1a to 1d), all of art. 26 ust. 1 pkt 9.
constexpr int kDarowizny2019[] = {11, 13, 15, 17};

} // namespace

// These are the taxpayer positions, and each spouse's amount sits one position higher, so part B's
// total fills 34 and 35 and part C's fills 48 and 49. Double-entry notes watch positions 11 to 47.
const PozycjePitO kPitO2019 = {
    .zeznania = kZeznania2019,
    .numerInnegoZeznania = 4,
    .b = {.darowizny = kDarowizny2019, .wiersze = {19, 21, 23}, .internet = 25, .wiersz6 = 27, .ikze = 29, .inne = 32,
          .suma = 34},
    .c = {.przedUlga = {36, 38}, .liczbaDzieci = 40, .ulgaNaDzieci = 41, .poUldze = {43, 46}, .suma = 48},
    .ostatniaPodwojnego = 47,
};

void InicjalizujFormularzDanePITO(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identifiers, year, copy number, identification, part B.
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pola(3, 30).pole(31, 2).pola(32, 35);
    // Page 2: part C, donees 1 to 3.
    StronaRekordu(fd, 2).pola(36, 44).pole(45, 2).pola(46, 49).pola(50, 52, 5);
    // Page 3: donees 4 and 5, children 1 to 3; page 4: children 4 to 6.
    StronaRekordu(fd, 3).pola(53, 54, 5).pola(55, 57, 8);
    StronaRekordu(fd, 4).pola(58, 60, 8);
    // Hidden second sub of the internet row 25: when it is filled, the computation splits this one
    // amount over both columns.
    fd.DodajPole(25, 1, 1, 2, kUkrytePole);
    // Hidden subs on the child-relief positions 41 and 42, where the computation keeps its own
    // figure beside the typed one.
    for (int p : {41, 42, 41, 42})
        fd.DodajPole(p, 2, 1, 2, kUkrytePole);
    KorzystajZPitO(fd, kPitO2019);
}

void ObliczFormularzDanePITO(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczFormularzDanePITO(kPitO2019, fd, zmieniona, sub, oblicz);
}

void registerPitO(engine::FormRegistry& registry) {
    registerPitOOfYear(registry, kPitO2019, InicjalizujFormularzDanePITO);
}

} // namespace pito
