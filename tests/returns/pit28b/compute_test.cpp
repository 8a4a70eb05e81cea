// The PIT-28/B computation: each partnership's revenue and the taxpayer's share of it, C.3 of
// the copy's own two blocks, the annex count, expert mode, and the totals PIT-28 takes.
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace pit28b_compute_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;

// sub selects the partnership block, 1 or 2, within a position.
struct Entry {
    int position, sub;
    const char* text;
};

struct Env : testsupport::ScriptedEnv {
    // Positions are declared before the 2019 PIT-28/B registers, and start runs after both.
    Env() {
        testsupport::declarePositions(registry);
        pit28b::registerPit28B(registry);
        start();
    }
    // A set of the mode with `copies` PIT-28/B copies of each person.
    std::unique_ptr<FormularzZestawienie> withCopies(int mode, int copies) const {
        auto z = set();
        z->nSklada = mode;
        // Both persons get the same number of copies, whatever the mode.
        for (int p = 1; p <= 2; ++p)
            z->nPit28Pit28B[p] = copies;
        z->StworzFormularze();
        return z;
    }
};

FormularzDane& copy(FormularzZestawienie& z, int nr, int person = 1) {
    FormularzDane* f = z.ZnajdzFormularz(person, QStringLiteral("PIT28B"), nr);
    EXPECT_NE(f, nullptr);
    return *f;
}

// Each entry is stored with TSub and then computed for that position and sub before the next
// entry.
void enter(FormularzDane& fd, const std::vector<Entry>& typed) {
    for (const Entry& e : typed) {
        fd.TSub(e.position, e.sub, QString::fromLatin1(e.text));
        fd.Oblicz(e.position, e.sub);
    }
}

TEST(Pit28BCompute, PartnershipRevenueAndTheTaxpayersShare) {
    struct Case {
        const char* name;
        std::vector<Entry> typed, expected;
    };
    // Worked figures: in case two the rates give 100 + 200 + 300 + 400 = 1000, and half of that is
    // 23 = 500. C.3 at 36 to 47 mirrors 24 to 35 because block 2 is empty. In the C.3 case, 1000
    // at 10% plus 1000 at 20% gives 38 = 300.
    const Case cases[] = {
        {"share 33.33 of one rate, rounded to grosze",
         {{9, 1, "33.33"}, {11, 1, "1234.57"}},
         {{10, 1, "1234.57"}, {23, 1, "411.48"}, {24, 1, "411.48"}, {36, 1, "411.48"}, {23, 2, "0.00"}}},
        {"both rows add into the revenue; each rate keeps its column",
         {{9, 1, "50"}, {11, 1, "100"}, {16, 1, "200"}, {17, 1, "300"}, {22, 1, "400"}},
         {{10, 1, "1000.00"}, {23, 1, "500.00"}, {24, 1, "50.00"}, {29, 1, "100.00"}, {30, 1, "150.00"},
          {35, 1, "200.00"}, {36, 1, "50.00"}, {41, 1, "100.00"}, {42, 1, "150.00"}, {47, 1, "200.00"}}},
        {"a share of 0 gives nothing to the taxpayer",
         {{9, 1, "0"}, {11, 1, "1000"}, {22, 1, "500"}},
         {{10, 1, "1500.00"}, {23, 1, "0.00"}, {24, 1, "0.00"}, {35, 1, "0.00"}, {36, 1, "0.00"}, {47, 1, "0.00"}}},
        {"an empty share gives nothing to the taxpayer",
         {{11, 2, "1000"}},
         {{10, 2, "1000.00"}, {23, 2, "0.00"}, {24, 2, "0.00"}, {36, 1, "0.00"}}},
        {"C.3 adds both blocks rate by rate",
         {{9, 1, "10"}, {13, 1, "1000"}, {9, 2, "20"}, {13, 2, "1000"}, {20, 2, "500"}},
         {{26, 1, "100.00"}, {26, 2, "200.00"}, {38, 1, "300.00"}, {33, 2, "100.00"}, {45, 1, "100.00"}}},
        {"an empty second block adds nothing",
         {{9, 1, "100"}, {12, 1, "70"}, {18, 1, "30"}},
         {{37, 1, "70.00"}, {43, 1, "30.00"}, {10, 2, "0.00"}, {25, 2, "0.00"}}},
    };
    for (const Case& c : cases) {
        Env env;
        auto z = env.withCopies(1, 1);
        FormularzDane& fd = copy(*z, 1);
        enter(fd, c.typed);
        for (const Entry& e : c.expected)
            EXPECT_EQ(fd.Pole(e.position, e.sub), QString::fromLatin1(e.text))
                << c.name << ": " << e.position << "/" << e.sub;
    }
}

