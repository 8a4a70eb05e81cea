// The two pages of the PIT/B (16) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the 2018 record's page bindings: page 1 shows
// positions 1 to 29, page 2 positions 30 to 57.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitb {

inline constexpr int kPolStrony2018[] = {29, 28};
inline constexpr double kWysokoscSpolki2018 = 755;

void RysujPitB2018(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitB2018_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Partnership block C.`blok` at cursor.y, its eleven captions numbered from cursor.position:
// the cursor ends kWysokoscSpolki2018 lower with its fields and positions past the block.
void RYSUJPITBSPOLKA2018(engine::PageWriter& w, engine::PageCursor& k, int blok);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitB2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitB2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pitb
