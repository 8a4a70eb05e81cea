#include "returns/pit37/2019/Pit37Rok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/pit37/Pit37Compute.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/Pit37Record.h"

namespace pit37 {

namespace {

using zeznania::StronaRekordu;

constexpr int kKosztyPracy[] = {41, 74};
constexpr int kKoszty50[] = {46, 56, 63, 79, 89, 96};
constexpr int kPodatekNalezny[] = {122};

// Section D: employment (second line: 50% costs), pensions, personally performed activity
// (second line: art. 13 pkt 8), author's rights (second line: 50% costs), other sources.
constexpr WierszDochodu kDochody[] = {
    {40, 41, 42, 43, 44, 45, 46}, {47, 0, 48, 0, 49},   {50, 51, 52, 53, 54, 55, 56},
    {57, 58, 59, 60, 61, 62, 63}, {64, 65, 66, 67, 68},
};

// Windows 10 to 16; the second line of personally performed activity has none.
constexpr GrupaOkna kOknaDochodow[] = {{40, 44}, {45, 46}, {47, 49}, {50, 54}, {57, 61}, {62, 63}, {64, 68}};

void strona1(engine::FormularzDane& fd) {
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 10).pole(11, 2).pola(12, 35);
}

void strona4(engine::FormularzDane& fd) {
    StronaRekordu(fd, 4)
        .pola(132, 142)
        .pole(143, 2)
        .pole(144, 2)
        .pole(145)
        .pole(146)
        .pole(147, 2)
        .pole(148, 2)
        .pole(151);
}

} // namespace

const PozycjePit37 kPit37_2019 = {
    .zeznanie =
        {
            .zeznanie = u"PIT37",
            .rodzajDlaPitD = 1,
            .gdziePitD = 3,
            .czyjePitD = 141,
            .kodPitD = 142,
            .malzonekPitD = 143,
            .podatekNalezny = kPodatekNalezny,
            .organizacja = 132,
            .kwota1Procent = 133,
            .cel1Procent = 134,
            .kosztyPracy = kKosztyPracy,
            .koszty50 = kKoszty50,
            .id = zeznania::kIdentyfikacjaPit36i37,
        },
    .kontakt = 151,
    .sposob = 6,
    .art29Malzonka = 8,
    .rodzajKorekty = 11,
    .zaokraglijPrzedPodwojeniem = true,
    .dochody = kDochody,
    .razem = {69, 70, 71, 0, 72},
    .malzonekDochodow = 33,
    .skladkiSpoleczne = 106,
    .odliczeniaPitO = 108,
    .ulgaOdsetkowa = 110,
    .poOdliczeniach = 111,
    .mieszkanioweOdDochodu = 112,
    .podstawa = 113,
    .podatek = 114,
    .doliczenia = 115,
    .skladkiZdrowotne = 116,
    .odliczeniaPitOOdPodatku = 118,
    .poOdliczeniachOdPodatku = 120,
    .mieszkanioweOdPodatku = 121,
    .podatekNalezny = 122,
    .doZaplaty = 123,
    .nadplata = 124,
    .skladkiUlgi = 125,
    .niewykorzystanaUlga = 127,
    .zwrotUlgi = 129,
    .lacznyZwrot = 130,
    .liczbaPitO = 137,
    .liczbaPit2K = 139,
    .liczbaPitD = 140,
    .rekord = {.pozycji = 151,
               .strona1 = strona1,
               .strona2 = {36, 105},
               .strona3 = {106, 131},
               .strona4 = strona4,
               .oknaDochodow = kOknaDochodow},
};

void InicjalizujFormularzDanePIT37(engine::FormularzDane& fd) {
    InicjalizujFormularzDanePIT37(kPit37_2019, fd);
}

bool DostosujRekordPIT37(engine::FormularzDane& fd) {
    return DostosujRekordPIT37(kPit37_2019, fd);
}

void ObliczFormularzDanePIT37(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczFormularzDanePIT37(kPit37_2019, fd, zmieniona, sub, oblicz);
}

void registerPit37(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT37")))
        d->declare = [](engine::FormularzDane& fd) { InicjalizujFormularzDanePIT37(kPit37_2019, fd); };
}

zeznania::PozycjePit11Zeznania pozycjePit11_2019() {
    // PIT-11 rows 1 work, 3 foreign pensions, 4 personal activity, 7 copyright, 8 other sources
    // go to part D's rows; the merged rows 2, 5 and 6 and the PIT-40A/11A rows have none. Part
    // C's exempt revenue of employment and of contracts of mandate: 36 and 38.
    return pozycjePit11(kPit37_2019, 8, {{0, 0}, {2, 1}, {3, 2}, {6, 3}, {7, 4}}, {36, 38});
}

} // namespace pit37
