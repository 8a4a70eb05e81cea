/*
 * Draws the single 2018 PIT/ZG page and builds it with its change hook. RysujPitZG2018 walks the
 * page at fixed coordinates: the banner and NIP box, title and year, the grey notes band, part A,
 * and B's country and code. It then draws C.1 through tabelaC1, C.2 to C.4 through sekcja, and the
 * footnote. Field boxes take their captions from the PageCursor, whose y the helpers lower as they
 * go. ZrobPitZG2018 wraps the drawing and ZmianaPitZG2018 into a page, then marks slot 9 with the
 * code box's dark colour.
 */
#include "returns/pitzg/2018/pages/PitZGPages.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitzg/PitZGRecord.h"

namespace pitzg {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Column edges of the C.1 table: a the source, b to e the amounts.
constexpr double kKrawedzie[] = {235, 890, 1150, 1410, 1670, 1930};

// Heads of columns b to e, three lines each.
constexpr const char* kGlowkiC1[4][3] = {
    {"Przychód z", "art. 27 ust. 8", "ustawy"},
    {"Dochód, o którym", "mowa w art. 27", "ust. 8 ustawy"},
    {"Dochód, o którym", "mowa w art. 27 ust. 9", "i 9a ustawy"},
    {"Podatek zapłacony za", "granicą od dochodów,", "o których mowa"},
};

// gora and dol are the row's top and bottom on the page. opis entries past the last line are null,
// which ends the drawing loop.
struct WierszC1 {
    double gora, dol;
    const char* opis[4]; // the description lines, 30, 55, 80 and 105 below the top
    bool kolumnaB;       // only business activity has a revenue
};
// Rows are contiguous, each bottom being the next row's top: the first is 105 high and the rest
// 80, and the last ends at 1215, where the totals row begins.
const WierszC1 kWierszeC1[] = {
    {1720, 1615,
     {"Należności ze stosunku: pracy, służbowego,", "spółdzielczego i z pracy nakładczej, a także zasiłki",
      "pieniężne z ubezpieczenia społecznego, wypłacane", "przez zakład pracy"},
     false},
    {1615, 1535, {"Pozarolnicza działalność gospodarcza"}, true},
    {1535, 1455,
     {"Działalność wykonywana osobiście, o której mowa", "w art. 13 ustawy (w tym umowy o dzieło i zlecenia)"},
     false},
    {1455, 1375, {"Najem lub dzierżawa"}, false},
    {1375, 1295, {"Prawa autorskie i inne prawa, o których mowa ", "w art. 18 ustawy"}, false},
    {1295, 1215,
     {"Inne źródła, niewymienione w wierszach od 1 do 5", "(w tym emerytury - renty, stypendia z zagranicy)"},
     false},
};

// The income table of PIT-36: heads, letters, six source rows and the totals, whose position
// boxes are filled left to right; the totals are the computation's.
void tabelaC1(PageWriter& w, PageCursor& k) {
    // The heads band runs from 1750 to 1855, above a 30-high letters row at 1720.
    w.box({kKrawedzie[0], 1750}, {kKrawedzie[1], 1855});
    w.text({kKrawedzie[0], 1778}, kKrawedzie[1] - kKrawedzie[0], 36, QStringLiteral("Źródła przychodów"),
           Align::Centre);
    for (int c = 0; c < 4; ++c) {
        const double x = kKrawedzie[c + 1];
        w.box({x, 1750}, {x + 260, 1855});
        // Centred 10 in from either side of the column, clear of its rules.
        for (int l = 0; l < 3; ++l)
            w.text({x + 10, 1825 - 25.0 * l}, 240, 36, QString::fromUtf8(kGlowkiC1[c][l]), Align::Centre);
        // The unit note sits at the bottom of each head box, right-aligned within 250 so that it
        // stays 10 clear of the rule.
        w.text({x, 1750}, 250, 36, QStringLiteral("zł,  gr"), Align::Right);
    }
    w.text({kKrawedzie[4], 1750}, 0, 36, QStringLiteral("  w kol. c 1)"));
    const char* const litery[] = {"a", "b", "c", "d", "e"};
    for (int c = 0; c < 5; ++c) {
        w.box({kKrawedzie[c], 1720}, {kKrawedzie[c + 1], 1750});
        w.text({kKrawedzie[c], 1720}, kKrawedzie[c + 1] - kKrawedzie[c], 36, QString::fromLatin1(litery[c]),
               Align::Centre);
    }
    // Draws one table row: the source box with its number, then, for each of columns b to e,
    // either a plain box or a position box with an amount field.
    const auto wiersz = [&](double gora, double dol, const QString& numer, bool kolumnaB, bool suma) {
        const double h = gora - dol;
        // The first row's boxes are taller: the value stands 30 above the bottom.
        const double wartosc = h > 80 ? 30 : 5, pole = h > 80 ? 75 : 50;
        w.box({kKrawedzie[0], dol}, {kKrawedzie[1], gora});
        w.text({245, gora - 30}, 635, 36, numer);
        for (int c = 1; c <= 4; ++c) {
            const double x = kKrawedzie[c], szer = kKrawedzie[c + 1] - x;
            // A source without revenue draws column b empty and takes no field. Five rows of 3
            // fields, the business row's 4 and the totals' 3 make 22 amount fields in all.
            if (c == 1 && !kolumnaB) {
                w.box({x, dol}, {x + szer, gora});
                continue;
            }
            const int poz = k.position;
            w.positionBox({x, dol}, {szer, h}, k.caption());
            // Both rectangles are inset from the column, one by 20 and one by 10 on each side.
            w.field(k, {{x + 20, dol + wartosc}, {szer - 40, 50}, {x + 10, dol + 5}, {szer - 20, pole}},
                    {.typ = 3, .dl = -1, .editable = !suma, .recordPosition = poz});
        }
    };
    int n = 1;
    for (const WierszC1& r : kWierszeC1) {
        // Rows are numbered 1 to 6 in array order, before their description lines are drawn.
        wiersz(r.gora, r.dol, QString::number(n++) + QLatin1Char('.'), r.kolumnaB, false);
        // Lines start 30 below the row top and step down by 25, stopping at the first null or
        // after four lines.
        for (int l = 0; l < 4 && r.opis[l]; ++l)
            w.text({275, r.gora - 30 - 25.0 * l}, 605, 36, QString::fromUtf8(r.opis[l]));
    }
    // The totals row runs from 1215 to 1135 and has no column b field.
    wiersz(1215, 1135, QStringLiteral("7."), false, true);
    w.text({275, 1185}, 605, 36, QStringLiteral("RAZEM"));
    w.text({275, 1135}, 605, 36, QStringLiteral("Suma kwot z wierszy od 1 do 6."));
}

// Sections C.2 to C.4: a rule, the heading, an income (opening the foreign-income calculator)
// and its tax paid abroad, 80 high each.
void sekcja(PageWriter& w, PageCursor& k, const QString& naglowek, const char* dochod) {
    // Each section takes 210 of height: 50 for the heading, then two 80-high rows. The cursor ends
    // at the last row's bottom.
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 50}, 1745, 55, naglowek);
    k.y -= 50;
    // Only the income row carries the foreign-income calculator as its sumator; the tax row has 0.
    const struct {
        const char* opis;
        int sumator;
    } wiersze[] = {{dochod, kOknoDochoduZagranicznego}, {"Podatek zapłacony za granicą 1)", 0}};
    for (const auto& r : wiersze) {
        const double gora = k.y, dol = gora - 80;
        // poz is read before the caption and field use the cursor, so the box and the field show
        // the same position.
        const int poz = k.position;
        w.box({235, dol}, {1330, gora});
        w.text({245, gora - 30}, 1085, 36, QString::fromUtf8(r.opis));
        w.positionBox({1330, dol}, {600, 80}, k.caption());
        w.field(k, {{1350, dol + 5}, {560, 50}, {1340, dol + 5}, {580, 50}},
                {.typ = 3, .dl = -1, .sumator = r.sumator, .recordPosition = poz});
        k.y = dol;
    }
}

} // namespace

