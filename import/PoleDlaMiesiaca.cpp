/*
 * Maps a month to a return position through ranges of months.
 */
#include "import/PoleDlaMiesiaca.h"

namespace importowanie {

int POLEDLAMIESIACA(int miesiac, const std::vector<ZakresMiesiecy>& zakresy) {
    // With ranges {1,10,1} and {7,30,2}, month 9 gives 30 + (9 − 7) × 2 = 34.
    for (auto z = zakresy.rbegin(); z != zakresy.rend(); ++z)
        if (z->pierwszyMiesiac <= miesiac) return z->pierwszaPozycja + (miesiac - z->pierwszyMiesiac) * z->krok;
    return 0;
}

} // namespace importowanie
