// Declaring a record's page bindings in the order the page shows them: each call binds the next
// page field (numbered from 1) to a position.
#pragma once

#include "forms/engine/data/FormularzDane.h"

#include <initializer_list>

namespace zeznania {

class StronaRekordu {
  public:
    StronaRekordu(engine::FormularzDane& fd, int strona) : fd_(fd), strona_(strona) {}
    // Position `pozycja` on the next `razy` fields, one sub-field each.
    StronaRekordu& pole(int pozycja, int razy = 1) {
        for (int i = 0; i < razy; ++i)
            fd_.DodajPole(pozycja, strona_, pole_++, miejsc_);
        return *this;
    }
    // Decimals of the fields declared from here on (2 until set).
    StronaRekordu& miejsc(int ile) {
        miejsc_ = ile;
        return *this;
    }
    // Positions `od` to `doPozycji` in turn, each on `razy` fields.
    StronaRekordu& pola(int od, int doPozycji, int razy = 1) {
        for (int p = od; p <= doPozycji; ++p)
            pole(p, razy);
        return *this;
    }
    // Several sub-fields on one field, each with its totals window, then the next field.
    StronaRekordu& wspolnePole(int pozycja, std::initializer_list<int> okna) {
        for (int okno : okna)
            fd_.DodajPole(pozycja, strona_, pole_, 2, okno);
        ++pole_;
        return *this;
    }

  private:
    engine::FormularzDane& fd_;
    int strona_;
    int pole_ = 1;
    int miejsc_ = 2;
};

} // namespace zeznania
