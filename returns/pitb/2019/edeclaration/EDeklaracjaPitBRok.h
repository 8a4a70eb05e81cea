// The 2019 business annexes inside a PIT-36 or PIT-36L e-declaration: PIT/B (17), copy 1
// standing for all the person's copies on the return (their partnerships, part B and part D as
// the module sums them), and PIT/BR (4) walking its 2019 description.
#pragma once

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaPitB : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitB(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitB"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void spolki(const QList<engine::FormularzDane*>& kopie);
};

inline constexpr OpisPitBR kOpisPitBR2019{"PITBR (4)", "4", "EDeklaracjaPitBR", 72, false};

// Installs both annexes' e-declarations ("PITB", "PITBR") and their classes for reading.
void registerPitBEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
