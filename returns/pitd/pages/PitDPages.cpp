/*
 * Draws the two PIT/D pages and declares their fields in a single walk down each page. Each RYSUJ
 * function moves a PageCursor down from the top, drawing boxes, text and position boxes. Each
 * field is declared through the writer together with the cursor and bound to the record position
 * read from the cursor just before its position box is captioned. The row helpers take their top
 * from the cursor's y and lower it by the row's height afterwards, while headings are drawn at
 * fixed y values that have to stay in step with those steps. Notes that name main-return positions
 * take their numbers from the year's table, and zrobStronePitD wraps either walk into a page with
 * its field count and change hook.
 */
#include "returns/pitd/pages/PitDPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitd/PitDCompute.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "suite/Edition.h"

#include <vector>

namespace pitd {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The total that NUMERSTRONY prints on both pages; zrobStronePitD builds only page 1 or page 2.
constexpr int kStron = 2;

// A line of a row's description, `dol` below the row's top.
struct Linia {
    // The two constructors let a row's lines mix literal UTF-8 text with formatted QStrings, such
    // as the notes built by poz.
    Linia(double d, const char* t) : dol(d), tekst(QString::fromUtf8(t)) {}
    Linia(double d, QString t) : dol(d), tekst(std::move(t)) {}
    // Distance down from the row's top to where the line is drawn; for example, 30 in an 80-high
    // row puts the line at T - 30.
    double dol;
    QString tekst;
};

// A note that names a main return's position.
QString poz(const char* tekst, int n) {
    // QString::arg fills the lowest-numbered marker, so %1 takes n; for example, "do poz. %1" with
    // 45 gives "do poz. 45".
    return QString::fromUtf8(tekst).arg(n);
}
// The chained arg calls fill %1 with n and then %2 with m, which lets one note name both the
// PIT-36 and the PIT-37 position.
QString poz(const char* tekst, int n, int m) {
    return QString::fromUtf8(tekst).arg(n).arg(m);
}

// A row of one amount in the column at x 1630: its description in a box from `x1`, the field's
// frame `ramkaDol` below the top and `ramkaWys` high.
struct WierszKwoty {
    // Rows start at 235 or, indented, at 285; the description's width is 1630 - x1 - 20, which
    // gives 1375 or 1325.
    double x1;
    std::vector<Linia> opis;
    // False only for the "Ogółem" rows, whose descriptions say they are sums of other positions.
    bool edytowalny = true;
    // Row height, used by the description box, the position box and the cursor step alike.
    double h = 80;
    // With these defaults the field's frame spans T - 75 to T - 25, the same band as the field's
    // text.
    double ramkaDol = 75, ramkaWys = 50;
};

// A row of the spouses' request: its description, the taxpayer's and the spouse's amounts.
struct WierszWniosku {
    std::vector<Linia> opis;
};

// Each line is drawn at T - dol, `szer` wide and at size 36, so a row's lines are placed by their
// dol values, not by their order in the list.
void opis(PageWriter& w, double x, double T, double szer, const std::vector<Linia>& linie) {
    for (const Linia& l : linie)
        w.text({x, T - l.dol}, szer, 36, l.tekst);
}

// Each row starts at the cursor's current y, gets one amount field and lowers the cursor by its
// height, so the rows stack without gaps and k.y ends at the bottom of the last row.
void wierszeKwot(PageWriter& w, PageCursor& k, const std::vector<WierszKwoty>& wiersze) {
    for (const WierszKwoty& r : wiersze) {
        const double T = k.y;
        // Description box from x1 to the amount column; the position box then covers 1630 to 1930.
        w.box({r.x1, T - r.h}, {1630, T});
        opis(w, r.x1 + 10, T, 1630 - r.x1 - 20, r.opis);
        // Read before positionBox captions the box, and that value is the field's record position.
        const int poz = k.position;
        w.positionBox({1630, T - r.h}, {300, r.h}, k.caption());
        // The text always sits at T - 75 and is 50 high; only the frame follows ramkaDol and
        // ramkaWys, so a taller row keeps its text at the same depth below its top.
        w.field(k, {{1650, T - 75}, {260, 50}, {1640, T - r.ramkaDol}, {280, r.ramkaWys}},
                {.typ = 3, .dl = -1, .editable = r.edytowalny, .recordPosition = poz});
        k.y -= r.h;
    }
}

// The request's rows under its column heads: the taxpayer's column at 1430, the spouse's at 1680.
void wierszeWniosku(PageWriter& w, PageCursor& k, const std::vector<WierszWniosku>& wiersze) {
    // Each row is a fixed 80 high and gets two amount fields in turn, taxpayer then spouse, each
    // bound to the position read just before its own position box.
    for (const WierszWniosku& r : wiersze) {
        const double T = k.y;
        w.box({235, T - 80}, {1430, T});
        opis(w, 245, T, 1175, r.opis);
        // The taxpayer's box spans 1430 to 1680 and the spouse's 1680 to 1930, each 250 wide.
        for (double x : {1430.0, 1680.0}) {
            const int poz = k.position;
            w.positionBox({x, T - 80}, {250, 80}, k.caption());
            w.field(k, {{x + 20, T - 75}, {210, 50}, {x + 10, T - 75}, {230, 50}},
                    {.typ = 3, .dl = -1, .editable = true, .recordPosition = poz});
        }
        k.y -= 80;
    }
}

// The defaults give a part-title line at size 46 across the full width from x 175; explanatory
// notes pass size 36 and a narrower box.
void naglowek(PageWriter& w, double y, const char* tekst, double rozmiar = 46, double x = 175, double szer = 1745) {
    w.text({x, y}, szer, rozmiar, QString::fromUtf8(tekst));
}

// The double rule above a part, then its title.
void czesc(PageWriter& w, PageCursor& k, double y, const char* tytul, const TabelaPitD& t) {
    // The separator is drawn through the cursor, while the title goes at the fixed y the caller
    // gives, at the part-title size from the year's table.
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    naglowek(w, y, tytul, t.rozmiarCzesci);
}

} // namespace

