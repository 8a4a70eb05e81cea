/*
 * Draws the two pages of the 2019 PIT/B annex and builds them into forms. Page 1 runs a cursor
 * from position 1 through the identification and part B (7 to 10). It then calls RYSUJPITBSPOLKA
 * twice, which restarts the numbering at 11 and binds positions 11 to 21 to sub-field 1 or 2. Page
 * 2 starts at 22 and lays out D.1, D.2, D.3 and the note of part E at 34. Amount fields are bound
 * to the number the cursor holds just before their caption. ZrobPitB and ZrobPitB_2 wrap the
 * drawing functions into pages.
 */
#include "returns/pitb/2019/pages/PitBPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace pitb {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

const char* const kKategorie[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata"};

} // namespace

// Draws partnership block C.n from the cursor's y downward: name, share and NIP, then four
// categories, each split into the partnership's column and the taxpayer's share, giving eight
// amounts, 14 to 21. Coordinates grow upward, so every row sits below y, and the cursor leaves
// kWysokoscSpolki lower.
void RYSUJPITBSPOLKA(PageWriter& w, PageCursor& k, int n) {
    const double y = k.y;
    const QString nr = QString::number(n);
    // Both blocks reuse positions 11 to 21 and only recordSub tells them apart, so the second
    // block's numbering must restart here.
    k.position = 11;
    w.line({165, y}, {1930, y});
    w.text({175, y - 60}, 1745, 46, QStringLiteral("C.") + nr + QStringLiteral(". DANE DOTYCZĄCE SPÓŁKI (") + nr + u')');

    w.positionBox({235, y - 160}, {850, 80}, k.caption(QStringLiteral(". Nazwa spółki")));
    w.field(k, {{255, y - 155}, {820, 50}, {245, y - 155}, {830, 50}},
            {.typ = 0, .dl = 70, .recordPosition = 11, .recordSub = n});
    w.positionBox({1085, y - 160}, {845, 80}, k.caption(QStringLiteral(". Udział podatnika")));
    w.field(k, {{1105, y - 155}, {765, 50}, {1095, y - 155}, {785, 50}},
            {.typ = 9, .dl = 100, .recordPosition = 12, .recordSub = n});
    // The sign stands beside the share's box, not in its text.
    w.text({1365, y - 155}, 555, 50, QStringLiteral("%"), Align::Right);
    w.positionBox({235, y - 240}, {1695, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP")));
    w.field(k, {{755, y - 235}, {610, 50}, {245, y - 235}, {1675, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = 13, .recordSub = n});

    // Each category covers two amount columns: it is 1695 / 4 = 423.75 wide, against 1695 / 8 =
    // 211.875 per column.
    const double kategoria = 1695.0 / 4;
    for (int c = 0; c < 4; ++c) {
        const double x = 235 + c * kategoria;
        w.box({x, y - 240}, {x + kategoria, y - 300});
        w.text({x, y - 285}, kategoria, 36, QString::fromUtf8(kKategorie[c]), Align::Centre);
    }
    const double kolumna = 1695.0 / 8;
    for (int j = 0; j < 8; ++j) {
        const double x = 235 + j * kolumna;
        w.box({x, y - 300}, {x + kolumna, y - 390});
        // Even columns hold the partnership's totals and odd ones the taxpayer's share. With the
        // loop below, this gives 14 for partnership revenue, 15 for the share, 16 and 17 for
        // costs, and 18 to 21 for income and loss.
        if (j % 2 == 0) {
            w.text({x, y - 355}, kolumna, 36, QStringLiteral("Spółki"), Align::Centre);
        } else {
            w.text({x, y - 335}, kolumna, 36, QStringLiteral("Przypadający"), Align::Centre);
            w.text({x, y - 365}, kolumna, 36, QStringLiteral("na podatnika"), Align::Centre);
        }
        w.text({x, y - 385}, kolumna, 36, QStringLiteral("zł,   gr "), Align::Right);
    }
    // Revenue and costs are typed; income and loss are the computation's.
    for (int j = 0; j < 8; ++j) {
        const double x = 235 + j * kolumna;
        // Taken before the caption and field are placed, so the binding matches the number the box
        // shows.
        const int poz = k.position;
        w.positionBox({x, y - 470}, {kolumna, 80}, k.caption());
        w.field(k, {{x + 20, y - 460}, {kolumna - 40, 50}, {x + 10, y - 460}, {kolumna - 20, 50}},
                {.typ = 3, .dl = -1, .editable = j < 4, .recordPosition = poz, .recordSub = n});
    }
    k.y = y - kWysokoscSpolki;
}

void RysujPitB(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // The cursor starts at position 1, and the identification sections take their numbers before
    // part B.
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/B"));
    w.text({165, 2515}, 1695, 60, QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY)"), Align::Centre);
    w.text({165, 2455}, 1695, 60, QStringLiteral("Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"), Align::Centre);
    w.text({320, 2395}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    zeznania::rokILiczbaZalacznikow(w, k, 2375, 2295, QStringLiteral("PIT/B"));

    // Grey ground from 725 up to 2295, behind parts A to C.
    w.shade({165, 725}, {1930, 2295}, okno.FormSzary);
    w.text({175, 2265}, 1745, 36, QStringLiteral("Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS."));
    w.text({175, 2240}, 1745, 36,
           QStringLiteral("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/B."));
    w.line({165, 2240}, {1930, 2240});
    w.line({165, 2235}, {1930, 2235});

    w.text({175, 2175}, 1745, 56, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y = 2165;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 2015}, 1745, 56,
           QStringLiteral("B. PRZYCHODY, KOSZTY I DOCHODY / STRATY Z POZAROLNICZEJ DZIAŁALNOŚCI"));
    w.text({235, 1955}, 1745, 56,
           QStringLiteral("GOSPODARCZEJ, ZWANEJ DALEJ \"DZIAŁALNOŚCIĄ GOSPODARCZĄ\" 1), 2)"));
    // Part B spans the full 1765 width from 165, unlike the partnership blocks' 1695 from 235, so
    // each column is 441.25 wide.
    const double kolumna = 1765.0 / 4;
    for (int c = 0; c < 4; ++c) {
        const double x = 165 + c * kolumna;
        w.box({x, 1945}, {x + kolumna, 1885});
        w.text({x, 1900}, kolumna, 36, QString::fromUtf8(kKategorie[c]), Align::Centre);
    }
    // Revenue and costs are typed; income and loss are the computation's.
    for (int c = 0; c < 4; ++c) {
        const double x = 165 + c * kolumna;
        // Read before the caption, as in the partnership block.
        const int poz = k.position;
        w.positionBox({x, 1805}, {kolumna, 80}, k.caption());
        // The value's ground starts under the number, as in every position box of 80.
        w.field(k, {{x + 20, 1810}, {kolumna - 40, 50}, {x + 10, 1810}, {kolumna - 20, 50}},
                {.typ = 3, .dl = -1, .editable = c < 2, .recordPosition = poz});
    }
    // Moves the cursor to the bottom of the boxes, so the separator falls under part B.
    k.y = 1805;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1735}, 1745, 56,
           QStringLiteral("C. PRZYCHODY, KOSZTY I DOCHODY / STRATY W SPÓŁCE NIEBĘDĄCEJ OSOBĄ PRAWNĄ,"));
    w.text({235, 1675}, 1745, 56, QStringLiteral("W KTÓREJ PODATNIK JEST WSPÓLNIKIEM 2)"));
    // Part C's blocks follow one another through the cursor: the first sits at 1665, and the
    // second where the first leaves k.y.
    k.y = 1665;
    RYSUJPITBSPOLKA(w, k, 1);
    RYSUJPITBSPOLKA(w, k, 2);

    przypis(w, 695, "1)", 1685, 205, 1715,
            {"Jeżeli podatnik wykonuje różne rodzaje działalności lub wykonuje działalność w wielu miejscach i zgodnie z przepisami w sprawie prowadzenia",
             "podatkowej księgi przychodów i rozchodów (ksiąg rachunkowych) operacje gospodarcze ujmuje w jednej księdze - w części B wykazuje łączne",
             "przychody, koszty i dochody (straty)"});
    przypis(w, 615, "2)", 1685, 205, 1715,
            {"Podatnik nie wykazuje przychodów, kosztów, dochodów/strat:",
             "- z działalności gospodarczej prowadzonej na terenie specjalnej strefy ekonomicznej na podstawie zwolnienia, o którym mowa w art. 16 ust. 1 ustawy",
             "  z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2019 r. poz. 482, z późn zm.) lub na podstawie decyzji o wsparciu",
             "  wydanej zgodnie z przepisami ustawy z dnia. 10 maja 2018 r. o wspieraniu nowych inwestycji (Dz. U. poz. 1162), jeżeli poniósł z tej działalności",
             "  stratę w roku podatkowym,",
             "- z działalności gospodarczej prowadzonej za granicą, o których mowa w art. 27 ust. 8 ustawy,",
             "- które wykazuje w załączniku PIT/IP."});
    // Page 1 of kStron under PIT/B (17).
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/B"), 17, 1, kStron);
}

void RysujPitB_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // One grey ground covers parts D and E, from the bottom of E's box at 1150 up to 2735.
    w.shade({165, 1150}, {1930, 2735}, okno.FormSzary);
    // Page 2 numbers from 22, so D.1 takes 22 to 25, D.2 takes 26 to 29, D.3 takes 30 to 33 and
    // part E takes 34.
    PageCursor k{sections::kSectionsTop, 22, 1};
    w.text({175, 2675}, 1745, 56,
           QStringLiteral("D. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI"));
    w.text({235, 2625}, 1745, 56, QStringLiteral("GOSPODARCZEJ 2), 3)"));
    w.line({165, 2625}, {1930, 2625});

    // D.1 and D.3: four columns of computed totals; the last field one unit narrower.
    const double kolumna = 1695.0 / 4;
    const char* const naglowki[] = {"Przychody", "Koszty uzyskania przychodów", "Dochód", "Strata"};
    // Draws one row of four headers between gora and dol, an optional second header line at dol,
    // then four computed fields whose captions take the next four positions.
    const auto kolumny = [&](double dol, double gora, double napisy, const char* const* drugie, double podpisy,
                             double pola) {
        for (int c = 0; c < 4; ++c) {
            const double x = 235 + c * kolumna;
            w.box({x, gora}, {x + kolumna, dol});
            w.text({x, napisy}, kolumna, 36, QString::fromUtf8(naglowki[c]), Align::Centre);
            // A null table or an empty entry draws no second line, as for D.1's income and loss
            // and for all of D.3.
            if (drugie && *drugie[c]) w.text({x, dol}, kolumna, 36, QString::fromUtf8(drugie[c]), Align::Centre);
        }
        for (int c = 0; c < 4; ++c) {
            const double x = 235 + c * kolumna;
            const int poz = k.position;
            // Fields sit at 255 + 424c rather than 235 + 423.75c + 20. For c = 3, a 384-wide field
            // would end at 1527 + 384 = 1911, one past the column's 20-unit margin at 1910, hence
            // one unit less.
            const double wezszy = c == 3 ? 1 : 0;
            w.positionBox({x, podpisy}, {kolumna, 80}, k.caption());
            w.field(k, {{255 + 424.0 * c, pola}, {384 - wezszy, 50}, {245 + 424.0 * c, pola}, {404 - wezszy, 50}},
                    {.typ = 3, .dl = -1, .editable = false, .zerowpis = true, .recordPosition = poz});
        }
    };

    w.text({175, 2565}, 1745, 46, QStringLiteral("D.1. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW I DOCHODÓW / STRAT"));
    const char* const sumy[] = {"Suma kwot z poz. 7 i 15", "Suma kwot z poz. 8 i 17", "", ""};
    // D.1 holds positions 22 to 25, with its header band from 2455 to 2545 and fields at 2380.
    kolumny(2455, 2545, 2500, sumy, 2375, 2380);

    w.line({165, 2375}, {1930, 2375});
    w.text({175, 2315}, 1745, 46,
           QStringLiteral("D.2. KWOTY ZWIĘKSZAJĄCE DOCHÓD / ZMNIEJSZAJĄCE STRATĘ Z DZIAŁALNOŚCI GOSPODARCZEJ"));
    struct Wiersz {
        const char* pierwszy;
        const char* drugi;
        // How far below the row's top the second text line sits: 50 when it continues the first
        // line's sentence, otherwise 80, at the row's bottom.
        double drugiNizej;
    };
    const Wiersz wiersze[] = {
        {"Kwota dochodu z kwalifikowanych praw własności intelektualnej niepodlegającego opodatkowaniu na podstawie",
         "art. 30ca ust. 1 ustawy, tj. wg stawki 5%", 50},
        {"Strata po zmniejszeniu",
         "Od kwoty z poz. 25 należy odjąć kwotę z poz. 26; jeżeli różnica jest liczbą ujemną, należy wpisać 0.", 80},
        {"Dochód podlegający doliczeniu",
         "Od kwoty z poz. 26 należy odjąć kwotę z poz. 25; jeżeli różnica jest liczbą ujemną, należy wpisać 0.", 80},
        {"Dochód po doliczeniu", "Do kwoty z poz. 24 należy dodać kwotę z poz. 28.", 80},
    };
    // Rows of 80 run down from 2295, so positions 26 to 29 end at 2295 - 4 * 80 = 1975, where
    // D.3's rule is drawn.
    double t = 2295;
    for (const Wiersz& r : wiersze) {
        const int poz = k.position;
        w.box({235, t - 80}, {1680, t});
        // The row's text ends before its position box.
        w.text({245, t - 30}, 1225, 36, QString::fromUtf8(r.pierwszy));
        w.text({245, t - r.drugiNizej}, 1225, 36, QString::fromUtf8(r.drugi));
        w.positionBox({1480, t - 80}, {450, 80}, k.caption());
        // Only the amount of qualified intellectual property is typed.
        w.field(k, {{1507, t - 75}, {403, 50}, {1497, t - 75}, {423, 50}},
                {.typ = 3, .dl = -1, .editable = poz == 26, .zerowpis = true, .recordPosition = poz});
        t -= 80;
    }

    w.line({165, 1975}, {1930, 1975});
    w.text({175, 1915}, 1745, 46, QStringLiteral("D.3. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI"));
    w.text({175, 1870}, 1745, 46, QStringLiteral("        GOSPODARCZEJ PO DOLICZENIU 4)"));
    const char* const instrukcja[] = {
        "Kwoty wynikające z poz. od 30 do 33 należy wpisać odpowiednio do poz. 73-76 lub 130-133 zeznania PIT-36 albo do poz. 18-21 zeznania",
        "PIT-36S albo do poz. 20-23 zeznania PIT-36L albo do poz. 18-21 zeznania PIT-36LS, a jeżeli podatnik wypełnia informację PIT/Z - do części",
        "B.1. albo do części C.1. tej informacji.",
    };
    for (int i = 0; i < 3; ++i)
        w.text({245, 1840 - 25.0 * i}, 1685, 36, QString::fromUtf8(instrukcja[i]));
    // D.3 holds positions 30 to 33, with no second header line and fields at 1630.
    kolumny(1700, 1790, 1745, nullptr, 1620, 1630);

    // The separator goes under D.3's boxes at 1620.
    k.y = 1620;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1550}, 1745, 56, QStringLiteral("E. INFORMACJE O OKRESIE ZAWIESZENIA DZIAŁALNOŚCI GOSPODARCZEJ"));
    w.text({175, 1505}, 1745, 56, QStringLiteral("     PROWADZONEJ W FORMIE SPÓŁKI (SPÓŁEK) W ROKU PODATKOWYM"));
    w.text({245, 1475}, 1685, 36,
           QStringLiteral("Wypełnia wspólnik spółki jawnej, partnerskiej lub komandytowej, jeżeli spółka zawiesiła wykonywanie działalności gospodarczej. Należy wskazać"));
    w.text({245, 1450}, 1685, 36,
           QStringLiteral("nazwę pełną spółki, identyfikator NIP spółki oraz okresy zawieszenia wykonywania działalności gospodarczej w roku podatkowym. 5)"));
    w.positionBox({235, 1150}, {1695, 300}, k.caption(QStringLiteral(". Opis")));
    // The note is bound to 34 directly, not through the cursor's number.
    w.field(k, {{255, 1365}, {1655, 50}, {245, 1365}, {1675, 50}}, {.typ = 0, .dl = 100, .recordPosition = 34});

    przypis(w, 1080, "3)", 1685, 205, 1715,
            {"Jeżeli podatnik składa więcej niż jeden załącznik PIT/B, część D wypełnia na jednym załączniku, z tym że w części D w poz. 22 i 23 sumuje odpowiednie",
             "kwoty ze wszystkich załączników."});
    przypis(w, 1025, "4)", 1765, 200, 1765,
            {"W poz. 30 i 31 należy wpisać odpowiednio kwoty z poz. 22 i 23, natomiast w poz. 32 i 33 odpowiednio kwoty z poz. 29 i 27."});
    przypis(w, 995, "5)", 1765, 200, 1765,
            {"Jeżeli podatnik jest wspólnikiem kilku spółek, informacje dotyczące wszystkich spółek może wykazać w jednym załączniku lub w kolejnych składanych załącznikach",
             "PIT/B."});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/B"), 17, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPitB(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // u is captured by value because the drawing closure outlives this call.
    return zeznania::zrobStrone(
        kPolStrony[0], z, zz, [u](PageWriter& w) { RysujPitB(w, u); }, uklad, ZmianaPitB);
}

std::unique_ptr<engine::Formularz> ZrobPitB_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // Page 2 differs only in kPolStrony[1], its drawing function and ZmianaPitB_2.
    return zeznania::zrobStrone(
        kPolStrony[1], z, zz, [u](PageWriter& w) { RysujPitB_2(w, u); }, uklad, ZmianaPitB_2);
}

} // namespace pitb
