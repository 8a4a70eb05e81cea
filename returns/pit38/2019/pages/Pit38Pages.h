// The pages of the 2019 PIT-38 return, each one writing function that walks down the page as the
// paper form (variant 14) has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the 2019 record's page bindings.
#pragma once

#include "returns/pit38/pages/Pit38Pages.h"

namespace pit38 {

inline constexpr int kStron = 3;
inline constexpr int kWariant = 14;
inline constexpr int kPolStrony1 = 35;
inline constexpr int kPolStrony2 = 33;
inline constexpr int kPolStrony3 = 3;

void RysujPit38(engine::PageWriter& w, UstawieniaStron u);
void RysujPit38_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit38_3(engine::PageWriter& w, UstawieniaStron u);

// Builder: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-38 is one person's return: the settings change only the style.
std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit38_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit38_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: keeps a typed 1% as typed (63's sub-field 2), hands the change to the form data and
// repaints page 2 (only marks it when `wymus`).
void ZmianaPit38_2(int strona, int pole, bool wymus = false);

// Page 3's change hook: hands the change to the form data and repaints page 3.
void ZmianaPit38_3(int strona, int pole, bool wymus = false);

} // namespace pit38
