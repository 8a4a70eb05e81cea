// The figures PIT/O and its main returns exchange: the totals each person's return reads, the
// tax left for deductions from tax, the child relief entered, the copies of a series, and the
// mutual recomputation of PIT-37 / PIT-36 and the annex, bounded by its guards.
#include "PitOFixture.h"

#include "returns/pito/2019/PitOFigures.h"
#include "returns/pito/PitOFigures.h"

#include <gtest/gtest.h>

using namespace pitotest;

namespace pito_figures_test {

TEST(PitOFigures, TotalsReadByPersonKindAndSettlement) {
    struct Case {
        int mode, person, kind;
        const char* expected;
    };
    // Joint: one annex owned by the taxpayer, the spouse reads its second column.
    for (const Case c : {Case{2, 1, 0, "34"}, Case{2, 2, 0, "35"}, Case{2, 2, 1, "49"}, Case{2, 1, 7, "48"},
                         Case{1, 0, 0, "0"}, Case{3, 2, 0, "34"}, Case{3, 2, 1, "48"}}) {
        Env env;
        auto z = env.open(c.mode);
        for (int p = 1; p <= (c.mode == 3 ? 2 : 1); ++p) {
            FormularzDane& o = annex(*z, p);
            // Stored totals read back unchanged while the annex is being recomputed.
            o.lUaktualniany = true;
            for (int n : {34, 35, 48, 49})
                o.T(n, QString::number(n));
        }
        EXPECT_EQ(pito::ODLICZENIAPITO(*z, c.person, c.kind, QStringLiteral("PIT37")), D(c.expected))
            << c.mode << " " << c.person << " " << c.kind;
    }
}

TEST(PitOFigures, NoAnnexOrNoCountGivesZero) {
    Env env;
    auto z = env.open(2);
    annex(*z).lUaktualniany = true;
    annex(*z).T(35, QStringLiteral("50.00"));
    EXPECT_EQ(pito::ODLICZENIAPITO(*z, 2, 0, QStringLiteral("PIT36")), D("0"));
    z->nPit37PitO[1] = 0;
    EXPECT_EQ(pito::ODLICZENIAPITO(*z, 2, 0, QStringLiteral("PIT37")), D("0"));
}

TEST(PitOFigures, TheOpenAnnexIsReadAsStored) {
    Env env;
    auto z = env.open(1);
    glowne(*z).T(71, QStringLiteral("50000.00"));
    FormularzDane& o = annex(*z);
    o.T(11, QStringLiteral("100.00"));
    o.T(34, QStringLiteral("7.00"));
    engine::session().oAktywnyFormularzDane = &o;
    EXPECT_EQ(pito::ODLICZENIAPITO(*z, 1, 0, QStringLiteral("PIT37")), D("7"));
    engine::session().oAktywnyFormularzDane = nullptr;
    EXPECT_EQ(pito::ODLICZENIAPITO(*z, 1, 0, QStringLiteral("PIT37")), D("100"));
}

TEST(PitOFigures, NegativeTaxLeftCapsPartCAtZero) {
    Env env;
    auto z = env.open(1);
    FormularzDane& g = glowne(*z);
    g.T(114, QStringLiteral("100.00"));
    g.T(116, QStringLiteral("300.00"));
    FormularzDane& o = annex(*z);
    o.T(36, QStringLiteral("50"));
    o.T(38, QStringLiteral("20"));
    EXPECT_EQ(pito::LIMITZPODATKUPITO(*z, 1, QStringLiteral("PIT37")), D("-200"));
    EXPECT_EQ(pito::LIMITNADZIECIPOLICZPITO(*z, 1, QStringLiteral("PIT37")), D("-200"));
    EXPECT_EQ(o.Sub(36)->cOgraniczenie, QStringLiteral("0.00"));
    EXPECT_EQ(o.W(36), D("0"));
    EXPECT_EQ(o.W(38), D("0"));
}

TEST(PitOFigures, ReliefEnteredBySettlement) {
    Env env;
    auto z = env.open(3);
    annex(*z, 2).T(41, QStringLiteral("300.00"));
    annex(*z, 2).T(42, QStringLiteral("9.00"));
    EXPECT_EQ(pito::WPISANEODLICZENIEZTYTULUDZIECIPITO(*z, 2, QStringLiteral("PIT37")), D("300"));
    auto j = env.open(2);
    annex(*j).T(41, QStringLiteral("1.00"));
    annex(*j).T(42, QStringLiteral("2.00"));
    EXPECT_EQ(pito::WPISANEODLICZENIEZTYTULUDZIECIPITO(*j, 2, QStringLiteral("PIT37")), D("2"));
}

TEST(PitOFigures, SeriesSkipsCopiesTheSetLacks) {
    Env env;
    auto z = env.open(1, "PIT37", 3);
    FormularzDane& first = annex(*z, 1, 1);
    FormularzDane* second = &annex(*z, 1, 2);
    std::erase_if(z->aFormularzDane, [&](const auto& f) { return f.get() == second; });
    QList<FormularzDane*> lista;
    pito::ZBIERZZALICZNIKIPITO(annex(*z, 1, 3), lista);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0], &first);
    EXPECT_EQ(lista[1]->nZalacznikNr, 3);
}

