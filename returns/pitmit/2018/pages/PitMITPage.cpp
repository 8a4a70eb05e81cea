/*
 * Draws and builds the two 2018 PIT/MIT pages from one fixed-asset block. srodekTrwaly writes an
 * asset's name, value rows and twelve month boxes, each bound to positions 9 to 24 in the asset's
 * sub-field. Page 1 places the block after the shared header; page 2 starts it at the page top.
 * The Zrob functions hand each page's field count, background and change hook to
 * zeznania::zrobStrone.
 */
#include "returns/pitmit/2018/pages/PitMITPage.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pitmit/pages/PitMITPage.h"

namespace pitmit::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A row of the asset's values, 80 high from `gora`: the label cell with its lines (distance
// below the top, text), then the position's caption box at x 1530.
void wierszWartosci(PageWriter& w, PageCursor& k, double gora, std::initializer_list<std::pair<double, QString>> linie) {
    // The label cell spans x 235 to 1530, and the caption box fills the row's remaining 400,
    // ending at x 1930.
    w.box({235, gora - 80}, {1530, gora});
    for (const auto& [nizej, tekst] : linie)
        w.text({245, gora - nizej}, 1275, 36, tekst);
    w.positionBox({1530, gora - 80}, {400, 80}, k.caption());
}

} // namespace

void srodekTrwaly(PageWriter& w, PageCursor& k, int srodek) {
    const QString nr = QString::number(srodek);
    const double y0 = k.y;
    // Every field carries the asset number as its record sub-field, so asset 3's month 1 binds to
    // position 13, sub-field 3.
    const auto pole = [&](engine::FieldGeometry g, int typ, int dl, int pozycja) {
        w.field(k, g, {.typ = typ, .dl = dl, .recordPosition = pozycja, .recordSub = srodek});
    };
    w.line({165, y0}, {1930, y0});
    // Restarting at 9 for each asset makes its sixteen caption calls (name, three value rows,
    // twelve months) number positions 9 to 24.
    k.position = 9;
    w.text({175, y0 - 55}, 1745, 60,
           QStringLiteral("B.") + nr + QStringLiteral(". NAZWA I WARTOŚĆ ŚRODKA TRWAŁEGO (") + nr + u')');
    w.positionBox({235, y0 - 135}, {1695, 80},
                  k.caption(QStringLiteral(". Nazwa środka trwałego (należy podać nazwę środka trwałego wynikającą z Klasyfikacji Środków Trwałych)")));
    pole({{255, y0 - 130}, {1655, 50}, {245, y0 - 130}, {1675, 50}}, 0, 400, 9);

    wierszWartosci(w, k, y0 - 135,
                   {{30, QStringLiteral("Wartość początkowa środka trwałego")},
                    {80, QStringLiteral("Należy podać wartość początkową wynikającą z prowadzonej ewidencji.")}});
    pole({{1550, y0 - 210}, {360, 50}, {1540, y0 - 210}, {380, 50}}, 1, -1, 10);
    wierszWartosci(w, k, y0 - 215, {{30, QStringLiteral("Wartość początkowa zmieniła się w trakcie roku podatkowego")}});
    w.text({1730, y0 - 288}, 0, 36, QStringLiteral("1. tak"));
    // The small box for position 11 sits left of the "1. tak" label drawn just above it.
    pole({{1700, y0 - 278}, {20, 20}, {1540, y0 - 290}, {380, 50}}, 22, 1, 11);
    wierszWartosci(w, k, y0 - 295,
                   {{30, QStringLiteral("Zmieniona wartość początkowa")},
                    {80, QStringLiteral("W przypadku zaznaczenia kwadratu w poz 11. należy podać zmienioną wartość początkową.")}});
    pole({{1550, y0 - 370}, {360, 50}, {1540, y0 - 370}, {380, 50}}, 1, -1, 12);

    w.line({165, y0 - 375}, {1930, y0 - 375});
    w.text({175, y0 - 421}, 1745, 46,
           QStringLiteral("B.") + nr + QStringLiteral(".1. PRZYCHÓD W POSZCZEGÓLNYCH MIESIĄCACH (") + nr + u')');
    // Two rows of six months: the month's number over its revenue box.
    double y = y0 - 425;
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
        w.box({235, y - 30}, {550, y});
        w.text({235, y - 30}, 315, 36, QStringLiteral("Miesiące"), Align::Centre);
        w.box({235, y - 110}, {550, y - 30});
        w.text({235, y - 110}, 315, 36, QStringLiteral("Przychód"), Align::Centre);
        for (int j = 0; j < 6; ++j) {
            // Six columns of 230 starting at x 550 end at 1930, the block's right edge.
            const double x = 550 + 230 * j;
            // The position is read before k.caption() moves the cursor on, so the field binds to
            // the number its caption shows.
            const int pozycja = k.position;
            w.box({x, y - 30}, {x + 230, y});
            // Row 0 numbers months 1 to 6 and row 1 months 7 to 12; for example, row 1, column 2
            // gives 9.
            w.text({x, y - 30}, 230, 36, QString::number(6 * wiersz + j + 1), Align::Centre);
            w.positionBox({x, y - 110}, {230, 80}, k.caption());
            pole({{x + 20, y - 105}, {190, 50}, {x + 10, y - 105}, {210, 50}}, 1, -1, pozycja);
        }
        y -= 110;
    }
    // Two rows of 110 below y0 - 425 end at y0 - 645, so the cursor lands exactly where the grid
    // stops and the next asset begins.
    k.y = y0 - kWysokoscSrodka;
}

