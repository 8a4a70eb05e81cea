// The 2018 PIT/DS (3): its table, its e-declaration's description and its registration.
// Everything else is the module's one code for both years.
#pragma once

#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "returns/pitds/PitDSTable.h"

namespace engine {
class FormRegistry;
}

namespace pitds {

inline constexpr TabelaPitDS kPitDS2018{
    .pozycji = 31,
    .czescE = true,
    .wariant = 3,
    .banerPierwszaLinia = "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI",
    .rozmiarTytulow = 60,
    .tytulA = "A. DANE IDENTYFIKACYJNE",
    .znakStraty = "''-''",
    .notaD = "Kwoty wynikające z poz. od 25 do 28 należy wpisać odpowiednio do poz. 59-62 lub poz. 114-117 zeznania PIT-36 albo do poz. 18-21 zeznania PIT-36L.",
    // As the 2018 form prints them.
    .sumaPrzychodow = "(suma kowt ze wszystkich poz. 11 i 20)",
    .sumaKosztow = "(suma kowt ze wszystkich poz. 12 i 22)",
    .literaWykazu = "F",
    .obnizenieWykazu = 200,
    .dolTlaStrony3 = 447,
    .przypisMasterfile = true,
};

// A class name of its own, so that a saved 2018 set reads its annex back with the 2018 header.
inline constexpr edeclaration::OpisPitDS kOpisPitDS2018{"PIT/DS (3)", "3", "EDeklaracjaPitDS2018", true};

// Record, totals for the main returns, opener and e-declaration of the 2018 annex (after
// registerFormTables).
void registerPitDS_2018(engine::FormRegistry& registry);

} // namespace pitds
