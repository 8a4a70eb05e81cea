// The PIT-28/A (18) annex inside a PIT-28 e-declaration: the copy's kind and place of activity and
// its revenue by rate; no subject, no purpose of filing. An empty kind of activity raises a note
// of the main return.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace pit28a {

class EDeklaracjaPit28A : public edeclaration::EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPit28A(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPit28A"); }

    edeclaration::EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview.
    void WypelnijWierszeIntefejsu(edeclaration::EDeklaracjaInterfejs&) override {}

    // A row of six (own business) or eight (the office's rate) amounts from position `n`: nothing
    // when all are 0, else each above 0, a negative one counting as 0.
    void DodajKwot6(int n);
    void DodajKwot8(int n);

  private:
    void dodajWiersz(int n, int ile);
};

// Installs the annex's e-declaration ("PIT28A") and its class for reading.
void registerPit28AEDeclaration(engine::FormRegistry& registry);

} // namespace pit28a
