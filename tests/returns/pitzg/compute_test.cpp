// The PIT/ZG record and computation: bindings, section C.1 caps and sums, calculator incomes,
// the return a copy goes with, country code, identification with the set, and the PIT-36 that
// takes the copy.
#include "PitZGFixture.h"

#include <gtest/gtest.h>

using namespace zgfixture;

namespace pitzg_compute_test {

// One entry typed into a copy: the position, the sub-field handed to type, and the text typed
// there.
struct Input {
    int position, sub;
    const char* text;
};

// A fresh copy must have 37 positions. Each listed binding is checked as page, field and window,
// and the sub-field count is checked for all 37 positions.
TEST(PitZGRecord, PositionsAreBoundInDeclarationOrderWithTheCalculatorBehindIncomeRows) {
    Env env;
    auto z = env.open();
    const FormularzDane& f = newCopy(*z);
    EXPECT_EQ(f.LiczbaPol(), 37);
    struct Binding {
        int position, sub, page, field, window;
    };
    // The sub-fields 2 and 3 of positions 30, 34 and 36 all sit on page 1, fields 1 and 2, with
    // window 96, so they live in the calculator's window rather than on the page. Sub-field 1 of
    // 30 and position 35 stay on page 1 as field k + 2, and 36 moves to page 2.
    const Binding bindings[] = {
        {1, 1, 1, 1, 0},  {1, 3, 1, 3, 0},   {2, 1, 1, 4, 0},   {7, 1, 1, 9, 0},   {29, 1, 1, 31, 0},
        {30, 1, 1, 32, 0}, {30, 2, 1, 1, 96}, {30, 3, 1, 2, 96}, {34, 3, 1, 2, 96}, {35, 1, 1, 37, 0},
        {36, 1, 2, 1, 0},  {36, 2, 1, 1, 96}, {36, 3, 1, 2, 96}, {37, 1, 2, 2, 0},
    };
    for (const Binding& b : bindings) {
        const engine::FormularzDanePole* p = f.Sub(b.position, b.sub);
        ASSERT_NE(p, nullptr) << b.position << "/" << b.sub;
        EXPECT_EQ((std::array<int, 3>{p->nStrona, p->nPole, p->nSumator}), (std::array<int, 3>{b.page, b.field, b.window}))
            << b.position << "/" << b.sub;
    }
    // Positions 1, 30, 32, 34 and 36 carry three sub-fields and every other position carries one.
    for (int n = 1; n <= 37; ++n)
        EXPECT_EQ(f.LiczbaSubPol(n), n == 1 || n == 30 || n == 32 || n == 34 || n == 36 ? 3 : 1) << n;
}

// Opening a copy hands the opener provided in the registry the person and the copy, both counted
// from zero.
TEST(PitZGRecord, OpenBlockPassesThePersonAndTheCopyCountedFromZero) {
    Env env;
    std::vector<std::pair<int, int>> opened;
    // The opener is swapped for a lambda that records each call and reports success, so nothing is
    // really opened.
    auto opener = std::make_shared<pitzg::OtwieraniePitZG>();
    opener->UruchomPitZG = [&opened](int person, int copy) {
        opened.emplace_back(person, copy);
        return true;
    };
    env.registry.provide<pitzg::OtwieraniePitZG>(opener);
    auto z = env.open(3);
    newCopy(*z, 1);
    newCopy(*z, 2);
    // The third copy made is person 2's second copy, so it is recorded as (1, 1). Person 1's first
    // copy, opened next, is recorded as (0, 0): each number arrives one lower than in the set.
    newCopy(*z, 2).Uruchom();
    z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 1)->Uruchom();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}}));
}

