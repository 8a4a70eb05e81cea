// The PIT-36L computation: the business and agricultural rows, the 19% tax with the credit for
// tax paid abroad, the deductions sharing the tax, the settlement and the 1%; the annexes'
// totals and counts, the PIT/Z following box 12, and the identification kept in step.
#include "Pit36LFixture.h"

#include "returns/pit36l/Pit36LCompute.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit36ltest::Env;
using pit36ltest::pit36lOf;
using pit36ltest::type;
using suite::D;
using suite::Decimal;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::check;
using testsupport::enter;

namespace pit36l_compute_test {

// A full recompute of a return without annexes.
TEST(Pit36LCompute, WorkedFigures) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        {"base rounded down", {{20, "10000.40"}}, {{22, "10000.40"}, {46, "10000.40"}, {47, "10000.00"}, {48, "1900.00"}}},
        {"base rounded up", {{20, "1234.56"}}, {{46, "1234.56"}, {47, "1235.00"}, {48, "234.65"}}},
        {"a loss, typed agricultural figures cleared",
         {{20, "1000"}, {21, "1500"}, {25, "300"}, {26, "100"}},
         {{22, "0.00"}, {23, "500.00"}, {25, "0.00"}, {26, "0.00"}, {27, "0.00"}, {28, "0.00"}, {36, "0.00"}}},
        {"deductions above the income stop at 0",
         {{20, "1000"}, {30, "400"}, {32, "400"}, {33, "400"}, {34, "900"}, {41, "50"}},
         {{36, "0.00"}, {46, "50.00"}, {48, "9.50"}}},
        {"advances above the tax",
         {{49, "1000"}, {24, "700.40"}, {29, "499.60"}},
         {{51, "1000.00"}, {56, "1000.00"}, {24, "700.00"}, {29, "500.00"}, {57, "1200.00"}, {58, "0.00"},
          {59, "200.00"}}},
        {"section J totals and K",
         {{60, "1"}, {65, "2"}, {84, "3"}, {89, "4"}, {66, "10"}, {96, "20"}, {72, "5"}, {103, "6"}, {78, "100"},
          {110, "200"}, {49, "100"}, {114, "10.50"}, {115, "80"}, {116, "100"}, {118, "7"}},
         {{90, "10"}, {97, "30"}, {104, "11"}, {111, "300"}, {112, "311"}, {113, "0"}, {114, "11.00"},
          {117, "0.00"}, {119, "0.00"}, {120, "193.00"}}},
    };
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, c.entries);
        check(fd, c.expected);
    }
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{33, "100"}, {34, "900"}, {115, "80"}, {116, "100"}});
    EXPECT_EQ(fd.W(34), 100);
    EXPECT_EQ(fd.W(116), 80);
}

// Health contributions and the PIT/O deductions share the tax of 51; the one edited is served first.
TEST(Pit36LCompute, DeductionsFromTaxShareTheTax) {
    Env env;
    env.annexes->pitO[{1, 1}] = 100;
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{20, "1500"}, {49, "15"}, {52, "250"}, {53, "300"}});
    ASSERT_EQ(fd.Pole(51), QStringLiteral("300.00"));
    EXPECT_EQ(fd.W(52), 250);
    EXPECT_EQ(fd.W(54), 50);
    EXPECT_EQ(fd.W(53), 250);
    EXPECT_EQ(fd.Pole(55), QStringLiteral("0.00"));
    type(fd, 54, "100");
    EXPECT_EQ(fd.W(54), 100);
    EXPECT_EQ(fd.W(52), 200);
    type(fd, 20, "1500");
    EXPECT_EQ(fd.W(52), 250);
    EXPECT_EQ(fd.W(54), 50);
}

// 1% of the tax of 56 (1234), rounded down to tens of grosze; only with an organisation.
TEST(Pit36LCompute, OnePercentForAnOrganisation) {
    struct Case {
        const char* krs;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {{"0000012345", "", "12.30"}, {"0000012345", "20", "12.30"}, {"0000012345", "5.07", "5.00"},
                          {" ", "5.07", "0.00"}};
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.krs) + " / " + c.typed);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, {{49, "1234"}, {146, c.krs}, {147, c.typed, 2}});
        ASSERT_EQ(fd.Pole(56), QStringLiteral("1234.00"));
        EXPECT_EQ(fd.W(147), D(c.expected));
    }
}

