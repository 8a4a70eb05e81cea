// The 2018 PIT-28 (21): its positions, its record and its registration. The computation and
// the annex transfer are the module's one code for both years, read by this table.
#pragma once

#include "returns/pit28/PozycjePit28.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit28 {

inline constexpr int kPozycji2018 = 156;

inline constexpr int kPodatekNalezny2018[] = {119};
// The post office closes the address; the succession manager signs beside the proxy.
inline constexpr zeznania::PoleDanychOsoby kDalszeDane2018[] = {{19, 1, 23}, {156, 1, 30}};

inline constexpr PozycjePit28 kPit28_2018 = {
    .zeznanie = {.zeznanie = u"PIT28",
                 .rodzajDlaPitD = 2,
                 .gdziePitD = 1,
                 .czyjePitD = 149,
                 .kodPitD = 150,
                 .malzonekPitD = 151,
                 .podatekNalezny = kPodatekNalezny2018,
                 .organizacja = 139,
                 .kwota1Procent = 140,
                 .kosztyPracy = {},
                 .koszty50 = {},
                 .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 7, .dataUrodzenia = 9, .wspolne = false}},
    .ostatniaLiniaAdresu = 18,
    .kontakt = 155,
    .dalszeDane = kDalszeDane2018,
    .c = {.wlasna = 20, .spolki = 27, .najem = 34, .przetworzone = 37, .razem = 39, .art17 = 48, .udzial = 57,
          .udzialArt17 = 65},
    .d = {.straty = 73, .spoleczne = 74, .spoleczneZagranica = 75, .pitO = 76, .poOdliczeniach = 77, .odsetki = 78,
          .poOdsetkach = 79, .mieszkaniowe = 80, .razem = 81},
    .efg = {.odliczenie = 82, .odliczenieArt17 = 90, .podstawa = 91, .podstawaArt17 = 99, .podstawaRazem = 100,
            .ryczalt = 101, .ryczaltArt17 = 109, .ryczaltRazem = 110, .doliczenia = 111, .zagranica = 112,
            .poDoliczeniach = 113},
    .hk = {.zdrowotna = 114, .zdrowotnaZagranica = 115, .pitO = 116, .poOdliczeniach = 117, .mieszkaniowe = 118,
           .nalezny = 119, .dwadziesciaProcent = 121, .zwolnienie = 122, .wplacony = 123, .doZaplaty = 124,
           .nadplata = 125},
    .l = {.pierwszyMiesiac = 126, .sumaMiesiecy = 137, .grudzien = 138},
    .o = {.pitO = 144, .pitD = 145, .pit2K = 146, .pit28A = 147, .pit28B = 148},
    .zPit28A = true,
};

// Declares the 2018 record on a fresh form data and installs its compute and open hooks.
void InicjalizujFormularzDanePIT28_2018(engine::FormularzDane& fd);

// Installs the 2018 declaration and the annex transfer at the 2018 positions (after
// registerFormTables).
void registerPit28_2018(engine::FormRegistry& registry);

} // namespace pit28
