// The PIT-36 computation: annexes into the income table, the PIT/Z boxes, the income table,
// deductions, settlement and 1%, the cost notices, the identification, the focus hook.
#include "Pit36Fixture.h"

#include "returns/pit36/Pit36Compute.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using pit36test::Env;
using pit36test::pit36Of;
using pit36test::type;
using suite::D;
using suite::Decimal;
using suite::Value;

namespace pit36_compute_test {

QString money(const char* v) {
    return QString::fromLatin1(v);
}

// One child of the whole year, and the user's own contributions bounding the refund of the
// unused relief.
void childRefund(engine::FormularzZestawienie& z, const char* contributions) {
    z.UstalLiczbeDzieci(1);
    Value::Array a;
    for (int e = 1; e <= engine::dzieci_uz::kElementow; ++e)
        a.append(e == engine::dzieci_uz::kSkladkiUzytkownika ? Value(Value::Array{Value(D(contributions)), Value()})
                                                             : Value(Value::Array{Value(), Value()}));
    z.aDzieciUZ = Value(a);
}

TEST(Pit36Compute, Settlement) {
    struct Case {
        const char* paid;   // 351
        const char* refund; // 350
        const char* toPay, *toPayLessRefund, *overpaid, *totalRefund; // 363 to 366
    };
    const Case cases[] = {
        {"1500", "200", "0.00", "0.00", "500.00", "700.00"},
        {"300", "200", "700.00", "500.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paid);
        Env env;
        auto z = env.set(1);
        childRefund(*z, c.refund);
        FormularzDane& fd = pit36Of(*z);
        fd.P(226, D("1000")); // additions to the tax: 238 = 1,000 without income
        fd.P(351, D(c.paid));
        fd.Oblicz();
        ASSERT_EQ(fd.Pole(238), money("1000.00"));
        ASSERT_EQ(fd.W(350), D(c.refund));
        EXPECT_EQ(fd.Pole(363), money(c.toPay));
        EXPECT_EQ(fd.Pole(364), money(c.toPayLessRefund));
        EXPECT_EQ(fd.Pole(365), money(c.overpaid));
        EXPECT_EQ(fd.Pole(366), money(c.totalRefund));
    }
}

TEST(Pit36Compute, OnePercentCappedAndRoundedDown) {
    struct Case {
        const char* name;
        const char* krs, *typed;
        const char* amount;
    };
    const Case cases[] = {
        {"typed above 1% of 1,234", "0000012345", "20", "12.30"},
        {"typed below", "0000012345", "5.57", "5.50"},
        {"nothing typed: the whole 1%", "0000012345", "", "12.30"},
        {"no organisation", "  ", "5", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit36Of(*z);
        fd.P(226, D("1234"));
        fd.T(440, money(c.krs));
        fd.TSub(441, 2, money(c.typed));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(441), money(c.amount));
        EXPECT_EQ(fd.Pole(441, 2), money(c.typed)); // what the user typed stays
    }
}

// A joint return through the income table, part F, PIT/O and the tax.
TEST(Pit36Compute, JointReturnFigures) {
    Env env;
    env.annexes->pitO = {{{1, 0}, D("60000")}, {{2, 0}, D("1000")}, {{1, 1}, D("500")}};
    env.annexes->pitM = {{{2, 0}, D("3000")}, {{2, 1}, D("200")}};
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    fd.P(63, D("60000"));      // employment
    fd.P(64, D("3000"));
    fd.P(67, D("5000"));       // advance
    fd.P(68, D("10000"));      // 50% costs sub-row
    fd.P(69, D("5000"));
    fd.P(148, D("20000"));     // spouse's rental
    fd.P(149, D("25000"));
    fd.P(168, D("40000"));     // spouse's other sources
    fd.PSub(188, 2, D("4000"));
    fd.PSub(189, 2, D("1000"));
    fd.Oblicz();
    const std::pair<int, const char*> expected[] = {
        {6, "2"},          {65, "62000.00"}, {66, "0.00"},     {116, "70000.00"}, {117, "8000.00"},
        {118, "62000.00"}, {119, "5000.00"}, {150, "0.00"},    {151, "5000.00"},  {175, "40000.00"},
        {178, "3000.00"},  {180, "200.00"},  {188, "4000.00"}, {192, "58000.00"}, {193, "42000.00"},
        {194, "60000.00"}, {195, "1000.00"}, {205, "41000.00"}, {221, "41000.00"}, {224, "20500.00"},
        {225, "6180.90"},  {229, "6180.90"}, {234, "500.00"},  {236, "5680.90"},  {238, "5681.00"},
        {239, "5200.00"},  {240, "481.00"},  {241, "0.00"},
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(fd.Pole(n), money(text)) << "position " << n;
    EXPECT_EQ(fd.W(194), D("58000")); // PIT/O above the income counts up to it
}

// The business row: the annexes' totals in a full recomputation, zeros without an annex, the
// special branches from PIT/DS and locked on screen, the typed amounts kept in expert mode.
TEST(Pit36Compute, AnnexesIntoTheIncomeTable) {
    Env env;
    env.annexes->pitB[1] = {D("50000"), D("20000"), D("30000"), D("0")};
    env.annexes->pitDS[1] = {D("9000"), D("4000"), D("5000"), D("0")};
    auto z = env.set(1);
    z->nPit36PitB[1] = 1;
    z->nPit36PitBR[1] = 1;
    z->nPit36PitDS[1] = 1;
    FormularzDane& fd = pit36Of(*z);
    engine::session().oAktywnyFormularzDane = &fd;
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(73), money("50000.00"));
    EXPECT_EQ(fd.Pole(75), money("30000.00"));
    EXPECT_EQ(fd.Pole(78), QString()); // kept for those who ticked 40
    EXPECT_EQ(fd.Pole(79), money("9000.00"));
    EXPECT_EQ(fd.Pole(118), money("35000.00"));
    EXPECT_EQ(env.annexes->brRecomputed, 1);
    const engine::FormularzDanePole* f79 = fd.Sub(79, 1);
    EXPECT_FALSE(env.pages->editable.at({f79->nStrona, f79->nPole}));

    type(fd, 73, "1.00"); // a field change takes no annex totals in
    EXPECT_EQ(fd.Pole(73), money("1.00"));

    z->nPit36PitB[1] = 0;
    z->nPit36PitDS[1] = 0;
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(73), money("0.00"));
    EXPECT_EQ(fd.Pole(79), money("9000.00")); // kept, and editable again
    EXPECT_TRUE(env.pages->editable.at({f79->nStrona, f79->nPole}));

    type(fd, 8, "1");
    EXPECT_EQ(fd.Pole(8), QString()); // the spouse's box is cleared on a return of one person

    z->lTrybEksperta = true;
    type(fd, 73, "700.00");
    type(fd, 6, "3");
    type(fd, 8, "1");
    EXPECT_EQ(fd.Pole(73), money("700.00"));
    EXPECT_EQ(fd.Pole(6), money("3"));
    EXPECT_EQ(fd.Pole(8), money("1"));
}

// Foreign income from the PIT/ZG copies raises the rate on every computation.
TEST(Pit36Compute, ForeignIncomeFromPitZG) {
    Env env;
    env.annexes->zgCopies[1] = 1;
    env.annexes->zgIncome[1] = D("20000");
    auto z = env.set(1);
    z->DodajFormularz(1, QStringLiteral("PITZG"));
    FormularzDane& fd = pit36Of(*z);
    fd.P(63, D("60000"));
    type(fd, 63, "60000.00");
    EXPECT_EQ(fd.Pole(222), money("20000.00"));
    EXPECT_EQ(fd.Pole(222, 2), money("20000.00"));
    EXPECT_EQ(fd.Pole(225), money("10236.00"));
    EXPECT_EQ(fd.Pole(455), money("1"));
}

// A copy moved to another return takes its amount along: once a person has no PIT-36 copies
// left, 222 (223 for the spouse of a joint return) falls to 0; in expert mode what was typed stays.
TEST(Pit36Compute, ForeignIncomeLeavesWithTheLastCopy) {
    struct Case {
        bool expert;
        const char* typed; // into 222 and 223 in expert mode
        const char* left;
    };
    const Case cases[] = {{false, nullptr, "0.00"}, {true, "700.00", "700.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expert);
        Env env;
        env.annexes->zgCopies = {{1, 2}, {2, 1}};
        env.annexes->zgIncome = {{1, D("20000")}, {2, D("5000")}};
        auto z = env.set(2);
        FormularzDane& fd = pit36Of(*z);
        type(fd, 63, "60000.00");
        ASSERT_EQ(fd.Pole(222), money("20000.00"));
        ASSERT_EQ(fd.Pole(223), money("5000.00"));

        env.annexes->zgCopies = {{1, 0}, {2, 0}};
        env.annexes->zgIncome.clear();
        z->lTrybEksperta = c.expert;
        if (c.typed) {
            type(fd, 222, c.typed);
            type(fd, 223, c.typed);
        }
        type(fd, 63, "60000.00");
        for (int n : {222, 223}) {
            EXPECT_EQ(fd.Pole(n), money(c.left)) << n;
            if (!c.expert) {
                EXPECT_EQ(fd.Pole(n, 2), money(c.left)) << n << ": the window's cell too";
            }
        }
    }
}

// Row 3 without annexes in the spouse's column of a return not filed jointly.
TEST(Pit36Compute, BusinessRowSplitWithoutAnnex) {
    struct Case {
        int option;
        const char* income, *exempt;
    };
    // Option 0: 2,000 typed, capped at 6,000, the rest exempt.
    const Case cases[] = {{0, "2000.00", "4000.00"}, {1, "6000.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Env env;
        auto z = env.set(1);
        z->nPit36Opcja[2] = c.option;
        FormularzDane& fd = pit36Of(*z);
        fd.P(130, D("10000"));
        fd.P(131, D("4000"));
        type(fd, 132, "2000.00");
        EXPECT_EQ(fd.W(132), D(c.income));
        EXPECT_EQ(fd.Pole(135), money(c.exempt));
        fd.Oblicz();
        EXPECT_EQ(fd.W(132), D(c.income)); // the split survives later computations
        EXPECT_EQ(fd.Pole(133), money("0.00"));
    }
}

// The boxes 40 and 42 attach a PIT/Z and switch its option; the box ticked last wins.
TEST(Pit36Compute, PitZBoxes) {
    Env env;
    env.annexes->pitZ[1] = {D("80000"), D("30000"), D("50000"), D("0"), D("12000")};
    env.annexes->pitB[1] = {D("1000"), D("400"), D("600"), D("0")};
    auto z = env.set(1);
    z->nPit36PitB[1] = 1;
    FormularzDane& fd = pit36Of(*z);
    type(fd, 40, "1");
    ASSERT_TRUE(z->lPit36PitZ[1]);
    EXPECT_EQ(z->nPit36Opcja[1], 0);
    EXPECT_EQ(fd.Pole(73), money("80000.00"));
    EXPECT_EQ(fd.Pole(78), money("12000.00"));
    EXPECT_EQ(fd.Pole(456), money("1"));

    type(fd, 42, "1"); // 40 still ticked
    EXPECT_EQ(z->nPit36Opcja[1], 1);
    EXPECT_EQ(fd.Pole(40), money("0"));
    EXPECT_EQ(fd.Pole(42), money("1"));
    EXPECT_EQ(fd.Pole(78), QString()); // not filled for the adding-back option

    type(fd, 40, "1");
    EXPECT_EQ(z->nPit36Opcja[1], 0);
    EXPECT_EQ(fd.Pole(40), money("1"));
    EXPECT_EQ(fd.Pole(42), money("0"));

    type(fd, 40, "0");
    EXPECT_FALSE(z->lPit36PitZ[1]);
    EXPECT_EQ(fd.Pole(73), money("1000.00")); // back to the PIT/B copies
    EXPECT_EQ(fd.Pole(78), money("0.00"));
}

TEST(Pit36Compute, CostNotices) {
    struct Case {
        int position;
        const char* amount;
        const char* notice; // start of the text, or "" for none
    };
    const Case cases[] = {
        {64, "2502.57", "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 64 powinna wynosić 2502,57?"},
        {121, "3000.00", "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 121 powinna wynosić 3000,00?"},
        {64, "2502.56", ""},
        {85, "5000.00", ""},
        {159, "85528.01", "Wpisana w poz.159 kwota jest wyższa niż limit 85 528,00 zł"},
        {69, "85528.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit36Of(*z);
        type(fd, c.position, c.amount);
        if (*c.notice == 0) {
            EXPECT_TRUE(env.dialogs->shown.empty());
        } else {
            ASSERT_EQ(env.dialogs->shown.size(), 1u);
            EXPECT_TRUE(env.dialogs->shown[0].text.startsWith(QString::fromUtf8(c.notice)))
                << env.dialogs->shown[0].text.toStdString();
        }
        fd.Oblicz(); // a full recomputation shows nothing
        EXPECT_LE(env.dialogs->shown.size(), 1u);
    }
}

// Editing the identification writes it into the set (emptying the post office); any other
// change writes the set into the form.
TEST(Pit36Compute, IdentificationKeptInStep) {
    Env env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    z->aDaneOsobowe[1][23] = QStringLiteral("Poczta");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(24), QStringLiteral("Nowak"));
    type(fd, 12, "Kowalski");
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    EXPECT_EQ(z->aDaneOsobowe[1][23], QString());
    type(fd, 471, "tel. 123");
    EXPECT_EQ(z->aDaneOsobowe[1][26], QStringLiteral("tel. 123"));
    z->aDaneOsobowe[1][26] = QStringLiteral("e-mail");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(471), QStringLiteral("e-mail"));
}

// An amount typed straight into a contribution field of the open form becomes its first
// window row; the field takes typed entry while that row is all it holds.
TEST(Pit36Compute, TypedContributionBecomesTheFirstRow) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    engine::session().oAktywnyFormularzDane = &fd;
    fd.P(63, D("50000"));
    const engine::FormularzDanePole* f = fd.Sub(188, 1);
    env.pages->typed[{f->nStrona, f->nPole}] = QStringLiteral("2500,50 zł");
    type(fd, 188, "2500,50 zł");
    EXPECT_EQ(fd.Pole(188, 2), money("2500.00"));
    EXPECT_EQ(fd.Pole(188), money("2500.00"));
    EXPECT_TRUE(env.pages->typedEntry.at({f->nStrona, f->nPole}));

    fd.PSub(188, 3, D("100"));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(188), money("2600.00"));
    EXPECT_FALSE(env.pages->typedEntry.at({f->nStrona, f->nPole}));
    engine::session().oAktywnyFormularzDane = nullptr;
}

