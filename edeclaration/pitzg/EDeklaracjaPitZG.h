// The foreign-income annex PIT/ZG (7) and the business annex PIT/Z (8) inside a main return's
// e-declaration. Neither is an entry of the set's list: the main return creates them with a
// creation parameter naming itself (PIT/ZG: 1 PIT-36, 2 PIT-36L, 3 PIT-38, 4 PIT-39; PIT/Z:
// 1 PIT-36, 2 PIT-36L), which chooses the sections written; only under PIT-36 does the annex
// carry its subject, as the person identifier alone.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaPitZG : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitZG(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZG"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}
};

class EDeklaracjaPitZ : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitZ(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZ"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void czescB();
};

// Installs both annexes' e-declarations ("PITZG", "PITZ").
void registerPitZGEDeclarations(engine::FormRegistry& registry);

} // namespace edeclaration
