// The one page of the PIT/ZG (6) annex, one writing function that walks down the page as the
// paper form has it: run once it builds the page's fields, run by the background block it draws
// the paper form. Field slots follow the 2018 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitzg/pages/PitZGPages.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitzg {

inline constexpr int kPolStrony2018 = 37;

// The typed fields of each section: C.1 for PIT-36, then PIT-36L, PIT-38 and PIT-39.
inline constexpr PolaSekcji kSekcjeStron2018[] = {
    {"PIT36", 1, 10, 28}, {"PIT36L", 1, 32, 33}, {"PIT38", 1, 34, 35}, {"PIT39", 1, 36, 37}};

void RysujPitZG2018(engine::PageWriter& w, zeznania::UstawieniaStron u);

// The page with its fields, background and change blocks; the country code is the office's
// (its dark box) and is not printed. `uklad` receives the builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitZG2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// The page's change hook: the copy takes the change, the sections follow the return it goes with.
void ZmianaPitZG2018(int strona, int pole, bool wymus = false);

} // namespace pitzg
