// Each PIT/O page against the PIT/O record: the slots a page fills are exactly the page fields
// the record binds, to the same positions and sub-fields; every field lies in its box; the
// spouse's fields and the wizard actions follow the spouse flag.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/2019/pages/PitOPages.h"

#include <gtest/gtest.h>

namespace {

using pito::kBudowniczowie;

using testsupport::Built;

Built build(int strona, bool malzonek) {
    return testsupport::build([&](engine::PageLayout* l) {
        return kBudowniczowie[strona - 1](nullptr, nullptr,
                                   {.malzonek = malzonek, .edycja = &editions::edition2019()}, l);
    });
}

TEST(PitOPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    for (int strona = 1; strona <= 4; ++strona)
        for (bool malzonek : {false, true}) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", małżonek " << malzonek);
            Built b = build(strona, malzonek);
            EXPECT_EQ(b.page->ilPole, pito::kPolStrony[strona - 1]);
            testsupport::expectMatchesRecord(b, testsupport::recordBindings(pito::registerPitO, QStringLiteral("PITO"),
                                                                            strona, 1, 1, QStringLiteral("PIT37")));
        }
}

TEST(PitOPages, DrawsThePaperFormWithItsPageNumber) {
    for (int strona = 1; strona <= 4; ++strona) {
        Built b = build(strona, false);
        const QStringList texts = testsupport::drawnTexts(b);
        EXPECT_TRUE(texts.contains(QStringLiteral("PIT/O"))) << "strona " << strona;
        EXPECT_TRUE(texts.contains(QStringLiteral("%1/4").arg(strona))) << "strona " << strona;
        if (strona == 2) {
            EXPECT_TRUE(texts.contains(QStringLiteral("D.1. OBDAROWANY (1)")));
        }
        if (strona == 4) {
            EXPECT_TRUE(texts.contains(QStringLiteral("E.5. DANE IDENTYFIKACYJNE DZIECKA (5)")));
        }
    }
}

// Who may type a field and which fields start a wizard, by the spouse flag.
TEST(PitOPages, SpouseFieldsAndWizardActions) {
    struct Case {
        int strona, pole;
        bool malzonek;
        bool editable, action;
    };
    const Case cases[] = {
        {1, 16, false, false, false}, {1, 16, true, true, false},  {1, 29, false, true, true},
        {1, 30, false, false, false}, {1, 30, true, true, true},   {1, 39, true, false, false},
        {1, 7, true, false, false},   {2, 5, false, false, true},  {2, 6, false, true, true},
        {2, 7, false, false, false},  {2, 7, true, true, true},    {2, 14, true, false, false},
        {2, 18, false, false, false}, {2, 20, false, false, false}, {2, 20, true, true, false},
        {3, 10, true, true, false},   {3, 11, true, false, true},  {4, 24, true, false, true},
    };
    for (const Case& c : cases) {
        const Built b = build(c.strona, c.malzonek);
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr) << c.strona << "/" << c.pole;
        EXPECT_EQ(f->editable, c.editable) << c.strona << "/" << c.pole << " " << c.malzonek;
        EXPECT_EQ(bool(f->bWykonaj), c.action) << c.strona << "/" << c.pole << " " << c.malzonek;
    }
}

// The heads of the taxpayer's and spouse's columns side by side on one line: parts B and C and
// each donee and child block; units only over part B.
TEST(PitOPages, ColumnHeadsStandSideBySide) {
    const struct {
        int strona, glowki, jednostki;
    } strony[] = {{1, 1, 1}, {2, 4, 0}, {3, 5, 0}};
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona);
        Built b = build(s.strona, false);
        testsupport::expectColumnHeads(b, s.glowki, s.jednostki);
    }
}

// At opening the pages take the open set's spouse and edition: the spouse's columns in a joint
// and a separate settlement, the banner and page-number box in the edition's style.
TEST(PitOPages, OpeningTakesTheSetsSpouseAndEdition) {
    struct Case {
        const suite::Edition& edition;
        int nSklada;
        bool malzonek;
        double boxLeft; // page 1 is odd: its number stands on the right
        const char* banner;
    };
    const Case cases[] = {
        {editions::edition2018(), 1, false, 1580,
         "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB "
         "RĘCZNIE, "
         "DUŻYMI,"},
        {editions::edition2018(), 3, true, 1580,
         "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB "
         "RĘCZNIE, "
         "DUŻYMI,"},
        {editions::edition2019(), 2, true, 1530,
         "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ, DUŻYMI DRUKOWANYMI LITERAMI, "
         "CZARNYM "
         "LUB NIEBIESKIM KOLOREM."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition.year << ", składa " << c.nSklada);
        engine::FormRegistry registry;
        engine::registerFormTables(registry, c.edition);
        auto set = std::make_shared<engine::FormularzZestawienie>(c.edition, registry);
        set->nSklada = c.nSklada;
        engine::session().oAktywneZestawienie = set;
        const pito::UstawieniaStron u = zeznania::ustawieniaPrzyOtwarciu();
        engine::session().oAktywneZestawienie.reset();
        EXPECT_EQ(u.edycja, &c.edition);
        EXPECT_EQ(u.malzonek, c.malzonek);
        EXPECT_EQ(u.wspolnie, c.nSklada == 2);

        Built b =
            testsupport::build([&](engine::PageLayout* l) { return kBudowniczowie[0](nullptr, nullptr, u, l); });
        EXPECT_EQ(b.page->pole(16)->editable, c.malzonek) << "the spouse's first amount";
        bool box = false, banner = false;
        for (const auto& op : testsupport::drawnOps(b)) {
            box = box || (op.kind == engine::RecordingTarget::Op::Box &&
                          op.a.x() == c.boxLeft * b.page->wX / 2100 && op.a.y() == 200 * b.page->wY / 2950);
            banner = banner ||
                     (op.kind == engine::RecordingTarget::Op::Text && op.text == QString::fromUtf8(c.banner));
        }
        EXPECT_TRUE(banner);
        EXPECT_TRUE(box);
        testsupport::expectMatchesRecord(b, testsupport::recordBindings(pito::registerPitO,
                                                                        QStringLiteral("PITO"), 1, 1, 1,
                                                                        QStringLiteral("PIT37")));
    }
}

} // namespace
