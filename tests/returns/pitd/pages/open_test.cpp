// PIT/D opened in the program's form window offscreen, with the real returns: which amounts
// open by the returns it goes with, closing the shown form first, the three ways in (opener,
// form type, record), expert mode, and typing reaching the return.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/ScriptedEnv.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"
#include "returns/pitd/2019/PitDRok.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct Zeznania {
    bool t28 = false, t37 = false;
    bool s28 = false, s37 = false;
};

class PitDOpen : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    void openSet(int mode, const Zeznania& s, bool pitD = true) {
        set = nowyZestaw(mode);
        set->lPit28[1] = s.t28;
        set->lPit37[1] = s.t37;
        set->lPit28[2] = s.s28;
        set->lPit37[2] = s.s37;
        set->lPitD = pitD;
        set->nPitDKogo = 1;
        set->nPitDGdzie = s.t37 ? 3 : 1;
        set->StworzFormularze();
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    const engine::FormularzDane* shown() const { return engine::session().oAktywnyFormularzDane; }
    engine::FormularzDane& pit37() const { return *set->ZnajdzFormularz(1, QStringLiteral("PIT37")); }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

// The amounts for PIT-28 (11, 21, 30), for PIT-36/37 (12, 22, 31), and the request columns of
// each kind (page 1: 13-14, 15-16; page 2: 23-24, 25-26, 32-33, 34-35), by who files what.
TEST_F(PitDOpen, AmountsOpenByTheReturnsPitDGoesWith) {
    using Pola = std::set<std::pair<int, int>>;
    const Pola dla28{{1, 15}, {1, 26}, {2, 8}}, dla3637{{1, 16}, {1, 27}, {2, 9}};
    const Pola wniosek28{{1, 17}, {1, 18}, {2, 1}, {2, 2}, {2, 10}, {2, 11}};
    const Pola wniosek3637{{1, 19}, {1, 20}, {2, 3}, {2, 4}, {2, 12}, {2, 13}};
    struct Case {
        const char* opis;
        int mode;
        Zeznania z;
        bool k28, k3637, w28, w3637;
    };
    const Case cases[] = {
        {"PIT-37 alone", 1, {.t37 = true}, false, true, false, false},
        {"joint PIT-37", 2, {.t37 = true, .s37 = true}, false, true, false, false},
        {"separate, both PIT-37", 3, {.t37 = true, .s37 = true}, false, true, false, true},
        {"separate, PIT-37 and PIT-28", 3, {.t37 = true, .s28 = true}, true, true, false, false},
        {"separate, both PIT-28", 3, {.t28 = true, .s28 = true}, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        openSet(c.mode, c.z);
        ASSERT_TRUE(pitd::URUCHOMPITD());
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitd::kTypPitD);
        ASSERT_EQ(engine::session().F.size(), 2);
        const auto expect = [&](const Pola& pola, bool otwarte) {
            for (const auto& [strona, pole] : pola)
                EXPECT_EQ(page(strona).pole(pole)->editable, otwarte) << strona << "/" << pole;
        };
        expect(dla28, c.k28);
        expect(dla3637, c.k3637);
        expect(wniosek28, c.w28);
        expect(wniosek3637, c.w3637);
        // The spouse's identification follows a spouse in the set.
        EXPECT_EQ(page(1).pole(11)->editable, c.mode != 1);
        EXPECT_FALSE(page(1).pole(25)->editable);
        EXPECT_FALSE(page(2).pole(7)->editable);
    }
}

// The form shown before is closed whether or not PIT/D then opens; a set without PIT/D shows
// nothing.
TEST_F(PitDOpen, OpeningClosesTheShownFormEvenWhenThereIsNoPitD) {
    openSet(1, {.t37 = true}, false);
    ASSERT_TRUE(pit37::UruchomPit37(0));
    ASSERT_TRUE(engine::session().JestFormularz);
    EXPECT_FALSE(pitd::URUCHOMPITD());
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_EQ(shown(), nullptr);
}

// The window reopening by form type and the record's open block reach the same opener.
TEST_F(PitDOpen, OpensByFormTypeAndByItsRecord) {
    openSet(3, {.t37 = true, .s37 = true});
    ASSERT_TRUE(pit37::UruchomPit37(1));
    engine::oknoFormularza().TypFormularza = pitd::kTypPitD;
    engine::UruchomFormularzAktualny();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->cFormularz, QStringLiteral("PITD"));
    EXPECT_EQ(engine::session().F.size(), 2);

    ASSERT_TRUE(pit37::UruchomPit37(0));
    set->ZnajdzFormularz(std::nullopt, QStringLiteral("PITD"))->Uruchom();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->cFormularz, QStringLiteral("PITD"));
}

// Opening recomputes the returns PIT/D goes with, except in expert mode.
TEST_F(PitDOpen, ExpertModeLeavesTheReturnsAsTheyAre) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        openSet(1, {.t37 = true});
        pit37().T(40, QStringLiteral("50000.00"));
        set->ObliczWszystko(1);
        testsupport::type(*set->ZnajdzFormularz(std::nullopt, QStringLiteral("PITD")), 10, "1000.00");
        set->lTrybEksperta = ekspert;
        ASSERT_TRUE(pitd::URUCHOMPITD());
        EXPECT_EQ(pit37().WNOgr(110), ekspert ? suite::Decimal() : suite::Decimal(1000));
        EXPECT_EQ(shown()->Pole(12), QStringLiteral("1000.00")) << "PIT/D itself is computed";
    }
}

TEST_F(PitDOpen, ADeductionTypedOnPageOneReachesThePit37) {
    openSet(1, {.t37 = true});
    pit37().T(40, QStringLiteral("50000.00"));
    set->ObliczWszystko(1);
    ASSERT_TRUE(pitd::URUCHOMPITD());
    page(1).pole(pitd::kPoleOdsetek)->tresc = QStringLiteral("1500");
    page(1).Zmiana(1, pitd::kPoleOdsetek, nullptr, nullptr);
    EXPECT_EQ(page(1).pole(16)->TrescWidoczna(), QStringLiteral("1500.00")) << "position 12, for PIT-37";
    ASSERT_TRUE(pit37::UruchomPit37(0));
    EXPECT_EQ(pit37().W(110), suite::Decimal(1500));
}

} // namespace
