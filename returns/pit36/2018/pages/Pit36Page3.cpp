/*
 * Draws page 3 of the 2018 PIT-36: the rest of the part D income table, D.3 with the income of
 * minor children, part E (exempt income, losses and social contributions) and part F (deductions
 * from income). Rows go through wiersze::wiersze, which takes for each row a leading number, its
 * label lines and the person fields. Result fields are read-only, and spouse inputs are editable
 * only in a joint settlement. pasekCzesci, defined here, draws each part's heading band and moves
 * the cursor below it.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::Tlo;

// Draws a part's heading band. The separator goes at the cursor, the title tytulOd below it, and
// the optional note and the right-aligned "zł, gr" unit heading jednostkaOd below it. The cursor
// is then lowered by spadek so the rows begin under the band.
void pasekCzesci(PageWriter& w, PageCursor& k, const Pasek& p) {
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - p.tytulOd}, p.tytulSzerokosc, 60, p.tytul);
    // An empty uwaga draws no note; the unit heading is drawn either way.
    if (!p.uwaga.isEmpty()) w.text({p.uwagaX, k.y - p.jednostkaOd}, p.uwagaSzerokosc, 36, p.uwaga);
    w.text({1680, k.y - p.jednostkaOd}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    k.y -= p.spadek;
}

void RysujPit36_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 465}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at the page top, with position numbering resuming at 108.
    PageCursor k{2735, 108, 1};
    // The part D table resumes here from the same static tabelaDochodow2018 used on page 2.
    TABELAPIT36(w, k, u, tabelaDochodow2018(), 2, 3);

    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 1745, 46, QStringLiteral("D.3. DOCHODY MAŁOLETNICH DZIECI"));
    sections::glowkaKolumnOsob(w, k.y - 55, k.y, k.y - 30, k.y - 55);
    // The column heads span the 55 units below the heading line, and the rows start under them.
    k.y -= 55;
    const bool ws = u.wspolnie;
    // These are read-only result fields, one per person, used by the rows whose labels cite an
    // attachment.
    const wiersze::PoleWiersza wynikP{.editable = false}, wynikM{.kolumna = Kolumna::Malzonek, .editable = false};
    wiersze::wiersze(
        w, k,
        {{80, {{30, QStringLiteral("Dochód - wykazany w załączniku PIT/M")}}, {wynikP, wynikM}},
         {80,
          {{30, QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M")}},
          {wynikP, wynikM}}});

    pasekCzesci(w, k,
                {.tytul = QStringLiteral("E. ODLICZENIE DOCHODU ZWOLNIONEGO, STRAT I SKŁADEK NA UBEZPIECZENIA SPOŁECZNE"),
                 .uwaga = QStringLiteral("Suma odliczeń podatnika nie może przekroczyć dochodu z poz. 96 i 153, suma odliczeń małżonka nie może przekroczyć dochodu z poz. 151 i 154.")});
    // p keeps PoleWiersza's defaults; m is the spouse's column, editable only in a joint
    // settlement.
    const wiersze::PoleWiersza p{}, m{.kolumna = Kolumna::Malzonek, .editable = ws};
    wiersze::zwolnioneIStraty(w, k, ws);

    // The deceased entrepreneur's loss row has only the taxpayer's column. The contribution row
    // puts both people in summator 3 and its foreign part in summator 5, but the spouse's field
    // gets 0 instead outside a joint settlement.
    wiersze::wiersze(
        w, k,
        {{80, {{30, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę")}}, {wynikP}, Tlo::Kolor},
         {105,
          {{30, QStringLiteral("Składki na ubezpieczenia społeczne")},
           {55,
            QStringLiteral("Odliczenie podatnika nie może przekroczyć sumy kwot z poz.96 i 153 pomniejszonej o kwoty z poz.157, 159,"),
            35},
           {80,
            QStringLiteral("162 i 164. Odliczenie małżonka nie może przekroczyć sumy kwot z poz.151 i 154 pomniejszonej o kwoty"),
            35},
           {105, QStringLiteral("z poz.158, 160 i 163."), 35}},
          {{.sumator = 3, .glebokosc = 100},
           {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 3 : 0, .glebokosc = 100}}},
         {80,
          {{30, QStringLiteral("w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy")}},
          {{.sumator = 5}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 5 : 0}},
          Tlo::Obrys,
          265},
         {80,
          {{30, QStringLiteral("Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia społeczne")},
           {55, QStringLiteral("Od sumy kwot z poz. 96 i 153 należy odjąć sumę kwot z poz. 157, 159, 162, 164 i 165 (podatnik).")},
           {80, QStringLiteral("Od sumy kwot z poz. 151 i 154 należy odjąć sumę kwot z poz. 158, 160, 163 i 166 (małżonek).")}},
          {wynikP, wynikM}}});

    pasekCzesci(w, k,
                {.tytul = QStringLiteral("F. ODLICZENIA OD DOCHODU / ZWOLNIENIE"),
                 .uwaga = QStringLiteral("Suma odliczeń podatnika nie może przekroczyć kwoty dochodu z poz. 169, suma odliczeń małżonka nie może przekroczyć kwoty dochodu z poz. 170.")});
    // The interest relief closes part F with a single read-only field across the whole width
    // (Kolumna::Cala) instead of one per person.
    wiersze::wiersze(
        w, k,
        {{80,
          {{30, QStringLiteral("Odliczenia od dochodu - wykazane w części B załącznika PIT/O")},
           {55, QStringLiteral("Odliczenie podatnika nie może przekroczyć kwoty z poz. 169.")},
           {80, QStringLiteral("Odliczenie małżonka nie może przekroczyć kwoty z poz. 170.")}},
          {wynikP, wynikM}},
         {80,
          {{30, QStringLiteral("Kwota kosztów kwalifikowanych wykazana w poz. 43 załącznika PIT/BR")}},
          {wynikP, wynikM},
          Tlo::Kolor},
         {80,
          {{30, QStringLiteral("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym")},
           {55, QStringLiteral("Odliczenie podatnika nie może przekroczyć kwoty z poz. 169 pomniejszonej o kwotę z poz. 171.")},
           {80, QStringLiteral("Odliczenie małżonka nie może przekroczyć kwoty z poz. 170 pomniejszonej o kwotę z poz. 172.")}},
          {p, m},
          Tlo::Kolor},
         {80,
          {{30, QStringLiteral("Kwota kosztów kwalifikowanych do odliczenia w latach następnych zgodnie z art. 26e ust. 8 ustawy")}},
          {p, m},
          Tlo::Kolor},
         {80,
          {{30, QStringLiteral("Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D")}},
          {{.kolumna = Kolumna::Cala, .editable = false}}}});
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 3, kStron);
}

} // namespace pit36::rok2018
