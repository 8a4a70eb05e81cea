// The one page of the PIT-28/A (18) annex, one writing function that walks down the page as the
// paper form has it: run once it builds the page's fields, run by the background block it draws
// the paper form. The B.2 grid has a column per lump-sum rate; one rule says which of its cells
// take an amount, for both the captions and the fields.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pit28a {

inline constexpr int kPolStrony = 32;

void RysujPit28A(engine::PageWriter& w, zeznania::UstawieniaStron u);

// The page with its fields, background and change blocks; `uklad` receives the builder's notes
// when given.
std::unique_ptr<engine::Formularz> ZrobPit28A(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Change hook: the identifier box reacts, the data takes the change and the page repaints.
void ZmianaPit28A(int strona, int pole);

} // namespace pit28a
