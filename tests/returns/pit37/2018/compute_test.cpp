// The 2018 PIT-37 over its own table: the 2018 scale alone and jointly, the cost notices at the
// year's limits, the shared caps of the deductions from tax, the 1%, the result, the child
// relief's refund, the annexes' deductions and counts, the identification kept with the set,
// and the spouse's figures set aside on a return of one person.
#include "tests/returns/pit37/Pit37Fixture.h"

#include "editions/2018/Edition2018.h"
#include "returns/pit37/2018/Pit37_2018.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit37test::pit37Of;
using pit37test::type;
using suite::D;

namespace pit37_2018_compute_test {

using testsupport::Entry;
using testsupport::Expect;

struct Env2018 : pit37test::Env {
    Env2018() : Env(editions::edition2018(), pit37::registerPit37_2018) {}
};

// Figures of the 2018 scale (art. 27 ust. 1 and 1a): above 85,528 the tax is 15,395.04 plus 32%
// of the excess, less a reducing amount of 556.02 tapering to nothing at 127,000.
// 100,000: 15,395.04 + 0.32 x 14,472 - 556.02 x 27,000 / 41,472 = 20,026.08 - 361.99 = 19,664.09.
// 49,000: 0.18 x 49,000 - 556.02 = 8,263.98.
TEST(Pit37_2018Compute, TaxOfTheYearsScaleAloneAndJointly) {
    struct Case {
        const char* name;
        int mode;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        {"alone",
         1,
         {{35, "100000.00"}},
         {{6, "1"},
          {37, "100000.00"},
          {64, "100000.00"},
          {102, "100000.00"},
          {104, "100000.00"},
          {105, "19664.09"},
          {113, "19664.00"}}},
        {"jointly, even",
         2,
         {{35, "120000.00"}, {66, "80000.00"}},
         {{6, "2"},
          {64, "120000.00"},
          {95, "80000.00"},
          {102, "200000.00"},
          {104, "100000.00"},
          {105, "39328.18"}}},
        {"jointly, half rounded up",
         2,
         {{35, "120001.00"}, {66, "80000.00"}},
         {{102, "200001.00"}, {104, "100001.00"}}},
        // Income table: row 1 with its 50% line, a pension, a loss of row 3, row 4 with its
        // 50% line, row 5; then contributions and both annexes' deductions.
        {"income table and deductions",
         1,
         {{35, "30000.00"},
          {36, "1335.00"},
          {39, "2500.00"},
          {40, "4000.00"},
          {41, "2000.00"},
          {42, "12000.00"},
          {44, "900.00"},
          {45, "1000.00"},
          {46, "3000.00"},
          {50, "5000.00"},
          {51, "1000.00"},
          {55, "2000.00"},
          {56, "1000.00"},
          {57, "700.00"},
          {58, "200.00"},
          {61, "100.00"},
          {97, "4000.00", 2}},
         {{37, "30665.00"},
          {38, "0.00"},
          {43, "12000.00"},
          {47, "0.00"},
          {48, "2000.00"},
          {52, "5000.00"},
          {59, "500.00"},
          {62, "54700.00"},
          {63, "8535.00"},
          {64, "48165.00"},
          {65, "3500.00"},
          {97, "4000.00"},
          {102, "44165.00"},
          {104, "44165.00"},
          {105, "7393.68"},
          {111, "7393.68"},
          {113, "7394.00"},
          {114, "3894.00"},
          {115, "0.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.set(c.mode);
        FormularzDane& fd = pit37Of(*z);
        testsupport::enter(fd, c.entries);
        testsupport::check(fd, c.expected);
    }
}

// The PIT/O's and PIT/D's deductions of a joint return: 64 + 95 = 100,000; 99, 100 and 101 lower
// it to 98,300; 103 leaves 98,000, half of it 49,000 taxed 8,263.98, twice 16,527.96; 109 and 110
// leave 16,377.96, 112 leaves 15,977.96, due 15,978.
TEST(Pit37_2018Compute, DeductionsFromTheAnnexes) {
    Env2018 env;
    env.pito->odliczenia = {{{1, 0}, D("1000")}, {{2, 0}, D("500")}, {{1, 1}, D("100")}, {{2, 1}, D("50")}};
    env.pitd->odliczenia = {{0, D("200")}, {1, D("300")}, {2, D("400")}};
    auto z = env.set(2);
    FormularzDane& fd = pit37Of(*z);
    testsupport::enter(fd, {{35, "60000.00"}, {66, "40000.00"}});
    testsupport::check(fd, {{99, "1000.00"},
                            {100, "500.00"},
                            {101, "200.00"},
                            {102, "98300.00"},
                            {103, "300.00"},
                            {104, "49000.00"},
                            {105, "16527.96"},
                            {109, "100.00"},
                            {110, "50.00"},
                            {111, "16377.96"},
                            {112, "400.00"},
                            {113, "15978.00"}});
}

TEST(Pit37_2018Compute, CostNoticesAtTheYearsLimits) {
    struct Case {
        int position;
        const char* value;
        const char* message; // start of the notice, "" for none
    };
    const Case cases[] = {
        {36, "2502.57",
         "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 36 powinna wynosić 2502,57?"},
        {36, "2502.56", ""},
        {67, "2502.57",
         "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 67 powinna wynosić 2502,57?"},
        {41, "85528.01", "Wpisana w poz.41 kwota jest wyższa niż limit 85 528,00 zł"},
        {41, "85528.00", ""},
        {87, "90000.00", "Wpisana w poz.87 kwota jest wyższa niż limit 85 528,00 zł"},
        {46, "90000.00", ""}, // the costs of personally performed activity have no such limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " " << c.value);
        Env2018 env;
        auto z = env.set(2);
        FormularzDane& fd = pit37Of(*z);
        type(fd, c.position, c.value);
        EXPECT_EQ(fd.Pole(c.position), QString::fromLatin1(c.value)); // the amount stays
        const QString start = QString::fromUtf8(c.message);
        if (start.isEmpty()) {
            EXPECT_TRUE(env.dialogs->shown.empty());
            continue;
        }
        ASSERT_EQ(env.dialogs->shown.size(), 1u);
        EXPECT_TRUE(env.dialogs->shown[0].text.startsWith(start)) << env.dialogs->shown[0].text.toStdString();
    }
}

// With 105 + 106 = 1,000.00 the column changed has the first claim: health contributions 107 =
// 800 and 108 = 500, then the PIT/O's deductions from tax 109 = 800 and 110 = 500.
TEST(Pit37_2018Compute, TheColumnChangedIsCappedLast) {
    struct Case {
        const char* name;
        int changed;
        const char *w107, *w108, *w109, *w110;
    };
    const Case cases[] = {
        {"107 changed", 107, "800", "200", "0", "0"},
        {"108 changed", 108, "500", "500", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.set(2);
        FormularzDane& fd = pit37Of(*z);
        fd.P(106, D("1000"));
        fd.PSub(107, 2, D("800"));
        fd.PSub(108, 2, D("500"));
        fd.Oblicz(c.changed, 2);
        EXPECT_EQ(fd.W(107), D(c.w107));
        EXPECT_EQ(fd.W(108), D(c.w108));
        EXPECT_EQ(fd.W(109), D(c.w109));
        EXPECT_EQ(fd.W(110), D(c.w110));
        EXPECT_EQ(fd.Pole(111), QStringLiteral("0.00"));
    }
    const Case annex[] = {
        {"109 changed", 109, "0", "0", "800", "200"},
        {"another position changed", 106, "0", "0", "500", "500"},
    };
    for (const Case& c : annex) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        env.pito->odliczenia = {{{1, 1}, D("800")}, {{2, 1}, D("500")}};
        auto z = env.set(2);
        FormularzDane& fd = pit37Of(*z);
        fd.P(106, D("1000"));
        fd.Oblicz(c.changed, 1);
        EXPECT_EQ(fd.W(109), D(c.w109));
        EXPECT_EQ(fd.W(110), D(c.w110));
        EXPECT_EQ(fd.Pole(109), QStringLiteral("800.00")); // the annex's amount stays as it came
    }
}

// 113 = 1,234 (additions to the tax only): the 1% is at most 12.34, rounded down to tens of groszy.
TEST(Pit37_2018Compute, OnePercentForAnOrganisation) {
    struct Case {
        const char *krs, *typed, *amount;
    };
    const Case cases[] = {{"0000012345", "", "12.30"},
                          {"0000012345", "20.00", "12.30"},
                          {"0000012345", "5.55", "5.50"},
                          {"  ", "5.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.krs << "' " << c.typed);
        Env2018 env;
        auto z = env.set(1);
        FormularzDane& fd = pit37Of(*z);
        testsupport::enter(fd, {{106, "1234.00"}, {123, c.krs}, {124, c.typed, 2}});
        testsupport::check(fd, {{113, "1234.00"}, {124, c.amount}});
        EXPECT_EQ(fd.Pole(124, 2), QString::fromLatin1(c.typed));
    }
}

// Tax due 1,000 against the payers' advances of both columns; on a return of one person the
// spouse's column, whatever it holds, counts nowhere.
TEST(Pit37_2018Compute, AmountToPayOrOverpayment) {
    struct Case {
        const char* name;
        int mode;
        const char *advance, *spouseAdvance, *toPay, *overpaid;
    };
    const Case cases[] = {
        {"advances above the tax", 2, "1200.00", "300.00", "0.00", "500.00"},
        {"advances equal to the tax", 2, "700.00", "300.00", "0.00", "0.00"},
        {"advances below the tax", 2, "100.00", "300.00", "600.00", "0.00"},
        {"alone, the spouse's column aside", 1, "700.00", "300.00", "300.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.set(c.mode);
        FormularzDane& fd = pit37Of(*z);
        testsupport::enter(fd, {{106, "1000.00"}, {39, c.advance}, {70, c.spouseAdvance}});
        testsupport::check(fd, {{113, "1000.00"}, {114, c.toPay}, {115, c.overpaid}});
    }
}

// One child all year: a relief of 12 x 92.67 = 1,112.04 (art. 27f ust. 1 pkt 1). Tax due 1,000,
// advances 1,200: an overpayment of 200.
TEST(Pit37_2018Compute, ChildReliefRefund) {
    struct Case {
        const char* name;
        const char* roomForRelief; // the tax the PIT/O's relief may use
        const char* deducted;      // the relief the PIT/O deducted
        bool manual;               // the set's manual contributions
        const char* typed;         // into 116, or nothing
        const char *contributions, *unused, *refund, *total;
    };
    const Case cases[] = {
        {"all deducted", "5000", "1112.04", false, nullptr, "0.00", "0.00", "0.00", "200.00"},
        {"none deducted", "0", "0", false, nullptr, "2000.00", "1112.04", "1112.04", "1312.04"},
        {"typed, manual", "0", "0", true, "300", "300.00", "1112.04", "300.00", "500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        env.pito->limitUlgi = {{1, D(c.roomForRelief)}};
        env.pito->wpisanaUlga = {{1, D(c.deducted)}};
        auto z = env.set(1);
        z->aDzieci = {FormularzZestawienie::PustyWierszDzieci()};
        z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = c.manual;
        FormularzDane& fd = pit37Of(*z);
        testsupport::enter(fd, {{106, "1000.00"}, {39, "1200.00"}, {97, "2000.00", 2}});
        if (c.typed) {
            type(fd, 116, c.typed);
            EXPECT_EQ(fd.Pole(116, 2), QString::fromLatin1(c.typed));
            fd.Oblicz();
        }
        testsupport::check(fd, {{115, "200.00"},
                                {116, c.contributions},
                                {117, "0.00"},
                                {118, c.unused},
                                {119, "0.00"},
                                {120, c.refund},
                                {121, c.total}});
    }
}

// A return counts its own PIT/O copies (jointly the taxpayer's, with both columns; the spouse's
// are neither read nor sent); PIT/D and PIT-2K only on the return they go with (a PIT/D with
// the taxpayer's PIT-28 counts on neither PIT-37).
TEST(Pit37_2018Compute, AnnexCounts) {
    struct Case {
        int mode, person, pitDWhere;
        const char *pitO, *pitD;
    };
    const Case cases[] = {{2, 1, 3, "2", "1"}, {3, 1, 3, "2", "1"}, {3, 2, 3, "1", "0"}, {1, 1, 1, "2", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " person " << c.person << " PIT/D with " << c.pitDWhere);
        Env2018 env;
        auto z = env.set(c.mode);
        z->nPit37PitO[1] = 2;
        z->nPit37PitO[2] = 1;
        z->lPitD = z->lPit2K = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = c.pitDWhere;
        FormularzDane& fd = pit37Of(*z, c.person);
        fd.Oblicz();
        testsupport::check(fd, {{128, c.pitO}, {131, c.pitD}, {130, c.pitD}});
        EXPECT_EQ(env.pitd->dolaczenia, 1);
    }
}

// A full recompute writes the set's data into the identification, raises no notice for an
// amount above its limit and checks no identifier; a line typed on the form goes into the set,
// the spouse's from 23 and a PESEL typed for the spouse fills 25.
TEST(Pit37_2018Compute, IdentificationKeptWithTheSet) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    auto& podatnik = z->aDaneOsobowe[1];
    podatnik[1] = QStringLiteral("1234567890"); // not a valid NIP
    podatnik[2] = QStringLiteral("US Kraków");
    podatnik[3] = QStringLiteral("Kowalski");
    podatnik[4] = QStringLiteral("Jan");
    podatnik[8] = QStringLiteral("01021980");
    podatnik[22] = QStringLiteral("30-001");
    podatnik[26] = QStringLiteral("Jan Pełnomocnik");
    z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    z->aDaneOsobowe[2][22] = QStringLiteral("00-950");
    FormularzDane& fd = pit37Of(*z);
    fd.T(36, QStringLiteral("3000.00"));
    fd.Oblicz();
    testsupport::check(fd, {{5, "2018"},
                            {9, "US Kraków"},
                            {11, "Kowalski"},
                            {12, "Jan"},
                            {13, "01021980"},
                            {22, "30-001"},
                            {23, "Kowalska"},
                            {34, "00-950"},
                            {142, "Jan Pełnomocnik"}});
    EXPECT_EQ(fd.Pole(1, 2), QStringLiteral("1234567890"));
    EXPECT_TRUE(env.dialogs->shown.empty());

    type(fd, 23, "Nowak");
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Nowak"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    type(fd, 142, "Anna Pełnomocnik");
    EXPECT_EQ(podatnik[26], QStringLiteral("Anna Pełnomocnik"));
    fd.TSub(2, 1, QStringLiteral("1"));
    type(fd, 2, "02320312346", 3); // born 3 December 2002
    EXPECT_EQ(fd.Pole(25), QStringLiteral("03122002"));
    EXPECT_EQ(z->aDaneOsobowe[2][8], QStringLiteral("03122002"));
    EXPECT_EQ(fd.Pole(13), QStringLiteral("01021980"));
}

// Expert mode keeps every amount as typed and still copies the identification.
TEST(Pit37_2018Compute, ExpertModeLeavesAmountsAsTyped) {
    Env2018 env;
    auto z = env.set(1);
    z->lTrybEksperta = true;
    FormularzDane& fd = pit37Of(*z);
    fd.P(35, D("1000"));
    fd.T(37, QStringLiteral("7.00"));
    fd.T(104, QStringLiteral("5"));
    type(fd, 11, "Kowalski");
    EXPECT_EQ(fd.Pole(37), QStringLiteral("7.00"));
    EXPECT_EQ(fd.Pole(104), QStringLiteral("5"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

// A joint set made separate, then alone, and joint again: the spouse's income and contribution
// rows count nowhere meanwhile and come back as they were.
TEST(Pit37_2018Compute, ASpousesFiguresStayAsideOnAReturnOfOnePerson) {
    Env2018 env;
    auto z = env.set(2);
    FormularzDane& fd = pit37Of(*z);
    fd.P(35, D("60000"));
    fd.P(66, D("40000"));
    fd.PSub(98, 2, D("1000"));
    fd.PSub(98, 3, D("500"));
    fd.PSub(108, 2, D("300"));
    const struct {
        int mode;
        const char *p98, *p102, *p108;
    } steps[] = {
        {2, "1500.00", "98500.00", "300.00"}, {3, "0.00", "60000.00", "0.00"},
        {2, "1500.00", "98500.00", "300.00"}, {1, "0.00", "60000.00", "0.00"},
        {2, "1500.00", "98500.00", "300.00"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode);
        z->nSklada = s.mode;
        fd.Oblicz();
        testsupport::check(fd,
                           {{98, s.p98}, {102, s.p102}, {108, s.p108}, {66, "40000.00"}, {95, "40000.00"}});
    }
    EXPECT_EQ(fd.Pole(98, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(fd.Pole(98, 3), QStringLiteral("500.00"));
    EXPECT_EQ(fd.Pole(108, 2), QStringLiteral("300.00"));
}

} // namespace pit37_2018_compute_test
