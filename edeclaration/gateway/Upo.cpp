/*
 * Parses a receipt's text into a Upo. Empty text, text that does not parse as XML, and a document
 * with no Potwierdzenie element at any depth each stop with a message in blad. When the element is
 * found, its children in the same namespace fill pola, and the schema version and the signature's
 * SigningTime are added.
 */
#include "edeclaration/gateway/Upo.h"

#include "suite/xml/Xml.h"

namespace gateway {

namespace {

// Searches depth-first and returns the first element, parent before children, whose local name
// matches and whose namespace URI starts with nsPoczatek. The default empty prefix matches any
// namespace. Returns a null element when nothing matches.
suite::xml::Element znajdz(const suite::xml::Element& e, const QString& nazwa, const QString& nsPoczatek = {}) {
    if (e.localName() == nazwa && e.namespaceUri().startsWith(nsPoczatek)) return e;
    for (const suite::xml::Element& c : e.children())
        if (suite::xml::Element z = znajdz(c, nazwa, nsPoczatek)) return z;
    return {};
}

} // namespace

Upo czytajUpo(const QString& tekst) {
    Upo u;
    if (tekst.trimmed().isEmpty()) {
        u.blad = QStringLiteral("Potwierdzenie jest puste.");
        return u;
    }
    QString blad;
    auto doc = suite::xml::Document::parse(tekst.toUtf8(), &blad);
    if (!doc) {
        u.blad = QStringLiteral("Potwierdzenie nie jest poprawnym dokumentem XML.");
        return u;
    }
    const suite::xml::Element p = znajdz(doc->documentElement(), QStringLiteral("Potwierdzenie"));
    if (!p) {
        u.blad = QStringLiteral("Potwierdzenie nie zawiera elementu Potwierdzenie.");
        return u;
    }
    u.potwierdzenie = true;
    // Only direct children in the element's own namespace are kept. A repeated name keeps its
    // first text, because contains() is checked before insert.
    for (const suite::xml::Element& c : p.children())
        if (c.namespaceUri() == p.namespaceUri() && !u.pola.contains(c.localName())) u.pola.insert(c.localName(), c.text());
    const QString wersja = p.attribute(QStringLiteral("wersjaSchemy")).trimmed();
    // Keeps one character, so "2-1" gives "2". An empty or missing attribute leaves the struct's
    // default.
    if (!wersja.isEmpty()) u.wersja = wersja.left(1);
    // Searches the whole document, not only p, because the signature wraps the confirmation.
    u.czasPodpisu = znajdz(doc->documentElement(), QStringLiteral("SigningTime"), QStringLiteral("http://uri.etsi.org/01903/"))
                        .text()
                        .trimmed();
    return u;
}

} // namespace gateway
