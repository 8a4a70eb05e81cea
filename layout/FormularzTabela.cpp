/*
 * Reads a form table from XML and draws it in two passes over the same objects. The table has
 * right-packed columns, header cells, and rows with descriptions and boxes. In the measuring pass
 * the heights of header cells, descriptions and box labels are stored on the cells, rows and
 * boxes. The printing pass then reads those heights to frame rows, center header text, push lower
 * descriptions to the row bottom and limit box value lines. Header cells and boxes align to the
 * rightmost columns, so the description takes everything to the left. Printing without a prior
 * measuring pass on the page reads every stored height as 0.
 */
#include "layout/Druk.h"
#include "layout/Elementy.h"
#include "layout/Kontekst.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace layout {

// Later attributes overwrite earlier ones: opisGorny wins over opis, and numer wins over nr. The
// row always reports success.
bool WWE_FormularzTabela_Wiersz::WczytajZXml(const WWE_FormularzTabela&, const XmlWezel& w) {
    for (const QString& sciezka : {QStringLiteral("/opis"), QStringLiteral("/opisGorny")}) {
        const XmlWezel o = w.selectSingleNode(sciezka);
        if (!o.pusty()) oTrescOpisGorny = std::make_unique<WygladWydrukuTresc>(o.getValue());
    }
    const XmlWezel d = w.selectSingleNode(QStringLiteral("/opisDolny"));
    if (!d.pusty()) oTrescOpisDolny = std::make_unique<WygladWydrukuTresc>(d.getValue());
    WygladWydrukuElement::czytajTekstZXML(w, QStringLiteral("nr"), cNumer);
    WygladWydrukuElement::czytajTekstZXML(w, QStringLiteral("numer"), cNumer);
    WygladWydrukuElement::czytajLiczbeZXML(w, QStringLiteral("offsetOpis"), nOffsetOpis);
    // Clearing first makes a second load replace the boxes rather than append to them.
    aPola.clear();
    for (const XmlWezel& wp : w.select(QStringLiteral("/pole"))) {
        auto pole = std::make_unique<WWE_FormularzTabela_Wiersz_Pole>();
        WygladWydrukuElement::czytajLogicznaZXML(wp, QStringLiteral("zero"), pole->lZero);
        WygladWydrukuElement::czytajTekstZXML(wp, QStringLiteral("typ"), pole->cTyp);
        // All three attributes fill the same label, so numer wins over nr, and nr wins over opis.
        WygladWydrukuElement::czytajTekstZXML(wp, QStringLiteral("opis"), pole->cNumer);
        WygladWydrukuElement::czytajTekstZXML(wp, QStringLiteral("nr"), pole->cNumer);
        WygladWydrukuElement::czytajTekstZXML(wp, QStringLiteral("numer"), pole->cNumer);
        const QString tekst = wp.getValue();
        // A box with blank text keeps a null content. It is then drawn as an empty frame, gets no
        // label and consumes no running number.
        if (!czyPustyTekst(tekst)) pole->oZawartosc = std::make_unique<WygladWydrukuTresc>(tekst);
        aPola.push_back(std::move(pole));
    }
    return true;
}

bool WWE_FormularzTabela::WczytajZXml(const XmlWezel& w) {
    czytajLiczbeZXML(w, QStringLiteral("wysokoscWiersza"), nWysokoscWiersza);
    czytajLiczbeZXML(w, QStringLiteral("nrPierwszegoPola"), nNumerPierwszegoPola);
    // numerPierwszegoPola is read after nrPierwszegoPola, so it wins when both are given.
    czytajLiczbeZXML(w, QStringLiteral("numerPierwszegoPola"), nNumerPierwszegoPola);
    czytajLiczbeZXML(w, QStringLiteral("czcionka"), nCzcionka);
    czytajLiczbeZXML(w, QStringLiteral("liniaOpisu"), nLiniaOpisu);
    czytajLiczbeZXML(w, QStringLiteral("czcionkaPola"), nCzcionkaPola);
    aSzerokosciKolumn.clear();
    for (const XmlWezel& ws : w.select(QStringLiteral("/szerokosc"))) {
        SzerokoscKolumny s;
        // Each szerokosc node adds one column, left to right in document order. The absolute width
        // and the fraction of the available width are both kept for the printing pass to choose
        // from.
        czytajLiczbeLubProcentZXML(ws, QStringLiteral("kolumny"), s.bezwzgledna, s.ulamek);
        aSzerokosciKolumn.push_back(s);
    }
    aNaglowek.clear();
    for (const XmlWezel& wn : w.select(QStringLiteral("/naglowek/pole"))) {
        auto n = std::make_unique<WWE_FormularzTabela_Wiersz_Naglowek>();
        n->oZawartosc = WygladWydrukuTresc(wn.getValue());
        aNaglowek.push_back(std::move(n));
    }
    aWiersze.clear();
    for (const XmlWezel& ww : w.select(QStringLiteral("/wiersz"))) {
        auto wiersz = std::make_unique<WWE_FormularzTabela_Wiersz>();
        // The row's result is ignored; it is always true.
        wiersz->WczytajZXml(*this, ww);
        aWiersze.push_back(std::move(wiersz));
    }
    return true;
}

