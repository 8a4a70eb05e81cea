// The ribbon's "Importuj": a one-page wizard that offers the import from the accounting
// program when the open set has a return it can fill, beside the personal-data import from a
// saved set; otherwise it goes straight to the personal-data import.
#pragma once

#include "suite/gui/Kreator.h"

#include <functional>

namespace engine {
class FormularzZestawienie;
}

namespace importowanie {

class ImportowanieWybor : public suite::Kreator {
  public:
    // The wizards it hands over to.
    struct Dalej {
        std::function<void()> importowanie;   // from the accounting program
        std::function<void()> importowanieDO; // personal data from a saved set
    };
    explicit ImportowanieWybor(Dalej dalej);

    // Shows the choice (when there is one) and then runs the wizard chosen, once this one's
    // window is gone; closing the window runs nothing.
    void wykonaj();

    void wybierzImportowanie();

    // A return of the set that the accounting import can fill.
    static bool oferujImportKsiegowy(const engine::FormularzZestawienie* z);

  private:
    Dalej dalej_;
    std::function<void()> wybrany_;
};

// The command: the choice over the program's set, then the chosen wizard.
void ImportujDane();

} // namespace importowanie
