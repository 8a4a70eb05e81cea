// The PIT-2K (8) annex inside a PIT-28, PIT-36 or PIT-37 e-declaration, which attach it right
// after the PIT/D it goes with: the PIT/D's filer as "Podatnik" and, when spouses settle
// jointly, the other as "Małżonek"; the kind, expenses, years and credit of the statement.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit2K : public EDeklaracjaNaglowek {
  public:
    EDeklaracjaNaglowek& Stworz() override;
};

class EDeklaracjaPit2K : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPit2K(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}

    QString className() const override { return QStringLiteral("EDeklaracjaPit2K"); }
    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}
};

// Installs the PIT-2K e-declaration on the "PIT2K" form and its class for reading.
void registerPit2KEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
