// The PIT-37 computation: the worked figures of the income table, deductions, tax, result,
// child relief refund and 1%, alone and jointly; the identification kept in step with the set.
#include "Pit37Fixture.h"

#include "suite/Rounding.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit37test::Env;
using pit37test::pit37Of;
using pit37test::type;
using suite::D;
using suite::Decimal;
using suite::Value;

namespace pit37_compute_test {

using testsupport::Entry;
using testsupport::Expect;

struct Figures {
    const char* name;
    int mode;
    Decimal pitoFromIncome; // the taxpayer's PIT/O part B
    std::vector<Entry> entries;
    std::vector<Expect> expected;
};

// Alone: 60000 − 1335 gives 42 = 58665; less 8000 of contributions, 111 and 113 read 50665; tax
// 8444.74 less 4000 of health contribution gives 120 = 4444.74, rounded to 4445 in 122; advances
// of 5000 leave 124 = 555, and 1% of 4445 is 44.45, cut to 44.40. Jointly 113 is half of 111:
// (70000 + 40000 − 6000 − 4000) / 2 = 50000.
TEST(Pit37Compute, WorkedFigures) {
    // In the third case the 12000 of contributions exceeds the 10000 of income, so 111 and 113
    // fall to 0 while 106 and 108 still show the amounts as typed and as the annex gave them. In
    // the fourth, 69 and 70 add up the revenues (5000 + 20000 + 10000 + 2000) and the costs (6000
    // + 3000 + 1000), and row 40's loss of 1000 shows in 43 with 42 at 0.
    const Figures cases[] = {
        {"alone",
         1,
         0,
         {{40, "60000.00"}, {41, "1335.00"}, {44, "5000"}, {106, "8000.00", 2}, {116, "4000.00", 2},
          {132, "0000012345"}},
         {{6, "1"},
          {42, "58665.00"},
          {71, "58665.00"},
          {72, "5000.00"},
          {106, "8000.00"},
          {111, "50665.00"},
          {113, "50665.00"},
          {114, "8444.74"},
          {116, "4000.00"},
          {120, "4444.74"},
          {122, "4445.00"},
          {123, "0.00"},
          {124, "555.00"},
          {130, "555.00"},
          {133, "44.40"}}},
        {"jointly",
         2,
         0,
         {{40, "70000.00"}, {73, "40000.00"}, {106, "6000.00", 2}, {107, "4000.00", 2}},
         {{6, "2"}, {104, "40000.00"}, {111, "100000.00"}, {113, "50000.00"}, {114, "16653.40"}, {122, "16653.00"}}},
        {"alone, contributions above the income",
         1,
         D("2000"),
         {{40, "10000.00"}, {106, "12000.00", 2}},
         {{106, "12000.00"}, {108, "2000.00"}, {110, "0.00"}, {111, "0.00"}, {113, "0.00"}}},
        {"loss, 50% costs and a pension",
         1,
         0,
         {{40, "5000.00"}, {41, "6000.00"}, {47, "20000.00"}, {57, "10000.00"}, {58, "3000.00"}, {62, "2000.00"},
          {63, "1000.00"}},
         {{42, "0.00"}, {43, "1000.00"}, {48, "20000.00"}, {59, "8000.00"}, {60, "0.00"}, {69, "37000.00"},
          {70, "10000.00"}, {71, "28000.00"}, {75, "0.00"}, {102, "0.00"}, {104, "0.00"}, {105, "0.00"}}},
    };
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Env for each case, so the set, the registry and the PIT/O answers of one case
        // never reach the next.
        Env env;
        // Only the taxpayer's kind-0 deduction is given; PitO maps every nonzero kind to 1.
        env.pito->odliczenia = {{{1, 0}, c.pitoFromIncome}};
        auto z = env.set(c.mode);
        FormularzDane& fd = pit37Of(*z);
        // Entries with a third value go into that sub-field, 2 being the first row of a
        // contribution window; all are stored before one Oblicz, so the expectations are those of
        // a full computation.
        for (const Entry& e : c.entries)
            fd.TSub(e.position, e.sub, QString::fromLatin1(e.value));
        fd.Oblicz();
        // Pole compares the stored text, so the two decimal places are part of each expectation.
        for (const Expect& x : c.expected)
            EXPECT_EQ(fd.Pole(x.position), QString::fromLatin1(x.text)) << "position " << x.position;
    }
}

