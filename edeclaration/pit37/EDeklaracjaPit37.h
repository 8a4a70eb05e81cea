// The PIT-37 (26) e-declaration for the tax year 2019: the header and the body that turn one
// person's PIT-37 record into the official document, with its annexes PIT/O, PIT/D, PIT-2K
// and ORD-ZU when the set holds them.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit37 : public EDeklaracjaNaglowek {
  public:
    explicit EDeklaracjaNaglowekPit37(engine::FormularzDane* fd) : oFD(fd) {}
    EDeklaracjaNaglowek& Stworz() override;

    engine::FormularzDane* oFD = nullptr;
};

class EDeklaracjaPit37 : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPit37(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPit37"); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) override;
    // Writes the reference number of the sending into position 3 of the form in the set.
    void UzupelnijNumerReferencyjny(engine::FormularzZestawienie& zestawienie) override;

    // Amounts for the list, formatted for display; empty when not set.
    QString cWyliczonyPodatek;
    QString cKwotaPodatku;
    QString cNadwyzkaPodatku;

    // Namespaces declared on the document's root, in order: (attribute, URI).
    static const QList<QPair<QString, QString>>& przestrzenieNazw();

  protected:
    QList<QPair<QString, QString>> dodatkowePola() const override;
    void ustawDodatkowePole(const QString& nazwa, const QString& wartosc) override;

  private:
    void dodajZalaczniki();
    void dodajRachunek();
};

// Installs the PIT-37 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit37EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
