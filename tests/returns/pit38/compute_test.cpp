// The PIT-38 computation: parts C to G at the typed rates, the 1% from two taxes, the PIT/ZG
// rows and count, the ORD-ZU annex and the identification kept in step with the set.
#include "Pit38Fixture.h"

#include "returns/pit38/Pit38Compute.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit38test::Env;
using pit38test::pit38Of;
using pit38test::type;
using suite::D;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::check;
using testsupport::enter;

namespace pit38_compute_test {

TEST(Pit38Compute, WorkedFigures) {
    Env env;
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT38"), {
        {"a loss", {{20, "1000.00"}, {21, "1500.00"}}, {{24, "1000.00"}, {25, "1500.00"}, {26, "0.00"}, {27, "500.00"}}},
        {"base rounded up at the typed rate",
         {{20, "1234.56"}, {28, "0"}, {30, "19"}},
         {{26, "1234.56"}, {29, "1235.00"}, {31, "234.65"}, {33, "235.00"}}},
        {"losses of earlier years up to the income",
         {{20, "1000"}, {28, "300"}, {30, "19"}, {32, "10.40"}},
         {{29, "700.00"}, {31, "133.00"}, {33, "123.00"}}},
        {"tax paid abroad above the tax", {{20, "1000"}, {30, "19"}, {32, "500"}}, {{31, "190.00"}, {33, "0.00"}}},
        {"virtual currencies with costs left over",
         {{34, "100"}, {35, "150"}, {36, "30"}, {40, "19"}},
         {{37, "0.00"}, {38, "80.00"}, {39, "0.00"}, {41, "0.00"}, {43, "0.00"}}},
        {"virtual currencies taxed",
         {{34, "1000.60"}, {35, "0.10"}, {40, "19"}, {42, "20"}},
         {{37, "1000.50"}, {39, "1001.00"}, {41, "190.19"}, {43, "170.00"}}},
        // The uncollected lump sum in whole złoty, halves up: 12.50 is 13; 190 + 190 + 13 + 70 = 463.
        {"amount to pay",
         {{20, "1000"}, {30, "19"}, {34, "1000"}, {40, "19"}, {44, "12.5"}, {45, "100"}, {46, "30"}, {49, "7"}, {60, "1.5"}},
         {{33, "190.00"}, {43, "190.00"}, {44, "13.00"}, {47, "70.00"}, {48, "463.00"}, {49, "7.00"}, {60, "1.50"}}},
        {"tax paid abroad above the flat-rate tax", {{45, "100"}, {46, "150"}}, {{47, "0.00"}, {48, "0.00"}}},
    });
    // The capped positions read at their caps.
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    enter(fd, {{20, "1000.00"}, {21, "1500.00"}, {28, "200.00"}, {45, "100"}, {46, "150"}});
    EXPECT_EQ(fd.W(28), 0);
    EXPECT_EQ(fd.Pole(29), QStringLiteral("0.00"));
    EXPECT_EQ(fd.W(46), 100);
}

// 1% of the taxes of parts D and F, a typed amount up to it, rounded down to tens of groszy.
TEST(Pit38Compute, OnePercentOfBothTaxes) {
    Env env;
    const std::vector<Entry> taxes = {{20, "10000"}, {30, "10"}, {34, "550"}, {40, "10"}, {62, " 0000012345 "}};
    const auto with = [&](std::vector<Entry> more) {
        more.insert(more.begin(), taxes.begin(), taxes.end());
        return more;
    };
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT38"), {
        {"nothing typed", with({}), {{33, "1000.00"}, {43, "55.00"}, {63, "10.50"}}},
        {"typed above the limit", with({{63, "20.00", 2}}), {{63, "10.50"}}},
        {"typed below the limit", with({{63, "8.00", 2}}), {{63, "8.00"}}},
        {"no organisation", with({{62, "  "}, {63, "8.00", 2}}), {{63, "0.00"}}},
    });
    auto z = env.set();
    FormularzDane& fd = pit38Of(*z);
    enter(fd, with({{63, "8.00", 2}}));
    ASSERT_EQ(fd.Pole(63), QStringLiteral("8.00"));
    fd.TSub(63, 2, QString());
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(63), QStringLiteral("10.50"));
    type(fd, 62, "");
    EXPECT_EQ(fd.Pole(63), QStringLiteral("0.00"));
}

// Other revenue and costs are their window rows: typed PIT-8C figures and the person's PIT/ZG
// copies that go with PIT-38; 67 counts those copies.
TEST(Pit38Compute, PitZGRowsAndCount) {
    Env env;
    {
        auto z = env.set();
        FormularzDane& fd = pit38Of(*z);
        type(fd, 22, "777");
        check(fd, {{22, "0.00"}, {23, "0.00"}, {67, "0"}});
    }
    env.pitzg->sumy[{1, QStringLiteral("PIT38")}] = {D("5000"), D("1000"), D("300")};
    env.pitzg->sumy[{1, QStringLiteral("PIT39")}] = {D("9"), D("9"), D("9")};
    env.pitzg->sumy[{2, QStringLiteral("PIT38")}] = {D("8"), D("8"), D("8")};
    env.pitzg->kopie[{1, 3}] = 1;
    env.pitzg->kopie[{1, 2}] = 4;
    env.pitzg->pytaneKody.clear();
    env.pitzg->pytaneRodzaje.clear();
    auto z = env.set(3);
    FormularzDane& fd = pit38Of(*z);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(22, 3), QStringLiteral("5000.00"));
    EXPECT_EQ(fd.Pole(23, 3), QStringLiteral("1000.00"));
    check(fd, {{22, "5000.00"}, {23, "1000.00"}, {26, "4000.00"}, {67, "1"}});
    EXPECT_EQ(env.pitzg->pytaneKody, (std::set<QString>{QStringLiteral("PIT38")}));
    EXPECT_EQ(env.pitzg->pytaneRodzaje, (std::set<int>{3}));

    fd.TSub(22, 2, QStringLiteral("100"));
    type(fd, 22, "777");
    EXPECT_EQ(fd.Pole(22), QStringLiteral("5100.00"));
}

// ORD-ZU follows the purpose of filing only, in expert mode too; expert mode derives nothing
// but still fills the purpose and keeps the identification with the set.
TEST(Pit38Compute, ExpertModeRunsOnlyTheFirstSteps) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert ? "expert" : "normal");
        Env env;
        env.pitzg->kopie[{1, 3}] = 2;
        auto z = env.set();
        z->lTrybEksperta = ekspert;
        FormularzDane& fd = pit38Of(*z);
        type(fd, 20, "1000");
        type(fd, 6, "2");
        type(fd, 8, "Kowalski");
        fd.T(6, QString());
        fd.Oblicz(9, 1);
        EXPECT_EQ(env.ordzu->wywolania, (QList<QString>{QStringLiteral("2")}));
        EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
        EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
        EXPECT_EQ(fd.Pole(24), ekspert ? QString() : QStringLiteral("1000.00"));
        EXPECT_EQ(fd.Pole(67), ekspert ? QString() : QStringLiteral("2"));
    }
}

// A full recompute copies the set into the form; a typed identification goes into the set. In a
// joint set the office is the taxpayer's, whichever PIT-38 it is typed on, and each keeps its
// own person's data.
TEST(Pit38Compute, IdentificationKeptInStepWithTheSet) {
    testsupport::sprawdzIdentyfikacjeZZestawem<Env>(QStringLiteral("PIT38"), 69, {19, "00-001", 22});
}

} // namespace pit38_compute_test
