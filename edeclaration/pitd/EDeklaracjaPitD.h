// The PIT/D (28) annex inside a PIT-28, PIT-36 or PIT-37 e-declaration: the set's one PIT/D,
// its filer as "Podatnik" and, when spouses settle jointly, the other as "Małżonek".
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPitD : public EDeklaracjaNaglowek {
  public:
    EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPitD : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitD(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}

    QString className() const override { return QStringLiteral("EDeklaracjaPitD"); }
    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void DodajOdliczenia(int n, bool wymuszone = false);
    void DodajOdliczeniaMieszkaniowe(int n);
};

// Installs the PIT/D e-declaration on the "PITD" form and its class for reading.
void registerPitDEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
