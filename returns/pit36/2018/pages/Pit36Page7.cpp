/*
 * Lays out page 7: parts Q, R and S from shared section drawers, then the attachment counts of
 * part T and part U. After these come the statement and signatures of part V, the footnotes below
 * the grey area, and the instructions near the bottom. All of these except the instructions move
 * one PageCursor that numbers fields from 414. ZmianaPit36_7 stores the typed amount of position
 * 416 before the engine handles the edit. It redraws page index 6 only when the engine takes the
 * edit.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Width of one grid cell: five cells of 339 span 1695, from x 235 to 1930, the grey area's right
// edge.
constexpr double kKomorka = 339;

// A cell of the attachments grid: its span in cells, label and shading.
struct KomorkaT {
    // Number of cells the entry covers; it multiplies kKomorka.
    int rozpietosc;
    wiersze::KomorkaZalacznika komorka;
};

// Three rows of five cells each: 5 single cells, 5 single cells, then 1 + 2 + 2. That makes 13
// counts, matching the 420-432 the part's note names.
QList<QList<KomorkaT>> zalaczniki2018() {
    // Builds a one-line cell; the name is read as UTF-8 and kolor sets its shading.
    const auto k = [](const char* e, bool kolor, int r = 1) {
        return KomorkaT{r, {{QString::fromUtf8(e)}, kolor}};
    };
    return {
        {k("PIT/B", true), k("PIT/BR", true), k("PIT/DS", true), k("PIT/Z", true), k("SSE-R", true)},
        {k("PIT/D", false), k("PIT-2K", false), k("PIT/M", false), k("PIT/O", false), k("PIT/ZG", false)},
        {k("PIT/MT", false), k("Certyfikat rezydencji", true, 2),
         {2,
          {{QStringLiteral("Sprawozdanie o realizacji uznanej metody"), QStringLiteral("ustalania ceny transakcyjnej")},
           true}}},
    };
}

// Part T: the counts of attachments (typed; the computation writes those it knows from the set),
// then where a PIT/D attached elsewhere went and the spouse's data for it.
void czescT(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("T. INFORMACJE O ZAŁĄCZNIKACH"));
    k.y -= 60;
    w.text({245, k.y - 30}, 1685, 36,
           QStringLiteral("W poz.420-432 należy podać liczbę załączników. Poz. 433 i 434 wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie."));
    w.text({245, k.y - 55}, 1685, 36,
           QStringLiteral("Jeśli w poz. 433 zaznaczono kwadrat nr 2, należy wypełnić poz. 435."));
    k.y -= 55;
    // Cells are placed left to right from x 235, each advancing x by its span times 339, so a
    // span-2 cell is 678 wide.
    for (const QList<KomorkaT>& wiersz : zalaczniki2018()) {
        double x = 235;
        for (const KomorkaT& c : wiersz) {
            const double szer = c.rozpietosc * kKomorka;
            wiersze::komorkaZalacznika(w, k, x, szer, c.komorka, 125, true);
            x += szer;
        }
        // Each grid row drops 130, leaving 5 between rows of 125-high cells.
        k.y -= 130;
    }
    // Draws the PIT/D destination and spouse data, positions 433 to 435 per the note above.
    wiersze::czescPitD(w, k,
                       {.wysokoscWyboru = 14,
                        .odstepLinii = 25,
                        .wyboryEdytowalne = true,
                        .podpisKodu = QStringLiteral(". Kod formularza, do którego został dołączony załacznik PIT/D")});
}

// Part V: the statement, the signatures (boxes only), the proxy and the probate administrator.
void czescV(PageWriter& w, PageCursor& k) {
    // The title does not move the cursor; the three statement lines are placed 75, 100 and 125
    // below it, and then the cursor drops that 125.
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("V. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"));
    const char* oswiadczenie[] = {
        " W przypadku zaznaczenia w poz. 6 kwadratu nr 2,3 albo 4, kwadratu w poz. 7 lub poz. 8, oświadczam, iż spełnione są warunki do opodatkowania",
        " dochodów w wybrany sposób. W przypadku zastosowania art.6 ust.2a ustawy, oświadczam pod rygorem odpowiedzialności karnej za fałszywe zeznania,",
        " że spełniony jest warunek przewidziany w tym przepisie."};
    for (int i = 0; i < 3; ++i)
        w.text({235, k.y - 75 - 25.0 * i}, 1685, 36, QString::fromUtf8(oswiadczenie[i])); // within the grey area
    k.y -= 125;
    w.positionBox({235, k.y - 80}, {500, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.positionBox({735, k.y - 80}, {500, 80}, k.caption(QStringLiteral(". Podpis małżonka")));
    // Read before the caption is made, so the field records the position current when the proxy's
    // box is captioned.
    const int pelnomocnik = k.position;
    w.positionBox({1235, k.y - 80}, {695, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{1255, k.y - 73}, {655, 50}, {1245, k.y - 73}, {675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = pelnomocnik});
    k.y -= 80;
    // Same order as for the proxy: the position is read before the caption, then the field takes
    // it.
    const int zarzadca = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80},
                  k.caption(QStringLiteral(". Imię, nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do podpisania zeznania w imieniu przedsiębiorstwa w spadku")));
    w.field(k, {{255, k.y - 75}, {1655, 50}, {245, k.y - 75}, {1675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = zarzadca});
    k.y -= 80;
}

// Drawn at fixed heights from 450 down to 370, independent of the cursor, below the grey area's
// lower edge at 880.
void pouczenia(PageWriter& w) {
    w.text({165, 450}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    const std::pair<double, const char*> linie[] = {
        {430, "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 338 albo 339, 342-389 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do wystawienia"},
        {410, "tytułu wykonawczego, w tym również na odsetki od kwot wykazanych w poz. 219-248, 250-255, 257-262, 264-269, 271-300, 302-307, 309-314, 316-321 i 390-413,"},
        {390, "zgodnie z przepisami o postępowaniu egzekucyjnym w administracji."},
        {370, "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."}};
    for (const auto& [y, tekst] : linie)
        w.text({165, y}, 1765, 26, QString::fromUtf8(tekst));
}

} // namespace

void RysujPit36_7(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // The grey area stops at 880, leaving the bottom of the page for the footnotes and the
    // instructions.
    w.shade({165, 880}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Numbering resumes at 414, after page 6's month frames.
    PageCursor k{2735, 414, 1};
    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C(w, k, u.styl(), QStringLiteral("Q"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("R"), 215,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // 416 is the position whose typed amount ZmianaPit36_7 stores.
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("S"), QStringLiteral("R"), 416,
                                                 true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescT(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDRMALZENSTWO(w, k, u.styl(), QStringLiteral("U"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescV(w, k);

    // Entries with an empty marker continue the footnote above. A new footnote uses 35 where
    // continuation lines use 30.
    przypisy(w, k,
             {{10, "6)",
               "Należy wpisać kwotę składek, o których mowa w art. 26 ust. 1 pkt 2 i 2a oraz art. 27b ust.1 i 2 ustawy, tj. zapłaconych w roku podatkowym i podlegających"},
              {30, "",
               "odliczeniu (wykazanych przez płatnika lub samodzielnie wpłaconych do ZUS lub zagranicznych systemów ubezpieczeń), pomniejszonych o składki odliczone"},
              {30, "",
               "w PIT-36L, PIT-28 lub  wykazane jako odliczone w PIT-16A lub PIT-19A. W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych,"},
              {30, "",
               "którzy pozostają w związku małżeńskim przez cały rok podatkowy, należy wypełnić zarówno poz. 323 jak i poz. 324. Zasada ta obejmuje również podatnika,"},
              {30, "",
               "który zawarł związek małżeński przed rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie roku podatkowego."},
              {35, "7)", "Poz. 326 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków."},
              {35, "8)",
               "W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim przez cały rok podatkowy,"},
              {30, "",
               "składających odrębne zeznania PIT-36 albo PIT-37, suma kwot z poz. 327 PIT-36 i poz. 120 PIT-37 każdego z małżonków, nie może przekroczyć sumy kwot"},
              {30, "",
               "z poz. 323 i 324. Na podstawie art. 72 par. 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa, kwotę obliczoną zgodnie z art. 27f ust. 8-10 ustawy"},
              {30, "", "traktuje się na równi z nadpłatą."},
              {35, "9)",
               "Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa, w przypadku zryczałtowanego podatku dochodowego, o którym mowa w art.30a ust. 1 pkt 1-3 ustawy,"},
              {30, "", "kwotę należy zaokrąglić do pełnych groszy w górę."}});
    pouczenia(w);
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 7, kStron);
}

// Nothing happens without an active form. The typed amount is stored on every edit, including one
// the engine then declines.
void ZmianaPit36_7(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    // The amount as typed is kept apart: the computation caps position 416 itself.
    zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, 416);
    // Page 7 sits at index 6 of F; it is redrawn only when the engine takes the edit and the
    // lookup yields a page.
    if (!engine::ZmianaWFormularzu(*fd, strona, pole, wymus)) return;
    if (engine::Formularz* p7 = s.F.value(6)) p7->PrzerysujPola(wymus, pole);
}

} // namespace pit36::rok2018
