// The four side calculators over the shown return: what they write into its positions as
// their fields change, where they open, and the close that recomputes the return.
#include "CalculatorFixture.h"

#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/window/FormExchange.h"

namespace kalkulatory {
namespace {

// PIT-36 page 6: positions 346 to 402 are its fields 1 to 57; 353/354 open PIT/X1, the
// fields of 355 to 358 PIT/X2.
const std::map<std::pair<int, int>, int> kOknaPit36{{{6, 8}, 97}, {{6, 9}, 97},  {{6, 10}, 99},
                                                     {{6, 11}, 99}, {{6, 12}, 99}, {{6, 13}, 99}};

// Base fixture for the PIT/X1 and PIT/X2 tests: it shows PIT-36 with eight plain pages, and page
// 6's fields 8 to 13 carry window numbers 97 or 99 through kOknaPit36.
class PitX1 : public Kalkulatory {
  protected:
    // The settlement mode passes through zestaw to nowyZestaw. These tests use mode 2 where the
    // spouse's positions, 354 and 356, must take entries, and mode 1 for the taxpayer alone.
    void otworzPit36(int mode) {
        zestaw(mode);
        otworz(QStringLiteral("PIT36"), kTypPit36, 8, kOknaPit36);
    }
};

// Two texts, typed into the window's fields 1 and 2, and the amount that position 353 must then
// hold while the window is open.
struct X1Case {
    const char* pierwszy;
    const char* drugi;
    const char* pozycja;
};

class PitX1Sum : public PitX1, public ::testing::WithParamInterface<X1Case> {};

// Each typed text is also stored whole in position 353: window field n goes to sub-position n + 1,
// so field 1 goes to sub 2 and field 2 to sub 3.
TEST_P(PitX1Sum, FirstRowToTheGroszSecondToTheZloty) {
    const X1Case& c = GetParam();
    otworzPit36(1);
    ASSERT_NE(otworzOkno(6, 8), nullptr);
    EXPECT_EQ(otwarte()->TypSum, 97);
    wpisz(1, QString::fromUtf8(c.pierwszy));
    wpisz(2, QString::fromUtf8(c.drugi));
    EXPECT_EQ(dane().W(353), kwota(c.pozycja));
    EXPECT_EQ(dane().Pole(353, 2), QString::fromUtf8(c.pierwszy));
    EXPECT_EQ(dane().Pole(353, 3), QString::fromUtf8(c.drugi));
}

// Worked figures: 123.45 + 100.50 rounded to 101 gives 224.45, and 123.45 + 100.49 rounded to 100
// gives 223.45. Two empty fields give 0. The 0.005 in the first row rounds up to the grosz, 0.01.
INSTANTIATE_TEST_SUITE_P(Figures, PitX1Sum,
                         ::testing::Values(X1Case{"123.45", "100.50", "224.45"}, X1Case{"123.45", "100.49", "223.45"},
                                           X1Case{"", "", "0"}, X1Case{"0.005", "0", "0.01"}));

// Sub-position 1 holds the position's own amount (999). Only subs 2 and 3 feed the sum: 10.10 +
// 5.50 rounded to 6 gives 16.10.
TEST_F(PitX1, OpeningRewritesThePositionFromTheStoredAmounts) {
    zestaw(1);
    engine::FormularzDane& fd = *set->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    fd.TSub(353, 1, QStringLiteral("999"));
    fd.TSub(353, 2, QStringLiteral("10.10"));
    fd.TSub(353, 3, QStringLiteral("5.50"));
    otworz(QStringLiteral("PIT36"), kTypPit36, 8, kOknaPit36);
    // Built alone: the engine's opening then leaves the page field, which reads it back until
    // the close stores the window again.
    engine::Sumator* w = engine::ZROBSUMATOR(97, 6, 8);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pole(1)->tresc, QStringLiteral("10.10"));
    EXPECT_EQ(dane().W(353), kwota("16.10"));
    expectPodWierszem(*w, 6, 8);
    strona(6).FormSum = w;
    strona(6).AktSum = true;
    zamknij();
    // Closing keeps whole złoty: 16.10 becomes 16.
    EXPECT_EQ(dane().W(353), suite::Decimal(16));
}

// Mode 2, so field 9 opens PIT/X1 on position 354. The taxpayer's 353 must stay 0.
TEST_F(PitX1, TheSpousesFieldWorksOnTheSpousesPosition) {
    otworzPit36(2);
    ASSERT_NE(otworzOkno(6, 9), nullptr);
    wpisz(1, QStringLiteral("7"));
    EXPECT_EQ(dane().W(354), suite::Decimal(7));
    EXPECT_EQ(dane().W(353), suite::Decimal(0));
}

// The change handler compares the text with the one it handled last. Typing the same "5" again
// leaves the hand-set "stored" alone, and only a different text ("6") rewrites sub 2.
TEST_F(PitX1, TheSameTextAgainStoresNothing) {
    otworzPit36(1);
    ASSERT_NE(otworzOkno(6, 8), nullptr);
    wpisz(1, QStringLiteral("5"));
    dane().TSub(353, 2, QStringLiteral("stored"));
    wpisz(1, QStringLiteral("5"));
    EXPECT_EQ(dane().Pole(353, 2), QStringLiteral("stored"));
    wpisz(1, QStringLiteral("6"));
    EXPECT_EQ(dane().Pole(353, 2), QStringLiteral("6"));
}

// Outside a joint settlement the spouse's positions keep no entries: their fields open no
// calculator, so an amount typed there (expert mode) is never overwritten by an empty sum.
TEST_F(PitX1, TheSpousesPositionsWithoutEntriesOpenNothingAndKeepTheirAmounts) {
    // In mode 1, position 354 uses only its own cell, which is the precondition for the case
    // described above.
    otworzPit36(1);
    ASSERT_EQ(dane().LiczbaSubPolWUzyciu(354), 1);
    const std::pair<int, const char*> wpisane[] = {{354, "7.00"}, {356, "50.00"}, {358, "20.00"}};
    for (const auto& [pozycja, kwota] : wpisane)
        dane().TSub(pozycja, 1, QString::fromLatin1(kwota));
    // This pushes the three hand-written amounts onto the page, so that each field shows a value
    // that an empty calculator could overwrite.
    engine::DoFormularza(dane());
    for (int pole : {9, 11, 13}) {
        // All three positions are checked again after each attempt. An overwrite from any field
        // names both the field and the position.
        EXPECT_EQ(otworzOkno(6, pole), nullptr) << "field " << pole;
        for (const auto& [pozycja, kwota] : wpisane)
            EXPECT_EQ(dane().Pole(pozycja), QString::fromLatin1(kwota)) << "field " << pole << ", position " << pozycja;
    }
}

// ZAKONCZSUMATORJAKJEST closes without a keyed exit. The typed 10.40 still reaches 353, and the
// close rounds it to 10.
TEST_F(PitX1, LosingTheFocusClosesLikeEsc) {
    otworzPit36(1);
    ASSERT_NE(otworzOkno(6, 8), nullptr);
    wpisz(1, QStringLiteral("10.40"));
    engine::ZAKONCZSUMATORJAKJEST(strona(6), nullptr, nullptr);
    EXPECT_EQ(otwarte(), nullptr);
    EXPECT_FALSE(strona(6).AktSum);
    EXPECT_EQ(dane().W(353), suite::Decimal(10));
    EXPECT_EQ(strona(6).pole(8)->tresc, dane().Pole(353));
}

TEST_F(PitX1, ClosingRecomputesTheReturnAndShowsItOnThePage) {
    otworzPit36(1);
    ASSERT_NE(otworzOkno(6, 8), nullptr);
    wpisz(1, QStringLiteral("123.45"));
    wpisz(2, QStringLiteral("100.50"));
    // zamknij returns the page field the window was opened from: 8 here, and 6 on the PIT/ZG page
    // at 676.
    EXPECT_EQ(zamknij(), 8);
    EXPECT_EQ(otwarte(), nullptr);
    EXPECT_FALSE(strona(6).AktSum);
    EXPECT_EQ(dane().W(353), suite::Decimal(224)); // the return keeps whole złoty
    EXPECT_EQ(dane().W(363), suite::Decimal(224)); // and owes it
    EXPECT_EQ(strona(6).pole(8)->tresc, dane().Pole(353));
    EXPECT_EQ(dane().Pole(353, 2), QStringLiteral("123.45"));
}

// Driven by keys. The first click focuses field 8, the second opens its window on field 1, and a
// <T> out of the last field closes the window and hands the focus back to field 8.
TEST_F(PitX1, TypedThroughTheWindowAndClosedFromItsLastField) {
    otworzPit36(1);
    pokazStrone(6);
    otworzKliknieciem(6, 8);
    ASSERT_TRUE(strona(6).AktSum);
    ASSERT_NE(otwarte(), nullptr);
    EXPECT_EQ(otwarte()->aktPole, 1);
    testsupport::pisz(QStringLiteral("123.45<T>100.50<T>"));
    EXPECT_FALSE(strona(6).AktSum);
    EXPECT_EQ(otwarte(), nullptr);
    EXPECT_EQ(dane().Pole(353, 2), QStringLiteral("123.45"));
    EXPECT_EQ(dane().W(353), suite::Decimal(224));
    EXPECT_EQ(strona(6).aktPole, 8);
    // Esc closes it the same way.
    testsupport::pisz(QStringLiteral("<N>"));
    ASSERT_TRUE(strona(6).AktSum);
    // <N> reopened the window on field 1. <T> moves to field 2, and the six <B> presses remove the
    // six characters of "100.50" before 50 is typed, as the 173 total shows.
    testsupport::pisz(QStringLiteral("<T><B><B><B><B><B><B>50<X>"));
    EXPECT_FALSE(strona(6).AktSum);
    EXPECT_EQ(dane().W(353), suite::Decimal(173)); // 123.45 + 50, to the złoty
}

// One step typed into a PIT/X2 window and what the window and the return show after it.
struct X2Case {
    const char* nazwa;
    QList<std::pair<int, const char*>> wpisy;
    QList<std::pair<int, const char*>> pola;    // field -> shown text
    QList<std::pair<int, const char*>> pozycje; // position -> amount
};

class PitX2 : public PitX1, public ::testing::WithParamInterface<X2Case> {};

TEST_P(PitX2, SplitsAndLimitsAsTyped) {
    const X2Case& c = GetParam();
    otworzPit36(1);
    engine::Sumator* w = otworzOkno(6, 10);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypSum, 99);
    for (const auto& [pole, tekst] : c.wpisy)
        wpisz(pole, QString::fromUtf8(tekst));
    // Shown fields are compared by numeric value. The text each field shows must also sit in
    // position 355 at sub-position field + 1.
    for (const auto& [pole, tekst] : c.pola) {
        EXPECT_EQ(suite::numberValue(w->pole(pole)->TrescWidoczna()), kwota(tekst)) << "field " << pole;
        EXPECT_EQ(dane().Pole(355, pole + 1), w->pole(pole)->TrescWidoczna()) << "stored " << pole;
    }
    // Uncapped: the return caps the foreign tax by the flat-rate tax only when it recomputes.
    for (const auto& [pozycja, tekst] : c.pozycje)
        EXPECT_EQ(dane().WNOgr(pozycja), kwota(tekst)) << "position " << pozycja;
}