// Appends a point unless the number already ends in a point or colon: "3" gives "3.", while "3."
// and "a:" stay as they are.
QString etykietaWiersza(const QString& numer) {
    if (numer.endsWith(u'.') || numer.endsWith(u':')) return numer;
    return numer + u'.';
}

// An explicit label is trimmed and gets a point only when it is at most three characters and lacks
// a closing point or colon: " 12 " gives "12.", and "12a." stays. Without a label the running
// number is printed with up to 15 significant digits plus a point, so 7 gives "7.".
QString etykietaPola(const std::optional<QString>& numer, double numerBiezacy) {
    if (numer) {
        const QString s = numer->trimmed();
        if (s.size() <= 3 && !s.endsWith(u'.') && !s.endsWith(u':')) return s + u'.';
        return s;
    }
    return QString::number(numerBiezacy, 'g', 15) + u'.';
}

// The alignment starts at 0 and the text passes through unchanged when there is no type.
QString formatujWartoscPola(const QString& tekst, const std::optional<QString>& typ, bool zero, int& wyrownanie) {
    wyrownanie = 0;
    if (!typ) return tekst;
    const QString t = *typ;
    QString wynik = tekst;
    // With n or c in the type (any case), spaces and tabs are dropped and a comma becomes a point
    // before parsing. Example: "1 234,5" with "N" parses as 1234.5 and is formatted with the
    // argument 2, while exactly "C" passes 0. When the formatted text has no digit 1 to 9 and zero
    // is false, the result is empty.
    if (t.contains(u'n', Qt::CaseInsensitive) || t.contains(u'c', Qt::CaseInsensitive)) {
        wyrownanie = 1;
        QString s = tekst;
        s.remove(u' ');
        s.remove(u'\t');
        s.replace(u',', u'.');
        const double v = czytajLiczbe(s);
        wynik = liczbaWedlugWzorca(QVariant(v), t == QLatin1String("C") ? 0 : 2);
        bool jestCyfra = false;
        for (QChar c : wynik)
            if (c >= u'1' && c <= u'9') jestCyfra = true;
        if (!zero && !jestCyfra) wynik.clear();
    }
    // An s in the type sets alignment 2 after the numeric branch, so it overrides the 1 set there.
    if (t.contains(u's', Qt::CaseInsensitive)) wyrownanie = 2;
    return wynik;
}

namespace {

// Int((room) / line height + 0.05) as a line limit; no limit when it cannot be formed.
std::optional<int> limitLiniiPola(double miejsce, double wysokoscLinii) {
    if (!(wysokoscLinii > 0)) return std::nullopt;
    // The 0.05 counts a room just short of whole lines as full: room 99 with line height 50 gives
    // floor(1.98 + 0.05) = 2 lines.
    const double v = std::floor(miejsce / wysokoscLinii + 0.05);
    if (!std::isfinite(v)) return std::nullopt;
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

} // namespace

void WWE_FormularzTabela::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# FormularzTabela"));
    // Only mode 1 prints; any other mode measures. The print space is null when no printer state
    // is attached.
    const bool druk = k.drukowanie();
    PrzestrzenDruku* p = k.oDrukarka ? k.oDrukarka->przestrzen : nullptr;
    double numer = nNumerPierwszegoPola;
    // The inner padding is 0.3 of the description font size, so the default font of 35 gives 10.5
    // units on each side.
    const double t = nCzcionka * 0.3;
    const double y0 = k.aAt.y;
    // Layout heights go through the current vertical compression factor before they move
    // positions.
    auto S = [&](double h) { return k.SkompresujPionowoRozmiar(h); };
    auto TP = [&](double x, double y) { return k.TransformujPolozenie(Punkt{x, y}); };

