/*
 * Draws page 4 of the 2019 PIT-36L from position 145. Parts N, O, P and S come from shared section
 * helpers; the annex-count grid Q, the refund account R and the signatures T are drawn here, each
 * leaving k.y at its lower edge. The footnotes and instructions go at fixed heights below the grey
 * panel. ZmianaPit36L_4 hands zmianaStrony4 the same kJedenProcent that part P is drawn with.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

namespace pit36l {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Passed both to part P's helper and to zmianaStrony4, so drawing and change handling agree on it.
constexpr int kJedenProcent = 147;
// The width of one grid unit, so a two-unit cell is 283 wide.
constexpr double kJednostkaSiatki = 141.5;

// A cell of the annex grid: width in grid units and its label (a second line when given).
struct KomorkaZalacznika {
    int jednostki;
    QString etykieta;
    // Left empty for one-line cells. czescQ tests it to add the second line and lower the field.
    QString drugaLinia = {};
};

const QList<QList<KomorkaZalacznika>>& siatkaZalacznikow() {
    // Built once. The two rows hold eleven cells, as many as the note's range 151-161, and they
    // are numbered in row order.
    static const QList<QList<KomorkaZalacznika>> s{
        {{2, QStringLiteral("PIT/B")},
         {2, QStringLiteral("PIT/IP")},
         {2, QStringLiteral("PIT/ZG")},
         {2, QStringLiteral("PIT/BR")},
         {2, QStringLiteral("PIT/DS")},
         {2, QStringLiteral("PIT/Z")}},
        {{2, QStringLiteral("PIT/PM")},
         {2, QStringLiteral("PIT/O")},
         {2, QStringLiteral("PIT/NZI")},
         {2, QStringLiteral("PIT/MIT")},
         {4, QStringLiteral("Sprawozdanie o realizacji uznanej metody"),
          QStringLiteral("ustalania ceny transakcyjnej")}},
    };
    return s;
}

// Part Q is drawn relative to k.y: the heading 55 below, a note line, then one row 105 high per
// grid row. Each cell is a captioned box with a read-only field.
void czescQ(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("Q. INFORMACJE O ZAŁĄCZNIKACH"));
    k.y -= 50;
    w.text({245, k.y - 30}, 1685, 36, QStringLiteral("W poz. 151-161 należy podać liczbę załączników."));
    k.y -= 30;
    for (const QList<KomorkaZalacznika>& wiersz : siatkaZalacznikow()) {
        double x = 235;
        // Cells run left to right from 235. In the first row, six 283-wide cells start at 235,
        // 518, 801, 1084, 1367 and 1650, and the last is cut to 280. In the second row, the
        // four-unit cell at 1367 is cut from 566 to 563.
        for (const KomorkaZalacznika& c : wiersz) {
            // The last cell of a row ends at the panel's right edge.
            const double szer = std::min(c.jednostki * kJednostkaSiatki, 1930 - x);
            // Read before the caption is drawn, so the box and its field share one position.
            const int poz = k.position;
            w.positionBox({x, k.y - 105}, {szer, 105}, k.caption(QStringLiteral(".") + c.etykieta));
            if (!c.drugaLinia.isEmpty()) w.text({x + 50, k.y - 55}, szer - 60, 36, c.drugaLinia);
            // Under a caption's second line the field sits lower, clear of it.
            const double dol = c.drugaLinia.isEmpty() ? 90 : 100;
            w.field(k, {{x + 20, k.y - dol}, {szer - 40, 50}, {x + 10, k.y - dol}, {szer - 20, 50}},
                    {.typ = 1, .dl = 100, .editable = false, .recordPosition = poz});
            x += szer;
        }
        k.y -= 105;
    }
}

// Draws part R: the heading, then four note lines down to k.y - 150, then the holder, bank-country
// and account-number rows from the shared helpers.
void czescR(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("R. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    w.paragraph({{{235, k.y - 75},
                  QStringLiteral("Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie oszczędnościowo-kredytowej (SKOK),")},
                 {{235, k.y - 100},
                  QStringLiteral("inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się rachunek, którego posiadaczem")},
                 {{235, k.y - 125},
                  QStringLiteral("(współposiadaczem) jest podatnik. Wskazany rachunek aktualizuje poprzednio zgłoszony rachunek służący do zwrotu podatku lub nadpłaty")},
                 {{235, k.y - 150}, QStringLiteral("podatnika.")}},
                1695, 36);
    // Clears the heading and all four note lines, the last of which is 150 below, before the
    // account rows.
    k.y -= 175;
    sections::wierszRachunku(w, k,
                             QStringLiteral(". Posiadacz rachunku (wypełnić wyłącznie, gdy posiadaczem są również inne osoby niż podatnik)"));
    sections::wierszRachunku(
        w, k, QStringLiteral(". Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)"));
    sections::numerRachunku(
        w, k, QStringLiteral(". Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)"));
}

// Draws part T: two signature boxes side by side, 600 and 1095 wide, filling 235 to 1930. Each is
// a 400-character text field.
void czescT(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("T. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    k.y -= 55;
    // The fields stand 17 above the boxes' lower edge, under the captions.
    w.framed(k, {235, k.y - 100}, {600, 100}, QStringLiteral(". Podpis podatnika"), {.typ = 0, .dl = 400});
    w.framed(k, {835, k.y - 100}, {1095, 100}, QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika"),
             {.typ = 0, .dl = 400});
    k.y -= 100;
}

// Footnotes and instructions sit at fixed heights from 880 down, below the grey panel's edge at
// 950, and do not use the cursor.
void objasnienia(PageWriter& w) {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    w.text({165, 880}, 1765, 46, QStringLiteral("Objaśnienia"), Align::Centre);
    // One entry per printed line: its height, its footnote mark (empty for a continuation line),
    // its width and its text.
    const struct {
        double y;
        const char* nr;
        double szer;
        const char* tekst;
    } linie[] = {
        {842, "1)", 1730,
         "Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r. poz. 900, z późn. zm.)."},
        {807, "2)", 1730,
         "W przypadku zaznaczenia w poz. 7 kwadratu nr 2, korektę składa się wraz z uzasadnieniem przyczyn korekty."},
        {772, "3)", 1720,
         "Sposób obliczenia dochodu (straty) z pozarolniczej działalności gospodarczej nie ma zastosowania do podatników, którzy zaznaczyli kwadrat"},
        {742, "", 1720,
         "w poz. 12 (wypełniają informację PIT/Z) lub doliczają dochód z kwalifikowanych praw własności intelektualnej niepodlegający opodatkowaniu na"},
        {712, "", 1720, "podstawie art. 30ca ust. 1 ustawy, tj. według stawki 5%."},
        {677, "4)", 1720,
         "W poz. 20-21 nie wykazuje się przychodu, kosztów uzyskania przychodu, które podatnik wykazuje w załączniku PIT/IP."},
        {642, "5)", 1720,
         "Zgodnie z art. 63 § 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy,"},
        {612, "", 1720, "kwotę należy zaokrąglić do pełnych groszy w górę."},
    };
    // A footnote's lines, its marked one and the unmarked ones after it, are set alike.
    QList<PageWriter::Line> wiersze;
    double szer = 0;
    // Sets the collected lines as one paragraph at the marked line's width, then empties the list.
    // When nothing has been collected it draws nothing.
    const auto zloz = [&] {
        if (!wiersze.isEmpty()) w.paragraph(wiersze, szer, 36);
        wiersze.clear();
    };
    for (const auto& l : linie) {
        // A non-empty mark starts a new footnote: the previous footnote is set first, the mark
        // goes at x 165, and its width is kept for the lines that follow. Footnote 3), for
        // example, gathers the lines at 772, 742 and 712 into one 1720-wide paragraph.
        if (*l.nr) {
            zloz();
            w.text({165, l.y}, 35, 36, s(l.nr));
            szer = l.szer;
        }
        wiersze.append({{200, l.y}, s(l.tekst)});
    }
    // Sets the last footnote, 5), which no later mark would flush.
    zloz();
    w.text({165, 522}, 1765, 46, QStringLiteral("Pouczenia"), Align::Centre);
    w.paragraph(
        {{{165, 494},
          s("W przypadku niewpłacenia w obowiązujących terminach kwot z poz.119, 121-144 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi")},
         {{165, 464},
          s("podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od kwot wykazanych w poz. 60-89, 91-96, 98-103 i 105-110 zgodnie z")},
         {{165, 434},
          s("art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r. poz. 1438, z późn. zm.).")},
         {{165, 394},
          s("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")}},
        1765, 36);
}

} // namespace

void RysujPit36L_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // Grey panel from 950 up to the top, above the footnotes.
    w.shade({165, 950}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Numbering resumes at 145, after the last monthly position 144 that the instructions cite.
    PageCursor k{2735, 145, 1};
    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, u.styl(), QStringLiteral("N"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part O's title is drawn at size 56, with KreatorOPP as its action.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("O"), 56,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("P"), QStringLiteral("O"),
                                                 kJedenProcent, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescQ(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescR(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDR(w, k, u.styl(), QStringLiteral("S"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescT(w, k);
    objasnienia(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36L"), kWariant, 4, kStron);
}

void ZmianaPit36L_4(int strona, int pole, bool wymus) {
    zmianaStrony4(kJedenProcent, strona, pole, wymus);
}

// Builds page 4 from kPolStrony4. The hook passes only page and field, so wymus takes its default.
std::unique_ptr<engine::Formularz> ZrobPit36L_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony4, z, zz, [u](PageWriter& w) { RysujPit36L_4(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L_4(strona, pole); });
}

} // namespace pit36l
