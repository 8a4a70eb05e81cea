/*
 * Reads layout elements from XML and prints lists of them. The reader helpers turn an attribute's
 * text into a bool, text, number, percentage or mapped keyword, and leave the target unchanged
 * when the attribute is blank or not recognised. StworzZXml picks the element class by tag name
 * and lets the element read itself. PrzeczytajElementyZXml does that for each child and keeps
 * going past failures. DrukujElementy prints a list in order, running a callback after each
 * element.
 */
#include "layout/Element.h"

#include "layout/Elementy.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

namespace layout {

WygladWydrukuElement::~WygladWydrukuElement() = default;

bool czyPustyTekst(QStringView tekst) {
    // Only space, tab, CR and LF count as blank, so any other character makes the text non-blank.
    for (QChar c : tekst)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
    return true;
}

// Parses a leading decimal number and stops at the first other character. It skips leading
// whitespace, then takes an optional sign, digits, and an optional fraction, with no exponent. For
// example, " -12.5mm" gives -12.5, ".5" gives 0.5, "7." gives 7, and "abc" or "-" gives 0.
double czytajLiczbe(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\r' || t[i] == u'\n')) ++i;
    const qsizetype start = i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool cyfry = false;
    while (i < n && t[i] >= u'0' && t[i] <= u'9') {
        ++i;
        cyfry = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
            cyfry = true;
        }
    }
    if (!cyfry) return 0.0;
    QString s = t.mid(start, i - start).toString();
    if (s.endsWith(u'.')) s.chop(1);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

void WygladWydrukuElement::czytajLogicznaZXML(const XmlWezel& wezel, const QString& nazwa, bool& zmienna) {
    // Lowercasing lets "TAK" or ".T." match. The value is not trimmed, so " tak" matches neither
    // list, and any unmatched value leaves zmienna as it was.
    const QString t = wezel.getAtribute(nazwa).toLower();
    if (czyPustyTekst(t)) return;
    static const QStringList tak{QStringLiteral("t"), QStringLiteral(".t."), QStringLiteral("tak"), QStringLiteral("true")};
    static const QStringList nie{QStringLiteral("f"), QStringLiteral("n"), QStringLiteral(".f."), QStringLiteral("nie"),
                                 QStringLiteral("false")};
    if (tak.contains(t))
        zmienna = true;
    else if (nie.contains(t))
        zmienna = false;
}

void WygladWydrukuElement::czytajTekstZXML(const XmlWezel& wezel, const QString& nazwa, std::optional<QString>& zmienna) {
    const QString t = wezel.getAtribute(nazwa);
    if (!czyPustyTekst(t)) zmienna = t;
}

void WygladWydrukuElement::czytajLiczbeZXML(const XmlWezel& wezel, const QString& nazwa, double& zmienna) {
    const QString t = wezel.getAtribute(nazwa);
    if (!czyPustyTekst(t)) zmienna = czytajLiczbe(t);
}

void WygladWydrukuElement::czytajLiczbeZXML(const XmlWezel& wezel, const QString& nazwa, Liczba& zmienna) {
    const QString t = wezel.getAtribute(nazwa);
    if (!czyPustyTekst(t)) zmienna = czytajLiczbe(t);
}

void WygladWydrukuElement::czytajLiczbeLubProcentZXML(const XmlWezel& wezel, const QString& nazwa, Liczba& liczba,
                                                      Liczba& procent) {
    const QString t = wezel.getAtribute(nazwa);
    if (czyPustyTekst(t)) return;
    // A value with a percent sign goes to procent as a fraction, so "50%" gives 0.5 and leaves
    // liczba alone. "120" sets liczba to 120 and leaves procent alone.
    const qsizetype p = t.indexOf(u'%');
    if (p >= 0)
        procent = czytajLiczbe(QStringView(t).left(p)) / 100.0;
    else
        liczba = czytajLiczbe(t);
}

void WygladWydrukuElement::zmapujWartoscZXML(const XmlWezel& wezel, const QString& nazwa, int& zmienna,
                                             const TablicaSlow& tablica) {
    // Both the attribute and each keyword are trimmed and lowercased before comparing. The first
    // matching entry wins, and no match leaves zmienna unchanged.
    const QString t = wezel.getAtribute(nazwa).trimmed().toLower();
    for (const SlowoKluczowe& wpis : tablica) {
        for (const QString& slowo : wpis.slowa) {
            if (slowo.trimmed().toLower() == t) {
                zmienna = wpis.wartosc;
                return;
            }
        }
    }
}

const std::vector<QString>& znaneZnaczniki() {
    // Lists the same tag names that StworzZXml accepts.
    static const std::vector<QString> z{
        QStringLiteral("blok"),     QStringLiteral("dostepnyObszar"), QStringLiteral("formularzTabela"),
        QStringLiteral("jesli"),    QStringLiteral("kompresujPionowo"), QStringLiteral("prostokat"),
        QStringLiteral("przesun"),  QStringLiteral("tabela"),         QStringLiteral("tekst"),
        QStringLiteral("ustaw"),    QStringLiteral("wLinii")};
    return z;
}

std::unique_ptr<WygladWydrukuElement> WygladWydrukuElement::StworzZXml(const XmlWezel& wezel) {
    const QString nazwa = wezel.getName();
    slad(QStringLiteral("WygladWydrukuElement:StworzZXml '") + nazwa + QStringLiteral("'"));
    std::unique_ptr<WygladWydrukuElement> e;
    if (nazwa == u"blok") e = std::make_unique<WWE_Blok>();
    else if (nazwa == u"dostepnyObszar") e = std::make_unique<WWE_DostepnyObszar>();
    else if (nazwa == u"formularzTabela") e = std::make_unique<WWE_FormularzTabela>();
    else if (nazwa == u"jesli") e = std::make_unique<WWE_Jesli>();
    else if (nazwa == u"kompresujPionowo") e = std::make_unique<WWE_KompresujPionowo>();
    else if (nazwa == u"prostokat") e = std::make_unique<WWE_Prostokat>();
    else if (nazwa == u"przesun") e = std::make_unique<WWE_Przesun>();
    else if (nazwa == u"tabela") e = std::make_unique<WWE_Tabela>();
    else if (nazwa == u"tekst") e = std::make_unique<WWE_Tekst>();
    else if (nazwa == u"ustaw") e = std::make_unique<WWE_Ustaw>();
    else if (nazwa == u"wLinii") e = std::make_unique<WWE_WLinii>();
    if (!e) {
        slad(QStringLiteral("Nie rozpoznano elementu <") + nazwa + QStringLiteral(">!"));
        // An unknown tag yields null, so the caller can count it as a failure.
        return nullptr;
    }
    // An element that fails to read its own attributes is discarded.
    if (!e->WczytajZXml(wezel)) return nullptr;
    return e;
}

bool WygladWydrukuElement::PrzeczytajElementyZXml(const XmlWezel& wezel, ListaElementow& lista) {
    // One bad child makes the result false, but every child that did read is still added to the
    // list.
    bool wynik = true;
    for (const XmlWezel& dziecko : wezel.getChildList()) {
        if (auto e = StworzZXml(dziecko))
            lista.push_back(std::move(e));
        else
            wynik = false;
    }
    return wynik;
}

void WygladWydrukuElement::DrukujElementy(KontekstWygladuWydruku& k, const ListaElementow& lista,
                                          const std::function<void()>& poKazdym) {
    for (size_t i = 0; i < lista.size(); ++i) {
        lista[i]->Drukuj(k);
        // The callback is optional; it runs after each element's Drukuj, in list order.
        if (poKazdym) poKazdym();
    }
}

} // namespace layout