TEST(Pit36Compute, WayOfTaxationFollowsTheSet) {
    struct Case {
        int mode, jointOption;
        bool singleParent;
        const char* way;
    };
    const Case cases[] = {{1, 1, false, "1"}, {1, 1, true, "4"}, {3, 1, false, "1"},
                          {2, 1, false, "2"}, {2, 2, false, "3"}, {2, 1, true, "2"}};
    for (const Case& c : cases) {
        Env env;
        auto z = env.set(c.mode);
        z->nOpcjaWspolnegoRozliczania = c.jointOption;
        z->lWychowujeSamotnieDzieci = c.singleParent;
        FormularzDane& fd = pit36Of(*z);
        type(fd, 6, "9");
        EXPECT_EQ(fd.Pole(6), money(c.way)) << c.mode << " " << c.jointOption << " " << c.singleParent;
    }
}

// Annexes counted for both spouses on a joint return, the taxpayer's alone otherwise, but for
// PIT/O: one a return, the taxpayer's with both columns, the spouse's neither read nor sent. The
// sources of past losses joined for two persons.
TEST(Pit36Compute, AnnexCountsAndLossSources) {
    struct Case {
        int mode;
        const char* pitB, *pitO, *pitM;
        const char* sources;
    };
    const Case cases[] = {{2, "3", "1", "1", "działalność, najem"}, {1, "1", "1", "0", "działalność"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Env env;
        auto z = env.set(c.mode);
        z->nPit36PitB[1] = 1;
        z->nPit36PitB[2] = 2;
        z->nPit36PitO[1] = 1;
        z->nPit36PitO[2] = 1;
        z->lPitM[2] = true;
        FormularzDane& fd = pit36Of(*z);
        fd.TSub(185, 2, QStringLiteral("  działalność"));
        fd.TSub(185, 3, QStringLiteral("najem"));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(445), money(c.pitB));
        EXPECT_EQ(fd.Pole(454), money(c.pitO));
        EXPECT_EQ(fd.Pole(453), money(c.pitM));
        EXPECT_EQ(fd.Pole(451), money("0"));
        EXPECT_EQ(fd.Pole(185, 4), QString::fromUtf8(c.sources));
    }
}

