/*
 * Draws the parts of the PIT-37 pages that years share: page 1's head and conditions, the method
 * of taxation, the persons' identification, the income table, rows of amounts by person, and page
 * 4's annexes, refund-account and signature sections. Every drawing function writes through a
 * PageWriter and advances a PageCursor. It reads `k.position` before `k.caption()` and binds the
 * next field to that number, so position numbers follow the order in which the functions are
 * called. The `dy` arguments shift a whole page-4 section vertically. The change handlers pass an
 * edit to page 1's identifiers, the form data and the child-relief rows, then redraw the page.
 */
#include "returns/pit37/pages/Pit37Czesci.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/WpisanyJedenProcent.h"

namespace pit37 {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;
using UstawieniaStron = zeznania::UstawieniaStron;

namespace {

// One line of page 1's conditions at baseline `y`. An empty `numer` continues the point above it.
struct PunktWarunku {
    double y;
    const char* numer;
    const char* tekst;
};

constexpr PunktWarunku kWarunki[] = {
    {2235, "1)",
     "uzyskali przychody ze źródeł położonych na terytorium Rzeczypospolitej Polskiej (podlegające opodatkowaniu na ogólnych zasadach przy zastosowaniu"},
    {2210, "",
     "skali podatkowej) wyłącznie za pośrednictwem płatników lub innych podmiotów obowiązanych do sporządzenia imiennej informacji o wysokości tych"},
    {2185, "", "dochodów (przychodów),"},
    {2155, "2)",
     "nie prowadzili pozarolniczej działalności gospodarczej oraz działów specjalnych produkcji rolnej opodatkowanych na ogólnych zasadach przy zastosowaniu"},
    {2130, "", "skali podatkowej,"},
    {2100, "3)", "nie są obowiązani doliczać do uzyskanych dochodów dochodów małoletnich dzieci,"},
    {2070, "4)", "nie obniżają dochodów o straty z lat ubiegłych,"},
    {2040, "5)", "nie odliczają tzw. minimalnego podatku dochodowego,"},
};

// Taxpayer's and spouse's identification: with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresStrony1{
    .kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false, .poczta = false};

// Column grid of the income table: left edges of columns b to f.
constexpr double kKolumnaD[] = {680, 930, 1180, 1430, 1680};
// Equals the step between the columns in kKolumnaD, so the boxes abut. The last one ends at 1680 +
// 250 = 1930, the form's right edge.
constexpr double kSzerokoscD = 250;

using enum Kolumna;
using WierszD = WierszDochodow;

// Tak applies always and Wspolnie only in a joint settlement. Any other value never applies.
bool dotyczy(Kto k, bool wspolnie) {
    return k == Kto::Tak || (k == Kto::Wspolnie && wspolnie);
}

} // namespace

// --- page 1 ---------------------------------------------------------------------------------

