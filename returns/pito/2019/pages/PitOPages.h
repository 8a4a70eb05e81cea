// The four pages of the PIT/O (24) annex, each one writing function that walks down the page
// as the paper form has it: run once it builds the page's fields, run by the background block
// it draws the paper form. Field slots follow the PIT/O record's page bindings.
#pragma once

#include "returns/pito/pages/PitOPages.h"

namespace pito {

struct RokStronPitO;

inline constexpr int kPolStrony[kStron] = {40, 30, 34, 24};

// The drawing and building walk of each page; the spouse's fields can be edited where
// `u.malzonek`.
void RysujPitO(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_4(engine::PageWriter& w, UstawieniaStron u);

// The 2019 pages: their walks, change hooks and field slots, for the builders and the opener.
extern const RokStronPitO kStronyPitO2019;

// Builders of pages 1 to 4: the page with its fields, background, change and focus blocks and
// field actions; `uklad` receives the builder's notes when given.
extern const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron];

// Change hooks of the pages (page number, field, whole page): page 1 over the 2019 positions;
// every page passes the change to the annex and repaints.
void ZmianaPitO(int strona, int pole, bool calaStrona);
void ZmianaPitO_2(int strona, int pole, bool calaStrona);
void ZmianaPitO_3(int strona, int pole, bool calaStrona);
void ZmianaPitO_4(int strona, int pole, bool calaStrona);

} // namespace pito
