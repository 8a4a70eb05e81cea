// The 2018 PIT-2K page's look and the statement's registration in the 2018 edition; record,
// computation and e-declaration are the 2019 ones.
#pragma once

#include "returns/common/UstawieniaStron.h"
#include "returns/pit2k/Pit2KTable.h"

namespace engine {
class FormRegistry;
}

namespace pit2k {

// The statement's own banner: no rule, and its own filling instruction.
inline constexpr LiniaBanera kBaner2018[] = {
    {400, 2770, 1530, 31,
     "WYPEŁNIA PODATNIK, WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM. "},
    {400, 2745, 1530, 31, "Składanie w wersji elektronicznej: ", true},
};

inline constexpr TabelaPit2K kPit2K2018{.rozmiarCzesci = 60, .baner = kBaner2018, .liniaBanera = false};

// The 2018 page.
std::unique_ptr<engine::Formularz> ZrobPit2K2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u,
                                                 engine::PageLayout* uklad = nullptr);

// Record, opener on the 2018 page and e-declaration (after registerFormTables).
void registerPit2K_2018(engine::FormRegistry& registry);

} // namespace pit2k
