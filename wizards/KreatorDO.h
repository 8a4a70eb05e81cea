// The personal-data wizard: a page for the taxpayer and, when the spouse settles with them, one
// for the spouse; the last step writes both into the set's personal data (from which every
// form takes its identification and address) and refreshes the shown form.
#pragma once

#include "wizards/KreatorF.h"

namespace suite {
class PoleKreatora;
}

namespace wizards {

class KreatorDO : public KreatorF {
  public:
    KreatorDO();
    // Builds the first step over the open set, which must exist.
    void init();
    void Start();
    void DanePodatnika();
    void DaneMalzonka();
    void Koniec();

    // The voivodeships a Polish address offers, in the list's order.
    static const QStringList& wojewodztwa();

  private:
    // Puts person `osoba`'s fields on the step being built; returns the NIP field.
    suite::PoleKreatora* DaneKogos(int osoba, bool malzonek);
    // Both persons' pages are read first and written only when every field gave a value.
    bool WpiszDaneDoFormularza();
};

// The wizard as the program starts it; nothing without an open set.
void KREATORDO();

} // namespace wizards
