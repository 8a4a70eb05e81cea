/*
 * Loads code dictionaries from XML into entries of a code, a name and the name's comparison words,
 * and looks entries up in both directions. The constructor walks the whole tree recursively,
 * taking XSD enumerations with their documentation and saved "Wartosc" elements. Comparison words
 * come from Podziel, after Pomin has removed the skip texts. Zapisz writes the same "Wartosc"
 * shape that the constructor reads back.
 */
#include "edeclaration/EDeklaracjaSlownik.h"

#include "suite/Text.h"
#include "suite/xml/Xml.h"

#include <functional>
#include <memory>

namespace edeclaration {

using suite::xml::Element;

namespace {

// A depth-first search of the enumeration's subtree for the first "xsd:documentation" in document
// order; it stops as soon as one is found.
void slownikCzytajNazwe(Element e, const QString& kod, std::vector<Element>& wynik) {
    for (const Element& c : e.children()) {
        if (c.name() == QLatin1String("xsd:documentation")) {
            wynik.push_back(c);
            return;
        }
        slownikCzytajNazwe(c, kod, wynik);
        if (!wynik.empty()) return;
    }
}

} // namespace

EDeklaracjaSlownik::EDeklaracjaSlownik(const QString& plik, std::optional<QStringList> pomijaj)
    : aPomijaj(std::move(pomijaj)) {
    std::unique_ptr<suite::xml::Document> d = suite::xml::Document::parseFile(plik);
    // An unreadable or unparsable file leaves no entries; the skip list is kept all the same.
    if (!d) return;
    // Entries are not searched further down, but any other element is. An enumeration with no
    // documentation adds no entry.
    std::function<void(Element)> czytaj = [&](Element e) {
        for (const Element& c : e.children()) {
            const QString n = c.name();
            if (n == QLatin1String("xsd:enumeration")) {
                const QString kod = c.attribute(QStringLiteral("value"));
                std::vector<Element> dok;
                slownikCzytajNazwe(c, kod, dok);
                if (!dok.empty()) aKrotki.push_back({kod, dok.front().text(), Podziel(dok.front().text())});
            } else if (n == QLatin1String("Wartosc")) {
                aKrotki.push_back({c.attribute(QStringLiteral("klucz")), c.text(), Podziel(c.text())});
            } else {
                czytaj(c);
            }
        }
    };
    // The root element itself may be a saved dictionary's "Slownik" or an XSD's schema.
    czytaj(d->rootNode());
}

QString EDeklaracjaSlownik::Pomin(const QString& tekst) const {
    // Without a skip list the text comes back unchanged: not trimmed and not upper-cased.
    if (!aPomijaj) return tekst;
    // Each skip text is removed regardless of case. Every occurrence becomes a space, and the
    // result is trimmed. The texts apply in list order, each to the previous result. Example: the
    // skip text "Urząd Skarbowy" turns "Urząd Skarbowy w Radomiu" into "W RADOMIU".
    QString t = suite::trimBlanks(tekst).toUpper();
    for (const QString& p : *aPomijaj) {
        const QString g = p.toUpper();
        // An empty skip text would match at the same index forever, so it is passed over.
        if (g.isEmpty()) continue;
        QString out;
        qsizetype i = 0;
        while (true) {
            const qsizetype j = t.indexOf(g, i);
            if (j < 0) break;
            out += t.mid(i, j - i) + u' ';
            i = j + g.size();
        }
        out += t.mid(i);
        t = suite::trimBlanks(out);
    }
    return t;
}

QStringList EDeklaracjaSlownik::Podziel(const QString& tekst) const {
    // The text is split at spaces and each piece is trimmed, so runs of blanks give no empty
    // words. Example: "w  Radomiu" gives ["W", "RADOMIU"].
    QString t = suite::trimBlanks(Pomin(tekst));
    QStringList slowa;
    while (!t.isEmpty()) {
        const qsizetype sp = t.indexOf(u' ');
        if (sp < 0) {
            slowa << t.toUpper();
            break;
        }
        slowa << suite::trimBlanks(t.left(sp)).toUpper();
        t = suite::trimBlanks(t.mid(sp + 1));
    }
    return slowa;
}

QString EDeklaracjaSlownik::ZnajdzKluczDokladnie(const QString& nazwa) const {
    // The words compare in their order; a text with no words never matches.
    const QStringList w = Podziel(nazwa);
    if (w.isEmpty()) return {};
    for (const EDeklaracjaSlownikKrotka& k : aKrotki)
        if (k.aWartosci == w) return k.cKlucz;
    return {};
}

namespace {

// Upper-case words of a name in their order; commas, hyphens and parentheses separate words.
QStringList slowaWKolejnosci(QString t) {
    // Example: "Wyspy Dziewicze-USA" gives ["WYSPY", "DZIEWICZE", "USA"].
    for (QChar c : {u',', u'-', u'(', u')'})
        t.replace(c, u' ');
    return t.toUpper().split(u' ', Qt::SkipEmptyParts);
}

// The same words, sorted: names compare whatever the order of their words.
QStringList slowaNazwy(const QString& t) {
    QStringList w = slowaWKolejnosci(t);
    w.sort();
    return w;
}

} // namespace

QString EDeklaracjaSlownik::ZnajdzKluczJednoznacznie(const QString& nazwa) const {
    const QStringList w = slowaNazwy(Pomin(nazwa));
    if (w.isEmpty()) return {};
    QStringList dokladne, kandydaci;
    for (const EDeklaracjaSlownikKrotka& k : aKrotki) {
        const QString pelna = Pomin(k.cWartosc);
        // The first '(' and the last ')' mark the parenthesised part. A name "A B (C)" matches the
        // text "B A C" (all its words), "B A" (the words outside) or "C" (the words inside).
        const qsizetype l = pelna.indexOf(u'('), p = pelna.lastIndexOf(u')');
        const bool nawias = l >= 0 && p > l;
        if (slowaNazwy(pelna) == w || (nawias && (slowaNazwy(pelna.left(l) + pelna.mid(p + 1)) == w ||
                                                  slowaNazwy(pelna.mid(l + 1, p - l - 1)) == w))) {
            // The same code from several entries counts once.
            if (!dokladne.contains(k.cKlucz)) dokladne << k.cKlucz;
            continue;
        }
        // A candidate only by the words its name starts with: a word standing after them
        // qualifies the name ("WYSPY DZIEWICZE-USA" are no United States).
        QStringList poczatek = slowaWKolejnosci(pelna).mid(0, w.size());
        poczatek.sort();
        if (poczatek == w && !kandydaci.contains(k.cKlucz)) kandydaci << k.cKlucz;
    }
    // Exact matches win over candidates. More than one distinct code at the winning level gives
    // "".
    if (!dokladne.isEmpty()) return dokladne.size() == 1 ? dokladne.front() : QString();
    return kandydaci.size() == 1 ? kandydaci.front() : QString();
}

QString EDeklaracjaSlownik::ZnajdzWartosc(const QString& klucz) const {
    // With a duplicated code, the first entry wins.
    for (const EDeklaracjaSlownikKrotka& k : aKrotki)
        if (k.cKlucz == klucz) return k.cWartosc;
    return {};
}

const EDeklaracjaSlownik& EDeklaracjaSlownik::Zapisz(const QString& plik) const {
    // An empty dictionary writes no file, so any file already at the path stays as it was.
    if (aKrotki.empty()) return *this;
    suite::xml::Document d;
    Element s = d.rootNode().addChild(QStringLiteral("Slownik"));
    for (const EDeklaracjaSlownikKrotka& k : aKrotki)
        s.addChild(QStringLiteral("Wartosc"), k.cWartosc).setAttribute(QStringLiteral("klucz"), k.cKlucz);
    d.saveToFile(plik);
    return *this;
}

} // namespace edeclaration
