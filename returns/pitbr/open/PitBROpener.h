// Opening a PIT/BR copy in the form window through the copy opener of the annexes filed in
// copies, and the refresh of the open pages.
#pragma once

#include <memory>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisKopii;
}

namespace pitbr {

struct WygladPitBR;

inline constexpr int kTypPitBR = 20; // form type of PIT/BR in the form window

// Recomputes the open copy as a whole and writes it into the pages, then takes page 1's and
// page 2's first fields as changed (page 1's takes the header back into the person's data),
// marking both pages for repainting.
void UZUPELNIJPITBR();

// The copy opener's PIT/BR on the four pages of the year of `g`.
std::shared_ptr<const zeznania::OpisKopii> opisKopiiPitBR(const WygladPitBR& g);
// Makes the form window open PIT/BR by its form type through a year's opener `uruchom`, the
// record's open block reach the opener (neither adds a copy), and the computation reach the open
// pages' fields.
void rejestrujOtwieraczPitBR(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool));

} // namespace pitbr
