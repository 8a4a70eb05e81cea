// The PIT/O annex inside a main return's e-declaration, in its two variants: "PIT/OD (24)" with
// PIT-36, PIT-36L and PIT-37, and "PPE/OD (24)" with PIT-28. Built from copy 1 of a series, it
// carries parts B and C of that copy and the donee and child rows of every copy of the same
// person and return. A year's document is a table of its positions and texts, kept with the
// year's PIT/O.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"
#include "forms/engine/data/FormularzDane.h"

#include <array>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// Where a year's positions stand, in the order the document writes them.
struct UkladPitO {
    const char* wariantFormularza; // "24"
    int poObdarowanych;            // the first amount of part B after the donee rows
    int rodzajB;                   // the kind of the other deduction from income, its amounts after it
    int sumaB;                     // the total of part B (taxpayer; the spouse's after it)
    bool sumaBObowiazkowa;         // written even when zero
    int liczbaDzieci;              // the number of children, the two child reliefs after it
    int rodzajC;                   // the kind of the other relief, its amounts after it
    int sumaC;                     // the total of part C: written always, the spouse's when not zero
    std::array<int, 2> kwotyObdarowanego; // the donee's sub-fields besides name and country that make a row
};

// What tells the two variants apart.
struct WariantPitO {
    const char* kodSystemowy; // "PIT/OD (24)"
    int ostatniaPierwszychKwot; // part B amounts written from 11 up to this position
    int ostatniaSumyB;          // the total of part B: both columns, or the taxpayer's alone
    const UkladPitO* uklad;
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
    void rodzaj(int n);
    void obdarowani(const QList<engine::FormularzDane*>& kopie);
    void ulgaNaDzieci(const QList<engine::FormularzDane*>& kopie);

    WariantPitO wariant_;
};

// Installs a year's pair of PIT/O e-declarations under their class names.
template <class T3x, class T28>
void rejestrujEDeklaracjePitO(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITO")))
        d->eDeclaration = [](engine::FormularzDane& fd) -> std::unique_ptr<engine::EDeklaracja> {
            if (fd.cZalacznikDo.value_or(QString()) == QLatin1String("PIT28")) return std::make_unique<T28>(&fd);
            return std::make_unique<T3x>(&fd);
        };
    registry.addEDeclarationClass(T3x().className(), [] { return std::make_unique<T3x>(); });
    registry.addEDeclarationClass(T28().className(), [] { return std::make_unique<T28>(); });
}

} // namespace edeclaration
