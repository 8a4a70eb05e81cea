// The e-declaration as the set keeps it: its identifier, names, the text of its XML document,
// its sending state and the flag of the change check. The document model derives its form
// classes from this one and builds the documents; the set only creates, finds, replaces,
// saves and restores the objects.
//
// Saving writes the members (all but the link to the form data) as a small XML text through
// QXmlStreamWriter; restoring reads it back through QXmlStreamReader and rebuilds an object of
// the class named in it, looked up in the form registry.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace engine {

class FormularzDane;
class FormularzZestawienie;
class FormRegistry;

// Sending state: created with the e-declaration, unsent.
struct EDeklaracjaWysylka {
    QString cGS_RefID; // the gateway's reference number; empty until sent

    friend bool operator==(const EDeklaracjaWysylka&, const EDeklaracjaWysylka&) = default;
};

class EDeklaracja {
  public:
    explicit EDeklaracja(FormularzDane* fd = nullptr) : oFD(fd) {}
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
};

} // namespace engine
