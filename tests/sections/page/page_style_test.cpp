// The sections whose look is the edition's: each text where and as large as the edition's style
// says, the walk and the numbering the same in both editions.
#include "SectionPage.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/PdfWords.h"

#include "forms/engine/page/PainterTargets.h"
#include "suite/Settings.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace sectiontest;
using namespace sections;
using Op = engine::RecordingTarget::Op;
using engine::Align;

namespace {

const PageStyle& style2018() {
    return editions::edition2018().pageStyle;
}
const PageStyle& style2019() {
    return editions::edition2019().pageStyle;
}

// The same walk as a form page of its own, whose background draws it again whenever asked.
testsupport::Built pageOf(int fields, engine::PageCursor start, Write write) {
    // Builds the page inside testsupport::build and hands back its layout through l. The inner
    // walk copies write and start, because the page's background can run the walk again after
    // pageOf has returned, when references to these locals would dangle.
    return testsupport::build([&](engine::PageLayout* l) {
        auto page = std::make_unique<engine::Formularz>(fields, 2100, 2950, 800, 1123, nullptr, nullptr);
        *l = engine::buildPage(*page, [write, start](PageWriter& w) {
            PageCursor k = start;
            write(w, k);
        });
        return page;
    });
}

// Every text on the sheet, in its box and clear of the rest, at a printer's resolution.
void expectTextsFit(int fields, engine::PageCursor start, Write write) {
    // Any text that spills out of its box or overlaps another is listed in unfit and joined into
    // one failure message.
    testsupport::Built b = pageOf(fields, start, std::move(write));
    const QStringList unfit = testsupport::textsThatDoNotFit(b);
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join("; ").toStdString();
}

// A text expected at page point `at`, in a box `width` wide and `size` high.
struct Placed {
    const char* text;
    QPointF at;
    // Passed to the reference text call as it stands; the footer and banner cases give 0.
    double width;
    double size;
    Align align = Align::Left;
};

// The text is drawn exactly as a lone text call with the expected place, width and size draws
// it: same start and same font.
void expectPlaced(const SectionPage& p, const Placed& e) {
    // Finds the text drawn with exactly this wording, then draws the same wording alone on an
    // empty page with the expected place, width, size and alignment. It then requires the same
    // start point and the same font height and width. Because the reference goes through the
    // writer, the expected values stay in layout terms and never as computed glyph positions.
    const QString text = QString::fromUtf8(e.text);
    SCOPED_TRACE(e.text);
    const Op* drawn = textOp(p.target, text);
    ASSERT_NE(drawn, nullptr);
    SectionPage reference(0, {},
                          [&](PageWriter& w, PageCursor&) { w.text(e.at, e.width, e.size, text, e.align); });
    const Op* expected = textOp(reference.target, text);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(drawn->a, expected->a);
    EXPECT_EQ(drawn->font.height, expected->font.height);
    EXPECT_EQ(drawn->font.width, expected->font.width);
}

// One section in one edition: how many field slots it makes, the cursor it starts from, the cursor
// it must end on, and the texts whose place and size it fixes.
struct StyledCase {
    const char* name;
    const PageStyle& style;
    std::function<void(PageWriter&, PageCursor&, const PageStyle&)> write;
    int fields;
    engine::PageCursor start;
    engine::PageCursor end;
    std::vector<Placed> texts;
};

TEST(PageStyle, SectionsPlaceAndSizeTheirTextsAsTheEditionSays) {
    // Each lambda draws one section with the style passed in, so the same section can run under
    // both editions' styles.
    const auto art45 = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEODOCHODACHART45UST3C(w, k, s, "R");
    };
    const auto art45TwoLines = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, s, "J");
    };
    const auto onePercent = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, s, "K", 113);
    };
    const auto supplementary = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, s, "L", "K", 121);
    };
    const auto supplementaryEnterprise = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, s, "T", "S", 441, true);
    };
    const auto supplementaryOlder = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEUZUPELNIAJACE(w, k, s, "L", 0);
    };
    const auto supplementaryOlderAmount = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZINFORMACJEUZUPELNIAJACE(w, k, s, "L", 49);
    };
    const auto card = [](PageWriter& w, PageCursor& k, const PageStyle& s) { FORMULARZKDR(w, k, s, "P"); };
    const auto cardSpouses = [](PageWriter& w, PageCursor& k, const PageStyle& s) {
        FORMULARZKDRMALZENSTWO(w, k, s, "O");
    };
    const char* art45Second = "WYKAZYWANYCH NA PODSTAWIE ART. 45 UST. 3c USTAWY";
    const char* krs2018a =
        "Należy podać numer wpisu do Krajowego Rejestru Sądowego (Numer KRS) organizacji wybranej z "
        "wykazu prowadzonego przez";
    const char* krs2018b = "Ministra Rodziny, Pracy i Polityki Społecznej oraz wysokość kwoty na jej rzecz.";
    const char* krs2019a =
        "Należy podać numer wpisu do Krajowego Rejestru Sądowego (numer KRS) organizacji wybranej";
    const char* krs2019b =
        "z wykazu prowadzonego na podstawie odrębnych przepisów oraz wysokość kwoty na jej rzecz.";
    // Cursors are (y, position, field). The one-line art. 45 section starting at {1000, 439, 1}
    // makes one field, so it ends at position 440 and field 2, 105 lower at 895.
    const StyledCase cases[] = {
        {"art. 45 ust. 3c, one line, 2018",
         style2018(),
         art45,
         1,
         {1000, 439, 1},
         {895, 440, 2},
         {{"R. INFORMACJA O DOCHODACH (PRZYCHODACH)", {175, 945}, 1700, 55},
          {art45Second, {235, 895}, 1645, 55}}},
        {"art. 45 ust. 3c, one line, 2019",
         style2019(),
         art45,
         1,
         {1000, 439, 1},
         {895, 440, 2},
         {{"R. INFORMACJA O DOCHODACH (PRZYCHODACH)", {175, 945}, 1700, 56},
          {art45Second, {225, 895}, 1645, 56}}},
        {"art. 45 ust. 3c, two lines, 2018",
         style2018(),
         art45TwoLines,
         1,
         {1000, 131, 1},
         {815, 132, 2},
         {{"J. INFORMACJA O DOCHODACH (PRZYCHODACH)", {175, 945}, 1700, 55},
          {art45Second, {235, 895}, 1645, 55}}},
        {"1% request, 2018",
         style2018(),
         onePercent,
         2,
         {1000, 120, 1},
         {770, 122, 3},
         {{"K. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI", {175, 945}, 1745, 60},
          // 100 under the top, not 2019's 105: the title's descenders then stay clear of the
          // note's capitals 23 lower (at 877, size 36).
          {"POŻYTKU PUBLICZNEGO (OPP)", {235, 900}, 1685, 60},
          {krs2018a, {235, 877}, 1745, 36},
          {krs2018b, {235, 850}, 1745, 36},
          {"120. Numer KRS", {245, 820}, 590, 36},
          {"121.", {1640, 820}, 290, 36},
          {"Kwota z poz. 121 nie może przekroczyć 1% kwoty z poz. 113,", {845, 795}, 775, 36}}},
        {"1% request, 2019",
         style2019(),
         onePercent,
         2,
         {1000, 120, 1},
         {770, 122, 3},
         {{"K. WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI", {175, 945}, 1745, 56},
          {"POŻYTKU PUBLICZNEGO (OPP)", {235, 895}, 605, 56},
          {krs2019a, {850, 895}, 1070, 36},
          {krs2019b, {235, 865}, 1745, 36}}},
        {"supplementary information, 2018",
         style2018(),
         supplementary,
         3,
         {1000, 122, 1},
         {735, 125, 4},
         // A blank (15) before the note at 900: 900 - 175 - 15 = 710 wide.
         {{"L. INFORMACJE UZUPEŁNIAJĄCE", {175, 945}, 710, 60},
          {"Podatnicy, którzy wypełnili część K, w poz. 122 mogą podać cel szczegółowy 1%,",
           {900, 945},
           1745,
           36}}},
        {"supplementary information, 2019",
         style2019(),
         supplementary,
         3,
         {1000, 122, 1},
         {735, 125, 4},
         // The title ends a blank (15) before the note at 860: 860 - 175 - 15 = 670 wide.
         {{"L. INFORMACJE UZUPEŁNIAJĄCE", {175, 945}, 670, 56},
          {"Podatnicy, którzy wypełnili część K, w poz. 122 mogą podać cel szczegółowy 1%,",
           {860, 945},
           1745,
           36}}},
        {"supplementary information, older wording with the amount, 2018",
         style2018(),
         supplementaryOlderAmount,
         3,
         {1000, 50, 1},
         {735, 53, 4},
         // A blank (15) before the note at 880: 880 - 175 - 15 = 690 wide.
         {{"L. INFORMACJE UZUPEŁNIAJĄCE", {175, 945}, 690, 60}}},
        {"supplementary information, enterprise wording, 2018",
         style2018(),
         supplementaryEnterprise,
         3,
         {1000, 442, 1},
         {710, 445, 4},
         // A blank (15) before the note at 900: 900 - 175 - 15 = 710 wide.
         {{"T. INFORMACJE UZUPEŁNIAJĄCE", {175, 945}, 710, 60}}},
        {"supplementary information, older wording, 2018",
         style2018(),
         supplementaryOlder,
         3,
         {1000, 50, 1},
         {735, 53, 4},
         {{"L. INFORMACJE UZUPEŁNIAJĄCE", {175, 945}, 1745, 60}}},
        {"large-family card, 2018",
         style2018(),
         card,
         1,
         {1000, 151, 1},
         {840, 152, 2},
         {{"P. KARTA DUŻEJ RODZINY (KDR)", {175, 945}, 1745, 60}}},
        {"large-family card, 2019",
         style2019(),
         card,
         1,
         {1000, 151, 1},
         {840, 152, 2},
         {{"P. KARTA DUŻEJ RODZINY (KDR)", {175, 945}, 1745, 56}}},
        {"large-family card, spouses, 2018",
         style2018(),
         cardSpouses,
         2,
         {1000, 148, 1},
         {840, 149, 3},
         {{"O. KARTA DUŻEJ RODZINY (KDR)", {175, 945}, 1745, 60}}},
    };
    // Each case is built and drawn, and its layout must report no problem. Its listed texts must
    // stand where stated, and a printer-resolution build of the same walk must fit every text.
    for (const StyledCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Write write = [&c](PageWriter& w, PageCursor& k) { c.write(w, k, c.style); };
        SectionPage p(c.fields, c.start, write);
        EXPECT_TRUE(p.problems().isEmpty()) << p.problems().join("; ").toStdString();
        // built is the cursor the layout pass ended on and drawn is the one the drawing pass ended
        // on; both must agree with the expected end.
        for (const engine::PageCursor& walked : {p.built, p.drawn}) {
            EXPECT_EQ(walked.y, c.end.y);
            EXPECT_EQ(walked.position, c.end.position);
            EXPECT_EQ(walked.field, c.end.field);
        }
        for (const Placed& t : c.texts)
            expectPlaced(p, t);
        expectTextsFit(c.fields, c.start, write);
    }
}

