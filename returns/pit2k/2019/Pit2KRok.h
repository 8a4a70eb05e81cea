// The 2019 PIT-2K page's look and its opener; record, computation and e-declaration are the
// module's one code for both years.
#pragma once

#include "returns/common/UstawieniaStron.h"
#include "returns/pit2k/Pit2KTable.h"

#include <memory>

namespace engine {
class FormRegistry;
} // namespace engine

namespace pit2k {

inline constexpr TabelaPit2K kPit2K2019{.rozmiarCzesci = 56, .baner = {}, .liniaBanera = true};

// The 2019 page.
std::unique_ptr<engine::Formularz> ZrobPit2K(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u,
                                             engine::PageLayout* uklad = nullptr);

// Shows the set's PIT-2K on the 2019 page (see the opener's UruchomPit2K over a year's table).
bool UruchomPit2K();

// Opener on the 2019 page (after registerFormTables).
void registerPit2KOpener(engine::FormRegistry& registry);

} // namespace pit2k
