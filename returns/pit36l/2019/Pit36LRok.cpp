#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/Pit36LPozycje.h"

namespace pit36l {

namespace {

constexpr int kPodatekNalezny[] = {56};
constexpr DanaOsobowa kDaneOsobowe[] = {{3, 8}, {4, 9}, {8, 10}, {26, 167}};
constexpr int kOdliczeniaOdDochodu[] = {30, 32, 33, 35};
constexpr int kOdliczeniaOdPodatku[] = {52, 54};
constexpr int kInneDoZaplaty[] = {118};

} // namespace

const PozycjePit36L kPit36L_2019 = {
    .zeznanie =
        {
            .zeznanie = u"PIT36L",
            .rodzajDlaPitD = 0,
            .gdziePitD = 0,
            .czyjePitD = 0,
            .kodPitD = 0,
            .malzonekPitD = 0,
            .podatekNalezny = kPodatekNalezny,
            .organizacja = 146,
            .kwota1Procent = 147,
            .cel1Procent = 148,
            .kosztyPracy = {},
            .koszty50 = {},
            .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 8, .dataUrodzenia = 10, .wspolne = false},
        },
    .daneOsobowe = kDaneOsobowe,
    .znacznikPitZ = {12, 1},
    .rokPitZ = {12, 2},
    .rokPitZ2 = {0, 0},
    .rokPitZDomyslny = 0,
    .dzialalnosc = {20, 21, 22, 23, 24},
    .dzialySpecjalne = {25, 26, 27, 28, 29},
    .odliczeniaOdDochodu = kOdliczeniaOdDochodu,
    .odliczeniaDoDochodu = false,
    .ikze = 0,
    .skladkiSpoleczne = 33,
    .skladkiZagraniczne = 34,
    .odliczeniaPitO = 35,
    .poOdliczeniach = 36,
    .kosztyBR = 37,
    .odliczenieBR = 38,
    .zwiekszenia = 41,
    .doOpodatkowania = 46,
    .podstawa = 47,
    .podatek = 48,
    .doliczenia = 49,
    .limitZagraniczny = kLimitPit36L,
    .poOdliczeniuZagranicznego = 51,
    .odliczeniaOdPodatku = kOdliczeniaOdPodatku,
    .skladkiZdrowotne = 52,
    .skladkiZdrowotneZagraniczne = 53,
    .odliczeniaPitOOdPodatku = 54,
    .poOdliczeniuOdPodatku = 55,
    .podatekNalezny = 56,
    .sumaZaliczek = 57,
    .doplata = 58,
    .nadwyzka = 59,
    .miesiaceI = 60,
    .miesiaceII = 84,
    .wplaty = 112,
    .roznica30g = 113,
    .ryczaltNiepobrany = 114,
    .ryczaltZagraniczny = 115,
    .ryczaltZaplacony = 116,
    .ryczaltRoznica = 117,
    .inneDoZaplaty = kInneDoZaplaty,
    .doZaplaty = 119,
    .nadplata = 120,
    .liczbaPitB = 151,
    .liczbaPitZ = 156,
    .liczbaPitZG = 153,
    .liczbaPitBR = 154,
    .liczbaPitDS = 155,
    .liczbaPitO = 158,
    .liczbaPitMIT = 160,
};

} // namespace pit36l
