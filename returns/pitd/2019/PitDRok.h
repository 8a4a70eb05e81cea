// The 2019 PIT/D (28): its table, its e-declaration's description, its pages and its
// registration. Everything else is the module's one code for both years.
#pragma once

#include "returns/pitd/edeclaration/OpisPitD.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitd/PitDTable.h"

#include <memory>

namespace engine {
class FormRegistry;
} // namespace engine

namespace pitd {

inline constexpr TabelaPitD kPitD2019{
    .wariant = 28,
    .rozmiarCzesci = 56,
    .odsetki = {77, 202, 110},
    .odDochodu = {79, 206, 112},
    .odPodatku = {117, 237, 121},
    .separatorTysiecy = ' ',
    .koniecLiniiOszczednosci = "",
    .informacjaOszczednosci =
        "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia na dany rok oszczędności na jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową 30% wydatków poniesionych w roku podatkowym, nie więcej niż %1 zł w ramach przysługującego na dany rok limitu odliczeń.",
};

inline constexpr edeclaration::OpisPitD kOpisPitD2019{"PIT/D (28)", "28", "EDeklaracjaPitD", "2019/12/19/eD/PITD/"};

// The 2019 pages 1 and 2.
std::unique_ptr<engine::Formularz> ZROBPITD(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPITD_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Shows the set's PIT/D on the 2019 pages (see the opener's URUCHOMPITD over a year's table).
bool URUCHOMPITD();

// Record and services for the main returns, opener, and e-declaration of the 2019 annex (after
// registerFormTables).
void registerPitD(engine::FormRegistry& registry);
void registerPitDOpener(engine::FormRegistry& registry);

} // namespace pitd

namespace edeclaration {

void registerPitDEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
