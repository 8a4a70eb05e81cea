// The PIT/BR computation and the deduction the main returns take: the cap at the PIT/B
// income, the allowance shared by the deductions by activity, the choices, the passes over
// the copies, the open copy's input switches and the header kept with the set.
#include "tests/returns/pitb/BusinessFixture.h"

#include "returns/pitbr/PitBRCompute.h"
#include "returns/pitbr/2019/PitBRRok.h"

#include <gtest/gtest.h>

using namespace bizfixture;

namespace pitbr_compute_test {

// A set with the taxpayer's PIT-36, `pitB` PIT/B copies and `copies` PIT/BR copies on it.
std::shared_ptr<FormularzZestawienie> withCopies(Env& env, int pitB, int copies, int mode = 1) {
    // Opens the set in the given mode (1 unless stated), then attaches `pitB` PIT/B copies and
    // `copies` PIT/BR copies to it.
    auto z = env.open(mode);
    Env::attach(*z, "PITB", pitB);
    Env::attach(*z, "PITBR", copies);
    return z;
}

TEST(PitBRCompute, DeductionIsCappedAtThePitBIncomeOnTheSameReturn) {
    struct Case {
        const char* name;
        const char* pitBOn; // the return of the one PIT/B copy, none when null
        const char* revenue; // its position 7
        const char* brOn;
        const char* reads;
    };
    const Case cases[] = {
        {"no PIT/B", nullptr, nullptr, "PIT36", "0"},
        {"PIT/B income below 42", "PIT36", "300", "PIT36", "300"},
        {"PIT/B income above 42", "PIT36", "1000", "PIT36", "500"},
        {"PIT/B without income", "PIT36", "0", "PIT36", "0"},
        {"PIT/B on the other return", "PIT36L", "1000", "PIT36", "0"},
        {"both on PIT-36L", "PIT36L", "300", "PIT36L", "300"},
    };
    // Each case uses a fresh environment, so no copy or cap is carried over from the previous
    // case.
    for (const Case& c : cases) {
        Env env;
        auto z = env.open();
        // With no PIT/B return named, no PIT/B copy is attached, and the cap leaves nothing: the
        // "no PIT/B" case reads 0.
        if (c.pitBOn) {
            Env::attach(*z, "PITB", 1, 1, c.pitBOn);
            type(copyOf(*z, "PITB", 1, 1, c.pitBOn), 7, c.revenue);
        }
        Env::attach(*z, "PITBR", 1, 1, c.brOn);
        FormularzDane& r = copyOf(*z, "PITBR", 1, 1, c.brOn);
        // 500 is typed at 13 and shows whole at 42 and 43, while W(43) and Env::pitBR give the
        // capped value. With PIT/B position 7 at 1000 the cap is 500, so 500 remains; at 300 it
        // cuts to 300. A PIT/B on PIT36L gives nothing to a PIT/BR on PIT36.
        type(r, 13, "500");
        EXPECT_EQ(r.Pole(42), QStringLiteral("500.00")) << c.name;
        EXPECT_EQ(r.Pole(43), QStringLiteral("500.00")) << c.name;
        EXPECT_EQ(r.W(43), D(c.reads)) << c.name;
        EXPECT_EQ(Env::pitBR(1, c.brOn), D(c.reads)) << c.name;
    }
}

TEST(PitBRCompute, ExpertModeKeepsTheCapWhileTheReturnsRunStillSums) {
    Env env;
    auto z = withCopies(env, 1, 1);
    type(copyOf(*z, "PITB"), 7, "300");
    FormularzDane& r = copyOf(*z, "PITBR");
    type(r, 13, "500");
    z->lTrybEksperta = true;
    // These PIT/B positions are set with T in expert mode. After the explicit run at 268, the cap
    // still reads the 300 typed at 7 before expert mode.
    copyOf(*z, "PITB").T(30, QStringLiteral("1000.00"));
    copyOf(*z, "PITB").T(32, QStringLiteral("1000.00"));
    type(r, 14, "100"); // an edit in expert mode runs no sums
    EXPECT_EQ(r.Pole(42), QStringLiteral("500.00"));
    pitbr::przeliczPitBR(*z, 1, QStringLiteral("PIT36"));
    // The explicit run sums 500 from 13 and 100 from 14 to give 600. W(43) is still capped at 300.
    EXPECT_EQ(r.Pole(42), QStringLiteral("600.00"));
    EXPECT_EQ(r.W(43), D("300"));
}

// One position and its text. It is used both for values written before a run and for values
// expected after it.
struct Entry {
    int position;
    const char* text;
};

TEST(PitBRCompute, DeductionsByActivityShareOneAllowance) {
    struct Case {
        const char* name;
        std::vector<Entry> typed, expected;
    };
    // In the first case 33 gives an allowance of 100 (shown at 37). 48 takes 60 of it, 49 gets the
    // 40 left, and 50, 51 and 55 to 58 get 0. In the second case the allowance is 100 + 50 - 30 =
    // 120, so 48 takes 60 and 55 is cut from 70 to 60.
    const Case cases[] = {
        {"the allowance runs out in 49",
         {{9, "1"}, {33, "100"}, {48, "60"}, {49, "70"}, {55, "10"}},
         {{37, "100.00"}, {48, "60.00"}, {49, "40.00"}, {50, "0.00"}, {51, "0.00"},
          {55, "0.00"}, {56, "0.00"}, {57, "0.00"}, {58, "0.00"}}},
        {"costs of earlier years add, costs left for later take away",
         {{9, "1"}, {33, "100"}, {41, "50"}, {47, "30"}, {48, "60"}, {55, "70"}},
         {{48, "60.00"}, {55, "60.00"}}},
        {"an allowance below zero allows nothing",
         {{9, "1"}, {33, "100"}, {47, "150"}, {48, "60"}},
         {{48, "0.00"}, {49, "0.00"}}},
        // Without a status of his own a partner keeps the partnership's deductions.
        {"no status empties the person's own deductions only",
         {{48, "60"}, {33, "100"}, {55, "30"}},
         {{9, "2.00"}, {12, "0.00"}, {48, "0.00"}, {55, "30.00"}}},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = withCopies(env, 1, 1);
        FormularzDane& r = copyOf(*z, "PITBR");
        for (const Entry& e : c.typed)
            r.T(e.position, QString::fromLatin1(e.text));
        // The values are written with T, and only this run works out the allowance and the shares.
        r.Oblicz();
        for (const Entry& e : c.expected)
            EXPECT_EQ(r.Pole(e.position), QString::fromLatin1(e.text)) << c.name << ": " << e.position;
    }
}

TEST(PitBRCompute, FullRunOnCopyOneSettlesTheChoicesAndEmptiesTheLaterCopies) {
    Env env;
    auto z = withCopies(env, 1, 2);
    FormularzDane& r1 = copyOf(*z, "PITBR", 1);
    FormularzDane& r2 = copyOf(*z, "PITBR", 2);
    r1.T(12, QStringLiteral("1"));
    r1.T(48, QStringLiteral("5"));
    r1.T(61, QStringLiteral("1"));
    r1.T(52, QStringLiteral("Spółka"));
    r2.T(48, QStringLiteral("7"));
    r2.T(20, QStringLiteral("9"));
    r2.TSub(63, 2, QStringLiteral("Instytut"));
    // Clearing the status on copy 1 sets 9 to 2 and empties 12, zeroes 48 to 51 and sets 54, 59
    // and 60 to 2. It also empties positions 9 to 62 on copy 2, yet keeps copy 2's research unit
    // because copy 1's 61 stays 1.
    type(r1, 9, "");
    EXPECT_EQ(r1.W(9), D("2"));
    EXPECT_EQ(r1.W(12), Decimal());
    for (int n = 48; n <= 51; ++n)
        EXPECT_EQ(r1.Pole(n), QStringLiteral("0.00")) << n;
    EXPECT_EQ(r1.W(54), D("2"));
    EXPECT_EQ(r1.W(59), D("2"));
    EXPECT_EQ(r1.W(60), D("2"));
    EXPECT_EQ(r1.Pole(61), QStringLiteral("1")) << "no status means 9 holds 2, which keeps 61";
    for (int n = 9; n <= 62; ++n)
        EXPECT_EQ(r2.Pole(n), QString()) << n;
    EXPECT_EQ(r2.Pole(63, 2), QStringLiteral("Instytut")) << "research units follow copy 1's 61 alone";
    // Position 5 carries the number of copies, here two, and copy 2's own run writes the same
    // value.
    EXPECT_EQ(r1.Pole(5), QStringLiteral(" 2"));
    r2.Oblicz();
    EXPECT_EQ(r2.Pole(5), QStringLiteral(" 2"));
}

TEST(PitBRCompute, ResearchUnitsAreKeptWhileCopyOnesPosition61IsTicked) {
    // Ticked "1" keeps research units on both copies, including unit 3 on copy 2. "0" empties
    // them.
    for (const char* ticked : {"1", "0"}) {
        Env env;
        auto z = withCopies(env, 1, 2);
        FormularzDane& r1 = copyOf(*z, "PITBR", 1);
        r1.T(9, QStringLiteral("2"));
        r1.T(61, QString::fromLatin1(ticked));
        r1.TSub(63, 1, QStringLiteral("Instytut A"));
        copyOf(*z, "PITBR", 2).TSub(72, 3, QStringLiteral("00-950"));
        r1.Oblicz();
        const bool kept = QLatin1String(ticked) == QLatin1String("1");
        EXPECT_EQ(r1.Pole(63, 1), kept ? QStringLiteral("Instytut A") : QString()) << ticked;
        EXPECT_EQ(copyOf(*z, "PITBR", 2).Pole(72, 3), kept ? QStringLiteral("00-950") : QString()) << ticked;
    }
}

TEST(PitBRCompute, OpenCopyOneTakesInputAsItsStatusAllows) {
    struct Case {
        const char* status;
        std::vector<int> open, closed;
    };
    const Case cases[] = {
        {"1", {6, 10, 11, 12, 30, 44, 48, 51, 52, 55, 58, 60}, {61, 62}},
        {"2", {6, 12, 13, 47, 52, 55, 60, 61, 62}, {10, 11, 48, 49, 50, 51}},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = withCopies(env, 1, 1);
        FormularzDane& r = copyOf(*z, "PITBR");
        // The copy is made the active one so that the run at 373 also switches which of its fields
        // take input. Oblicz(9) runs as after an edit of position 9.
        engine::session().oAktywnyFormularzDane = &r;
        r.T(9, QString::fromLatin1(c.status));
        // Each field this status must close is filled first, so the test also shows that closing
        // it empties its value.
        for (int n : c.closed)
            r.T(n, QStringLiteral("1"));
        r.Oblicz(9);
        for (int n : c.open)
            EXPECT_EQ(env.pages->of(r, n), true) << c.status << ": " << n;
        for (int n : c.closed) {
            EXPECT_EQ(env.pages->of(r, n), false) << c.status << ": " << n;
            EXPECT_EQ(r.W(n), Decimal()) << c.status << ": " << n;
        }
        EXPECT_EQ(env.pages->of(r, 63, 3), false) << c.status;
    }
}

TEST(PitBRCompute, OpenLaterCopyIsClosedAndEmptyButForItsResearchUnits) {
    // Whatever was typed, positions 6 to 62 of a later copy are closed and emptied. Its three
    // research units take input only while copy 1's 61 holds "1"; "2" and an empty value both
    // close them.
    for (const char* ticked : {"1", "2", ""}) {
        Env env;
        auto z = withCopies(env, 1, 3);
        copyOf(*z, "PITBR", 1).T(61, QString::fromLatin1(ticked));
        FormularzDane& r2 = copyOf(*z, "PITBR", 2);
        r2.T(6, QStringLiteral("Nowak"));
        r2.T(20, QStringLiteral("9"));
        engine::session().oAktywnyFormularzDane = &r2;
        r2.Oblicz();
        for (int n = 6; n <= 62; ++n) {
            EXPECT_EQ(env.pages->of(r2, n), false) << n;
            EXPECT_EQ(r2.Pole(n), QString()) << n;
        }
        const bool units = *ticked == '1';
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(env.pages->of(r2, 63, s), units) << ticked << " " << s;
    }
}

TEST(PitBRCompute, ExpertModeKeepsWhatIsTypedIntoAClosedField) {
    Env env;
    auto z = withCopies(env, 1, 1);
    z->lTrybEksperta = true;
    FormularzDane& r = copyOf(*z, "PITBR");
    engine::session().oAktywnyFormularzDane = &r;
    // In expert mode the typed text stays as typed, not formatted to "60.00", even though the
    // field is closed.
    type(r, 48, "60");
    EXPECT_EQ(r.Pole(48), QStringLiteral("60"));
    EXPECT_EQ(env.pages->of(r, 48), false);
}

TEST(PitBRCompute, HeaderKeptWithTheSetBothWays) {
    Env env;
    auto z = withCopies(env, 1, 2);
    z->cRok = QStringLiteral("2019");
    FormularzDane& r1 = copyOf(*z, "PITBR", 1);
    FormularzDane& r2 = copyOf(*z, "PITBR", 2);
    // Header edits on copy 1 go into the set. The surname goes to aDaneOsobowe[1][3] and the year
    // replaces cRok.
    type(r1, 6, "Kowal");
    type(r1, 4, "2020");
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowal"));
    EXPECT_EQ(z->cRok, QStringLiteral("2020"));
    // A NIP of three digits brings up exactly one message, asking for ten digits.
    type(r1, 1, "123");
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text,
              QString::fromUtf8("Wprowadzony NIP jest nieprawidłowy.\r\n\r\nWymagane 10 cyfr."));
    // A valid NIP typed on copy 2 reaches the set. Copy 2 also shows the year 2020 that was typed
    // on copy 1.
    type(r2, 1, "1234563218");
    EXPECT_EQ(z->aDaneOsobowe[1][1], QStringLiteral("1234563218"));
    EXPECT_EQ(r2.Pole(4), QStringLiteral("2020"));
    z->aDaneOsobowe[1][4] = QStringLiteral("Anna");
    // A run on copy 1 pulls the set's NIP and its first name, which was changed in the set
    // directly, back into positions 1 and 7.
    type(r1, 9, "1");
    EXPECT_EQ(r1.Pole(1), QStringLiteral("1234563218"));
    EXPECT_EQ(r1.Pole(7), QStringLiteral("Anna"));
}

TEST(PitBRCompute, DeductionIsZeroWithoutACopyAndForNoPerson) {
    Env env;
    // In mode 3 only person 1 has a PIT/BR copy, on PIT36. Person 2, either return other than that
    // one, and person 0 all read zero. Person 1 on PIT36 reads 500, within the PIT/B income of
    // 1000.
    auto z = withCopies(env, 1, 1, 3);
    type(copyOf(*z, "PITB"), 7, "1000");
    type(copyOf(*z, "PITBR"), 13, "500");
    EXPECT_EQ(Env::pitBR(1), D("500"));
    EXPECT_EQ(Env::pitBR(1, "PIT36L"), Decimal());
    EXPECT_EQ(Env::pitBR(2, "PIT36L"), Decimal());
    EXPECT_EQ(Env::pitBR(2), Decimal());
    EXPECT_EQ(Env::pitBR(0), Decimal());
}

} // namespace pitbr_compute_test