// The figures imply 19%, each kind's tax rounded up to the grosz on its own: 100.03 taxed gives
// 19.0057, which becomes 19.01, twice 38.02. With revenue 10000 and limited part 6000, the rest in
// field 9 is 4000 and the tax is 1140. Foreign tax 50 is held to the 19.01 tax, and adding field
// 8's 5 gives 357 = 24.01.
INSTANTIATE_TEST_SUITE_P(
    Figures, PitX2,
    ::testing::Values(
        X2Case{"EachKindsTaxRoundedApart", {{1, "100.03"}, {2, "100.03"}}, {}, {{355, "38.02"}}},
        X2Case{"LimitedPartLeavesTheRestUnlimited", {{1, "10000"}, {3, "6000"}}, {{9, "4000"}, {4, "1140"}}, {}},
        X2Case{"UnlimitedPartLeavesTheRestLimited", {{1, "10000"}, {9, "2500"}}, {{3, "7500"}, {4, "1425"}}, {}},
        X2Case{"PartAboveTheRevenueIsCapped", {{1, "10000"}, {3, "12000"}}, {{3, "10000"}, {9, "0"}, {4, "1900"}}, {}},
        X2Case{"TaxAbroadWithinTheLimit",
               {{1, "100.03"}, {2, "100.03"}, {3, "100.03"}, {6, "100.03"}, {5, "50"}, {8, "5"}},
               {{4, "19.01"}, {7, "19.01"}, {5, "19.01"}},
               {{355, "38.02"}, {357, "24.01"}}},
        X2Case{"NegativeRevenueCapsItsPartsAtZero", {{1, "-100"}, {3, "50"}}, {{3, "0"}, {4, "0"}}, {{357, "0"}}},
        X2Case{"TaxOnTheUnlimitedPartReachesNoPosition",
               {{1, "1000"}, {9, "1000"}, {10, "300"}},
               {{10, "300"}},
               {{355, "190"}, {357, "0"}}}),
    [](const ::testing::TestParamInfo<X2Case>& i) { return std::string(i.param.nazwa); });