    // X[0] .. X[N + 1]: the description column and the given columns packed to the right.
    const int n = int(aSzerokosciKolumn.size());
    // Worked example for the boundaries: available area 0 to 1000 with columns {100, NIL} and
    // {NIL, 0.2}. Then i = 2 takes 0.2 × 1000 = 200, giving x[2] = 800. Next i = 1 takes 100,
    // giving x[1] = 700. That leaves x = {0, 700, 800, 1000}, and the description column spans 0
    // to 700.
    std::vector<double> x(size_t(n) + 2);
    const Pole4 a = k.aDostepnyObszar;
    x[0] = a[0];
    x[size_t(n) + 1] = a[2];
    for (int i = n; i >= 1; --i) {
        double w = 100;
        const SzerokoscKolumny& s = aSzerokosciKolumn[size_t(i) - 1];
        // An absolute width takes precedence over a fraction, and a column with neither is 100
        // units wide.
        if (s.bezwzgledna)
            w = *s.bezwzgledna;
        else if (s.ulamek)
            w = (a[2] - a[0]) * *s.ulamek;
        x[size_t(i)] = x[size_t(i) + 1] - w;
    }
    if (sladWlaczony())
        for (size_t i = 0; i < x.size(); ++i) slad(QStringLiteral("  granica %1 : ").arg(i + 1) + sladLiczby(x[i]));
    // Column of 1-based boundary k runs from X(k) to X(k+1); columns left of the first one
    // do not exist and what would stand there is left out.
    auto X = [&](int kol) { return x[size_t(kol) - 1]; };

    // Description lines are spaced at 8/9 of the description line height, and value lines at the
    // box font height. Both are scaled to printer units and compressed.
    const double ld = S(k.TransformujWysokosc(nLiniaOpisu) * 8.0 / 9.0);
    const double lv = S(k.TransformujWysokosc(nCzcionkaPola));
    const double fOpis = k.TransformujWysokosc(nCzcionka);
    const double fPola = k.TransformujWysokosc(nCzcionkaPola);
    Pudelko b{};

    // The measuring pass restarts the header height at 0 so the maximum below is taken over this
    // page's cells only.
    if (!druk) nZmierzonaWysokoscNaglowka = 0.0;
    const int h = int(aNaglowek.size());
    double gora = k.aAt.y;
    for (int j = 1; j <= h; ++j) {
        // Cells align to the right: with n = 2 and h = 2 cells, they land in columns 2 and 3. With
        // h = 4, the first cell would get column 0 and is skipped.
        const int kol = (n + 2) - h + j - 1;
        if (kol < 1) continue;
        WWE_FormularzTabela_Wiersz_Naglowek& komorka = *aNaglowek[size_t(j) - 1];
        const double hn = nZmierzonaWysokoscNaglowka.value_or(0);
        const QString napis = komorka.oZawartosc.Przetworz(*k.oKontekstWydruku);
        double startY = gora;
        if (druk) {
            DRUKUJPROST(p, TP(X(kol), gora - S(hn)), TP(X(kol + 1), gora));
            // When printing, the cell's text is centered vertically: it starts half the header
            // height down and half its own measured height back up, less one description line.
            startY = gora + S(-hn / 2 + komorka.nZmierzonaWysokosc.value_or(0) / 2 - nLiniaOpisu);
        }
        komorka.nZmierzonaWysokosc = DRUKUJTEKSTCALYWWIELULINIACH(p, TP(X(kol), startY), k.TransformujSzerokosc(X(kol + 1) - X(kol)),
                                                                  fOpis, napis, 2, ld, &b, druk);
        // The header height is the tallest cell measured. The cells' own heights are refreshed in
        // both passes.
        if (!druk) nZmierzonaWysokoscNaglowka = std::max(*nZmierzonaWysokoscNaglowka, *komorka.nZmierzonaWysokosc);
    }
    // The position moves below the header, by 0 when nothing was measured.
    k.aAt.y -= S(nZmierzonaWysokoscNaglowka.value_or(0));

