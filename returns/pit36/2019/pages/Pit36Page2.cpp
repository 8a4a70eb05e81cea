/*
 * Draws page 2 of the 2019 PIT-36 form. It covers part C's eleven tick-box statements, each with a
 * taxpayer box and a spouse box, then the exemption-year field, part D's exempt-income rows and
 * the first rows of part E's income table. One PageCursor k runs through every step, and the order
 * of the steps matters: wierszC lowers k.y after each statement, while later sections set k.y to
 * fixed values before drawing. The spouse's tick boxes in part C can be edited only when
 * u.wspolnie is set.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Part C: each statement's text lines (row 4 has two).
const QList<QStringList>& czescC() {
    // The list is a function-local static, so it is built once on the first call and the returned
    // reference stays valid afterwards. wierszC reads each entry's size to decide whether a row
    // takes one or two text lines.
    static const QList<QStringList> r{
        {QStringLiteral("uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej")},
        {QStringLiteral("dokonał korekty cen transferowych, o której mowa w art. 23q ustawy")},
        {QStringLiteral("korzysta, w roku podatkowym wykazanym w poz. 5, ze zwolnienia na podstawie art. 44 ust. 7a ustawy")},
        {QStringLiteral(
             "korzystał, w jednym z pięciu lat poprzedzających rok wykazany w poz. 5, ze zwolnienia na podstawie art. 44 ust. 7a"),
         QStringLiteral(
             "ustawy i w roku podatkowym wykazanym w poz. 5 dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy")},
        {QStringLiteral("występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy")},
        {QStringLiteral(
            "wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy")},
        {QStringLiteral("wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy")},
        {QStringLiteral(
            "rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy")},
        {QStringLiteral("wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy")},
        {QStringLiteral("wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy")},
        {QStringLiteral(
            "wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy")},
    };
    return r;
}

// Draws one statement row. The caption is drawn over both box columns, and the text lines sit 25
// units apart. Two check fields follow: the taxpayer's at record position podatnik and the
// spouse's at podatnik + 1. The spouse's field is editable only when wspolnie is set. podatnik is
// read from k.position before any drawing, so both fields get positions based on the same starting
// value.
void wierszC(PageWriter& w, PageCursor& k, const QStringList& tekst, bool wspolnie) {
    const double y = k.y;
    const int podatnik = k.position;
    w.text({255, y - 30}, 535, 36, k.caption());
    w.text({365, y - 30}, 535, 36, k.caption());
    for (int i = 0; i < tekst.size(); ++i)
        w.text({510, y - 30 - 25.0 * i}, 1420, 36, tekst[i]);
    w.field(k, {{325, y - 25}, {20, 20}, {245, y - 30}, {110, 30}},
            {.tresc = QStringLiteral("0"), .typ = 22, .dl = 3, .editable = true, .recordPosition = podatnik});
    w.field(k, {{445, y - 25}, {20, 20}, {355, y - 30}, {120, 30}},
            {.tresc = QStringLiteral("0"),
             .typ = 22,
             .dl = 3,
             .editable = wspolnie,
             .recordPosition = podatnik + 1});
    // A one-line row lowers k.y by 30 + 10 = 40, and the two-line row 4 lowers it by 55 + 10 = 65.
    // Starting at 2635, rows 1 to 3 end at 2515 and row 4 ends at 2450. Rows 5 to 11 take 7 × 40 =
    // 280 more, which ends at 2170, the bottom of part C's box.
    k.y = y - (tekst.size() > 1 ? 55 : 30) - 10;
}

} // namespace

// Lays out page 2 top-down with fixed coordinates. u.wspolnie controls whether the spouse's inputs
// in parts C and D can be edited.
void RysujPit36_2(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 250}, {1930, 2735}, okno.FormSzary);
    PageCursor k{2735, 36, 1};
    // The heading is narrowed to end before the hint on its line.
    w.text({175, 2675}, 600, 56, QStringLiteral("C. INFORMACJE DODATKOWE"));
    w.text({785, 2675}, 1135, 36, QStringLiteral("(należy zaznaczyć właściwe kwadraty):"));
    w.shade({235, 2170}, {1930, 2675}, 0);
    // Each head over its column of boxes, a blank apart.
    w.text({260, 2647}, 100, 36, QStringLiteral("podatnik"), Align::Centre);
    w.text({370, 2647}, 100, 36, QStringLiteral("małżonek"), Align::Centre);
    // This is the top of row 1, placed just below the "podatnik" and "małżonek" heads at 2647.
    k.y = 2635;
    const QList<QStringList>& c = czescC();
    wierszC(w, k, c[0], u.wspolnie);
    // The colour of business income behind rows 2 to 11; the row numbers stay on white.
    if (w.drawing()) w.page().ProstW({505, 2090}, {1930, 2595}, okno.FormKolor);
    for (int i = 1; i < c.size(); ++i)
        wierszC(w, k, c[i], u.wspolnie);
    // The outline is drawn after the rows, so it lies on top of the fills. Its bottom, 2170,
    // matches k.y after row 11.
    w.box({235, 2170}, {1930, 2675});
    w.shade({235, 2135}, {1930, 2170}, 0);
    w.text({245, 2135}, 1675, 36,
           QStringLiteral("Poz. 58 wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. 42 lub w poz. 43"));
    k.y = 2135;

    // The exemption year, one digit per cell; typed only while its box in row 4 is ticked.
    const int rok = k.position;
    w.positionBox(
        {235, 2055}, {1695, 80},
        k.caption(QStringLiteral(". Rok (podać rok, w którym podatnik / małżonek korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)")));
    w.text({320, 2060}, 780, 36, QStringLiteral("1."));
    w.text({650, 2060}, 780, 36, QStringLiteral("(podatnik)"));
    w.text({820, 2060}, 780, 36, QStringLiteral("2."));
    w.text({1150, 2060}, 780, 36, QStringLiteral("(małżonek)"));
    w.field(k, {{365, 2060}, {260, 50}, {355, 2060}, {280, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok, .recordSub = 1});
    w.field(k, {{865, 2060}, {260, 50}, {855, 2060}, {280, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok, .recordSub = 2});
    // k.y is set to the bottom of the position box drawn above, so the separator follows directly
    // under the year fields.
    k.y = 2055;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1990}, 1745, 56,
           QStringLiteral("D. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148"));
    w.text({175, 1945}, 1745, 56, QStringLiteral("      USTAWY"));
    w.text({435, 1945}, 1685, 36, QStringLiteral("Należy podać kwotę przychodów objętych tym zwolnieniem."));
    w.line({165, 1945}, {1930, 1945});
    w.text({245, 1890}, 1175, 36, QStringLiteral("Rodzaj przychów"), Align::Centre);
    sections::glowkaKolumnOsob(w, 1865, 1945, 1900, 1865);
    // Part D's rows start below the person-column heads, which span 1865 to 1945.
    k.y = 1865;
    sections::FORMULARZPRZYCHODYZWOLNIONE(
        w, k,
        {{QStringLiteral(
             "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego stosunku pracy")},
         {QStringLiteral("Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy")}},
        u.wspolnie);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1640}, 1745, 56, QStringLiteral("E. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    k.y = 1645;
    // Part E's table starts at 1645. Page 3 continues the same dochody::tabela2019() with the
    // arguments 1, 10 and then 2.
    TABELAPIT36(w, k, u, dochody::tabela2019(), 1, 1, 9);
    // The arguments 27, 2 and kStron are passed to NUMERSTRONY in the same way on every page, with
    // only the page number changing.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 2, kStron);
}

} // namespace pit36
