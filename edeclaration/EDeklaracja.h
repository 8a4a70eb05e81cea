// The e-declaration document model's root: one filed form turned into the tax authority's XML
// document. It extends the set's stored e-declaration (names, document text, sending state)
// with the document's parts: the header, up to two subjects, the detailed positions, the
// statement and instruction texts and the attached annexes; the notes gathered while it was
// built; the writing of the document, its saving to a file and its check against the form's
// schema; and the class-wide code dictionaries with the preparation of identifiers, dates
// and codes.
//
// A form's body class (through EDeklaracjaWspolne) overrides Stworz and StworzXML: its Stworz
// ends with this class's Stworz, its StworzXML begins with this class's StworzXML.
//
// The boundary: the set keeps engine::EDeklaracja, the stored record (names, document text,
// sending state). This class is the model behind it; every record the registry makes, built
// from a form or read back from a set, is one. The record saves the model (ZapisModelu.h) and
// gives it back on reading, so a reopened e-declaration is the one that was built. Code that
// holds a record reaches its model only through modelEDeklaracji below.
#pragma once

#include "edeclaration/Elementy.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Decimal.h"
#include "suite/Edition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

namespace edeclaration {

class EDeklaracjaSlownik;
class EDeklaracjaInterfejs;

class EDeklaracja : public engine::EDeklaracja {
  public:
    explicit EDeklaracja(engine::FormularzDane* fd = nullptr);
    ~EDeklaracja() override;

    // --- building and naming ---
    // Completes the model: a missing header and a missing first subject get defaults.
    virtual EDeklaracja& Stworz();
    // Builds the model and the document once, clears the sending state and sets the names.
    engine::EDeklaracja& StworzWszystko(const QString& nazwa = {}, const QString& id = {}) override;
    QString PobierzTyp() const;
    QString PobierzKodNazwe() const;
    QString PobierzNazweDoListy() const;
    QString PobierzNazweDoZapisu() const { return cNazwa; }
    QString PobierzNazweDoWyswietlenia() const { return cNazwa; }
    void UstalNazweID(const QString& id) { cNazwaID = id; }

    // --- preview and notes ---
    void Podglad();
    void Uwagi();
    // Adds the note to the main e-declaration's notes, once: a document lists each note once,
    // however many of its parts ask for it.
    void DodajUwage(const QString& uwaga);
    virtual void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs& okno);
    virtual void OdrysujBiezacyFormularz() {}

    // --- the document ---
    // Writes a new document from the model and returns its top element. The annex classes
    // write into the given parent instead (the main document's "Zalaczniki").
    virtual suite::xml::Element StworzXML(suite::xml::Element oRodzic = {});
    virtual void StworzPoPodmiocieXML(suite::xml::Element oDeklaracja);
    suite::xml::Element DodajPozycjeXML(suite::xml::Element oDeklaracja);
    void DodajOswiadczeniaIPouczeniaXML();
    suite::xml::Element DodajZalacznikiXML(suite::xml::Element oDeklaracja);
    // Asks for a file and saves the current document there.
    EDeklaracja& ZapiszDoPliku();
    // Validates the current document against its form's schema, and each annex it carries
    // against the annex's own schema; an annex's errors are reported under its name.
    bool SprawdzSchemat(bool lBezKomunikatow = false, QString* cKomunikat = nullptr);
    // After a set was loaded: the document written again from the stored model (from the
    // stored text for a record saved without one).
    void PoDeserializacji() override;
    // A new header of this form's own class, as the form's Stworz makes it.
    virtual std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const;
    // Makes the header from the form when there is none yet (one read back from a set stays).
    void StworzNaglowek();

