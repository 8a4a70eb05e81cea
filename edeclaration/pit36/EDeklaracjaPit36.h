// The PIT-36 (27) e-declaration for the tax year 2019: the header and the body that turn one
// person's PIT-36 record into the official document, with the annexes of the return (PIT/B,
// PIT/BR, PIT/Z, PIT/DS, PIT/D, PIT-2K, PIT/M, PIT/O, PIT/ZG, PIT/MIT, ORD-ZU) the set holds.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit36 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-36", "PIT-36 (27)", "1-1E", "27"};
    explicit EDeklaracjaNaglowekPit36(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

class EDeklaracjaPit36 : public EDeklaracjaZeznania {
  public:
    explicit EDeklaracjaPit36(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPit36"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root, in order: (attribute, URI).
    static const QList<QPair<QString, QString>>& przestrzenieNazw();

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return EDeklaracjaNaglowekPit36::kOpis; }

  private:
    QList<int> osoby() const;
    void dodajCzescC();
    void dodajMiesiace(int poczatek);
    void dodajZalaczniki();
    void dodajRachunek();
};

// Installs the PIT-36 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit36EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
