// The four pages of the 2018 PIT/O (23) annex over the writing walk of both years: page 1 with
// the three donation kinds of row 1 and the new technologies of row 6, part C under its list of
// limits, the donee and child blocks where the 2018 paper form has them.
#pragma once

#include "returns/pito/pages/PitOPages.h"

namespace pito {

inline constexpr int kWariantPitO2018 = 23;
inline constexpr int kPolStrony2018[kStron] = {38, 30, 34, 24};

void RysujPitO2018(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO2018_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO2018_3(engine::PageWriter& w, UstawieniaStron u);

void RysujPitO2018_4(engine::PageWriter& w, UstawieniaStron u);

struct RokStronPitO;

// The 2018 pages: their walks, change hooks and field slots, for the builders and the opener.
extern const RokStronPitO kStronyPitO2018;

// Builders of pages 1 to 4 over the writing walks above.
extern const zeznania::BudowniczyStronyZeznania kBudowniczowie2018[kStron];

// Change hooks: page 1 over the 2018 positions; every page passes the change to the annex and
// repaints only while its tab is shown; page 2 then runs page 3's.
void ZmianaPitO2018(int strona, int pole, bool calaStrona);
void ZmianaPitO2018_2(int strona, int pole, bool calaStrona);
void ZmianaPitO2018_3(int strona, int pole, bool calaStrona);
void ZmianaPitO2018_4(int strona, int pole, bool calaStrona);

} // namespace pito
