// The farming annexes PIT/DS (4) and PIT/MIT (2) inside a PIT-36 or PIT-36L e-declaration. The
// return attaches copy 1 of each person's annex, which stands for all the person's copies on
// that return: PIT/DS writes every copy's part B and C rows and part D from copy 1, PIT/MIT
// every copy's asset rows and the monthly tax base of one copy. Under PIT-36 (creation
// parameter 1) the annex carries its subject, the person by NIP without a role; under PIT-36L
// (2) it carries none.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPitDS : public EDeklaracjaNaglowekZalacznika {
  public:
    EDeklaracjaNaglowekPitDS() : EDeklaracjaNaglowekZalacznika("PIT/DS", "PIT/DS (4)", "4") {}
};

class EDeklaracjaNaglowekPitMIT : public EDeklaracjaNaglowekZalacznika {
  public:
    EDeklaracjaNaglowekPitMIT() : EDeklaracjaNaglowekZalacznika("PIT/MIT", "PITMIT (2)", "2") {}
};

class EDeklaracjaPitDS : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitDS(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitDS"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void wierszeB(const engine::FormularzDane& k);
    void wierszeC(const engine::FormularzDane& k);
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

// Installs both annexes' e-declarations ("PITDS", "PITMIT") and their classes for reading.
void registerPitDSEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
