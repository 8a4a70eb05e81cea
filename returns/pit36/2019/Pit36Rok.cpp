/*
 * Fills kPit36_2019, the 2019 PIT-36 position table that the shared computation, the record and
 * the pages read. Each role of the return gets its position in the 2019 record: income rows,
 * column totals, tax steps, monthly advances and attachment counts. The spouse's cells are the
 * taxpayer's plus kM, so the small arrays list both persons by adding it. pozycjePit11_2019 uses
 * the same arrays to tell the PIT-11 wizard where its sums go.
 */
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Pozycje.h"

namespace pit36 {

namespace {

constexpr int kM = kPrzesuniecieMalzonka;

// The taxpayer's position comes first, then the spouse's: 64 and 64 + 57 = 121. kKoszty50 works
// the same way and gives 69, 102, 126 and 159.
constexpr int kKosztyPracy[] = {64, 64 + kM};
constexpr int kKoszty50[] = {69, 102, 69 + kM, 102 + kM};
constexpr int kPodatekNalezny[] = {238};
// Two runs of four: 188 to 191, then 230 to 233.
constexpr int kSkladki[] = {188, 189, 190, 191, 230, 231, 232, 233};
constexpr int kIdentyfikacja[] = {1, 2, 5, 9};

// Employment (second line: 50% costs), special branches, personally performed activity
// (second line), rights, other sources.
constexpr WierszDochodu kWiersze[] = {
    {63, 64, 65, 66, 68, 69}, {79, 80, 81, 82},     {84, 85, 86, 87, 89, 90}, {91, 92, 93, 94},
    {96, 97, 98, 99, 101, 102}, {103, 104, 105, 106}, {107, 108, 109, 110},   {111, 112, 113, 114},
};
// These are per-column lists over the taxpayer's rows, holding 13 revenue, 12 cost, 11 income and
// 8 advance positions. Not every row fills every column; for example, the pension row 70 to 72 has
// no cost entry.
constexpr int kSumaPrzychodow[] = {63, 68, 70, 73, 79, 84, 89, 91, 96, 101, 103, 107, 111};
constexpr int kSumaKosztow[] = {64, 69, 74, 80, 85, 90, 92, 97, 102, 104, 108, 112};
constexpr int kSumaDochodow[] = {65, 71, 75, 78, 81, 86, 93, 98, 105, 109, 113};
constexpr int kSumaZaliczek[] = {67, 72, 77, 83, 88, 95, 100, 115};

constexpr int kCzescE[] = {181, 183, 186, 188};
constexpr int kZaokraglane[] = {353, 354};
constexpr int kInneDoZaplaty[] = {361, 362};

} // namespace

// Several values here match the record's window layout in kOkna2019: 188 and 230 for
// contributions, 222 and 227 for foreign income and foreign tax, 353 to 355 for the flat-rate
// positions, 441 for the 1% amount and 346 for the relief. The two monthly-advance runs start at
// 242 and 294, which are 52 apart.
const PozycjePit36 kPit36_2019 = {
    .zeznanie =
        {
            .zeznanie = u"PIT36",
            .rodzajDlaPitD = 0,
            .gdziePitD = 2,
            .czyjePitD = 461,
            .kodPitD = 462,
            .malzonekPitD = 463,
            .podatekNalezny = kPodatekNalezny,
            .organizacja = 440,
            .kwota1Procent = 441,
            .cel1Procent = 442,
            .kosztyPracy = kKosztyPracy,
            .koszty50 = kKoszty50,
            .id = zeznania::kIdentyfikacjaPit36i37,
        },
    .kontakt = 471,
    .zarzadca = 0,
    .dostosujRekord = DostosujRekordPIT36,
    .zmianaZZewnatrz = 65,
    .celDwukrotnie = true,
    .malzonek = kM,
    .sposob = 6,
    .art29Malzonka = 8,
    .skladki = kSkladki,
    .identyfikacja = kIdentyfikacja,
    .identyfikacjaOd = 11,
    .identyfikacjaDo = 36,
    .zwolnienie = 40,
    .doliczenie = 42,
    .lataDoliczenia = 58,
    .boksyWPodpolach = false,
    .doliczenieSpadku = 0,
    .wiersze = kWiersze,
    .emerytury = 70,
    .emeryturyDochod = 71,
    .dzialalnosc = {73, 74, 75, 76},
    .dzialalnoscZwolniona = 78,
    .dzialySpecjalne = {79, 80, 81, 82},
    .sumaPrzychodow = kSumaPrzychodow,
    .sumaKosztow = kSumaKosztow,
    .sumaDochodow = kSumaDochodow,
    .sumaZaliczek = kSumaZaliczek,
    .przychody = 116,
    .koszty = 117,
    .dochody = 118,
    .zaliczki = 119,
    .dochodDzieci = 177,
    .zaliczkaDzieci = 179,
    .czescE = kCzescE,
    .tylkoPodatnikaE = 0,
    .zagraniczneSpoleczne = 190,
    .poCzesciE = 192,
    .zrodlaStrat = 185,
    .pitO = 194,
    .pitBR = 196,
    .ulgaBR = 198,
    .ulgaOdsetkowa = 202,
    .dodatkoweObnizenie = 203,
    .poOdliczeniach = 205,
    .mieszkanioweOdDochodu = 206,
    .zwolnioneSSE = 207,
    .doliczeniaDoDochodu = 211,
    .doOpodatkowania = 221,
    .dochodZagraniczny = 222,
    .podstawa = 224,
    .podatek = 225,
    .doliczeniaDoPodatku = 226,
    .podatekZagraniczny = 227,
    .poPodatkuZagranicznym = 229,
    .zaokraglijPrzedPodwojeniem = true,
    .zdrowotne = 230,
    .zagraniczneZdrowotne = 232,
    .pitOOdPodatku = 234,
    .poOdliczeniachOdPodatku = 236,
    .mieszkanioweOdPodatku = 237,
    .podatekNalezny = 238,
    .sumaZaliczekRoku = 239,
    .doZaplatyJ = 240,
    .nadplataJ = 241,
    .zaliczkiMiesieczne = {{{242, 266, 272}, {294, 318, 324}}},
    .ulgaSkladki = 346,
    .ulgaNiewykorzystana = 348,
    .ulgaZwrot = 350,
    .zaleglaZaliczka = 279,
    .zaleglaZaliczkaMalzonka = 331,
    .niezaplaconeZaliczki = 352,
    .zaokraglane = kZaokraglane,
    .ryczalt = 355,
    .ryczaltOdliczony = 357,
    .ryczaltDoZaplaty = 359,
    .inneDoZaplaty = kInneDoZaplaty,
    .odliczenieOdKwoty = 351,
    .doZaplaty = 363,
    .doZaplatyPoZwrocie = 364,
    .nadplata = 365,
    .zwrot = 366,
    .calkowiteOd = 367,
    .calkowiteDo = 438,
    .liczbaPitB = 445,
    .liczbaPitBR = 446,
    .liczbaPitDS = 447,
    .liczbaPitD = 451,
    .liczbaPit2K = 452,
    .liczbaPitM = 453,
    .liczbaPitO = 454,
    .liczbaPitZG = 455,
    .liczbaPitZ = 456,
    .liczbaPitMIT = 457,
    .poleX1Malzonka = 9,
    .odwolanieX1 = "wykazanego w poz. 332-335 oraz w części N",
};

// Traced through the code, the entries are: index 0 takes kWiersze[0] with z[0] = 67; index 2
// takes the pension rows from 70 with z[1] = 72; index 3 takes kWiersze[2] with z[4] = 88; index 6
// takes kWiersze[4] with z[6] = 100; index 7 takes kWiersze[7] with z[7] = 115.
zeznania::PozycjePit11Zeznania pozycjePit11_2019() {
    // PIT-11 rows 1 work, 3 foreign pensions, 4 personal activity, 7 copyright, 8 other sources
    // go to part D's rows with their advances; the merged rows 2, 5 and 6 and the PIT-40A/11A
    // rows have none. Part D.1's exempt revenue of employment and of contracts of mandate: 59
    // and 61.
    const int* z = kSumaZaliczek;
    return pozycjePit11(kPit36_2019, 8,
                        {{0, wierszPit11(kWiersze[0], z[0])},
                         {2, zeznania::wierszPit11(kPit36_2019.emerytury, 0, z[1])},
                         {3, wierszPit11(kWiersze[2], z[4])},
                         {6, wierszPit11(kWiersze[4], z[6])},
                         {7, wierszPit11(kWiersze[7], z[7])}},
                        {59, 61});
}

} // namespace pit36