// The KRS field starts the organisation wizard in either edition.
TEST(PageStyle, KrsFieldStartsTheWizardInEitherEdition) {
    // The wizard callback goes in as the last argument and is attached to field 1, the KRS field.
    // Calling that field's action must run the callback exactly once in either edition, and the
    // two fields stay bound to positions 120 and 121.
    for (const PageStyle* s : {&style2018(), &style2019()}) {
        int started = 0;
        SectionPage p(2, {1000, 120, 1}, [&](PageWriter& w, PageCursor& k) {
            FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, *s, "K", 113, [&] { ++started; });
        });
        ASSERT_TRUE(p.page->pole(1)->bWykonaj);
        p.page->pole(1)->bWykonaj();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(p.bindings(), run(120, 2));
    }
}

// A store folder of the test's own, so that the portal's setting is the test's.
struct SettingsFolder {
    // dir is created and previous read before the constructor body points the store at dir. The
    // destructor restores the earlier folder before dir, and the temporary directory with it, is
    // destroyed.
    QTemporaryDir dir;
    QString previous = suite::Settings::folder();
    SettingsFolder() { suite::Settings::setFolder(dir.path()); }
    ~SettingsFolder() { suite::Settings::setFolder(previous); }
};

// One footer: the box's left and right edges and the rule's x, each spanning y 200 to 240, with
// the three texts placed inside.
struct FooterCase {
    const char* name;
    const PageStyle& style;
    const char* code;
    int variant;
    int page;
    int pages;
    double boxLeft;
    double boxRight;
    double rule;
    std::vector<Placed> texts;
};

