// The 2018 PIT-28/B as registerForms2018 ships it: its record, the computation of a copy and the
// totals the 2018 PIT-28 takes through the registry.
#include "Pit28B2018Fixture.h"

#include "returns/pit28/Pit28Services.h"
#include "tests/support/RecordTests.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace b28_2018;

namespace pit28b2018_compute_test {

using Entry = std::pair<int, const char*>; // position, text

void enter(FormularzDane& fd, const std::vector<Entry>& typed) {
    for (const auto& [n, text] : typed)
        type(fd, n, text);
}

void check(const FormularzDane& fd, const std::vector<Entry>& expected) {
    for (const auto& [n, text] : expected)
        EXPECT_EQ(fd.Pole(n), QString::fromUtf8(text)) << "position " << n;
}

// The 2018 record has 102 positions but only 76 fields: 35 on page 1 and 41 on page 2, so 35 + 41
// = 76.
TEST(Pit28B2018Record, HundredAndTwoPositionsSeventySixOnTwoPages) {
    Env env;
    // Mode 1 with one taxpayer copy. withCopies leaves lPit28[2] false when the mode is 1, so only
    // the taxpayer's PIT-28 is created.
    auto z = env.withCopies(1, 1);
    FormularzDane& fd = copy(*z, 1);
    testsupport::UkladRekordu u{.pozycje = 102, .liczbySubPol = {}, .razem = 76, .naStronie = {{1, 35}, {2, 41}},
                                .wOknie = {}, .dwaMiejsca = true};
    // Positions 77 to 102 have no field, so each of them is expected to have zero sub-fields.
    for (int n = 77; n <= 102; ++n)
        u.liczbySubPol[n] = 0;
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzUklad(fd, u));
    // Each entry puts a position on a page and slot. Page 2 slots count on from 36, so position 52
    // is slot 17 and position 76 is slot 41.
    const testsupport::MiejscePola miejsca[] = {
        {1, 1, 1, 1, 0}, {35, 1, 1, 35, 0}, {36, 1, 2, 1, 0}, {52, 1, 2, 17, 0}, {65, 1, 2, 30, 0}, {76, 1, 2, 41, 0},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
    EXPECT_EQ(env.registry.find(QStringLiteral("PIT28B"))->positions, fd.LiczbaPol()) << "the edition's count";

    // Every field comes back from the saved set; the positions without a field hold nothing.
    for (int n = 1; n <= 76; ++n)
        fd.T(n, QStringLiteral("%1").arg(n));
    std::unique_ptr<FormularzZestawienie> back;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, back));
    const FormularzDane& b = copy(*back, 1);
    testsupport::sprawdzTeSamePola(b, fd);
    // Position 77 has no field, so after reopening it holds an empty text, and 102 holds a zero
    // decimal.
    EXPECT_EQ(b.Pole(77), QString());
    EXPECT_EQ(b.W(102), suite::Decimal());
}

