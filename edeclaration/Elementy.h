// The parts an e-declaration document is made of: detailed positions and their containers,
// the header with its form code, and the subjects with their identifiers and addresses. Each
// part writes its own element under the parent it is given (StworzXML) and, where the
// preview shows it, adds its rows to the preview window (WypelnijWierszeIntefejsu).
#pragma once

#include "suite/xml/Xml.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace edeclaration {

class EDeklaracjaInterfejs;

// --- detailed positions --------------------------------------------------------------

class EDeklaracjaElementPozycji {
  public:
    virtual ~EDeklaracjaElementPozycji() = default;
    // Writes the element under the parent when it is to be written; returns the parent.
    virtual suite::xml::Element StworzXML(suite::xml::Element oRodzic) = 0;
};

using ListaPozycji = std::vector<std::unique_ptr<EDeklaracjaElementPozycji>>;

class EDeklaracjaPozycja : public EDeklaracjaElementPozycji {
  public:
    // The value loses its outer blanks; a required position left empty is reported at once.
    // An empty required value warns at once unless `ostrzegaj` is off (the edition's choice).
    EDeklaracjaPozycja(const QString& cNazwa = {}, const QString& cWartosc = {}, bool lObowiazkowe = false,
                       bool ostrzegaj = true);
    suite::xml::Element StworzXML(suite::xml::Element oRodzic) override;

    QString cNazwa;
    QString cWartosc;
    bool lObowiazkowe = false;
};

class EDeklaracjaPozycjaZbiornik : public EDeklaracjaElementPozycji {
  public:
    explicit EDeklaracjaPozycjaZbiornik(const QString& cNazwa = {}, bool lObowiazkowe = false)
        : cNazwa(cNazwa), lObowiazkowe(lObowiazkowe) {}
    EDeklaracjaPozycjaZbiornik& DodajAtrybut(const QString& nazwa, const QString& wartosc);
    suite::xml::Element StworzXML(suite::xml::Element oRodzic) override;

    QString cNazwa;
    bool lObowiazkowe = false;
    ListaPozycji aPozycje;
    std::vector<std::pair<QString, QString>> aAtrybuty;
};

// --- header --------------------------------------------------------------------------

class EDeklaracjaNaglowekKodFormularza {
  public:
    EDeklaracjaNaglowekKodFormularza& Stworz(const QString& kod = {}, const QString& systemowy = {},
                                             const QString& podatek = {}, const QString& rodzaj = {},
                                             const QString& wersja = {});
    suite::xml::Element StworzXML(suite::xml::Element oNaglowek) const;

    QString cKodFormularza;
    QString cKodSystemowy;
    QString cKodPodatku;
    QString cRodzajZobowiazania;
    QString cWersjaSchemy;
};

class EDeklaracjaNaglowek {
  public:
    virtual ~EDeklaracjaNaglowek() = default;
    // Supplies an empty form code when there is none.
    virtual EDeklaracjaNaglowek& Stworz();
    suite::xml::Element StworzXML(suite::xml::Element oRodzic) const;

    std::unique_ptr<EDeklaracjaNaglowekKodFormularza> oKodFormularza;
    QString cWariantFormularza;
    bool lCelZlozeniaWymagany = false;
    bool lCelZlozeniaPoRokOkres = false;
    QString cCelZlozenia;
    QString cCelZlozeniaPoz;
    QString cRok;
    QString cRokPoz;
    QString cOkres;
    QString cOkresPoz;
    bool lOkresKwartal = false;
    QString cOkresOd;
    QString cOkresDo;
    QString cOkresOdPoz;
    QString cOkresDoPoz;
    QString cKodUrzedu;

  private:
    suite::xml::Element StworzXMLCelZlozenia(suite::xml::Element oNaglowek) const;
};

// --- identifiers ---------------------------------------------------------------------

class EDeklaracjaIdentyfikator {
  public:
    virtual ~EDeklaracjaIdentyfikator() = default;
    virtual QString className() const = 0;
    virtual void Stworz() {}
    // Writes the identifier under the parent, named with its prefix and the local name (its
    // default name when none is given); returns the new element.
    virtual suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) = 0;
    virtual void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const = 0;

    bool lDziedziczPrzedrostek = true;
    QString cPrzedrostek;
    QString cPrzedrostekDlaDzieci = QStringLiteral("etd:");
    QString cNIP;
};

class EDeklaracjaIdentyfikatorOsobyFizycznej : public EDeklaracjaIdentyfikator {
  public:
    QString className() const override { return QStringLiteral("EDeklaracjaIdentyfikatorOsobyFizycznej"); }
    suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const override;

    QString cImiePierwsze;
    QString cNazwisko;
    QString cDataUrodzenia;
    QString cPESEL;
    // None: each number present; 0 NIP; any other number PESEL.
    std::optional<int> nWyborNIPPESEL;
};

