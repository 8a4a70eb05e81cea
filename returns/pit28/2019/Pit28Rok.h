// The 2019 PIT-28 (22): its positions, its record and its registration. The computation and
// the annex transfer are the module's one code for both years, read by this table.
#pragma once

#include "returns/pit28/PozycjePit28.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit28 {

inline constexpr int kPozycji = 157;

inline constexpr int kPodatekNalezny2019[] = {118};
inline constexpr PozycjePit28 kPit28_2019 = {
    .zeznanie = {.zeznanie = u"PIT28",
                 .rodzajDlaPitD = 2,
                 .gdziePitD = 1,
                 .czyjePitD = 147,
                 .kodPitD = 148,
                 .malzonekPitD = 149,
                 .podatekNalezny = kPodatekNalezny2019,
                 .organizacja = 138,
                 .kwota1Procent = 139,
                 .cel1Procent = 140,
                 .kosztyPracy = {},
                 .koszty50 = {},
                 .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 7, .dataUrodzenia = 9, .wspolne = false}},
    .ostatniaLiniaAdresu = 18,
    .kontakt = 157,
    .dalszeDane = {},
    .c = {.wlasna = 19, .spolki = 26, .najem = 33, .przetworzone = 36, .razem = 38, .art17 = 47, .udzial = 56,
          .udzialArt17 = 64},
    .d = {.straty = 72, .spoleczne = 73, .spoleczneZagranica = 74, .pitO = 75, .poOdliczeniach = 76, .odsetki = 77,
          .poOdsetkach = 78, .mieszkaniowe = 79, .razem = 80},
    .efg = {.odliczenie = 81, .odliczenieArt17 = 89, .podstawa = 90, .podstawaArt17 = 98, .podstawaRazem = 99,
            .ryczalt = 100, .ryczaltArt17 = 108, .ryczaltRazem = 109, .doliczenia = 110, .zagranica = 111,
            .poDoliczeniach = 112},
    .hk = {.zdrowotna = 113, .zdrowotnaZagranica = 114, .pitO = 115, .poOdliczeniach = 116, .mieszkaniowe = 117,
           .nalezny = 118, .dwadziesciaProcent = 120, .zwolnienie = 121, .wplacony = 122, .doZaplaty = 123, .nadplata = 124},
    .l = {.pierwszyMiesiac = 125, .sumaMiesiecy = 136, .grudzien = 137},
    .o = {.pitO = 143, .pitD = 144, .pit2K = 145, .pit28A = 0, .pit28B = 146},
    .zPit28A = false,
};

// Declares the 2019 record on a fresh form data and installs its compute and open hooks. PIT-28
// has no totals windows, so the additional-totals option does nothing for it.
void InicjalizujFormularzDanePIT28(engine::FormularzDane& fd);

// Installs the 2019 declaration, the services PIT-28 offers its annexes at the 2019 positions and
// the lump-sum import's table (after registerFormTables).
void registerPit28(engine::FormRegistry& registry);

// Whether part L of the 2019 form takes no entry (see the overload taking a table).
bool czescLZablokowana(const engine::FormularzDane& fd);

} // namespace pit28
