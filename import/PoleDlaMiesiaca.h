// Where a monthly figure goes on a return: the positions of the months run in ranges (the
// first half-year in one block, the second in another), each starting at a month.
#pragma once

#include <vector>

namespace importowanie {

struct ZakresMiesiecy {
    int pierwszyMiesiac = 1;
    int pierwszaPozycja = 0;
    int krok = 1; // positions between two months
};

// The position of the month: the last range (in a list ordered by first month) that starts
// at or before it; 0 when none does.
int POLEDLAMIESIACA(int miesiac, const std::vector<ZakresMiesiecy>& zakresy);

} // namespace importowanie
