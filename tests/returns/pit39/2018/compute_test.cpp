// The 2018 PIT-39 computation as the 2018 program runs it: the shared computation with the
// foreign-tax worksheet at every computation (28 then in whole złoty), the lump-sum difference
// in whole złoty, the count right-aligned and the identification with the post office. Every
// figure is worked by hand.
#include "Pit39Fixture2018.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit39test::Env2018;
using pit39test::pit39Of;
using pit39test::type;
using suite::D;
using testsupport::check;
using testsupport::enter;
using testsupport::Entry;

namespace pit39_2018_compute_test {

TEST(Pit39Compute2018, WorkedFigures) {
    Env2018 env;
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT39"), {
        {"nothing entered", {},
         {{20, "0.00"}, {21, "0.00"}, {23, "0.00"}, {24, "0.00"}, {26, "0.00"}, {27, "0.00"}, {28, "0.00"},
          {29, "0.00"}, {30, "0.00"}, {33, "0.00"}, {34, "0.00"}, {35, "0.00"}, {46, "0.00"}, {49, "0.00"}}},
        // Depreciation turns the difference into income; a return with income shows no loss.
        {"depreciation above the loss", {{20, "100", 2}, {21, "150", 2}, {22, "80"}}, {{23, "30.00"}, {24, "0.00"}}},
        {"a loss without the depreciation", {{20, "100", 2}, {21, "150", 2}, {22, "30"}},
         {{23, "0.00"}, {24, "50.00"}}},
        {"exempt income above the income", {{20, "1000", 2}, {25, "2000"}}, {{26, "0.00"}, {27, "0.00"}}},
        {"the tax to groszy at the edition's rate", {{20, "1001", 2}}, {{26, "1001.00"}, {27, "190.19"}, {29, "190.00"}}},
        {"lump-sum tax paid abroad above the tax", {{31, "100"}, {32, "120"}}, {{33, "0.00"}, {34, "0.00"}}},
        {"the lump-sum difference in whole złoty", {{31, "100"}, {32, "40.40"}, {30, "12.5"}},
         {{33, "60.00"}, {34, "72.50"}}},
    });
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    enter(fd, {{20, "1000", 2}, {25, "2000"}, {31, "100"}, {32, "120"}});
    EXPECT_EQ(fd.W(25), D("1000"));
    EXPECT_EQ(fd.W(32), D("100"));
}

// The credit for tax paid abroad is worked out at every computation from the PIT/ZG copies of
// PIT-39, then 28 is rounded to whole złoty.
TEST(Pit39Compute2018, ForeignTaxCredit) {
    testsupport::sprawdzPrzypadkiZPitZG<Env2018>(QStringLiteral("PIT39"), {
        {"everything abroad, credit below the tax", {"1001", "0", "100.40"}, {},
         {{20, "1001.00"}, {27, "190.19"}, {28, "100.00"}, {29, "90.00"}}},
        {"limit above the tax paid", {"40", "0", "12"}, {{20, "60", 2}},
         {{26, "100.00"}, {27, "19.00"}, {28, "8.00"}, {29, "11.00"}}},
        {"tax paid below the limit", {"40", "0", "5"}, {{20, "60", 2}}, {{28, "5.00"}, {29, "14.00"}}},
        {"credit above the tax", {"1000", "0", "500"}, {}, {{27, "190.00"}, {28, "190.00"}, {29, "0.00"}}},
    });
    Env2018 env;
    env.pitzg->sumy[{1, QStringLiteral("PIT39")}] = {D("40"), D("0"), D("12")};
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    enter(fd, {{20, "60", 2}});
    EXPECT_EQ(fd.Pole(28, 2), QStringLiteral("40.00"));
    EXPECT_EQ(fd.Pole(28, 3), QStringLiteral("100.00"));
    EXPECT_EQ(fd.Pole(28, 5), QStringLiteral("7.60"));
    EXPECT_EQ(fd.Pole(28, 6), QStringLiteral("7.60"));
}

// 1% of the tax due, a typed amount up to it, rounded down to tens of groszy.
TEST(Pit39Compute2018, OnePercentOfTheTaxDue) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    enter(fd, {{20, "6495", 2}, {48, "0000012345"}});
    check(fd, {{26, "6495.00"}, {27, "1234.05"}, {29, "1234.00"}, {49, "12.30"}});
    testsupport::sprawdzWpisanyJedenProcent(fd, 48, 49);
}

TEST(Pit39Compute2018, PitZGCountRightAligned) {
    Env2018 env;
    env.pitzg->kopie[{1, 4}] = 2;
    env.pitzg->kopie[{1, 3}] = 5;
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(53), QStringLiteral("         2"));
}

// The identification at the 2018 positions, the post office in 19: a full recompute copies the
// set into the form; a typed line goes into the set; on the spouse's return of a joint set the
// office is the taxpayer's.
TEST(Pit39Compute2018, IdentificationWithThePostOffice) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][8] = QStringLiteral("01021980");
    z->aDaneOsobowe[2][22] = QStringLiteral("00-950");
    z->aDaneOsobowe[2][23] = QStringLiteral("Warszawa");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    FormularzDane& fd = *z->ZnajdzFormularz(2, QStringLiteral("PIT39"));
    fd.Oblicz();
    check(fd, {{4, "2018"}, {5, "US Kraków"}, {7, "Nowak"}, {9, "01021980"}, {18, "00-950"}, {19, "Warszawa"},
               {55, "Jan Pełnomocnik"}});
    type(fd, 19, "Kraków");
    EXPECT_EQ(z->aDaneOsobowe[2][23], QStringLiteral("Kraków"));
    type(fd, 5, "US Gdańsk");
    EXPECT_EQ(z->aDaneOsobowe[1][2], QStringLiteral("US Gdańsk"));
    EXPECT_EQ(z->aDaneOsobowe[2][2], QString());
}

} // namespace pit39_2018_compute_test