// Settlement mode, the page-6 field clicked, the position it writes, and the window field the
// cursor must start on.
struct X2Start {
    int mode, pole;
    int pozycja, startowe;
};

class PitX2Placement : public PitX1, public ::testing::WithParamInterface<X2Start> {};

TEST_P(PitX2Placement, OpensOnTheClickedRowsFieldUnderItsPosition) {
    const X2Start& c = GetParam();
    otworzPit36(c.mode);
    engine::Sumator* w = otworzOkno(6, c.pole);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->aktPole, c.startowe);
    expectPodWierszem(*w, 6, c.pole);
    wpisz(1, QStringLiteral("100"));
    // Typing 100 into field 1 gives 19 at the row's position, whether the window opened on the
    // first row or the second.
    EXPECT_EQ(dane().W(c.pozycja), suite::Decimal(19));
}

INSTANTIATE_TEST_SUITE_P(Rows, PitX2Placement,
                         ::testing::Values(X2Start{1, 10, 355, 1}, X2Start{1, 12, 355, 5}, X2Start{2, 11, 356, 1},
                                           X2Start{2, 13, 356, 5}));

// Stored cells: in the first kind, revenue 1000 less limited 600 rederives field 9 (sub 10) as 400
// over its stored 5. In the second kind, 800 less 300 would give 500, yet field 11 (sub 12) keeps
// its stored 7.
TEST_F(PitX1, PitX2OpeningRederivesTheUnlimitedPartOfTheFirstKindOnly) {
    zestaw(1);
    engine::FormularzDane& fd = *set->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    const QList<std::pair<int, const char*>> komorki{{1, "1000"}, {3, "600"}, {9, "5"}, {2, "800"}, {6, "300"}, {11, "7"}};
    for (const auto& [pole, tekst] : komorki)
        fd.TSub(355, pole + 1, QString::fromUtf8(tekst));
    otworz(QStringLiteral("PIT36"), kTypPit36, 8, kOknaPit36);
    ASSERT_NE(otworzOkno(6, 10), nullptr);
    EXPECT_EQ(dane().WSub(355, 10), suite::Decimal(400));
    EXPECT_EQ(dane().WSub(355, 12), suite::Decimal(7));
    EXPECT_FALSE(otwarte()->pole(4)->editable);
    EXPECT_FALSE(otwarte()->pole(7)->editable);
}