// A return of one person keeps nothing of the spouse's part M, which would reach the
// e-declaration.
TEST(Pit36Compute, AReturnOfOnePersonClearsTheSpousesPartM) {
    Env env;
    auto z = env.set(1);
    z->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()}; // no tax room: 1,112.04 unused
    FormularzDane& fd = pit36Of(*z);
    fd.PSub(188, 2, D("2000"));
    fd.P(347, D("300")); // left from a joint settlement
    fd.P(349, D("200"));
    fd.Oblicz();
    ASSERT_EQ(fd.Pole(348), money("1112.04"));
    EXPECT_EQ(fd.W(347), Decimal());
    EXPECT_EQ(fd.W(349), Decimal());
}

// The foreign-tax credit entered in window 1 (foreign income 10,000, tax paid abroad) follows
// the income and tax of the latest computation: the tax's share of the foreign income, the
// foreign income counting no more than the income.
TEST(Pit36Compute, ForeignTaxCreditStaysWithinItsLimit) {
    struct Case {
        const char* revenue; // 63, the only income
        const char* paidAbroad;
        const char* credit; // 227
    };
    const Case cases[] = {
        {"100000", "5000", "1945.53"}, // tax 19,455.29 x 10,000 / 100,000
        {"50000", "5000", "1665.34"},  // tax 8,326.70 x 10,000 / 50,000
        {"50000", "1000", "1000.00"},  // below the limit: what was paid
        {"5000", "5000", "0.00"},      // no tax
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revenue);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = pit36Of(*z);
        fd.TSub(227, 2, QStringLiteral("10000.00"));
        fd.TSub(227, 3, QString::fromLatin1(c.paidAbroad));
        fd.TSub(227, 4, QString::fromLatin1(c.paidAbroad)); // as the window last left it
        fd.TSub(227, 1, QString::fromLatin1(c.paidAbroad));
        type(fd, 63, c.revenue);
        EXPECT_EQ(fd.Pole(227), money(c.credit));
        EXPECT_EQ(fd.Pole(227, 4), money(c.credit));
        EXPECT_EQ(fd.W(229), fd.W(225) - D(c.credit));
    }
}

