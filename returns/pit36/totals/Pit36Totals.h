// The PIT-36 totals windows, served through the form window's totals-window frame: the foreign
// tax (1) and foreign income (2), the contributions (3 to 6, spouse's column in a joint
// settlement), the sources of past losses (7), and the income table's groups (10 to 22, spouse
// 50 to 62). A window's cells are the sub-fields after the first of each column's position;
// the first holds their total (window 1: the allowed deduction).
#pragma once

#include <QList>
#include <memory>
#include <optional>

namespace engine {
class FormRegistry;
class FormularzDane;
class Sumator;
} // namespace engine

namespace pit36 {

inline constexpr int kGrupDochodow = 13; // income-table groups that have a window

// First position (taxpayer's) of each income-table group, in window order.
QList<int> SUMATORPIT36SMALLNRDLABIGNR12();
// Columns of income-table group n (0 to 12).
int SUMATORPIT36ILOSC(int n);

// Window `numer` opened over field `pole` of page `strona`, its cells filled from the shown
// form; null for a number PIT-36 has no window for.
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36(int numer, int strona, int pole);
// Keeps the derived cells of the window up to date after cell `k` changed: the foreign-tax
// limit and allowed deduction of window 1, income and loss of the income windows.
void ZMIANASUMATORPIT36(engine::Sumator& w, int k);
// Writes the window's cells into the shown form, totals them, recomputes the return and marks
// the page for repainting.
void ZAKONCZSUMATORPIT36(engine::Sumator& w);
// Sets each column's position of window `okno` of `fd` to the sum of its sub-fields. With `tryb`
// (the additional-totals switch-over) and `flaga` true, a position whose rows disagree with it
// restarts with its own value as the only row. Unless `flaga`, the return is recomputed.
void PODSUMUJSUMATORPIT36(engine::FormularzDane& fd, int okno, bool flaga = false,
                          std::optional<bool> tryb = std::nullopt);

// Makes the totals-window frame serve PIT-36's windows, and lets the record re-total them when
// the additional-totals option switches.
void registerPit36Totals(engine::FormRegistry& registry);

} // namespace pit36
