// The 2018 forms as the program ships them (registerForms2018): every main return installs its
// hooks, the 2018 PIT-37 computes on the year's scale with the program's own 2018 PIT/O, and the
// 2018 PIT-36L on its own table.
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class ShippedForms2018 : public testsupport::ProgramTest {
  protected:
    ShippedForms2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
};

TEST_F(ShippedForms2018, EveryMainReturnInstallsItsHooks) {
    sprawdzHakiZeznanGlownych({{"PIT37", true}, {"PIT28", false}, {"PIT38", false}, {"PIT39", false}, {"PIT36L", false}, {"PIT36", true}});
}

// Income 50,000 less the PIT/O's 700 of part B row 2: base 49,300, tax 0.18 x 49,300 - 556.02
// = 8,317.98, also while another set is the open one.
TEST_F(ShippedForms2018, Pit37TakesTheYearsPitO) {
    auto z = nowyZestaw(1);
    z->lPit37[1] = true;
    z->StworzFormularze();
    engine::FormularzDane* pito = z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT37"));
    ASSERT_NE(pito, nullptr);
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    fd.T(35, QStringLiteral("50000"));
    pito->T(17, QStringLiteral("700"));

    auto inny = nowyZestaw(1); // now the open set
    z->ObliczWszystko();
    EXPECT_EQ(fd.Pole(64), QStringLiteral("50000.00"));
    EXPECT_EQ(fd.Pole(99), QStringLiteral("700.00"));
    EXPECT_EQ(fd.Pole(102), QStringLiteral("49300.00"));
    EXPECT_EQ(fd.Pole(104), QStringLiteral("49300.00"));
    EXPECT_EQ(fd.Pole(105), QStringLiteral("8317.98"));
    EXPECT_EQ(fd.Pole(128), QStringLiteral("1"));
}

// The 2018 PIT-36L on its own record and table: revenue 10,000.60 less nothing is the income;
// base 10,001, tax 0.19 x 10,001 = 1,900.19, due 1,900; no PIT/Z in 147.
TEST_F(ShippedForms2018, Pit36LComputesOnTheYearsTable) {
    auto z = nowyZestaw(1);
    z->lPit36L[1] = true;
    z->StworzFormularze();
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    EXPECT_EQ(fd.LiczbaPol(), 156);
    fd.T(13, QStringLiteral("10000.60"));
    z->ObliczWszystko();
    EXPECT_EQ(fd.Pole(15), QStringLiteral("10000.60"));
    EXPECT_EQ(fd.Pole(42), QStringLiteral("10001.00"));
    EXPECT_EQ(fd.Pole(43), QStringLiteral("1900.19"));
    EXPECT_EQ(fd.Pole(52), QStringLiteral("1900.00"));
    EXPECT_EQ(fd.Pole(147), QStringLiteral("0"));
}

} // namespace