// Each case starts a fresh open set and a fresh copy, types its inputs in order, and then checks
// the stored text, the value W reads, and cInfo, which names the return the copy goes with.
TEST(PitZGCompute, SectionsDeriveTheirFiguresAndTheReturnOfTheCopy) {
    struct Check {
        int position;
        const char* text; // stored text
        const char* value; // as W reads it, capped
    };
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<Check> checks;
        const char* info;
    };
    // The first case traces the cap. Row 1's tax (10) holds 2000 but reads 1500, the sum of 8 and
    // 9. 27 sums the income column, 28 the next column, and 29 the capped taxes. In the third case
    // 27 = 1+2+4+8+16+32 = 63, 23 is capped at 21's 16, and 29 = 10 + 16 = 26. A calculator income
    // is revenue less costs, floored at 0: 900 - 100 = 800, and 800 - 1000 gives 0.
    const Case cases[] = {
        {"a tax cell above its row reads the cap and keeps its text",
         {{8, 1, "1000.00"}, {9, 1, "500.00"}, {10, 1, "2000.00"}},
         {{10, "2000.00", "1500.00"}, {27, "1000.00", "1000.00"}, {28, "500.00", "500.00"}, {29, "1500.00", "1500.00"}},
         "PIT36"},
        {"row 2's revenue caps its tax but is not summed",
         {{11, 1, "3000.00"}, {14, 1, "3500.00"}},
         {{14, "3500.00", "3000.00"}, {27, "0.00", "0"}, {29, "3000.00", "3000.00"}},
         "PIT36"},
        {"every row sums into 27 to 29",
         {{8, 1, "1"}, {12, 1, "2"}, {15, 1, "4"}, {18, 1, "8"}, {21, 1, "16"}, {24, 1, "32"}, {25, 1, "64"},
          {26, 1, "10"}, {23, 1, "20"}},
         {{27, "63.00", "63"}, {28, "64.00", "64"}, {23, "20", "16"}, {29, "26.00", "26"}},
         "PIT36"},
        // A loss still goes with its return, which takes the revenue and the costs.
        {"a calculator income below its costs is 0 and names its return",
         {{32, 2, "800.00"}, {32, 3, "1000.00"}},
         {{32, "0.00", "0"}},
         "PIT38"},
        {"a PIT-36L loss", {{30, 2, "1000.00"}, {30, 3, "1500.00"}}, {{30, "0.00", "0"}}, "PIT36L"},
        {"PIT-39 costs alone", {{36, 3, "10.00"}}, {{36, "0.00", "0"}}, "PIT39"},
        {"a PIT-36L loss gives way to PIT-36", {{30, 3, "10.00"}, {8, 1, "1.00"}}, {}, "PIT36"},
        {"PIT-36L", {{30, 2, "900.00"}, {30, 3, "100.00"}}, {{30, "800.00", "800"}}, "PIT36L"},
        {"PIT-38 by its tax alone", {{35, 1, "5.00"}}, {{34, "0.00", "0"}}, "PIT38"},
        {"PIT-39", {{36, 2, "50.00"}}, {{36, "50.00", "50"}}, "PIT39"},
        {"PIT-36 wins over PIT-39", {{36, 2, "50.00"}, {8, 1, "1.00"}}, {{36, "50.00", "50"}}, "PIT36"},
        {"PIT-36L wins over PIT-38", {{33, 1, "5.00"}, {31, 1, "1.00"}}, {}, "PIT36L"},
        {"a tax capped to 0 counts as 0", {{10, 1, "70.00"}}, {{29, "0.00", "0"}}, ""},
    };
    // One Env serves all cases. The cases also fix the precedence of returns: PIT-36 wins over
    // PIT-39 and over a PIT-36L loss, and PIT-36L wins over PIT-38. A row-1 tax with no income
    // names no return.
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto z = env.open();
        FormularzDane& f = newCopy(*z);
        for (const Input& in : c.inputs)
            type(f, in.position, in.text, in.sub);
        for (const Check& k : c.checks) {
            EXPECT_EQ(f.Pole(k.position), QString::fromLatin1(k.text)) << k.position;
            EXPECT_EQ(f.W(k.position), D(k.value)) << k.position;
        }
        EXPECT_EQ(f.cInfo, QString::fromLatin1(c.info));
    }
}

