// The 2018 PIT/MIT in the form window: a copy on the shared copy opener over its two pages and
// their change hooks, its annex body, and the registration the 2018 program makes.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace pitmit::rok2018 {

// Opens copy `kopia` (from 0) of person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/MIT
// attached to PIT-36 (`gdzie` 0) or PIT-36L (any other). A copy past the last is added only
// when `dodaj` (the copy panel's new copy), else the last is shown. False when nothing is shown.
bool UruchomPitMIT(int osoba, int gdzie, int kopia = 0, bool dodaj = false);
// The annex inside PIT-36 or PIT-36L: the person by NIP without a role (under PIT-36), then
// every copy of the person's annex on that return, each asset holding any data as one "P_B".
class EDeklaracjaPitMIT : public edeclaration::EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitMIT(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitMIT2018"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<edeclaration::EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(edeclaration::EDeklaracjaInterfejs&) override {}
};

// The record, the opener under form type 22 and the record's open block, the page fields'
// service the computation locks fields through, and the annex's e-declaration.
void registerPitMIT_2018(engine::FormRegistry& registry);

} // namespace pitmit::rok2018
