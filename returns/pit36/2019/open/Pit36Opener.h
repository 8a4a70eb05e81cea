// Opening the 2019 PIT-36 in the form window on its eight pages, and its totals windows.
#pragma once

#include "returns/pit36/open/Pit36Opener.h"
#include "returns/pit36/totals/Pit36Totals.h"

namespace engine {
class FormRegistry;
}

namespace pit36 {

// The 2019 totals windows: the income rows of the 2019 record, windows 13, 14, 18 and 19 at the
// tax column.
extern const OknaSumatorowPit36 kOknaPit36_2019;

inline constexpr int kGrupDochodow = 13; // the 2019 income-table rows that have a window

// Opens person `nOsoba`'s PIT-36 (0 the taxpayer, 1 the spouse; the joint return in a joint
// settlement); false when the set is not ready or holds no PIT-36 for the person.
bool UruchomPit36(int nOsoba);
// Recomputes the open return and writes it into the pages, re-totals the income-table windows
// while the additional totals are on, recomputes once more through page 2, refills the
// identifier boxes and switches the child-relief part.
void UZUPELNIJPIT36();

// The 2019 windows' steps (see totals/Pit36Totals.h).
QList<int> SUMATORPIT36SMALLNRDLABIGNR12();
int SUMATORPIT36ILOSC(int n);
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36(int numer, int strona, int pole);
void ZMIANASUMATORPIT36(engine::Sumator& w, int k);
void ZAKONCZSUMATORPIT36(engine::Sumator& w);
void PODSUMUJSUMATORPIT36(engine::FormularzDane& fd, int okno, bool flaga = false,
                          std::optional<bool> tryb = std::nullopt);

// Makes the form window open PIT-36 by its form type, and lets the computation reach the
// fields of the PIT-36 on screen.
void registerPit36Opener(engine::FormRegistry& registry);
// Makes the totals-window frame serve the 2019 windows, and lets the record re-total them when
// the additional-totals option switches.
void registerPit36Totals(engine::FormRegistry& registry);

} // namespace pit36