// Coordinates are fixed, and the cursor's y and position are set outright where the helpers need
// them, since the text and paragraph calls take no cursor.
void RysujPitZG2018(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/ZG"));
    w.text({230, 2515}, 1695, 60,
           QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODÓW Z ZAGRANICY I ZAPŁACONYM PODATKU"), Align::Centre);
    w.text({320, 2455}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    // The year comes from the set.
    w.positionBox({920, 2435}, {400, 80}, QStringLiteral("2. Rok"));
    // Bound to record position 2 and shown as four digit boxes.
    w.field(k, {{1040, 2440}, {260, 50}, {930, 2440}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});

    w.shade({165, 505}, {1930, 2415}, okno.FormSzary);
    w.text({175, 2385}, 1745, 36,
           QStringLiteral("Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L, PIT-36LS, PIT-38 i PIT-39."));
    w.text({175, 2360}, 1745, 36, QStringLiteral("Załącznik składa się odrębnie dla każdego zeznania."));
    w.paragraph({{{175, 2335},
                  QStringLiteral("Wypełniają podatnicy, którzy uzyskali dochody opodatkowane zgodnie z art. 27 ust. 8, 9, 9a, art. 30b ust. 5a, 5b, art. 30c ust. 4, 5 lub")},
                 {{175, 2310},
                  QStringLiteral("art. 30e ust. 8 i 9 ustawy. Załącznik PIT/ZG składa się odrębnie dla każdego państwa uzyskania dochodu. Małżonkowie, bez względu na sposób")},
                 {{175, 2285},
                  QStringLiteral("rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębne załączniki PIT/ZG.")}},
                1745, 36);

    // The paragraph's last line is at 2285, and the cursor is brought there for the separator.
    k.y = 2285;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2215}, 1745, 60, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y = 2205;
    // Part A numbers from 3, right after the year's position 2.
    k.position = 3;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2055}, 1745, 60, QStringLiteral("B. DODATKOWE INFORMACJE"));
    w.positionBox({235, 1975}, {1400, 80}, k.caption(QStringLiteral(". Państwo uzyskania dochodu")));
    // The country is free text of up to 200 characters, bound to position 6; its caption number
    // comes from the cursor.
    w.field(k, {{255, 1980}, {1360, 50}, {245, 1980}, {1380, 50}}, {.typ = 0, .dl = 200, .recordPosition = 6});
    // The code is the office's: it follows from the country.
    w.shade({1635, 1975}, {1930, 2055}, okno.FormCiemny);
    w.text({1645, 2025}, 0, 36, k.caption(QStringLiteral(". Kod kraju")));
    // The code is two characters in digit boxes, bound to position 7 and read-only.
    w.field(k, {{1800, 1980}, {100, 50}, {1640, 1980}, {285, 50}},
            {.typ = 0, .dl = 2, .pola = true, .editable = false, .recordPosition = 7});

    k.y = 1975;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1905}, 1745, 60,
           QStringLiteral("C. DOCHODY Z ZAGRANICY I ZAPŁACONY PODATEK (po przeliczeniu na złote)"));
    w.line({165, 1905}, {1930, 1905});
    w.text({175, 1855}, 1745, 55,
           QStringLiteral("C.1. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36"));
    tabelaC1(w, k);

    // 1135 is the totals row's bottom. The three sections of 210 each end at 505, the grey band's
    // lower edge.
    k.y = 1135;
    sekcja(w, k, QStringLiteral("C.2. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36L"),
           "Dochód, o którym mowa w art. 30c ust. 4 i 5 ustawy");
    sekcja(w, k, QStringLiteral("C.3. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-38"),
           "Dochód, o którym mowa w art. 30b ust. 5a i 5b ustawy");
    sekcja(w, k, QStringLiteral("C.4. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-39"),
           "Dochód, o którym mowa w art. 30e ust. 8 i 9 ustawy");

    w.text({165, 345}, 1720, 36, QStringLiteral("1)"));
    w.paragraph({{{200, 345},
                  QStringLiteral("Podatek zapłacony za granicą, bez uwzględnienia limitu, o którym mowa w art. 27 ust. 9 i 9a, art. 30b ust. 5a i 5b, art. 30c ust. 4 i 5, ")},
                 {{200, 320}, QStringLiteral("art. 30e ust. 8 i 9 ustawy.")}},
                1720, 36);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/ZG"), 6, 1, 1);
}

// Nothing follows unless page 1 is open in the session.
void ZmianaPitZG2018(int strona, int pole, bool wymus) {
    if (!engine::session().F.value(0)) return;
    zmianaSekcjiPitZG(kSekcjeStron2018, strona, pole, wymus, 1);
}

std::unique_ptr<engine::Formularz> ZrobPitZG2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // The change lambda drops the forcing flag, so page edits call ZmianaPitZG2018 with wymus
    // false.
    auto p = zeznania::zrobStrone(
        kPolStrony2018, z, zz, [u](PageWriter& w) { RysujPitZG2018(w, u); }, uklad,
        [](int s, int pole) { ZmianaPitZG2018(s, pole); });
    // Slot 9 gets the dark colour of the code box drawn at 1635 and is left off printed copies; if
    // the slot is missing, this step is skipped.
    if (engine::CPole* kod = p->pole(9)) {
        kod->kolorTla = engine::oknoFormularza().FormCiemny;
        kod->lDrukuj = false;
    }
    return p;
}

} // namespace pitzg
