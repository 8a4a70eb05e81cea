// The 2018 PIT-36L over its own table: the 19% tax on the rounded base, the deductions from
// income and from tax limited one by one with the one typed first, the IKZE limit and its notice,
// the advances and the settlement, the 1%, part J, the PIT/Z following mark 11, the annexes'
// business figures, and the foreign-tax worksheet.
#include "tests/returns/pit36l/Pit36LFixture.h"

#include "editions/2018/Edition2018.h"
#include "returns/pit36l/2018/Pit36LRok.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36ltest::pit36lOf;
using pit36ltest::type;
using suite::D;
using testsupport::check;
using testsupport::enter;
using testsupport::Entry;
using testsupport::Expect;

namespace pit36l_2018_compute_test {

struct Env2018 : pit36ltest::Env {
    Env2018() : Env(editions::edition2018(), pit36l::registerPit36L_2018) {}
};

// The value a position reads through its limit.
struct Reads {
    int position;
    const char* value;
};

// Whole-form runs: base rounded to whole złoty, 19% of it (art. 30c ust. 1); tax due against
// the advances, payments against the tax; part J's totals; the 1% up to 1% of 52, down to tens
// of groszy.
TEST(Pit36L_2018Compute, WorkedFigures) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        // 10000.49 -> 10000; 0.19 x 10000 = 1900.00.
        {"base rounded down", {{13, "10000.49"}}, {{15, "10000.49"}, {31, "10000.49"}, {41, "10000.49"}, {42, "10000.00"}, {43, "1900.00"}}},
        // 10000.60 -> 10001; 0.19 x 10001 = 1900.19; tax due 1900.
        {"base rounded up", {{13, "10000.60"}}, {{42, "10001.00"}, {43, "1900.19"}, {46, "1900.19"}, {52, "1900.00"}}},
        // Tax 1000 (from 44) against advances 700 + 500; then 1200 paid in row 3 month I.
        {"advances above the tax", {{44, "1000"}, {17, "700"}, {22, "500"}},
         {{52, "1000.00"}, {53, "1200.00"}, {54, "0.00"}, {55, "200.00"}}},
        {"payments above the tax", {{44, "1000"}, {68, "1200"}},
         {{100, "1200"}, {108, "1200"}, {109, "0"}, {114, "0.00"}, {115, "200.00"}}},
        {"part J", {{56, "100"}, {80, "50"}}, {{86, "150"}}},
        // 1% of 1234 is 12.34: 12.30 computed; 20 asked is held to 12.34 and stored 12.30; 5 stays.
        {"1%, nothing asked", {{44, "1234"}, {141, "0000012345"}}, {{142, "12.30"}}},
        {"1%, above the limit", {{44, "1234"}, {141, "0000012345"}, {142, "20", 2}}, {{142, "12.30"}}},
        {"1%, below the limit", {{44, "1234"}, {141, "0000012345"}, {142, "5", 2}}, {{142, "5.00"}}},
        {"1%, no organisation", {{44, "1234"}, {142, "5", 2}}, {{142, "0.00"}}},
        // 86 keeps whole złoty.
        {"whole złoty", {{56, "1234.25"}}, {{86, "1234"}}},
    };
    Env2018 env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, c.entries);
        check(fd, c.expected);
    }
}

// The deduction just typed is served first, the others in the form's order within what is left.
TEST(Pit36L_2018Compute, DeductionsLimitedOneByOne) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        Entry typed;
        std::vector<Reads> reads;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        // Income 1000: 27 takes 700, 23 the 300 left, the rest nothing.
        {"from income",
         {{13, "1000"}, {23, "600"}, {25, "50"}, {26, "50"}, {29, "50"}, {30, "50"}},
         {27, "700"},
         {{27, "700"}, {23, "300"}, {25, "0"}, {26, "0"}, {29, "0"}, {30, "0"}},
         {{31, "0.00"}}},
        // Tax 500 (from 44), 300 of health contributions: 49 takes 400, 47 the 100 left.
        {"from tax, 49 typed", {{44, "500"}, {47, "300"}}, {49, "400"}, {{49, "400"}, {47, "100"}, {50, "0"}}, {{51, "0.00"}}},
        {"from tax, 47 typed", {{44, "500"}, {49, "400"}}, {47, "300"}, {{47, "300"}, {49, "200"}, {50, "0"}}, {{51, "0.00"}}},
        // Foreign contributions within the whole.
        {"foreign within the whole", {{13, "1000"}, {27, "100"}}, {28, "150"}, {{28, "100"}}, {}},
    };
    Env2018 env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, c.entries);
        type(fd, c.typed.position, c.typed.value);
        for (const Reads& r : c.reads)
            EXPECT_EQ(fd.W(r.position), D(r.value)) << "position " << r.position;
        check(fd, c.expected);
    }
}

