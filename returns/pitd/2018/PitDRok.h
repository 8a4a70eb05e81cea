// The 2018 PIT/D (27): its table, its e-declaration's description, its pages and its
// registration. Everything else is the module's one code for both years.
#pragma once

#include "returns/pitd/edeclaration/OpisPitD.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitd/PitDTable.h"

namespace engine {
class FormRegistry;
}

namespace pitd {

inline constexpr TabelaPitD kPitD2018{
    .wariant = 27,
    .rozmiarCzesci = 60,
    .odsetki = {78, 179, 101},
    .odDochodu = {80, 183, 103},
    .odPodatku = {118, 214, 112},
    .separatorTysiecy = '.',
    .koniecLiniiOszczednosci = " ",
    // As the 2018 form has it, naming the year 2012.
    .informacjaOszczednosci =
        "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w 2012 r. oszczędności na jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową 30% wydatków poniesionych w roku podatkowym, nie więcej niż %1 zł w ramach przysługującego na 2012 r. limitu odliczeń.",
};

// A class name of its own, so that a saved 2018 set reads its annex back with the 2018 header.
inline constexpr edeclaration::OpisPitD kOpisPitD2018{"PIT/D (27)", "27", "EDeklaracjaPitD2018",
                                                      "2018/11/30/eD/PITD/"};

// The 2018 pages 1 and 2.
std::unique_ptr<engine::Formularz> ZROBPITD2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u,
                                                engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPITD2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u,
                                                  engine::PageLayout* uklad = nullptr);

// Record, services for the main returns, opener, interest worksheet and e-declaration of the
// 2018 annex (after registerFormTables).
void registerPitD_2018(engine::FormRegistry& registry);

} // namespace pitd
