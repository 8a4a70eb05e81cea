#include "forms/engine/data/EDeklaracja.h"

#include "forms/engine/data/FormRegistry.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace engine {

namespace {

const QString kKorzen = QStringLiteral("EDeklaracja");
const QString kKlasa = QStringLiteral("klasa");

// Texts go into attributes: the writer escapes every line break and tab there, so a document
// text comes back character for character (element text would have its CR LF folded).
void pole(QXmlStreamWriter& w, const QString& nazwa, const QString& tekst) {
    w.writeEmptyElement(nazwa);
    w.writeAttribute(QStringLiteral("v"), tekst);
}

} // namespace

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
    pole(w, QStringLiteral("cNazwaID"), cNazwaID);
    pole(w, QStringLiteral("cNazwa"), cNazwa);
    pole(w, QStringLiteral("cNazwaPelna"), cNazwaPelna);
    pole(w, QStringLiteral("lWykrytoZmiane"), lWykrytoZmiane ? QStringLiteral("T") : QStringLiteral("F"));
    pole(w, QStringLiteral("cDokument"), cDokument);
    pole(w, QStringLiteral("cGS_RefID"), oWysylka.cGS_RefID);
    for (const auto& [nazwa, tekst] : dodatkowePola())
        pole(w, nazwa, tekst);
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
    if (r.hasError() || r.name() != kKorzen) return nullptr;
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
        else if (n == u"cGS_RefID")
            e->oWysylka.cGS_RefID = v;
        else
            e->ustawDodatkowePole(n.toString(), v);
        r.skipCurrentElement(); // the members are empty elements; anything nested is passed over
    }
    while (!r.atEnd())
        r.readNext();
    if (r.hasError()) return nullptr;
    e->PoDeserializacji();
    return e;
}

} // namespace engine
