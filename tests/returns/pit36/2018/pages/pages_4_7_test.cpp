// Pages 4 to 7 of the 2018 PIT-36: the record's checks in every mode, the captions without
// gaps, where the shared sections stand, who may type what, and part L switched through the
// shared child-relief rows on the record of registerForms2018.
#include "Pit36Pages2018Check.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PainterTargets.h"
#include "forms/sections/page/Sections.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using pit36test2018::build;
using testsupport::Built;
using Op = engine::RecordingTarget::Op;

struct Strona {
    int strona;
    int pierwszy, ostatni; // the positions its captions number
};

class Pit36Pages47 : public ::testing::TestWithParam<Strona> {};

TEST_P(Pit36Pages47, MatchTheRecordInEveryModeAndCaptionEveryPosition) {
    const Strona& s = GetParam();
    pit36test2018::expectPageMatchesRecord(s.strona);
    Built b = build(s.strona);
    testsupport::expectCaptionsNumber(b, s.pierwszy, s.ostatni);
    // Field k shows position (first - 1) + k.
    if (s.strona < 7) {
        for (const engine::PageLayout::Field& f : b.layout.fields) {
            EXPECT_EQ(f.recordPosition, s.pierwszy - 1 + f.slot) << f.slot;
        }
    }
    const QStringList t = testsupport::drawnTexts(b);
    EXPECT_TRUE(t.contains(QStringLiteral("%1/7").arg(s.strona)));
}

INSTANTIATE_TEST_SUITE_P(Pages, Pit36Pages47,
                         ::testing::Values(Strona{4, 180, 216}, Strona{5, 217, 329}, Strona{6, 330, 413},
                                           Strona{7, 414, 440}));

// Where the rows and the shared sections stand: each drawn as it draws alone from the place
// the form gives it, and each page's last row on its grey area's lower edge.
TEST(Pit36Pages47, SectionsStandWhereTheFormHasThem) {
    const suite::PageStyle& styl = editions::edition2018().pageStyle;
    Built b4 = build(4);
    EXPECT_TRUE(testsupport::drawsBoxAt(b4, 1430, 400)); // 216 ends the page
    EXPECT_TRUE(testsupport::drawsBoxAt(b4, 1430, 2605)); // 180/181 are 130 high

    Built b5 = build(5);
    const std::vector<Op> ops5 = testsupport::drawnOps(b5);
    for (const auto& [y, poz] : {std::pair{2390.0, 219}, std::pair{1615.0, 271}})
        EXPECT_TRUE(testsupport::drewAsAlone(ops5, [&](engine::PageWriter& w) {
            engine::PageCursor k{y, poz, 1};
            sections::NALEZNEZALICZKI(w, k);
        })) << poz;
    EXPECT_TRUE(testsupport::drawsBoxAt(b5, 1430, 745)); // 323 right under the advances' 915
    EXPECT_TRUE(testsupport::drawsBoxAt(b5, 1430, 290)); // 329 ends the page

    Built b6 = build(6);
    EXPECT_TRUE(testsupport::drawsBoxAt(b6, 1680, 2070)); // 341, the last single box
    EXPECT_TRUE(testsupport::drawsBoxAt(b6, 520, 245));  // the last frame ends the page

    Built b7 = build(7);
    const std::vector<Op> ops7 = testsupport::drawnOps(b7);
    const struct {
        double y;
        int poz;
        std::function<void(engine::PageWriter&, engine::PageCursor&)> rysuj;
    } sekcje[] = {
        {2620, 415,
         [&](engine::PageWriter& w, engine::PageCursor& k) {
             sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(w, k, styl, QStringLiteral("R"), 215);
         }},
        {2380, 417,
         [&](engine::PageWriter& w, engine::PageCursor& k) {
             sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, styl, QStringLiteral("S"), QStringLiteral("R"), 416,
                                                          true);
         }},
        {1335, 436,
         [&](engine::PageWriter& w, engine::PageCursor& k) {
             sections::FORMULARZKDRMALZENSTWO(w, k, styl, QStringLiteral("U"));
         }},
    };
    for (const auto& s : sekcje)
        EXPECT_TRUE(testsupport::drewAsAlone(ops7, [&](engine::PageWriter& w) {
            engine::PageCursor k{s.y, s.poz, 1};
            s.rysuj(w, k);
        })) << s.poz;
    // Where each returns: the next part's rule, and the proxy's and administrator's fields.
    EXPECT_TRUE(testsupport::drawsBoxAt(b7, 235, 2390)); // 415
    EXPECT_TRUE(testsupport::drawsBoxAt(b7, 235, 2090)); // 419
    EXPECT_TRUE(testsupport::drawsBoxAt(b7, 235, 1175)); // 436
    EXPECT_EQ(testsupport::noted(b7, 26).text, QRectF(1255, 967, 655, 50));
    EXPECT_EQ(testsupport::noted(b7, 27).text, QRectF(255, 885, 1655, 50));
    const QStringList t7 = testsupport::drawnTexts(b7);
    for (const char* s : {"437. Podpis podatnika", "438. Podpis małżonka", "Pouczenia", "9)",
                          "Sprawozdanie o realizacji uznanej metody", "433. Załącznik PIT/D dołącza do swojego zeznania"})
        EXPECT_TRUE(t7.contains(QString::fromUtf8(s))) << s;
}