void ZmianaPit37(int strona, int pole) {
    // The identifier section on page 1 sees each change first, when that page is open, and then
    // the change goes to the form.
    engine::FormSession& s = engine::session();
    if (engine::Formularz* p1 = s.F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_2(*p1, pole);
    engine::ZmianaStrony(1, strona, pole);
}

void glowaStrony1(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // The cursor starts again at the top of the sections.
    k = {sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_2(w, k, u.wspolnie);
    // k.y goes back to the top after the identifier block, so the document number and status start
    // level with it rather than below it.
    k.y = sections::kSectionsTop;
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny);
    w.shade({165, 2035}, {1930, 2575}, okno.FormKolor);
    w.text({175, 2500}, 0, 70, QStringLiteral("PIT-37"));
    // Centred right of the form's name, which it would run into across the full width.
    w.text(
        {360, 2510}, 1560, 36,
        QStringLiteral(
            "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."),
        Align::Centre);
    w.text({790, 2440}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI"));
    w.text({600, 2400}, 0, 50, QStringLiteral("OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"));
    w.text({600, 2360}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);

    // Tax year, one character per box; the computation writes the set's year.
    const int rok = k.position;
    w.positionBox({1200, 2320}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year is not editable and is written one character to a box, four boxes.
    w.field(k, {{1320, 2325}, {260, 50}, {1210, 2325}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    w.text({175, 2265}, 1745, 36,
           QStringLiteral("Formularz przeznaczony jest dla podatników, którzy w roku podatkowym:"));
    // The conditions are one paragraph, set in one glyph width.
    QList<PageWriter::Line> warunki;
    // A point's number is drawn on its own at x 175. Its text joins the paragraph at x 215, so
    // numbered and continued lines align.
    for (const PunktWarunku& p : kWarunki) {
        if (*p.numer) w.text({175, p.y}, 1745, 36, QString::fromUtf8(p.numer));
        warunki.append({{215, p.y}, QString::fromUtf8(p.tekst)});
    }
    w.paragraph(warunki, 1705, 36);
}

void sposobOpodatkowania(PageWriter& w, PageCursor& k, UstawieniaStron u,
                         const QList<OpcjaOpodatkowania>& opcje, const QString& uwaga1,
                         const QString& uwaga2) {
    // Each option's label lines step 30 units down from 1825.
    w.positionBox({165, 1705}, {1765, 210},
                  QStringLiteral("Wybór sposobu opodatkowania (zaznaczyć właściwe kwadraty):"));
    const int sposob = k.position;
    w.text({185, 1825}, 0, 36, k.caption());
    for (const OpcjaOpodatkowania& o : opcje)
        for (int i = 0; i < o.linie.size(); ++i)
            w.text({o.x, 1825.0 - 30 * i}, 0, 36, o.linie[i]);
    // A single person's return is fixed at method 1. In a joint settlement it starts at 2 and may
    // be changed.
    w.field(k, {{245, 1837}, {1200, 20}, {175, 1770}, {1745, 105}},
            {.tresc = u.wspolnie ? QStringLiteral("2") : QStringLiteral("1"),
             .typ = 20,
             .dl = 4,
             .editable = u.wspolnie,
             .recordPosition = sposob});

    // Art. 29 ust. 4 for the taxpayer and the spouse.
    const int podatnik = k.position;
    w.text({185, 1735}, 0, 36, k.caption());
    w.text({275, 1735}, 0, 36, QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik"));
    // `k.caption()` is what moves the cursor on. `podatnik` and `malzonek` are read on either side
    // of one caption, and each binds its own field.
    const int malzonek = k.position;
    w.text({1065, 1735}, 0, 36, k.caption());
    w.text({1155, 1735}, 0, 36, QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek"));
    w.field(k, {{245, 1747}, {20, 20}, {175, 1741}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = podatnik});
    w.field(k, {{1125, 1747}, {20, 20}, {1055, 1741}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = u.wspolnie, .recordPosition = malzonek});

    w.positionBox({165, 1675}, {1765, 60}, QString());
    w.paragraph({{{175, 1705}, uwaga1}, {{175, 1680}, uwaga2}}, 1745, 36);
    // The cursor ends at the bottom of the notes box, where part B begins.
    k.y = 1675;
}

void daneOsobCzesciB(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    const QString podtytuly[] = {QStringLiteral("B.1. DANE PODATNIKA"), QStringLiteral("B.2. DANE MAŁŻONKA")};
    // Each person's block starts with a rule at the current k.y and a subtitle, and the cursor
    // drops 40 before the identification. The spouse's identification can be filled in only
    // jointly.
    for (int osoba = 0; osoba < 2; ++osoba) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46, podtytuly[osoba]);
        k.y -= 40;
        sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, osoba == 0 || u.wspolnie, kAdresStrony1);
    }
}

// --- income table ---------------------------------------------------------------------------

void blokDochodow(PageWriter& w, PageCursor& k, UstawieniaStron u, int osoba, const UkladDochodow& uklad) {
    // `osoba` is 1 (taxpayer) or 2 (spouse) and picks the block's top and subtitle.
    const double t = uklad.gora[osoba - 1];
    const double xa = uklad.xEtykiet;
    const bool wpisywalna = osoba == 1 || u.wspolnie;
    const QString slowo = osoba == 1 ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
    w.line({165, t}, {1930, t});
    w.text({175, t - 40}, 1700, 46, uklad.podtytul[osoba - 1]);
    double r = t - 40;
    // Only the taxpayer's block draws the column heads and letters. The spouse's rows start 40
    // below its subtitle, the taxpayer's at t − 135, under the letter row.
    if (osoba == 1) {
        w.box({xa, t - 110}, {680, t - 40});
        for (double x : kKolumnaD)
            w.box({x, t - 110}, {x + kSzerokoscD, t - 40});
        w.text({xa, t - 85}, 445, 36, QStringLiteral("Źródła przychodów"), Align::Centre);
        w.text({680, t - 85}, 250, 36, QStringLiteral("Przychód"), Align::Centre);
        const QStringList naglowki[] = {
            {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
            {QStringLiteral("Dochód"), QStringLiteral("(b-c)")},
            {QStringLiteral("Strata"), QStringLiteral("(c-b)")},
            {QStringLiteral("Zaliczka pobrana"), QStringLiteral("przez płatnika")}};
        // Three lines share the 70-unit row: the heads stand a line's cap height apart, so
        // that the second does not run into the units below it.
        for (int i = 0; i < 4; ++i) {
            w.text({kKolumnaD[i + 1], t - 68}, 250, 36, naglowki[i][0], Align::Centre);
            w.text({kKolumnaD[i + 1], t - 89}, 250, 36, naglowki[i][1], Align::Centre);
        }
        // Columns b to e read "zł, gr". Column f reads "zł" alone, and its fields are whole
        // amounts (typ 1, as for `calkowite` rows below).
        for (int i = 0; i < 5; ++i)
            w.text({kKolumnaD[i], t - 110}, 230, 36,
                   i < 4 ? QStringLiteral("zł,  gr") : QStringLiteral("     zł"), Align::Right);
        w.box({xa, t - 135}, {680, t - 110});
        w.text({xa, t - 137}, 680 - xa, 36, QStringLiteral("a"), Align::Centre);
        const char* litery = "bcdef";
        for (int i = 0; i < 5; ++i) {
            w.box({kKolumnaD[i], t - 135}, {kKolumnaD[i] + kSzerokoscD, t - 110});
            w.text({kKolumnaD[i], t - 137}, 250, 36, QString(QChar::fromLatin1(litery[i])), Align::Centre);
        }
        r = t - 135;
    }

    int numer = 1;
    const double xl = uklad.xLinii, sl = uklad.szerokoscLinii;
    for (const WierszD& wiersz : *uklad.wiersze) {
        // The last row of the layout is the total.
        const bool razem = numer == int(uklad.wiersze->size());
        w.box({xa, r - wiersz.wysokosc}, {680, r});
        // The total's number is narrowed to end where its larger "RAZEM" begins.
        w.text({uklad.xNumeru, r - (razem ? uklad.numerRazem : 30)}, razem ? xl - uklad.xNumeru - 2 : 415,
               razem ? uklad.rozmiarRazem : 36, QString::number(numer) + QStringLiteral("."));
        if (razem) {
            w.text({xl, r - 40}, sl, uklad.rozmiarRazem, QStringLiteral("RAZEM"));
            w.text({xl, r - 80}, sl, 36, QStringLiteral("Suma kwot z wierszy od 1 do 5."));
        }
        for (int i = 0; i < wiersz.etykieta.size(); ++i)
            w.text({xl, r - 30 - wiersz.odstep * i}, sl, 36, wiersz.etykieta[i]);
        // The first position in the row whose cell lies below the row's top (`odGory` > 0). The
        // notes refer to it.
        int dolnePierwsza = 0;
        for (const KomorkaDochodu& c : wiersz.komorki) {
            const double x = kKolumnaD[static_cast<int>(c.kolumna)];
            const double gora = r - c.odGory;
            const int poz = k.position;
            if (c.odGory > 0 && dolnePierwsza == 0) dolnePierwsza = poz;
            w.positionBox({x, gora - c.wysokosc}, {kSzerokoscD, c.wysokosc}, k.caption());
            const bool edytowalne = c.wpisywana && wpisywalna;
            // Window numbers are 10 + c.okno for the taxpayer and 20 + c.okno for the spouse, the
            // record's windows. A spouse cell with okno 3 sums into window 23. The value is 0 when
            // the cell is not editable, the set has no additional totals or the cell has no window
            // (okno < 0).
            const int okno = edytowalne && u.dodatkoweSumatory && c.okno >= 0 ? 10 * osoba + c.okno : 0;
            w.field(k,
                    {{x + 20, gora - 75}, {210, 50}, {x + 10, gora - c.glebokosc}, {230, c.glebokosc - 25}},
                    {.typ = c.kolumna == F ? 1 : 3,
                     .editable = edytowalne,
                     .sumator = okno,
                     .recordPosition = poz});
        }
        if (!wiersz.uwaga.isEmpty()) {
            // Notes start under the top of the row's last cell. They step 22 units in row 1 and 25
            // in the others.
            const double l = r - wiersz.komorki.back().odGory;
            const double krok = numer == 1 ? 22 : 25;
            for (int i = 0; i < wiersz.uwaga.size(); ++i) {
                QString linia = wiersz.uwaga[i];
                // Only one branch applies, tested from %3 down. `arg` fills the lowest-numbered
                // marker first, so with dolnePierwsza 45 the marker %2 becomes 46.
                if (linia.contains(QStringLiteral("%3")))
                    linia = linia.arg(dolnePierwsza + 1).arg(slowo);
                else if (linia.contains(QStringLiteral("%2")))
                    linia = linia.arg(dolnePierwsza + 1);
                else if (linia.contains(QStringLiteral("%1")))
                    linia = linia.arg(dolnePierwsza);
                w.text({xl, l - 30 - krok * i}, sl, 36, linia);
            }
        }
        r -= wiersz.wysokosc;
        ++numer;
    }
}

// --- rows of amounts by person --------------------------------------------------------------

void wierszKwot(PageWriter& w, PageCursor& k, const WierszKwot& r, bool wspolnie) {
    const double h = r.wysokosc;
    const double t = k.y;
    w.box({235, t - h}, {1430, t});
    for (const LiniaEtykiety& l : r.linie)
        w.text({245, t - l.odGory}, l.szerokosc, 36, QString::fromUtf8(l.tekst));
    // A row of two fields puts them 250 wide at 1430 and 1680. A single field spans both, 500
    // wide.
    const bool dwie = r.pola.size() == 2;
    const double szer = dwie ? 250 : 500;
    for (int i = 0; i < r.pola.size(); ++i) {
        const PoleKwoty& p = r.pola[i];
        const double x = 1430 + 250 * i;
        const int poz = k.position;
        w.positionBox({x, t - h}, {szer, h}, k.caption());
        const bool edytowalne = dotyczy(p.edycja, wspolnie);
        // Rows taller than 80 get a deeper input area (75 instead of 50).
        const double dolObszaru = h > 80 ? t - 100 : t - 75;
        w.field(k,
                {{x + 20, t - 75}, {szer - 40, 50}, {x + 10, dolObszaru}, {szer - 20, h > 80 ? 75.0 : 50.0}},
                {.typ = p.calkowite ? 1 : 3,
                 .editable = edytowalne,
                 .sumator = edytowalne ? p.okno : 0,
                 .zerowpis = dotyczy(p.zera, wspolnie),
                 .pozwalajWpisacPustePole = dotyczy(p.puste, wspolnie),
                 .recordPosition = poz});
    }
    // The cursor moves down by the row's height, so the next row starts under it.
    k.y = t - h;
}

void wierszeKwot(PageWriter& w, PageCursor& k, const QList<WierszKwot>& rows, bool wspolnie) {
    for (const WierszKwot& r : rows)
        wierszKwot(w, k, r, wspolnie);
}

// `jedenProcent` is the page's 1% position, 0 when the page has none. The typed 1% amount is
// recorded before the change reaches the form.
void zmianaStronyUlgi(int strona, int pole, int ulga, int jedenProcent) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    if (jedenProcent) zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, jedenProcent);
    const bool zmienione = engine::ZmianaWFormularzu(*fd, strona, pole);
    // The child-relief rows are set exactly once on either path. With no change in the form, the
    // page is redrawn only when setting them reports a change.
    if (!zmienione && !zeznania::ustawPolaUlgiNaDzieci(ulga)) return;
    if (zmienione) zeznania::ustawPolaUlgiNaDzieci(ulga);
    // `strona` counts from 1 and the page list from 0.
    if (engine::Formularz* p = s.F.value(strona - 1)) p->PrzerysujPola(false, pole);
}

// --- page 4 ---------------------------------------------------------------------------------

void teksty(PageWriter& w, const QList<TekstNa>& linie, double szerokosc, double rozmiar) {
    QList<PageWriter::Line> akapit;
    for (const TekstNa& t : linie)
        akapit.append({{t.x, t.y}, t.tekst});
    // Lines given together are set as one paragraph. A width of 0 is used for the short labels
    // beside boxes.
    w.paragraph(akapit, szerokosc, rozmiar);
}

void czescZalacznikow(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar) {
    // Positions of the section, from p0: p0 to p0 + 3 are the four counts (PIT/O, certificate,
    // PIT-2K, PIT/D), p0 + 4 whose return, p0 + 5 form code and p0 + 6 the spouse's data. The
    // instructions name them before they are captioned, so `n` computes them from p0.
    const int p0 = k.position;
    const auto n = [p0](int i) { return QString::number(p0 + i); };
    w.text({175, 2160 + dy}, 1745, rozmiar, litera + QStringLiteral(". INFORMACJE O ZAŁĄCZNIKACH"));
    teksty(
        w,
        {{245, 2130 + dy,
          QStringLiteral(
              "W poz. %1-%2 należy podać liczbę załączników. Poz. %3 i %4 wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie.")
              .arg(n(0), n(3), n(4), n(5))},
         {245, 2105 + dy,
          QStringLiteral("Jeśli w poz. %1 zaznaczono kwadrat nr 2, należy wypełnić poz. %2.")
              .arg(n(4), n(6))}},
        1685);
    const double kolumny[] = {235, 659, 1083, 1507};
    for (int i = 0; i < 4; ++i)
        w.box({kolumny[i], 2050 + dy}, {i < 3 ? kolumny[i + 1] : 1930, 2105 + dy});
    w.text({235, 2062 + dy}, 424, 36, QStringLiteral("PIT/O"), Align::Centre);
    w.text({659, 2073 + dy}, 424, 36, QStringLiteral("Certyfikat"), Align::Centre);
    w.text({659, 2051 + dy}, 424, 36, QStringLiteral("rezydencji"), Align::Centre);
    w.text({1083, 2062 + dy}, 424, 36, QStringLiteral("PIT-2K"), Align::Centre);
    w.text({1507, 2062 + dy}, 423, 36, QStringLiteral("PIT/D"), Align::Centre);
    // Attachment counts.
    for (int i = 0; i < 4; ++i) {
        const double x = kolumny[i];
        const double szer = i < 3 ? 424 : 423;
        const int poz = k.position;
        w.positionBox({x, 1965 + dy}, {szer, 85}, k.caption());
        w.field(k, {{x + 20, 1970 + dy}, {szer - 40, 50}, {x + 10, 1973 + dy}, {szer - 20, 47}},
                {.typ = 1, .dl = 100, .recordPosition = poz});
    }
    // Which return the PIT/D goes with: whose, and its form code.
    w.shade({235, 1860 + dy}, {1083, 1965 + dy}, 0);
    // The choice's frame reaches 2 units under the row, as on paper.
    w.area({235, 1858 + dy}, {1083, 1965 + dy});
    const int czyje = k.position;
    // The text beside the number starts a blank after it.
    w.text({245, 1933 + dy}, 50, 36, k.caption());
    teksty(w,
           {{300, 1933 + dy, "Załącznik PIT/D dołącza do swojego zeznania"},
            {300, 1910 + dy, "(zaznaczyć właściwy kwadrat)"}},
           773);
    teksty(w, {{325, 1865 + dy, "1. podatnik"}, {695, 1865 + dy, "2. małżonek"}}, 0);
    w.field(k, {{295, 1874 + dy}, {400, 20}, {245, 1858 + dy}, {828, 57}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 2, .recordPosition = czyje});
    w.shade({1083, 1860 + dy}, {1930, 1965 + dy}, 0);
    w.area({1083, 1858 + dy}, {1930, 1965 + dy});
    const int kod = k.position;
    w.text({1093, 1933 + dy}, 50, 36, k.caption());
    teksty(w,
           {{1148, 1933 + dy, "Kod formularza, do którego został dołączony załącznik PIT/D"},
            {1148, 1910 + dy, "(zaznaczyć właściwy kwadrat)"}},
           773);
    teksty(w,
           {{1173, 1865 + dy, "1. PIT-28"}, {1473, 1865 + dy, "2. PIT-36"}, {1773, 1865 + dy, "3. PIT-37"}},
           0);
    w.field(k, {{1143, 1874 + dy}, {600, 20}, {1093, 1858 + dy}, {827, 57}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 3, .recordPosition = kod});
    const int malzonek = k.position;
    w.positionBox(
        {235, 1730 + dy}, {1695, 130},
        k.caption(QStringLiteral(
            ". Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd skarbowy, do którego został złożony załącznik PIT/D")));
    // The spouse's data is one position with two lines, sub-fields 1 and 2, of 160 characters
    // each.
    for (int linia = 1; linia <= 2; ++linia)
        w.field(k, {{255, 1835 + dy - 50 * linia}, {1655, 50}, {245, 1835 + dy - 50 * linia}, {1675, 50}},
                {.typ = 0, .dl = 160, .recordPosition = malzonek, .recordSub = linia});
    k.y = 1730 + dy;
}

void czescRachunku(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar,
                   const QString& podpisOsoby, const QString& podpisPosiadacza) {
    w.text({175, 1665 + dy}, 1745, rozmiar,
           litera + QStringLiteral(". RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    teksty(
        w,
        {{235, 1635 + dy,
          "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub spółdzielczej kasy oszczędnościowo-kredytowej (SKOK),"},
         {235, 1610 + dy,
          "inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się wyłącznie rachunek, którego posiadaczem"},
         {235, 1585 + dy,
          "(współposiadaczem) jest podatnik lub małżonek. Wskazanie rachunku, którego posiadaczem (współposiadaczem) nie jest podatnik, a jest nim"},
         {235, 1560 + dy,
          "małżonek, jest możliwe jedynie w przypadku zaznaczenia w poz. 6 kwadratu nr 2. Wskazany rachunek aktualizuje poprzednio zgłoszony rachunek"},
         {235, 1535 + dy,
          QStringLiteral("służący do zwrotu podatku lub nadpłaty osoby wskazanej w poz. %1.")
              .arg(k.position)}},
        1685); // to the form's right edge
    const int osoba = k.position;
    w.positionBox({235, 1460 + dy}, {1695, 80}, k.caption(podpisOsoby));
    teksty(w, {{800, 1470 + dy, "1. podatnik"}, {1200, 1470 + dy, "2. małżonek"}}, 0);
    // The owner is one position whose two marks are sub-fields 1 (taxpayer) and 2 (spouse), as the
    // e-declaration reads them.
    w.field(k, {{770, 1480 + dy}, {20, 20}, {740, 1465 + dy}, {400, 50}},
            {.typ = 22, .dl = 1, .recordPosition = osoba, .recordSub = 1});
    w.field(k, {{1170, 1480 + dy}, {20, 20}, {1140, 1465 + dy}, {400, 50}},
            {.typ = 22, .dl = 1, .recordPosition = osoba, .recordSub = 2});
    const QString podpisy[] = {
        podpisPosiadacza,
        QStringLiteral(
            ". Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)")};
    // The holder's and the country's positions follow the owner's, 80 units apart.
    for (int i = 0; i < 2; ++i) {
        const double y = 1380 + dy - 80 * i;
        const int poz = k.position;
        w.positionBox({235, y}, {1695, 80}, k.caption(podpisy[i]));
        w.field(k, {{255, y + 5}, {1655, 50}, {245, y + 5}, {1675, 50}},
                {.typ = 0, .dl = 160, .recordPosition = poz});
    }
    // The IBAN is sub-field 1 and the SWIFT code sub-field 2. The e-declaration writes the account
    // only when the IBAN is not blank.
    const int rachunek = k.position;
    w.positionBox({235, 1220 + dy}, {1695, 80},
                  k.caption(QStringLiteral(
                      ". Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)")));
    teksty(w, {{245, 1230 + dy, "1. Numer IBAN:"}, {1400, 1230 + dy, "2. Kod SWIFT:"}}, 0);
    w.field(k, {{455, 1225 + dy}, {920, 50}, {445, 1225 + dy}, {940, 50}},
            {.typ = 0, .dl = 160, .recordPosition = rachunek, .recordSub = 1});
    w.field(k, {{1610, 1225 + dy}, {300, 50}, {1600, 1225 + dy}, {320, 50}},
            {.typ = 0, .dl = 160, .recordPosition = rachunek, .recordSub = 2});
    k.y = 1220 + dy;
}

void czescOswiadczenia(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar,
                       const QStringList& oswiadczenie, double szerokosc) {
    w.text({175, 985 + dy}, 1745, rozmiar,
           litera + QStringLiteral(". OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"));
    QList<TekstNa> linie;
    // Each statement line sits 25 units under the one before, from 965.
    for (int i = 0; i < oswiadczenie.size(); ++i)
        linie.append({235, 965 + dy - 25.0 * i, oswiadczenie[i]});
    teksty(w, linie, szerokosc);
    // The signatures have cells and no fields.
    w.positionBox({235, 835 + dy}, {500, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.positionBox({735, 835 + dy}, {500, 80}, k.caption(QStringLiteral(". Podpis małżonka")));
    // The two signature captions take two positions without fields, so the proxy's position comes
    // two after them.
    const int pelnomocnik = k.position;
    w.positionBox({1235, 835 + dy}, {695, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{1255, 842 + dy}, {655, 50}, {1245, 842 + dy}, {675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = pelnomocnik});
    // The cursor ends at the bottom of the signature row.
    k.y = 835 + dy;
}

} // namespace pit37
