// The DSF-1 e-declaration: the header and the body that turn one person's DSF-1 record into
// the official document. It carries no annex.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekDsf1 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"DSF-1", "DSF-1 (1)", "1-0E", "1", "DSF", 5, 3, 4, 2};
    explicit EDeklaracjaNaglowekDsf1(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

class EDeklaracjaDsf1 : public EDeklaracjaZeznania {
  public:
    explicit EDeklaracjaDsf1(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaDsf1"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    static const QList<QPair<QString, QString>>& przestrzenieNazw();

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return EDeklaracjaNaglowekDsf1::kOpis; }
    OpisyKwot opisyKwot() const override;
};

// Installs the DSF-1 e-declaration in the registry (the form's factory and the class used when
// a saved set is read back).
void registerDsf1EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
