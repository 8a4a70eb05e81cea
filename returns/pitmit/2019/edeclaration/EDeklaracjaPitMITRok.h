// The 2019 PIT/MIT (2) inside a PIT-36 or PIT-36L e-declaration. The return attaches copy 1 of
// each person's annex, which stands for all the person's copies on that return: every copy's
// asset rows and the monthly tax base of one copy. Under PIT-36 (creation parameter 1) the
// annex carries its subject, the person by NIP without a role; under PIT-36L (2) it carries none.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPitMIT : public EDeklaracjaNaglowekZalacznika {
  public:
    EDeklaracjaNaglowekPitMIT() : EDeklaracjaNaglowekZalacznika("PIT/MIT", "PITMIT (2)", "2") {}
};

class EDeklaracjaPitMIT : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitMIT(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitMIT"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void miesiace(const QList<engine::FormularzDane*>& kopie);
};

// Installs the 2019 annex's e-declaration ("PITMIT") and its class for reading.
void registerPitMITEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
