// The PIT/DS totals reaching PIT-36 in a set built as the program builds it, on the edition's
// own registration.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Pit36ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pit36/2019/open/Pit36Opener.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::D;
using testsupport::type;

// Copy 1 types positions 11 and 12 (100 and 30), and copy 2 types positions 20 and 22 (50 and
// 200), giving totals of 150 and 230.
class Pit36SpecialSections : public testsupport::Pit36ProgramTest {
  protected:
    void openSet(int mode) { Pit36ProgramTest::openSet(mode, true); }
    FormularzDane& attach(int person, const char* zeznanie = "PIT36") {
        return Pit36ProgramTest::attach(person, "PITDS", zeznanie);
    }
    void twoCopies(int person) {
        FormularzDane& first = attach(person);
        FormularzDane& second = attach(person);
        type(first, 11, "100");
        type(first, 12, "30");
        type(second, 20, "50");
        type(second, 22, "200");
    }
};

TEST_F(Pit36SpecialSections, RowFourTakesEachPersonsCopies) {
    struct Case {
        int mode, person, first;
    };
    // Each case is (mode, person, first PIT-36 row): rows 79 to 82 for person 1, and 136 to 139
    // for person 2 in mode 2. The expected values are 150 = 100 + 50 and 230 = 30 + 200, then 0,
    // and 80 = 230 - 150. The PIT36L copy's 9999 must not appear in them.
    for (const Case& c : {Case{1, 1, 79}, Case{2, 1, 79}, Case{2, 2, 136}}) {
        openSet(c.mode);
        twoCopies(c.person);
        FormularzDane& onPit36L = attach(c.person, "PIT36L");
        type(onPit36L, 11, "9999");
        pit36().Oblicz();
        const char* expected[] = {"150", "230", "0", "80"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pit36().W(c.first + k), D(expected[k])) << c.mode << "/" << c.person << ": " << c.first + k;
    }
}

// On the open PIT-36 row 4 shows the copies' totals and takes no typing while the person has
// copies; once they are gone it is the user's again.
TEST_F(Pit36SpecialSections, RowFourIsReadOnlyOnTheOpenReturnWhileThereAreCopies) {
    openSet(1);
    twoCopies(1);
    // Opening PIT-36 as the active form for person 0 fills the session's page list F, which the
    // field lookup below indexes.
    engine::oknoFormularza().TypFormularza = pit36::kTypPit36;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    ASSERT_TRUE(engine::session().JestFormularz);
    ASSERT_EQ(engine::session().oAktywnyFormularzDane, &pit36());
    // Finds the on-screen field for a position through sub-field 1's page and field number;
    // nStrona is 1-based, hence the - 1.
    const auto field = [&](int n) {
        const engine::FormularzDanePole* p = pit36().Sub(n, 1);
        return engine::session().F[p->nStrona - 1]->pole(p->nPole);
    };
    const char* expected[] = {"150", "230", "0", "80"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pit36().W(79 + k), D(expected[k])) << 79 + k;
        EXPECT_EQ(field(79 + k)->tresc, pit36().Pole(79 + k)) << 79 + k;
        EXPECT_FALSE(field(79 + k)->editable) << 79 + k;
    }
    // Detaches PIT/DS copies of person 1 on PIT36 until the call returns an empty string; the next
    // assertion requires that the person's PIT/DS count has reached zero.
    while (!set->OdlaczFormularz(1, QStringLiteral("PITDS"), std::nullopt, QStringLiteral("PIT36")).isEmpty()) {
    }
    ASSERT_EQ(set->nPit36PitDS[1], 0);
    // Editability is decided on recompute, so Oblicz must run before the rows can be checked as
    // editable again.
    pit36().Oblicz();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(field(79 + k)->editable) << 79 + k;
}

TEST_F(Pit36SpecialSections, Pit36LTakesOnlyItsOwnCopies) {
    openSet(1);
    twoCopies(1);
    FormularzDane& onPit36L = attach(1, "PIT36L");
    type(onPit36L, 11, "400");
    type(onPit36L, 12, "100");
    FormularzDane& pit36l = *set->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    pit36l.Oblicz();
    // Only the PIT36L copy counts here: 400 - 100 = 300 income and no loss. The two PIT36 copies
    // (150 and 230) stay out.
    const char* expected[] = {"400", "100", "300", "0"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(pit36l.W(25 + k), D(expected[k])) << 25 + k;
}

} // namespace
