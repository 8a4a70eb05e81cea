// What the annual returns' e-declarations share: the root's namespace declarations, the
// preview rows (year, office, the three amounts), the reference number written back into
// position 3 of the return, and the three amounts kept with the set.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

#include <QPair>

#include <array>
#include <span>

namespace edeclaration {

// What tells one annual return's header from another's: the form's codes and the record's
// positions of purpose, year and office, and of the gateway's reference number.
struct OpisNaglowkaZeznania {
    const char* kod;      // "PIT-37"
    const char* nazwa;    // "PIT-37 (26)"
    const char* schemat;  // schema version, "2-0E"
    const char* wariant;  // "26"
    const char* kodPodatku = "PIT";
    int pozycjaCelu = 10;
    int pozycjaRoku = 5;
    int pozycjaUrzedu = 9;
    int pozycjaNumeru = 3;
};

// One row group of a return's income table: how it goes out and its first position (the
// taxpayer's; the spouse's row is that plus the table's offset).
struct WierszDochodowEDeklaracji {
    enum class Grupa { Kwoty2222C22, Kwoty2222C2, Kwoty22C, Kwoty2222C, Kwoty2222, Kwoty222C, Razem };
    Grupa grupa;
    int pierwsza;
};

// A namespace declared on the document's root: its attribute and its path under the schema host.
struct PrzestrzenNazw {
    const char* atrybut;
    const char* sciezka;
};

// The root's declarations of a table, in order: (attribute, URI on the schema host).
QList<QPair<QString, QString>> przestrzenieZTabeli(std::span<const PrzestrzenNazw> tabela);

// The header of an annual return: form code, variant, purpose of filing, year and tax office
// from the return's record.
class EDeklaracjaNaglowekZeznania : public EDeklaracjaNaglowek {
  public:
    EDeklaracjaNaglowekZeznania(engine::FormularzDane* fd, const OpisNaglowkaZeznania& opis)
        : oFD(fd), opis_(opis) {}
    EDeklaracjaNaglowek& Stworz() override;

    engine::FormularzDane* oFD = nullptr;

  private:
    OpisNaglowkaZeznania opis_;
};

class EDeklaracjaZeznania : public EDeklaracjaWspolne {
  public:
    using EDeklaracjaWspolne::EDeklaracjaWspolne;

    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) override;
    // Writes the reference number of the sending into the return's reference position.
    void UzupelnijNumerReferencyjny(engine::FormularzZestawienie& zestawienie) override;

    // Amounts for the list, formatted for display; empty when not set.
    QString cWyliczonyPodatek;
    QString cKwotaPodatku;
    QString cNadwyzkaPodatku;

  protected:
    // The header (when not made yet), the office code check and the instructions.
    void StworzNaglowekZeznania();
    // That, then the statement before the instructions and the subjects (the spouse's person
    // and address take their own prefixes).
    void StworzPoczatekZeznania();
    // Namespaces declared on the document's root, in order: (attribute, URI).
    virtual const QList<QPair<QString, QString>>& przestrzenie() const = 0;
    // The header when it is this return's own; null otherwise.
    virtual const EDeklaracjaNaglowek* naglowekZeznania() const = 0;
    // The return's codes and positions, as its header uses them.
    virtual const OpisNaglowkaZeznania& opisZeznania() const = 0;

    // The income tables of the taxpayer and, in a joint settlement, the spouse (`malzonek`
    // positions on): a return of one person keeps a spouse's column from an earlier joint
    // settlement aside.
    void DodajDochody(std::span<const WierszDochodowEDeklaracji> wiersze, int malzonek);
    // The preview's amounts: the tax, the amount to pay and the overpayment, the last two only
    // when above zero (`nadplata` 0 for a form without one).
    void UstawKwotyPodgladu(int podatek, int doZaplaty, int nadplata);

    // The preview's captions of the computed tax, the amount to pay and the excess.
    using OpisyKwot = std::array<const char*, 3>;
    virtual OpisyKwot opisyKwot() const {
        return {"Wyliczony podatek", "Kwota podatku podlegająca wpłacie do urzędu skarbowego",
                "Nadwyżka podatku naliczonego nad należnym"};
    }

    QList<QPair<QString, QString>> dodatkowePola() const override;
    void ustawDodatkowePole(const QString& nazwa, const QString& wartosc) override;
};

} // namespace edeclaration
