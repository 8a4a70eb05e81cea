/*
 * Fills the 2018 PIT-36 position table kPit36_2018 that the shared PIT-36 computation reads, and
 * derives the PIT-11 wizard's target rows from it. Small constant arrays supply the lists of
 * positions the table points at; the spouse's positions are the taxpayer's plus kM.
 * pozycjePit11_2018 reuses kWiersze and kSumaZaliczek, so the wizard writes into the same rows and
 * advances the totals add up.
 */
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/Pit36Pozycje.h"

namespace pit36 {

namespace {

// The spouse's shift: the taxpayer's work costs at 44 sit at 44 + 55 = 99 for the spouse.
constexpr int kM = kPrzesuniecieMalzonka2018;

constexpr int kKosztyPracy[] = {44, 44 + kM};
// 49 and 80 are the second lines of the employment and rights rows in kWiersze, the 50% cost
// lines; the spouse's are 104 and 135.
constexpr int kKoszty50[] = {49, 80, 49 + kM, 80 + kM};
constexpr int kPodatekNalezny[] = {215};
// Both persons' social contribution pairs from 165 and health pairs from 207, the same starts
// kOkna2018 gives as its contribution windows.
constexpr int kSkladki[] = {165, 166, 167, 168, 207, 208, 209, 210};
constexpr int kIdentyfikacja[] = {1, 2, 5, 9};

// Employment (second line: 50% costs), special branches, personally performed activity,
// rental, rights (second line), sale of things, unregistered activity, other sources.
constexpr WierszDochodu kWiersze[] = {
    {43, 44, 45, 46, 48, 49}, {59, 60, 61, 62}, {64, 65, 66, 67}, {69, 70, 71, 72},
    {74, 75, 76, 77, 79, 80}, {81, 82, 83, 84}, {85, 86, 87, 88}, {89, 90, 91, 92},
};
// These lists cover rows outside kWiersze as well, such as pensions at 50 and 53, the first row of
// the activity group that has its own .dzialalnosc entry; revenue has twelve entries, costs and
// income eleven, advances eight.
constexpr int kSumaPrzychodow[] = {43, 48, 50, 53, 59, 64, 69, 74, 79, 81, 85, 89};
constexpr int kSumaKosztow[] = {44, 49, 54, 60, 65, 70, 75, 80, 82, 86, 90};
constexpr int kSumaDochodow[] = {45, 51, 55, 58, 61, 66, 71, 76, 83, 87, 91};
constexpr int kSumaZaliczek[] = {47, 52, 57, 63, 68, 73, 78, 93};

// Exempt income (pkt 63a, 63b), past losses, the deceased entrepreneur's loss, contributions.
constexpr int kCzescE[] = {157, 159, 162, 164, 165};
// Positions 330 and 331, the first two of the lump-sum window starting at 330.
constexpr int kZaokraglane[] = {330, 331};

} // namespace

// The designated initializers must follow PozycjePit36's declaration order. Every number is a 2018
// record position; .malzonek repeats kM for the spouse's rows.
const PozycjePit36 kPit36_2018 = {
    .zeznanie =
        {
            .zeznanie = u"PIT36",
            .rodzajDlaPitD = 0,
            .gdziePitD = 2,
            .czyjePitD = 433,
            .kodPitD = 434,
            .malzonekPitD = 435,
            .podatekNalezny = kPodatekNalezny,
            .organizacja = 415,
            .kwota1Procent = 416,
            .cel1Procent = 417,
            .kosztyPracy = kKosztyPracy,
            .koszty50 = kKoszty50,
            .id = {.rok = 5,
                   .urzad = 9,
                   .cel = 10,
                   .pierwsza = 11,
                   .dataUrodzenia = 13,
                   .wspolne = true,
                   .pierwszaMalzonka = 24,
                   .dataUrodzeniaMalzonka = 26,
                   .poczta = true},
        },
    .kontakt = 439,
    .zarzadca = 440,
    .dostosujRekord = DostosujRekordPIT36_2018,
    .zmianaZZewnatrz = 45,
    .celDwukrotnie = false,
    .malzonek = kM,
    .sposob = 6,
    .art29Malzonka = 8,
    .skladki = kSkladki,
    .identyfikacja = kIdentyfikacja,
    .identyfikacjaOd = 11,
    .identyfikacjaDo = 36,
    .zwolnienie = 39,
    .doliczenie = 40,
    .lataDoliczenia = 42,
    .boksyWPodpolach = true,
    .doliczenieSpadku = 41,
    .wiersze = kWiersze,
    .emerytury = 50,
    .emeryturyDochod = 51,
    .dzialalnosc = {53, 54, 55, 56},
    .dzialalnoscZwolniona = 58,
    .dzialySpecjalne = {59, 60, 61, 62},
    .sumaPrzychodow = kSumaPrzychodow,
    .sumaKosztow = kSumaKosztow,
    .sumaDochodow = kSumaDochodow,
    .sumaZaliczek = kSumaZaliczek,
    .przychody = 94,
    .koszty = 95,
    .dochody = 96,
    .zaliczki = 97,
    .dochodDzieci = 153,
    .zaliczkaDzieci = 155,
    .czescE = kCzescE,
    .tylkoPodatnikaE = 164,
    .zagraniczneSpoleczne = 167,
    .poCzesciE = 169,
    .zrodlaStrat = 161,
    .pitO = 171,
    .pitBR = 173,
    .ulgaBR = 175,
    .ulgaOdsetkowa = 179,
    .dodatkoweObnizenie = 180,
    .poOdliczeniach = 182,
    .mieszkanioweOdDochodu = 183,
    .zwolnioneSSE = 184,
    .doliczeniaDoDochodu = 188,
    .doOpodatkowania = 198,
    .dochodZagraniczny = 199,
    .podstawa = 201,
    .podatek = 202,
    .doliczeniaDoPodatku = 203,
    .podatekZagraniczny = 204,
    .poPodatkuZagranicznym = 206,
    .zaokraglijPrzedPodwojeniem = false,
    .zdrowotne = 207,
    .zagraniczneZdrowotne = 209,
    .pitOOdPodatku = 211,
    .poOdliczeniachOdPodatku = 213,
    .mieszkanioweOdPodatku = 214,
    .podatekNalezny = 215,
    .sumaZaliczekRoku = 216,
    .doZaplatyJ = 217,
    .nadplataJ = 218,
    .zaliczkiMiesieczne = {{{219, 243, 249}, {271, 295, 301}}},
    .ulgaSkladki = 323,
    .ulgaNiewykorzystana = 325,
    .ulgaZwrot = 327,
    .zaleglaZaliczka = 256,
    .zaleglaZaliczkaMalzonka = 308,
    .niezaplaconeZaliczki = 329,
    .zaokraglane = kZaokraglane,
    .ryczalt = 332,
    .ryczaltOdliczony = 334,
    .ryczaltDoZaplaty = 336,
    .inneDoZaplaty = {},
    .odliczenieOdKwoty = 328,
    .doZaplaty = 338,
    .doZaplatyPoZwrocie = 339,
    .nadplata = 340,
    .zwrot = 341,
    .calkowiteOd = 342,
    .calkowiteDo = 413,
    .liczbaPitB = 420,
    .liczbaPitBR = 421,
    .liczbaPitDS = 422,
    .liczbaPitD = 425,
    .liczbaPit2K = 426,
    .liczbaPitM = 427,
    .liczbaPitO = 428,
    .liczbaPitZG = 429,
    .liczbaPitZ = 423,
    .liczbaPitMIT = 430,
    .poleX1Malzonka = 28,
    .odwolanieX1 = "wykazanego w poz. 332-335 oraz w części N",
};

// Each pair maps a zero-based PIT-11 row to a part D income row and its advance position.
zeznania::PozycjePit11Zeznania pozycjePit11_2018() {
    // PIT-11 rows 1 work, 6 personal activity, 8 copyright, 10 other sources (which takes the
    // rows without positions) and 11 the PIT-40A/11A's pensions go to part D's rows with their
    // advances; the contributions' foreign parts only here, not on PIT-37; no exempt revenue.
    const int* z = kSumaZaliczek;
    return pozycjePit11(kPit36_2018, 12,
                        {{0, wierszPit11(kWiersze[0], z[0])},
                         {5, wierszPit11(kWiersze[2], z[4])},
                         {7, wierszPit11(kWiersze[4], z[6])},
                         {9, wierszPit11(kWiersze[7], z[7])},
                         {10, zeznania::wierszPit11(kPit36_2018.emerytury, 0, z[1])}},
                        {});
}

} // namespace pit36
