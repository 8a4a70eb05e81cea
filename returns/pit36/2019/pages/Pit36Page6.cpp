/*
 * Draws page 6 of the 2019 PIT-36 form and handles field changes on pages 5 and 6. The page holds
 * part M (additional child-relief refund), part N (amount to pay, overpayment, total refund), part
 * O (lump-sum tax by month for the taxpayer and the spouse) and part P (interest by month,
 * taxpayer only). ZmianaPit36_5 and ZmianaPit36_6 both go through zmianaZUlga. That function
 * passes the change to the active form data, runs USTAWPOLADZIECIPIT36, and then redraws the
 * fields of the page that was given.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::PoleWiersza;
using wiersze::Wiersz;

namespace {

// In part M's first row, the spouse's zerowpis, pozwalajWpisacPustePole and editable flags all
// follow ws, while the taxpayer's are always set. The 155-high second row holds five text lines,
// so its fields get glebokosc 150.
QList<Wiersz> czescM(bool ws) {
    return {
        {80,
         {{30, QStringLiteral("Składki na ubezpieczenia społeczne i zdrowotne 6)")}},
         {{.zerowpis = true, .pozwalajWpisacPustePole = true},
          {.kolumna = Kolumna::Malzonek, .editable = ws, .zerowpis = ws, .pozwalajWpisacPustePole = ws}}},
        {155,
         {{30,
           QStringLiteral(
               "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 7)")},
          {80,
           QStringLiteral(
               "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O należy odjąć kwotę z poz. 41")},
          {105, QStringLiteral("tego załącznika.")},
          {130,
           QStringLiteral(
               "Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O należy odjąć kwotę z poz. 42")},
          {155, QStringLiteral("tego załącznika.")}},
         {{.editable = false, .glebokosc = 150},
          {.kolumna = Kolumna::Malzonek, .editable = false, .glebokosc = 150}}},
        {80,
         {{30, QStringLiteral("Przysługująca kwota różnicy 8)")},
          {80, QStringLiteral("Suma kwot z poz. 348 i 349 nie więcej niż suma kwot z poz. 346 i 347.")}},
         {{.kolumna = Kolumna::Cala, .editable = false, .zerowpis = true, .pozwalajWpisacPustePole = true}}},
    };
}

// doZaplaty names wiersze::wierszRozliczenia, which builds the four settlement rows at the end.
// Each call takes a title and the instruction line for its row. The first two rows are single
// fields of typ 1 with zerowpis and zachowajPuste: the first can be typed into and the second is
// computed.
QList<Wiersz> czescN(bool ws) {
    const auto doZaplaty = wiersze::wierszRozliczenia;
    return {
        {80,
         {{30, QStringLiteral(
                   "Suma wpłaconych zaliczek, zaliczek pobranych przez płatników oraz wpłaconego podatku,")},
          {80, QStringLiteral("o którym mowa w art. 30g ustawy")}},
         {{.kolumna = Kolumna::Cala, .typ = 1, .zerowpis = true, .zachowajPuste = true}}},
        {80,
         {{30,
           QStringLiteral(
               "Różnica między należnym podatkiem, o którym mowa w art.30g ustawy, a podatkiem należnym")},
          {80, QStringLiteral(
                   "Od sumy kwot 279 i 331 należy odjąć kwotę z 238.Jeżeli wynik jest ujemny wpisać 0.")}},
         {{.kolumna = Kolumna::Cala, .typ = 1, .editable = false, .zerowpis = true, .zachowajPuste = true}}},
        {80,
         {{30,
           QStringLiteral(
               "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten nie")},
          {55, QStringLiteral("został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 355-358 oraz w części O")},
          {80, QStringLiteral("(po zaokrągleniu do pełnych złotych 9))")}},
         {{.sumator = 97}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = 97}}},
        {80,
         {{30,
           QStringLiteral(
               "Zryczałtowany podatek obliczony od przychodów (dochodów), o którym mowa w art. 30a ust. 1 pkt 1-5")},
          {55, QStringLiteral("ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
         {{.sumator = 99}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 99 : 0}}},
        {80,
         {{30, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
          {55, QStringLiteral("Kwota z poz. 357 nie może przekroczyć kwoty z poz. 355 (podatnik).")},
          {80, QStringLiteral("Kwota z poz. 358 nie może przekroczyć kwoty z poz. 356 (małżonek).")}},
         {{.sumator = 99}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 99 : 0}}},
        {105,
         {{30, QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą")},
          {55, QStringLiteral("(po zaokrągleniu do pełnych złotych 9))")},
          {80, QStringLiteral("Od kwoty z poz. 355 należy odjąć kwotę z poz. 357.")},
          {105, QStringLiteral("Od kwoty z poz. 356 należy odjąć kwotę z poz. 358.")}},
         {{.editable = false, .zerowpis = true, .glebokosc = 100},
          {.kolumna = Kolumna::Malzonek, .editable = false, .zerowpis = true, .glebokosc = 100}}},
        {105,
         {{30, QStringLiteral("Podatek wykazany w załączniku PIT/IP")}},
         {{.editable = false, .glebokosc = 100},
          {.kolumna = Kolumna::Malzonek, .editable = false, .glebokosc = 100}}},
        doZaplaty("KWOTA DO ZAPŁATY", "Od sumy kwot z poz. 238, 352, 353, 354, 359, 360, 361 i 362 należy odjąć kwotę z poz. 351. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("KWOTA DO ZAPŁATY POMNIEJSZONA O PRZYSŁUGUJĄCĄ KWOTĘ RÓŻNICY",
                  "Od kwoty z poz. 363 należy odjąć kwotę z poz. 350. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("NADPŁATA", "Od kwoty z poz. 351 należy odjąć sumę kwotę z poz. 238, 352, 353, 354, 359, 360, 361 i 362. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("ŁĄCZNA KWOTA ZWROTU", "Od sumy kwot z poz. 350 i 365 należy odjąć kwotę z poz. 363. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
    };
}


} // namespace

void RysujPit36_6(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 380}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // 346 is also the value USTAWPOLADZIECIPIT36 passes to ustawPolaUlgiNaDzieci.
    PageCursor k{2735, 346, 1};

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("M. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    w.text({1680, k.y - 50}, 230, 36, QStringLiteral("     zł"), Align::Right);
    k.y -= 50;
    // The person heads reach 30 units above k.y, into the heading's band beside the "zł" units,
    // and 30 units below it, where the rows start.
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    k.y -= 30;
    wiersze::wiersze(w, k, czescM(u.wspolnie));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("N. KWOTA DO ZAPŁATY / NADPŁATA / ŁĄCZNA KWOTA ZWROTU"));
    w.text({1680, k.y - 50}, 230, 36, QStringLiteral("zł"), Align::Right);
    k.y -= 50;
    wiersze::wiersze(w, k, czescN(u.wspolnie));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56,
           QStringLiteral("O. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY"));
    k.y -= 55;
    w.text({245, k.y - 30}, 1675, 36,
           QStringLiteral(
               "Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące przychody, o których mowa w art. 29"));
    // The second line of the note is only 25 units below the first. It is followed by a 30-unit
    // drop to the rule.
    k.y -= 25;
    w.text({245, k.y - 30}, 1685, 36, QStringLiteral("ustawy, bez pośrednictwa płatników."));
    k.y -= 30;
    w.line({165, k.y}, {1930, k.y});

    const QString osoby[] = {QStringLiteral("O.1. ZRYCZAŁTOWANY PODATEK DOCHODOWY - PODATNIK"),
                             QStringLiteral("O.2. ZRYCZAŁTOWANY PODATEK DOCHODOWY - MAŁŻONEK")};
    // Example: the taxpayer's block (i = 0) is always editable, and the spouse's block (i = 1) is
    // editable only when u.wspolnie is set. Copying wiersze::kMiesiace into o keeps the shared
    // options unchanged for part P.
    for (int i = 0; i < 2; ++i) {
        w.text({175, k.y - 45}, 1745, 46, osoby[i]);
        k.y -= 45;
        sections::MonthFrameOptions o = wiersze::kMiesiace;
        o.editable = i == 0 || u.wspolnie;
        sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota podatku"), o);
        w.line({165, k.y}, {1930, k.y});
    }
    // The 5-unit gap and a second rule close part O with a double line.
    k.y -= 5;
    w.line({165, k.y}, {1930, k.y});

    w.text({175, k.y - 55}, 1745, 56,
           QStringLiteral("P. ODSETKI NALICZONE ZGODNIE Z ART. 22e UST. 1 PKT 4 i UST. 2 USTAWY"));
    k.y -= 55;
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 45}, 1745, 46, QStringLiteral("P.1. ODSETKI - PODATNIK"));
    k.y -= 45;
    // Part P has a taxpayer block only, so it uses kMiesiace unchanged.
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota odsetek"), wiersze::kMiesiace);
    w.line({165, k.y}, {1930, k.y});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 6, kStron);
}

// Recomputes the child-relief fields from 346 and returns the result that zmianaZUlga uses to
// decide whether to redraw.
bool USTAWPOLADZIECIPIT36() {
    return zeznania::ustawPolaUlgiNaDzieci(346);
}

namespace {

// If there is no active form data, nothing happens. Otherwise the change is recorded first. If
// ZmianaWFormularzu returns true, the relief fields are recomputed once. If it returns false,
// USTAWPOLADZIECIPIT36 runs in the test; when that returns false the function stops, and when it
// returns true it runs again on the next line. wlasna is looked up as wlasna − 1 (4 for page 5, 5
// for page 6), and a null result skips the redraw.
void zmianaZUlga(int wlasna, int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    const bool przejete = engine::ZmianaWFormularzu(*s.oAktywnyFormularzDane, strona, pole, wymus);
    if (!przejete && !USTAWPOLADZIECIPIT36()) return;
    USTAWPOLADZIECIPIT36();
    if (engine::Formularz* p = s.F.value(wlasna - 1)) p->PrzerysujPola(wymus, pole);
}

} // namespace

// Handles a field change on page 5. That page's fields are redrawn after the child-relief fields
// on page 6 are recomputed.
void ZmianaPit36_5(int strona, int pole, bool wymus) {
    zmianaZUlga(5, strona, pole, wymus);
}

// Handles a field change on page 6 by the same path, redrawing page 6's fields.
void ZmianaPit36_6(int strona, int pole, bool wymus) {
    zmianaZUlga(6, strona, pole, wymus);
}

} // namespace pit36
