// The PIT-39 computation: income and loss from the window rows, the tax at the edition's rate
// less the tax paid abroad, the amount to pay, the 1%, the PIT/ZG rows and count, the ORD-ZU
// annex and the identification kept in step with the set.
#include "Pit39Fixture.h"

#include "returns/pit39/Pit39Compute.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit39test::Env;
using pit39test::pit39Of;
using pit39test::type;
using suite::D;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::check;
using testsupport::enter;

namespace pit39_compute_test {

TEST(Pit39Compute, IncomeTaxAndAmountToPay) {
    Env env;
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT39"), {
        {"income with depreciation",
         {{20, "100000.00", 2}, {20, "0", 3}, {21, "40000.00", 2}, {21, "0", 3}, {22, "5000.00"}},
         {{20, "100000.00"}, {21, "40000.00"}, {23, "65000.00"}, {24, "0.00"}}},
        {"a loss without the depreciation",
         {{20, "10000.00", 2}, {21, "12000.00", 2}, {22, "500.00"}},
         {{23, "0.00"}, {24, "2000.00"}}},
        {"depreciation turns the difference into income",
         {{20, "10000.00", 2}, {21, "10300.00", 2}, {22, "500.00"}},
         {{23, "200.00"}, {24, "0.00"}}},
        {"exempt income above the income",
         {{20, "65000.00", 2}, {25, "70000.00"}},
         {{25, "70000.00"}, {26, "0.00"}, {27, "0.00"}, {29, "0.00"}}},
        {"base and tax due rounded, tax to groszy",
         {{20, "12345.67", 2}},
         {{23, "12345.67"}, {26, "12346.00"}, {27, "2345.74"}, {29, "2346.00"}, {34, "2346.00"}}},
        {"tax paid abroad rounded and above the tax",
         {{20, "12345.67", 2}, {28, "3000.40"}},
         {{28, "3000.00"}, {29, "0.00"}}},
        {"amount to pay",
         {{20, "1000", 2}, {30, "12.5"}, {31, "100"}, {32, "30"}, {35, "7"}, {46, "1.5"}},
         {{29, "190.00"}, {30, "12.50"}, {33, "70.00"}, {34, "272.50"}, {35, "7.00"}, {46, "1.50"}}},
        {"tax paid abroad above the flat-rate tax", {{31, "100"}, {32, "150"}}, {{33, "0.00"}, {34, "0.00"}}},
    });
    // The capped positions read at their caps, the typed text stays.
    auto z = env.set();
    FormularzDane& fd = pit39Of(*z);
    enter(fd, {{20, "65000.00", 2}, {25, "70000.00"}, {31, "100"}, {32, "150"}});
    EXPECT_EQ(fd.W(25), D("65000"));
    EXPECT_EQ(fd.W(32), 100);
}

// 1% of the tax due, a typed amount up to it, rounded down to tens of groszy.
TEST(Pit39Compute, OnePercentOfTheTaxDue) {
    Env env;
    const std::vector<Entry> tax = {{20, "12345.67", 2}, {48, " 0000012345 "}};
    const auto with = [&](std::vector<Entry> more) {
        more.insert(more.begin(), tax.begin(), tax.end());
        return more;
    };
    testsupport::sprawdzPrzypadki(env, QStringLiteral("PIT39"), {
        {"nothing typed", with({}), {{29, "2346.00"}, {49, "23.40"}}},
        {"typed above the limit", with({{49, "50.00", 2}}), {{49, "23.40"}}},
        {"typed below the limit", with({{49, "10.15", 2}}), {{49, "10.10"}}},
        {"no organisation", with({{48, "  "}, {49, "10.00", 2}}), {{49, "0.00"}}},
        {"no tax due", with({{28, "5000"}, {49, "10.00", 2}}), {{29, "0.00"}, {49, "0.00"}}},
    });
}

