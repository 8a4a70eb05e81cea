/*
 * Draws page 3 of the 2019 PIT-36 form. It carries on part E's income table, adds part E.3 for
 * minor children's income, and then draws part F: deductions of exempt income, losses and
 * social-insurance contributions, ending with the income left after them. Everything below the
 * tables is placed relative to k.y, so the page follows whatever height the TABELAPIT36 calls use.
 * The spouse's contribution fields are editable, and carry a sumator, only when u.wspolnie is set.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::Tlo;

namespace {

// Both rows of part E.3 are computed amounts. p is the taxpayer's default column and m is the
// spouse's column, and neither can be typed into.
QList<wiersze::Wiersz> czescE3() {
    const wiersze::PoleWiersza p{.editable = false}, m{.kolumna = Kolumna::Malzonek, .editable = false};
    return {
        {80, {{30, QStringLiteral("Dochód - wykazany w załączniku PIT/M")}}, {p, m}},
        {80,
         {{30, QStringLiteral(
                   "Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M")}},
         {p, m}}};
}

} // namespace

void RysujPit36_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 340}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 111, 1};
    // Both calls share k, so the second one starts at whatever k.y the first left behind.
    TABELAPIT36(w, k, u, dochody::tabela2019(), 1, 10);
    TABELAPIT36(w, k, u, dochody::tabela2019(), 2);

    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 1745, 46, QStringLiteral("E .3. DOCHODY MAŁOLETNICH DZIECI"));
    // The person-column heads take the 55 units directly under the rule, and k.y then skips past
    // them.
    sections::glowkaKolumnOsob(w, k.y - 55, k.y, k.y - 30, k.y - 55);
    k.y -= 55;
    wiersze::wiersze(w, k, czescE3());
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56,
           QStringLiteral("F. ODLICZENIE DOCHODU ZWOLNIONEGO, STRAT I SKŁADEK NA UBEZPIECZENIA SPOŁECZNE"));
    w.text(
        {235, k.y - 85}, 1695, 36,
        QStringLiteral("Suma odliczeń podatnika nie może przekroczyć dochodu z poz. 118 i 177, suma odliczeń małżonka nie może przekroczyć dochodu z poz. 175 i 178."));
    // Part F's rows begin at the level of the note's line, which is 85 units below the rule.
    k.y -= 85;

    const bool ws = u.wspolnie;
    wiersze::zwolnioneIStraty(w, k, ws);

    const QString skladkiLimit =
        QStringLiteral("Odliczenie podatnika nie może przekroczyć sumy kwot z poz.118 i 177 pomniejszonej o kwoty z poz.181, 183,");
    // The 105-high contributions row has four text lines, so its fields reach down to 100. The
    // spouse's sumator falls to 0 unless the return is joint: for example, with ws false the
    // spouse's field gets sumator 0 and is not editable, while the taxpayer keeps sumator 3.
    wiersze::wiersze(
        w, k,
        {{105,
          {{30, QStringLiteral("Składki na ubezpieczenia społeczne")},
           {55, skladkiLimit, 35},
           {80,
            QStringLiteral("i 186. Odliczenie małżonka nie może przekroczyć sumy kwot z poz. 175 i 178 pomniejszonej o kwoty"),
            35},
           {105, QStringLiteral("z poz. 182, 184 i 187."), 35}},
          {{.sumator = 3, .glebokosc = 100},
           {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 3 : 0, .glebokosc = 100}}},
         {80,
          {{30, QStringLiteral("w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy")}},
          {{.sumator = 5}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 5 : 0}},
          Tlo::Obrys,
          265},
         {80,
          {{30, QStringLiteral(
                    "Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia społeczne")},
           {55, QStringLiteral("Od sumy kwot z poz. 118 i 177 należy odjąć sumę kwot z poz. 181, 183, 186 i 188 (podatnik).")},
           {80, QStringLiteral("Od sumy kwot z poz. 175 i 178 należy odjąć sumę kwot z poz. 182, 184, 187 i 189 (małżonek).")}},
          {{.editable = false}, {.kolumna = Kolumna::Malzonek, .editable = false}}}});
    // Closes page 3 with the same page-number arguments that page 2 uses, except for the page
    // number itself.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 3, kStron);
}

} // namespace pit36