// Page 1 is walked in order: the title block and year, then part A with both people's
// identification, then part B's interest, acquired-rights and total rows, each followed by the
// spouses' request where the form has one.
void RYSUJPITD(PageWriter& w, UstawieniaStron u, const TabelaPitD& t) {
    const bool malzonek = u.malzonek;
    // Page 1's positions start at 1 at the top of the sections area.
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::naglowekZalacznika(w, k, u.styl(), malzonek, QStringLiteral("PIT/D"));
    w.text({400, 2485}, 1600, 60, QStringLiteral("INFORMACJA O ODLICZENIU WYDATKÓW MIESZKANIOWYCH"));
    w.text({300, 2400}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    w.positionBox({900, 2390}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year field is bound to position 3 directly rather than to the cursor's position, and it
    // cannot be typed into.
    w.field(k, {{1020, 2395}, {260, 50}, {910, 2395}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 3});

    // From here the layout uses absolute y: k.y is set rather than lowered, so the part A block
    // starts at 2300 whatever height the header took.
    k.y = 2300;
    // The grey band from y 455 to 2300 is drawn before anything else on this part of the page.
    w.shade({165, 455}, {1930, k.y}, engine::oknoFormularza().FormSzary);
    const char* noty[] = {
        "Załącznik do zeznań: PIT-28, PIT-36 i PIT-37.",
        ("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie albo wspólnie z małżonkiem) składają jeden załącznik PIT/D,"),
        "podając w nim dane identyfikacyjne obojga małżonków.",
        "Zasada ta nie dotyczy małżonków, w stosunku do których orzeczono separację.",
    };
    // Four note lines at 2270, 2245, 2220 and 2195, 25 apart, at size 36.
    for (int i = 0; i < 4; ++i)
        naglowek(w, 2270 - 25.0 * i, noty[i], 36);
    // 2300 - 130 leaves k.y at 2170 when part A's separator is drawn.
    k.y -= 130;
    czesc(w, k, 2095, "A. DANE IDENTYFIKACYJNE", t);
    // 2170 - 75 = 2095 brings the cursor level with part A's title.
    k.y -= 75;
    // The taxpayer's block is always editable; the spouse's block is editable only when u.malzonek
    // is set.
    const struct {
        const char* tytul;
        bool edytowalne;
    } osoby[] = {{"A.1. DANE PODATNIKA", true}, {"A.2. DANE MAŁŻONKA", malzonek}};
    // Each person's block is a rule at the cursor, the title 45 below it, then the short
    // identification section drawn through the same cursor.
    for (const auto& o : osoby) {
        w.line({165, k.y}, {1930, k.y});
        k.y -= 45;
        naglowek(w, k.y, o.tytul);
        sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, o.edytowalne);
    }

    // Part B's separator follows wherever the identification sections left the cursor, while its
    // title stays at 1760.
    czesc(w, k, 1760, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)", t);
    k.y -= 75;
    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 1700, "B.1. ULGA ODSETKOWA Z TYTUŁU SPŁATY ODSETEK OD KREDYTU (POŻYCZKI)");
    naglowek(w, 1655, "     ZACIĄGNIETEGO NA CELE MIESZKANIOWE");
    naglowek(w, 1615,
             "Podatnicy, którzy po raz pierwszy dokonują odliczeń w ramach ulgi odsetkowej, wraz z załącznikiem PIT/D składają oświadczenie PIT-2K",
             36, 245, 1675);
    k.y -= 140;
    // The interest row opens the worksheet that works out its amount.
    {
        const double T = k.y;
        w.box({235, T - 80}, {1630, T});
        opis(w, 245, T, 1375,
             {{30, "Wydatki poniesione na spłatę odsetek od kredytu (pożyczki), przypadające do odliczenia w roku podatkowym"}});
        const int poz = k.position;
        w.positionBox({1630, T - 80}, {300, 80}, k.caption());
        // Setting .sumator to kOknoOdsetek makes this field (kPoleOdsetek) the one that opens
        // totals window 1; otherwise it is an ordinary 80-high amount row.
        w.field(k, {{1650, T - 75}, {260, 50}, {1640, T - 75}, {280, 50}},
                {.typ = 3, .dl = -1, .editable = true, .sumator = kOknoOdsetek, .recordPosition = poz});
        k.y -= 80;
    }
    // The two indented interest rows; their notes take the PIT-28, PIT-36 and PIT-37 positions
    // from t.odsetki.
    wierszeKwot(w, k,
                {{285,
                  {{30, "Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28"},
                   {80, poz("Kwotę tę należy przenieść do poz. %1 zeznania PIT-28, zgodnie z opisem zamieszczonym na zeznaniu.",
                            t.odsetki.pit28)}}},
                 {285,
                  {{30, "Kwota przypadająca do odliczenia od dochodu w PIT-36 lub PIT-37"},
                   {55, poz("Od kwoty z poz. 10 należy odjąć kwotę z poz. 11. Kwotę tę należy przenieść do poz. %1 zeznania PIT-36 ",
                            t.odsetki.pit36)},
                   {80, poz("lub do poz. %1 zeznania PIT-37, zgodnie z opisami zamieszczonymi na zeznaniach.",
                            t.odsetki.pit37)}}}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 1320, "B.1.1. WNIOSEK MAŁŻONKÓW");
    naglowek(w, 1280,
             "(DOTYCZY TYLKO MAŁŻONKÓW SKŁADAJĄCYCH ODRĘBNE ZEZNANIA PIT-36, PIT-37 LUB SKŁADAJĄCYCH ZEZNANIA PIT-28)",
             43, 235, 1685);
    naglowek(w, 1245, "Informujemy, że kwotę z poz. 11 lub 12 odliczamy od naszego dochodu (przychodu)", 36, 245,
             1175);
    naglowek(w, 1220, "w następujący sposób:", 36, 245, 1175);
    k.y -= 95;
    // The taxpayer and spouse column heads fill y - 60 to y, with their text 43 below y; the
    // cursor then drops 60 so the request rows start under them.
    sections::glowkaKolumnOsob(w, k.y - 60, k.y, k.y - 43);
    k.y -= 60;
    // Both request rows name the same t.odsetki positions as the interest rows above.
    wierszeWniosku(w, k,
                   {{{{30, "Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28"},
                      {55, poz("Kwotę z poz. 13 lub 14 należy przenieść do poz. %1 zeznania PIT-28, zgodnie z opisem zamieszczonym",
                               t.odsetki.pit28)},
                      {80, "na zeznaniu."}}},
                    {{{30, "Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w PIT-37"},
                      {55, poz("Kwotę z poz. 15 lub 16 należy przenieść do poz. %1 zeznania PIT-36 lub do poz. %2 zeznania PIT-37,",
                               t.odsetki.pit36, t.odsetki.pit37)},
                      {80, "zgodnie z opisami zamieszczonymi na zeznaniach."}}}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 1005, "B.2. ODLICZENIA WYDATKÓW - NA ZASADZIE PRAW NABYTYCH (DOTYCZY WYDATKÓW INNYCH NIŻ");
    naglowek(w, 960, "     WYMIENIONE W CZĘŚCI B.1.");
    k.y -= 95;
    // The acquired-rights row: the kind of expense in two lines beside its amount.
    {
        const double T = k.y;
        // The kind-of-expense box is 130 high rather than 80, so that its five description lines
        // fit.
        w.box({235, T - 130}, {580, T});
        const char* linie[] = {"Wydatki mieszkaniowe", "poniesione w roku", "podatkowym", "Do wysokości",
                               "przysługującego limitu."};
        // The five lines land at T - 30, T - 55, T - 80, T - 105 and T - 130, each 325 wide.
        for (int i = 0; i < 5; ++i)
            w.text({245, T - 30 - 25.0 * i}, 325, 36, QString::fromUtf8(linie[i]));
        // Both text fields below are sub-fields 1 and 2 of this one position, under a single
        // caption.
        const int rodzaj = k.position;
        w.positionBox({580, T - 130}, {1050, 130}, k.caption(QStringLiteral(". Podać rodzaj :")));
        // s = 1 puts the first line's field at T - 75 and s = 2 puts the second at T - 125.
        for (int s = 1; s <= 2; ++s)
            w.field(k, {{600, T - 25 - 50.0 * s}, {1010, 50}, {590, T - 25 - 50.0 * s}, {1030, 50}},
                    {.typ = 0, .dl = 100, .editable = true, .recordPosition = rodzaj, .recordSub = s});
        const int kwota = k.position;
        w.positionBox({1630, T - 130}, {300, 130}, k.caption());
        // The amount's frame spans T - 125 to T - 25 so that it fills the taller row, while its
        // text stays at T - 75.
        w.field(k, {{1650, T - 75}, {260, 50}, {1640, T - 125}, {280, 100}},
                {.typ = 3, .dl = -1, .editable = true, .recordPosition = kwota});
        k.y -= 130;
    }
    // One more default row, at 235, for deductions not absorbed in earlier years.
    wierszeKwot(w, k, {{235, {{30, "Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) za lata ubiegłe"}}}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 700, "B.3. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD DOCHODU (PRZYCHODU) W ROKU PODATKOWYM");
    k.y -= 55;
    // Part B.3 has a read-only "Ogółem" row followed by two indented rows whose notes use
    // t.odDochodu's positions.
    wierszeKwot(w, k,
                {{235, {{30, "Ogółem do odliczenia w roku podatkowym"}, {80, "Suma kwot z poz. 18 i 19."}}, false},
                 {285,
                  {{30, "Kwota przypadająca do odliczenia od przychodu w PIT-28"},
                   {80, poz("Kwotę tę należy wpisać w poz. %1 zeznania PIT-28, jeżeli zeznanie to składa jeden z małżonków.",
                            t.odDochodu.pit28)}}},
                 {285,
                  {{30, "Kwota przypadająca do odliczenia od dochodu w PIT-36 lub w PIT-37"},
                   {55, "Od kwoty z poz. 20 należy odjąć kwotę z poz. 21."},
                   {80, poz("Kwotę tę należy wpisać w poz. %1 zeznania PIT-36 lub w poz. %2 zeznania PIT-37.",
                            t.odDochodu.pit36, t.odDochodu.pit37)}}}});
    // Footer for page 1 of kStron, carrying the year's variant from t.wariant.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/D"), t.wariant, 1, kStron);
}

// Page 2 is walked in order: the part B.3 spouses' request, then part C's savings, carried-over
// and total rows, and last the part C.2 request.
void RYSUJPITD_2(PageWriter& w, UstawieniaStron u, const TabelaPitD& t) {
    // Page 2 opens with VIZORU instead of naglowekZalacznika and has no identification blocks.
    sections::VIZORU(w, u.styl());
    // Positions continue from 23, so page 2's n-th field maps to position 22 + n.
    PageCursor k{sections::kSectionsTop, 23, 1};
    // Here the grey band runs from 1455 up to the top of the sections area.
    w.shade({165, 1455}, {1930, k.y}, engine::oknoFormularza().FormSzary);

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 2685, "B.3.1. WNIOSEK MAŁŻONKÓW");
    naglowek(w, 2655,
             "(DOTYCZY TYLKO MAŁŻONKÓW SKŁADAJĄCYCH ODRĘBNE ZEZNANIA PIT-36, PIT-37 LUB SKŁADAJĄCYCH ZEZNANIA PIT-28,",
             36, 235, 1685);
    naglowek(w, 2630, "Z WYJĄTKIEM MAŁŻONKÓW, W STOSUNKU DO KTÓRYCH ORZECZONO SEPARACJĘ)", 36, 235, 1685);
    naglowek(w, 2600, "Informujemy, że kwotę z poz. 21 lub 22 odliczamy od naszego dochodu (przychodu)", 36, 245,
             1175);
    naglowek(w, 2575, "w następujący sposób:", 36, 245, 1175);
    // k.y falls 105 to reach the column heads under the request's heading lines.
    k.y -= 105;
    sections::glowkaKolumnOsob(w, k.y - 60, k.y, k.y - 43);
    k.y -= 60;
    wierszeWniosku(w, k,
                   {{{{30, "Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28"},
                      {80, poz("Kwotę z poz. 23 lub 24 należy wpisać w poz. %1 zeznania PIT-28.",
                               t.odDochodu.pit28)}}},
                    {{{30, "Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub PIT-37"},
                      {80, poz("Kwotę z poz. 25 lub 26 należy wpisać w poz. %1 zeznania PIT-36 lub w poz. %2 zeznania PIT-37.",
                               t.odDochodu.pit36, t.odDochodu.pit37)}}}});

    czesc(w, k, 2340, "C. ODLICZENIA OD PODATKU", t);
    k.y -= 60;
    // The savings row overrides the defaults in order: editable, h 105, frame 100 below the top
    // and 75 high, so the frame spans T - 100 to T - 25 beside a four-line description. The limit
    // it quotes comes from the set's edition, or from a zero Decimal when u.edycja is null.
    wierszeKwot(w, k,
                {{235,
                  {{30, QStringLiteral("Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku podatkowym oszczędności") +
                            QString::fromUtf8(t.koniecLiniiOszczednosci)},
                   {55, "na jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową"},
                   {80, QStringLiteral("30% wydatków poniesionych w roku podatkowym, nie więcej niż %1 zł w ramach przysługującego")
                            .arg(limitOszczednosci(u.edycja ? u.edycja->tax.housing.savingsYearly : suite::Decimal(),
                                                   t))},
                   {105, "limitu odliczeń na dany rok."}},
                  true,
                  105,
                  100,
                  75}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 2185, "C.1. ODLICZENIA, KTÓRE NIE ZNALAZŁY POKRYCIA W PODATKU ZA LATA UBIEGŁE");
    k.y -= 55;
    wierszeKwot(w, k, {{235, {{30, "Kwota odliczenia"}}}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 2050, "C.2. KWOTA PRZYPADAJACA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM");
    k.y -= 55;
    // Part C.2 follows the pattern of B.3: a read-only total, then indented rows whose notes use
    // t.odPodatku's positions.
    wierszeKwot(w, k,
                {{235,
                  {{30, "Ogółem do odliczenia w roku podatkowym"}, {80, "Należy wpisać sumę kwot z poz. 27 i 28."}},
                  false},
                 {285,
                  {{30, "Kwota przypadająca do odliczenia od podatku w PIT-28"},
                   {80, poz("Kwotę tę należy wpisać w poz. %1 zeznania PIT-28, jeżeli zeznanie to składa jeden z małżonków.",
                            t.odPodatku.pit28)}}},
                 {285,
                  {{30, "Kwota przypadająca do odliczenia od podatku w PIT-36 lub w PIT-37"},
                   {55, poz("Od kwoty z poz. 29 należy odjąć kwotę z poz. 30. Kwotę tę należy wpisać w poz. %1 zeznania PIT-36 ",
                            t.odPodatku.pit36)},
                   {80, poz("lub w poz. %1 zeznania PIT-37.", t.odPodatku.pit37)}}}});

    w.line({165, k.y}, {1930, k.y});
    naglowek(w, 1755, "C.2.1 WNIOSEK MAŁŻONKÓW");
    naglowek(w, 1715,
             "(DOTYCZY TYLKO MAŁŻONKÓW SKŁADAJĄCYCH ODRĘBNE ZEZNANIA PIT-36, PIT-37 LUB SKŁADAJĄCYCH", 46, 235, 1685);
    naglowek(w, 1675, "ZEZNANIA PIT-28, Z WYJĄTKIEM MAŁŻONKÓW, W STOSUNKU DO KTÓRYCH ORZECZONO SEPARACJĘ)", 46, 235,
             1685);
    naglowek(w, 1645,
             "Informujemy, że kwotę z poz. 30 lub 31 odliczamy od naszego podatku w następujący sposób:", 36, 245,
             1175);
    k.y -= 130;
    sections::glowkaKolumnOsob(w, k.y - 60, k.y, k.y - 43);
    k.y -= 60;
    wierszeWniosku(w, k,
                   {{{{30, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28"},
                      {80, poz("Kwotę z poz. 32 lub 33 należy wpisać w poz. %1 zeznania PIT-28.",
                               t.odPodatku.pit28)}}},
                    {{{30, "Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w PIT-37"},
                      {80, poz("Kwotę z poz. 34 lub 35 należy wpisać w poz. %1 zeznania PIT-36 lub w poz. %2 zeznania PIT-37.",
                               t.odPodatku.pit36, t.odPodatku.pit37)}}}});
    // Footer for page 2 of kStron.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/D"), t.wariant, 2, kStron);
}

// Any strona other than 1 gives page 2. The drawing lambdas copy u but hold t by reference, so t
// has to outlive the returned page.
std::unique_ptr<engine::Formularz> zrobStronePitD(int strona, const TabelaPitD& t, engine::TXGrupaZakladek* z,
                                                  engine::ZakladkaStrony* zz, UstawieniaStron u,
                                                  engine::PageLayout* uklad) {
    // Page 1 has kPolStrony1 fields and a change hook that calls ZMIANAPITD without forcing; page
    // 2 has kPolStrony2 fields and calls ZMIANAPITD_2 the same way.
    if (strona == 1)
        return zeznania::zrobStrone(
            kPolStrony1, z, zz, [u, &t](PageWriter& w) { RYSUJPITD(w, u, t); }, uklad,
            [](int s, int pole) { ZMIANAPITD(s, pole, false); });
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u, &t](PageWriter& w) { RYSUJPITD_2(w, u, t); }, uklad,
        [](int s, int pole) { ZMIANAPITD_2(s, pole, false); });
}

} // namespace pitd
