// The e-declaration as the set keeps it: its identifier, names, the text of its XML document,
// its sending state and the flag of the change check. The document model derives its form
// classes from this one and builds the documents; the set only creates, finds, replaces,
// saves and restores the objects.
//
// Saving writes the members (all but the link to the form data) as a small XML text through
// QXmlStreamWriter; restoring reads it back through QXmlStreamReader and rebuilds an object of
// the class named in it, looked up in the form registry.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace engine {

class FormularzDane;
class FormularzZestawienie;
class FormRegistry;

class EDeklaracja;

// Sending state of one e-declaration: where it stands from built and unsigned to confirmed by
// the gateway. Saved with the set (all but the back link).
struct EDeklaracjaWysylka {
    // Sending status.
    enum Status { Zbudowana = 0, Podpisana = 1, Wyslana = 2, Blad = 3, Zatwierdzona = 4, WyslanaZewnetrznie = 5 };
    // Signature type: odd ones electronic, even ones authorisation data; 3 and 4 imported.
    enum TypPodpisu { Brak = 0, Kwalifikowany = 1, DaneAutoryzujace = 2, ImportElektroniczny = 3, ImportDaneAutoryzujace = 4 };

    EDeklaracja* oEDek = nullptr; // back link; never saved
    QString cDeklaracja;          // reserved, saved
    QString cPodpisanaB64;        // the signed document, Base64
    int nStatus = Zbudowana;
    int nTypPodpisu = Brak;
    QDate dDataPodpisu = QDate::currentDate();
    QString cCzasPodpisu; // hh:mm:ss
    QDate dDataWysylki = QDate::currentDate();
    QString cCzasWysylki; // hh:mm:ss
    QString cGS_URL;
    QString cGS_RefID; // the gateway's reference number; empty until sent
    int nGS_Status = 0;
    QString cGS_Opis;
    QString cGS_UPO; // the receipt document

    EDeklaracjaWysylka& UstawDlaEDeklaracji(EDeklaracja* e) {
        oEDek = e;
        return *this;
    }
    // Every member but the back link takes its cleared value; both dates become today.
    EDeklaracjaWysylka& Czysc();
    EDeklaracjaWysylka& StworzWOparciuOEDeklaracje(const EDeklaracja*) { return Czysc(); }
    // The status text the list shows in front of the name; empty for status 0 or unknown codes.
    QString PobierzStatusDoListy() const;
    // Sent through the gateway or elsewhere, or processed by it: its state must not be lost.
    bool czyWyslana() const { return nStatus >= Wyslana && nStatus <= WyslanaZewnetrznie; }
    // Signing, or the date and time of it, now.
    void ustawPodpis(int typ, const QString& b64);

    // The back link is no part of the state.
    friend bool operator==(const EDeklaracjaWysylka& a, const EDeklaracjaWysylka& b) {
        return a.cDeklaracja == b.cDeklaracja && a.cPodpisanaB64 == b.cPodpisanaB64 && a.nStatus == b.nStatus &&
               a.nTypPodpisu == b.nTypPodpisu && a.dDataPodpisu == b.dDataPodpisu &&
               a.cCzasPodpisu == b.cCzasPodpisu && a.dDataWysylki == b.dDataWysylki &&
               a.cCzasWysylki == b.cCzasWysylki && a.cGS_URL == b.cGS_URL && a.cGS_RefID == b.cGS_RefID &&
               a.nGS_Status == b.nGS_Status && a.cGS_Opis == b.cGS_Opis && a.cGS_UPO == b.cGS_UPO;
    }
};

class EDeklaracja {
  public:
    explicit EDeklaracja(FormularzDane* fd = nullptr) : oFD(fd) { oWysylka.UstawDlaEDeklaracji(this); }
    virtual ~EDeklaracja() = default;
    EDeklaracja(const EDeklaracja&) = delete;
    EDeklaracja& operator=(const EDeklaracja&) = delete;

    // Name of the class, written with the object so that restoring rebuilds the same class.
    virtual QString className() const { return QStringLiteral("EDeklaracja"); }

    // Builds the whole document of a return and sets the display name and the identifier.
    virtual EDeklaracja& StworzWszystko(const QString& nazwa = {}, const QString& id = {});
    // Sets the short and the full display name (the short one when no full one is given).
    EDeklaracja& UstalNazwe(const QString& krotka);
    EDeklaracja& UstalNazwe(const QString& krotka, const QString& pelna);
    // The main returns write the reference number of their sending into their form, found in
    // the given set; the root class does nothing.
    virtual void UzupelnijNumerReferencyjny(FormularzZestawienie& zestawienie);
    // The document's full text, as the change check compares it.
    virtual QString tekstDokumentu() const { return cDokument; }

    // The object as XML text, without the link to its form data. The same object always gives
    // the same text.
    QString Serializuj() const;
    // Rebuilds an object from Serializuj's text; null when the text is not such a text.
    static std::unique_ptr<EDeklaracja> DeserializujMemo(const QString& xml, const FormRegistry& registry);
    // Run on an object read back by DeserializujMemo, after its members are set.
    virtual void PoDeserializacji() {}

    QString cNazwaID;    // identifier of the form it was built from
    QString cNazwa;      // short display name
    QString cNazwaPelna; // full display name
    bool lWykrytoZmiane = false;
    QString cDokument; // text of the XML document
    EDeklaracjaWysylka oWysylka;
    FormularzDane* oFD = nullptr; // not saved

  protected:
    // Builds the document; the form classes override it.
    virtual void zbudujDokument() {}
    // Members a derived class saves besides these, as (name, text) pairs; a name may repeat.
    // Restoring hands each pair it does not know to ustawDodatkowePole, in saved order.
    virtual QList<QPair<QString, QString>> dodatkowePola() const { return {}; }
    virtual void ustawDodatkowePole(const QString& nazwa, const QString& wartosc) {
        (void)nazwa;
        (void)wartosc;
    }
    // Restoring hands every pair through here; a member that holds saved e-declarations of its
    // own (the annexes) rebuilds them through the registry.
    virtual void odtworzPole(const QString& nazwa, const QString& wartosc, const FormRegistry& registry) {
        (void)registry;
        ustawDodatkowePole(nazwa, wartosc);
    }
};

} // namespace engine
