// A form's identification kept in step with a person's data in the set: each sub-field bound
// to one item of the person's data, exchanged one way or the other by one table.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/OneBased.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "suite/Text.h"

#include <span>

namespace zeznania {

// One sub-field of the form and the item of the person's data it shows.
struct PoleDanychOsoby {
    int pozycja, sub, element;
};

// The form is the source when `zFormularza` (one of its identification positions was typed):
// the person's data takes the sub-fields; otherwise the sub-fields take the person's data.
inline void wymienDaneOsoby(engine::FormularzDane& fd, engine::DaneOsobowe& dane,
                            std::span<const PoleDanychOsoby> pola, bool zFormularza) {
    for (const PoleDanychOsoby& p : pola) {
        if (zFormularza)
            dane[p.element] = fd.Pole(p.pozycja, p.sub);
        else
            fd.TSub(p.pozycja, p.sub, dane[p.element]);
    }
}

// The birth date of a PESEL typed with the PESEL kind chosen (identifier position: sub-field 1
// the kind, 3 the PESEL), over the entered one.
inline void dataUrodzeniaZPeselu(engine::FormularzDane& fd, int pozycjaId, int pozycjaDaty) {
    const QString pesel = suite::trimBlanks(fd.Pole(pozycjaId, 3));
    if (fd.WSub(pozycjaId, 1) == 1 && !pesel.isEmpty() && sections::peselMaIstniejacaDate(pesel))
        fd.T(pozycjaDaty, sections::ZROBDATEZPESELU(pesel));
}

} // namespace zeznania