// Revenue and costs are their window rows: typed and from the person's PIT/ZG copies that go
// with PIT-39; 53 counts those copies.
TEST(Pit39Compute, PitZGRowsAndCount) {
    Env env;
    {
        auto z = env.set();
        FormularzDane& fd = pit39Of(*z);
        type(fd, 20, "777");
        check(fd, {{20, "0.00"}, {21, "0.00"}, {53, "0"}});
        EXPECT_EQ(fd.Pole(20, 3), QStringLiteral("0.00"));
    }
    env.pitzg->sumy[{1, QStringLiteral("PIT39")}] = {D("5000"), D("1000"), D("300")};
    env.pitzg->sumy[{1, QStringLiteral("PIT38")}] = {D("9"), D("9"), D("9")};
    env.pitzg->sumy[{2, QStringLiteral("PIT39")}] = {D("8"), D("8"), D("8")};
    env.pitzg->kopie[{1, 4}] = 1;
    env.pitzg->kopie[{1, 3}] = 4;
    env.pitzg->pytaneKody.clear();
    env.pitzg->pytaneRodzaje.clear();
    auto z = env.set(3);
    FormularzDane& fd = pit39Of(*z);
    fd.TSub(20, 2, QStringLiteral("100"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(20, 3), QStringLiteral("5000.00"));
    EXPECT_EQ(fd.Pole(21, 3), QStringLiteral("1000.00"));
    check(fd, {{20, "5100.00"}, {21, "1000.00"}, {23, "4100.00"}, {53, "1"}});
    EXPECT_EQ(env.pitzg->pytaneKody, (std::set<QString>{QStringLiteral("PIT39")}));
    EXPECT_EQ(env.pitzg->pytaneRodzaje, (std::set<int>{4}));
}

// ORD-ZU follows the purpose of filing only, in expert mode too; expert mode derives nothing
// but still fills the purpose and keeps the identification with the set.
TEST(Pit39Compute, ExpertModeRunsOnlyTheFirstSteps) {
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert ? "expert" : "normal");
        Env env;
        env.pitzg->kopie[{1, 4}] = 2;
        auto z = env.set();
        z->lTrybEksperta = ekspert;
        FormularzDane& fd = pit39Of(*z);
        fd.TSub(20, 2, QStringLiteral("1000"));
        type(fd, 6, "2");
        type(fd, 8, "Kowalski");
        fd.T(6, QStringLiteral("x"));
        fd.Oblicz(9, 1);
        EXPECT_EQ(env.ordzu->wywolania, (QList<QString>{QStringLiteral("2")}));
        EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
        EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
        EXPECT_EQ(fd.Pole(23), ekspert ? QString() : QStringLiteral("1000.00"));
        EXPECT_EQ(fd.Pole(53), ekspert ? QString() : QStringLiteral("2"));
    }
}

// An edit of the identifier with PESEL chosen fills the birth date from the PESEL held; with
// NIP chosen the date stays.
TEST(Pit39Compute, BirthDateFromPesel) {
    struct Kind {
        const char* rodzaj;
        int element;
        const char* wpis;
        const char* data;
    };
    for (const Kind& k : {Kind{"1", 1, "1", "14051944"}, Kind{"0", 2, "1234563218", "01011990"}}) {
        SCOPED_TRACE(k.rodzaj);
        Env env;
        auto z = env.set();
        FormularzDane& fd = pit39Of(*z);
        type(fd, 10, "01011990");
        fd.TSub(1, 1, QString::fromLatin1(k.rodzaj));
        fd.TSub(1, 3, QStringLiteral("44051401359"));
        type(fd, 1, k.wpis, k.element);
        EXPECT_EQ(fd.Pole(10), QString::fromLatin1(k.data));
        EXPECT_EQ(z->aDaneOsobowe[1][8], QString::fromLatin1(k.data));
    }
}

// A full recompute copies the set into the form; a typed identification goes into the set. In a
// joint set the office is the taxpayer's, whichever PIT-39 it is typed on, and each keeps its
// own person's data.
TEST(Pit39Compute, IdentificationKeptInStepWithTheSet) {
    testsupport::sprawdzIdentyfikacjeZZestawem<Env>(QStringLiteral("PIT39"), 55, {55, "Ewa Pełnomocnik", 26});
}

} // namespace pit39_compute_test
