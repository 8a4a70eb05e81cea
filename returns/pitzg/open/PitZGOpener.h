// Opening a PIT/ZG copy in the form window through the copy opener of the annexes filed in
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

// Opens copy `kopia` (from 0; below 0 the first) of person `osoba`'s (0 the taxpayer, 1 the
// spouse) PIT/ZG. A copy past the last is added when `dodaj`, else the last is shown. False
// when nothing is shown.
bool UruchomPitZG(int osoba, int kopia = 0, bool dodaj = false);
// Recomputes the shown copy as a whole, writes it into the pages, writes its identification
// into the set as after a change of position 1, switches the sections and fills the identifier
// box.
void UZUPELNIJPITZG();

// Makes the form window open PIT/ZG by its form type, the record's open block reach the opener
// (neither adds a copy), and the computation reach the open pages' fields.
void registerPitZGOpener(engine::FormRegistry& registry);

// A year's annex in the form window: its pages, built by `strony`, whose sections are `sekcje`.
std::shared_ptr<const zeznania::OpisKopii> opisPitZG(std::vector<engine::BudowniczyStrony> strony,
                                                    std::span<const PolaSekcji> sekcje);
// The refresh of the shown copy on pages of `sekcje`.
void UzupelnijPitZGRoku(std::span<const PolaSekcji> sekcje);
// As registerPitZGOpener, for the year's annex described by `opis` on pages of `sekcje`.
void rejestrujOtwieraczPitZG(engine::FormRegistry& registry, std::shared_ptr<const zeznania::OpisKopii> opis,
                             std::span<const PolaSekcji> sekcje);

} // namespace pitzg