// Typing 33 alone names PIT-38, and clearing it empties cInfo again, so the return is worked out
// from the figures as they now stand and is not kept once set.
TEST(PitZGCompute, ClearingEveryAmountReturnsTheCopyToNoReturn) {
    Env env;
    auto z = env.open();
    FormularzDane& f = newCopy(*z);
    type(f, 33, "5.00");
    EXPECT_EQ(f.cInfo, QStringLiteral("PIT38"));
    type(f, 33, "");
    EXPECT_EQ(f.cInfo, QString());
}

TEST(PitZGCompute, CountryCodeFollowsTheCountryName) {
    const std::pair<const char*, const char*> cases[] = {
        {" polska ", "PL"}, {"POLSKA", "PL"}, {"", ""}, {"   ", ""}, {"Atlantyda", "??"}};
    Env env;
    auto z = env.open();
    FormularzDane& f = newCopy(*z);
    // One copy serves every case, so the checks also show the code being replaced on each new
    // name, back to empty included.
    for (const auto& [name, code] : cases) {
        type(f, 6, name);
        EXPECT_EQ(f.Pole(7), QString::fromLatin1(code)) << '"' << name << '"';
    }
}

// In mode 2 the spouse's copy is filled from row 2 of aDaneOsobowe: column 3 into position 3,
// column 13 into sub-field 3 of position 1, and the set's cRok into position 2.
TEST(PitZGCompute, IdentificationTypedGoesToThePersonAndIsReadBackOtherwise) {
    Env env;
    auto z = env.open(2);
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][13] = QStringLiteral("82041512346");
    z->cRok = QStringLiteral("2019");
    FormularzDane& spouse = newCopy(*z, 2);
    type(spouse, 8, "10.00");
    EXPECT_EQ(spouse.Pole(3), QStringLiteral("Nowak"));
    EXPECT_EQ(spouse.Pole(1, 3), QStringLiteral("82041512346"));
    EXPECT_EQ(spouse.Pole(2), QStringLiteral("2019"));

    // A typed first name is written to column 4 of the copy's own person only, and the other
    // person's row stays empty.
    type(spouse, 4, "Anna");
    EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Anna"));
    EXPECT_EQ(z->aDaneOsobowe[1][4], QString()) << "the copy's own person only";
    // Choosing the PESEL, or typing one, gives the birth date it encodes, which goes to the
    // person too.
    type(spouse, 1, "1");
    EXPECT_EQ(spouse.Pole(5), QStringLiteral("15041982"));
    type(spouse, 1, "80031512345", 3);
    EXPECT_EQ(spouse.Pole(5), QStringLiteral("15031980"));
    EXPECT_EQ(z->aDaneOsobowe[2][8], QStringLiteral("15031980"));
    EXPECT_EQ(z->aDaneOsobowe[2][13], QStringLiteral("80031512345"));

    // The person's data is changed behind the copy's back, and Oblicz reads it again, so
    // identification comes from the person on every computation, not only when the copy is made.
    z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    spouse.Oblicz();
    EXPECT_EQ(spouse.Pole(3), QStringLiteral("Kowalska")) << "a refresh reads the person";
}

