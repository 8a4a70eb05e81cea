/*
 * Draws page 3 of the 2019 PIT-28: the end of part F, the per-rate lump sums of part G, the
 * deductions of part H, the tax due in I, the exemption in J, the payment or overpayment in K, and
 * the footnotes. Most rows go through wiersz3. It draws a description cell ending at 1430, frames
 * one field in the 500-wide box beside it, and lowers the cursor by the row height. The shared 20%
 * row and exemption helpers continue on the same cursor. The page's change hook reapplies part L's
 * lock after each change.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

namespace pit28 {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A line of a row's description: its depth below the row's top and its text.
struct Linia3 {
    // Distance below the row's top at which this line is drawn.
    double d;
    const char* tekst;
};

// A row of one position: its description cell from `x` to the position box at 1430, the box
// `wysokosc` high, and the position's field.
void wiersz3(PageWriter& w, PageCursor& k, double x, std::initializer_list<Linia3> linie, const FieldSpec& s,
             double wysokosc = 80, bool srodek = false) {
    // Uses k.y as the row's top; the cursor's position decides which record position the framed
    // field takes.
    w.box({x, k.y - wysokosc}, {1430, k.y});
    for (const Linia3& l : linie)
        w.text({x + 10, k.y - l.d}, 1430 - x - 20, 36, QString::fromUtf8(l.tekst), srodek ? Align::Centre : Align::Left);
    w.framed(k, {1430, k.y - wysokosc}, {500, wysokosc}, QStringLiteral("."), s);
    k.y -= wysokosc;
}

void naglowek3(PageWriter& w, PageCursor& k, const QString& tytul, const QString& jednostki = {}) {
    if (!jednostki.isEmpty()) w.text({1680, k.y - 60}, 230, 36, jednostki, Align::Right);
    w.text({175, k.y - 60}, 1745, 56, tytul);
    k.y -= 60;
}

// Computed amount of the kind used under the "zł, gr" headings.
const FieldSpec kLiczona{.typ = 3, .editable = false};
// Typed amount of the kind used under the "zł, gr" headings.
const FieldSpec kWpisywana{.typ = 3, .editable = true};
// Computed whole-złoty amount.
const FieldSpec kLiczonaZl{.typ = 1, .editable = false};

// A footnote: its marker, the width of its text, and its lines as UTF-8 literals.
struct Przypis3 {
    const char* znak;
    double szerokosc;
    QList<const char*> linie;
};

void przypisy3(PageWriter& w, PageCursor& k) {
    const Przypis3 przypisy[] = {
        {"1)", 1730,
         {"Przez urząd, do którego jest adresowane zeznanie rozumie się urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu",
          "skarbowego wykonuje swoje zadania."}},
        {"2)", 1730,
         {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r. poz. 900, z późń. zm.)."}},
        {"3)", 1730,
         {"W przypadku zaznaczenia w poz. 6a kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn złożenia korekty."}},
        {"4)", 1730,
         {"Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy należy wpisać w odpowiedniej pozycji wiersza 6."}},
        {"5)", 1730,
         {"Wydatki na cele określone w art. 11 ustawy, podlegają odliczeniu od przychodu, jeżeli nie zostały odliczone od dochodu",
          "na podstawie przepisów ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r. poz. 1387,",
          "z późn. zm.), zwanej dalej \"ustawą o podatku dochodowym\"."}},
        {"6)", 1730,
         {"Dotyczy składek na ubezpieczenie społeczne zapłaconych w innym niż Rzeczpospolita Polska państwie członkowskim Unii Europejskiej lub w innym państwie",
          "należącym do Europejskiego Obszaru Gospodarczego lub w Konfederacji Szwajcarskiej nieodliczonych od dochodu (przychodu) albo podatku osiągniętego",
          "w tym państwie, albo od podatku na podstawie art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym."}},
    };
    // Leaves 60 before the footnotes, then 30 before each one and 25 for every line after its
    // first: footnote 5, with three lines, takes 30 plus 50.
    k.y -= 60;
    for (const Przypis3& p : przypisy) {
        k.y -= 30;
        QStringList linie;
        for (const char* l : p.linie)
            linie << QString::fromUtf8(l);
        zeznania::przypis(w, k.y, QString::fromUtf8(p.znak), p.szerokosc, linie);
        k.y -= 25 * (linie.size() - 1);
    }
}

// Every change may settle the exemption, which decides whether part L takes entries.
void ZmianaPit28_3(int strona, int pole) {
    // The generic handling runs first, so the part L lock is applied after the page's change has
    // been processed.
    engine::ZmianaStrony(3, strona, pole);
    USTAWCZESCLPIT28();
}

} // namespace

void RysujPit28_3(PageWriter& w, UstawieniaStron u) {
    const QStringList stawki = RYCZALTSTAWKI();
    sections::VIZORU(w, u.styl());
    w.shade({165, 720}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Begins at position 98, the art. 17 base that closes part F, at the top of the shaded area.
    PageCursor k{2735, 98, 1};
    wiersz3(w, k, 535,
            {{30, "Kwota przychodów określonych przez organ podatkowy"},
             {50, "na podstawie art. 17 ustawy - po odliczeniach 8)"}},
            kLiczonaZl, 80, true);
    // Position 99, the base summed across all rates.
    wiersz3(w, k, 165, {{30, "Łączna kwota przychodów po odliczeniach"}, {80, "Suma kwot z poz. od 90 do 98."}},
            kLiczona);
    naglowek3(w, k, QStringLiteral("G. OBLICZENIE RYCZAŁTU PO ODLICZENIACH OD PRZYCHODÓW"));

    // With eight rates each column is 211.875 wide, across 235 to 1930.
    const double kol = 1695.0 / stawki.size();
    siatkaStawek({.x = 235, .y = k.y, .kolumna = kol, .kolumn = int(stawki.size()), .wysokosci = {80}},
                 [&](const KomorkaStawki& c) {
                     const int j = c.kolumna + 1;
                     const double x = c.pudlo.left();
                     // The box's right edge is the next column's left, 235 plus j times kol, so
                     // the last column ends at 1930.
                     w.box({x, k.y - 80}, {235 + j * kol, k.y});
                     w.text({x, k.y - 40}, kol, 36, stawki[j - 1] + QStringLiteral(" kwoty"), Align::Centre);
                     w.text({x, k.y - 65}, kol, 36, QStringLiteral("z poz. %1").arg(89 + j), Align::Centre);
                     // Fields sit one row below the labels, from k.y - 160 to k.y - 80; the grid
                     // was given only one 80-high row, but the fields take a second.
                     w.framed(k, {x, k.y - 160}, {kol, 80}, QStringLiteral("."), kLiczona);
                 });
    // Lowers the cursor past both the label row and the field row that the grid did not count.
    k.y -= 160;
    // The art. 17 lump sum, position 108 with eight rates.
    wiersz3(w, k, 235,
            {{30, "Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy 9)"}},
            kLiczona);
    wiersz3(w, k, 235, {{30, "Ryczałt"}, {80, "Suma kwot z poz. od 100 do 108."}}, kLiczona);
    // Additions (110) and foreign tax (111) are the only typed rows in part G.
    wiersz3(w, k, 235, {{30, "Doliczenia do ryczałtu"}}, kWpisywana);
    wiersz3(w, k, 235,
            {{30, "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w związku z "},
             {55, "art. 12 ust. 12 ustawy"}},
            kWpisywana);
    wiersz3(w, k, 235, {{30, "Ryczałt"}, {80, "Od sumy kwot z poz. 109 i 110 należy odjąć kwotę z poz. 111."}},
            {.typ = 3, .editable = false, .zerowpis = true});

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    naglowek3(w, k, QStringLiteral("H. ODLICZENIA OD RYCZAŁTU 10)"), QStringLiteral("zł,  gr"));
    wiersz3(w, k, 235,
            {{30, "Składka na ubezpieczenie zdrowotne"},
             {80, "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz. 112."}},
            kWpisywana);
    wiersz3(w, k, 265,
            {{30, "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym w związku z art. 13"},
             {55, "ustawy 11)"}},
            kWpisywana);
    wiersz3(w, k, 235,
            {{30, "Odliczenia od ryczałtu - wykazane w części C załącznika PIT/O"},
             {80, "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz. 112 pomniejszonej o kwotę z poz. 113."}},
            kLiczona);
    wiersz3(w, k, 235,
            {{30, "Ryczałt po odliczeniach"}, {80, "Od kwoty z poz. 112 należy odjąć kwoty z poz. 113 i 115."}},
            kLiczona);
    // Four description lines need a 105-high row instead of the usual 80.
    wiersz3(w, k, 235,
            {{30, "Odliczenia od ryczałtu z tytułu poniesienia wydatków mieszkaniowych - wykazane w części C.2."},
             {55, "załącznika PIT/D"},
             {80, "Odliczenia nie mogą przekroczyć kwoty z poz. 116. Nadwyżka odliczeń ponad kwotę z poz. 116 podlega"},
             {105, "odliczeniu w następnych latach."}},
            kLiczona, 105);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    naglowek3(w, k, QStringLiteral("I. OBLICZENIE NALEŻNEGO RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH"),
              QStringLiteral("     zł"));
    // Position 118, the tax due in whole złoty; the e-declaration reads the tax from this same
    // position.
    wiersz3(w, k, 235,
            {{30, "Kwota należnego ryczałtu (po zaokrągleniu do pełnych złotych)"},
             {80, "Od kwoty z poz. 116 należy odjąć sumę kwot z poz. 117."}},
            {.typ = 1, .editable = false, .zerowpis = true});
    wierszDwudziestuProcent(w, k);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    naglowek3(w, k, QStringLiteral("J. INFORMACJE O ZWOLNIENIU, O KTÓRYM MOWA W ART. 21 UST. 6-13 USTAWY"));
    wyborZwolnienia(w, k);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("K. RYCZAŁT DO ZAPŁATY / NADPŁATA 13)"));
    // The heading takes 50 and its unit line another 60, 110 in all before part K's rows.
    k.y -= 50;
    w.text({1680, k.y - 60}, 230, 36, QStringLiteral("     zł"), Align::Right);
    k.y -= 60;
    // Prepaid lump sum, position 122, the only typed field of part K.
    wiersz3(w, k, 275,
            {{30, "Kwota wpłaconego ryczałtu za miesiące od stycznia do listopada roku podatkowego lub za I, II i III"},
             {55, "kwartał roku podatkowego"}},
            {.typ = 1, .editable = true});
    // Positions 123 and 124 are both computed; the e-declaration reads them as the amount to pay
    // and the overpayment.
    wiersz3(w, k, 235,
            {{30, "RYCZAŁT DO ZAPŁATY"},
             {55, "Od sumy kwot z poz. 118 i 120 należy odjąć kwotę z pozycji 122. Jeżeli różnica jest liczbą ujemną"},
             {80, "należy wpisać 0."}},
            {.typ = 1, .editable = false, .zerowpis = true});
    wiersz3(w, k, 235,
            {{30, "NADPŁATA"},
             {55, "Od kwoty z poz. 122 należy odjąć sumę kwot z pozycji 118 i 120. Jeżeli różnica jest liczbą ujemną"},
             {80, "należy wpisać 0."}},
            {.typ = 1, .editable = false, .zerowpis = true});
    // The footnotes start from wherever the last row left the cursor.
    przypisy3(w, k);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28"), kWariant, 3, kStron);
}

// Page 3's change hook is ZmianaPit28_3, so every change here also refreshes part L's lock.
std::unique_ptr<engine::Formularz> ZROBPIT28_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony3, z, zz, [u](PageWriter& w) { RysujPit28_3(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit28_3(strona, pole); });
}

} // namespace pit28
