/*
 * Draws and builds the single 2019 PIT/MIT page. The shared head comes from glowaPitMIT and leaves
 * the cursor at part B. Five fixed-asset blocks follow, each bound to one sub-field of positions 9
 * and 10. Part C is a twelve-month grid of tax bases, and the explanatory notes sit below it.
 * ZrobPitMIT wraps RysujPitMIT into a form page whose change hook is ZMIANAPITMIT, so one writing
 * function serves both field building and background drawing.
 */
#include "returns/pitmit/2019/pages/PitMITPage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"

namespace pitmit {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

const char* const kMiesiace[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Part C: two bands of six months, each a head row 30 high over a row of position boxes 80
// high, the row's label in the first column; whole-złoty tax bases.
void podstawaOpodatkowania(PageWriter& w, PageCursor& k) {
    // Each band is 110 high: a 30-high head row over 80-high boxes. The caller sets the cursor's
    // position to 11, so the twelve boxes bind positions 11 to 22.
    for (int pasmo = 0; pasmo < 2; ++pasmo) {
        const double y = k.y;
        w.box({235, y - 30}, {550, y});
        w.text({235, y - 30}, 315, 36, QStringLiteral("Miesiące"), Align::Centre);
        w.box({235, y - 110}, {550, y - 30});
        w.text({235, y - 70}, 315, 36, QStringLiteral("Podstawa"), Align::Centre);
        w.text({235, y - 100}, 315, 36, QStringLiteral("opodatkowania"), Align::Centre);
        for (int c = 0; c < 6; ++c) {
            // The six columns are 230 wide from x 550. Column 5 starts at 550 + 1150 = 1700 and
            // ends at 1930, the body's right edge used across the page.
            const double x = 550 + 230 * c;
            // The position is read before positionBox captions the box, so the field binds the
            // same record position the box shows.
            const int poz = k.position;
            w.box({x, y - 30}, {x + 230, y});
            w.text({x, y - 30}, 230, 36, QString::fromUtf8(kMiesiace[6 * pasmo + c]), Align::Centre);
            w.positionBox({x, y - 110}, {230, 80}, k.caption());
            w.field(k, {{x + 20, y - 105}, {190, 50}, {x + 10, y - 105}, {210, 50}},
                    {.typ = 1, .dl = -1, .recordPosition = poz});
        }
        // Moves the cursor below this band, so the second band starts 110 lower than the first.
        k.y -= 110;
    }
}

} // namespace

// Forces position 9 for every block, so all five blocks caption 9 and 10 and differ only in the
// sub-field. For blok 3 the heading reads "B.3. … (3)" and the fields bind position 9 sub 3 and
// position 10 sub 3.
void RYSUJPITMIT_INFO(PageWriter& w, PageCursor& k, int blok) {
    const QString nr = QString::number(blok);
    double y = k.y;
    w.line({165, y}, {1930, y});
    k.position = 9;
    w.text({175, y - 55}, 1745, 56,
           QStringLiteral("B.") + nr + QStringLiteral(". OKREŚLENIE ŚRODKA TRWAŁEGO / ŚRODKÓW TRWAŁYCH (") + nr + u')');
    y -= 55;
    w.positionBox({235, y - 80}, {1295, 80}, k.caption(QStringLiteral(". Nazwa środka trwałego / środków trwałych")));
    w.field(k, {{255, y - 75}, {1255, 50}, {245, y - 75}, {1275, 50}},
            {.typ = 0, .dl = 400, .recordPosition = 9, .recordSub = blok});
    w.positionBox({1530, y - 80}, {400, 80}, k.caption(QStringLiteral(". Liczba")));
    w.field(k, {{1550, y - 75}, {360, 50}, {1540, y - 75}, {380, 50}},
            {.typ = 1, .dl = -1, .recordPosition = 10, .recordSub = blok});
    // The block ends 55 + 80 = 135 below where it began, which is kWysokoscSrodka.
    k.y = y - 80;
}

// The head leaves the cursor at 2145, and the five asset blocks take 5 × 135 = 675, ending at
// 1470. Part C is then placed at a fixed 1400, not at the cursor. Its two 110-high bands end at
// 1180, the dolTla of the head, so the grey body stops exactly under the month grid.
void RysujPitMIT(PageWriter& w, zeznania::UstawieniaStron u) {
    static constexpr GlowaPitMIT kGlowa{
        .tytul = {"INFORMACJA O ŚRODKACH TRWAŁYCH ORAZ PODSTAWIE OPODATKOWANIA",
                  "SKŁADANA PRZEZ PODATNIKA OBOWIĄZANEGO DO ZAPŁATY PODATKU, O KTÓRYM", "MOWA W ART. 30G USTAWY"},
        .zaRok = "za rok podatkowy",
        .dolTla = 1180,
        .zalacznik = "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS.",
        .rozmiarTytulow = 56,
        .czescA = "A. DANE IDENTYFIKACYJNE PODATNIKA",
        .czescB = "B. DANE DOTYCZĄCE ŚRODKÓW TRWAŁYCH 1)",
    };
    PageCursor k;
    glowaPitMIT(w, k, u, kGlowa);
    for (int blok = 1; blok <= 5; ++blok)
        RYSUJPITMIT_INFO(w, k, blok);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1400}, 1745, 56, QStringLiteral("C. PODSTAWA OPODATKOWANIA 2)"));
    // Part C's cursor is set absolutely, so changing part B's height does not move the month grid.
    k.y = 1400;
    k.position = 11;
    podstawaOpodatkowania(w, k);

    w.text({165, 1110}, 1765, 36, QStringLiteral("Objaśnienia"), Align::Centre);
    w.text({165, 1045}, 1720, 36, QStringLiteral("1)"));
    w.text({200, 1045}, 1720, 36,
           QStringLiteral("W sytuacji gdy podatnik uzyskuje przychody z więcej niż jednego środka trwałego o tym samym symbolu Klasyfikacji Środków Trwałych,"));
    w.text({200, 1015}, 1720, 36, QStringLiteral("może je wykazać w jednym wierszu."));
    w.text({165, 985}, 1720, 36, QStringLiteral("2)"));
    w.text({200, 985}, 1720, 36,
           QStringLiteral("Jeżeli podatnik składa więcej niż jeden załącznik PIT/MIT, część C wypełnia na jednym załączniku."));
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/MIT"), 2, 1, 1);
}

// The drawing lambda copies the settings `u`, so each redraw uses the settings the page was built
// with. Any change on the page goes to ZMIANAPITMIT with the page number and field.
std::unique_ptr<engine::Formularz> ZrobPitMIT(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = zeznania::zrobStrone(
        kPolStrony, z, zz, [u](PageWriter& w) { RysujPitMIT(w, u); }, uklad,
        [](int s, int pole) { ZMIANAPITMIT(s, pole); });
    // The document number is cleared in the office box's own colour: it paints nothing over it.
    if (engine::CPole* nr = p->pole(4)) nr->kolorTla = engine::oknoFormularza().FormCiemny;
    return p;
}

} // namespace pitmit
