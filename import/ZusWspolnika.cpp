/*
 * Parses a partner's contributions memo into two twelve-month arrays of deductible amounts and
 * answers per-month queries from them. fromXML first clears both arrays and fills local copies,
 * storing them only once the whole memo has been read, so a failed read leaves zeros rather than
 * part of a year. nRok must be set before fromXML, because only the Rok elements with that number
 * are read.
 */
#include "import/ZusWspolnika.h"

#include "suite/xml/Xml.h"

namespace importowanie {
namespace {

const QString kNieczytelne = QStringLiteral("Nie można odczytać składek wspólnika.");

// An absent attribute counts 0; a present one is passed through parse, and fromXML treats an empty
// result as an unreadable memo.
std::optional<suite::Decimal> kwota(const suite::xml::Element& e, const QString& nazwa) {
    if (!e.hasAttribute(nazwa)) return suite::Decimal();
    return suite::Decimal::parse(e.attribute(nazwa));
}

} // namespace

bool ZusWspolnikaXml::fromXML(const QString& xml, QString* blad) {
    spoleczne_.fill({});
    zdrowotne_.fill({});
    // A blank memo is a partner without contributions: every month stays 0 and the read succeeds.
    if (xml.trimmed().isEmpty()) return true;
    const auto odmowa = [blad] {
        if (blad) *blad = kNieczytelne;
        return false;
    };
    const std::unique_ptr<suite::xml::Document> d = suite::xml::Document::parse(xml.toUtf8());
    if (!d) return odmowa();
    const suite::xml::Element korzen = d->documentElement();
    if (korzen.localName() != u"SkladkiWspolnika") return odmowa();
    std::array<suite::Decimal, 12> s{}, z{};
    for (const suite::xml::Element& rok : korzen.children()) {
        // Matching Rok elements and repeated months add up, so two Miesiac nr="3" entries of 100
        // and 50 give 150 for month 3.
        if (rok.localName() != u"Rok" || rok.attribute(QStringLiteral("nr")).trimmed() != QString::number(nRok)) continue;
        for (const suite::xml::Element& m : rok.children()) {
            if (m.localName() != u"Miesiac") continue;
            bool liczba = false;
            const int nr = m.attribute(QStringLiteral("nr")).trimmed().toInt(&liczba);
            const std::optional<suite::Decimal> sp = kwota(m, QStringLiteral("spoleczne"));
            const std::optional<suite::Decimal> zd = kwota(m, QStringLiteral("zdrowotne"));
            // The month number is range-checked before it indexes the arrays, and the || chain
            // calls czytajMiesiac only after the number and both amounts passed.
            if (!liczba || nr < 1 || nr > 12 || !sp || !zd || !czytajMiesiac(m, nr)) return odmowa();
            s[std::size_t(nr - 1)] += *sp;
            z[std::size_t(nr - 1)] += *zd;
        }
    }
    spoleczne_ = s;
    zdrowotne_ = z;
    return true;
}

// The base reader keeps nothing beyond the two amounts, so it accepts every month.
bool ZusWspolnikaXml::czytajMiesiac(const suite::xml::Element&, int) { return true; }

// A month outside 1 to 12 gives 0 instead of indexing past the array.
suite::Decimal ZusWspolnikaXml::ubezpieczenieSpoleczneDoOdliczenia(int miesiac) const {
    return miesiac >= 1 && miesiac <= 12 ? spoleczne_[std::size_t(miesiac - 1)] : suite::Decimal();
}

suite::Decimal ZusWspolnikaXml::ubezpieczenieZdrowotneDoOdliczenia(int miesiac) const {
    return miesiac >= 1 && miesiac <= 12 ? zdrowotne_[std::size_t(miesiac - 1)] : suite::Decimal();
}

} // namespace importowanie
