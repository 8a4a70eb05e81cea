/*
 * Draws page 2 of the 2019 PIT-38: part E (the virtual-currency income table), part F (its tax),
 * part G (the amount to pay), and the parts from H on, drawn by czesciOdArt44DoInformacji.
 * Numbering starts at 34, and each row's record position is read from the cursor just before its
 * field, so the captions and the computation's positions stay the same. ZmianaPit38_2 is the
 * page's change hook. It keeps a typed 1% at kJedenProcent and then passes the change to
 * ZmianaStrony for page 2.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"

namespace pit38 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The 1% position is used both to draw the parts from H on and in ZmianaPit38_2, so both must
// agree on 63.
constexpr int kJedenProcent = 63;

// kKrawedzie gives 7 edges for the 6 columns a to f. Column c spans kKrawedzie[c] to
// kKrawedzie[c+1].
void czescE(PageWriter& w, PageCursor& k) {
    w.text({175, 2675}, 1745, 56, QStringLiteral("E. DOCHÓD / KOSZTY - ART. 30B UST. 1A USTAWY"));
    static constexpr double kKrawedzie[] = {235, 517, 799, 1081, 1363, 1645, 1931};
    const QList<QStringList> glowki{
        {QStringLiteral("Źródło"), QStringLiteral("przychodów")},
        {QStringLiteral("Przychód")},
        {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów"), QStringLiteral("poniesione w roku"),
         QStringLiteral("podatkowym")},
        {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów"), QStringLiteral("poniesione"),
         QStringLiteral("w latach ubiegłych"), QStringLiteral("i niepotrącone"), QStringLiteral("w poprzednim"),
         QStringLiteral("roku podatkowym")},
        {QStringLiteral("Dochód"), QStringLiteral("b - ( c + d )")},
        {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów, które"), QStringLiteral("nie zostały"),
         QStringLiteral("potrącone"), QStringLiteral("w roku"), QStringLiteral("podatkowym"),
         QStringLiteral("(c + d) - b")}};
    // Each header's lines stack down from 2640 in steps of 25; column f's seven lines end at 2490.
    // Only the amount columns b to f (c >= 1) get the "zł, gr" unit. The letter row puts u'a' + c
    // below each header.
    for (int c = 0; c < 6; ++c) {
        const double x0 = kKrawedzie[c], x1 = kKrawedzie[c + 1];
        w.box({x0, 2445}, {x1, 2675});
        for (int i = 0; i < glowki[c].size(); ++i)
            w.text({x0, 2640 - 25.0 * i}, 282, 36, glowki[c][i], Align::Centre);
        if (c >= 1) w.text({x0, 2445}, 262, 36, QStringLiteral("zł,  gr"), Align::Right);
        w.box({x0, 2415}, {x1, 2445});
        w.text({x0, 2415}, 282, 36, QString(QChar(u'a' + c)), Align::Centre);
    }
    w.box({235, 2295}, {517, 2415});
    w.text({245, 2385}, 272, 36, QStringLiteral("Odpłatne zbycie walut"));
    w.text({245, 2360}, 272, 36, QStringLiteral("wirtualnych"));
    // Starting at 34, the five boxes take positions 34 to 38 in order (b to f). So income in
    // column e is 37, the number part F quotes.
    for (int c = 1; c <= 5; ++c) {
        const double x0 = kKrawedzie[c];
        const int poz = k.position;
        // The last column is 286 wide because 1931 - 1645 = 286; the others are 282.
        w.positionBox({x0, 2295}, {c == 5 ? 286.0 : 282.0, 120}, k.caption());
        // Only revenue and the two cost columns (c <= 3) are typed. Income (e) and uncovered costs
        // (f) are results.
        w.field(k, {{x0 + 20, 2335}, {242, 50}, {x0 + 10, 2335}, {262, 50}},
                {.editable = c <= 3, .recordPosition = poz});
    }
    // Leaves the cursor at the row's bottom edge so the separator that follows falls below part E.
    k.y = 2295;
}

// Part F runs from 39 to 43: base (from 37), rate, tax, tax paid abroad and tax due. The captions
// quote these numbers, so the order of the rows must not change.
void czescF(PageWriter& w, PageCursor& k) {
    w.text({175, 2225}, 1745, 56, QStringLiteral("F. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO - ART. 30B UST. 1A USTAWY"));
    zeznania::wierszKwoty(
        w, k, 2145,
        {{2195, QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")},
         {2145, QStringLiteral("Kwota z poz. 37.")}},
        {.editable = false});
    w.box({235, 2065}, {530, 2145});
    const QString stawka[] = {QStringLiteral("Stawka podatku 4)"), QStringLiteral("(należy podać"),
                              QStringLiteral("w procentach)")};
    for (int i = 0; i < 3; ++i)
        w.text({245, 2115 - 25.0 * i}, 275, 36, stawka[i]);
    const int poz = k.position;
    w.positionBox({530, 2065}, {250, 80}, k.caption());
    w.text({530, 2070}, 235, 50, QStringLiteral("%"), Align::Right);
    // The rate field is numbered 40. stawkiNowegoZeznania fills it with the edition's rate on a
    // new return.
    w.field(k, {{550, 2072}, {180, 50}, {540, 2072}, {230, 50}}, {.typ = 1, .recordPosition = poz});
    w.box({780, 2065}, {1430, 2145});
    const QString podatek[] = {QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ust.1a"),
                               QStringLiteral("ustawy. Kwotę z poz. 39 należy pomnożyć przez"),
                               QStringLiteral("stawkę podatku z poz. 40.")};
    for (int i = 0; i < 3; ++i)
        w.text({790, 2115 - 25.0 * i}, 640, 36, podatek[i]);
    // The tax amount (41) sits in the same 2065 row, to the right of the boxed caption. It is not
    // editable because the computation sets it.
    zeznania::kwotaWiersza(w, k, 2065, {.editable = false});
    zeznania::wierszKwoty(
        w, k, 1985,
        {{2035, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5e i 5f ustawy (przeliczony na złote)")}},
        {});
    zeznania::wierszKwoty(
        w, k, 1905,
        {{1955, QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)")},
         {1930, QStringLiteral("Od kwoty z poz. 41 należy odjąć kwotę z poz. 42. Jeżeli wynik jest liczbą ujemną,")},
         {1905, QStringLiteral("należy wpisać 0.")}},
        {.typ = 1, .editable = false, .zerowpis = true});
    // Parks the cursor at the last row's bottom for the separator before part G.
    k.y = 1905;
}

// Part G takes positions 44 to 48. The total at 48 adds 33, 43, 44 and 47, as its caption says.
void czescG(PageWriter& w, PageCursor& k) {
    w.text({175, 1840}, 1745, 56, QStringLiteral("G. KWOTA DO ZAPŁATY"));
    w.text({1680, 1835}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    zeznania::wierszKwoty(
        w, k, 1755,
        {{1805, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
         {1780,
          QStringLiteral("nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 45 i 46 oraz")},
         {1755, QStringLiteral("w części H (po zaokrągleniu do pełnych złotych 5))")}},
        {});
    zeznania::wierszKwoty(
        w, k, 1675,
        {{1725,
          QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1")},
         {1700, QStringLiteral("pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
        {});
    zeznania::wierszKwoty(
        w, k, 1595,
        {{1645, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
         {1595, QStringLiteral("Kwota z poz. 46 nie może przekroczyć kwoty z poz. 45.")}},
        {}, 1175, 7);
    zeznania::wierszKwoty(
        w, k, 1515,
        {{1565,
          QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu")},
         {1540, QStringLiteral("do pełnych złotych 5)).")},
         {1515, QStringLiteral("Od kwoty z poz. 45 należy odjąć kwotę z poz. 46.")}},
        {.editable = false, .zerowpis = true});
    // The total is not editable. doZaplaty writes it.
    zeznania::wierszKwoty(w, k, 1435,
                          {{1485, QStringLiteral("KWOTA DO ZAPŁATY")},
                           {1460, QStringLiteral("Suma kwot z poz. 33, 43, 44 i 47.")}},
                          {.editable = false, .zerowpis = true});
    k.y = 1435;
}

} // namespace

// Greys the whole body of the page, from 460 to 2735, before the parts are drawn on it.
void RysujPit38_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 460}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The numbering picks up at 34 on page 2.
    PageCursor k{sections::kSectionsTop, 34, 1};
    czescE(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescF(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescG(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The parts from H on are lettered from H and use the same kJedenProcent that the change hook
    // watches.
    zeznania::czesciOdArt44DoInformacji(w, k, u.styl(), u'H', 33, kJedenProcent);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 2, kStron);
}

// The typed 1% is remembered only while form data is active. Either way, the change goes on to
// ZmianaStrony for page 2, and wymus passes through unchanged.
void ZmianaPit38_2(int strona, int pole, bool wymus) {
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kJedenProcent);
    engine::ZmianaStrony(2, strona, pole, wymus);
}

// The page's change lambda calls the hook with wymus left at its default, false.
std::unique_ptr<engine::Formularz> ZrobPit38_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit38_2(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit38_2(strona, pole); });
}

} // namespace pit38
