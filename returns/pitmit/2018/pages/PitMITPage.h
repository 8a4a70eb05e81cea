// The two pages of the PIT/MIT (1) annex as filed for 2018, each one writing function that
// walks down the page as the paper form has it (run once it builds the fields, run by the
// background block it draws the form). Both pages are made of the same fixed-asset block:
// page 1 the header, part A and assets 1 and 2 (41 fields), page 2 assets 3 and 4 (32 fields).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitmit::rok2018 {

inline constexpr int kPolStrony1 = 41;
inline constexpr int kPolStrony2 = 32;
inline constexpr double kWysokoscSrodka = 645;

// Fixed asset `srodek` (1 to 4) from cursor.y down: captions 9 to 24 whatever the cursor's
// position, fields from cursor.field bound to sub-field `srodek`; the cursor ends
// kWysokoscSrodka lower.
void srodekTrwaly(engine::PageWriter& w, engine::PageCursor& k, int srodek);

void RysujPitMIT(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitMIT_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// The pages with their fields, background and change blocks; `uklad` receives the builder's
// notes when given.
std::unique_ptr<engine::Formularz> ZrobPitMIT(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitMIT_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 2's change hook: the data takes the change of field `pole` and page 2 repaints; `wymus`
// takes the field as changed whatever its text. Page 1's is the later form's ZMIANAPITMIT.
void ZmianaPitMIT_2(int strona, int pole, bool wymus = false);

} // namespace pitmit::rok2018