void RysujPitMIT(PageWriter& w, zeznania::UstawieniaStron u) {
    static constexpr GlowaPitMIT kGlowa{
        .tytul = {"INFORMACJA O ŚRODKACH TRWAŁYCH ORAZ PRZYCHODACH SKŁADANA PRZEZ",
                  "PODATNIKA OBOWIĄZANEGO DO ZAPŁATY PODATKU, O KTÓRYM MOWA", "W ART. 30G USTAWY"},
        .zaRok = "ZA ROK PODATKOWY",
        .dolTla = 855,
        .zalacznik = "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS",
        .rozmiarTytulow = 60,
        .czescA = "A. DANE IDENTYFIKACYJNE",
        .czescB = "B. INFORMACJA O ŚRODKACH TRWAŁYCH",
    };
    PageCursor k;
    glowaPitMIT(w, k, u, kGlowa);
    for (int srodek : {1, 2})
        srodekTrwaly(w, k, srodek);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/MIT"), 1, 1, 2);
}

void RysujPitMIT_2(PageWriter& w, zeznania::UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // The shaded band from 1445 to 2735 is 1290 high, exactly two assets of kWysokoscSrodka.
    w.shade({165, 1445}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Page 2 starts at the top with field 1, just as the record restarts field numbering on page
    // 2.
    PageCursor k{2735, 9, 1};
    for (int srodek : {3, 4})
        srodekTrwaly(w, k, srodek);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/MIT"), 1, 2, 2);
}

void ZmianaPitMIT_2(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(2, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPitMIT(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // Field 4 is position 2 in the record's field order. The background lambda keeps `u` by value
    // for later repaints.
    auto p = zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPitMIT(w, u); }, uklad,
        [](int s, int pole) { ZMIANAPITMIT(s, pole); });
    // The document number is cleared in the office box's own colour: it paints nothing over it.
    if (engine::CPole* nr = p->pole(4)) nr->kolorTla = engine::oknoFormularza().FormCiemny;
    return p;
}

std::unique_ptr<engine::Formularz> ZrobPitMIT_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // Page 2's hook passes no `wymus`, so each change goes through with its default of false.
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPitMIT_2(w, u); }, uklad,
        [](int s, int pole) { ZmianaPitMIT_2(s, pole); });
}

} // namespace pitmit::rok2018
