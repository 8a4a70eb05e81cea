/*
 * Holds the 2018 PIT-36L: the position table kPit36L_2018 that the shared ObliczPit36L computation
 * reads, and the record declaration that lays each page's fields over the 156 positions.
 * Registration hands the declaration to the registered "PIT36L" type. Declaring first sets the
 * field count, then adds the page fields and the totals windows, and last installs oblicz2018 as
 * the compute hook, which binds the same table.
 */
#include "returns/pit36l/2018/Pit36LRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit36l/Pit36LRecord.h"

namespace pit36l {

namespace {

using zeznania::StronaRekordu;

// One constant for the foreign-tax deduction, so the totals window declared over it and the
// table's limitZagraniczny.odliczenie always name the same position.
constexpr int kPodatekZagranica2018 = 45;
// A one-element array, so the table's span of due-tax positions holds just 52.
constexpr int kPodatekNalezny2018[] = {52};
constexpr DanaOsobowa kDaneOsobowe2018[] = {{3, 7}, {4, 8}, {8, 9}, {26, 155}, {30, 156}};
// The same six positions the page-1 note lists, whose sum may not exceed 15 plus 20.
constexpr int kOdliczeniaOdDochodu2018[] = {23, 25, 26, 27, 29, 30};
constexpr int kOdliczeniaOdPodatku2018[] = {47, 49, 50};

// The compute hook's signature has no table parameter, so this wrapper supplies the 2018 table to
// the shared computation.
void oblicz2018(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPit36L(kPit36L_2018, fd, zmieniona, sub, oblicz);
}

} // namespace

const PozycjePit36L kPit36L_2018 = {
    .zeznanie =
        {
            .zeznanie = u"PIT36L",
            .rodzajDlaPitD = 0,
            .gdziePitD = 0,
            .czyjePitD = 0,
            .kodPitD = 0,
            .malzonekPitD = 0,
            .podatekNalezny = kPodatekNalezny2018,
            .organizacja = 141,
            .kwota1Procent = 142,
            .cel1Procent = 143,
            .kosztyPracy = {},
            .koszty50 = {},
            .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 7, .dataUrodzenia = 9, .wspolne = false},
        },
    .daneOsobowe = kDaneOsobowe2018,
    .znacznikPitZ = {11, 1},
    .rokPitZ = {12, 1},
    .rokPitZ2 = {12, 2},
    .rokPitZDomyslny = 2013,
    .dzialalnosc = {13, 14, 15, 16, 17},
    .dzialySpecjalne = {18, 19, 20, 21, 22},
    .odliczeniaOdDochodu = kOdliczeniaOdDochodu2018,
    .odliczeniaDoDochodu = true,
    .ikze = 29,
    .skladkiSpoleczne = 27,
    .skladkiZagraniczne = 28,
    .odliczeniaPitO = 0,
    .poOdliczeniach = 31,
    .kosztyBR = 32,
    .odliczenieBR = 33,
    .zwiekszenia = 36,
    .doOpodatkowania = 41,
    .podstawa = 42,
    .podatek = 43,
    .doliczenia = 44,
    .limitZagraniczny = {.zeznanie = u"PIT36L", .odliczenie = kPodatekZagranica2018, .dochody = {15, 20}, .podatek = 43},
    .poOdliczeniuZagranicznego = 46,
    .odliczeniaOdPodatku = kOdliczeniaOdPodatku2018,
    .skladkiZdrowotne = 47,
    .skladkiZdrowotneZagraniczne = 48,
    .odliczeniaPitOOdPodatku = 0,
    .poOdliczeniuOdPodatku = 51,
    .podatekNalezny = 52,
    .sumaZaliczek = 53,
    .doplata = 54,
    .nadwyzka = 55,
    .miesiaceI = 56,
    .miesiaceII = 80,
    .wplaty = 108,
    .roznica30g = 109,
    .ryczaltNiepobrany = 110,
    .ryczaltZagraniczny = 111,
    .ryczaltZaplacony = 112,
    .ryczaltRoznica = 113,
    .inneDoZaplaty = {},
    .doZaplaty = 114,
    .nadplata = 115,
    .liczbaPitB = 146,
    .liczbaPitZ = 147,
    .liczbaPitZG = 148,
    .liczbaPitBR = 149,
    .liczbaPitDS = 150,
    .liczbaPitO = 0,
    .liczbaPitMIT = 152,
    .odwolanieX1 = "wykazanego w poz. 110-111 oraz w części L",
};

void InicjalizujFormularzDanePIT36L_2018(engine::FormularzDane& fd) {
    // The field count comes first, so every position up to 156 exists before the pages attach
    // sub-fields to it.
    fd.UstalLiczbePol(kPozycji2018);
    // Page 1: 3 has no data; 11 has three marks and 12 two years.
    StronaRekordu(fd, 1).pole(1).pole(2).pola(4, 10).pole(11, 3).pole(12, 2).pola(13, 30);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(31, 55);
    // Positions 110 to 115 and 140 are declared with miejsc(2) and the rest of page 3 with
    // miejsc(0). Those ranges match the e-declaration, which sends 110 to 113 and 140 with two
    // decimals and 108 to 109 and 116 to 139 through the C variants.
    StronaRekordu(fd, 3).miejsc(0).pola(56, 109).miejsc(2).pola(110, 115).miejsc(0).pola(116, 139).miejsc(2).pole(140);
    // Page 4: 154 is the signature, drawn only.
    StronaRekordu(fd, 4).pola(141, 153).pola(155, 156);
    // Totals windows over 45, 110 and 111. 45 is the constant also used by the foreign-tax limit.
    okno(fd, kPodatekZagranica2018, 1, 5);
    okno(fd, 110, 97, 2);
    okno(fd, 111, 99, 12);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(142, 1, 1, 2, zeznania::kUkrytePole);
    // Installed last, after every field exists, so the compute hook never runs over a partly
    // declared record.
    fd.KorzystajZ(oblicz2018, zeznania::otworzZeznanie);
}

void registerPit36L_2018(engine::FormRegistry& registry) {
    // When no "PIT36L" type is registered yet, nothing is installed and the call returns silently.
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36L"))) d->declare = InicjalizujFormularzDanePIT36L_2018;
}

} // namespace pit36l
