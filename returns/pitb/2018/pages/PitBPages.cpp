/*
 * Draws the two pages of the 2018 PIT/B form (version 16) and builds their page objects. A
 * PageCursor carries the current y and the next position number. Each block starts from k.y, reads
 * the position before drawing each box and field, and leaves k.y at its foot, so the drawing order
 * fixes the numbering the record relies on. Page 1 starts at position 1: identification,
 * activities B.1 and B.2, then partnership C.1. Page 2 restarts at 30 with C.2 and C.3, then parts
 * D and E and the footnotes.
 */
#include "returns/pitb/2018/pages/PitBPages.h"

#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitb/pages/PitBPages.h"

namespace pitb {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Printed in both page footers next to the form name.
constexpr int kWersja = 16;

// Two rules 5 apart, the upper at `y`.
void podwojnaLinia(PageWriter& w, double y) {
    w.line({165, y}, {1930, y});
    w.line({165, y - 5}, {1930, y - 5});
}

void liniaPrzezStrone(PageWriter& w, double y) {
    w.line({165, y}, {1930, y});
}

// Example: naglowek("B.", 2, ".1. …") gives "B.2.1. …". The text is read as UTF-8 so its Polish
// letters are kept.
QString naglowek(const char* litera, int nr, const char* tekst) {
    return QString::fromLatin1(litera) + QString::number(nr) + QString::fromUtf8(tekst);
}

// The doubled apostrophes are printed exactly as written.
const QString kStrata =
    QStringLiteral("Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem ''-'' (minus).");

// Activity B.`nr` from its top y: kind, REGON and place, then revenue, costs and income or loss,
// the last the computation's; 390 high.
void dzialalnosc(PageWriter& w, PageCursor& k, int nr) {
    // Every y below is an offset from this top, so the block draws the same wherever the cursor
    // puts it.
    const double y = k.y;
    w.text({175, y - 43}, 1745, 46, naglowek("B.", nr, ". DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ"));
    liniaPrzezStrone(w, y - 40);
    w.text({175, y - 83}, 1745, 46, naglowek("B.", nr, ".1. OKREŚLENIE DZIAŁALNOŚCI GOSPODARCZEJ"));
    // Taken before the caption is drawn, so the field is bound to the number the caption prints.
    int poz = k.position;
    w.positionBox({235, y - 160}, {1000, 80}, k.caption(QStringLiteral(". Rodzaj działalności")));
    w.field(k, {{255, y - 155}, {960, 50}, {245, y - 155}, {980, 50}}, {.typ = 0, .dl = 80, .recordPosition = poz});
    poz = k.position;
    w.positionBox({1235, y - 160}, {695, 80}, k.caption(QStringLiteral(". REGON")));
    w.field(k, {{1255, y - 155}, {655, 50}, {1245, y - 155}, {675, 50}},
            {.typ = 0, .dl = 14, .pola = true, .recordPosition = poz});
    poz = k.position;
    w.positionBox({235, y - 240}, {1695, 80}, k.caption(QStringLiteral(". Miejsce prowadzenia działalności")));
    w.field(k, {{255, y - 235}, {1655, 50}, {245, y - 235}, {1675, 50}},
            {.typ = 0, .dl = 200, .recordPosition = poz});

    // This rule closes B.x.1 along the foot of the place box.
    liniaPrzezStrone(w, y - 240);
    w.text({175, y - 283}, 1745, 46,
           naglowek("B.", nr, ".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr) 2)"));
    w.text({235, y - 310}, 1685, 36, kStrata);
    const struct {
        double x, szer;
        const char* opis;
    } kwoty[] = {{235, 550, ". Przychód"}, {785, 550, ". Koszty uzyskania przychodu"}, {1335, 595, ". Dochód/strata"}};
    // The three amount boxes sit side by side at 235–785, 785–1335 and 1335–1930, so the last ends
    // flush with the page rule at 1930.
    for (int i = 0; i < 3; ++i) {
        const auto& c = kwoty[i];
        poz = k.position;
        w.positionBox({c.x, y - 390}, {c.szer, 80}, k.caption(QString::fromUtf8(c.opis)));
        // Income or loss is the computation's.
        w.field(k, {{c.x + 20, y - 385}, {c.szer - 40, 50}, {c.x + 10, y - 385}, {c.szer - 20, 50}},
                {.typ = 3, .dl = -1, .editable = i < 2, .recordPosition = poz});
    }
    liniaPrzezStrone(w, y - 390);
    // Each block is 390 high: B.1 runs from 1950 to 1560 and B.2 to 1170, where page 1 draws part
    // C's double rule.
    k.y = y - 390;
}

// Part D's boxes: the caption, then the title lines from 30 below the box's top, 25 apart.
struct PoleD {
    double x, szer;
    std::initializer_list<const char*> opis;
};

} // namespace

