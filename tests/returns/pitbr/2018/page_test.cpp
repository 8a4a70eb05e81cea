// The four 2018 PIT/BR pages against the 2018 record as registerForms2018 declares it: each slot
// bound to its position and unit, each field in its box and every text fitting; the captions as
// the paper form numbers them; the research unit with its post office; where the rows of page 2
// stand without section C.1; the 2018 form's own wording and page furniture.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitbr/2018/pages/PitBRPages.h"
#include "returns/pitbr/2019/pages/PitBRPages.h"
#include "returns/pitbr/pages/PitBRPages.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::Binding;
using testsupport::Built;

Built build(int strona) {
    return testsupport::buildPage(
        {pitbr::ZrobPitBR2018, pitbr::ZrobPitBR2018_2, pitbr::ZrobPitBR2018_3, pitbr::ZrobPitBR2018_4}, strona,
        editions::edition2018());
}

// Spelled out, so that a record and a page wrong the same way do not pass: page 1 skips the
// status (3), page 3 ends with unit 1 to its post office (73), page 4 holds units 2 and 3.
TEST(PitBR2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    std::map<int, Binding> strony[4];
    strony[0][1] = {1, 1};
    strony[0][2] = {2, 1};
    for (int k = 3; k <= 31; ++k)
        strony[0][k] = {k + 1, 1};
    for (int k = 1; k <= 19; ++k)
        strony[1][k] = {32 + k, 1};
    for (int k = 1; k <= 11; ++k)
        strony[2][k] = {51 + k, 1};
    for (int p = 63; p <= 73; ++p) {
        strony[2][p - 51] = {p, 1};
        strony[3][p - 62] = {p, 2};
        strony[3][p - 51] = {p, 3};
    }
    const int pol[] = {31, 19, 22, 22};
    for (int strona = 1; strona <= 4; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pol[strona - 1]);
        testsupport::expectMatchesRecord(b, testsupport::recordBindings(editions::registerForms2018,
                                                                        QStringLiteral("PITBR"), strona, 1, 1,
                                                                        QStringLiteral("PIT36"), editions::edition2018()));
        EXPECT_EQ(testsupport::builtBindings(b), strony[strona - 1]);
    }
}

TEST(PitBR2018Pages, CaptionsAreNumberedAsThePaperForm) {
    const auto zakres = [](int od, int do_, int razy, std::map<int, int> m = {}) {
        for (int n = od; n <= do_; ++n)
            m[n] += razy;
        return m;
    };
    const std::map<int, int> oczekiwane[] = {zakres(1, 32, 1), zakres(33, 51, 1), zakres(63, 73, 1, zakres(52, 62, 1)),
                                             zakres(63, 73, 2)};
    for (int strona = 1; strona <= 4; ++strona) {
        Built b = build(strona);
        EXPECT_EQ(testsupport::captionNumberCounts(b), oczekiwane[strona - 1]) << "strona " << strona;
    }
}

// Value boxes where the paper form has them (lower edge, x, width): page 2's part C stands 140
// higher than 2019's, and each unit's third row ends in the post office.
TEST(PitBR2018Pages, FieldsStandWhereTheFormHasThem) {
    const struct {
        int strona, pole;
        double y, x, szer;
        int dl;
    } cases[] = {
        {2, 11, 1455, 1350, 560, 100}, // 43
        {2, 16, 745, 1350, 560, 100},  // 48
        {2, 17, 585, 1350, 560, 100},  // 49: the heading row above it has no field
        {2, 19, 425, 1350, 560, 100},  // 51
        {3, 12, 970, 255, 1655, 200},  // unit 1's name, block from 1155
        {3, 21, 680, 970, 360, 7},     // its postcode
        {3, 22, 680, 1370, 540, 50},   // its post office, the block's lower edge 675
        {4, 11, 2260, 1370, 540, 50},  // unit 2's post office
        {4, 12, 2070, 255, 1655, 200}, // unit 3's name, block from 2255
        {4, 20, 1780, 255, 675, 50},   // its town
        {4, 22, 1780, 1370, 540, 50},  // its post office, the shade's lower edge 1775
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strona << "/" << c.pole);
        const Built b = build(c.strona);
        const engine::PageLayout::Field& f = testsupport::noted(b, c.pole);
        EXPECT_DOUBLE_EQ(f.text.top(), c.y);
        EXPECT_DOUBLE_EQ(f.text.left(), c.x);
        EXPECT_DOUBLE_EQ(f.text.width(), c.szer);
        EXPECT_EQ(b.page->pole(c.pole)->dl, c.dl);
        EXPECT_EQ(b.page->pole(c.pole)->editable, c.strona != 2 || c.pole != 11) << "43 is the computation's";
    }
    const struct {
        int strona;
        QRectF cialo;
    } ciala[] = {{1, {QPointF(165, 720), QPointF(1930, 2395)}},
                 {2, {QPointF(165, 420), QPointF(1930, 2735)}},
                 {3, {QPointF(165, 675), QPointF(1930, 2735)}},
                 {4, {QPointF(165, 1775), QPointF(1930, 2735)}}};
    for (const auto& c : ciala)
        EXPECT_TRUE(testsupport::notesBox(build(c.strona), c.cialo)) << c.strona;
}

