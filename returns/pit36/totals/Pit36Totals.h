// The PIT-36 totals windows, served through the form window's totals-window frame: the foreign
// tax (1) and foreign income (2), the contributions (3 to 6, spouse's column in a joint
// settlement), the sources of past losses (7), and the income table's rows (10 on, spouse 50
// on). A window's cells are the sub-fields after the first of each column's position; the
// first holds their total (window 1: the allowed deduction). Each year's windows are read from
// its table: its positions, its record's income rows and what differs in their layout.
#pragma once

#include <QList>
#include <memory>
#include <optional>
#include <span>

namespace engine {
class FormRegistry;
class FormularzDane;
class Sumator;
} // namespace engine

namespace pit36 {

struct PozycjePit36;
struct OknaRekordu;

// A year's totals windows.
struct OknaSumatorowPit36 {
    const PozycjePit36* poz;    // the positions behind windows 1 to 7 and the return's tax
    const OknaRekordu* rekord;  // the income rows: first and last position, windows 10 on
    std::span<const int> wierszePrzyPodatku; // income rows whose window stands at the tax column
    std::span<const int> wierszeDochoduIStraty; // rows whose income and loss follow revenue and costs
    int wierszEmerytur;                      // the row whose income is its revenue
    const char16_t* zaDuzyDochod;            // window 1's message, before the position's number
    const char16_t* malzonekSkladek;         // the spouse's column head in windows 3 to 6
};

// First position (taxpayer's) of each income-table row, in window order.
QList<int> SUMATORPIT36SMALLNRDLABIGNR12(const OknaSumatorowPit36& t);
// Columns of income-table row n.
int SUMATORPIT36ILOSC(int n, const OknaSumatorowPit36& t);

// Window `numer` opened over field `pole` of page `strona`, its cells filled from the shown
// form; null for a number PIT-36 has no window for.
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36(const OknaSumatorowPit36& t, int numer, int strona, int pole);
// Keeps the derived cells of the window up to date after cell `k` changed: the foreign-tax
// limit and allowed deduction of window 1, income and loss of the income windows.
void ZMIANASUMATORPIT36(const OknaSumatorowPit36& t, engine::Sumator& w, int k);
// Writes the window's cells into the shown form, totals them, recomputes the return and marks
// the page for repainting.
void ZAKONCZSUMATORPIT36(const OknaSumatorowPit36& t, engine::Sumator& w);
// Sets each column's position of window `okno` of `fd` to the sum of its sub-fields. With `tryb`
// (the additional-totals switch-over) and `flaga` true, a position whose rows disagree with it
// restarts with its own value as the only row. Unless `flaga`, the return is recomputed.
void PODSUMUJSUMATORPIT36(const OknaSumatorowPit36& t, engine::FormularzDane& fd, int okno, bool flaga = false,
                          std::optional<bool> tryb = std::nullopt);
// With the additional totals on, every income-table window of both persons re-totalled, as
// opening the form does.
void podsumujTabeleDochodow(const OknaSumatorowPit36& t, engine::FormularzDane& fd);

// Makes the totals-window frame serve the year's windows, and lets the record re-total them
// when the additional-totals option switches.
void rejestrujSumatoryPit36(engine::FormRegistry& registry, const OknaSumatorowPit36& t);

} // namespace pit36
