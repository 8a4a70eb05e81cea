/*
 * Draws page 3 of the 2018 PIT-28 and wires its change hook: part G's rate grid and totals, parts
 * H and I, the exemption choice of part J, part K's balance, and the footnotes under the shaded
 * panel. One PageCursor walks down the page. Each row lowers its y by the row's height, and each
 * field records k.position as read when it is drawn, so the order of calls in RysujPit28_3 decides
 * the cursor state every row sees. ZrobPit28_2018_3 hands zrobStrone the drawing lambda and
 * ZmianaPit28_3, which passes each change on and then sets part L.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

namespace pit28::rok2018 {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A row of one position: its label cell from `x` to the position box at 1430, `wysokosc` high,
// its lines (depth below the row's top, text), and the position's field 75 below the top (its
// active area from `dolPola` below the top when the row is taller).
void wiersz(PageWriter& w, PageCursor& k, double x, std::initializer_list<std::pair<double, const char*>> linie,
            const FieldSpec& s, double wysokosc = 80) {
    // The label cell runs from x to 1430, where the 500-wide position box begins, so every row
    // ends its label at the same column whatever its indent (165, 235, 265 or 275).
    w.box({x, k.y - wysokosc}, {1430, k.y});
    // Each line sits d below the row's top at size 36, 10 in from the cell's left edge and 20
    // narrower than the cell.
    for (const auto& [d, tekst] : linie)
        w.text({x + 10, k.y - d}, 1430 - x - 20, 36, QString::fromUtf8(tekst));
    // Works on a copy so the shared specs such as kLiczona stay unchanged; the position is read
    // before w.field takes the cursor, so the field records the position of the box drawn for it.
    FieldSpec cechy = s;
    cechy.recordPosition = k.position;
    w.positionBox({1430, k.y - wysokosc}, {500, wysokosc}, k.caption());
    // Rows taller than 80 get a taller active area. At 105 high its bottom is 100 below the top
    // and its height is 100 - 25 = 75, against 50 for an 80-high row. The visible box stays 50
    // high at 75 below the top.
    const double dolAktywnego = wysokosc > 80 ? k.y - 100 : k.y - 75;
    w.field(k, {{1450, k.y - 75}, {460, 50}, {1440, dolAktywnego}, {480, k.y - 25 - dolAktywnego}}, cechy);
    // Moves the cursor to the row's bottom so the next row starts there.
    k.y -= wysokosc;
}

// A part's heading lines under the double rule at cursor.y (none before part G): the first at
// x 175, the others at x 235, 50 apart; the unit label beside the last.
void naglowek(PageWriter& w, PageCursor& k, std::initializer_list<const char*> linie, const QString& jednostki = {},
              bool linia = true) {
    // Part G's heading passes linia false and gets no separator; the later parts start with one.
    if (linia) sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    int i = 0;
    for (const char* l : linie) {
        // Later lines step down 50 each: three lines with no unit label lower the cursor by 50 +
        // 50 + 60 = 160 in all.
        if (i > 0) k.y -= 50;
        const double x = i == 0 ? 175 : 235;
        // A line beside the unit label ends short of it.
        const bool ostatnia = i + 1 == int(linie.size());
        // The width ends at 1920, or at 1840 on the last line when a unit label is given, so a
        // first line at x 175 is 1745 wide, or 1665.
        w.text({x, k.y - 60}, (ostatnia && !jednostki.isEmpty() ? 1840 : 1920) - x, 60, QString::fromUtf8(l));
        ++i;
    }
    // The unit label is right-aligned in 1680 to 1910, level with the last line.
    if (!jednostki.isEmpty()) w.text({1680, k.y - 60}, 230, 36, jednostki, Align::Right);
    k.y -= 60;
}

// kLiczona and kWpisywana differ only in whether the user can type; kZeroZl is a non-editable
// type-1 spec with zerowpis set.
const FieldSpec kLiczona{.typ = 3, .editable = false};
const FieldSpec kWpisywana{.typ = 3, .editable = true};
const FieldSpec kZeroZl{.typ = 1, .editable = false, .zerowpis = true};

// One footnote: its mark, the width its lines wrap to, and its lines as UTF-8 literals.
struct Przypis {
    const char* znak;
    double szerokosc;
    QList<const char*> linie;
};

void przypisy(PageWriter& w, double y) {
    const Przypis lista[] = {
        {"1)", 1830,
         {"W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach, należy wpisać identyfikator NIP zmarłego przedsiębiorcy."}},
        {"2)", 1830,
         {"Przez urząd, do którego adresowane jest zeznanie rozumie sie urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu",
          "skarbowego wykonuje swoje zadania."}},
        {"3)", 1830,
         {"Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz.U. z 2018 r. poz. 800, z późn. zm.)."}},
        {"4)", 1830,
         {"Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy należy wpisać w odpowiedniej pozycji wiersza 6."}},
        {"5)", 1830,
         {"Wydatki na cele określone w art. 11 ustawy, podlegają odliczeniu od przychodu, jeżeli nie zostały odliczone od dochodu",
          "na podstawie przepisów ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2018 r. poz. 1509,",
          " z późn. zm.), zwanej dalej ''ustawą o podatku dochodowym''."}},
        {"6)", 1730,
         {"Dotyczy składek na ubezpieczenia społeczne zapłaconych w innym niż Rzeczpospolita Polska państwie członkowskim Unii Europejskiej lub w innym państwie",
          "należącym do Europejskiego Obszaru Gospodarczego lub w Konfederacji Szwajcarskiej nieodliczonych od dochodu (przychodu) albo podatku osiągniętego",
          "w tym państwie, albo od podatku na podstawie art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym."}},
        {"7)", 1730,
         {"W celu obliczenia kwoty wydatków podlegającej odliczeniu od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych",
          "różnymi stawkami, należy w pierwszej kolejności kwotę z poz. 81 pomnożyć przez właściwe dla poszczególnych przychodów udziały z poz. od 65 do 72,",
          "a następnie obliczone w ten sposób wielkości zsumować. Kwoty wydatków podlegające odliczeniu od przychodów opodatkowanych według poszczególnych",
          "stawek nie mogą przekroczyć kwot przychodów z odpowiednich poz. od 48 do 55."}},
        {"8)", 1730,
         {"W celu obliczenia kwoty przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych różnymi stawkami - po odliczeniach,",
          "należy w pierwszej kolejności kwoty przychodów wykazanych w poz. od 48 do 55 pomniejszyć o kwoty przysługujących od tych przychodów odliczeń",
          "i zaokrąglić je do pełnych złotych, a następnie obliczone w ten sposób wielkości zsumować."}},
    };
    for (const Przypis& p : lista) {
        // Each note starts 28 below the previous note's last line, and each further line takes 24
        // more, so a three-line note uses 28 + 2 × 24 = 76.
        y -= 28;
        QStringList linie;
        for (const char* l : p.linie)
            linie << QString::fromUtf8(l);
        // The mark and lines are converted from UTF-8 so the Polish letters are kept; the size is
        // 24.
        zeznania::przypis(w, y, QString::fromUtf8(p.znak), p.szerokosc, linie, 24);
        y -= 24 * (linie.size() - 1);
    }
}

// Every change may settle the exemption, which decides whether part L takes entries.
void ZmianaPit28_3(int strona, int pole) {
    // The page's own change handling runs first, so part L is set only after it.
    engine::ZmianaStrony(3, strona, pole);
    UstawCzescLPit28_2018();
}

} // namespace

void RysujPit28_3(PageWriter& w, UstawieniaStron u) {
    // The number of rate labels sets how many columns part G's grid has.
    const QStringList stawki = RYCZALTSTAWKI();
    sections::VIZORU(w, u.styl());
    // The grey panel runs from y 700 up to 2735; the footnotes are drawn from 700 downward, below
    // it.
    w.shade({165, 700}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor's y starts at 2735, the panel's top.
    PageCursor k{2735, 100, 1};
    // This row sits above part G's heading, which is why it is indented only to 165.
    wiersz(w, k, 165, {{30, "Łączna kwota przychodów po odliczeniach"}, {80, "Suma kwot z poz. od 91 do 99."}},
           kLiczona);
    naglowek(w, k,
             {"G. OBLICZENIE RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH WEDŁUG",
              "POSZCZEGÓLNYCH STAWEK PROCENTOWYCH, ŁĄCZNA KWOTA RYCZAŁTU", "- PO ODLICZENIACH OD PRZYCHODÓW"},
             {}, false);

    // The 1695 between x 235 and 1930 is split evenly; with nine rates, for example, each column
    // is about 188.3 wide.
    const double kol = 1695.0 / stawki.size();
    siatkaStawek({.x = 235, .y = k.y, .kolumna = kol, .kolumn = int(stawki.size()), .wysokosci = {80}},
                 [&](const KomorkaStawki& c) {
                     // Each cell draws down from its box's bottom edge: the caption band takes the
                     // first 80 and the position box with its field the next 80.
                     const double x = c.pudlo.left(), gora = c.pudlo.bottom();
                     w.box({x, gora - 80}, {x + kol, gora});
                     // The rate text is centred 40 below the top, above the 'z poz.' line and the
                     // unit label at 65 and 75.
                     w.text({x, gora - 40}, kol, 36, stawki[c.kolumna] + QStringLiteral(" kwoty"), Align::Centre);
                     // At the left, clear of the unit label below it on the right.
                     w.text({x + 10, gora - 65}, kol - 20, 36, QStringLiteral("z poz. %1").arg(91 + c.kolumna));
                     w.text({x, gora - 75}, kol - 10, 36, QStringLiteral("zł,  gr"), Align::Right);
                     // Read before the box and the field, as in wiersz, so the field records the
                     // position this box shows.
                     const int poz = k.position;
                     w.positionBox({x, gora - 160}, {kol, 80}, k.caption());
                     w.field(k, {{x + 20, gora - 155}, {kol - 40, 50}, {x + 10, gora - 155}, {kol - 20, 50}},
                             {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
                 });
    // Steps past both 80-high bands the cells drew below the cursor's y.
    k.y -= 160;
    wiersz(w, k, 235,
           {{30, "Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy 9)"}}, kLiczona);
    wiersz(w, k, 235, {{30, "Ryczałt od przychodów ewidencjonowanych"}, {80, "Suma kwot z poz. od 101 do 109."}},
           kLiczona);
    wiersz(w, k, 235, {{30, "Doliczenia do ryczałtu"}}, kWpisywana);
    wiersz(w, k, 235,
           {{30, "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w związku z "},
            {55, "art. 12 ust. 12 ustawy"}},
           kWpisywana);
    // Written inline rather than as kZeroZl: it keeps typ 3 and still sets zerowpis.
    wiersz(w, k, 235,
           {{30, "Ryczałt od przychodów ewidencjonowanych"},
            {80, "Od sumy kwot z poz. 110 i 111 należy odjąć kwotę z poz. 112."}},
           {.typ = 3, .editable = false, .zerowpis = true});

    // From here on each heading has a unit label, so its last line stops at 1840.
    naglowek(w, k, {"H. ODLICZENIA OD RYCZAŁTU 10)"}, QStringLiteral("zł,  gr"));
    wiersz(w, k, 235,
           {{30, "Składka na ubezpieczenie zdrowotne"},
            {80, "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz. 113."}},
           kWpisywana);
    // Indented to 265 as a sub-item of the row above.
    wiersz(w, k, 265,
           {{30, "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym w związku z art. 13"},
            {55, "ustawy 11)"}},
           kWpisywana);
    wiersz(w, k, 235,
           {{30, "Odliczenia od ryczałtu - wykazane w części C załącznika PIT/O"},
            {80, "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz. 113 pomniejszonej o kwotę z poz. 114."}},
           kLiczona);
    wiersz(w, k, 235,
           {{30, "Ryczałt po odliczeniach"}, {80, "Od kwoty z poz. 113 należy odjąć kwoty z poz. 114 i 116."}},
           kLiczona);
    // Four lines at 30, 55, 80 and 105 need the 105-high row, which also deepens the field's
    // active area.
    wiersz(w, k, 235,
           {{30, "Odliczenia od ryczałtu z tytułu poniesienia wydatków mieszkaniowych - wykazane w części C.2."},
            {55, "załącznika PIT/D"},
            {80, "Odliczenia nie mogą przekroczyć kwoty z poz. 117. Nadwyżka odliczeń ponad kwotę z poz. 117 podlega"},
            {105, "odliczeniu w następnych latach."}},
           kLiczona, 105);

    // The leading spaces belong to the label, which is right-aligned at 1910.
    naglowek(w, k, {"I. OBLICZENIE NALEŻNEGO RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH"}, QStringLiteral("     zł"));
    wiersz(w, k, 235,
           {{30, "Kwota należnego ryczałtu (po zaokrągleniu do pełnych złotych)"},
            {80, "Od kwoty z poz. 117 należy odjąć sumę kwot z poz. 118."}},
           kZeroZl);
    wierszDwudziestuProcent(w, k);

    naglowek(w, k, {"J. INFORMACJE O ZWOLNIENIU, O KTÓRYM MOWA W ART. 21 UST. 6-13 USTAWY"});
    wyborZwolnienia(w, k);

    naglowek(w, k,
             {"K. OBLICZENIE KWOTY RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH,", "DO ZAPŁATY / NADPŁATA 13)"},
             QStringLiteral("     zł"));
    // Indented to 275, and typed by the user (editable, typ 1).
    wiersz(w, k, 275,
           {{30, "Kwota wpłaconego ryczałtu za miesiące od stycznia do listopada roku podatkowego lub za I, II i III"},
            {55, "kwartał roku podatkowego"}},
           {.typ = 1, .editable = true});
    wiersz(w, k, 235,
           {{30, "KWOTA DO ZAPŁATY"},
            {55, "Od sumy kwot z poz. 119 i 121 należy odjąć kwotę z pozycji 123. Jeżeli różnica jest liczbą ujemną"},
            {80, "należy wpisać 0."}},
           kZeroZl);
    wiersz(w, k, 235,
           {{30, "NADPŁATA"},
            {55, "Od kwoty z poz. 123 należy odjąć sumę kwot z pozycji 119 i 121. Jeżeli różnica jest liczbą ujemną"},
            {80, "należy wpisać 0."}},
           kZeroZl);
    // The footnotes start at the panel's fixed bottom, 700, not at the cursor, so they stay put
    // when rows above change.
    przypisy(w, 700);
    // Numbered page 3 of kStron, with the form's variant.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/PIT-28S"), kWariant, 3, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit28_2018_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // Passes kPolStrony3, the drawing lambda (which copies u) and the change hook.
    return zeznania::zrobStrone(
        kPolStrony3, z, zz, [u](PageWriter& w) { RysujPit28_3(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit28_3(strona, pole); });
}

} // namespace pit28::rok2018
