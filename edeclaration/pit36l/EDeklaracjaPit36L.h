// The PIT-36L (16) e-declaration for the tax year 2019: the header and the body that turn one
// person's PIT-36L record into the official document, with the annexes of the return (PIT/B,
// PIT/BR, PIT/ZG, PIT/DS, PIT/Z, PIT/O, PIT/MIT, ORD-ZU) the set holds.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit36L : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-36L", "PIT36L (16)", "1-0E", "16", "PPL", 6, 4, 5, 2};
    explicit EDeklaracjaNaglowekPit36L(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

class EDeklaracjaPit36L : public EDeklaracjaZeznania {
  public:
    explicit EDeklaracjaPit36L(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPit36L"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root, in order: (attribute, URI).
    static const QList<QPair<QString, QString>>& przestrzenieNazw();

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return EDeklaracjaNaglowekPit36L::kOpis; }

  private:
    void dodajMiesiace(int poczatek, int miesiecy, int krok);
    void dodajRachunek();
    void dodajZalaczniki();
};

// Installs the PIT-36L e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit36LEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
