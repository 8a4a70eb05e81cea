// The two pages of the PIT/B (17) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the PIT/B record's page bindings. The partnership
// block is drawn twice on page 1, each binding its own sub-field of positions 11 to 21.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitb/pages/PitBPages.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitb {

inline constexpr int kStron = 2;
inline constexpr int kPolStrony[kStron] = {32, 13};
inline constexpr double kWysokoscSpolki = 470;

// The drawing and building walk of each page, in the style of the settings' edition.
void RysujPitB(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitB_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Partnership block n at cursor.y (fields from cursor.field, bound to sub-field n of positions
// 11 to 21): captions numbered 11 to 21 whatever the cursor's position; the cursor ends
// kWysokoscSpolki lower with its fields and positions past the block.
void RYSUJPITBSPOLKA(engine::PageWriter& w, engine::PageCursor& k, int n);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitB(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitB_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u,
                                              engine::PageLayout* uklad = nullptr);

} // namespace pitb