// PIT/ZG copies count on PIT-36 unless marked for another return, as its e-declaration
// attaches them.
TEST(Pit36Compute, PitZGCopiesCountUnlessMarkedForAnotherReturn) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Env env;
        auto z = env.set(mode);
        z->DodajFormularz(1, QStringLiteral("PITZG"))->cInfo = QStringLiteral("PIT36");
        z->DodajFormularz(1, QStringLiteral("PITZG"))->cInfo = QStringLiteral("PIT38");
        z->DodajFormularz(1, QStringLiteral("PITZG"));
        if (mode == 2) z->DodajFormularz(2, QStringLiteral("PITZG"));
        FormularzDane& fd = pit36Of(*z);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(455), money(mode == 2 ? "3" : "2"));
    }
}

struct OrdZu : pit36::UslugiOrdZu {
    QList<QString> calls; // purpose of filing at each call
    void OBSLUZSKLADANIEORDZU(FormularzDane& fd, int n) override { calls << fd.Pole(n); }
};

// The purpose of filing is "1" unless it is a correction, and its change alone goes to ORD-ZU.
TEST(Pit36Compute, PurposeOfFilingAndOrdZu) {
    Env env;
    auto ordzu = std::make_shared<OrdZu>();
    env.registry.provide<pit36::UslugiOrdZu>(ordzu);
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(10), money("1"));
    type(fd, 10, "2");
    type(fd, 63, "100.00");
    type(fd, 10, "x");
    EXPECT_EQ(fd.Pole(10), money("1"));
    EXPECT_EQ(ordzu->calls, (QList<QString>{QStringLiteral("2"), QStringLiteral("1")}));
}