// Contributions above the income count only up to it, and the PIT/O deduction up to the rest;
// the typed amounts stay and count again when the income rises.
TEST(Pit37Compute, CapsFollowTheCurrentAmounts) {
    Env env;
    env.pito->odliczenia = {{{1, 0}, D("3000")}};
    auto z = env.set(1);
    FormularzDane& fd = pit37Of(*z);
    // P and PSub store amounts directly; W reads the value that is counted, Pole the stored text.
    fd.P(40, D("10000"));
    fd.PSub(106, 2, D("12000"));
    fd.Oblicz();
    // The 12000 counts only up to the 10000 of income, which leaves no room for the 3000 from
    // PIT/O.
    EXPECT_EQ(fd.W(106), D("10000"));
    EXPECT_EQ(fd.W(108), 0);
    // Lowering the contributions to 8000 frees 2000, and the PIT/O deduction counts up to that
    // rather than its full 3000.
    fd.PSub(106, 2, D("8000"));
    fd.Oblicz();
    EXPECT_EQ(fd.W(106), D("8000"));
    EXPECT_EQ(fd.W(108), D("2000"));
    EXPECT_EQ(fd.Pole(108), QStringLiteral("3000.00")); // the annex's amount stays as it came
}

// With 114 + 115 = 3000, the position typed last has the first claim to the ceiling.
TEST(Pit37Compute, HealthContributionCaps) {
    Env env;
    auto z = env.set(2);
    FormularzDane& fd = pit37Of(*z);
    // The tax of 3000 in 115 is the ceiling that 116 and 117 share.
    fd.P(115, D("3000"));
    struct Step {
        int position;
        const char* typed; // into the first row
        const char* w116;
        const char* w117;
    };
    // 2500 typed in 116 counts alone; 1000 then typed in 117 counts in full and leaves 116 with
    // 2000; 116 typed again takes 2500 and leaves 117 the remaining 500; typing 40, neither
    // contribution, gives 2000 and 1000.
    const Step steps[] = {
        {116, "2500.00", "2500", "0"},
        {117, "1000.00", "2000", "1000"},
        {116, "2500.00", "2500", "500"},
        {40, "0.00", "2000", "1000"},
    };
    for (const Step& s : steps) {
        // Position 40 is typed into its field, the contribution positions into sub-field 2.
        if (s.position == 40)
            type(fd, 40, s.typed);
        else
            type(fd, s.position, s.typed, 2);
        EXPECT_EQ(fd.W(116), D(s.w116)) << "after " << s.position;
        EXPECT_EQ(fd.W(117), D(s.w117)) << "after " << s.position;
        // 120 is the tax left after both counted contributions, e.g. 3000 − 2500 − 500 = 0 after
        // the third step.
        EXPECT_EQ(fd.W(120), D("3000") - D(s.w116) - D(s.w117));
    }
    EXPECT_EQ(fd.Pole(117, 2), QStringLiteral("1000.00")); // what was typed stays
}

// A tax of 1235 gives a 1% of 12.35, cut to 12.30: an empty sub-field 2 takes that maximum, a
// lower typed amount stands, a higher one or 12.37 falls to 12.30, and a blank KRS in 132 gives
// 0.00 whatever is typed.
TEST(Pit37Compute, OnePercentCappedAndRoundedDownToTensOfGroszy) {
    struct Case {
        const char* krs;
        const char* typed; // sub-field 2 of 133
        const char* amount;
    };
    const Case cases[] = {
        {"0000012345", "", "12.30"},     {"0000012345", "5.00", "5.00"}, {"0000012345", "20.00", "12.30"},
        {"  ", "5.00", "0.00"},          {"0000012345", "12.37", "12.30"},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit37Of(*z);
        fd.P(115, D("1235")); // tax due 1235
        fd.T(132, QString::fromLatin1(c.krs));
        fd.TSub(133, 2, QString::fromLatin1(c.typed));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(122), QStringLiteral("1235.00"));
        EXPECT_EQ(fd.Pole(133), QString::fromLatin1(c.amount)) << c.krs << " / " << c.typed;
        // Sub-field 2 keeps the typed text even when 133 shows another amount.
        EXPECT_EQ(fd.Pole(133, 2), QString::fromLatin1(c.typed));
    }
}

