// Opening a PIT/ZG copy of either year in the form window through the copy opener of the annexes filed in
// copies (the copies are counted per person, not per return), and the refresh of the pages.
#pragma once

#include "forms/engine/window/FormOpener.h"
#include "returns/pitzg/pages/PitZGPages.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class FormRegistry;
}

namespace zeznania {
struct OpisKopii;
}

namespace pitzg {

inline constexpr int kTypPitZG = 16; // form type of PIT/ZG in the form window

// A year's annex in the form window: its pages, built by `strony`, whose sections are `sekcje`.
std::shared_ptr<const zeznania::OpisKopii> opisPitZG(std::vector<engine::BudowniczyStrony> strony,
                                                    std::span<const PolaSekcji> sekcje);
// The refresh of the shown copy on pages of `sekcje`: recomputes it as a whole, writes it into
// the pages, writes its identification into the set as after a change of position 1, switches
// the sections and fills the identifier box.
void UzupelnijPitZGRoku(std::span<const PolaSekcji> sekcje);
// Makes the form window open PIT/ZG by its form type as the year's annex described by `opis` on
// pages of `sekcje`, the record's open block reach that opener (neither adds a copy), and the
// computation reach the open pages' fields.
void rejestrujOtwieraczPitZG(engine::FormRegistry& registry, std::shared_ptr<const zeznania::OpisKopii> opis,
                             std::span<const PolaSekcji> sekcje);

} // namespace pitzg
