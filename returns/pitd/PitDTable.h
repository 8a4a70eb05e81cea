// What a year's PIT/D differs in: its version mark, the main returns' positions its notes send
// the amounts to, how its part titles and the savings limit are printed, and the notice of the
// capped savings deduction. The computation, pages and opener take one of these; the limits
// themselves are the edition's tax constants.
#pragma once

namespace pitd {

// The positions of the main returns that take one of the annex's blocks.
struct PozycjeZeznan {
    int pit28, pit36, pit37;
};

struct TabelaPitD {
    int wariant;          // the version mark of the page numbers, "(28)"
    double rozmiarCzesci; // the titles of parts A, B and C
    // Where the notes send B.1 and B.1.1, B.3 and B.3.1, C.2 and C.2.1.
    PozycjeZeznan odsetki, odDochodu, odPodatku;
    // The savings limit's thousands apart by this, in the caption of 27 and the notice.
    char separatorTysiecy;
    // The end of the first line of 27's caption, after "oszczędności".
    const char* koniecLiniiOszczednosci;
    // The notice of an amount above the limit in 27; %1 the limit.
    const char* informacjaOszczednosci;
};

} // namespace pitd
