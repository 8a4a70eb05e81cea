// What a year's PIT/DS differs in: the record's size and part E (two questions on page 3), and
// what its pages print: version mark, title size, the loss note's quotes, the positions of the
// main returns part D goes to, the list's letter and place, the footnote on page 4. The
// computation, pages and opener take one of these.
#pragma once

namespace pitds {

struct TabelaPitDS {
    int pozycji;  // positions of the record
    bool czescE;  // part E: 29 and 30 on page 3, unanswered 2 on copy 1
    int wariant;  // the version mark of the page numbers, "(4)"
    // The first banner line when the form words it apart from the edition's; null: the edition's.
    const char* banerPierwszaLinia;
    double rozmiarTytulow; // titles of the parts and blocks
    const char* tytulA;
    const char* znakStraty;  // the minus sign as the loss note quotes it
    const char* notaD;       // where part D's amounts go in the main returns
    const char* sumaPrzychodow, *sumaKosztow; // the notes under 25 and 26
    const char* literaWykazu; // the list's part letter
    double obnizenieWykazu;   // page 3's share of the list lies this much lower than the 2019 one
    double dolTlaStrony3;     // the lower edge of page 3's grey ground
    bool przypisMasterfile;   // footnote 2) on page 4
};

} // namespace pitds
