// The totals windows of the capital returns, one component driven by a description per form:
// window 2 splits the other revenue and costs into the typed row and the PIT/ZG row, window 1
// is the read-only foreign-tax worksheet that sets the credit. PIT-36L's worksheet window is
// window 1 of this component.
#pragma once

#include "returns/common/LimitPodatkuZagranicznego.h"

#include <QString>
#include <memory>

namespace engine {
class FormularzDane;
class Sumator;
} // namespace engine

namespace zeznania {

struct OpisSumatorowKapitalowych {
    int typ;                          // form type in the form window
    int przychody, koszty;            // the split positions (window 2's columns); 0: no window 2
    QString wiersz1;                  // caption of window 2's typed row
    PozycjeLimituZagranicznego limit; // window 1's worksheet
    int pierwszePole1, pierwszePole2; // page field of each window's cell 1 (focus offset)
    void (*poZamknieciu)(int strona, int pole, bool wymus); // the opening page's change hook
};

std::unique_ptr<engine::Sumator> zrobSumatorKapitalowy(const OpisSumatorowKapitalowych& o, int numer,
                                                       int strona, int pole);
void zmianaSumatoraKapitalowego(const OpisSumatorowKapitalowych& o, engine::Sumator& w, int k);
void zakonczSumatorKapitalowy(const OpisSumatorowKapitalowych& o, engine::Sumator& w);

// The foreign-tax worksheet window (five read-only rows) and the credit position `odliczenie`
// whose sub-fields 2 to 6 hold its rows: the cells into the record (the last row is the credit
// too), and the record's shown values back into the cells.
void arkuszDoRekordu(const engine::Sumator& w, engine::FormularzDane& fd, int odliczenie);
void arkuszZRekordu(engine::Sumator& w, const engine::FormularzDane& fd, int odliczenie);

// Registers both windows for the form type of `o` (which must outlive the program).
void rejestrujSumatoryKapitalowe(const OpisSumatorowKapitalowych& o);

} // namespace zeznania
