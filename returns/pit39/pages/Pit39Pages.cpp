/*
 * Draws and builds the PIT-39 parts that both years share. czesciCiD draws part C's six-column
 * income row and part D's five tax rows for page 1. stronaDruga draws the whole of page 2: part E,
 * the shared parts from F onward, part J and part K, then the year's explanations and the page
 * number. Each part writes its fields through one PageCursor, so the drawing order decides which
 * record position each field binds to. ZmianaPit39 and ZmianaPit39_2 are the change hooks of the
 * two pages, and both end in the engine's page change.
 */
#include "returns/pit39/pages/Pit39Pages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/WpisanyJedenProcent.h"

namespace pit39 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The position of the 1% amount. The record also keeps the amount as typed, in a hidden sub-field
// of this position.
constexpr int kJedenProcentPit39 = 49;

// Part C: one row of six columns under the heading at `gora`, the revenue and costs opening
// totals window 2.
void czescDochodu(PageWriter& w, PageCursor& k, double gora, double rozmiar) {
    w.text({175, gora}, 1745, rozmiar, QStringLiteral("C. DOCHÓD / STRATA"));
    // Column headings end 130 below the heading, the letter row 30 lower and the data row 105
    // below that. With gora 1430 this gives 1300, 1270 and 1165.
    const double naglowki = gora - 130, litery = gora - 160, wiersz = gora - 265;
    // Seven edges make six columns: the wide source column from 235 to 680, then five columns of
    // 250 each.
    static constexpr double kKrawedzie[] = {235, 680, 930, 1180, 1430, 1680, 1930};
    for (int c = 0; c < 6; ++c) {
        const double x0 = kKrawedzie[c], x1 = kKrawedzie[c + 1];
        w.box({x0, naglowki}, {x1, gora});
        // The unit ends 20 inside its column, as the units of the returns' amount boxes do.
        if (c >= 1) w.text({x0, naglowki}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
        w.box({x0, litery}, {x1, naglowki});
        // Columns are lettered a to f from the column index.
        w.text({x0, litery}, x1 - x0, 36, QString(QChar(u'a' + c)), Align::Centre);
    }
    w.text({235, naglowki + 50}, 445, 36, QStringLiteral("Źródła przychodów"), Align::Centre);
    w.text({680, naglowki + 50}, 250, 36, QStringLiteral("Przychód"), Align::Centre);
    const struct {
        double x;
        QString l1, l2;
    } dwuwierszowe[] = {{930, QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                        {1180, QStringLiteral("Suma odpisów"), QStringLiteral("amortyzacyjnych")},
                        {1430, QStringLiteral("Dochód"), QStringLiteral("(b - c) + d")},
                        {1680, QStringLiteral("Strata"), QStringLiteral("c - b")}};
    for (const auto& g : dwuwierszowe) {
        w.text({g.x, naglowki + 62}, 250, 36, g.l1, Align::Centre);
        w.text({g.x, naglowki + 37}, 250, 36, g.l2, Align::Centre);
    }
    w.box({235, wiersz}, {680, litery});
    const QString zrodlo[] = {QStringLiteral("Odpłatne zbycie nieruchomości i praw"),
                              QStringLiteral("majątkowych, o których mowa"),
                              QStringLiteral("w art. 10 ust. 1"), QStringLiteral("pkt. 8 lit. a-c ustawy")};
    for (int i = 0; i < 4; ++i)
        w.text({240, litery - 30 - 25.0 * i}, 435, 36, zrodlo[i]);
    // Revenue and costs are typed or split in window 2; depreciation typed; income and loss computed.
    for (int c = 1; c <= 5; ++c) {
        const double x = kKrawedzie[c];
        // The position is read before k.caption() moves the cursor on, so the field binds to the
        // number its box shows.
        const int poz = k.position;
        w.positionBox({x, wiersz}, {250, 105}, k.caption());
        w.field(k, {{x + 20, wiersz + 30}, {210, 50}, {x + 10, wiersz + 5}, {230, 75}},
                {.editable = c <= 3, .sumator = c <= 2 ? 2 : 0, .recordPosition = poz});
    }
    // The cursor ends at the bottom of the data row, so the separator comes right under part C.
    k.y = wiersz;
}

// Part D: five rows of 80 under the heading at `gora`; the tax paid abroad opens totals window
// `oknoZagranicy` (0: none).
void czescObliczenia(PageWriter& w, PageCursor& k, double gora, double rozmiar, int oknoZagranicy) {
    w.text({175, gora}, 1745, rozmiar, QStringLiteral("D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    w.text({1680, gora}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    const struct {
        QStringList linie;
        engine::FieldSpec cechy;
    } wiersze[] = {
        {{QStringLiteral("Kwota dochodu zwolnionego na podstawie art. 21 ust. 1 pkt. 131 ustawy")}, {}},
        {{QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"),
          QStringLiteral("Od kwoty z poz. 23 należy odjąć kwotę z poz. 25.")},
         {.typ = 1, .editable = false}},
        {{QStringLiteral("Podatek od dochodów, o których mowa w art.30e ustawy")}, {.editable = false}},
        {{QStringLiteral(
             "Podatek zapłacony za granicą, o którym mowa w art. 30e ust. 8 i 9 ustawy (przeliczony na złote)")},
         {.sumator = oknoZagranicy}},
        {{QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)"),
          QStringLiteral(
              "Od kwoty z poz.27 należy odjąć kwotę z poz.28. Jeżeli wynik jest liczbą ujemną, należy wpisać 0.")},
         {.typ = 1, .editable = false, .zerowpis = true}},
    };
    for (const auto& r : wiersze) {
        QList<std::pair<double, QString>> linie;
        for (int i = 0; i < r.linie.size(); ++i)
            linie.append({gora - 30 - 25.0 * i, r.linie[i]});
        zeznania::wierszKwoty(w, k, gora - 80, linie, r.cechy, 1155);
        gora -= 80;
    }
    k.y = gora;
}

void czescKwotyDoZaplaty(PageWriter& w, PageCursor& k, const StronaDruga& o) {
    w.text({175, 2680}, 1745, o.rozmiarNaglowkow, QStringLiteral("E. KWOTA DO ZAPŁATY"));
    // The year's footnote mark goes into the caption, for example "4)" in 2019.
    const QString zaokraglenie = QStringLiteral("(po zaokrągleniu do pełnych złotych %1)").arg(o.przypisZaokraglenia);
    w.text({1680, 2675}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    const struct {
        QList<std::pair<double, QString>> linie; // (distance below the row's top, text)
        engine::FieldSpec cechy;
    } wiersze[] = {
        {{{30,
           QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
          {55, QStringLiteral(
                   "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 31, 32, 33 oraz w części F")},
          {80, zaokraglenie}},
         {.sumator = o.kalkulatory ? 97 : 0}},
        {{{30, QStringLiteral(
                   "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art.30a ust.1")},
          {55, QStringLiteral("pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
         {.sumator = o.kalkulatory ? 99 : 0}},
        {{{30, QStringLiteral(
                   "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
          {75, QStringLiteral("Kwota z poz. 32 nie może przekroczyć kwoty z poz. 31.")}},
         {.sumator = o.kalkulatory ? 99 : 0}},
        {{{30,
           QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu do ")},
          {55, QStringLiteral("pełnych złotych %1)").arg(o.przypisZaokraglenia)},
          {80, QStringLiteral("Od kwoty z poz.31 należy odjąć kwotę z poz.32.")}},
         {.editable = false, .zerowpis = true}},
        {{{30, QStringLiteral("KWOTA DO ZAPŁATY")}, {55, QStringLiteral("Sumya kwot z poz.29, 30 i 33.")}},
         {.editable = false, .zerowpis = true}},
    };
    double gora = 2675;
    // Rows bind to 30 to 34 in turn. With kalkulatory set, 30 opens window 97 and both 31 and 32
    // open window 99, the windows whose rows the record declares under 30 and 31.
    for (const auto& r : wiersze) {
        QList<std::pair<double, QString>> linie;
        for (const auto& [odGory, tekst] : r.linie)
            linie.append({gora - odGory, tekst});
        // Only the row bound to 32 takes the year's offset; every other row uses 5.
        zeznania::wierszKwoty(w, k, gora - 80, linie, r.cechy, 1175, k.position == 32 ? o.przesuniecie32 : 5);
        gora -= 80;
    }
    // Five rows of 80 starting from 2675 leave the cursor at 2275.
    k.y = gora;
}

void czescZalacznikow(PageWriter& w, PageCursor& k, double rozmiar) {
    w.text({175, 1230}, 1745, rozmiar, QStringLiteral("J. INFORMACJE O ZAŁĄCZNIKACH"));
    w.text({235, 1200}, 1745, 36, QStringLiteral("W poz. 53 należy podać liczbę załączników."));
    const int poz = k.position;
    w.positionBox({235, 1120}, {1695, 80}, k.caption(QStringLiteral(". PIT/ZG")));
    // Position 53 is not editable; the computation writes the PIT/ZG count into it.
    w.field(k, {{255, 1127}, {1655, 50}, {245, 1127}, {1675, 50}},
            {.typ = 1, .dl = 100, .editable = false, .recordPosition = poz});
    k.y = 1120;
}

// The taxpayer signs on paper: 54 is a caption box without a field.
void czescPodpisu(PageWriter& w, PageCursor& k, double rozmiar) {
    w.text({175, 1055}, 1745, rozmiar, QStringLiteral("K. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    w.positionBox({235, 975}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    // The taxpayer's box has already taken 54 without a field, so the proxy field binds to 55, the
    // table's pelnomocnik.
    const int poz = k.position;
    w.positionBox({835, 975}, {1095, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{855, 982}, {1055, 50}, {845, 982}, {1075, 50}},
            {.typ = 0, .dl = 400, .recordPosition = poz});
    k.y = 975;
}

} // namespace

void czesciCiD(PageWriter& w, PageCursor& k, double goraC, double goraD, double rozmiar, int oknoZagranicy) {
    // The caller gives both heading heights; the separator between C and D goes wherever part C
    // left the cursor.
    czescDochodu(w, k, goraC, rozmiar);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescObliczenia(w, k, goraD, rozmiar, oknoZagranicy);
}

void ZmianaPit39(int strona, int pole, bool wymus) {
    // Page 1's NIP/PESEL boxes react to the change before the engine's page change. When page 1 is
    // not open, only the engine step runs.
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    engine::ZmianaStrony(1, strona, pole, wymus);
}

void stronaDruga(PageWriter& w, UstawieniaStron u, const StronaDruga& o) {
    sections::VIZORU(w, u.styl());
    // The grey shade spans 975 to 2735, from part K's boxes to above part E's heading.
    w.shade({165, 975}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Page 2 keeps a cursor of its own, starting at the sections' top; its numbering must meet the
    // record's page 2 fields, which begin at 30.
    PageCursor k{sections::kSectionsTop, 30, 1};
    czescKwotyDoZaplaty(w, k, o);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // F is the letter of the first shared part, 29 is the tax the 1% is taken from, and
    // kJedenProcentPit39 is the 1% field.
    zeznania::czesciOdArt44DoInformacji(w, k, u.styl(), u'F', 29, kJedenProcentPit39, 10, o.rozmiarNaglowkow);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescZalacznikow(w, k, o.rozmiarNaglowkow);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescPodpisu(w, k, o.rozmiarNaglowkow);
    // The year's explanations are drawn last, below the signature.
    o.objasnienia(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-39"), o.wariant, 2, kStron);
}

void ZmianaPit39_2(int strona, int pole, bool wymus) {
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kJedenProcentPit39);
    engine::ZmianaStrony(2, strona, pole, wymus);
}

} // namespace pit39
