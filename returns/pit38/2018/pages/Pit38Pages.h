// The two pages of the 2018 PIT-38 (variant 13), each one writing function that walks down the
// page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit38::rok2018 {

inline constexpr int kStron = 2;
inline constexpr int kWariant = 13;
inline constexpr int kPolStrony1 = 33;
inline constexpr int kPolStrony2 = 25;

using zeznania::UstawieniaStron;

void RysujPit38(engine::PageWriter& w, UstawieniaStron u);
void RysujPit38_2(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit38_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: keeps a typed 1% as typed (52's sub-field 2), hands the change to the form data and
// repaints page 2 (only marks it when `wymus`). Page 1's hook is the 2019 form's ZmianaPit38.
void ZmianaPit38_2(int strona, int pole, bool wymus = false);

} // namespace pit38::rok2018