// Above 5 331,60 zł (art. 13a of the act on IKE and IKZE for 2018) the notice names the limit and
// 29 reads the limit; where the income left is lower, 29 reads that.
TEST(Pit36L_2018Compute, IkzeLimit) {
    struct Case {
        const char* income;
        const char* typed;
        const char* reads;
        bool notice;
    };
    const Case cases[] = {
        {"100000", "6000", "5331.60", true},
        {"3000", "6000", "3000", true},
        {"100000", "5331.60", "5331.60", false},
    };
    Env2018 env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto z = env.set();
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, {{13, c.income}});
        env.dialogs->shown.clear();
        type(fd, 29, c.typed);
        EXPECT_EQ(fd.W(29), D(c.reads));
        if (!c.notice) {
            EXPECT_TRUE(env.dialogs->shown.empty());
            continue;
        }
        ASSERT_EQ(env.dialogs->shown.size(), 1u);
        EXPECT_EQ(env.dialogs->shown[0].text,
                  QStringLiteral("Kwota z poz.29 stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza "
                                 "limit 5 331,60zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."));
    }
}

// Mark 11 attaches the PIT/Z and writes 2013 into an empty 12.1; clearing it detaches the PIT/Z
// and empties both years.
TEST(Pit36L_2018Compute, PitZFollowsMark11) {
    Env2018 env;
    auto z = env.set();
    FormularzDane& fd = pit36lOf(*z);
    fd.Oblicz();
    const int rebuilt = env.annexes->treeRebuilt;
    type(fd, 11, "1");
    EXPECT_TRUE(z->lPit36LPitZ[1]);
    EXPECT_NE(z->ZnajdzFormularz(1, QStringLiteral("PITZ")), nullptr);
    EXPECT_EQ(fd.Pole(11, 1), QStringLiteral("1"));
    EXPECT_EQ(fd.Pole(12, 1), QStringLiteral("2013"));
    EXPECT_EQ(fd.Pole(147), QStringLiteral("1"));
    EXPECT_EQ(env.annexes->treeRebuilt, rebuilt + 1);

    fd.TSub(12, 2, QStringLiteral("2015"));
    type(fd, 11, "0");
    EXPECT_FALSE(z->lPit36LPitZ[1]);
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PITZ")), nullptr);
    EXPECT_EQ(fd.Pole(11, 1), QStringLiteral("0"));
    EXPECT_EQ(fd.Pole(12, 1), QString());
    EXPECT_EQ(fd.Pole(12, 2), QString());
    EXPECT_EQ(fd.Pole(147), QStringLiteral("0"));
    EXPECT_EQ(env.annexes->treeRebuilt, rebuilt + 2);
}

// The business row from the PIT/B with PIT-36L's PIT/ZG figures, netted once; the special
// branches from the PIT/DS; a PIT/ZG of another return leaves typed figures alone.
TEST(Pit36L_2018Compute, BusinessFiguresFromTheAnnexes) {
    Env2018 env;
    env.annexes->pitB[1] = {D("38000"), D("8000"), D("30000"), D("0")};
    env.annexes->pitDS[1] = {D("10000"), D("0"), D("10000"), D("0")};
    env.annexes->zgCopies[{1, 2}] = 1;
    env.annexes->zg[1] = {D("12000"), D("2000"), D("2500")};
    auto z = env.set();
    z->nPit36LPitB[1] = 1;
    z->nPit36LPitDS[1] = 1;
    FormularzDane& fd = pit36lOf(*z);
    enter(fd, {{13, "1"}, {18, "1"}});
    check(fd, {{13, "50000.00"}, {14, "10000.00"}, {15, "40000.00"}, {16, "0.00"}, {18, "10000.00"},
               {20, "10000.00"}, {146, "1"}, {148, "1"}, {150, "1"}});

    Env2018 other;
    other.annexes->zgCopies[{1, 3}] = 1;
    auto z2 = other.set();
    z2->nPitZG[1] = 1;
    FormularzDane& fd2 = pit36lOf(*z2);
    enter(fd2, {{13, "500"}, {14, "200"}});
    check(fd2, {{13, "500"}, {14, "200"}, {15, "300.00"}, {148, "0"}});
}