using testsupport::FieldCase;

const FieldCase kPola47[] = {
    // Page 4: the spouse's column and its windows only jointly; 211/212 and the results never.
    {4, 1, false, false, true, 0},  {4, 2, false, false, false, 0}, {4, 2, true, false, true, 0},
    {4, 3, true, false, false, 0},  {4, 4, false, false, true, 0},  {4, 18, false, false, false, 0},
    {4, 18, true, false, true, 0},  {4, 20, false, false, true, 2}, {4, 21, false, false, false, 0},
    {4, 21, true, false, true, 2},  {4, 24, false, false, true, 0}, {4, 25, false, false, true, 1},
    {4, 26, false, false, false, 0}, {4, 26, true, false, true, 1}, {4, 28, false, false, true, 4},
    {4, 29, false, false, false, 0}, {4, 29, true, false, true, 4}, {4, 30, false, false, true, 6},
    {4, 31, true, false, true, 6},  {4, 32, true, false, false, 0}, {4, 33, true, false, false, 0},
    {4, 36, true, false, false, 0}, {4, 37, true, false, false, 0},
    // Page 5: the taxpayer's months, the spouse's jointly, the totals never; 323 always, 324
    // jointly, 328 always; 217, 218, 325 to 327 and 329 never.
    {5, 1, true, false, false, 0},  {5, 3, false, false, true, 0},  {5, 33, true, false, false, 0},
    {5, 54, true, false, false, 0}, {5, 55, false, false, false, 0}, {5, 55, true, false, true, 0},
    {5, 85, true, false, false, 0}, {5, 106, true, false, false, 0}, {5, 105, true, false, true, 0},
    {5, 107, false, false, true, 0}, {5, 108, false, false, false, 0}, {5, 108, true, false, true, 0},
    {5, 109, true, false, false, 0}, {5, 111, true, false, false, 0}, {5, 112, false, false, true, 0},
    {5, 113, true, false, false, 0},
    // Page 6: 330 window 97 (the spouse's too, typed jointly only), 333 and 335 window 99 jointly.
    {6, 1, false, false, true, 97}, {6, 2, false, false, false, 97}, {6, 2, true, false, true, 97},
    {6, 3, false, false, true, 99}, {6, 4, false, false, false, 0}, {6, 4, true, false, true, 99},
    {6, 6, false, false, false, 0}, {6, 6, true, false, true, 99}, {6, 7, true, false, false, 0},
    {6, 12, true, false, false, 0}, {6, 13, false, false, true, 0}, {6, 25, false, false, false, 0},
    {6, 25, true, false, true, 0},  {6, 84, false, false, false, 0}, {6, 84, true, false, true, 0},
    // Page 7: every field typed in every mode.
    {7, 1, false, false, true, 0},  {7, 3, false, false, true, 0},  {7, 7, false, false, true, 0},
    {7, 19, false, false, true, 0}, {7, 20, false, false, true, 0}, {7, 25, false, false, true, 0},
    {7, 27, false, false, true, 0},
};

class Pit36Field47 : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Pit36Field47, EditableAndWindowFollowTheSettlement) {
    const FieldCase& c = GetParam();
    Built b = build(c.strona, {.wspolnie = c.wspolnie, .malzonek = c.wspolnie, .dodatkoweSumatory = c.sumatory});
    testsupport::expectField(b, c);
}

INSTANTIATE_TEST_SUITE_P(Fields, Pit36Field47, ::testing::ValuesIn(kPola47));

// Kinds the form gives single fields: whole złoty in 201, 216, 328 and 329; zeros shown in
// 202, 206, 215, 216; the choices of 433 and 434 start unchosen.
TEST(Pit36Pages47, FieldKindsAsTheFormHasThem) {
    Built b4 = build(4);
    for (int pole : {22, 37}) EXPECT_EQ(b4.page->pole(pole)->typ, 1) << pole;
    for (int pole : {23, 27, 36, 37}) EXPECT_TRUE(b4.page->pole(pole)->zerowpis) << pole;
    for (int pole : {19, 34, 35}) EXPECT_FALSE(b4.page->pole(pole)->zerowpis) << pole;
    Built b5 = build(5);
    for (int pole : {112, 113}) {
        EXPECT_EQ(b5.page->pole(pole)->typ, 1) << pole;
        EXPECT_TRUE(b5.page->pole(pole)->zachowajPuste) << pole;
    }
    Built b7 = build(7);
    EXPECT_EQ(b7.page->pole(20)->tresc, QStringLiteral("-1"));
    EXPECT_EQ(b7.page->pole(21)->tresc, QStringLiteral("-1"));
    EXPECT_EQ(b7.page->pole(21)->dl, 3);
}