// The worksheet: the credit is the tax paid abroad up to the tax times the foreign share of
// the income. The share is at most 1, and with no income there is no limit.
TEST(Pit36LCompute, ForeignTaxWorksheet) {
    struct Case {
        const char* name;
        std::array<Decimal, 3> zg; // PIT/ZG revenue, costs, tax paid abroad
        int copies;                // PIT/ZG copies of PIT-36L
        QList<Decimal> pitB;       // one PIT/B copy's totals, or none
        const char* typedRevenue;  // 20 without annexes
        std::array<const char*, 5> rows;
        const char* credit;
    };
    const Case cases[] = {
        {"no PIT/ZG", {}, 0, {}, "10000", {"0.00", "10000.00", "0.00", "0.00", "0.00"}, "0.00"},
        {"costs above revenue", {D("100"), D("200"), D("50")}, 1, {}, nullptr,
         {"0.00", "0.00", "50.00", "0.00", "0.00"}, "0.00"},
        {"tax paid above the limit", {D("1000"), D("0"), D("300")}, 1, {D("9000"), D("0"), D("9000"), D("0")}, nullptr,
         {"1000.00", "10000.00", "300.00", "190.00", "190.00"}, "190.00"},
        {"tax paid below the limit", {D("1000"), D("0"), D("100")}, 1, {D("9000"), D("0"), D("9000"), D("0")},
         nullptr, {"1000.00", "10000.00", "100.00", "190.00", "100.00"}, "100.00"},
        {"foreign income above the total", {D("1000"), D("0"), D("300")}, 0, {}, "500",
         {"1000.00", "500.00", "300.00", "95.00", "95.00"}, "95.00"},
        {"no total income", {D("1000"), D("0"), D("300")}, 0, {}, "0", {"1000.00", "0.00", "300.00", "0.00", "0.00"},
         "0.00"},
    };
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.annexes->zg[1] = c.zg;
        env.annexes->zgCopies[{1, 2}] = c.copies;
        env.annexes->pitB[1] = c.pitB;
        auto z = env.set();
        if (!c.pitB.isEmpty()) z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36L"));
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, c.typedRevenue ? std::vector<Entry>{{20, c.typedRevenue}} : std::vector<Entry>{});
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(fd.Pole(pit36l::kPodatekZagranica, r + 2), QString::fromUtf8(c.rows[std::size_t(r)])) << "row " << r + 1;
        EXPECT_EQ(fd.Pole(50), QString::fromUtf8(c.credit));
        EXPECT_EQ(fd.W(51), fd.W(48) - fd.W(50));
    }
}

// A full recompute gathers the annexes' totals; a run for one edited position keeps them.
TEST(Pit36LCompute, AnnexTotalsOnAFullRecompute) {
    Env env;
    env.annexes->pitB[1] = {D("1000"), D("400"), D("600"), D("0")};
    env.annexes->zg[1] = {D("500"), D("100"), D("30")};
    env.annexes->zgCopies[{1, 2}] = 1;
    env.annexes->pitDS[1] = {D("10"), D("4"), D("6"), D("0")};
    auto z = env.set();
    for (const char* kod : {"PITB", "PITBR", "PITDS"})
        ASSERT_NE(z->DodajFormularz(1, QString::fromLatin1(kod), QStringLiteral("PIT36L")), nullptr) << kod;
    FormularzDane& fd = pit36lOf(*z);
    fd.Oblicz();
    check(fd, {{20, "1500.00"}, {21, "500.00"}, {22, "1000.00"}, {23, "0.00"}, {25, "10.00"}, {26, "4.00"},
               {27, "6.00"}, {28, "0.00"}, {36, "1006.00"}});
    EXPECT_EQ(env.annexes->brRecomputed, 1);
    EXPECT_TRUE(pit36l::dzialalnoscZZalacznikow(fd));

    env.annexes->pitB[1] = {D("2000"), D("0"), D("2000"), D("0")};
    type(fd, 30, "6");
    check(fd, {{20, "1500.00"}, {22, "1000.00"}, {36, "1000.00"}});
    EXPECT_EQ(env.annexes->brRecomputed, 1);
}

// Only a PIT/ZG of PIT-36L takes over section D: one of another return leaves the typed
// figures and the fields editable.
TEST(Pit36LCompute, APitZGOfAnotherReturnLeavesSectionD) {
    Env env;
    env.annexes->zgCopies[{1, 1}] = 1;
    env.annexes->zgCopies[{1, 0}] = 1;
    auto z = env.set();
    z->nPitZG[1] = 1;
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{20, "1000"}, {21, "300"}});
    check(fd, {{20, "1000"}, {21, "300"}, {22, "700.00"}, {23, "0.00"}, {153, "0"}});
    EXPECT_FALSE(pit36l::dzialalnoscZZalacznikow(fd));
}

// A count or flag naming an annex the set lacks counts as none: no annex is asked, no message.
TEST(Pit36LCompute, AnAnnexTheSetLacksCountsAsNone) {
    Env env;
    env.annexes->pitZ[1] = {D("5"), D("1"), D("4"), D("0")};
    auto z = env.set();
    z->lPit36LPitZ[1] = true;
    z->nPit36LPitBR[1] = 1;
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{20, "1000"}});
    EXPECT_EQ(env.annexes->pitZCalls, 0);
    EXPECT_EQ(env.annexes->brRecomputed, 0);
    EXPECT_TRUE(env.dialogs->shown.empty());
    check(fd, {{20, "1000"}, {22, "1000.00"}});
}

