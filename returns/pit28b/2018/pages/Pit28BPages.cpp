/*
 * Draws the two 2018 PIT-28/B pages and builds each as a form page with its field count and change
 * block. Page 1 holds the header, parts A and B and partnership C.1; page 2 holds C.2 and the C.3
 * totals. A PageCursor carries the y coordinate and the next position between the section helpers.
 * Each helper therefore draws below the one before and numbers its captions and fields in turn.
 */
#include "returns/pit28b/2018/pages/Pit28BPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28b/pages/Pit28BBlock.h"
#include "returns/pit28b/pages/Pit28BPages.h"

namespace pit28b {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// The form version printed in each page's footer.
constexpr int kWersja = 15;
// The banner's first line as this form words it (no comma after its last word).
constexpr const char* kBaner = "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI";
// The block title that follows the "C.1" or "C.2" prefix.
const QString kNaglowekBloku = QStringLiteral(". DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI");

} // namespace

void RysujPit28B2018(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), kBaner);
    // The cursor starts under the shared header at position 1.
    PageCursor k{sections::kSectionsTop, 1, 1};
    NAGLOWEKPIT28B(w, k, QStringLiteral("PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) OSÓB FIZYCZNYCH"));

    w.shade({165, 970}, {1930, 2365}, okno.FormSzary);
    w.text({175, 2335}, 1745, 36,
           QStringLiteral("Formularz może być składany tylko jako załącznik do zeznania PIT-28 i PIT-28S."));
    // Each separator is drawn at k.y, so k.y is set to just under the text above it before each
    // separator.
    k.y = 2335;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2265}, 1745, 60, QStringLiteral("A. DANE IDENTYFIKACYJNE PODATNIKA"));
    k.y = 2255;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2105}, 1745, 60, QStringLiteral("B. INFORMACJA O ZAŁĄCZNIKACH"));
    // The count is the computation's.
    w.positionBox({235, 2015}, {1695, 80}, k.caption(QStringLiteral(". Liczba składanych załączników PIT-28/B")));
    // Position 6, the annex count, is read-only; ObliczPit28B writes it from the set's PIT-28/B
    // count.
    w.field(k, {{255, 2020}, {1655, 50}, {245, 2020}, {1675, 50}},
            {.typ = 1, .dl = -1, .editable = false, .recordPosition = 6});
    k.y = 2015;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1945}, 1745, 60, QStringLiteral("C. DANE DOTYCZĄCE DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK)"));
    w.text({235, 1890}, 1745, 60, QStringLiteral("OSÓB FIZYCZNYCH"));
    k.y = 1890;
    // C.1 goes on from the cursor and takes the rest of page 1's positions, up to 35.
    RYSUJPIT28BSPOLKA(w, k, {QStringLiteral("C.1") + kNaglowekBloku});

    w.text({165, 920}, 1175, 36, QStringLiteral("*)"));
    w.text({200, 920}, 1730, 36,
           QStringLiteral("Przychody opodatkowane według stawki określonej na podstawie art. 17 ustawy należy wpisać w odpowiedniej pozycji wiersza 2."));
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/B"), kWersja, 1, kStron);
}

void RysujPit28B2018_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), kBaner);
    w.shade({165, 1315}, {1930, 2735}, okno.FormSzary);
    // The second partnership: C.1's block 29 positions on, on the first sub-field as well.
    PageCursor k{2735, 36, 1};
    RYSUJPIT28BSPOLKA(w, k, {QStringLiteral("C.2") + kNaglowekBloku + QStringLiteral(" (NASTĘPNEJ)"), false, 1, 29});

    // The C.3 rule is drawn wherever the C.2 block left the cursor, so everything below moves with
    // that block's height.
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 1745, 46,
           QStringLiteral("C.3. RAZEM PRZYCHODY Z DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) OSÓB"));
    k.y -= 40;
    w.text({235, k.y - 40}, 1685, 46, QStringLiteral("FIZYCZNYCH OPODATKOWANE WEDŁUG POSZCZEGÓLNYCH STAWEK"));
    k.y -= 45;
    const char* const instrukcja[] = {
        "Kwoty wynikające z części C.3 należy przenieść odpowiednio do części C zeznania PIT-28 lub PIT-28S. Jeżeli podatnik wraz",
        "z zeznaniem PIT-28 lub PIT-28S składa PIT-28/B i PIT-28/A, przychody wykazane w wierszu 2 załącznika PIT-28/B należy - przed",
        "przeniesieniem do części C zeznania PIT-28 lub PIT-28S - zsumować z odpowiednimi przychodami opodatkowanymi według tych samych",
        "stawek i wykazanymi w wierszu 4 załącznika PIT-28/A."};
    // The first three lines step down 25 and the last 30, which leaves k.y 105 lower for the rate
    // heading.
    for (int i = 0; i < 4; ++i) {
        w.text({235, k.y - 30}, 1685, 36, QString::fromUtf8(instrukcja[i]));
        k.y -= i < 3 ? 25 : 30;
    }
    // The totals, the computation's: each box names the two positions it adds.
    GLOWKASTAWEK(w, k, false);
    // Row 0 is C.3 row 1, positions 65 to 70, and row 1 is C.3 row 2, positions 71 to 76. Each
    // label names the C.1 position and its C.2 counterpart 29 on. For row 2, kolumna 2: pierwsza
    // is 30, so the label reads "Suma kwot z poz. 32 i 61."
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
        const int pierwsza = 24 + 6 * wiersz;
        WIERSZSTAWEK(w, k, 1, wiersz == 0 ? "1" : "2", 65 + 6 * wiersz, false, 130,
                     [&w, pierwsza](int kolumna, double lewa, double dol) {
                         w.text({lewa + 5, dol + 25}, 268, 36, QStringLiteral("Suma kwot z poz."), Align::Centre);
                         w.text({lewa + 5, dol}, 268, 36,
                                 QStringLiteral("%1 i %2.").arg(pierwsza + kolumna).arg(pierwsza + kolumna + 29),
                                 Align::Centre);
                     });
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/B"), kWersja, 2, kStron);
}

// Page 1 with 35 fields, positions 1 to 35, and ZmianaPit28B as its change block.
std::unique_ptr<engine::Formularz> ZrobPit28B2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2018[0], z, zz, [u](PageWriter& w) { RysujPit28B2018(w, u); }, uklad, ZmianaPit28B);
}

// Page 2 with 41 fields, positions 36 to 76, and ZmianaPit28B_2 as its change block.
std::unique_ptr<engine::Formularz> ZrobPit28B2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                    zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2018[1], z, zz, [u](PageWriter& w) { RysujPit28B2018_2(w, u); }, uklad, ZmianaPit28B_2);
}

} // namespace pit28b
