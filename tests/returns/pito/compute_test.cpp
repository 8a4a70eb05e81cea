// The PIT/O computation: part B's caps and limits, the notes, continuation copies, expert mode,
// identification kept with the set, part C's chain and the child blocks of a series.
#include "PitOFixture.h"

#include <gtest/gtest.h>

using namespace pitotest;

namespace pito_compute_test {

// Collects the text of every dialog shown so far in this environment, in the order shown, so tests
// can search the notes or print them when an expectation fails.
QStringList infos(const Env& env) {
    QStringList out;
    for (const auto& s : env.dialogs->shown)
        out << s.text;
    return out;
}

// Matches on a substring because the notes carry amounts and line breaks around the phrase a test
// checks.
bool shownContaining(const Env& env, const char* text) {
    for (const QString& s : infos(env))
        if (s.contains(QString::fromUtf8(text))) return true;
    return false;
}

// PIT-37 with income 50,000 (position 71) and contributions 1,000 (106).
std::shared_ptr<FormularzZestawienie> pit37With50000(Env& env) {
    // The environment's first argument is 1 here, which gives a single taxpayer; the joint tests
    // pass 2 and read the spouse's column.
    auto z = env.open(1);
    glowne(*z).T(71, QStringLiteral("50000.00"));
    glowne(*z).T(106, QStringLiteral("1000.00"));
    return z;
}

// 6 % of the 50,000 income is 3,000, so the 4,000 typed in row 1a is cut to 3,000. The cut is kept
// in the row's cOgraniczenie and in W, while Pole keeps the typed text.
TEST(PitOCompute, DonationsCappedByTheRemainderThenBySixPercent) {
    Env env;
    auto z = pit37With50000(env);
    FormularzDane& o = annex(*z);
    type(o, 11, "4000");
    EXPECT_EQ(o.W(11), D("3000"));
    EXPECT_EQ(o.Sub(11)->cOgraniczenie, QStringLiteral("3000.00"));
    EXPECT_EQ(o.Pole(11), QStringLiteral("4000")) << "the typed amount stays stored";
    EXPECT_EQ(o.Pole(34), QStringLiteral("3000.00"));
    EXPECT_TRUE(shownContaining(env, "6% dochodu czyli 3000.00 zł."));
}

// Income 10,000 gives a 6 % pool of 600. Row 1a takes 500, so row 1c's 300 is capped at the 100
// left, and the total at 34 reaches exactly 600.
TEST(PitOCompute, DonationRowsShareTheSixPercent) {
    Env env;
    auto z = env.open(1);
    glowne(*z).T(71, QStringLiteral("10000.00"));
    FormularzDane& o = annex(*z);
    o.T(11, QStringLiteral("500"));
    type(o, 13, "300");
    EXPECT_EQ(o.Sub(13)->cOgraniczenie, QStringLiteral("100.00"));
    EXPECT_EQ(o.W(13), D("100"));
    EXPECT_EQ(o.Pole(34), QStringLiteral("600.00"));
}

// Row 1d (vocational education) is a donation of the same article: it shares the 6 % with
// rows 1a to 1c and lowers what the later rows may take.
TEST(PitOCompute, VocationalEducationDonationSharesTheSixPercent) {
    // Each case sets the income, then rows 1a and 2 directly, and types row 1d last so that its
    // cap is computed with the other two already in place.
    struct Case {
        const char* income; // PIT-37's 71
        const char* row1a, *row1d, *row2;
        const char* capped1d, *capped2, *total; // 17, 19, 34
    };
    // First case: 6 % of 10,000 is 600, 1a uses 500 and 1d is cut to 100. Second case: 6 % of
    // 1,000 is 60, 1d keeps its 50, and row 2 is cut to 950, the income left after the 50.
    const Case cases[] = {
        {"10000", "500", "300", "0", "100.00", "0.00", "600.00"},
        {"1000", "0", "50", "1000", "50.00", "950.00", "1000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        Env env;
        auto z = env.open(1);
        glowne(*z).T(71, QString::fromLatin1(c.income));
        FormularzDane& o = annex(*z);
        o.T(11, QString::fromLatin1(c.row1a));
        o.T(19, QString::fromLatin1(c.row2));
        type(o, 17, c.row1d);
        EXPECT_EQ(o.W(17), D(c.capped1d));
        EXPECT_EQ(o.W(19), D(c.capped2));
        EXPECT_EQ(o.Pole(34), QString::fromLatin1(c.total));
    }
}

// The internet limit is 760 for the taxpayer across all annexes. An annex to a PIT-36 already uses
// 500, so this annex may take 260 of the 700 typed, and both notes name that split.
TEST(PitOCompute, InternetLimitSharedWithTheAnnexToAnotherReturn) {
    Env env;
    auto z = env.open(1);
    // The PIT-36 flag is set before the PIT-36 and its annex are added. The annex is then added
    // with PIT36 as the return it belongs to, so the set holds two PIT/O, one per return.
    z->lPit36[1] = true;
    z->DodajFormularz(1, QStringLiteral("PIT36"));
    z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT36"));
    glowne(*z).T(71, QStringLiteral("50000.00"));
    annex(*z, 1, 1, "PIT36").T(25, QStringLiteral("500.00"));
    FormularzDane& o = annex(*z);
    type(o, 25, "700");
    EXPECT_EQ(o.Sub(25)->cOgraniczenie, QStringLiteral("260.00"));
    EXPECT_EQ(o.W(25), D("260"));
    EXPECT_TRUE(shownContaining(env, "nie może przekroczyć w roku podatkowym 760 zł.\r\n\r\nW pozostałych "
                                     "dołączonych PIT/O wykorzystano już 500.00"));
    EXPECT_TRUE(shownContaining(env, "Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O."));
}

// When row 4 (position 23) holds an amount, the full 760 limit stays available in this row, so 900
// typed is cut only to 760.
TEST(PitOCompute, InternetLimitIsKeptWhenRowFourHoldsAnAmount) {
    Env env;
    auto z = pit37With50000(env);
    FormularzDane& o = annex(*z);
    o.T(23, QStringLiteral("100"));
    type(o, 25, "900");
    EXPECT_EQ(o.W(25), D("760"));
}

// The wizard amount of 1,200 sits in sub-field 2 of row 25. The taxpayer keeps the 760 limit, and
// the remaining 440 goes to the spouse's column 26 and to the spouse's total at 35.
TEST(PitOCompute, InternetWizardAmountIsDividedBetweenTheSpouses) {
    Env env;
    auto z = env.open(2);
    glowne(*z).T(71, QStringLiteral("50000.00"));
    glowne(*z).T(104, QStringLiteral("40000.00"));
    FormularzDane& o = annex(*z);
    o.TSub(25, 2, QStringLiteral("1200.00"));
    o.Oblicz();
    EXPECT_EQ(o.W(25), D("760"));
    EXPECT_EQ(o.Pole(26), QStringLiteral("440.00"));
    EXPECT_EQ(o.Pole(35), QStringLiteral("440.00"));
}

// The IKZE row is capped at 5,718.48, and the note quotes that limit in the local number format.
TEST(PitOCompute, IkzeAboveItsLimitCountsUpToTheLimit) {
    Env env;
    auto z = pit37With50000(env);
    FormularzDane& o = annex(*z);
    type(o, 29, "6000");
    EXPECT_EQ(o.W(29), D("5718.48"));
    EXPECT_TRUE(shownContaining(env, "Kwota z poz.29 stanowiąca odliczenie z tytułu wysokości wpłat na IKZE "
                                     "przekracza limit 5 718,48zł."));
}

// Income is 1,000, so 1,500 in row 2 is cut to 1,000 whether or not notes are enabled. The session
// flag only decides whether the note is shown. The joined notes are printed when the check fails.
TEST(PitOCompute, DeductionsAboveTheIncomeAreCutWithANote) {
    for (const bool notes : {true, false}) {
        Env env;
        auto z = env.open(1);
        glowne(*z).T(71, QStringLiteral("1000.00"));
        FormularzDane& o = annex(*z);
        engine::session().POKAZUJ_INFORMACJE = notes;
        type(o, 19, "1500");
        EXPECT_EQ(o.W(19), D("1000"));
        EXPECT_EQ(shownContaining(env, "Suma kwot wszystkich odliczeń nie może przekroczyć wysokości dochodu."), notes)
            << infos(env).join(u'|').toStdString();
    }
}

// The environment's last argument asks for two copies of PIT/O. The second copy is a continuation:
// after computing, position 4 holds its number right-aligned in two characters, and values typed
// into parts B and C (11 and 48) are cleared.
TEST(PitOCompute, ContinuationCopyEmptiesPartsBAndCAndIsNumbered) {
    Env env;
    auto z = env.open(1, "PIT37", 2);
    FormularzDane& o2 = annex(*z, 1, 2);
    o2.T(11, QStringLiteral("100"));
    o2.T(48, QStringLiteral("7"));
    o2.Oblicz();
    EXPECT_EQ(o2.Pole(4), QStringLiteral(" 2"));
    EXPECT_EQ(o2.Pole(11), QString());
    EXPECT_EQ(o2.Pole(48), QString());
}

// In expert mode the typed total at 34 survives typing into row 1a, yet identification (the
// surname at 5) is still copied from the set.
TEST(PitOCompute, ExpertModeKeepsIdentificationOnly) {
    Env env;
    auto z = pit37With50000(env);
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    FormularzDane& o = annex(*z);
    o.T(34, QStringLiteral("1.00"));
    type(o, 11, "4000");
    EXPECT_EQ(o.Pole(34), QStringLiteral("1.00"));
    EXPECT_EQ(o.Pole(5), QStringLiteral("Kowalski"));
}

// Going from the set to the annex: the first name lands in 6 and the year in 3, and the spouse's
// field 8 stays empty for a single filer.
TEST(PitOCompute, IdentificationGoesBothWaysWithTheSet) {
    Env env;
    auto z = env.open(1);
    z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
    z->cRok = QStringLiteral("2019");
    FormularzDane& o = annex(*z);
    o.Oblicz();
    EXPECT_EQ(o.Pole(6), QStringLiteral("Jan"));
    EXPECT_EQ(o.Pole(3), QStringLiteral("2019"));
    EXPECT_EQ(o.Pole(8), QString()) << "the spouse is not read when the taxpayer files alone";
    // Sub-field 1 of position 1 chooses the identifier kind before the identifier is typed into
    // sub-field 3. The set then stores the number and a birth date of 15031980, taken from the
    // identifier's leading digits 800315 (year, month, day). The annex shows that date at 7.
    o.TSub(1, 1, QStringLiteral("1"));
    type(o, 1, "80031512345", 3);
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("80031512345"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("15031980"));
    EXPECT_EQ(o.Pole(7), QStringLiteral("15031980"));
}

// PIT-36L tax 1,500 minus 300 leaves 1,200 for part C. Row 36 takes 200, so row 41 is capped at
// 1,000. After that nothing is left, so 42's cap is 0.00 and 43 counts 0. The part C total at 48
// is 200 + 1,000 = 1,200.
TEST(PitOCompute, PartCChainCapsByTheTaxLeft) {
    Env env;
    auto z = env.open(1, "PIT36L");
    FormularzDane& g = glowne(*z, "PIT36L");
    g.T(51, QStringLiteral("1500.00"));
    g.T(52, QStringLiteral("300.00"));
    FormularzDane& o = annex(*z, 1, 1, "PIT36L");
    o.T(36, QStringLiteral("200"));
    o.TSub(41, 3, QStringLiteral("1200.00"));
    o.T(43, QStringLiteral("50"));
    o.Oblicz();
    EXPECT_EQ(o.Sub(36)->cOgraniczenie, QStringLiteral("1200.00"));
    EXPECT_EQ(o.Sub(41)->cOgraniczenie, QStringLiteral("1000.00"));
    EXPECT_EQ(o.W(41), D("1000"));
    EXPECT_EQ(o.Sub(42)->cOgraniczenie, QStringLiteral("0.00"));
    EXPECT_EQ(o.W(43), D("0"));
    EXPECT_EQ(o.Pole(48), QStringLiteral("1200.00"));
}

TEST(PitOCompute, ChildrenFillTheBlocksOfEveryCopyInTurn) {
    struct Case {
        int copies, children;
    };
    // Checks seven children with one copy, where the seventh has no block, and seven or eight
    // children with two copies, where the second copy holds children 7 and up.
    for (const Case c : {Case{1, 7}, Case{2, 7}, Case{2, 8}}) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies, " << c.children << " children");
        Env env;
        auto z = env.open(1, "PIT37", c.copies);
        glowne(*z).T(114, QStringLiteral("20000.00"));
        for (int i = 1; i <= c.children; ++i)
            z->aDzieci.append(child(QStringLiteral("Dziecko %1").arg(i), {}, QStringLiteral("0101201%1").arg(i % 10)));
        FormularzDane& o = annex(*z);
        o.Oblicz();
        // Position 40 holds the count of children in all copies, right-aligned in two characters,
        // for example " 7".
        EXPECT_EQ(o.Pole(40), QStringLiteral("%1").arg(c.children, 2));
        // Block j maps to copy (j - 1) / 6 + 1 and position 55 + (j - 1) % 6. For example, j = 8
        // lands in copy 2 at position 56.
        for (int j = 1; j <= 6 * c.copies; ++j) {
            FormularzDane& k = annex(*z, 1, (j - 1) / 6 + 1);
            const int n = 55 + (j - 1) % 6;
            if (j <= c.children) {
                EXPECT_EQ(k.Pole(n, 2), QStringLiteral("Dziecko %1").arg(j)) << "child " << j;
                EXPECT_EQ(k.Pole(n, 5), QStringLiteral("12"));
                EXPECT_EQ(k.Pole(n, 6), QString()) << "no spouse column when not joint";
                // Column 7 must equal the amount the set's child entry grants the taxpayer, read
                // at kPrzyznanaPodatnikowi (counted from 1).
                EXPECT_EQ(k.WSub(n, 7),
                          z->aDzieci[j - 1].toArray()[engine::wiersz_dziecka::kPrzyznanaPodatnikowi - 1].toNumber());
            } else {
                EXPECT_EQ(k.Pole(n, 2), QString()) << "block " << j << " stays empty";
            }
        }
        EXPECT_GT(o.W(41), D("0"));
    }
}

// A joint couple with a single child triggers the note about a combined income above 112,000 when
// the relief at 41 is typed.
TEST(PitOCompute, OneChildOfAMarriedCoupleGivesTheIncomeNote) {
    Env env;
    auto z = env.open(2);
    glowne(*z).T(114, QStringLiteral("20000.00"));
    z->aDzieci.append(child(QStringLiteral("Ala"), QStringLiteral("15210112345")));
    FormularzDane& o = annex(*z);
    type(o, 41, "100");
    EXPECT_TRUE(shownContaining(env, "Jeśli Wasz łączny dochód wynosi ponad 112,000 zł"));
}

} // namespace pito_compute_test