// Real PIT-37 and PIT-36: their computations take the annex's totals.
TEST(PitOFigures, ReturnsTakeTheAnnexTotals) {
    struct Case {
        const char* zeznanie;
        int income, fromIncome, fromTax;
        const char* incomeValue;
    };
    for (const Case c : {Case{"PIT37", 40, 108, 118, "60000.00"}, Case{"PIT36", 84, 194, 234, "60000.00"}}) {
        SCOPED_TRACE(c.zeznanie);
        Env env(true);
        auto z = env.open(1, c.zeznanie);
        FormularzDane& g = glowne(*z, c.zeznanie);
        g.T(c.income, QString::fromLatin1(c.incomeValue));
        FormularzDane& o = annex(*z, 1, 1, c.zeznanie);
        o.T(19, QStringLiteral("500.00"));
        o.T(36, QStringLiteral("100.00"));
        g.Oblicz();
        EXPECT_EQ(g.Pole(c.fromIncome), QStringLiteral("500.00"));
        EXPECT_EQ(g.Pole(c.fromTax), QStringLiteral("100.00"));
        EXPECT_EQ(o.Pole(34), QStringLiteral("500.00"));
    }
}

// Neither form open: each of the return's two reads recomputes the annex, which recomputes the
// return once more, and that nested run reads the annex's stored totals.
TEST(PitOFigures, MutualRecomputationEndsAfterOneNestedRun) {
    Env env(true);
    auto z = env.open(1);
    FormularzDane& g = glowne(*z);
    FormularzDane& o = annex(*z);
    g.T(40, QStringLiteral("60000.00"));
    o.T(21, QStringLiteral("800.00"));
    int runsG = 0, runsO = 0;
    auto oblG = g.bOblicz, oblO = o.bOblicz;
    g.bOblicz = [&](FormularzDane& f, int n, int s, bool b) {
        ++runsG;
        ASSERT_LT(runsG, 5);
        oblG(f, n, s, b);
    };
    o.bOblicz = [&](FormularzDane& f, int n, int s, bool b) {
        ++runsO;
        ASSERT_LT(runsO, 5);
        oblO(f, n, s, b);
    };
    g.Oblicz();
    EXPECT_EQ(runsG, 3);
    EXPECT_EQ(runsO, 2);
    EXPECT_EQ(g.Pole(108), QStringLiteral("800.00"));

    // The annex open and refreshed as a whole: it recomputes the return, which reads it as stored.
    runsG = runsO = 0;
    engine::session().oAktywnyFormularzDane = &o;
    o.Oblicz();
    EXPECT_EQ(runsO, 1);
    EXPECT_EQ(runsG, 1);
    // One field of the open annex edited: the return waits for its next recomputation.
    runsG = runsO = 0;
    o.T(21, QStringLiteral("900.00"));
    o.Oblicz(21);
    EXPECT_EQ(runsG, 0);
    EXPECT_EQ(g.Pole(108), QStringLiteral("800.00"));
    engine::session().oAktywnyFormularzDane = nullptr;
}

} // namespace pito_figures_test
