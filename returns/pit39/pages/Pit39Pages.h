// The pages of the PIT-39 return, each one writing function that walks down the page as the
// paper form (variant 10) has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the PIT-39 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit39 {

inline constexpr int kStron = 2;
inline constexpr int kWariant = 10;
inline constexpr int kPolStrony1 = 31;
inline constexpr int kPolStrony2 = 25;

using UstawieniaStron = zeznania::UstawieniaStron;

void RysujPit39(engine::PageWriter& w, UstawieniaStron u);
void RysujPit39_2(engine::PageWriter& w, UstawieniaStron u);

// Builder: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-39 is one person's return: the settings change only the style.
std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 1's change hook, also run forced by the totals windows: lets the identifier box react,
// hands the change to the form data and repaints page 1 (only marks it when `wymus`).
void ZmianaPit39(int strona, int pole, bool wymus = false);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: keeps a typed 1% as typed (49's sub-field 2), hands the change to the form data and
// repaints page 2 (only marks it when `wymus`).
void ZmianaPit39_2(int strona, int pole, bool wymus = false);

} // namespace pit39
