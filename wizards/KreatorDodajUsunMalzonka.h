// The settlement-mode wizard of an open set: the taxpayer alone, spouses jointly on either
// basis, or spouses separately. It writes only the mode (nSklada and the joint basis); forms and
// personal data stay, and the returns follow the mode when they are computed. A change closes
// the shown form first, so its pages are written back under the old mode, then rebuilds the
// forms tree and opens the main return.
#pragma once

#include "suite/gui/Kreator.h"

namespace document {
class Serializator;
}
namespace engine {
class FormularzZestawienie;
}

namespace wizards {

class KreatorDodajUsunMalzonka : public suite::Kreator {
  public:
    KreatorDodajUsunMalzonka(document::Serializator& serializator, engine::FormularzZestawienie& zestaw);

    // Mode 1 to 4 as the user chooses it (every other number is mode 4).
    static QString typSposobuRozliczania(int tryb);
    // The set's mode: 1 alone, 2 and 3 jointly under art. 6 ust. 2 and the other basis, 4
    // separately.
    static int tryb(const engine::FormularzZestawienie& z);

    void wyborSposobu();
    void ostrzezenie();
    void koniec();

  private:
    int wybrany() const;

    document::Serializator& serializator_;
    engine::FormularzZestawienie& zestaw_;
    int nBiezacySposob = 1;
};

// The options menu's command: runs the wizard modally over the active set; nothing without one.
void ZMIANATYPUROZLICZENIA(document::Serializator& serializator);

} // namespace wizards
