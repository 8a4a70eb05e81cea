// The 2018 PIT-38 computation as the 2018 program runs it: the shared computation over the 2018
// positions, with the foreign-tax worksheet at every computation, the lump-sum difference in
// whole złoty and the PIT/ZG count right-aligned. Every figure is worked by hand.
#include "Pit38Fixture2018.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit38test::Env2018;
using pit38test::pit38Of;
using pit38test::type;
using suite::D;
using testsupport::check;
using testsupport::enter;
using testsupport::Entry;

namespace pit38_2018_compute_test {

TEST(Pit38Compute2018, WorkedFigures) {
    Env2018 env;
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT38"), {
        {"a loss", {{19, "1000"}, {20, "1500"}},
         {{23, "1000.00"}, {24, "1500.00"}, {25, "0.00"}, {26, "500.00"}, {28, "0.00"}, {30, "0.00"}, {32, "0.00"}}},
        {"losses of earlier years above the income", {{19, "10000.49"}, {27, "20000"}},
         {{25, "10000.49"}, {28, "0.00"}, {30, "0.00"}}},
        {"base in whole złoty at the typed rate", {{19, "1234.49"}, {29, "19"}},
         {{28, "1234.00"}, {30, "234.46"}, {32, "234.00"}, {37, "234.00"}}},
        {"other revenue and costs typed in the window", {{21, "300", 2}, {22, "100", 2}, {19, "50"}},
         {{21, "300.00"}, {22, "100.00"}, {23, "350.00"}, {24, "100.00"}, {25, "250.00"}}},
        {"lump-sum tax paid abroad above the tax", {{34, "100"}, {35, "150"}}, {{36, "0.00"}, {37, "0.00"}}},
        // The uncollected lump sum in whole złoty, halves up: 12.50 is 13; 190 + 13 + 71 = 274.
        {"amount to pay",
         {{19, "1000"}, {33, "12.5"}, {34, "100.50"}, {35, "30"}},
         {{32, "190.00"}, {33, "13.00"}, {36, "71.00"}, {37, "274.00"}}},
        {"monthly lump sums in whole złoty", {{38, "12.6"}, {49, "7"}}, {{38, "13"}, {49, "7"}, {37, "0.00"}}},
    });
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    enter(fd, {{19, "10000.49"}, {27, "20000"}, {34, "100"}, {35, "150"}});
    EXPECT_EQ(fd.W(27), D("10000.49"));
    EXPECT_EQ(fd.W(35), D("100"));
}

// The credit for tax paid abroad is worked out at every computation from the PIT/ZG copies of
// PIT-38: the tax times the foreign share of the income, up to the tax paid.
TEST(Pit38Compute2018, ForeignTaxCredit) {
    testsupport::sprawdzPrzypadkiZPitZG<Env2018>(QStringLiteral("PIT38"), {
        {"paid above the limit", {"5000", "0", "1200"}, {{19, "5000"}},
         {{21, "5000.00"}, {25, "10000.00"}, {30, "1900.00"}, {31, "950.00"}, {32, "950.00"}}},
        {"paid below the limit", {"5000", "0", "300"}, {{19, "5000"}}, {{31, "300.00"}, {32, "1600.00"}}},
        {"everything abroad, paid above the tax", {"5000", "0", "2000"}, {},
         {{25, "5000.00"}, {30, "950.00"}, {31, "950.00"}, {32, "0.00"}}},
        {"PIT/ZG costs above revenue", {"1000", "1500", "300"}, {{19, "1000"}},
         {{25, "500.00"}, {31, "0.00"}, {32, "95.00"}}},
        {"no PIT/ZG", {"0", "0", "0"}, {{19, "1000"}}, {{31, "0.00"}, {32, "190.00"}}},
        {"income abroad but none in all", {"1000", "0", "300"}, {{20, "1000"}},
         {{25, "0.00"}, {30, "0.00"}, {31, "0.00"}, {32, "0.00"}}},
    });
    // The worksheet's rows of the first case: foreign income, total income, tax paid, limit.
    Env2018 env;
    env.pitzg->sumy[{1, QStringLiteral("PIT38")}] = {D("5000"), D("0"), D("1200")};
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    enter(fd, {{19, "5000"}});
    EXPECT_EQ(fd.Pole(31, 2), QStringLiteral("5000.00"));
    EXPECT_EQ(fd.Pole(31, 3), QStringLiteral("10000.00"));
    EXPECT_EQ(fd.Pole(31, 4), QStringLiteral("1200.00"));
    EXPECT_EQ(fd.Pole(31, 5), QStringLiteral("950.00"));
    EXPECT_EQ(fd.Pole(31, 6), QStringLiteral("950.00"));
    EXPECT_EQ(env.pitzg->pytaneKody, (std::set<QString>{QStringLiteral("PIT38")}));
}

