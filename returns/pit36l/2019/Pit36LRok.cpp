/*
 * Defines the 2019 PIT-36L's position table `kPit36L_2019`, which binds each role of the shared
 * computation to a record position. Computing is delegated wholesale to `ObliczPit36L` with that
 * table. `InicjalizujFormularzDanePIT36L` sizes a form data to `kPozycji`, declares each page's
 * fields, windows and the hidden 1% sub-field, and installs the compute and open hooks, in that
 * order. `registerPit36L` plugs that declaration into an existing PIT36L registry entry.
 */
#include "returns/pit36l/2019/Pit36LRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit36l/Pit36LRecord.h"

namespace pit36l {

using zeznania::StronaRekordu;

namespace {

// These arrays have static storage, so the table below can refer to them for the whole run.
constexpr int kPodatekNalezny[] = {56};
constexpr DanaOsobowa kDaneOsobowe[] = {{3, 8}, {4, 9}, {8, 10}, {26, 167}};
constexpr int kOdliczeniaOdDochodu[] = {30, 32, 33, 35};
constexpr int kOdliczeniaOdPodatku[] = {52, 54};
constexpr int kInneDoZaplaty[] = {118};

} // namespace

// Each role's position must match the record layout declared in `InicjalizujFormularzDanePIT36L`.
// For example, `podatekNalezny` 56 is on page 2 (35–59), and `doZaplaty` and `nadplata` 119/120
// are on page 3.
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
    .odwolanieX1 = "wykazanego w części K",
};

void ObliczFormularzDanePIT36L(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    // The shared computation receives the changed position, its sub-field and the `oblicz` flag
    // unchanged.
    ObliczPit36L(kPit36L_2019, fd, zmieniona, sub, oblicz);
}

void InicjalizujFormularzDanePIT36L(engine::FormularzDane& fd) {
    // The count is set before any page declares fields.
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 3 has no data; 7 has two boxes; 12's second field is the year 12a, after 19.
    StronaRekordu(fd, 1).pole(1).pole(2).pole(4).pole(5).pole(6).pole(7, 2).pola(8, 19).pole(12).pola(20, 34);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(35, 59);
    // `miejsc` applies to the fields declared after it. 114–117 and 119–120 get 2, and the rest of
    // page 3 gets 0.
    StronaRekordu(fd, 3).miejsc(0).pola(60, 113).miejsc(2).pola(114, 117).miejsc(0).pole(118).miejsc(2).pola(119, 120)
        .miejsc(0).pola(121, 144);
    // Position 164 is declared with two fields. The e-declaration reads its first one as the
    // account number.
    StronaRekordu(fd, 4).pola(145, 163).pole(164, 2).pola(165, 167);
    // Window 1 on 50 (the foreign-tax credit), 97 on 114 and 99 on 115. The page-3 rows for 114
    // and 115 name the same calculator numbers.
    okno(fd, kPodatekZagranica, 1, 5);
    okno(fd, 114, 97, 2);
    okno(fd, 115, 99, 12);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(147, 1, 1, 2, zeznania::kUkrytePole);
    // Installed last, once every field and window exists.
    fd.KorzystajZ(ObliczFormularzDanePIT36L, zeznania::otworzZeznanie);
}

void registerPit36L(engine::FormRegistry& registry) {
    // If no PIT36L entry is registered yet, nothing is installed. The entry must therefore exist
    // before this runs.
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36L"))) d->declare = InicjalizujFormularzDanePIT36L;
}

} // namespace pit36l