// Box 12 attaches and detaches the PIT/Z; box 12, the year 12a and 156 follow the PIT/Z.
TEST(Pit36LCompute, PitZFollowsBox12) {
    Env env;
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    ASSERT_NE(z->DodajFormularz(1, QStringLiteral("PITZ"), QStringLiteral("PIT36L")), nullptr);
    fd.Oblicz();
    check(fd, {{12, "1"}, {156, "1"}});
    EXPECT_EQ(fd.Pole(12, 2), QString::number(env.edition.year - 1));
    EXPECT_TRUE(pit36l::rok12aEdytowalny(fd));
    fd.TSub(12, 2, QStringLiteral("2016"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(12, 2), QStringLiteral("2016"));

    const int rebuilt = env.annexes->treeRebuilt;
    type(fd, 12, "0");
    EXPECT_FALSE(z->lPit36LPitZ[1]);
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PITZ")), nullptr);
    check(fd, {{12, "0"}, {156, "0"}});
    EXPECT_EQ(fd.Pole(12, 2), QString());
    EXPECT_FALSE(pit36l::rok12aEdytowalny(fd));
    EXPECT_EQ(env.annexes->treeRebuilt, rebuilt + 1);

    type(fd, 12, "1");
    EXPECT_TRUE(z->lPit36LPitZ[1]);
    EXPECT_EQ(env.annexes->treeRebuilt, rebuilt + 2);
    check(fd, {{12, "1"}, {156, "1"}});

    // A full recompute neither attaches nor detaches.
    type(fd, 20, "1");
    fd.T(12, QStringLiteral("0"));
    fd.Oblicz();
    EXPECT_TRUE(z->lPit36LPitZ[1]);
    EXPECT_EQ(fd.Pole(12), QStringLiteral("1"));
}

TEST(Pit36LCompute, AnnexCounts) {
    Env env;
    auto z = env.set();
    for (const char* kod : {"PITB", "PITB", "PITO", "PITZ"})
        ASSERT_NE(z->DodajFormularz(1, QString::fromLatin1(kod), QStringLiteral("PIT36L")), nullptr) << kod;
    env.annexes->zgCopies[{1, 2}] = 3;
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{152, "7"}, {157, "7"}, {159, "7"}, {161, "7"}});
    check(fd, {{151, "2"}, {153, "3"}, {154, "0"}, {155, "0"}, {156, "1"}, {158, "1"}, {160, "0"}, {152, "7"},
               {157, "7"}, {159, "7"}, {161, "7"}});
}

// The purpose of filing: anything but a correction is a return; an edit reaches ORD-ZU.
TEST(Pit36LCompute, PurposeOfFiling) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"", "1"}, {"3", "1"}, {"1", "1"}, {"2", "2"}};
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        env.ordzu->wywolania.clear();
        type(fd, 6, c.typed);
        EXPECT_EQ(fd.Pole(6), QString::fromUtf8(c.stored));
        EXPECT_EQ(env.ordzu->wywolania, QList<QString>{QString::fromUtf8(c.stored)});
    }
}

// Typed identification goes into the set; otherwise the set's fills the form, the spouse's
// own for the spouse's return, the office under the taxpayer in a joint set.
TEST(Pit36LCompute, IdentificationKeptInStepWithTheSet) {
    Env env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2019");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[2][8] = QStringLiteral("01-02-1980");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    FormularzDane& fd = pit36lOf(*z, 2);
    fd.Oblicz();
    check(fd, {{1, "1234563218"}, {4, "2019"}, {5, "US Kraków"}, {8, "Nowak"}, {9, "Anna"}, {10, "01-02-1980"},
               {167, "Jan Pełnomocnik"}});

    type(fd, 9, "Anna Maria");
    type(fd, 4, "2020");
    EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Anna Maria"));
    EXPECT_EQ(z->cRok, QStringLiteral("2020"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    z->cRok = QStringLiteral("2019");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(4), QStringLiteral("2019"));
}

// Expert mode derives nothing and attaches nothing, while the identification still reaches the set.
TEST(Pit36LCompute, ExpertModeDerivesNothing) {
    Env env;
    env.annexes->pitO[{1, 0}] = 100;
    auto z = env.set();
    z->lTrybEksperta = true;
    FormularzDane& fd = pit36lOf(*z);
    type(fd, 22, "5000");
    type(fd, 12, "1");
    type(fd, 8, "Kowalski");
    for (int n : {35, 36, 46, 48, 56, 151, 156})
        EXPECT_EQ(fd.Pole(n), QString()) << n;
    EXPECT_FALSE(z->lPit36LPitZ[1]);
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

// With the PIT/O module itself: its deductions from income and from tax reach 35 and 54.
TEST(Pit36LCompute, ThePitODeductionsReachTheReturn) {
    Env env(true);
    auto z = env.set();
    FormularzDane* o = z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT36L"));
    ASSERT_NE(o, nullptr);
    FormularzDane& fd = pit36lOf(*z);
    fd.T(20, QStringLiteral("50000"));
    o->T(29, QStringLiteral("700"));
    o->T(46, QStringLiteral("200"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(35), QStringLiteral("700.00"));
    EXPECT_EQ(fd.Pole(36), QStringLiteral("49300.00"));
    EXPECT_EQ(fd.W(54), 200);
    EXPECT_EQ(fd.Pole(158), QStringLiteral("1"));
}

} // namespace pit36l_compute_test
