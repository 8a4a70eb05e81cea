// The DSF-1 page: one writing function that walks down the paper form. Run once it builds the
// page's 27 fields, run by the background block it draws the form. Page field n shows the
// position the DSF-1 record binds to (1, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace dsf1 {

inline constexpr int kPolStrony = 27;
inline constexpr int kWariant = 1;

void RysujDsf1(engine::PageWriter& w, zeznania::UstawieniaStron u);

// The page with its fields, background block and change block; `uklad` receives the builder's
// notes when given.
std::unique_ptr<engine::Formularz> ZROBDSF1(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                           zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// The page's change hook: the identifier box first, then the change into the form data.
void ZMIANADSF1(int strona, int pole, bool wymus = false);

} // namespace dsf1
