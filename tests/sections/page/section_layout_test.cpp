// Every shared section on a demonstration page: its fields lie inside the boxes drawn for
// them, fill their slots once, are bound to the positions their boxes are captioned with,
// and the drawing walk ends where the building walk does, as far down the page as the form's
// layout says.
#include "SectionPage.h"

using namespace sectiontest;
using namespace sections;
using Bindings = std::vector<std::pair<int, int>>;

namespace {

// The page style the cases are drawn in; most sections do not look at it.
const PageStyle* currentStyle = &editions::edition2019().pageStyle;
// Read at every call, so the lambdas in the case list, which is built only once, still pick up
// whichever style the first test has just switched to.
const PageStyle& style() {
    return *currentStyle;
}

// One section call and the end it must reach: from the start, y falls by height, position rises by
// positions, and field ends one past the number of bindings.
struct SectionCase {
    const char* name;
    Write write;
    // The position the cursor holds before the call; captions in texts are numbered from it, as
    // "4. Nazwisko" is for the short identification starting at 4.
    int firstPosition;
    double height;      // how far the cursor moves down
    int positions;      // captions numbered
    Bindings bindings;  // (position, sub-field) of the fields in slot order
    QStringList texts;  // some texts the drawing must show
};

// Built on first use and kept. Positions and fields advance separately, so a case may bind more
// fields than it numbers positions: in the general place of filing, the three positions 9 to 11
// hold four fields because position 11 has sub-fields 1 and 2.
const std::vector<SectionCase>& sectionCases() {
    static const std::vector<SectionCase> cases = {
        {"identifier box, one person", [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_1(w, k); }, 1, 80, 1,
         {{1, 1}, {1, 2}, {1, 3}}, {}},
        {"identifier boxes, spouses", [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_2(w, k, false); }, 1,
         160, 2, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, {}},
        {"identifier boxes, annex row", [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_2_ZAL(w, k, true); },
         1, 80, 2, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, {}},
        {"identifier boxes, two parties",
         [](PageWriter& w, PageCursor& k) { FORMULARZNIPPESEL_2PODMIOTY(w, k, true); }, 1, 160, 2,
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, {}},
        {"short identification",
         [](PageWriter& w, PageCursor& k) { FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k); }, 4, 80, 3, run(4, 3),
         {"4. Nazwisko", "5. Pierwsze imię", "6. Data urodzenia (dzień-miesiąc-rok)"}},
        {"identification as the returns use it",
         [](PageWriter& w, PageCursor& k) {
             // With the country in, Kraj takes the fourth caption (15 when starting at 12) and
             // pushes Województwo to 16. The default call below has Województwo fourth and Poczta
             // twelfth. Both take twelve positions and 320 down.
             FORMULARZDANEIDENTYFIKACYJNE(w, k, true, {.kraj = true, .poczta = false});
         },
         12, 320, 12, run(12, 12),
         {"12. Nazwisko", "14. Data urodzenia (dzień-miesiąc-rok)", "15. Kraj", "16. Województwo", "17. Powiat",
          "18. Gmina", "19. Ulica", "20. Nr domu", "21. Nr lokalu", "22. Miejscowość", "23. Kod pocztowy"}},
        {"identification with defaults", [](PageWriter& w, PageCursor& k) { FORMULARZDANEIDENTYFIKACYJNE(w, k); },
         1, 320, 12, run(1, 12), {"4. Województwo", "5. Powiat", "12. Poczta"}},
        {"identification in two rows with the address update",
         [](PageWriter& w, PageCursor& k) {
             // Two rows with the address update make fourteen positions and 400 down, against
             // twelve and 320 for one row; the update is the last position, 14.
             FORMULARZDANEIDENTYFIKACYJNE(w, k, true, {.kraj = true, .aktualizacjaAdresu = true, .dwaWiersze = true});
         },
         1, 400, 14, run(1, 14), {"3. Data urodzenia (dzień-miesiąc-rok)", "13. Poczta", "14. Aktualizacja adresu"}},
        {"address update without the post-office flag",
         [](PageWriter& w, PageCursor& k) {
             // With the update flag, even with poczta false, the section takes two positions more
             // than the address alone: Poczta at 9 and the update at 10. The height stays 240.
             FORMULARZDANEADRESOWE(w, k, true, {.aktualizacjaAdresu = true, .poczta = false});
         },
         1, 240, 10, run(1, 10), {"9. Poczta", "10. Aktualizacja adresu"}},
        {"address alone", [](PageWriter& w, PageCursor& k) { FORMULARZDANEADRESOWE(w, k, true, {.poczta = false}); },
         30, 240, 8, run(30, 8), {"36. Miejscowość", "37. Kod pocztowy"}},
        {"place of filing, general",
         [](PageWriter& w, PageCursor& k) { FORMULARZMIEJSCEICELZLOZENIA(w, k, " A ", "PIT-37"); }, 9, 310, 3,
         {{9, 1}, {10, 1}, {11, 1}, {11, 2}},
         {"A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "9. Urząd, do którego adresowane jest zeznanie",
          "10. Cel złożenia formularza (zaznaczyć właściwy kwadrat):", "1. złożenie zeznania", "2. korekta zeznania",
          "11. Rodzaj korekty (zaznaczyć właściwy kwadrat):",
          "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
          "    unikania opodatkowania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"}},
        {"place of filing, PIT-28",
         [](PageWriter& w, PageCursor& k) { FORMULARZMIEJSCEICELZLOZENIA(w, k, "A", "PIT-28"); }, 5, 310, 2,
         {{5, 1}, {6, 1}, {6, 2}, {6, 3}},
         {"5. Urząd, do którego adresowane jest zeznanie 1)", "6a. Rodzaj korekty (zaznaczyć właściwy kwadrat):",
          "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 2)"}},
        {"place of filing, DSF-1",
         [](PageWriter& w, PageCursor& k) { FORMULARZMIEJSCEICELZLOZENIA(w, k, "A", "DSF-1"); }, 4, 230, 2,
         {{4, 1}, {5, 1}},
         {"A. MIEJSCE SKŁADANIA DEKLARACJI", "4. Urząd skarbowy, do którego jest adresowana deklaracja 1)",
          "1. złożenie informacji", "2. korekta informacji"}},
        {"1% request",
         [](PageWriter& w, PageCursor& k) { FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, style(), " K ", 122); },
         132, 230, 2, run(132, 2),
         {"K. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI", "132. Numer KRS", "133.",
          "Kwota z poz. 133 nie może przekroczyć 1% kwoty z poz. 122,", "zł,  gr"}},
        {"supplementary information",
         [](PageWriter& w, PageCursor& k) { FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, style(), "L", " K ", 133); },
         134, 265,
         3, run(134, 3),
         {"L. INFORMACJE UZUPEŁNIAJĄCE",
          "Podatnicy, którzy wypełnili część K, w poz. 134 mogą podać cel szczegółowy 1%,",
          "o kwocie z poz. 133. W poz. 136 można podać dodatkowe informacje, np. ułatwiające kontakt z podatnikiem "
          "(telefon, e-mail).",
          "134. Cel szczegółowy 1%", "135. Wyrażam zgodę", "136."}},
        {"supplementary information, enterprise wording",
         [](PageWriter& w, PageCursor& k) {
             // The closing true changes the wording and adds 25 to the height: 290 against 265 for
             // the same three positions, 442 to 444.
             FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, style(), "T", "S", 441, true);
         },
         442,
         290, 3, run(442, 3),
         {"w spadku - danych tego przedsiębiorstwa, wraz z informacją o kwocie z poz. 441. W poz. 444 można podać "
          "dodatkowe informacje,"}},
        {"supplementary information, older layout",
         [](PageWriter& w, PageCursor& k) { FORMULARZINFORMACJEUZUPELNIAJACE(w, k, style(), "L", 0); }, 50, 265, 3,
         run(50, 3),
         {"50.", "51.", "52. Wyrażam zgodę"}},
        {"twelve months", [](PageWriter& w, PageCursor& k) { FORMULARZRAMKAZMIESIACAMI(w, k, "Kwota podatku"); },
         367, 220, 12, run(367, 12),
         {"Miesiące", "I", "VI", "XII", "Kwota podatku", "(po zaokrągleniu do pełnych", "złotych)", "367.", "378."}},
        {"twelve months with quarters, no caption, lower rows",
         [](PageWriter& w, PageCursor& k) {
             // Quarters relabel the months, and the lower rows without the rounding caption take
             // the frame 260 down, 40 more than the default twelve-month case.
             FORMULARZRAMKAZMIESIACAMI(w, k, "Należna zaliczka",
                                       {.quarters = true, .rowHeight = 100, .roundingCaption = false});
         },
         415, 260, 12, run(415, 12), {"III / I kwartał", "VI / II kwartał", "IX / III kwartał", "XII / IV kwartał"}},
        {"art. 45 ust. 3c, one line",
         [](PageWriter& w, PageCursor& k) { FORMULARZINFORMACJEODOCHODACHART45UST3C(w, k, style(), " R "); }, 439,
         105, 1,
         run(439, 1), {"R. INFORMACJA O DOCHODACH (PRZYCHODACH)", "439. Kwota dochodów (przychodów)"}},
        {"art. 45 ust. 3c, two lines",
         [](PageWriter& w, PageCursor& k) {
             // Splitting the heading over two lines keeps one position but moves the cursor 185
             // down instead of 105.
             FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, style(), "J");
         },
         131,
         185, 1, run(131, 1),
         {"WYKAZYWANYCH NA PODSTAWIE ART. 45 UST. 3c USTAWY", "131. Kwota dochodów (przychodów)"}},
        {"due advances", [](PageWriter& w, PageCursor& k) { NALEZNEZALICZKI(w, k); }, 60, 700, 52, run(60, 52),
         {"Razem", "Należny podatek,", "w art. 30g ustawy", "Zapłacona zaliczka", "60.", "90.", "111."}},
        {"large-family card", [](PageWriter& w, PageCursor& k) { FORMULARZKDR(w, k, style(), " P "); }, 151, 160, 1,
         {{151, 1}},
         {"P. KARTA DUŻEJ RODZINY (KDR)", "Wypełnienie poz. 151 nie jest obowiązkowe.",
          "151. Podatnik posiada ważną KDR", "1. tak"}},
        {"large-family card, spouses",
         [](PageWriter& w, PageCursor& k) { FORMULARZKDRMALZENSTWO(w, k, style(), "O"); }, 148,
         160, 1, {{148, 1}, {148, 2}}, {"1. podatnik", "2. małżonek"}},
    };
    return cases;
}

