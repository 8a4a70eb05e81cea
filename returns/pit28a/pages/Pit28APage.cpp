/*
 * Draws the single PIT-28/A page and wires its builder and change hook. RysujPit28A lays out the
 * header, the year, section A, the two four-line B.1 positions and the B.2 grid. Fields take their
 * record positions from the cursor in the order they are drawn, so reordering the steps changes
 * what each field binds to. komorkaZKwota decides which B.2 cells get a position; the other cells
 * are drawn as empty boxes.
 */
#include "returns/pit28a/pages/Pit28APage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28/Pit28Rates.h"

#include <array>

namespace pit28a {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The grid runs from x 520 to 1930, each row is 130 high, and the row labels start at x 195.
constexpr double kSiatkaLewa = 520, kSiatkaPrawa = 1930, kWysokoscWiersza = 130, kEtykietaWiersza = 195;

struct WierszB2 {
    double gora;
    const char* numer;
    std::array<const char*, 4> opis;
};
// The row tops step down by 130, from 1345 to 955, so the last row ends at 825, where the page's
// shading ends. Unused label lines are null, and drawing stops at the first null.
const WierszB2 kWierszeB2[] = {
    {1345, "1.", {"Z działalności prowadzonej", "na własne nazwisko"}},
    {1215, "2.", {"Z najmu, podnajmu", "dzierżawy, poddzierżawy", "lub innych umów", "o podobnym charakterze"}},
    {1085, "3.", {"Ze sprzedaży", "Przetworzonych", "produktów roślinnych i", "zwierzęcych"}},
    {955, "4.", {"Określone przez organ", "podatkowy na podstawie", "art. 17 ustawy"}},
};

// Whether the cell of row `wiersz` (1 to 4) at rate column `kolumna` (1 "2,0%" to 8 "20%") takes
// an amount: own business has no 2,0% and no 12,5%, rental only 8,5% and 12,5%, processed
// products only 2,0%, the office's rate every rate.
bool komorkaZKwota(int wiersz, int kolumna) {
    switch (wiersz) {
    case 1: return kolumna != 1 && kolumna != 6;
    case 2: return kolumna == 4 || kolumna == 6;
    case 3: return kolumna == 1;
    default: return true;
    }
}

void tabelaB2(PageWriter& w, PageCursor& k) {
    const QStringList stawki = pit28::RYCZALTSTAWKI();
    // Fractions kept, so that the last column ends at the frame.
    const double szer = (kSiatkaPrawa - kSiatkaLewa) / double(stawki.size());
    // The "Przychody:" box spans 1345 to 1425. The "według stawki" band takes its top 30 units,
    // and the rate captions take 1345 to 1395.
    w.box({165, 1345}, {kSiatkaLewa, 1425});
    w.text({165, 1370}, kSiatkaLewa - 165, 36, QStringLiteral("Przychody:"), Align::Centre);
    w.box({kSiatkaLewa, 1395}, {kSiatkaPrawa, 1425});
    w.text({kSiatkaLewa, 1395}, kSiatkaPrawa - kSiatkaLewa, 36, QStringLiteral("według stawki"), Align::Centre);
    // Each column is one rate, in the order RYCZALTSTAWKI returns.
    for (int c = 0; c < stawki.size(); ++c) {
        const double x = kSiatkaLewa + c * szer;
        w.box({x, 1345}, {x + szer, 1395});
        w.text({x, 1365}, szer, 36, stawki[c] + QStringLiteral(" 2)"), Align::Centre);
        w.text({x, 1345}, szer - 10, 36, QStringLiteral("zł,  gr"), Align::Right);
    }
    for (int r = 0; r < 4; ++r) {
        const WierszB2& wiersz = kWierszeB2[r];
        const double t = wiersz.gora;
        w.box({165, t - kWysokoscWiersza}, {kSiatkaLewa, t});
        w.text({168, t - 30}, 325, 36, QString::fromUtf8(wiersz.numer));
        // The label starts past the row number's ink, which would overprint it at 188.
        for (int l = 0; l < 4 && wiersz.opis[l]; ++l)
            w.text({kEtykietaWiersza, t - 30 - 25.0 * l}, 515 - kEtykietaWiersza, 36, QString::fromUtf8(wiersz.opis[l]));
        for (int c = 0; c < stawki.size(); ++c) {
            const double x = kSiatkaLewa + c * szer;
            // Cells without an amount take no position. With eight rates the present cells count 6
            // + 2 + 1 + 8 = 17, which are positions 8 to 24 in row order.
            if (!komorkaZKwota(r + 1, c + 1)) {
                w.box({x, t - kWysokoscWiersza}, {x + szer, t});
                continue;
            }
            const int poz = k.position;
            w.positionBox({x, t - kWysokoscWiersza}, {szer, kWysokoscWiersza}, k.caption());
            // The field's outer box is 5 inside the cell and 100 high, starting 125 below the
            // row's top.
            w.field(k, {{x + 10, t - 75}, {szer - 20, 50}, {x + 5, t - 125}, {szer - 10, 100}},
                    {.typ = 3, .dl = -1, .recordPosition = poz});
        }
    }
}

// A B.1 box of four lines bound to sub-fields 1 to 4 of the next position, its lower edge at `dol`.
void liniePozycji(PageWriter& w, PageCursor& k, double dol, const QString& opis) {
    // The box is 230 high above dol. For example, dol 1775 gives lines at 1930, 1880, 1830 and
    // 1780, bound to sub-fields 1 to 4.
    const int poz = k.position;
    w.positionBox({235, dol}, {1695, 230}, k.caption(opis));
    for (int l = 0; l < 4; ++l) {
        const double y = dol + 155 - 50.0 * l;
        w.field(k, {{255, y}, {1655, 50}, {245, y}, {1675, 50}},
                {.typ = 0, .dl = 110, .recordPosition = poz, .recordSub = l + 1});
    }
}

} // namespace