// Tax 190 on 1000 of limited revenue, less the 50 paid abroad, gives 359 = 140. Page field 14 is
// position 359 (346 + 13) and shows it after the close.
TEST_F(PitX1, PitX2ClosingRecomputesTheDifference) {
    otworzPit36(1);
    ASSERT_NE(otworzOkno(6, 10), nullptr);
    wpisz(1, QStringLiteral("1000"));
    wpisz(3, QStringLiteral("1000"));
    wpisz(5, QStringLiteral("50"));
    zamknij();
    EXPECT_EQ(dane().W(355), suite::Decimal(190));
    EXPECT_EQ(dane().W(357), suite::Decimal(50));
    EXPECT_EQ(dane().W(359), suite::Decimal(140));
    EXPECT_EQ(strona(6).pole(14)->tresc, dane().Pole(359));
}

// PIT/X2_98 over the stand-in PIT-38, whose fields 32 and 33 carry its number.
class PitX2_98 : public Kalkulatory {
  protected:
    // Only page 1 exists. Fields 32 and 33 carry window number 98.
    void otworzPit38() {
        zestaw(1);
        otworz(QStringLiteral("PIT38"), kTypPit38, 1, {{{1, 32}, 98}, {{1, 33}, 98}});
    }
};

// podatekZG is what the stub returns as the annexes' foreign tax. podatek is written into position
// 31 before the window opens.
struct X2_98Case {
    const char* nazwa;
    const char* podatekZG;
    const char* podatek; // position 31
    QList<std::pair<int, const char*>> wpisy;
    QList<std::pair<int, const char*>> pola;
    QList<std::pair<int, const char*>> pozycje;
};

