/*
 * Saves an e-declaration as a small XML text, rebuilds one from it, and holds the sending state's
 * own small operations. Serializuj writes one root element that names the object's class, then
 * each member as an empty element whose text sits in its "v" attribute: first the declaration's
 * members, then the sending state's, then a derived class's extra pairs. DeserializujMemo asks the
 * registry for an object of the named class and sets members by element name. It hands every name
 * it does not know to odtworzPole in saved order, and PoDeserializacji runs once all are set.
 */
#include "forms/engine/data/EDeklaracja.h"

#include "forms/engine/data/FormRegistry.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace engine {

namespace {

// Root element name; reading refuses a text whose first element has another name.
const QString kKorzen = QStringLiteral("EDeklaracja");
const QString kKlasa = QStringLiteral("klasa");

// Texts go into attributes: the writer escapes every line break and tab there, so a document
// text comes back character for character (element text would have its CR LF folded).
void zapiszPole(QXmlStreamWriter& w, const QString& nazwa, const QString& tekst) {
    w.writeEmptyElement(nazwa);
    w.writeAttribute(QStringLiteral("v"), tekst);
}

// An invalid date is saved as empty text, which QDate::fromString reads back as an invalid date,
// so the value survives the round trip.
QString tekstDaty(const QDate& d) {
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Sets the sending-state member that the element name stands for and returns true; false tells the
// caller the name is not one of them. A number that does not parse comes back as 0 from toInt, and
// a malformed date as an invalid QDate.
bool wczytajPoleWysylki(EDeklaracjaWysylka& s, QStringView n, const QString& v) {
    const auto liczba = [&v](int& cel) { cel = v.toInt(); };
    const auto data = [&v](QDate& cel) { cel = QDate::fromString(v, Qt::ISODate); };
    if (n == u"cDeklaracja") s.cDeklaracja = v;
    else if (n == u"cPodpisanaB64") s.cPodpisanaB64 = v;
    else if (n == u"nStatus") liczba(s.nStatus);
    else if (n == u"nTypPodpisu") liczba(s.nTypPodpisu);
    else if (n == u"dDataPodpisu") data(s.dDataPodpisu);
    else if (n == u"cCzasPodpisu") s.cCzasPodpisu = v;
    else if (n == u"dDataWysylki") data(s.dDataWysylki);
    else if (n == u"cCzasWysylki") s.cCzasWysylki = v;
    else if (n == u"cGS_URL") s.cGS_URL = v;
    else if (n == u"cGS_RefID") s.cGS_RefID = v;
    else if (n == u"nGS_Status") liczba(s.nGS_Status);
    else if (n == u"cGS_Opis") s.cGS_Opis = v;
    else if (n == u"cGS_UPO") s.cGS_UPO = v;
    else return false;
    return true;
}

} // namespace

// Assigning a fresh value would null the back link, so the link is saved first and put back.
EDeklaracjaWysylka& EDeklaracjaWysylka::Czysc() {
    EDeklaracja* const e = oEDek;
    *this = EDeklaracjaWysylka{};
    oEDek = e;
    return *this;
}

// Zbudowana, like any unknown code, falls to the default and gives an empty text.
QString EDeklaracjaWysylka::PobierzStatusDoListy() const {
    switch (nStatus) {
    case Podpisana: return QStringLiteral("podpisana");
    case Wyslana: return QStringLiteral("wysłana, jeszcze nie zatwierdzona");
    case Blad: return QStringLiteral("błąd w przetwarzaniu");
    case Zatwierdzona: return QStringLiteral("zatwierdzona");
    case WyslanaZewnetrznie: return QStringLiteral("wysłana zewnętrznie");
    default: return {};
    }
}

void EDeklaracjaWysylka::ustawPodpis(int typ, const QString& b64) {
    // One clock reading serves both fields, so the date and the time cannot come from different
    // sides of midnight.
    const QDateTime teraz = QDateTime::currentDateTime();
    cPodpisanaB64 = b64;
    nTypPodpisu = typ;
    nStatus = Podpisana;
    dDataPodpisu = teraz.date();
    cCzasPodpisu = teraz.time().toString(QStringLiteral("hh:mm:ss"));
}

// The document is built first and the names are set after, so they replace any name the build may
// have set; the full and short names start equal.
EDeklaracja& EDeklaracja::StworzWszystko(const QString& nazwa, const QString& id) {
    zbudujDokument();
    cNazwa = nazwa;
    cNazwaPelna = nazwa;
    cNazwaID = id;
    return *this;
}

EDeklaracja& EDeklaracja::UstalNazwe(const QString& krotka) {
    return UstalNazwe(krotka, krotka);
}

EDeklaracja& EDeklaracja::UstalNazwe(const QString& krotka, const QString& pelna) {
    cNazwa = krotka;
    cNazwaPelna = pelna;
    return *this;
}

void EDeklaracja::UzupelnijNumerReferencyjny(FormularzZestawienie&) {}

QString EDeklaracja::Serializuj() const {
    QString out;
    QXmlStreamWriter w(&out);
    w.writeStartElement(kKorzen);
    w.writeAttribute(kKlasa, className());
    zapiszPole(w, QStringLiteral("cNazwaID"), cNazwaID);
    zapiszPole(w, QStringLiteral("cNazwa"), cNazwa);
    zapiszPole(w, QStringLiteral("cNazwaPelna"), cNazwaPelna);
    // The flag is saved as "T" or "F"; reading takes only exactly "T" as true.
    zapiszPole(w, QStringLiteral("lWykrytoZmiane"), lWykrytoZmiane ? QStringLiteral("T") : QStringLiteral("F"));
    zapiszPole(w, QStringLiteral("cDokument"), cDokument);
    // The sending state's members under their own names; a set saved before they were kept
    // has only the reference number, and the others keep their cleared values.
    const EDeklaracjaWysylka& s = oWysylka;
    zapiszPole(w, QStringLiteral("cDeklaracja"), s.cDeklaracja);
    zapiszPole(w, QStringLiteral("cPodpisanaB64"), s.cPodpisanaB64);
    zapiszPole(w, QStringLiteral("nStatus"), QString::number(s.nStatus));
    zapiszPole(w, QStringLiteral("nTypPodpisu"), QString::number(s.nTypPodpisu));
    zapiszPole(w, QStringLiteral("dDataPodpisu"), tekstDaty(s.dDataPodpisu));
    zapiszPole(w, QStringLiteral("cCzasPodpisu"), s.cCzasPodpisu);
    zapiszPole(w, QStringLiteral("dDataWysylki"), tekstDaty(s.dDataWysylki));
    zapiszPole(w, QStringLiteral("cCzasWysylki"), s.cCzasWysylki);
    zapiszPole(w, QStringLiteral("cGS_URL"), s.cGS_URL);
    zapiszPole(w, QStringLiteral("cGS_RefID"), s.cGS_RefID);
    zapiszPole(w, QStringLiteral("nGS_Status"), QString::number(s.nGS_Status));
    zapiszPole(w, QStringLiteral("cGS_Opis"), s.cGS_Opis);
    zapiszPole(w, QStringLiteral("cGS_UPO"), s.cGS_UPO);
    // Extra pairs follow under their own names; a pair named like a member above is read back into
    // that member and never reaches odtworzPole.
    for (const auto& [nazwa, tekst] : dodatkowePola())
        zapiszPole(w, nazwa, tekst);
    w.writeEndElement();
    return out;
}

std::unique_ptr<EDeklaracja> EDeklaracja::DeserializujMemo(const QString& xml, const FormRegistry& registry) {
    QXmlStreamReader r(xml);
    // Nothing outside the one root element: no DTD, so no entity of ours is ever expanded.
    while (!r.atEnd() && r.readNext() != QXmlStreamReader::StartElement) {
        if (r.tokenType() == QXmlStreamReader::DTD || r.tokenType() == QXmlStreamReader::EntityReference)
            return nullptr;
    }
    // The loop stops at the first element or at the end; a text with no element, a read error or
    // another root name gives null.
    if (r.hasError() || r.name() != kKorzen) return nullptr;
    // An unregistered class name gives null from the registry, so the text is refused.
    std::unique_ptr<EDeklaracja> e = registry.createEDeclaration(r.attributes().value(kKlasa).toString());
    if (!e) return nullptr;
    while (r.readNextStartElement()) {
        const QString v = r.attributes().value(QStringLiteral("v")).toString();
        const QStringView n = r.name();
        if (n == u"cNazwaID")
            e->cNazwaID = v;
        else if (n == u"cNazwa")
            e->cNazwa = v;
        else if (n == u"cNazwaPelna")
            e->cNazwaPelna = v;
        else if (n == u"lWykrytoZmiane")
            e->lWykrytoZmiane = v == u"T";
        else if (n == u"cDokument")
            e->cDokument = v;
        else if (!wczytajPoleWysylki(e->oWysylka, n, v))
            e->odtworzPole(n.toString(), v, registry);
        r.skipCurrentElement(); // the members are empty elements; anything nested is passed over
    }
    // Reads on to the end, so malformed text after the root also sets the error and refuses the
    // whole text.
    while (!r.atEnd())
        r.readNext();
    if (r.hasError()) return nullptr;
    e->oWysylka.UstawDlaEDeklaracji(e.get());
    // Runs last, so the hook sees every member and every extra pair already set.
    e->PoDeserializacji();
    return e;
}

} // namespace engine
