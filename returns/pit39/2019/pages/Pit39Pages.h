// The pages of the 2019 PIT-39 return, each one writing function that walks down the page as the
// paper form (variant 10) has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the 2019 record's page bindings.
#pragma once

#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39 {

inline constexpr int kWariant = 10;
inline constexpr int kPolStrony1 = 31;
inline constexpr int kPolStrony2 = 25;

void RysujPit39(engine::PageWriter& w, UstawieniaStron u);
void RysujPit39_2(engine::PageWriter& w, UstawieniaStron u);

// Builder: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-39 is one person's return: the settings change only the style.
std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pit39