// Draws partnership block C.`blok` from k.y. Five identification boxes come first, then a
// three-heading table whose columns each split into the partnership's amount and the taxpayer's
// part, eleven positions in all. The block ends by moving k.y down by kWysokoscSpolki2018.
void RYSUJPITBSPOLKA2018(PageWriter& w, PageCursor& k, int blok) {
    const double y = k.y;
    // Unlike the activity blocks, this block draws its own top rule, so consecutive blocks on page
    // 2 need no rule between them.
    liniaPrzezStrone(w, y);
    w.text({175, y - 43}, 1745, 46,
           naglowek("C.", blok, ". DANE DOTYCZĄCE DOCHODÓW/STRAT PODATNIKA Z UDZIAŁU W SPÓŁCE"));
    w.text({235, y - 80}, 1745, 46, QStringLiteral("(ZE WSPÓŁWŁASNOŚCI MAŁŻONKÓW)"));
    liniaPrzezStrone(w, y - 80);
    w.text({175, y - 123}, 1745, 46, naglowek("C.", blok, ".1. DANE DOTYCZĄCE SPÓŁKI"));

    int poz = k.position;
    w.positionBox({235, y - 250}, {1100, 130}, k.caption(QStringLiteral(". Nazwa spółki")));
    w.field(k, {{255, y - 195}, {1060, 50}, {245, y - 245}, {1080, 100}}, {.typ = 0, .dl = 70, .recordPosition = poz});
    poz = k.position;
    w.positionBox({1335, y - 250}, {595, 130}, k.caption(QStringLiteral(". Udział")));
    // The percent sign is right-aligned inside the share box, past the field.
    w.text({1365, y - 245}, 555, 50, QStringLiteral("%"), Align::Right);
    w.field(k, {{1355, y - 245}, {535, 50}, {1345, y - 245}, {575, 50}}, {.typ = 9, .dl = 100, .recordPosition = poz});
    poz = k.position;
    w.positionBox({235, y - 330}, {1000, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP")));
    w.field(k, {{255, y - 325}, {610, 50}, {245, y - 325}, {980, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = poz});
    poz = k.position;
    w.positionBox({1235, y - 330}, {695, 80}, k.caption(QStringLiteral(". REGON")));
    w.field(k, {{1255, y - 325}, {655, 50}, {1245, y - 325}, {675, 50}},
            {.typ = 0, .dl = 14, .pola = true, .recordPosition = poz});
    poz = k.position;
    w.positionBox({235, y - 490}, {1695, 160}, k.caption(QStringLiteral(". Miejsce prowadzenia działalności")));
    w.field(k, {{255, y - 405}, {1655, 50}, {245, y - 485}, {1675, 130}}, {.typ = 0, .dl = 200, .recordPosition = poz});

    liniaPrzezStrone(w, y - 490);
    w.text({175, y - 533}, 1745, 46,
           naglowek("C.", blok, ".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW I DOCHODÓW / STRAT (w zł i gr) 2)"));
    w.text({235, y - 560}, 1685, 36, kStrata);
    const char* const glowki[] = {"Przychód", "Koszty uzyskania przychodu", "Dochód/strata"};
    for (int c = 0; c < 3; ++c) {
        // Heading c starts at 235 + 565·c, giving 235, 800 and 1365, so the last heading ends at
        // 1930.
        const double x = 235 + 565.0 * c;
        w.box({x, y - 620}, {x + 565, y - 560});
        w.text({x, y - 605}, 565, 36, QString::fromUtf8(glowki[c]), Align::Centre);
    }
    // The partnership's column, then the taxpayer's part, under each heading.
    constexpr double kX[] = {235, 520, 800, 1085, 1365, 1650};
    // The widths alternate so each pair fills its 565-wide heading: 235 + 285 = 520 and 520 + 280
    // = 800.
    constexpr double kSzer[] = {285, 280, 285, 280, 285, 280};
    // Indexed by j / 2, one word for each heading's taxpayer column.
    const char* const przypadajacy[] = {"przypadający", "przypadające", "przypadający"};
    for (int j = 0; j < 6; ++j) {
        w.box({kX[j], y - 675}, {kX[j] + kSzer[j], y - 620});
        // Even columns hold the partnership's amounts and odd columns the taxpayer's part.
        if (j % 2 == 0) {
            w.text({kX[j], y - 662}, kSzer[j], 36, QStringLiteral("spółki"), Align::Centre);
        } else {
            // The two-line caption takes two rows of the 55-high box.
            w.text({kX[j], y - 650}, kSzer[j], 36, QString::fromUtf8(przypadajacy[j / 2]), Align::Centre);
            w.text({kX[j], y - 675}, kSzer[j], 36, QStringLiteral("na podatnika"), Align::Centre);
        }
    }
    // The taxpayer's parts are typed over at will until the share or the amount changes; the
    // income or loss columns are always the computation's.
    for (int j = 0; j < 6; ++j) {
        // Positions run left to right. For C.1 that is revenue 24 and 25, costs 26 and 27, income
        // or loss 28 and 29, so `j < 4` leaves only 28 and 29 read-only.
        poz = k.position;
        w.positionBox({kX[j], y - 755}, {kSzer[j], 80}, k.caption());
        w.field(k, {{kX[j] + 20, y - 750}, {kSzer[j] - 40, 50}, {kX[j] + 10, y - 750}, {kSzer[j] - 20, 50}},
                {.typ = 3, .dl = -1, .editable = j < 4, .recordPosition = poz});
    }
    // The cursor moves by the shared height constant rather than by the 755 drawn here, so the
    // next block's top depends on that constant.
    k.y = y - kWysokoscSpolki2018;
}

// Page 1. The cursor starts at position 1, and the taxpayer's NIP and the year and annex count
// take their positions before part A.
void RysujPitB2018(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/B"));
    w.text({320, 2515}, 1000, 60, QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY)"), Align::Centre);
    w.text({320, 2455}, 1000, 60, QStringLiteral("Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ"), Align::Centre);
    w.text({320, 2395}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    zeznania::rokILiczbaZalacznikow(w, k, 2375, 2295, QStringLiteral("PIT/B"));

    // The grey body runs from 280 to 2295, under the year and annex count.
    w.shade({165, 280}, {1930, 2295}, okno.FormSzary);
    w.text({175, 2265}, 1745, 36, QStringLiteral("Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS."));
    w.text({175, 2240}, 1745, 36,
           QStringLiteral("Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/B."));
    podwojnaLinia(w, 2240);
    w.text({175, 2175}, 1745, 60, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    // The identification section starts at 2165 and is closed by the double rule at 2085.
    k.y = 2165;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    podwojnaLinia(w, 2085);

    w.text({175, 2020}, 1745, 60,
           QStringLiteral("B. DOCHODY/STRATY Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ, ZWANEJ"));
    w.text({235, 1960}, 1745, 60, QStringLiteral("DALEJ ''DZIAŁALNOŚCIĄ GOSPODARCZĄ'' 1)"));
    liniaPrzezStrone(w, 1950);
    k.y = 1950;
    // B.1 comes first and B.2 second, so the record's B.1 is 7 to 12 and B.2 is 13 to 18.
    for (int nr = 1; nr <= 2; ++nr)
        dzialalnosc(w, k, nr);

    podwojnaLinia(w, 1170);
    w.text({175, 1105}, 1745, 60, QStringLiteral("C. PRZYCHODY, KOSZTY I DOCHODY / STRATY W SPÓŁCE NIEBĘDĄCEJ OSOBĄ"));
    w.text({235, 1045}, 1745, 60, QStringLiteral("PRAWNĄ, W KTÓREJ PODATNIK JEST WSPÓLNIKIEM"));
    // After both activity blocks the cursor stands at 19, the first position the computation
    // expects for C.1.
    k.y = 1035;
    RYSUJPITBSPOLKA2018(w, k, 1);
    // Page 1 of 2.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/B"), kWersja, 1, 2);
}

// Page 2. Parts D and E use fixed y values, independent of where the partnership blocks leave the
// cursor.
void RysujPitB2018_2(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 670}, {1930, 2735}, okno.FormSzary);
    // Page 2's cursor restarts at 30, the record's first page-2 position, so C.2 takes 30 to 40
    // and C.3 takes 41 to 51.
    PageCursor k{sections::kSectionsTop, 30, 1};
    RYSUJPITBSPOLKA2018(w, k, 2);
    RYSUJPITBSPOLKA2018(w, k, 3);

    // The double rule above part D sits at a fixed 1225, below where the two partnership blocks
    // end.
    podwojnaLinia(w, 1225);
    w.text({175, 1160}, 1745, 60,
           QStringLiteral("D. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁALNOŚCI"));
    w.text({235, 1110}, 1745, 60, QStringLiteral("GOSPODARCZEJ (w zł i gr) 3)"));
    w.text({235, 1080}, 1685, 36,
           QStringLiteral("Kwoty wynikające z poz. od 52 do 55 należy wpisać odpowiednio do poz. 53-56 lub 104-107 zeznania PIT-36 albo do poz. 13-16 zeznania PIT-36L,"));
    w.text({235, 1055}, 1685, 36,
           QStringLiteral("a jeżeli podatnik wypełnia informację PIT/Z do części B.1. albo C.1. tej informacji."));
    // The totals are the computation's, a zero shown as such.
    const PoleD czescD[] = {
        {235, 424, {"Przychody", "(suma kwot z poz. 10, 16, 25,", "36 i 47)"}},
        {659, 424, {"Koszty uzyskania przychodów", "(suma kwot z poz. 11, 17, 27,", "38 i 49)"}},
        {1083, 424,
         {"Dochód", "(jeżeli kwota z poz. 52 jest większa", "od kwoty z poz. 53, od kwoty", "z poz. 52 należy odjąć kwotę",
          "z poz. 53)"}},
        {1507, 423,
         {"Strata", "(jeżeli kwota z poz. 53 jest większa", "od kwoty z poz. 52, od kwoty", "z poz. 53 należy odjąć kwotę",
          "z poz. 52)"}},
    };
    // Four boxes from 865 to 1055, taking positions 52 to 55. The widths 424, 424, 424 and 423
    // step the boxes across 235, 659, 1083 and 1507 to end at 1930.
    for (const PoleD& d : czescD) {
        const int poz = k.position;
        w.positionBox({d.x, 865}, {d.szer, 190}, k.caption());
        // The title starts past the caption, whose line its first line shares.
        double y = 1025;
        // Each title line is drawn 25 below the previous one; the five-line titles end at 925,
        // above the field at 870.
        for (const char* l : d.opis) {
            w.text({d.x + 65, y}, d.szer - 75, 36, QString::fromUtf8(l));
            y -= 25;
        }
        w.field(k, {{d.x + 20, 870}, {d.szer - 40, 50}, {d.x + 10, 870}, {d.szer - 20, 50}},
                {.typ = 3, .dl = -1, .editable = false, .zerowpis = true, .recordPosition = poz});
    }

    // Part E's two questions take positions 56 and 57, the record's last.
    podwojnaLinia(w, 865);
    w.text({175, 800}, 1745, 60, QStringLiteral("E. INFORMACJE DODATKOWE"));
    const struct {
        double x, szer;
        const char* ustawa;
    } czescE[] = {{235, 850, "     podatkowej, o którym mowa w art. 25a ust. 2d ustawy 4) (zaznaczyć"},
                  {1085, 845, "     podatkowej, o którym mowa w art. 25a ust. 2b pkt 2 ustawy (zaznaczyć"}};
    // Two boxes, 235–1085 and 1085–1930, each 130 high from 670.
    for (const auto& e : czescE) {
        const int poz = k.position;
        w.positionBox({e.x, 670}, {e.szer, 130},
                      k.caption(QStringLiteral(". Podatnik był obowiązany do sporządzenia elementu dokumentacji")));
        w.text({e.x, 745}, e.szer - 10, 35, QString::fromUtf8(e.ustawa));
        w.text({e.x, 720}, e.szer, 35, QStringLiteral("     właściwy kwadrat"));
        // The tak and nie labels sit 225 and 525 from the box's left edge, next to the field's two
        // choices.
        w.text({e.x + 225, 675}, 0, 36, QStringLiteral("1. tak"));
        w.text({e.x + 525, 675}, 0, 36, QStringLiteral("2. nie"));
        // Unanswered reads as "nie".
        w.field(k, {{e.x + 195, 675}, {300, 20}, {e.x + 10, 675}, {e.szer - 20, 50}},
                {.tresc = QStringLiteral("2"), .typ = 20, .dl = 2, .recordPosition = poz});
    }

    // Footnotes 1) to 4) are placed at fixed heights of 640, 535, 405 and 350.
    przypis(w, 640, "1)", 1685, 205, 1715,
            {"Jeżeli podatnik wykonuje różne rodzaje działalności lub wykonuje działalność w wielu miejscach i zgodnie z przepisami w sprawie prowadzenia",
             "podatkowej księgi przychodów i rozchodów (ksiąg rachunkowych) wszystkie operacje gospodarcze ujmuje w jednej księdze - w informacji wykazuje ",
             "przychody, koszty i dochody (straty) w części B.1.; w przypadku prowadzenia większej liczby ksiąg należy wypełnić część B.2. lub kolejne",
             "załączniki PIT/B."});
    przypis(w, 535, "2)", 1685, 205, 1715,
            {"Podatnik nie wykazuje przychodów, kosztów, dochodów/strat z działalności gospodarczej:",
             "- prowadzonej na terenie specjalnej strefy ekonomicznej na podstawie zwolnienia, o którym mowa w art. 16 ust. 1 ustawy z dnia 20 października 1994 r.",
             "  o specjalnych strefach ekonomicznych (Dz. U. z 2017 r. poz. 1010), lub na podstawie decyzji o wsparciu wydanej zgodnie z przepisami ustawy z dnia.",
             "  10 maja 2018 r. o wspieraniu nowych inwestycji (Dz. U. poz. 1162), jeżeli poniósł z tej działalności stratę w roku podatkowym,",
             "- prowadzonej za granicą, o których mowa w art. 27 ust. 8 ustawy."});
    przypis(w, 405, "3)", 1685, 205, 1715,
            {"Jeżeli podatnik składa więcej niż jeden załącznik PIT/B, część D wypełnia na jednym załączniku, z tym że w części D w poz. 52 i 53 sumuje odpowiednie",
             "kwoty ze wszystkich załączników."});
    przypis(w, 350, "4)", 1765, 200, 1765,
            {"Obowiązek sporządzenia informacji o grupie podmiotów powiązanych - tzw. masterfile, jako elementu dokumentacji podatkowej."});
    // Page 2 of 2.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/B"), kWersja, 2, 2);
}

// Builds page 1's form over the first page's field count and draws it with a lambda that captures
// the page settings by value. ZmianaPitB is wired as the page's change hook.
std::unique_ptr<engine::Formularz> ZrobPitB2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2018[0], z, zz, [u](PageWriter& w) { RysujPitB2018(w, u); }, uklad, ZmianaPitB);
}

std::unique_ptr<engine::Formularz> ZrobPitB2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // Same as page 1, but over the second page's field count, with page 2's drawing and
    // ZmianaPitB_2 as its hook.
    return zeznania::zrobStrone(
        kPolStrony2018[1], z, zz, [u](PageWriter& w) { RysujPitB2018_2(w, u); }, uklad, ZmianaPitB_2);
}

} // namespace pitb