class PitX2_98Figures : public PitX2_98, public ::testing::WithParamInterface<X2_98Case> {};

// Traced figures: limited 600 of 1000 leaves 400 and tax 114. Foreign tax 200 against tax 114
// gives 32 = 114, and with 31 = 100, 35 = 14. Foreign tax 50 against 31 = 1000.40 gives 34 =
// 950.40, kept as 950.
TEST_P(PitX2_98Figures, WritesTheFourPositions) {
    const X2_98Case& c = GetParam();
    otworzPit38();
    pitZG->podatek = kwota(c.podatekZG);
    dane().P(31, kwota(c.podatek));
    engine::Sumator* w = otworzOkno(1, 32);
    ASSERT_NE(w, nullptr);
    for (const auto& [pole, tekst] : c.wpisy)
        wpisz(pole, QString::fromUtf8(tekst));
    for (const auto& [pole, tekst] : c.pola)
        EXPECT_EQ(suite::numberValue(w->pole(pole)->TrescWidoczna()), kwota(tekst)) << "field " << pole;
    for (const auto& [pozycja, tekst] : c.pozycje)
        EXPECT_EQ(dane().W(pozycja), kwota(tekst)) << "position " << pozycja;
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PitX2_98Figures,
    ::testing::Values(
        X2_98Case{"LimitedRevenueLeavesTheRest", "0", "0", {{1, "1000"}, {2, "600"}}, {{5, "400"}, {3, "114"}}, {}},
        X2_98Case{"UnlimitedRevenueLeavesTheRest", "0", "0", {{1, "1000"}, {5, "300"}}, {{2, "700"}, {3, "133"}}, {}},
        X2_98Case{"RevenueAboveTheTotalIsCapped", "0", "0", {{1, "1000"}, {2, "1500"}},
                  {{2, "1000"}, {5, "0"}, {3, "190"}}, {}},
        X2_98Case{"TaxAbroadAboveTheLimit", "200", "100", {{1, "1000"}, {2, "600"}}, {{4, "200"}},
                  {{32, "114"}, {33, "0"}, {34, "0"}, {35, "14"}}},
        X2_98Case{"TaxAbroadBelowTheLimit", "50", "1000.40", {{1, "1000"}, {2, "600"}}, {{4, "50"}},
                  {{32, "50"}, {34, "950"}, {35, "0"}}},
        X2_98Case{"TaxLeftToTheZloty", "19", "1000.40", {{1, "100"}, {2, "100"}}, {},
                  {{32, "19"}, {34, "981"}, {35, "0"}}},
        X2_98Case{"NoAnnexGivesNoTaxAbroad", "0", "0", {{1, "1000"}, {2, "600"}, {6, "30"}}, {{4, "0"}},
                  {{32, "0"}, {33, "30"}}}),
    [](const ::testing::TestParamInfo<X2_98Case>& i) { return std::string(i.param.nazwa); });

// Field 32 starts the window on field 4 and field 33 on field 6. Opening asks the stub for person
// 1's annexes of PIT38, and field 4 shows that answer read-only.
TEST_F(PitX2_98, StartsByTheClickedFieldAndAsksTheAnnexesOfThePerson) {
    otworzPit38();
    engine::Sumator* w = otworzOkno(1, 32);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->aktPole, 4);
    expectPodWierszem(*w, 1, 32);
    EXPECT_FALSE(w->pole(4)->editable);
    ASSERT_FALSE(pitZG->pytania.isEmpty());
    EXPECT_EQ(pitZG->pytania.last(), std::make_pair(1, QStringLiteral("PIT38")));
    zamknij();
    w = otworzOkno(1, 33);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->aktPole, 6);
}