void RysujPit28A(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT-28/A"));
    const char* tytul[] = {"INFORMACJA O PRZYCHODACH PODATNIKA Z DZIAŁALNOŚCI PROWADZONEJ",
                           "NA WŁASNE NAZWISKO ORAZ Z NAJMU, PODNAJMU, DZIERŻAWY, PODDZIERŻAWY",
                           "LUB INNYCH UMÓW O PODOBNYM CHARAKTERZE ORAZ ZE SPRZEDAŻY",
                           "PRZETWORZONYCH PRODUKTÓW ROŚLINNYCH I ZWIERZĘCYCH"};
    // Lines 45 apart, so that the accents of one stay clear of the line above.
    for (int l = 0; l < 4; ++l)
        w.text({220, 2530 - 45.0 * l}, 1600, 60, QString::fromUtf8(tytul[l]), Align::Centre);
    w.text({320, 2335}, 580, 60, QStringLiteral("W"), Align::Right);
    // The year comes from the set.
    w.positionBox({920, 2315}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // The year is bound to record position 2 directly rather than to the cursor.
    w.field(k, {{1040, 2320}, {260, 50}, {930, 2320}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});
    w.text({1340, 2335}, 580, 60, QStringLiteral("ROKU"));

    // The shading runs from the grid's lower edge at 825 up to the top of section A.
    w.shade({165, 825}, {1930, 2305}, okno.FormSzary);
    w.text({175, 2275}, 1745, 36,
           QStringLiteral("Formularz może być składany tylko jako załącznik do zeznania PIT-28 i PIT-28S."));
    // k.y is set explicitly before each section block, so those blocks start at fixed heights.
    k.y = 2275;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2205}, 1745, 60, QStringLiteral("A. DANE IDENTYFIKACYJNE PODATNIKA"));
    k.y = 2195;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2045}, 1745, 60, QStringLiteral("B. DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI"));
    w.line({165, 2045}, {1930, 2045});
    w.text({175, 2005}, 1745, 46, QStringLiteral("B.1. OKREŚLENIE PROWADZONEJ DZIAŁALNOŚCI"));
    // The two B.1 boxes stack: 1775 to 2005 under the B.1 heading, then 1545 to 1775, closed by
    // the line at 1545.
    liniePozycji(w, k, 1775,
                 QStringLiteral(". Rodzaj prowadzonej działalności (np. ślusarstwo, usługi budowlane, handel artykułami spożywczymi, najem, dzierżawa)"));
    liniePozycji(w, k, 1545, QStringLiteral(". Miejsce prowadzenia działalności 1)"));
    w.line({165, 1545}, {1930, 1545});

    w.text({175, 1505}, 1745, 46,
           QStringLiteral("B.2. DANE DOTYCZĄCE PRZYCHODÓW OPODATKOWANYCH WEDŁUG POSZCZEGÓLNYCH STAWEK"));
    w.text({235, 1475}, 1685, 36,
           QStringLiteral("Kwoty wynikające z części B.2 należy przenieść odpowiednio do części C zeznania PIT-28. Jeżeli podatnik wraz  z zeznaniem PIT-28"));
    w.text({235, 1450}, 1685, 36,
           QStringLiteral("składa PIT-28/A i PIT-28/B, przychody wykazane w wierszu 4 załącznika PIT-28/A należy - przed przeniesieniem do części C zeznania PIT-28 - "));
    w.text({235, 1425}, 1685, 36,
           QStringLiteral("zsumować z odpowiednimi przychodami opodatkowanymi według tych samych stawek i wykazanymi w załączniku PIT-28/B."));
    // The grid draws at fixed heights and ignores k.y; it uses the cursor only for positions.
    tabelaB2(w, k);

    w.text({165, 775}, 1175, 36, QStringLiteral("1)"));
    w.text({200, 775}, 1730, 36,
           QStringLiteral("Nie dotyczy podatników osiągających przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym charakterze oraz"));
    w.text({200, 745}, 1730, 36,
           QStringLiteral("ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych ."));
    w.text({165, 715}, 1175, 36, QStringLiteral("2)"));
    w.text({200, 715}, 1730, 36,
           QStringLiteral("Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy należy wpisać w odpowiedniej pozycji wiersza 4."));
    // The footer marks page 1 of 1 of PIT-28/A, variant 18.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/A"), 18, 1, 1);
}

void ZmianaPit28A(int strona, int pole) {
    // The identifier box on page 1 reacts before the page takes the change.
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    engine::ZmianaStrony(1, strona, pole);
}

std::unique_ptr<engine::Formularz> ZrobPit28A(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // The settings are captured by value, so later redraws use those given when the page was
    // built.
    return zeznania::zrobStrone(
        kPolStrony, z, zz, [u](PageWriter& w) { RysujPit28A(w, u); }, uklad, ZmianaPit28A);
}

} // namespace pit28a