// The research-unit block alone with the 2018 look: 480 high, eleven fields, captions to 73.
TEST(PitBR2018Pages, AResearchUnitBlockEndsWithThePostOffice) {
    engine::FORMULARZEINIT();
    engine::Formularz page(22, 2100, 2950, 800, 1123, nullptr, nullptr);
    engine::PageWriter w(page, engine::PageWriter::Mode::Build);
    engine::PageCursor k{2735, 5, 1};
    pitbr::RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, 2, pitbr::kWygladPitBR2018);
    pitbr::RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, 3, pitbr::kWygladPitBR2018);
    EXPECT_DOUBLE_EQ(k.y, 1775);
    EXPECT_EQ(k.field, 23);
    EXPECT_EQ(k.position, 74);
    const auto& f = w.layout().fields;
    ASSERT_EQ(f.size(), 22u);
    EXPECT_EQ(f[10].recordPosition, 73);
    EXPECT_EQ(f[10].recordSub, 2);
    EXPECT_EQ(f[21].recordPosition, 73);
    EXPECT_EQ(f[21].recordSub, 3);
}

TEST(PitBR2018Pages, TheFormsOwnWordingAndFurniture) {
    const struct {
        int strona;
        std::vector<const char*> sa, nie;
    } cases[] = {
        {1,
         {"PIT/BR", "(3)", "1/4", "Posiadającego statusu", "Razem koszta kwalifikowane",
          "W poz. 31 należy wpisaź sumę kwot z poz. 13, 15, 17, 19, 21, 23, 25, 27 i 29.",
          "Małżonkowie bez względu na sposób rozliczenia rocznego, (indywidualnie czy wspólnie z małżonkiem), "
          "składają odrębny załącznik PIT-BR.",
          "    o niektórych formach wspierania działalności innowacyjnej (Dz. U. z 2018 r. poz. 141) (zaznaczyć "
          "właściwy kwadrat):",
          "    którzy zaznaczyli kwadrat nr 1 w poz. 9):"},
         {"Razem koszty kwalifikowane", "(4)"}},
        {2,
         {"2/4", "Kwota odliczeń z tytułu badań naukowych prowadzonych na:",
          "Jeżeli kwota z poz. 42 jest większa od kwoty wykazanej w poz. 54 załacznika PIT/B należy wpisać",
          " z poz. 42. Kwotę z poz. 43 należy przenieść do odpowiedniej pozycji zeznania PIT-36"},
         {"C.1. KWOTA ODLICZEŃ WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH"}},
        {3,
         {"3/4", "F. DANE JEDNOSTKI NAUKOWEJ 8)", "Wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 61.",
          "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 2 w poz. 9)",
          "59. Badania naukowe(zaznaczyć właściwy kwadrat):", "F.1.2. ADRES SIEDZIBY", "73. Poczta"},
         {}},
        {4,
         {"4/4", "F.2. DANE JEDNOSTKI NAUKOWEJ (2)", "F.3.1. DANE IDENTYFIKACYJNE",
          "kosztów wpisanych w pozycji 48 kwota odliczenia nie może przekroczyć 131% poniesionych kosztów, o których "
          "mowa w art. 26e ust. 3a pkt 1  ustawy.",
          "Należy wypełnić również w przypadku prowadzonych badań stosowanych lub badań pzremysłowych, które "
          "funkcjonowały do dnia 30 września 2018 r.",
          "w nim(nich) tylko identyfikator podatkowy NIP podatnika oraz brakujące dane w części F. "},
         {"Objaśnienia", "wyższym i nauce (Dz. U. poz. 1668, z późn. zm.)."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        EXPECT_TRUE(testsupport::drawnTexts(b).contains(
            QStringLiteral("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ NA MASZYNIE, "
                           "KOMPUTEROWO LUB RĘCZNIE, DUŻYMI")))
            << "the form's own banner";
        // The 2018 banner's second line ends in the portal's address.
        testsupport::expectDrawnTexts(b, c.sa, c.nie, QStringLiteral("DRUKOWANYMI LITERAMI"));
    }
    Built b4 = build(4);
    const QStringList t4 = testsupport::drawnTexts(b4);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(t4.count(QString::number(n) + u')'), 1) << n;
    // Part headings in size 60, 2019's in 56.
    Built b1 = build(1);
    Built b2019 = testsupport::build([](engine::PageLayout* l) {
        return pitbr::ZrobPitBR(nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
    });
    EXPECT_GT(testsupport::drawnTextHeight(b1, QStringLiteral("A. DANE IDENTYFIKACYJNE")),
              testsupport::drawnTextHeight(b2019, QStringLiteral("A. DANE IDENTYFIKACYJNE")));
}

} // namespace
