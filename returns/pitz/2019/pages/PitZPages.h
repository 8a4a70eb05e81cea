// The two pages of the PIT/Z (8) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field n of page 1 shows position n, field j of page 2 position 26 + j.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitz/pages/PitZPages.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitz {

inline constexpr int kPolStrony[kStron] = {26, 13};

void RysujPitZ(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitZ_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitZ(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitZ_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u,
                                              engine::PageLayout* uklad = nullptr);

} // namespace pitz
