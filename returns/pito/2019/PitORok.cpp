#include "returns/pito/PitOPozycje.h"

namespace pito {

namespace {

// A flat-tax payer's income is lowered only by the social contributions (on PIT-36L itself),
// IKZE and thermo-modernisation (art. 30c ust. 2): rows 6 and 7.
constexpr int kWierszePit36L[] = {27, 29};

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

const PozycjePitO kPitO2019 = {
    .zeznania = kZeznania2019,
    .numerInnegoZeznania = 4,
    .b = {.darowizny = kDarowizny2019, .wiersze = {19, 21, 23}, .internet = 25, .wiersz6 = 27, .ikze = 29, .inne = 32,
          .suma = 34},
    .c = {.przedUlga = {36, 38}, .liczbaDzieci = 40, .ulgaNaDzieci = 41, .poUldze = {43, 46}, .suma = 48},
    .ostatniaPodwojnego = 47,
};

} // namespace pito