// Kind 0 takes the identifier in sub-field 2 and reports the NIP message. Kind 1 takes it in
// sub-field 3 and reports the PESEL message. Either way the wrong text stays in place.
TEST(PitZGCompute, WrongIdentifiersAreReportedAndKept) {
    struct Case {
        const char* kind;
        int sub;
        const char* identifier;
        const char* message;
    };
    const Case cases[] = {
        {"0", 2, "123", "Wprowadzony NIP jest nieprawidłowy."},
        {"1", 3, "80031512340", "Wprowadzony numer PESEL jest nieprawidłowy."},
    };
    for (const Case& c : cases) {
        // Each case builds its own Env, so the dialog list holds only that case's messages.
        Env env;
        auto z = env.open();
        FormularzDane& f = newCopy(*z);
        // The kind is set straight into sub-field 1 with TSub before the identifier is typed.
        f.TSub(1, 1, QString::fromLatin1(c.kind));
        type(f, 1, c.identifier, c.sub);
        bool shown = false;
        // Passes if any shown dialog's text contains the expected message.
        for (const auto& s : env.dialogs->shown)
            shown |= s.text.contains(QString::fromUtf8(c.message));
        EXPECT_TRUE(shown) << c.message;
        EXPECT_EQ(f.Pole(1, c.sub), QString::fromLatin1(c.identifier));
    }
}

// PIT-36's foreign income (222, the spouse's 223) and copy count (455) follow each edit at once.
TEST(PitZGCompute, ThePitThirtySixTakesTheCopyAsItNowStands) {
    // 222 goes 1000 → 1500 as the own copy's rows are typed. The spouse's 300 reaches 223 and
    // raises 455 to 2. Turning the spouse's copy into a PIT-39 copy drops 455 back to 1, so 455
    // counts both persons' PIT-36 copies.
    Env env;
    auto z = env.open(2);
    FormularzDane& pit36 = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    FormularzDane& own = newCopy(*z, 1);
    type(own, 8, "1000.00");
    EXPECT_EQ(pit36.W(222), D("1000.00"));
    EXPECT_EQ(pit36.Pole(455), QStringLiteral("1"));
    type(own, 12, "500.00");
    EXPECT_EQ(pit36.W(222), D("1500.00"));
    FormularzDane& spouse = newCopy(*z, 2);
    type(spouse, 15, "300.00");
    EXPECT_EQ(pit36.W(223), D("300.00"));
    EXPECT_EQ(pit36.Pole(455), QStringLiteral("2"));
    type(spouse, 15, "");
    type(spouse, 36, "10.00", 2);
    EXPECT_EQ(pit36.Pole(455), QStringLiteral("1")) << "a PIT-39 copy leaves the PIT-36";
}

// While the PIT-36 is the session's active form, an edit to a copy leaves 222 empty. The session
// pointer is cleared afterwards because the session outlives the test.
TEST(PitZGCompute, ThePitThirtySixOnScreenIsNotRecomputedFromTheCopy) {
    Env env;
    auto z = env.open();
    FormularzDane& pit36 = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    engine::session().oAktywnyFormularzDane = &pit36;
    type(newCopy(*z), 8, "1000.00");
    EXPECT_EQ(pit36.W(222), Decimal());
    engine::session().oAktywnyFormularzDane = nullptr;
}

// Position 27 was computed as 100 before expert mode. Once lTrybEksperta is set, the copy's sums
// and country code stop following edits and the values typed into the PIT-36 stay, but a typed
// surname still reaches the person.
TEST(PitZGCompute, ExpertModeKeepsEveryFigureAndOnlyExchangesTheIdentification) {
    Env env;
    auto z = env.open();
    FormularzDane& pit36 = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    FormularzDane& f = newCopy(*z);
    type(f, 8, "100.00");
    z->lTrybEksperta = true;
    pit36.T(222, QStringLiteral("7.00"));
    pit36.T(455, QStringLiteral("9"));
    type(f, 8, "1000.00");
    type(f, 6, "Polska");
    type(f, 3, "Nowak");
    EXPECT_EQ(f.Pole(27), QStringLiteral("100.00"));
    EXPECT_EQ(f.Pole(7), QString());
    EXPECT_EQ(pit36.Pole(222), QStringLiteral("7.00")) << "what the expert typed into the PIT-36 stays";
    EXPECT_EQ(pit36.Pole(455), QStringLiteral("9")) << "no computation of the PIT-36 runs over it";
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
}

} // namespace pitzg_compute_test
