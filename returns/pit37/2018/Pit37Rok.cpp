#include "returns/pit37/2018/Pit37Rok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/Pit37Record.h"

namespace pit37 {

namespace {

using zeznania::StronaRekordu;

constexpr int kKosztyPracy2018[] = {36, 67};
constexpr int kKoszty50_2018[] = {41, 56, 72, 87};
constexpr int kPodatekNalezny2018[] = {113};

// Section C: employment (second line: 50% costs), pensions, personally performed activity,
// author's rights (second line: 50% costs), other sources.
constexpr WierszDochodu kDochody2018[] = {
    {35, 36, 37, 38, 39, 40, 41}, {42, 0, 43, 0, 44},   {45, 46, 47, 48, 49},
    {50, 51, 52, 53, 54, 55, 56}, {57, 58, 59, 60, 61},
};

// Windows 10 to 16, one per row and second line.
constexpr GrupaOkna kOknaDochodow2018[] = {{35, 39}, {40, 41}, {42, 44}, {45, 49},
                                           {50, 54}, {55, 56}, {57, 61}};

// Identifiers, number, year, method, art. 29 marks, office, purpose, both persons' lines.
void strona1(engine::FormularzDane& fd) {
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 10).pola(11, 34);
}

// Annex counts, the PIT/D's return, the refund account, the large-family card, the proxy.
void strona4(engine::FormularzDane& fd) {
    StronaRekordu(fd, 4)
        .pola(128, 133)
        .pole(134, 2)
        .pole(135, 2)
        .pole(136)
        .pole(137)
        .pole(138, 2)
        .pole(139, 2)
        .pole(142);
}

} // namespace

const PozycjePit37 kPit37_2018 = {
    .zeznanie =
        {
            .zeznanie = u"PIT37",
            .rodzajDlaPitD = 1,
            .gdziePitD = 3,
            .czyjePitD = 132,
            .kodPitD = 133,
            .malzonekPitD = 134,
            .podatekNalezny = kPodatekNalezny2018,
            .organizacja = 123,
            .kwota1Procent = 124,
            .cel1Procent = 125,
            .kosztyPracy = kKosztyPracy2018,
            .koszty50 = kKoszty50_2018,
            .id = {.rok = 5,
                   .urzad = 9,
                   .cel = 10,
                   .pierwsza = 11,
                   .dataUrodzenia = 13,
                   .wspolne = true,
                   .pierwszaMalzonka = 23,
                   .dataUrodzeniaMalzonka = 25},
        },
    .kontakt = 142,
    .sposob = 6,
    .art29Malzonka = 8,
    .rodzajKorekty = 0,
    .zaokraglijPrzedPodwojeniem = false,
    .dochody = kDochody2018,
    .razem = {62, 63, 64, 0, 65},
    .malzonekDochodow = 31,
    .skladkiSpoleczne = 97,
    .odliczeniaPitO = 99,
    .ulgaOdsetkowa = 101,
    .poOdliczeniach = 102,
    .mieszkanioweOdDochodu = 103,
    .podstawa = 104,
    .podatek = 105,
    .doliczenia = 106,
    .skladkiZdrowotne = 107,
    .odliczeniaPitOOdPodatku = 109,
    .poOdliczeniachOdPodatku = 111,
    .mieszkanioweOdPodatku = 112,
    .podatekNalezny = 113,
    .doZaplaty = 114,
    .nadplata = 115,
    .skladkiUlgi = 116,
    .niewykorzystanaUlga = 118,
    .zwrotUlgi = 120,
    .lacznyZwrot = 121,
    .liczbaPitO = 128,
    .liczbaPit2K = 130,
    .liczbaPitD = 131,
    .rekord = {.pozycji = 142,
               .strona1 = strona1,
               .strona2 = {35, 103},
               .strona3 = {104, 127},
               .strona4 = strona4,
               .oknaDochodow = kOknaDochodow2018,
               .nazwaneWierszeSkladek = true},
};

void InicjalizujFormularzDanePIT37_2018(engine::FormularzDane& fd) {
    InicjalizujFormularzDanePIT37(kPit37_2018, fd);
}

void registerPit37_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT37")))
        d->declare = InicjalizujFormularzDanePIT37_2018;
}

zeznania::PozycjePit11Zeznania pozycjePit11_2018() {
    // PIT-11 rows 1 work, 6 personal activity, 8 copyright, 10 other sources (which takes the
    // rows without positions) and 11 the PIT-40A/11A's pensions go to part C's rows; no exempt
    // revenue.
    return pozycjePit11(kPit37_2018, 12, {{0, 0}, {5, 2}, {7, 3}, {9, 4}, {10, 1}}, {});
}

} // namespace pit37
