// The layout elements: text, rectangle, block, condition, line, area elements, vertical
// compression, table and form table. Each keeps what it measured in the measuring pass for
// the printing pass of the same page.
#pragma once

#include "layout/Element.h"
#include "layout/Tresc.h"

#include <QRgb>

namespace layout {

class WWE_Tekst : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Tekst"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    WygladWydrukuTresc oTresc;
    int nWyrownaniePoziome = 0;
    int nWyrownaniePionowe = 0;
    int nWieleLinii = 0;
    double nCzcionka = 30;
    Liczba nDlugosc;
    Liczba nDlugoscProcent = 1.0;
    Liczba nDodatkowyOdstep = 0.0;
    Liczba nDodatkowyOdstepProcent = 0.0;
    Liczba nZmierzonyTekst;
};

class WWE_Prostokat : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Prostokat"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    ListaElementow aElementy;
    Liczba nMinYElementy;
    double nWciecie = 0;
    int nWyrownanie = 0;
    Liczba nSzerokosc, nSzerokoscProcent, nWysokosc, nWysokoscProcent, nWypelnienieProcent;
    bool lRamka = true;
    std::optional<Obszar> aZmierzonyProstokat;
};

class WWE_Blok : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Blok"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    ListaElementow aElementy;
    Liczba nMinYElementy;

protected:
    // The block's printing; only a plain block publishes its bottom as the lower boundary.
    void drukujBlok(KontekstWygladuWydruku& k, bool publikujGranice);
};

class WWE_Jesli : public WWE_Blok {
public:
    const char* nazwaKlasy() const override { return "WWE_Jesli"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    QString cJestID;
};

class WWE_KompresujPionowo : public WWE_Blok {
public:
    const char* nazwaKlasy() const override { return "WWE_KompresujPionowo"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    double nMinY = 0;
    Liczba nZmierzonaKompresja;
};

class WWE_WLinii : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_WLinii"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    ListaElementow aElementy;
    Liczba nMinYElementy;
};

class WWE_DostepnyObszar : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_DostepnyObszar"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    ListaElementow aElementy;
    Liczba nMinYElementy, nMinX, nMinXProcent, nMaxX, nMaxXProcent;
};

class WWE_Przesun : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Przesun"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    Liczba nX, nxProcent, nY, nyProcent;
};

class WWE_Ustaw : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Ustaw"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    Liczba nX, nXProcent, nY, nYProcent;
};

struct SzerokoscKolumny {
    Liczba bezwzgledna;
    Liczba ulamek;
};

class WWE_Tabela_Wiersz_Pole {
public:
    const char* nazwaKlasy() const { return "WWE_Tabela_Wiersz_Pole"; }
    bool WczytajZXml(const class WWE_Tabela& tabela, const XmlWezel& wezel);
    ListaElementow aElementy;
    Liczba nZmierzonaWysokoscPola;
};

class WWE_Tabela_Wiersz {
public:
    const char* nazwaKlasy() const { return "WWE_Tabela_Wiersz"; }
    bool WczytajZXml(const class WWE_Tabela& tabela, const XmlWezel& wezel);
    QString cJesliJestID;
    std::vector<std::unique_ptr<WWE_Tabela_Wiersz_Pole>> aPola;
    Liczba nZmierzonaWysokoscWiersza;
};

class WWE_Tabela : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_Tabela"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    double nWciecie = 0;
    bool lRamka = true;
    std::vector<SzerokoscKolumny> aSzerokosciKolumn;
    std::vector<std::unique_ptr<WWE_Tabela_Wiersz>> aWiersze;
};

class WWE_FormularzTabela_Wiersz_Pole {
public:
    const char* nazwaKlasy() const { return "WWE_FormularzTabela_Wiersz_Pole"; }
    std::optional<QString> cTyp;
    std::optional<QString> cNumer;
    std::unique_ptr<WygladWydrukuTresc> oZawartosc;
    bool lZero = false;
    Liczba nZmierzonaWysokoscOpisu;
};

class WWE_FormularzTabela_Wiersz_Naglowek {
public:
    const char* nazwaKlasy() const { return "WWE_FormularzTabela_Wiersz_Naglowek"; }
    WygladWydrukuTresc oZawartosc;
    Liczba nZmierzonaWysokosc;
};

class WWE_FormularzTabela;

class WWE_FormularzTabela_Wiersz {
public:
    const char* nazwaKlasy() const { return "WWE_FormularzTabela_Wiersz"; }
    bool WczytajZXml(const WWE_FormularzTabela& tabela, const XmlWezel& wezel);
    std::optional<QString> cNumer;
    std::vector<std::unique_ptr<WWE_FormularzTabela_Wiersz_Pole>> aPola;
    double nOffsetOpis = 0;
    std::unique_ptr<WygladWydrukuTresc> oTrescOpisGorny;
    std::unique_ptr<WygladWydrukuTresc> oTrescOpisDolny;
    Liczba nZmierzonaWysokoscWiersza;
    Liczba nZmierzonaWysokoscOpisuDolnego;
};

class WWE_FormularzTabela : public WygladWydrukuElement {
public:
    const char* nazwaKlasy() const override { return "WWE_FormularzTabela"; }
    bool WczytajZXml(const XmlWezel& wezel) override;
    void Drukuj(KontekstWygladuWydruku& k) override;

    double nNumerPierwszegoPola = 1;
    double nWysokoscWiersza = 80;
    double nCzcionka = 35;
    double nLiniaOpisu = 30;
    double nCzcionkaPola = 50;
    std::vector<SzerokoscKolumny> aSzerokosciKolumn;
    std::vector<std::unique_ptr<WWE_FormularzTabela_Wiersz>> aWiersze;
    std::vector<std::unique_ptr<WWE_FormularzTabela_Wiersz_Naglowek>> aNaglowek;
    Liczba nZmierzonaWysokoscNaglowka;
};

// A box value of a form table formatted by its type letters; the alignment goes to wyrownanie.
QString formatujWartoscPola(const QString& tekst, const std::optional<QString>& typ, bool zero, int& wyrownanie);
// A form-table row's number label and a box's label.
QString etykietaWiersza(const QString& numer);
QString etykietaPola(const std::optional<QString>& numer, double numerBiezacy);

} // namespace layout
