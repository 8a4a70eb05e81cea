// The PIT/O (24) annex inside a main return's e-declaration, in its two variants: "PIT/OD (24)"
// with PIT-36, PIT-36L and PIT-37, and "PPE/OD (24)" with PIT-28. Built from copy 1 of a
// series, it carries parts B and C of that copy and the donee and child rows of every copy of
// the same person and return.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// What tells the two variants apart.
struct WariantPitO {
    const char* kodSystemowy; // "PIT/OD (24)"
    int ostatniaPierwszychKwot; // part B amounts written from 11 up to this position
    int ostatniaSumyB;          // the total of part B: 34 and 35, or 34 alone
};

class EDeklaracjaNaglowekPitO : public EDeklaracjaNaglowek {
  public:
    explicit EDeklaracjaNaglowekPitO(const WariantPitO& w) : wariant_(w) {}
    EDeklaracjaNaglowek& Stworz() override;

  private:
    WariantPitO wariant_;
};

class EDeklaracjaPitO : public EDeklaracjaWspolne {
  public:
    EDeklaracjaPitO(engine::FormularzDane* fd, const WariantPitO& w) : EDeklaracjaWspolne(fd), wariant_(w) {}

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subjects.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void obdarowani(const QList<engine::FormularzDane*>& kopie);
    void ulgaNaDzieci(const QList<engine::FormularzDane*>& kopie);

    WariantPitO wariant_;
};

class EDeklaracjaPitO3x : public EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO3x(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPitO3x"); }
};

class EDeklaracjaPitO28 : public EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO28(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPitO28"); }
};

// Installs the PIT/O e-declaration: the variant follows the return the copy is attached to.
void registerPitOEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
