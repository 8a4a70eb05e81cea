// The page of the PIT/MIT (2) annex, one writing function that walks down the page as the paper
// form has it: run once it builds the 31 fields, run by the background block it draws the paper
// form. Field slots follow the PIT/MIT record's page bindings: the five asset rows bind
// sub-field k of positions 9 and 10, each captioned 9 and 10; the month grid 11 to 22.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitmit/pages/PitMITPage.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitmit {

inline constexpr int kPolStrony = 31;
inline constexpr double kWysokoscSrodka = 135;

void RysujPitMIT(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Fixed-asset block `blok` (1 to 5) at cursor.y: captions 9 and 10 whatever the cursor's
// position, fields from cursor.field bound to sub-field `blok`; the cursor ends
// kWysokoscSrodka lower.
void RYSUJPITMIT_INFO(engine::PageWriter& w, engine::PageCursor& k, int blok);

// The page with its fields, background and change blocks; `uklad` receives the builder's notes
// when given.
std::unique_ptr<engine::Formularz> ZrobPitMIT(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pitmit
