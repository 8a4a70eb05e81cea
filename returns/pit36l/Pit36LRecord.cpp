/*
 * Record helpers; okno adds one field per window row, the rows numbered from 1.
 */
#include "returns/pit36l/Pit36LRecord.h"

#include "forms/engine/data/FormularzDane.h"

namespace pit36l {

void okno(engine::FormularzDane& fd, int pozycja, int numer, int wierszy) {
    for (int k = 1; k <= wierszy; ++k)
        fd.DodajPole(pozycja, 1, k, 2, numer);
}

} // namespace pit36l
