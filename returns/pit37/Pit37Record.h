// The PIT-37 record: a year's positions, each with its sub-fields (page fields,
// totals-window rows, hidden stores) in a fixed order. The order is the file format: the computation and
// the e-declaration read fixed sub-field indexes, and saved sets hold the contents by it.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit37 {

struct PozycjePit37;

inline constexpr int kWierszySumatora = 10; // rows of every totals window of the record

// Declares the record of the year whose table is `poz` on a fresh form data; the set's
// settlement mode at this moment fixes the windows of the spouse's contribution positions. Its
// compute hook reads that table.
void InicjalizujFormularzDanePIT37(const PozycjePit37& poz, engine::FormularzDane& fd);

// Re-declares the record when the set's settlement mode no longer matches the one it was
// declared for, keeping every value that has a place in the new layout. True when it changed.
bool DostosujRekordPIT37(const PozycjePit37& poz, engine::FormularzDane& fd);

// The totals windows of PIT-37, which live with the pages.
class SumatoryPit37 {
  public:
    virtual ~SumatoryPit37() = default;
    // The set's additional-totals option switched to `wartosc`: re-totals the windows of `fd`,
    // whichever form is shown.
    virtual void ZmienionoDodatkoweSumatoryPit37(engine::FormularzDane& fd, bool wartosc) = 0;
};

// The record's switch-over hook: reaches the windows through the set's registry.
void ZMIENIONODODATKOWESUMATORYPIT37(engine::FormularzDane& fd, bool wartosc);

} // namespace pit37
