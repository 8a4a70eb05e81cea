// The two pages of the PIT-28/B (16) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. The second partnership starts at the foot of page 1 and ends at the top
// of page 2; field slots follow the record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pit28b/pages/Pit28BPages.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pit28b {

inline constexpr int kPolStrony[kStron] = {45, 32};

void RysujPit28B(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPit28B_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit28B(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28B_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pit28b