// A window number 98 on PIT-36 opens nothing, and the page is left with no active window.
TEST_F(PitX2_98, OpensOnNoOtherForm) {
    zestaw(1);
    otworz(QStringLiteral("PIT36"), kTypPit36, 8, {{{6, 8}, 98}});
    EXPECT_EQ(otworzOkno(6, 8), nullptr);
    EXPECT_FALSE(strona(6).AktSum);
}

// The foreign-income calculator over the stand-in PIT/ZG: field 30 of page 1 and field 6 of
// page 2 carry its number.
class DochodZagranica : public Kalkulatory {
  protected:
    // The PIT/ZG is copy 1, over two pages. Position 36 sits at page 2, field 6.
    void otworzPitZG() {
        zestaw(1);
        otworz(QStringLiteral("PITZG"), kTypPitZG, 2, {{{1, 30}, 96}, {{2, 6}, 96}}, 1);
    }
};

struct DochodCase {
    const char* przychod;
    const char* koszt;
    const char* dochod;
};

class DochodZagranicaFigures : public DochodZagranica, public ::testing::WithParamInterface<DochodCase> {};

// Income is revenue less costs, floored at zero: 1000 − 300 = 700, 300 − 1000 gives 0, and two
// empty fields give 0. Both texts are stored at subs 2 and 3.
TEST_P(DochodZagranicaFigures, RevenueLessCostsNeverBelowZero) {
    const DochodCase& c = GetParam();
    otworzPitZG();
    ASSERT_NE(otworzOkno(1, 30), nullptr);
    wpisz(1, QString::fromUtf8(c.przychod));
    wpisz(2, QString::fromUtf8(c.koszt));
    EXPECT_EQ(dane().W(30), kwota(c.dochod));
    EXPECT_EQ(dane().Pole(30, 2), QString::fromUtf8(c.przychod));
    EXPECT_EQ(dane().Pole(30, 3), QString::fromUtf8(c.koszt));
}

INSTANTIATE_TEST_SUITE_P(Figures, DochodZagranicaFigures,
                         ::testing::Values(DochodCase{"1000", "300", "700"}, DochodCase{"300", "1000", "0"},
                                           DochodCase{"", "", "0"}));

// Opening replaces the typed 555 with 400 − 100 = 300. The close must run the return's
// computation, as counted by deklarujPitZG's routine, and show position 36 in page 2's field 6.
TEST_F(DochodZagranica, OpeningReplacesATypedIncomeAndSecondPageClosesThroughTheFirst) {
    otworzPitZG();
    dane().TSub(36, 1, QStringLiteral("555"));
    dane().TSub(36, 2, QStringLiteral("400"));
    dane().TSub(36, 3, QStringLiteral("100"));
    engine::Sumator* w = engine::ZROBSUMATOR(96, 2, 6);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(dane().W(36), suite::Decimal(300));
    expectPodWierszem(*w, 2, 6);
    strona(2).FormSum = w;
    strona(2).AktSum = true;
    const int przed = obliczeniaPitZG();
    EXPECT_EQ(zamknij(), 6);
    EXPECT_GT(obliczeniaPitZG(), przed);
    EXPECT_EQ(strona(2).pole(6)->tresc, dane().Pole(36));
}

// 1234.49 goes down to 1234 and 1234.50 up to 1235. An empty Decimal stays empty. Grosz rounding
// takes 19.0057 up to 19.01.
TEST(Rounding, HalvesOfAGroszAndOfAZlotyGoUp) {
    using calculators::PITX2ZAOKRAGLIJDOZLOTOWKI;
    EXPECT_EQ(PITX2ZAOKRAGLIJDOZLOTOWKI(kwota("1234.49")), suite::Decimal(1234));
    EXPECT_EQ(PITX2ZAOKRAGLIJDOZLOTOWKI(kwota("1234.50")), suite::Decimal(1235));
    EXPECT_EQ(PITX2ZAOKRAGLIJDOZLOTOWKI(suite::Decimal()), suite::Decimal());
    EXPECT_EQ(calculators::PITX2ZAOKRAGLIJ(kwota("19.0057")), kwota("19.01"));
}

} // namespace
} // namespace kalkulatory
