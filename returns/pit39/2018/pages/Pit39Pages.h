// The two pages of the 2018 PIT-39 (variant 8), each one writing function that walks down the
// page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings
// (page 1's document number is its last field). The change hooks are the 2019 form's
// ZmianaPit39 and ZmianaPit39_2: the positions they touch are the same.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit39::rok2018 {

inline constexpr int kStron = 2;
inline constexpr int kWariant = 8;
inline constexpr int kPolStrony1 = 30;
inline constexpr int kPolStrony2 = 25;

using zeznania::UstawieniaStron;

void RysujPit39(engine::PageWriter& w, UstawieniaStron u);
void RysujPit39_2(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pit39::rok2018