TEST(Pit37Compute, ResultAndChildReliefRefund) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit37Of(*z);
    // Tax due 1000 and advances 1200: an overpayment of 200.
    fd.P(115, D("1000"));
    fd.P(44, D("1200"));
    fd.PSub(106, 2, D("300")); // contributions limiting the refund (no income: not deducted)
    // A single empty row from PustyWierszDzieci stands as one child.
    Value child = FormularzZestawienie::PustyWierszDzieci();
    z->aDzieci = {child};
    env.pito->limitUlgi = {{1, D("0")}}; // no tax room: the whole relief is unused
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(123), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(124), QStringLiteral("200.00"));
    EXPECT_EQ(fd.Pole(125), QStringLiteral("300.00"));
    // With no tax room the whole relief of 1112.04 is unused, but the refund in 129 is held to the
    // 300 of contributions in 125.
    EXPECT_EQ(fd.Pole(127), QStringLiteral("1112.04"));
    EXPECT_EQ(fd.Pole(126), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(128), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(129), QStringLiteral("300.00"));
    // 130 adds the overpayment and the refund: 200 + 300 = 500.
    EXPECT_EQ(fd.Pole(130), QStringLiteral("500.00"));

    // All relief deducted: nothing unused, and the contributions are cleared too.
    env.pito->limitUlgi = {{1, D("5000")}};
    env.pito->wpisanaUlga = {{1, D("1112.04")}}; // the annex shows what was deducted
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(127), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(125), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(129), QStringLiteral("0.00"));
}

// A return counts its own PIT/O copies: jointly the taxpayer's, which carry both columns, and
// not the spouse's, which the return neither reads nor sends.
TEST(Pit37Compute, AnnexCountsAndPitDAttachment) {
    struct Case {
        int mode;
        int person;
        const char* count;
    };
    // Jointly, and for the taxpayer separately, the count is the taxpayer's 2 copies; for the
    // spouse separately, the spouse's 1.
    for (const Case& c : {Case{2, 1, "2"}, Case{3, 1, "2"}, Case{3, 2, "1"}}) {
        Env env;
        auto z = env.set(c.mode);
        z->nPit37PitO[1] = 2;
        z->nPit37PitO[2] = 1;
        z->lPit2K = true;
        FormularzDane& fd = pit37Of(*z, c.person);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(137), QString::fromLatin1(c.count)) << c.mode << "/" << c.person;
        EXPECT_EQ(fd.Pole(139), QStringLiteral("0")) << "PIT-2K goes with a PIT/D only";
        EXPECT_EQ(fd.Pole(140), QStringLiteral("0"));
        // Each case has its own Env, so the single PIT/D attachment counted belongs to that case's
        // computation.
        EXPECT_EQ(env.pitd->dolaczenia, 1);
    }
}

TEST(Pit37Compute, DeductionsFromTheAnnexes) {
    Env env;
    // Keys are (person, kind): kind 0 lands in 108 and 109, deducted from income; kind 1 in 118
    // and 119, deducted from tax.
    env.pito->odliczenia = {{{1, 0}, D("1000")}, {{2, 0}, D("500")}, {{1, 1}, D("100")}, {{2, 1}, D("50")}};
    // PIT/D kind 0 lands in 110 before 111, kind 1 in 112 after it, kind 2 in 121 against the tax.
    env.pitd->odliczenia = {{0, D("200")}, {1, D("300")}, {2, D("400")}};
    auto z = env.set(2);
    FormularzDane& fd = pit37Of(*z);
    fd.P(40, D("60000"));
    fd.P(73, D("40000"));
    fd.Oblicz();
    EXPECT_EQ(fd.W(108), D("1000"));
    EXPECT_EQ(fd.W(109), D("500"));
    EXPECT_EQ(fd.W(110), D("200"));
    // 60000 + 40000 − 1000 − 500 − 200 = 98300.
    EXPECT_EQ(fd.W(111), D("98300"));
    EXPECT_EQ(fd.W(112), D("300"));
    // Jointly 113 is half of 111 less 112: (98300 − 300) / 2 = 49000.
    EXPECT_EQ(fd.W(113), D("49000"));
    EXPECT_EQ(fd.W(118), D("100"));
    EXPECT_EQ(fd.W(119), D("50"));
    EXPECT_EQ(fd.W(121), D("400"));
    // 550 is 100 + 50 + 400, taken from the tax in 114 and rounded to whole zloty.
    EXPECT_EQ(fd.W(122), suite::ZAOKRAGLIJ(fd.W(114) - D("550"), 0));
}