// 2018: the box 350 wide, left on even pages, right on odd ones; the code right-aligned in 90.
TEST(PageStyle, PageNumberBoxOfEachEdition) {
    // In 2018, offsets from the box's left edge are: rule at 240, code right-aligned in 90 from
    // 70, variant at 170 and number at 270. So page 2's box runs from 165 to 515 and page 3's from
    // 1580 to 1930. 2019 uses a 400-wide box with the rule at 290, the code right-aligned in 200
    // from 20, the variant at 220 and the number at 320.
    const FooterCase cases[] = {
        {"PIT-37 page 2 of 4, 2018",
         style2018(),
         "PIT-37",
         25,
         2,
         4,
         165,
         515,
         405,
         {{"PIT-37", {235, 195}, 90, 50, Align::Right},
          {"(25)", {335, 200}, 0, 30},
          {"2/4", {435, 195}, 0, 50}}},
        {"PIT-37 page 3 of 4, 2018",
         style2018(),
         "PIT-37",
         25,
         3,
         4,
         1580,
         1930,
         1820,
         {{"PIT-37", {1650, 195}, 90, 50, Align::Right},
          {"(25)", {1750, 200}, 0, 30},
          {"3/4", {1850, 195}, 0, 50}}},
        {"PIT-37 page 2 of 4, 2019",
         style2019(),
         "PIT-37",
         26,
         2,
         4,
         165,
         565,
         455,
         {{"PIT-37", {185, 195}, 200, 50, Align::Right},
          {"(26)", {385, 200}, 0, 30},
          {"2/4", {485, 195}, 0, 50}}},
        {"PIT-36 page 7 of 8, 2019",
         style2019(),
         "PIT-36",
         27,
         7,
         8,
         1530,
         1930,
         1820,
         {{"PIT-36", {1550, 195}, 200, 50, Align::Right},
          {"(27)", {1750, 200}, 0, 30},
          {"7/8", {1850, 195}, 0, 50}}},
    };
    for (const FooterCase& c : cases) {
        SCOPED_TRACE(c.name);
        SectionPage p(0, {}, [&](PageWriter& w, PageCursor&) {
            NUMERSTRONY(w, c.style, QString::fromLatin1(c.code), c.variant, c.page, c.pages);
        });
        EXPECT_TRUE(hasBox(p.target, {c.boxLeft, 200}, {c.boxRight, 240}));
        EXPECT_TRUE(hasLine(p.target, {c.rule, 200}, {c.rule, 240}));
        for (const Placed& t : c.texts)
            expectPlaced(p, t);
    }
}

