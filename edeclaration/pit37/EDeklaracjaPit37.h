// The PIT-37 (26) e-declaration for the tax year 2019: the header and the body that turn one
// person's PIT-37 record into the official document, with its annexes PIT/O, PIT/D, PIT-2K
// and ORD-ZU when the set holds them.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit37 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-37", "PIT-37 (26)", "2-0E", "26"};
    explicit EDeklaracjaNaglowekPit37(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

class EDeklaracjaPit37 : public EDeklaracjaZeznania {
  public:
    explicit EDeklaracjaPit37(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPit37"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root, in order: (attribute, URI).
    static const QList<QPair<QString, QString>>& przestrzenieNazw();

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return EDeklaracjaNaglowekPit37::kOpis; }

  private:
    void dodajZalaczniki();
    void dodajRachunek();
};

// Installs the PIT-37 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit37EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