// In either edition's style: the styles move texts and size them, never fields or the walk.
TEST(SectionLayout, FieldsInTheirBoxesBoundToTheirPositions) {
    for (const suite::Edition* e : {&editions::edition2019(), &editions::edition2018()}) {
        // The case lambdas get the style from style() when they run, so this assignment is how
        // each case sees the edition.
        currentStyle = &e->pageStyle;
        for (const SectionCase& c : sectionCases()) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << e->year);
            // Every case starts at y 2000 and field 1. For "identifier boxes, spouses" the end
            // must then be y 1840, position 3 and field 7.
            const engine::PageCursor start{2000, c.firstPosition, 1};
            // The expected field count is the number of bindings, six in that example.
            SectionPage p(int(c.bindings.size()), start, c.write);
            // All problems are joined into one message, so a failing case reports every one of
            // them in a single run.
            EXPECT_TRUE(p.problems().isEmpty()) << p.problems().join("; ").toStdString();
            EXPECT_EQ(p.bindings(), c.bindings);
            EXPECT_EQ(p.built.y, start.y - c.height);
            EXPECT_EQ(p.built.position, c.firstPosition + c.positions);
            EXPECT_EQ(p.built.field, 1 + int(c.bindings.size()));
            // The drawing walk must reach the same point in all three coordinates, so a section
            // drawn after this one starts where its fields were placed.
            EXPECT_EQ(p.drawn.y, p.built.y);
            EXPECT_EQ(p.drawn.position, p.built.position);
            EXPECT_EQ(p.drawn.field, p.built.field);
            const QStringList drawn = p.texts();
            // Only presence is checked, not order or count, so each case lists just the captions
            // that set its variant apart.
            for (const QString& t : c.texts)
                EXPECT_TRUE(drawn.contains(t)) << t.toStdString();
        }
    }
    // Restores the 2019 style the global started with, so the chain test, which also calls
    // style(), does not depend on which pass ran last.
    currentStyle = &editions::edition2019().pageStyle;
}

