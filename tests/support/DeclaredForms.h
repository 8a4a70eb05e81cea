// Forms that hold contents without their real declarations: every form of a registry declares one
// page field per position, so that contents can be written and read back everywhere. Shared by
// the form data tests, the record stream benchmark and its fuzz target.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"

#include <functional>
#include <vector>

namespace testsupport {

// Page, and field number on it, of one position's field.
struct FieldPlace {
    int page;
    int field;
};

inline FieldPlace onPageOne(int position) {
    return {1, position};
}

// Every form of `r` declares one field per position, placed by `place`, then what `more` adds.
inline void declarePositions(engine::FormRegistry& r, std::function<FieldPlace(int)> place = onPageOne,
                             std::function<void(engine::FormularzDane&)> more = {}) {
    for (const engine::FormDef& d : std::vector<engine::FormDef>(r.forms())) {
        const int count = d.positions;
        r.find(d.code)->declare = [count, place, more](engine::FormularzDane& fd) {
            fd.UstalLiczbePol(count);
            for (int n = 1; n <= count; ++n) {
                const FieldPlace at = place(n);
                fd.DodajPole(n, at.page, at.field);
            }
            if (more) more(fd);
        };
    }
}

} // namespace testsupport