    // --- positions and annexes ---
    EDeklaracja& PushPozycje(ListaPozycji& lista);
    EDeklaracja& PopPozycje();
    EDeklaracjaPozycjaZbiornik& DodajZbiornik(const QString& cNazwa, bool lObowiazkowe = false);
    EDeklaracja& ZamknijZbiornik();
    EDeklaracja& DodajPozycje(const QString& cNazwa, const QString& cWartosc, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeNaturalna(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeRok(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwoteC(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwoteCNieujemna(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwote2(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeKwote2Nieujemna(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeProcent(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeUdzial(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajPozycjeWybor(const QString& cNazwa, suite::Decimal n);
    EDeklaracja& DodajPozycjeWybor2(const QString& cNazwa, suite::Decimal n);
    EDeklaracja& DodajPozycjeWybor3(const QString& cNazwa, suite::Decimal n);
    EDeklaracja& DodajPozycjeWybor4(const QString& cNazwa, suite::Decimal n);
    EDeklaracja& DodajPozycjeWyborTakNie(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe = false);
    EDeklaracja& DodajZalacznik(std::unique_ptr<EDeklaracja> oZalacznik);

    // --- identifiers, dates and codes ---
    static QString PrzygotujNIP(const QString& cNIP);
    static bool SprawdzNIP(const QString& cNIP);
    static bool SprawdzPESEL(const QString& cPESEL);
    static bool SprawdzREGON(const QString& cREGON);
    static QString PrzygotujDate(const QString& cData);
    static bool SprawdzDate(const QString& cData);
    static void UpewnijSieZeSaSlowniki();
    static QString PrzygotujKodUrzedu(const QString& cNazwa);
    static QString ZdekodujKodUrzedu(const QString& cKod);
    static bool SprawdzKodUrzedu(const QString& cKod);
    static QString PrzygotujKodKraju(const QString& cKraj);
    static QString ZdekodujKodKraju(const QString& cKod);
    static bool SprawdzKodKraju(const QString& cKod);
    static QString ZdekodujCelZlozenia(const QString& cCel);
    static bool SprawdzCelZlozenia(const QString& cCel);
    // Class-wide dictionaries: created on first use, shared by every e-declaration.
    static std::shared_ptr<EDeklaracjaSlownik> oSlownikUrzedow;
    static std::shared_ptr<EDeklaracjaSlownik> oSlownikKrajow;

    // --- members ---
    EDeklaracja* oGlownaEDeklaracja = nullptr; // the outermost e-declaration (itself for a return)
    QString cPrzedrostek;                      // prefix of an annex's elements
    int xParametryTworzenia = 0;               // creation parameter of an annex (0 none)
    QDate dDataUtworzenia;
    QString cCzasUtworzenia;
    std::unique_ptr<EDeklaracjaNaglowek> oNaglowek;
    std::unique_ptr<EDeklaracjaPodmiot> oPodmiot;
    std::unique_ptr<EDeklaracjaPodmiot> oPodmiot2;
    ListaPozycji aPozycjeGlowne;          // the top-level positions
    ListaPozycji* aPozycje = nullptr;     // the current list (a container's while it is open)
    std::vector<ListaPozycji*> aStosPozycji;
    // A text, or a list of texts written as numbered elements.
    std::variant<QString, QStringList> cPouczenia;
    std::variant<QString, QStringList> cPouczenie;
    QString cOswiadczenie;
    bool lNajpierwOswiadczeniePotemPouczenie = false;
    std::vector<std::unique_ptr<EDeklaracja>> aZalaczniki;
    bool lMoznaPodpisacDanymi = false;
    bool lMoznaPodpisacEPUAP = false;
    QStringList aUwagi;
    bool lPoczta = true;
    std::unique_ptr<suite::xml::Document> oXMLDocument;
    suite::xml::Element oXMLDeklaracja;
    suite::xml::Element oXMLPozycje;

  protected:
    QList<QPair<QString, QString>> dodatkowePola() const override;
    void ustawDodatkowePole(const QString& nazwa, const QString& wartosc) override;
    void odtworzPole(const QString& nazwa, const QString& wartosc, const engine::FormRegistry& registry) override;

  private:
    // Read back from a record saved without its model: only the header is known (from the
    // document), so no model is saved for it again.
    bool lModelZDokumentu_ = false;
    bool lModelOdczytany_ = false;
    EDeklaracja& dodajLiczbe(const QString& cNazwa, suite::Decimal n, bool lObowiazkowe, int miejsca);
    EDeklaracja& dodajWybor(const QString& cNazwa, suite::Decimal n, int najwyzej);
    void odtworzNaglowek();
    void odtworzPodmioty();
};

// The name chosen for an e-declaration's file: one ending in ".pit" (a set file) ends in
// ".xml" instead, and the user is told; nothing else of the path changes.
QString xmlZamiastZestawienia(const QString& plik);
// An e-declaration's file (PESEL, names, addresses, income) written atomically and readable by
// its owner only, whatever the umask; false with the reason when it failed.
bool zapiszDlaWlasciciela(const QString& plik, const QByteArray& tresc, QString* blad = nullptr);

// The model of a stored e-declaration; null for a record of no model class.
EDeklaracja* modelEDeklaracji(engine::EDeklaracja* e);
const EDeklaracja* modelEDeklaracji(const engine::EDeklaracja* e);
std::unique_ptr<EDeklaracja> modelEDeklaracji(std::unique_ptr<engine::EDeklaracja> e);

// Folder of the schema files: "EDeklaracje" in the program's data folder (suite/ProgramData.h)
// until another is set. The catalog beside the common schemas is used for validation.
QString KatalogSchematow();
void UstawKatalogSchematow(const QString& katalog);

// The e-declaration rules of the edition `e` belongs to: of its main return's form's set, else
// of the open set; today's rules when neither is known.
const suite::EDeclPolicy& politykaEDeklaracji(const EDeklaracja* e = nullptr);

} // namespace edeclaration
