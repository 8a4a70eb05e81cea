// The four pages of the PIT/BR (3) annex: the module's page walks in the 2018 paper form's look
// (headings in size 60, the research unit's post office, the texts of that form).
#pragma once

#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

extern const WygladPitBR kWygladPitBR2018;

// Builders: the page with its fields, background and change blocks.
inline constexpr zeznania::BudowniczyStronyZeznania ZrobPitBR2018 = zrobStronePitBR<1, kWygladPitBR2018>;
inline constexpr zeznania::BudowniczyStronyZeznania ZrobPitBR2018_2 = zrobStronePitBR<2, kWygladPitBR2018>;
inline constexpr zeznania::BudowniczyStronyZeznania ZrobPitBR2018_3 = zrobStronePitBR<3, kWygladPitBR2018>;
inline constexpr zeznania::BudowniczyStronyZeznania ZrobPitBR2018_4 = zrobStronePitBR<4, kWygladPitBR2018>;

} // namespace pitbr
