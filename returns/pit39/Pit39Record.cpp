#include "returns/pit39/Pit39Record.h"

#include "forms/engine/data/FormularzDane.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit39/Pit39Compute.h"

namespace pit39 {

namespace {

void wierszeOkna(engine::FormularzDane& fd, int pozycja, int okno, int ile) {
    for (int k = 1; k <= ile; ++k)
        fd.DodajPole(pozycja, 1, k, 2, okno);
}

} // namespace

void dodajOknaStrony1(engine::FormularzDane& fd) {
    // Window 2's rows, 20 and 21 alternating: typed, then from the PIT/ZG copies.
    for (int k = 1; k <= 2; ++k)
        for (int pozycja : {kPrzychod, kKoszty})
            fd.DodajPole(pozycja, 1, k, 2, 2);
    wierszeOkna(fd, 28, 1, 5);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
}

void dodajOknaStrony2(engine::FormularzDane& fd) {
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(49, 1, 1, 2, zeznania::kUkrytePole);
    wierszeOkna(fd, 30, 97, 2);
    wierszeOkna(fd, 31, 99, 12);
}

} // namespace pit39