    for (const auto& wiersz : aWiersze) {
        gora = k.aAt.y;
        const double r = wiersz->nZmierzonaWysokoscWiersza.value_or(0);
        const int pol = int(wiersz->aPola.size());
        // Boxes occupy at most n + 1 columns. The description width runs from the row offset to
        // the left edge of the first box column. With n = 2 and one box, that is X(3) − X(1) −
        // offset.
        const int polWKolumnach = std::min(pol, n + 1);
        const double off = wiersz->nOffsetOpis;
        double d = X(n + 2 - polWKolumnach) - X(1) - off;
        double suma = 0;
        // The row frame starts at the description offset and always spans to the table's right
        // edge.
        if (druk) DRUKUJPROST(p, TP(X(1) + off, gora - S(r)), TP(X(n + 2), gora));

        double wn = 0;
        if (wiersz->cNumer) {
            const QString etykieta = etykietaWiersza(*wiersz->cNumer);
            // The label width is the font size times the larger of 1.1 and 0.35 per character.
            // "12." gives 3 × 0.35 = 1.05, which becomes 1.1, so 38.5 at font 35. That width is
            // taken from the description.
            wn = nCzcionka * std::max(1.1, double(etykieta.size()) * 0.35);
            d -= wn;
            DRUKUJTEKST(p, TP(X(1) + t + off, gora - S(nLiniaOpisu)), k.TransformujSzerokosc(wn), fOpis, etykieta, 0, &b,
                        druk);
        }
        const double xOpis = X(1) + wn + t + off;
        const double szerOpisu = k.TransformujSzerokosc(d - 2 * t);
        if (wiersz->oTrescOpisGorny) {
            const QString tekst = wiersz->oTrescOpisGorny->Przetworz(*k.oKontekstWydruku);
            // Upper description heights add up with the lower one to give the rows' description
            // height.
            suma += DRUKUJTEKSTCALYWWIELULINIACH(p, TP(xOpis, gora - S(nLiniaOpisu)), szerOpisu, fOpis, tekst, 0, ld, &b,
                                                 druk);
        }
        if (wiersz->oTrescOpisDolny) {
            double startY = gora - S(nLiniaOpisu);
            // When printing, the lower description is lowered by the row height minus its own
            // measured height, so it ends at the row's bottom.
            if (druk) startY -= S(r - wiersz->nZmierzonaWysokoscOpisuDolnego.value_or(0));
            const QString tekst = wiersz->oTrescOpisDolny->Przetworz(*k.oKontekstWydruku);
            wiersz->nZmierzonaWysokoscOpisuDolnego =
                DRUKUJTEKSTCALYWWIELULINIACH(p, TP(xOpis, startY), szerOpisu, fOpis, tekst, 0, ld, &b, druk);
            suma += *wiersz->nZmierzonaWysokoscOpisuDolnego;
        }
        // A row is never shorter than nWysokoscWiersza.
        if (!druk) wiersz->nZmierzonaWysokoscWiersza = std::max(suma, nWysokoscWiersza);

        for (int i = 1; i <= pol; ++i) {
            // Boxes align right in the same way as header cells. Boxes that would fall left of the
            // first column are skipped and consume no running number.
            const int kol = (n + 2) - pol + i - 1;
            if (kol < 1) continue;
            WWE_FormularzTabela_Wiersz_Pole& pole = *wiersz->aPola[size_t(i) - 1];
            if (druk) {
                if (pole.oZawartosc)
                    DRUKUJPROSTR(p, TP(X(kol), gora - S(r)), TP(X(kol + 1), gora), 0);
                else
                    DRUKUJPROST(p, TP(X(kol), gora - S(r)), TP(X(kol + 1), gora));
            }
            if (!pole.oZawartosc) continue;
            const double wb = X(kol + 1) - X(kol);
            const QString etykieta = etykietaPola(pole.cNumer, numer);
            pole.nZmierzonaWysokoscOpisu =
                DRUKUJTEKSTCALYWWIELULINIACH(p, TP(X(kol) + t, gora - S(nLiniaOpisu)), k.TransformujSzerokosc(wb - 2 * t),
                                             fOpis, etykieta, 0, ld, &b, druk);
            if (!druk)
                wiersz->nZmierzonaWysokoscWiersza =
                    std::max(*wiersz->nZmierzonaWysokoscWiersza, *pole.nZmierzonaWysokoscOpisu + nCzcionkaPola);
            // Values are drawn only when printing. Their lines are limited to what fits between
            // the label's measured height and the row bottom.
            if (druk) {
                int wyrownanie = 0;
                const QString wartosc =
                    formatujWartoscPola(pole.oZawartosc->Przetworz(*k.oKontekstWydruku), pole.cTyp, pole.lZero, wyrownanie);
                DRUKUJTEKSTCALYWWIELULINIACH(p, TP(X(kol) + t, gora - S(nLiniaOpisu + nCzcionkaPola)),
                                             k.TransformujSzerokosc(wb - 2 * t), fPola, wartosc, wyrownanie, lv, &b, druk,
                                             limitLiniiPola(r - *pole.nZmierzonaWysokoscOpisu, nCzcionkaPola));
            }
            // Only boxes with content advance the running number.
            numer += 1;
        }
        k.aAt.y -= S(wiersz->nZmierzonaWysokoscWiersza.value_or(0));
    }
    // The occupied area spans from the first boundary, ignoring the row offsets, to the right
    // edge, and from the final position up to where the table began.
    k.ZajmijObszar(Obszar{X(1), k.aAt.y, X(n + 2), y0});
}

} // namespace layout