// Page 5 over the record of the program as shipped. Part L, keyed by 323: blank without
// children or without either pair of amounts, else zeros shown (the spouse's only where the
// spouse types).
class Pit36PagesInProgram2018 : public testsupport::ProgramTest {
  protected:
    Pit36PagesInProgram2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
    void TearDown() override {
        engine::session().F.clear();
        engine::session().oAktywnyFormularzDane = nullptr;
        ProgramTest::TearDown();
    }
};

TEST_F(Pit36PagesInProgram2018, BlankOrShownByChildrenAndAmounts) {
    const struct {
        const char* nazwa;
        bool dzieci, wspolnie;
        const char* kwoty[4];
        bool pokazane;
    } przypadki[] = {
        {"no children", false, true, {"500.00", "400.00", "300.00", "200.00"}, false},
        {"no contributions", true, true, {"", "0.00", "300.00", "200.00"}, false},
        {"no unused relief", true, true, {"500.00", "", "0.00", ""}, false},
        {"jointly", true, true, {"500.00", "", "", "200.00"}, true},
        {"alone", true, false, {"500.00", "", "300.00", ""}, true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Built first: building resets the form session.
        Built b = build(5, {.wspolnie = c.wspolnie, .malzonek = c.wspolnie});
        auto set = nowyZestaw(c.wspolnie ? 2 : 1);
        if (c.dzieci) set->UstalLiczbeDzieci(1);
        engine::FormularzDane fd(set.get(), 1, QStringLiteral("PIT36"), std::nullopt, std::nullopt);
        const engine::FormularzDanePole* l = fd.Sub(323, 1);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->nStrona, 5);
        engine::FormSession& s = engine::session();
        s.F = QList<engine::Formularz*>(5, nullptr);
        s.F[4] = b.page.get();
        s.oAktywnyFormularzDane = &fd;
        const auto pole = [&](int i) { return b.page->pole(l->nPole + i); };
        for (int i = 0; i < 4; ++i) pole(i)->tresc = QString::fromUtf8(c.kwoty[i]);
        // The page is built shown, so only blanking is a switch.
        EXPECT_EQ(pit36::rok2018::USTAWPOLADZIECIPIT36(), !c.pokazane);
        if (c.pokazane) {
            for (int i : {0, 2, 4}) EXPECT_TRUE(pole(i)->zerowpis) << i;
            for (int i : {1, 3}) EXPECT_EQ(pole(i)->zerowpis, c.wspolnie) << i;
        } else {
            for (int i = 0; i < 5; ++i) EXPECT_FALSE(pole(i)->zerowpis) << i;
            for (int i = 2; i < 5; ++i) EXPECT_TRUE(pole(i)->tresc.isEmpty()) << i;
        }
        s.F.clear();
        s.oAktywnyFormularzDane = nullptr;
    }
}

// Printed: the page box at the left of page 4 and the right of page 7, "Pouczenia" centred.
TEST(Pit36Pages47, PrintedPageBoxesAndInstructions) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const auto wydruk = [&](int strona) {
        return pit36test2018::wydruk(strona, dir.filePath(QStringLiteral("%1.pdf").arg(strona)));
    };
    const QList<testsupport::Slowo> s4 = wydruk(4), s7 = wydruk(7);
    const testsupport::Slowo* n4 = testsupport::znajdz(s4, 1, QStringLiteral("4/7"));
    const testsupport::Slowo* n7 = testsupport::znajdz(s7, 1, QStringLiteral("7/7"));
    const testsupport::Slowo* pouczenia = testsupport::znajdz(s7, 1, QStringLiteral("Pouczenia"));
    ASSERT_NE(n4, nullptr);
    ASSERT_NE(n7, nullptr);
    ASSERT_NE(pouczenia, nullptr);
    EXPECT_LT(n4->x, 615.0 / 2100);
    EXPECT_GT(n7->x, 1530.0 / 2100);
    // Centred in 165 to 1930: its left edge a little left of the middle.
    EXPECT_GT(pouczenia->x, 900.0 / 2100);
    EXPECT_LT(pouczenia->x, 1047.5 / 2100);
}

} // namespace
