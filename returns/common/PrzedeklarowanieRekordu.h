// Declaring a return's record again in another layout (a settlement mode that changed) while
// keeping every value that has a place in the new one: a sub-field's place is its position,
// its window (0 page fields, -1 hidden values) and its order among the position's sub-fields
// of that window, so a window row stays the same row and a hidden value the same hidden value.
#pragma once

#include "forms/engine/data/FormularzDane.h"

#include <functional>
#include <map>
#include <tuple>

namespace zeznania {

inline void przedeklarujZachowujac(engine::FormularzDane& fd, const std::function<void()>& deklaruj) {
    using Miejsce = std::tuple<int, int, int>;
    struct Wartosc {
        QString zawartosc, ograniczenie;
    };
    std::map<Miejsce, Wartosc> wartosci;
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        std::map<int, int> kolejne;
        for (const engine::FormularzDanePole& s : fd.aPole[n - 1])
            wartosci[{n, s.nSumator, ++kolejne[s.nSumator]}] = {s.cZawartosc, s.cOgraniczenie};
    }
    deklaruj();
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        std::map<int, int> kolejne;
        for (engine::FormularzDanePole& s : fd.aPole[n - 1]) {
            auto it = wartosci.find({n, s.nSumator, ++kolejne[s.nSumator]});
            if (it == wartosci.end()) continue;
            s.cZawartosc = it->second.zawartosc;
            s.cOgraniczenie = it->second.ograniczenie;
        }
    }
}

} // namespace zeznania