TEST(Pit36Compute, FocusShowsTheFirstThreeRows) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    fd.PSub(188, 2, D("100"));
    fd.PSub(188, 3, D("200"));
    fd.PSub(188, 4, D("0.50"));
    fd.PSub(188, 5, D("1000")); // a fourth row is not shown
    const engine::FormularzDanePole* f = fd.Sub(188, 1);
    EXPECT_EQ(pit36::tekstPolaSumowanegoPIT36(fd, f->nStrona, f->nPole), QStringLiteral("300.50"));
    EXPECT_EQ(pit36::tekstPolaSumowanegoPIT36(fd, f->nStrona, f->nPole - 1), std::nullopt);
    EXPECT_EQ(pit36::tekstPolaSumowanegoPIT36(fd, 4, f->nPole), std::nullopt);

    engine::session().oAktywneZestawienie = std::shared_ptr<engine::FormularzZestawienie>(z.get(), [](auto*) {});
    engine::session().oAktywnyFormularzDane = &fd;
    pit36::NaZmianePolaPit36(f->nStrona, f->nPole, 0);
    EXPECT_EQ((env.pages->shown[{f->nStrona, f->nPole}]), QStringLiteral("300.50"));
    z->lDodatkoweSumatory = true;
    EXPECT_EQ(pit36::tekstPolaSumowanegoPIT36(fd, f->nStrona, f->nPole), std::nullopt);
    engine::session().oAktywneZestawienie.reset();
}

} // namespace pit36_compute_test