// The worksheet: foreign income 12000 - 2000 = 10000 of a total 40000 + 10000 = 50000; the tax
// 0.19 x 50000 = 9500 allows 9500 x 10000 / 50000 = 1900, less when less was paid abroad.
TEST(Pit36L_2018Compute, ForeignTaxWorksheet) {
    struct Case {
        const char* name;
        std::array<const char*, 3> zg;
        std::vector<const char*> pitB;
        bool specialBranches;
        const char* increase;
        std::array<const char*, 5> rows;
        const char* credit;
    };
    const Case cases[] = {
        {"limit below the tax paid", {"12000", "2000", "2500"}, {"38000", "8000", "30000", "0"}, true, "",
         {"10000.00", "50000.00", "2500.00", "1900.00", "1900.00"}, "1900.00"},
        {"tax paid below the limit", {"12000", "2000", "1200"}, {"38000", "8000", "30000", "0"}, true, "",
         {"10000.00", "50000.00", "1200.00", "1900.00", "1200.00"}, "1200.00"},
        {"costs above revenue", {"2000", "12000", "2500"}, {"38000", "8000", "30000", "0"}, true, "",
         {"0.00", "30000.00", "2500.00", "0.00", "0.00"}, "0.00"},
        // The business loss nets the foreign income away; 36 still gives a tax of 1900.
        {"no total income", {"12000", "2000", "2500"}, {"0", "50000", "0", "50000"}, false, "10000",
         {"10000.00", "0.00", "2500.00", "0.00", "0.00"}, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        env.annexes->pitB[1] = {};
        for (const char* v : c.pitB)
            env.annexes->pitB[1].append(D(v));
        env.annexes->pitDS[1] = {D("10000"), D("0"), D("10000"), D("0")};
        env.annexes->zgCopies[{1, 2}] = 1;
        env.annexes->zg[1] = {D(c.zg[0]), D(c.zg[1]), D(c.zg[2])};
        auto z = env.set();
        z->nPit36LPitB[1] = 1;
        z->nPit36LPitDS[1] = c.specialBranches ? 1 : 0;
        FormularzDane& fd = pit36lOf(*z);
        enter(fd, {{36, c.increase}});
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(fd.Pole(45, r + 2), QString::fromUtf8(c.rows[std::size_t(r)])) << "row " << r + 1;
        EXPECT_EQ(fd.Pole(45), QString::fromUtf8(c.credit));
    }
}

// Expert mode keeps the header and purpose in step and derives nothing.
TEST(Pit36L_2018Compute, ExpertModeDerivesNothing) {
    Env2018 env;
    auto z = env.set();
    z->lTrybEksperta = true;
    FormularzDane& fd = pit36lOf(*z);
    type(fd, 13, "5000");
    type(fd, 11, "1");
    type(fd, 7, "Kowalski");
    EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
    for (int n : {15, 31, 43, 52, 147})
        EXPECT_EQ(fd.Pole(n), QString()) << n;
    EXPECT_FALSE(z->lPit36LPitZ[1]);
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

// Typed identification goes into the set; a joint spouse's return shows the taxpayer's office.
TEST(Pit36L_2018Compute, IdentificationKeptInStepWithTheSet) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    z->aDaneOsobowe[2][2] = QStringLiteral("US Gdańsk");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[2][8] = QStringLiteral("01-02-1980");
    z->aDaneOsobowe[2][26] = QStringLiteral("Jan Pełnomocnik");
    z->aDaneOsobowe[2][30] = QStringLiteral("Piotr Zarządca");
    FormularzDane& fd = pit36lOf(*z, 2);
    fd.Oblicz();
    check(fd, {{4, "2018"}, {5, "US Kraków"}, {7, "Nowak"}, {8, "Anna"}, {9, "01-02-1980"},
               {155, "Jan Pełnomocnik"}, {156, "Piotr Zarządca"}});
    type(fd, 156, "Ewa Zarządca");
    EXPECT_EQ(z->aDaneOsobowe[2][30], QStringLiteral("Ewa Zarządca"));
}

} // namespace pit36l_2018_compute_test