// Sections follow one another on a page without a gap and keep counting.
TEST(SectionLayout, SectionsChainOnOnePage) {
    // Thirty-four fields: six for the spouses' identifiers, four for the filing section and twelve
    // for each identification.
    SectionPage p(6 + 4 + 24, {kSectionsTop, 1, 1}, [](PageWriter& w, PageCursor& k) {
        // It takes no cursor, so, like NUMERSTRONY, it cannot move the walk; the expected y counts
        // only the sections and separators.
        VIZORU(w, style());
        FORMULARZNIPPESEL_2(w, k, true);
        // Each separator takes 10 off y and no position, as the sums below show.
        FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
        FORMULARZMIEJSCEICELZLOZENIA(w, k, "A");
        FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
        FORMULARZDANEIDENTYFIKACYJNE(w, k, true, {.kraj = true, .poczta = false});
        FORMULARZDANEIDENTYFIKACYJNE(w, k, false, {.kraj = true, .poczta = false});
        NUMERSTRONY(w, style(), "PIT-37", 26, 1, 4);
    });
    EXPECT_TRUE(p.problems().isEmpty()) << p.problems().join("; ").toStdString();
    // The heights are those of the single cases, 160, 310 and 320 twice, plus 10 for each
    // separator: 1130 below the top in all.
    EXPECT_EQ(p.built.y, kSectionsTop - 160 - 10 - 310 - 10 - 320 - 320);
    // Positions run 1 to 2 for the identifiers, 3 to 5 for filing, then 6 to 17 and 18 to 29 for
    // the identifications, leaving the cursor at 30.
    EXPECT_EQ(p.built.position, 3 + 3 + 24);
    // The last field is bound to 29, the end of the second identification, so numbering carried on
    // across all four sections.
    EXPECT_EQ(p.bindings().back(), std::make_pair(29, 1));
    // Field 11 opens the first identification, called with true; field 34 closes the second,
    // called with false.
    EXPECT_TRUE(p.page->pole(11)->editable);
    EXPECT_FALSE(p.page->pole(34)->editable) << "the call's flag reaches the address fields";
}