// 1% of the tax due of part D, a typed amount up to it, rounded down to tens of groszy.
TEST(Pit38Compute2018, OnePercentOfTheTaxDue) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    enter(fd, {{19, "6495"}, {51, "0000012345"}});
    check(fd, {{28, "6495.00"}, {30, "1234.05"}, {32, "1234.00"}, {52, "12.30"}});
    testsupport::sprawdzWpisanyJedenProcent(fd, 51, 52);
}

// 56 counts the person's PIT/ZG copies of PIT-38 as the run time writes a number: right-aligned
// in ten characters.
TEST(Pit38Compute2018, PitZGCountRightAligned) {
    Env2018 env;
    env.pitzg->kopie[{1, 3}] = 2;
    env.pitzg->kopie[{1, 2}] = 4;
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(56), QStringLiteral("         2"));
    EXPECT_EQ(env.pitzg->pytaneRodzaje, (std::set<int>{3}));
}

// Expert mode keeps the identification and the purpose but computes nothing.
TEST(Pit38Compute2018, ExpertModeRunsOnlyTheFirstSteps) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert ? "expert" : "normal");
        Env2018 env;
        auto z = env.set();
        z->lTrybEksperta = ekspert;
        FormularzDane& fd = pit38Of(*z);
        type(fd, 19, "1000");
        type(fd, 6, "2");
        type(fd, 7, "Kowalski");
        fd.T(6, QString());
        fd.Oblicz(8, 1);
        EXPECT_EQ(env.ordzu->wywolania, (QList<QString>{QStringLiteral("2")}));
        EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
        EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
        EXPECT_EQ(fd.Pole(23), ekspert ? QString() : QStringLiteral("1000.00"));
    }
}

// The identification at the 2018 positions: a full recompute copies the set into the form; a
// typed line goes into the set; on the spouse's return of a joint set the office is the
// taxpayer's and the rest the spouse's.
TEST(Pit38Compute2018, IdentificationKeptInStepWithTheSet) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][8] = QStringLiteral("01021980");
    z->aDaneOsobowe[2][22] = QStringLiteral("00-950");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    FormularzDane& fd = *z->ZnajdzFormularz(2, QStringLiteral("PIT38"));
    fd.Oblicz();
    check(fd, {{4, "2018"}, {5, "US Kraków"}, {7, "Nowak"}, {9, "01021980"}, {18, "00-950"}, {58, "Jan Pełnomocnik"}});
    type(fd, 5, "US Gdańsk");
    EXPECT_EQ(z->aDaneOsobowe[1][2], QStringLiteral("US Gdańsk"));
    type(fd, 10, "POLSKA");
    EXPECT_EQ(z->aDaneOsobowe[2][24], QStringLiteral("POLSKA"));
    type(fd, 58, "Anna Nowak");
    EXPECT_EQ(z->aDaneOsobowe[2][26], QStringLiteral("Anna Nowak"));
    EXPECT_EQ(z->aDaneOsobowe[1][26], QString());
}

} // namespace pit38_2018_compute_test