class EDeklaracjaIdentyfikatorOsobyNiefizycznej : public EDeklaracjaIdentyfikator {
  public:
    QString className() const override { return QStringLiteral("EDeklaracjaIdentyfikatorOsobyNiefizycznej"); }
    suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const override;

    QString cPelnaNazwa;
    QString cREGON;
};

// --- addresses -----------------------------------------------------------------------

class EDeklaracjaAdresKonkretny {
  public:
    virtual ~EDeklaracjaAdresKonkretny() = default;
    virtual QString className() const = 0;
    virtual void Stworz() {}
    virtual suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) = 0;
    virtual void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const = 0;

    bool lDziedziczPrzedrostek = false;
    QString cPrzedrostek = QStringLiteral("etd:");
    QString cPrzedrostekDlaDzieci = QStringLiteral("etd:");
    QString cKodKraju;
    QString cKodPocztowy;
    QString cMiejscowosc;
    QString cUlica;
    QString cNrDomu;
    QString cNrLokalu;
};

class EDeklaracjaAdresPolski : public EDeklaracjaAdresKonkretny {
  public:
    EDeklaracjaAdresPolski() { cKodKraju = QStringLiteral("PL"); }
    QString className() const override { return QStringLiteral("EDeklaracjaAdresPolski"); }
    suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const override;

    QString cWojewodztwo;
    QString cPowiat;
    QString cGmina;
    QString cPoczta;
};

class EDeklaracjaAdresZagraniczny : public EDeklaracjaAdresKonkretny {
  public:
    QString className() const override { return QStringLiteral("EDeklaracjaAdresZagraniczny"); }
    suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const override;
};

// The address wrapper: its kind attribute and one Polish or foreign address.
class EDeklaracjaAdres {
  public:
    // Supplies an empty Polish address when there is none.
    void Stworz();
    suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {});
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const;

    bool lDziedziczPrzedrostek = false;
    QString cPrzedrostek = QStringLiteral("etd:");
    QString cPrzedrostekDlaDzieci = QStringLiteral("etd:");
    QString cRodzajAdresu;
    std::unique_ptr<EDeklaracjaAdresKonkretny> oAdres;
};

// --- subjects ------------------------------------------------------------------------

class EDeklaracjaPodmiot {
  public:
    explicit EDeklaracjaPodmiot(const QString& podmiotXML = QStringLiteral("Podmiot1")) : cPodmiotXML(podmiotXML) {}
    virtual ~EDeklaracjaPodmiot() = default;
    virtual QString className() const = 0;
    virtual void Stworz() = 0;
    virtual suite::xml::Element StworzXML(suite::xml::Element oRodzic, const QString& lokalna = {});
    virtual void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const;

    QString cPrzedrostek;
    QString cPrzedrostekDlaDzieci = QStringLiteral("etd:");
    QString cPodmiotXML;
    QString cRola;
    QString cPoz;
    std::unique_ptr<EDeklaracjaIdentyfikator> oOsoba;
    std::unique_ptr<EDeklaracjaAdres> oAdres;

  protected:
    // Local name of the address element; empty for the wrapper's own default.
    virtual QString nazwaAdresu() const { return {}; }
    virtual bool zPoz() const { return false; }
    virtual bool zAdresem() const { return true; }
    void wierszeOsobyIAdresu(EDeklaracjaInterfejs& okno) const;
};

class EDeklaracjaPodmiotDowolnyBezAdresu : public EDeklaracjaPodmiot {
  public:
    using EDeklaracjaPodmiot::EDeklaracjaPodmiot;
    QString className() const override { return QStringLiteral("EDeklaracjaPodmiotDowolnyBezAdresu"); }
    void Stworz() override;

  protected:
    bool zAdresem() const override { return false; }
};

class EDeklaracjaPodmiotDowolny : public EDeklaracjaPodmiotDowolnyBezAdresu {
  public:
    using EDeklaracjaPodmiotDowolnyBezAdresu::EDeklaracjaPodmiotDowolnyBezAdresu;
    QString className() const override { return QStringLiteral("EDeklaracjaPodmiotDowolny"); }
    void Stworz() override;

  protected:
    bool zAdresem() const override { return true; }
};

class EDeklaracjaOsobaFizyczna : public EDeklaracjaPodmiot {
  public:
    using EDeklaracjaPodmiot::EDeklaracjaPodmiot;
    QString className() const override { return QStringLiteral("EDeklaracjaOsobaFizyczna"); }
    void Stworz() override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno) const override;

  protected:
    QString nazwaAdresu() const override { return QStringLiteral("AdresZamieszkania"); }
    bool zPoz() const override { return true; }
};

} // namespace edeclaration