TEST(SectionFields, TypesLengthsAndStartingContents) {
    // Four fields numbered from 9. Field 1 is the tax office, which has no wizard yet, so its
    // action stays empty.
    SectionPage filing(4, {2000, 9, 1}, [](PageWriter& w, PageCursor& k) { FORMULARZMIEJSCEICELZLOZENIA(w, k, "A"); });
    EXPECT_EQ(filing.page->pole(1)->typ, 0);
    EXPECT_EQ(filing.page->pole(1)->dl, 200);
    EXPECT_EQ(filing.page->pole(2)->typ, 20);
    EXPECT_EQ(filing.page->pole(2)->tresc, "1") << "a new form is a filing";
    EXPECT_EQ(filing.page->pole(3)->typ, 22);
    EXPECT_EQ(filing.page->pole(4)->tresc, "");
    EXPECT_FALSE(filing.page->pole(1)->bWykonaj) << "the tax office is typed until its wizard exists";

    int started = 0;
    // The callback only counts calls, so one call through field 1's action shows the section
    // attached it to field 1 and not to field 2.
    SectionPage withWizard(2, {2000, 132, 1}, [&](PageWriter& w, PageCursor& k) {
        FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, style(), "K", 122, [&] { ++started; });
    });
    // Asserted, not expected, so that an empty action is never called on the next line.
    ASSERT_TRUE(withWizard.page->pole(1)->bWykonaj);
    withWizard.page->pole(1)->bWykonaj();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(withWizard.page->pole(2)->typ, 3);
    EXPECT_FALSE(withWizard.page->pole(2)->bWykonaj);

    // The same call as the two-row case in the list: fourteen fields from position 1.
    SectionPage person(14, {2000, 1, 1}, [](PageWriter& w, PageCursor& k) {
        FORMULARZDANEIDENTYFIKACYJNE(w, k, true, {.kraj = true, .aktualizacjaAdresu = true, .dwaWiersze = true});
    });
    EXPECT_EQ(person.page->pole(1)->dl, 40);
    EXPECT_EQ(person.page->pole(3)->typ, 4);
    EXPECT_EQ(person.page->pole(3)->dl, 8) << "the date type keeps its own length";
    // y is 2000 − 80 − 75 = 1845.
    EXPECT_EQ(person.page->pole(3)->pos, QPointF(855, 2000 - 80 - 75)) << "date boxes on the second row at 855";
    EXPECT_EQ(person.page->pole(12)->dl, 7);
    EXPECT_EQ(person.page->pole(14)->typ, 22);
    EXPECT_EQ(person.page->pole(14)->size, QSizeF(20, 20));

    // With editable and amount both off, every month field has type 1 and none can be edited.
    SectionPage months(12, {2000, 1, 1}, [](PageWriter& w, PageCursor& k) {
        FORMULARZRAMKAZMIESIACAMI(w, k, "Kwota", {.editable = false, .amount = false});
    });
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(months.page->pole(n)->typ, 1);
        EXPECT_FALSE(months.page->pole(n)->editable);
    }

    // With true, 48 of the 52 fields stay editable; the four locked ones are the totals.
    SectionPage advances(52, {2000, 60, 1}, [](PageWriter& w, PageCursor& k) { NALEZNEZALICZKI(w, k, true); });
    int editable = 0;
    for (int n = 1; n <= 52; ++n)
        editable += advances.page->pole(n)->editable ? 1 : 0;
    EXPECT_EQ(editable, 48);
    // Here field n is position 59 + n, so fields 31, 38, 45 and 52 are positions 90, 97, 104 and
    // 111, seven apart.
    for (int total : {31, 38, 45, 52}) // the totals 90, 97, 104, 111
        EXPECT_FALSE(advances.page->pole(total)->editable) << total;
}

TEST(SectionFields, AdvancesBandOneLeavesTheTotalColumnEmpty) {
    SectionPage p(52, {2000, 60, 1}, [](PageWriter& w, PageCursor& k) { NALEZNEZALICZKI(w, k); });
    // Nothing of band 1 (below the top line, above band 2) reaches past x 1725.
    for (const auto& op : p.target.ops) {
        if (op.kind != engine::RecordingTarget::Op::Box) continue;
        // y falls down the page, so a box's top is the larger y of its two corners.
        const double top = std::max(op.a.y(), op.b.y());
        // The strict bounds leave out the top line at 2000 and everything from 350 below it, where
        // the comment above places band 2.
        if (top < 2000 && top > 2000 - 350) {
            EXPECT_LE(std::max(op.a.x(), op.b.x()), 1725.0);
        }
    }
}

} // namespace
