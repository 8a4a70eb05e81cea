// Declaring a return's record again in another layout (a settlement mode that changed) while
// keeping every value that has a place in the new one: a sub-field's place is its position,
// its window (0 page fields, -1 hidden values) and its order among the position's sub-fields
// of that window, so a window row stays the same row and a hidden value the same hidden value.
// A window row kept aside (`FormularzDanePole::odlozony`: the spouse's rows on a return of one
// person) has the place of that row in its window, so it comes back when the window does.
#pragma once

#include "forms/engine/data/FormularzDane.h"

#include <functional>
#include <map>
#include <tuple>

namespace zeznania {

// Declares a position's `ile` rows of window `okno` set aside, after whatever it has.
inline void odlozWiersze(engine::FormularzDane& fd, int pozycja, int okno, int ile) {
    for (int k = 0; k < ile; ++k)
        fd.DodajPole(pozycja, 1, 1, 2, engine::FormularzDanePole::odlozonyWiersz(okno));
}

inline void przedeklarujZachowujac(engine::FormularzDane& fd, const std::function<void()>& deklaruj) {
    using Miejsce = std::tuple<int, int, int>;
    const auto okno = [](const engine::FormularzDanePole& s) {
        return s.odlozony() ? engine::FormularzDanePole::odlozonyWiersz(0) - s.nSumator : s.nSumator;
    };
    struct Wartosc {
        QString zawartosc, ograniczenie;
    };
    std::map<Miejsce, Wartosc> wartosci;
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        std::map<int, int> kolejne;
        for (const engine::FormularzDanePole& s : fd.aPole[n - 1])
            wartosci[{n, okno(s), ++kolejne[okno(s)]}] = {s.cZawartosc, s.cOgraniczenie};
    }
    deklaruj();
    for (int n = 1; n <= fd.LiczbaPol(); ++n) {
        std::map<int, int> kolejne;
        for (engine::FormularzDanePole& s : fd.aPole[n - 1]) {
            auto it = wartosci.find({n, okno(s), ++kolejne[okno(s)]});
            if (it == wartosci.end()) continue;
            s.cZawartosc = it->second.zawartosc;
            s.cOgraniczenie = it->second.ograniczenie;
        }
    }
}

} // namespace zeznania
