// The PIT-28/B annex (16) inside a PIT-28 e-declaration: one annex per copy, each carrying the
// copy's own partnerships and C.3 totals; no subject.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"
#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"

namespace engine {
class FormRegistry;
} // namespace engine

namespace edeclaration {

class EDeklaracjaPit28B : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPit28B(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPit28B"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}
};

// Installs the annex's e-declaration ("PIT28B") and its class for reading.
void registerPit28BEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