// Runs under a settings folder of its own, so the portal setting the 2018 banner reads is only the
// one written below.
TEST(PageStyle, BannerOfEachEdition) {
    SettingsFolder folder;
    const QString line2018 = QStringLiteral(
        "DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM. Składanie w wersji elektronicznej: ");
    struct Case {
        const char* name;
        const PageStyle& style;
        const char* portal; // the store's setting; null: none
        std::vector<Placed> texts;
        // How many instruction lines the banner draws besides the word VIZORU.
        int lines;
    };
    // The expected lines are kept in byte arrays that outlive cases, because Placed only holds a
    // const char* into them.
    const QByteArray second2018 = (line2018 + QStringLiteral("www.e-deklaracje.gov.pl")).toUtf8();
    const QByteArray secondSet = (line2018 + QStringLiteral("https://portal.example/e-dek")).toUtf8();
    // 2019 draws the instruction on one line and 2018 splits it over two. The second line ends
    // with the published portal when the store has no address, and with the store's address when
    // it has one.
    const Case cases[] = {
        {"2019",
         style2019(),
         nullptr,
         {{"POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI DRUKOWANYMI LITERAMI, "
           "CZARNYM LUB NIEBIESKIM KOLOREM.",
           {365, 2770},
           1565,
           30}},
         1},
        {"2018, published portal",
         style2018(),
         nullptr,
         {{"POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB "
           "RĘCZNIE, DUŻYMI,",
           {400, 2770},
           1530,
           31},
          {second2018.constData(), {400, 2745}, 1530, 31}},
         2},
        {"2018, portal from the store",
         style2018(),
         "https://portal.example/e-dek",
         {{secondSet.constData(), {400, 2745}, 1530, 31}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the case's portal, or an empty value for none, into the store and saves it before
        // the page is built, so the banner drawn next reads this case's setting.
        suite::Settings store = suite::Settings::ini(QStringLiteral("Bramka"));
        ASSERT_TRUE(store.update(QStringLiteral("Bramka"), QStringLiteral("AdresPortalu"),
                                 c.portal ? QString::fromLatin1(c.portal) : QString()));
        ASSERT_TRUE(store.save());
        const Write write = [&c](PageWriter& w, PageCursor&) { VIZORU(w, c.style); };
        SectionPage p(0, {}, write);
        EXPECT_TRUE(hasLine(p.target, {165, 2740}, {1930, 2740}));
        // The word VIZORU stands at the rule's left end, 165, 2740, at size 65.
        expectPlaced(p, {"VIZORU", {165, 2740}, 0, 65});
        for (const Placed& t : c.texts)
            expectPlaced(p, t);
        // Nothing but VIZORU and the instruction lines is drawn.
        EXPECT_EQ(p.texts().size(), 1 + c.lines);
        expectTextsFit(0, {}, write);
    }
}

// The 2018 banner and PIT-37 page 2's foot, printed: the words stand where the recording puts
// them, the foot at the sheet's lower left.
TEST(PageStyle, PrintedBannerAndFootOf2018) {
    // Words are read back from the printed PDF with the pdftotext tool; without it the test is
    // skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    SettingsFolder folder;
    testsupport::Built p = pageOf(0, {}, [](PageWriter& w, PageCursor&) {
        VIZORU(w, style2018());
        NUMERSTRONY(w, style2018(), QStringLiteral("PIT-37"), 25, 2, 4);
    });
    const QString file = folder.dir.filePath(QStringLiteral("strona.pdf"));
    // A high-resolution A4 PDF printed on the full sheet, so page coordinates can be compared with
    // the sheet's size.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    QRectF area;
    QSizeF sheet;
    {
        engine::PrinterTarget target(printer);
        ASSERT_TRUE(target.isActive());
        area = target.printableArea();
        // The sheet's size in the printer's pixels, used below to turn a recorded x into a
        // fraction of the sheet's width.
        sheet = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        ASSERT_TRUE(p.page->Rysuj(&target, &target, true, false, area.topLeft(), area.size(), true));
    }
    // Draws the same page again onto a recorder with the same origin and size as the print, so its
    // text starts can be set against the printed words.
    engine::RecordingTarget recorder(true);
    p.page->Rysuj(&recorder, &recorder, true, false, area.topLeft(), area.size(), true);
    const QList<testsupport::Slowo> words = testsupport::slowaPdf(file);
    // Each word's left edge where the recording starts its text, as parts of the sheet.
    const struct {
        const char* drawn;
        const char* word;
    } expected[] = {
        {"VIZORU", "VIZORU"},
        {"PIT-37", "PIT-37"},
        {"(25)", "(25)"},
        {"2/4", "2/4"},
        {"POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO "
         "LUB RĘCZNIE, DUŻYMI,",
         "POLA"},
        {"DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM. Składanie w wersji elektronicznej: "
         "www.e-deklaracje.gov.pl",
         "DRUKOWANYMI"}};
    // Each word found in the PDF must start within 0.003 of the sheet's width of where the
    // recording began the text that holds it. For a banner line, only its first word is checked.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.word);
        const Op* drawn = textOp(recorder, QString::fromUtf8(e.drawn));
        ASSERT_NE(drawn, nullptr);
        const testsupport::Slowo* word = testsupport::znajdz(words, 1, QString::fromUtf8(e.word));
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(word->x, drawn->a.x() / sheet.width(), 0.003);
    }
    // The second banner line must end with the published portal, since nothing was written to the
    // fresh store.
    EXPECT_NE(testsupport::znajdz(words, 1, QStringLiteral("www.e-deklaracje.gov.pl")), nullptr);
    // The foot on the lower left, left to right on one line; the banner at the top.
    const testsupport::Slowo* code = testsupport::znajdz(words, 1, QStringLiteral("PIT-37"));
    const testsupport::Slowo* variant = testsupport::znajdz(words, 1, QStringLiteral("(25)"));
    const testsupport::Slowo* number = testsupport::znajdz(words, 1, QStringLiteral("2/4"));
    ASSERT_TRUE(code && variant && number);
    EXPECT_LT(code->x, variant->x);
    EXPECT_LT(variant->x, number->x);
    // Word positions are fractions of the sheet: the foot reads code, variant, number from left to
    // right within the left three tenths.
    EXPECT_LT(number->x, 0.3);
    // The foot also lies past nine tenths of the sheet's height, while VIZORU lies within the
    // first tenth.
    EXPECT_GT(code->y, 0.9);
    EXPECT_LT(testsupport::znajdz(words, 1, QStringLiteral("VIZORU"))->y, 0.1);
}

} // namespace
