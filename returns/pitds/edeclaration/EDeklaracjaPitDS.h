// The farming annex PIT/DS inside a PIT-36 or PIT-36L e-declaration. The return attaches copy 1
// of each person's annex, which stands for all the person's copies on that return: every copy's
// part B and C rows and part D from copy 1. Under PIT-36 (creation parameter 1) the annex
// carries its subject, the person by NIP without a role; under PIT-36L (2) it carries none. A
// year's PIT/DS header, class name and part E come from its `OpisPitDS`.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// What a year's PIT/DS annex is told apart by: the header's system code and variant, the class
// name saved sets read it back by, and part E (the choices P_29 and P_30 of copy 1).
struct OpisPitDS {
    const char* kodSystemowy;
    const char* wariant;
    const char* klasa;
    bool czescE;
};

class EDeklaracjaNaglowekPitDS : public EDeklaracjaNaglowekZalacznika {
  public:
    explicit EDeklaracjaNaglowekPitDS(const OpisPitDS& opis)
        : EDeklaracjaNaglowekZalacznika("PIT/DS", opis.kodSystemowy, opis.wariant) {}
};

class EDeklaracjaPitDS : public EDeklaracjaWspolne {
  public:
    EDeklaracjaPitDS(engine::FormularzDane* fd, const OpisPitDS& opis)
        : EDeklaracjaWspolne(fd), opis_(opis) {}
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void wierszeB(const engine::FormularzDane& k);
    void wierszeC(const engine::FormularzDane& k);

    const OpisPitDS& opis_;
};

// Installs the PIT/DS e-declaration of the year of `opis` and its class for reading.
void registerPitDSEDeclaration(engine::FormRegistry& registry, const OpisPitDS& opis);

} // namespace edeclaration
