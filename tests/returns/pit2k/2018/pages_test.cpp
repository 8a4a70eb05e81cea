// The 2018 PIT-2K page: its 23 fields as the record binds them, each in its box; the spouse's
// fields without a spouse; the statement's own banner without a rule and the larger part
// titles of 2018 against the 2019 page; and the page Tx2018 opens from the record.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit2k/2018/Pit2KRok.h"
#include "returns/pit2k/2019/Pit2KRok.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit2k/pages/Pit2KPage.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Built;
using zeznania::BudowniczyStronyZeznania;

TEST(Pit2K2018Page, FieldsAsTheRecordBindsThemAndTheSpousesOnlyWithASpouse) {
    const suite::Edition& e = editions::edition2018();
    // The 2018 edition's PIT2K bindings, which the built page is compared against field by field.
    const auto rekord = testsupport::recordBindings(pit2k::registerPit2K_2018, QStringLiteral("PIT2K"), 1, 1,
                                                    std::nullopt, std::nullopt, e);
    for (bool malzonek : {false, true}) {
        SCOPED_TRACE(malzonek);
        Built b = testsupport::buildPage(&pit2k::ZrobPit2K2018, e, malzonek);
        EXPECT_EQ(b.page->ilPole, 23);
        testsupport::expectMatchesRecord(b, rekord);
        // These are the spouse's fields; they are editable only when the page is built with a
        // spouse.
        const std::set<int> malzonka{4, 5, 6, 10, 11, 12};
        for (int n = 1; n <= b.page->ilPole; ++n)
            EXPECT_EQ(b.page->pole(n)->editable, malzonek || !malzonka.contains(n)) << n;
    }
}

// Looks for a horizontal line at y = 2740 × wY / 2950, within 0.01. For example, when wY is 2950
// that y is 2740.
bool liniaBanera(Built& b) {
    for (const auto& op : testsupport::drawnOps(b))
        if (op.kind == engine::RecordingTarget::Op::Line && op.a.y() == op.b.y() &&
            std::abs(op.a.y() - 2740 * b.page->wY / 2950) < 0.01)
            return true;
    return false;
}

// 2018: the statement's own two banner lines, no rule under them, titles at 60; 2019: the
// edition's banner with its rule, titles at 56. Both: "(8)" and "1/1" in the box at the right.
TEST(Pit2K2018Page, BannerTitlesAndFooterOfEachYear) {
    // The e-declaration portal address, which ends the second banner line of 2018.
    const QString adres = sections::adresPortaluEDeklaracji();
    struct Case {
        const char* rok;
        BudowniczyStronyZeznania zrob;
        const suite::Edition* edycja;
        bool linia;
        QStringList baner;
    };
    const Case cases[] = {
        {"2018",
         &pit2k::ZrobPit2K2018,
         &editions::edition2018(),
         false,
         {QStringLiteral(
              "WYPEŁNIA PODATNIK, WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI DRUKOWANYMI "
              "LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM. "),
          QStringLiteral("Składanie w wersji elektronicznej: ") + adres}},
        {"2019",
         &pit2k::ZrobPit2K,
         &editions::edition2019(),
         true,
         {QStringLiteral("POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI "
                         "DRUKOWANYMI LITERAMI, CZARNYM LUB NIEBIESKIM KOLOREM.")}},
    };
    // Both years' pages are built once, outside the loop, for the comparison of title heights that
    // follows it.
    Built b18 = testsupport::buildPage(&pit2k::ZrobPit2K2018, editions::edition2018(), true);
    Built b19 = testsupport::buildPage(&pit2k::ZrobPit2K, editions::edition2019(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        Built b = testsupport::buildPage(c.zrob, *c.edycja, true);
        EXPECT_EQ(liniaBanera(b), c.linia);
        const QStringList teksty = testsupport::drawnTexts(b);
        // Each year's banner lines, plus VIZORU, "(8)" and "1/1", must all be drawn.
        for (const QString& t :
             c.baner + QStringList{QStringLiteral("VIZORU"), QStringLiteral("(8)"), QStringLiteral("1/1")})
            EXPECT_TRUE(teksty.contains(t)) << t.toStdString();
        // The box at 1580, 200 is expected on the pages of both years.
        EXPECT_TRUE(testsupport::drawsBoxAt(b, 1580, 200));
    }
    // The same part titles must be drawn taller on the 2018 page than on the 2019 page.
    for (const char* tytul : {"A. DANE IDENTYFIKACYJNE", "B. PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"})
        EXPECT_GT(testsupport::drawnTextHeight(b18, QString::fromUtf8(tytul)),
                  testsupport::drawnTextHeight(b19, QString::fromUtf8(tytul)))
            << tytul;
}

class Pit2K2018Open : public testsupport::ProgramTest {
  protected:
    // The 2018 edition is given to the fixture here, and the 2018 forms are registered in SetUp.
    Pit2K2018Open() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
};

// The record's open block shows the 2018 page, its spouse's fields following the set.
TEST_F(Pit2K2018Open, TheRecordOpensThe2018Page) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto z = nowyZestaw(mode);
        // PIT-37 for person 1, together with PIT/D and PIT-2K, with nPitDGdzie set to 3, so that
        // the set creates a PIT2K record to open.
        z->lPit37[1] = true;
        z->lPitD = z->lPit2K = true;
        z->nPitDGdzie = 3;
        z->StworzFormularze();
        engine::FormularzDane* fd = z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K"));
        ASSERT_NE(fd, nullptr);
        // Called before opening; the check below then expects exactly one page in the session.
        engine::ZakonczenieFormularza();
        fd->Uruchom();
        ASSERT_EQ(engine::session().F.size(), 1);
        EXPECT_EQ(engine::session().oAktywnyFormularzDane, fd);
        engine::Formularz& p = *engine::session().F[0];
        // Field 11 is one of the spouse's fields, so it is editable only in mode 2.
        EXPECT_EQ(p.pole(11)->editable, mode != 1);
        EXPECT_EQ(fd->Pole(9, 1), QStringLiteral("1")) << "kind 1 ticked on opening";
        // The first 2018 banner text appears only on the 2018 page.
        EXPECT_TRUE(testsupport::drawnTexts(p).contains(QString::fromUtf8(pit2k::kBaner2018[0].tekst)))
            << "the 2018 page";
    }
}

} // namespace
