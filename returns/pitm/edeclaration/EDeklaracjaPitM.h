// The PIT/M (7) annex inside a PIT-36 e-declaration: the person's identifier without a role and
// the positions of parts B.1 to B.3, row by row.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaPitM : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitM(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitM"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}
};

// Installs the PIT/M e-declaration on the "PITM" form and its class for reading.
void registerPitMEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
