// The hidden sub-fields both years' PIT-39 records declare after each page's fields: the
// positions' totals-window rows and the ORD-ZU slots. Their order is the file format.
#pragma once

namespace engine {
class FormularzDane;
}

namespace pit39 {

// After page 1: window 2's rows of 20 and 21, window 1's rows of 28, the ORD-ZU slots.
void dodajOknaStrony1(engine::FormularzDane& fd);
// After page 2: the 1% amount as typed, the side calculators' rows of 30 and 31.
void dodajOknaStrony2(engine::FormularzDane& fd);

} // namespace pit39
