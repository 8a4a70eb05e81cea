// The two pages of the PIT-28/B (15) annex, each one writing function that walks down the page as
// the paper form has it: page 1 the header, parts A and B and partnership C.1 (positions 1 to
// 35), page 2 partnership C.2 (36 to 64, C.1's numbers plus 29) and the totals C.3 (65 to 76).
// Field slots follow the 2018 record: page 1 field = position, page 2 field = position − 35.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pit28b {

inline constexpr int kPolStrony2018[] = {35, 41};

void RysujPit28B2018(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPit28B2018_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit28B2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28B2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                    zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pit28b