namespace pit36_compute_test {

// A joint return switched to separate settlement and back: on the taxpayer's own return the
// spouse's column and contribution rows count nowhere, and they come back as they were.
TEST(Pit36Compute, ASpousesFiguresStayAsideOnAReturnOfOnePerson) {
    Env env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    fd.P(63, D("60000"));      // taxpayer's employment
    fd.P(63 + 57, D("40000")); // spouse's employment
    fd.PSub(189, 2, D("1000")); // spouse's contribution rows
    fd.PSub(189, 3, D("500"));
    env.annexes->zgCopies[2] = 1; // spouse's foreign income raising the rate
    env.annexes->zgIncome[2] = D("10000");
    fd.P(228, D("100"));       // spouse's foreign tax credit
    fd.Oblicz();
    ASSERT_EQ(fd.Pole(193), "38500.00");
    ASSERT_EQ(fd.Pole(205), "98500.00");
    // The taxpayer's return alone, as if the spouse had never been on it.
    auto alone = env.set(3);
    FormularzDane& own = pit36Of(*alone);
    own.P(63, D("60000"));
    own.Oblicz();

    const struct {
        int mode;
        const char *p189, *p193, *p205, *row1, *row2;
    } steps[] = {
        {3, "0.00", "0.00", "60000.00", "1000.00", "500.00"},
        {2, "1500.00", "38500.00", "98500.00", "1000.00", "500.00"},
        {1, "0.00", "0.00", "60000.00", "1000.00", "500.00"},
        {2, "1500.00", "38500.00", "98500.00", "1000.00", "500.00"},
    };
    for (const auto& s : steps) {
        z->nSklada = s.mode;
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(189), s.p189) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(193), s.p193) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(205), s.p205) << "mode " << s.mode;
        EXPECT_EQ(fd.Pole(63 + 57), "40000.00") << "mode " << s.mode;
        const bool alone = s.mode != 2;
        if (!alone) {
            EXPECT_EQ(fd.Pole(223), "10000.00") << "mode " << s.mode;
        }
        for (int n : {205, 221, 224, 225, 229, 236, 238})
            EXPECT_TRUE(!alone || fd.Pole(n) == own.Pole(n))
                << "mode " << s.mode << ", position " << n << ": " << fd.Pole(n).toStdString() << " against "
                << own.Pole(n).toStdString();
        // The rows, found by their window wherever the layout keeps them.
        QStringList rows;
        for (int k = 2; k <= fd.LiczbaSubPol(189); ++k)
            if (const auto* cell = fd.Sub(189, k); cell->nSumator == 3 || cell->nSumator == -103)
                rows << fd.Pole(189, k);
        ASSERT_EQ(rows.size(), 10) << "mode " << s.mode;
        EXPECT_EQ(rows[0], s.row1) << "mode " << s.mode;
        EXPECT_EQ(rows[1], s.row2) << "mode " << s.mode;
    }
}

} // namespace pit36_compute_test
