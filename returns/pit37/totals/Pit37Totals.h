// The PIT-37 totals windows: the income table's rows (windows 10 to 16, spouse 20 to 26) and
// the contributions (1 social, 2 health). Entries are the sub-fields after the first of each
// column's position; the first holds their total.
#pragma once

#include <memory>

namespace engine {
class FormRegistry;
class FormularzDane;
class Sumator;
} // namespace engine

namespace pit37 {

struct PozycjePit37;

// Each takes the year's table (its income rows, contributions and child-relief positions).
// The served window `n` opened over field `pole` of page `strona` (from 1); null for any other
// number.
std::unique_ptr<engine::Sumator> ZROBSUMATORPIT37(const PozycjePit37& poz, int n, int strona, int pole);
// Derives the income and loss columns of the changed cell's window.
void ZMIANASUMATORPIT37(const PozycjePit37& poz, engine::Sumator& w, int pole);
// Stores the window, re-totals, recomputes, refreshes the pages; the engine then shows the
// page without it.
void ZAKONCZSUMATORPIT37(const PozycjePit37& poz, engine::Sumator& w);
// Sets each column's position of window `n` of `fd` to the sum of its entries and recomputes
// the return. At the switch-over (`przelaczenie`) with the option switched on, a position whose
// entries disagree with it restarts with its present amount as the only entry, and nothing is
// recomputed.
void PODSUMUJSUMATORPIT37(const PozycjePit37& poz, engine::FormularzDane& fd, int n, bool wartosc = false,
                          bool przelaczenie = false);
// The set's additional-totals option changed: every window of `fd`, shown or not.
void ZmienionoDodatkoweSumatoryPit37(const PozycjePit37& poz, engine::FormularzDane& fd, bool wartosc);
// With the option off, a contribution field shows its single entry when it takes the focus.
void NaZmianePolaPit37(const PozycjePit37& poz, int strona, int pole);
// Makes the engine open the year's windows by PIT-37's form type and the record's switch-over
// hook reach them.
void rejestrujSumatoryPit37(engine::FormRegistry& registry, const PozycjePit37& poz);

} // namespace pit37