// Figures worked by hand: a block's revenue is the sum of its twelve rates; the taxpayer's part
// of each is amount × share / 100 at two decimals; C.3 adds C.1's and C.2's parts rate by rate.
TEST(Pit28B2018Compute, PartnershipBlocksAndTheirTotals) {
    struct Case {
        const char* name;
        std::vector<Entry> typed, expected;
    };
    // Worked figures: 1234.57 × 33.33 / 100 = 411.482181, which rounds to 411.48. In row 2, 5 at
    // 100% gives 35 = 5.00 and 300 at 10% gives 64 = 30.00, so 76 = 5.00 + 30.00 = 35.00. An empty
    // C.1 leaves 70 at C.2's 90 × 50 / 100 = 45.00.
    const Case cases[] = {
        {"share 50 of 1234.56 at 3,0% in C.1, share 20 of 1000 in C.2",
         {{9, "50"}, {11, "1234.56"}, {38, "20"}, {40, "1000"}},
         {{10, "1234.56"}, {23, "617.28"}, {24, "617.28"}, {39, "1000.00"}, {52, "200.00"}, {53, "200.00"},
          {65, "817.28"}, {66, "0.00"}}},
        {"a share of 0 gives the taxpayer nothing",
         {{9, "0"}, {11, "1000"}, {22, "500"}},
         {{10, "1500.00"}, {23, "0.00"}, {24, "0.00"}, {35, "0.00"}, {65, "0.00"}, {76, "0.00"}}},
        {"row 2 of both blocks into row 2 of C.3",
         {{9, "100"}, {22, "5"}, {38, "10"}, {51, "300"}},
         {{10, "5.00"}, {35, "5.00"}, {39, "300.00"}, {52, "30.00"}, {64, "30.00"}, {70, "0.00"}, {76, "35.00"}}},
        {"share 33.33 of 1234.57 at 5,5%, rounded to grosze",
         {{9, "33.33"}, {12, "1234.57"}},
         {{23, "411.48"}, {25, "411.48"}, {66, "411.48"}, {52, "0.00"}, {54, "0.00"}}},
        {"an empty C.1 adds nothing to C.2's totals",
         {{38, "50"}, {45, "90"}},
         {{10, "0.00"}, {29, "0.00"}, {39, "90.00"}, {58, "45.00"}, {70, "45.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh environment and set, so no case sees another case's entries.
        Env env;
        auto z = env.withCopies(1, 1);
        FormularzDane& fd = copy(*z, 1);
        enter(fd, c.typed);
        check(fd, c.expected);
    }
}

TEST(Pit28B2018Compute, AnnexCountIsTwoCharactersWide) {
    // Position 6 is the count of the person's copies, right-aligned to two characters: 3 copies
    // give " 3" and 12 give "12". It reads the same on copy 2.
    for (const auto& [copies, text] : std::vector<std::pair<int, const char*>>{{3, " 3"}, {12, "12"}}) {
        Env env;
        auto z = env.withCopies(1, copies);
        FormularzDane& fd = copy(*z, 2);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(6), QString::fromUtf8(text)) << copies;
    }
}

TEST(Pit28B2018Compute, IdentificationTypedGoesToTheSetOtherwiseComesFromIt) {
    Env env;
    // Mode 3 with no taxpayer copy and one spouse copy. Since the mode is not 1, the spouse's
    // PIT-28 is created too. Entries 1, 3, 4 and 8 of the spouse's personal data appear on
    // positions 1, 3, 4 and 5 of that copy.
    auto z = env.withCopies(3, 0, 1);
    z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
    z->aDaneOsobowe[2][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    z->aDaneOsobowe[2][8] = QStringLiteral("1980-05-04");
    FormularzDane& fd = copy(*z, 1, 2);
    fd.Oblicz();
    check(fd, {{1, "1234563218"}, {3, "Nowak"}, {4, "Anna"}, {5, "1980-05-04"}});
    EXPECT_EQ(fd.Pole(2), z->cRok);

    // Positions 1 and 4 are set with T alone, yet the checks below expect them in the set as well,
    // after the single typed change at position 3.
    fd.T(1, QStringLiteral("5260001246"));
    fd.T(4, QStringLiteral("Maria"));
    type(fd, 3, "Kowalska");
    EXPECT_EQ(z->aDaneOsobowe[2][1], QStringLiteral("5260001246"));
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Kowalska"));
    EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Maria"));
    // The change lands only in the copy's own person (index 2); the taxpayer's surname stays
    // empty.
    EXPECT_EQ(z->aDaneOsobowe[1][3], QString());
}

TEST(Pit28B2018Compute, ExpertModeOnlyKeepsTheIdentificationWithTheSet) {
    const std::vector<int> computed = {6, 10, 23, 24, 35, 39, 52, 53, 64, 65, 70, 71, 76};
    Env env;
    auto z = env.withCopies(1, 2);
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& fd = copy(*z, 1);
    for (int n : computed)
        fd.T(n, QStringLiteral("7.00"));
    // The amounts here would compute values, but in expert mode every pre-filled computed position
    // keeps its typed 7.00.
    enter(fd, {{9, "50"}, {11, "1000"}, {38, "50"}, {40, "1000"}, {1, "1234567890"}});
    for (int n : computed)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("7.00")) << n;
    EXPECT_EQ(fd.Pole(3), QStringLiteral("Nowak"));
    EXPECT_TRUE(env.dialogs->shown.empty()) << "no NIP warning in expert mode";
}

// Two copies of the taxpayer and one of the spouse, each person's C.3 summed over that person's
// copies into that person's PIT-28: row 1 into 27 to 32, row 2 into the art. 17 row (48 to 55).
TEST(Pit28B2018Compute, ThePit28OfEachPersonTakesItsCopiesTotals) {
    // Worked totals: copy 1 gives 1000 × 50% = 500, and copy 2 gives 500 × 10% = 50, so rate 1
    // totals 550. Copy 2's 2000 × 10% = 200 goes to rate 3. C.2's 40 at 100% in position 51 is row
    // 2's sixth rate, so art17[5] = 40. The spouse has 7 × 100% = 7.
    Env env;
    auto z = env.withCopies(3, 2, 1);
    enter(copy(*z, 1), {{9, "50"}, {11, "1000"}, {38, "100"}, {51, "40"}});
    enter(copy(*z, 2), {{9, "10"}, {11, "500"}, {13, "2000"}});
    enter(copy(*z, 1, 2), {{9, "100"}, {11, "7"}});

    auto* uslugi = env.registry.service<pit28::UslugiPit28B>();
    // A null result means the registry holds no PIT-28/B totals service.
    ASSERT_NE(uslugi, nullptr) << "registerForms2018 provides the PIT-28/B totals";
    const auto sumy = uslugi->SUMYPIT28B(*z, 1);
    ASSERT_TRUE(sumy);
    EXPECT_EQ(sumy->spolki[0], suite::D("550"));
    EXPECT_EQ(sumy->spolki[2], suite::D("200"));
    EXPECT_EQ(sumy->art17[5], suite::D("40"));

    // ZnajdzFormularz is called without a copy number here, and the result is used without a null
    // check.
    FormularzDane& pit28 = *z->ZnajdzFormularz(1, QStringLiteral("PIT28"));
    pit28.Oblicz();
    check(pit28, {{27, "550.00"}, {28, "0.00"}, {29, "200.00"}, {55, "40.00"}});
    FormularzDane& spouse = *z->ZnajdzFormularz(2, QStringLiteral("PIT28"));
    spouse.Oblicz();
    check(spouse, {{27, "7.00"}, {29, "0.00"}, {55, "0.00"}});
}

} // namespace pit28b2018_compute_test