TEST(Pit37Compute, CostWarningsInformOnlyOnce) {
    struct Case {
        int position;
        const char* value;
        const char* message; // start of the message, "" for none
    };
    // The threshold for 41 lies between 2502.56 and 2502.57; 56 has a limit of its own and 55
    // none; each case is typed on a joint return.
    const Case cases[] = {
        {41, "2502.57", "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 41 powinna wynosić 2502,57?"},
        {41, "2502.56", ""},
        {74, "3000.00", "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 74 powinna wynosić 3000,00?"},
        {56, "90000.00", "Wpisana w poz.56 kwota jest wyższa niż limit 85 528,00 zł przewidziany"},
        {55, "90000.00", ""},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = env.set(2);
        FormularzDane& fd = pit37Of(*z);
        type(fd, c.position, c.value);
        const QString start = QString::fromUtf8(c.message);
        if (start.isEmpty()) {
            EXPECT_TRUE(env.dialogs->shown.empty()) << c.position << " " << c.value;
            continue;
        }
        // A warning shows exactly once and leaves the typed amount in place.
        ASSERT_EQ(env.dialogs->shown.size(), 1u) << c.position;
        EXPECT_TRUE(env.dialogs->shown[0].text.startsWith(start)) << env.dialogs->shown[0].text.toStdString();
        EXPECT_EQ(fd.Pole(c.position), QString::fromLatin1(c.value)); // the amount stays
    }
    // On a return of one person the same amount gets a message naming both the 2502,56 limit and
    // 1335,00.
    Env env;
    auto z = env.set(1);
    type(pit37Of(*z), 41, "2502.57");
    EXPECT_TRUE(env.dialogs->shown[0].text.contains(
        QStringLiteral("Kwota zostanie ograniczona do 2502,56. Jest to limit")));
    EXPECT_TRUE(env.dialogs->shown[0].text.contains(QStringLiteral("limit wynosi 1335,00.\r\n\r\nDla")));
}

TEST(Pit37Compute, IdentificationFollowsTheSetUnlessEditedOnTheForm) {
    Env env;
    auto z = env.set(2);
    // Index 1 is the taxpayer and 2 the spouse; item 3 feeds the surname in 12, item 4 the
    // spouse's first name in 25, item 2 position 9.
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[1][2] = QStringLiteral("US Kraków");
    FormularzDane& fd = pit37Of(*z);
    // A raw T is no typing, so the full recompute below puts the set's Nowak back over Kowalski.
    fd.T(12, QStringLiteral("Kowalski"));
    fd.Oblicz(); // full recompute: the set is the source
    EXPECT_EQ(fd.Pole(12), QStringLiteral("Nowak"));
    EXPECT_EQ(fd.Pole(25), QStringLiteral("Anna"));
    EXPECT_EQ(fd.Pole(9), QStringLiteral("US Kraków"));
    // Position 5 shows the edition's year, 2019 by default.
    EXPECT_EQ(fd.Pole(5), QStringLiteral("2019"));

    // The raw text in 25 reaches the set only through the typing of 12 that follows.
    fd.T(25, QStringLiteral("Ewa"));
    type(fd, 12, "Kowalski"); // the form is the source, for both persons at once
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Ewa"));

    // Typing a PESEL with the PESEL kind fills the birth date and the set's item 8.
    fd.TSub(1, 1, QStringLiteral("1"));
    // Sub-field 1 set to 1 picks the PESEL kind, and the number goes into sub-field 3. Its digits
    // 02, 32, 03 read as 2002, December (month plus 20 for the 2000s), day 3, hence 03122002.
    type(fd, 1, "02320312346", 3);
    EXPECT_EQ(fd.Pole(14), QStringLiteral("03122002"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("03122002"));
    // Item 13 of the set keeps the PESEL itself.
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("02320312346"));

    // A PESEL naming no real day (month 13) leaves the entered birth date alone.
    type(fd, 1, "02330312346", 3);
    EXPECT_EQ(fd.Pole(14), QStringLiteral("03122002"));
}

TEST(Pit37Compute, SeparatelyTheSpouseColumnsStayOut) {
    Env env;
    auto z = env.set(3);
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    FormularzDane& fd = pit37Of(*z);
    // Separately, the spouse's positions are neither copied back to the set nor kept: 8 ends empty
    // after the typing, and 6 shows method 1.
    fd.T(8, QStringLiteral("1"));
    fd.T(24, QStringLiteral("Inny"));
    type(fd, 24, "Inny");
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Nowak"));
    EXPECT_EQ(fd.Pole(8), QString());
    EXPECT_EQ(fd.Pole(6), QStringLiteral("1"));
}

