// The tax-office wizard: the office from the e-declarations' dictionary of tax offices, for the
// taxpayer, the spouse or both (separate settlement asks whom). It writes item 2 of the chosen
// persons' data, which every form copies into its office position, and closes (or, where the
// edition says so, shows its closing step until the user goes on).
#pragma once

#include "wizards/KreatorF.h"

#include <memory>

namespace suite {
class Zbior;
}

namespace wizards {

// The tax offices as the wizard lists them, one record per office, the name in "WARTOSC" and the
// code in "KLUCZ"; written as the name, an office's code is found again by its exact name.
std::shared_ptr<suite::Zbior> zbiorUrzedow();

class KreatorUS : public KreatorF {
  public:
    KreatorUS();
    // Builds the first step over the open set, which must exist.
    void init();
    void Start();
    void WyborUS();
    void Koniec(const QString& urzad, bool podatnik, bool malzonek);
    void BrakUS();
    void BrakDlaKogo();

  private:
    bool WpiszDaneDoFormularza(const QString& urzad, bool podatnik, bool malzonek);
    void koncowa(const QString& id, const QString& linia);
};

// The wizard as the program starts it; nothing without an open set.
void KREATORUS();

} // namespace wizards