TEST(Pit28BCompute, AnnexCountIsTwoCharactersWide) {
    // Position 6 is read on the last copy, and arg(copies, 2) right-aligns it to width 2: " 1", "
    // 3", "12".
    for (const int copies : {1, 3, 12}) {
        Env env;
        auto z = env.withCopies(1, copies);
        FormularzDane& fd = copy(*z, copies);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(6), QStringLiteral("%1").arg(copies, 2)) << copies;
    }
}

TEST(Pit28BCompute, ExpertModeOnlyKeepsTheIdentificationWithTheSet) {
    Env env;
    auto z = env.withCopies(1, 2);
    FormularzDane& fd = copy(*z, 1);
    // Expert mode is turned on after the copy is found; the pre-filled computed positions still
    // keep 7.00.
    z->lTrybEksperta = true;
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    for (const int n : {6, 10, 23, 24, 35, 36, 47})
        fd.TSub(n, 1, QStringLiteral("7.00"));
    enter(fd, {{9, 1, "50"}, {11, 1, "1000"}});
    for (const int n : {6, 10, 23, 24, 35, 36, 47})
        EXPECT_EQ(fd.Pole(n), QStringLiteral("7.00")) << n;
    EXPECT_EQ(fd.Pole(3), QStringLiteral("Nowak"));
}

TEST(Pit28BCompute, IdentificationTypedGoesToTheSetOtherwiseComesFromIt) {
    Env env;
    // Mode 2 with one copy each. The spouse's copy takes positions 1 and 4 from personal data
    // entries 1 and 4, and takes position 2 from cRok.
    auto z = env.withCopies(2, 1);
    z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    FormularzDane& fd = copy(*z, 1, 2);
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(1), QStringLiteral("1234563218"));
    EXPECT_EQ(fd.Pole(4), QStringLiteral("Anna"));
    EXPECT_EQ(fd.Pole(2), z->cRok);
    enter(fd, {{3, 1, "Kowalska"}});
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Kowalska"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QString());
}

TEST(Pit28BCompute, TotalsAddEveryCopyOfThePersonOnly) {
    Env env;
    // Worked totals: block 1 gives 1000 × 50% = 500 on copy 1 and 500 × 10% = 50 on copy 2, so
    // spolki[0] = 550. Block 2's 40 at 100% in position 22 is row 2's sixth rate, so art17[5] =
    // 40. The spouse's 9 at 100% in position 16 gives spolki[5] = 9.
    auto z = env.withCopies(2, 2);
    // Three partnerships on the taxpayer's two copies, one on the spouse's first.
    enter(copy(*z, 1), {{9, 1, "50"}, {11, 1, "1000"}, {9, 2, "100"}, {22, 2, "40"}});
    enter(copy(*z, 2), {{9, 1, "10"}, {11, 1, "500"}});
    enter(copy(*z, 1, 2), {{9, 1, "100"}, {16, 1, "9"}});
    EXPECT_EQ(copy(*z, 2).Pole(36), QStringLiteral("50.00"));
    EXPECT_EQ(copy(*z, 2).Pole(47), QStringLiteral("0.00"));
    const auto taxpayer = pit28b::SUMYPIT28B(*z, 1);
    ASSERT_TRUE(taxpayer);
    EXPECT_EQ(taxpayer->spolki[0], D("550"));
    EXPECT_EQ(taxpayer->art17[5], D("40"));
    EXPECT_EQ(taxpayer->spolki[5], D("0"));
    const auto spouse = pit28b::SUMYPIT28B(*z, 2);
    ASSERT_TRUE(spouse);
    EXPECT_EQ(spouse->spolki[5], D("9"));
    EXPECT_EQ(spouse->spolki[0], D("0"));
}

TEST(Pit28BCompute, APersonWithoutCopiesHasNoTotals) {
    Env env;
    // With zero copies, SUMYPIT28B yields an empty result for both persons.
    auto z = env.withCopies(1, 0);
    EXPECT_FALSE(pit28b::SUMYPIT28B(*z, 1));
    EXPECT_FALSE(pit28b::SUMYPIT28B(*z, 2));
}

} // namespace pit28b_compute_test
