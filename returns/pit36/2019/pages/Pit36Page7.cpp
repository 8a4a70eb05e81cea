/*
 * Draws page 7 of the 2019 PIT-36 form from top to bottom: part P.2 (the spouse's interest by
 * month), then part Q with one quarterly advance frame per person, then parts R, S and T from
 * shared section builders, and finally part U, the annex counts. A PageCursor starts at y 2735
 * with position 403. Each block lowers k.y by its own height and hands the cursor to the next, so
 * the order of the calls fixes the layout. ZmianaPit36_7 is the page's change hook. It stores the
 * typed 1% amount before the generic change handling runs, and repaints page 7's fields when that
 * handling reports a change.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

#include <algorithm>

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Width unit of the annex cells: a cell is mnoznik × 141.5 wide, so 283 in rows with multiplier 2
// and 424.5 in the row with multiplier 3.
constexpr double kJednostka = 141.5;

// One row of part U: every cell in the row shares one width multiplier.
struct WierszZalacznikow {
    double mnoznik;
    QList<wiersze::KomorkaZalacznika> komorki;
};

// Built once on first use and shared by every later call. There are three rows, of six, six and
// four cells.
const QList<WierszZalacznikow>& zalaczniki() {
    static const QList<WierszZalacznikow> r{
        {2,
         {{{QStringLiteral("PIT/B")}, true},
          {{QStringLiteral("PIT/BR")}, true},
          {{QStringLiteral("PIT/DS")}, true},
          {{QStringLiteral("PIT/IP")}, true},
          {{QStringLiteral("SSE-R")}, true},
          {{QStringLiteral("Sprawozdanie o realizacji uznanej metody"),
            QStringLiteral("ustalania ceny transakcyjnej")},
           true}}},
        {2,
         {{{QStringLiteral("PIT/D")}, false},
          {{QStringLiteral("PIT-2K")}, false},
          {{QStringLiteral("PIT/M")}, false},
          {{QStringLiteral("PIT/O")}, false},
          {{QStringLiteral("PIT/ZG")}, false},
          {{QStringLiteral("PIT/Z")}, false}}},
        {3,
         {{{QStringLiteral("PIT/MIT")}, false},
          {{QStringLiteral("PIT/PM")}, false},
          {{QStringLiteral("PIT/NZI")}, true},
          {{QStringLiteral("Certyfikat rezydencji")}, true}}},
    };
    return r;
}

// Part U: a heading, two lines of instructions, three rows of annex-count cells, then the shared
// PIT/D block, which continues from where the cursor is left.
void czescU(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("U. INFORMACJE O ZAŁĄCZNIKACH"));
    k.y -= 60;
    w.text({245, k.y - 30}, 1685, 36,
           QStringLiteral(
               "W poz.445-460 należy podać liczbę załączników. Poz. 461 i 462 wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie."));
    w.text({245, k.y - 55}, 1685, 36,
           QStringLiteral("Jeśli w poz. 461 zaznaczono kwadrat nr 2, należy wypełnić poz. 463."));
    k.y -= 55;
    // The counts are the computation's; the fields stand 5 units higher in their boxes than
    // elsewhere on the page, as on the paper form.
    for (const WierszZalacznikow& r : zalaczniki()) {
        // Each row starts at the content's left edge. Cells are then laid side by side until the
        // form's right edge at 1930.
        double x = 235;
        for (const wiersze::KomorkaZalacznika& c : r.komorki) {
            // The last cell of a row is clipped to the room that is left. In row 1, the sixth cell
            // starts at 235 + 5 × 283 = 1650, so it gets 280 instead of 283. In row 3, the fourth
            // starts at 1508.5 and gets 421.5 instead of 424.5.
            const double szer = std::min(r.mnoznik * kJednostka, 1930 - x);
            wiersze::komorkaZalacznika(w, k, x, szer, c, 120, false);
            x += szer;
        }
        // Each row of cells takes 130 units of height.
        k.y -= 130;
    }

    // Where the PIT/D goes when not with this return: the computation's, from the set.
    wiersze::czescPitD(w, k,
                       {.wysokoscWyboru = 19,
                        .odstepLinii = 20,
                        .wyboryEdytowalne = false,
                        .podpisKodu = QStringLiteral(". Kod formularza, do którego został dołączony załącznik PIT/D")});
}


} // namespace

// Grey shading covers the whole form area of the page, from y 485 up to the top at 2735.
void RysujPit36_7(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 485}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 403, 1};

    w.text({175, k.y - 45}, 1745, 46, QStringLiteral("P.2. ODSETKI - MAŁŻONEK"));
    k.y -= 45;
    // The month frame of P.2 is open for typing only on a joint return (u.wspolnie).
    sections::MonthFrameOptions p2 = wiersze::kMiesiace;
    p2.editable = u.wspolnie;
    sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Kwota odsetek"), p2);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 55}, 1745, 56,
           QStringLiteral("Q. NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1a, 1c i 7 USTAWY "));
    k.y -= 55;
    const QString osoby[] = {QStringLiteral("PODATNIK"), QStringLiteral("MAŁŻONEK")};
    // Index 0 is the taxpayer and index 1 the spouse. The taxpayer's frame is always editable,
    // while the spouse's is editable only on a joint return.
    for (int i = 0; i < 2; ++i) {
        // Rules are drawn above and below the taxpayer's block only, which sets it apart from the
        // part Q heading and from the spouse's block.
        if (i == 0) w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46,
               QStringLiteral("Q.") + QString::number(i + 1) +
                   QStringLiteral(". NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1a, 1c i 7 USTAWY - ") +
                   osoby[i]);
        k.y -= 45;
        sections::MonthFrameOptions q = wiersze::kMiesiace;
        // Part Q takes its advances by quarter, unlike the monthly P.2 frame.
        q.quarters = true;
        q.editable = i == 0 || u.wspolnie;
        sections::FORMULARZRAMKAZMIESIACAMI(w, k, QStringLiteral("Należna zaliczka"), q);
        if (i == 0) w.line({165, k.y}, {1930, k.y});
    }

    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C(w, k, u.styl(), QStringLiteral("R"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The 1% block gets the OPP wizard as its action.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("S"), 238,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("T"), QStringLiteral("S"),
                                                 441, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescU(w, k);
    // Footer: PIT-36 variant 27, page 7 of kStron.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 7, kStron);
}

// Change hook of page 7. It does nothing when the session has no active form data.
void ZmianaPit36_7(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    // The amount as typed is kept apart: the computation caps position 441 itself.
    zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, 441);
    // Stops here unless the generic handler reports that the change took effect.
    if (!engine::ZmianaWFormularzu(*fd, strona, pole, wymus)) return;
    // Index 6 is page 7 counted from zero. value() yields a null pointer when there is no such
    // page, and then the repaint is skipped.
    if (engine::Formularz* p7 = s.F.value(6)) p7->PrzerysujPola(wymus, pole);
}

} // namespace pit36