TEST(Pit37Compute, PurposeOfFilingAndTheCorrectionAnnex) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* boxes;
    };
    const Case cases[] = {{"", "1", "0"}, {"2", "2", "1"}, {"7", "1", "0"}};
    for (const Case& c : cases) {
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit37Of(*z);
        fd.TSub(11, 1, QStringLiteral("1"));
        type(fd, 10, c.typed);
        EXPECT_EQ(fd.Pole(10), QString::fromLatin1(c.kept));
        EXPECT_EQ(fd.Pole(11, 1), QString::fromLatin1(c.boxes));
        ASSERT_EQ(env.ordzu->wywolania.size(), 1);
        EXPECT_EQ(env.ordzu->wywolania[0], QString::fromLatin1(c.kept));
    }
}

TEST(Pit37Compute, MethodOfTaxationFromTheSet) {
    struct Case {
        int mode;
        int jointOption;
        bool singleParent;
        bool expert;
        const char* method;
    };
    // Mode 2 with joint option 2 gives method 3; a single parent gives 4, unless expert mode keeps
    // the 9 typed beforehand.
    const Case cases[] = {
        {1, 1, false, false, "1"}, {2, 1, false, false, "2"}, {2, 2, false, false, "3"},
        {1, 1, true, false, "4"},  {1, 1, true, true, "9"},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = env.set(c.mode);
        z->nOpcjaWspolnegoRozliczania = c.jointOption;
        z->lWychowujeSamotnieDzieci = c.singleParent;
        z->lTrybEksperta = c.expert;
        FormularzDane& fd = pit37Of(*z);
        fd.T(6, QStringLiteral("9"));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(6), QString::fromLatin1(c.method));
    }
}

// Expert mode keeps every amount as typed and still copies the identification.
TEST(Pit37Compute, ExpertModeLeavesAmountsAsTyped) {
    Env env;
    auto z = env.set(1);
    z->lTrybEksperta = true;
    FormularzDane& fd = pit37Of(*z);
    fd.P(40, D("1000"));
    // Outside expert mode 42 is computed from 40; here 7.00 stays, and 113 keeps "5" without two
    // decimals.
    fd.T(42, QStringLiteral("7.00"));
    fd.T(113, QStringLiteral("5"));
    type(fd, 12, "Kowalski");
    EXPECT_EQ(fd.Pole(42), QStringLiteral("7.00"));
    EXPECT_EQ(fd.Pole(113), QStringLiteral("5"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

} // namespace pit37_compute_test

namespace pit37_compute_test {

// A joint return switched to separate settlement and back: on the taxpayer's own return the
// spouse's column and contribution rows count nowhere, and they come back as they were.
TEST(Pit37Compute, ASpousesFiguresStayAsideOnAReturnOfOnePerson) {
    Env env;
    auto z = env.set(2);
    FormularzDane& fd = pit37Of(*z);
    fd.P(40, D("60000"));      // taxpayer's employment
    // 40 + 33 is 73: the spouse's column lies 33 positions after the taxpayer's.
    fd.P(40 + 33, D("40000")); // spouse's employment
    fd.PSub(107, 2, D("1000")); // spouse's social contribution rows
    fd.PSub(107, 3, D("500"));
    fd.PSub(117, 2, D("300"));  // spouse's health contribution row
    fd.Oblicz();
    // Jointly 107 sums the spouse's rows, 1000 + 500, and 111 is 60000 + 40000 − 1500 = 98500;
    // alone (1) or separately (3), 107 and 117 read 0 and 111 holds only the taxpayer's 60000.
    const struct {
        int mode;
        const char *p107, *p111, *p117;
    } steps[] = {
        {2, "1500.00", "98500.00", "300.00"},
        {3, "0.00", "60000.00", "0.00"},
        {2, "1500.00", "98500.00", "300.00"},
        {1, "0.00", "60000.00", "0.00"},
        {2, "1500.00", "98500.00", "300.00"},
    };
    for (const auto& s : steps) {
        // The mode changes on the same set and form, so the spouse's figures have to survive each
        // switch and its recompute.
        z->nSklada = s.mode;
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(107), s.p107) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(111), s.p111) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(117), s.p117) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(40 + 33), "40000.00") << "mode " << s.mode;
    }
    // After every switch the spouse's rows still hold their typed amounts.
    EXPECT_EQ(fd.Pole(107, 2), "1000.00");
    EXPECT_EQ(fd.Pole(107, 3), "500.00");
    EXPECT_EQ(fd.Pole(117, 2), "300.00");
}

} // namespace pit37_compute_test
