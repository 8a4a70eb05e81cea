// The 2018 PIT/BR (3): its table and its registration. Everything else is the module's one code
// for both years.
#pragma once

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "returns/pitbr/PitBRTable.h"

namespace engine {
class FormRegistry;
}

namespace pitbr {

// The research units carry the post office in 73.
inline constexpr TabelaPitBR kPitBR2018{.ostatniaJednostki = 73};

// The PITBR (3) annex: units to the post office, 38 to 42 written all or none; a class name of its
// own, so that a saved 2018 set reads its annex back with the 2018 header.
inline constexpr edeclaration::OpisPitBR kOpisPitBR2018{"PITBR (3)", "3", "EDeklaracjaPitBR2018",
                                                        kPitBR2018.ostatniaJednostki, true};

// Record, the deduction the 2018 main returns take and the e-declaration (after
// registerFormTables).
void registerPitBR_2018(engine::FormRegistry& registry);

} // namespace pitbr
