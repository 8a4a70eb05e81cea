// Commands of the ribbon and the options menu whose targets live in modules the frame does not
// link (wizards, the e-declarations list, the import). A module registers its target here,
// once, at start-up; a command without a target is shown disabled with a hint.
#pragma once

#include <QString>
#include <array>
#include <functional>

namespace frame {

enum class Polecenie {
    DaneOsobowe,           // personal-data wizard
    UrzedySkarbowe,        // tax-office wizard
    Pit11,                 // payers' information forms
    Importuj,              // import from the accounting program
    Internet,              // internet-expense deduction
    Dzieci,                // children relief
    WybierzOpp,            // public-benefit organisation
    EDeklaracje,           // the set's e-declarations list
    ZmianaTypuRozliczenia, // add or remove the spouse
    Aktualizacja,          // version check
    Liczba
};

class Polecenia {
  public:
    void ustaw(Polecenie p, std::function<void()> cel) { cele_[index(p)] = std::move(cel); }
    bool dostepne(Polecenie p) const { return bool(cele_[index(p)]); }
    // Runs the target; nothing when none is registered.
    void uruchom(Polecenie p) const;
    void wyczysc() { cele_ = {}; }

  private:
    static size_t index(Polecenie p) { return static_cast<size_t>(p); }
    std::array<std::function<void()>, static_cast<size_t>(Polecenie::Liczba)> cele_{};
};

// The program's one table.
Polecenia& polecenia();

// The hint of a command that has no target yet.
QString niedostepnePolecenie();

} // namespace frame
