// The PIT/DS computation on the real record: section numbers, row results, the attributable
// amounts of part C, part D over every copy, the copy count per return and expert mode.
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace pitds_compute_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

// Each Env builds its own registry, declares the positions, registers PIT/DS and starts, so tests
// share no state; the set it makes has nSklada set to 1 before any copy is attached.
struct Env : testsupport::ScriptedEnv {
    std::unique_ptr<FormularzZestawienie> z;
    Env() {
        testsupport::declarePositions(registry);
        pitds::registerPitDS(registry);
        start();
        z = set();
        z->nSklada = 1;
    }
    // Each call adds one more PITDS copy for the person on the named return; the tests then reach
    // the copies by number in the order they were attached (copy 1, copy 2).
    FormularzDane& attach(int person = 1, const char* zeznanie = "PIT36") {
        FormularzDane* f = z->DodajFormularz(person, QStringLiteral("PITDS"), QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    FormularzDane& copy(int n, int person = 1, const char* zeznanie = "PIT36") {
        return *z->ZnajdzFormularz(person, QStringLiteral("PITDS"), n, QString::fromLatin1(zeznanie));
    }
    // Returns the registered service's four totals for one person's copies on one return, in the
    // order of part D's positions 25 to 28.
    QList<Decimal> sums(int person, const char* zeznanie = "PIT36") {
        return registry.service<zeznania::UslugiPitDS>()->OBLICZSUMYPITDS(*z, person, QString::fromLatin1(zeznanie));
    }
};

inline QList<Decimal> dec(std::initializer_list<const char*> texts) { return suite::Ds(texts); }

TEST(PitDSCompute, SectionNumbersAreTwoDigitsOrEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"5", "05"}, {"12", "12"}, {"0", ""}, {"", ""}, {"abc", ""}, {"105", "105"}};
    // A fresh Env for every value and position, so each result comes from that one entry alone.
    // Positions 9 and 16 are both section numbers, typed into row 2. "5" is padded to "05", while
    // "0", an empty entry and "abc" all give an empty field.
    for (const auto& [typed, shown] : cases)
        for (int position : {9, 16}) {
            Env env;
            FormularzDane& fd = env.attach();
            type(fd, position, typed, 2);
            EXPECT_EQ(fd.Pole(position, 2), QString::fromLatin1(shown)) << typed << " in " << position;
        }
}

// Case 3 traced: a share of 33.5 on revenue 1000 and costs 200 gives 335.00 and 67.00. The
// section's income is 800.00 and the attributable income is 335 - 67 = 268.00. Part D's revenue
// takes 335, not 1000.
TEST(PitDSCompute, RowResultsAndTotals) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, const char*>> typed, expected;
        QList<Decimal> sums;
    };
    const Case cases[] = {
        {"costs above revenue give a negative row income",
         {{11, 3, "1000"}, {12, 3, "1500"}},
         {{13, 3, "-500.00"}, {25, 1, "1000.00"}, {26, 1, "1500.00"}, {27, 1, "0.00"}, {28, 1, "500.00"}},
         dec({"1000", "1500", "0", "500"})},
        {"revenue equal to costs: neither income nor loss",
         {{11, 1, "300"}, {12, 1, "400"}, {19, 2, "400"}, {18, 2, "25"}},
         {{20, 2, "100.00"}, {22, 2, "0.00"}, {23, 2, "400.00"}, {24, 2, "100.00"}, {27, 1, "0.00"}, {28, 1, "0.00"}},
         dec({"400", "400", "0", "0"})},
        {"part C enters with the attributable amounts, not the section's",
         {{19, 1, "1000"}, {21, 1, "200"}, {18, 1, "33.5"}},
         {{20, 1, "335.00"}, {22, 1, "67.00"}, {23, 1, "800.00"}, {24, 1, "268.00"}, {25, 1, "335.00"}},
         dec({"335", "67", "268", "0"})},
    };
    for (const Case& c : cases) {
        Env env;
        FormularzDane& fd = env.attach();
        for (const auto& [n, s, text] : c.typed)
            type(fd, n, text, s);
        for (const auto& [n, s, text] : c.expected)
            EXPECT_EQ(fd.Pole(n, s), QString::fromLatin1(text)) << c.name << ": " << n << "/" << s;
        EXPECT_EQ(env.sums(1), c.sums) << c.name;
    }
}

// Copy 1 has revenue 100 and costs 30. Copy 2 has attributable revenue 50 and costs 200. Copy 1's
// part D sums both copies: 150, 230, no income and a loss of 80. Copy 2's part D stays at zeros.
TEST(PitDSCompute, PartDOfCopyOneFollowsAnEditOnAnyCopy) {
    Env env;
    FormularzDane& first = env.attach();
    FormularzDane& second = env.attach();
    type(first, 11, "100");
    type(first, 12, "30");
    type(second, 20, "50");
    type(second, 22, "200");
    const char* partD[] = {"150.00", "230.00", "0.00", "80.00"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(first.Pole(25 + k), QString::fromLatin1(partD[k])) << 25 + k;
        EXPECT_EQ(second.Pole(25 + k), QStringLiteral("0.00")) << 25 + k;
    }
    EXPECT_EQ(env.sums(1), dec({"150", "230", "0", "80"}));
    // Person 2 has no copies, so every total is zero.
    EXPECT_EQ(env.sums(2), dec({"0", "0", "0", "0"}));
    // A copy number the set lacks is skipped, not counted as an error.
    env.z->nPit36PitDS[1] = 3;
    EXPECT_EQ(env.sums(1), dec({"150", "230", "0", "80"}));
}

// Position 3 shows the person's copy count on that return, padded to two characters. The PIT36L
// copy is counted apart and does not change the PIT36 totals.
TEST(PitDSCompute, CopiesAreCountedPerReturn) {
    Env env;
    env.attach();
    env.attach();
    env.attach(1, "PIT36L");
    for (int n : {1, 2})
        env.copy(n).Oblicz();
    env.copy(1, 1, "PIT36L").Oblicz();
    EXPECT_EQ(env.copy(1).Pole(3), QStringLiteral(" 2"));
    EXPECT_EQ(env.copy(2).Pole(3), QStringLiteral(" 2"));
    EXPECT_EQ(env.copy(1, 1, "PIT36L").Pole(3), QStringLiteral(" 1"));
    type(env.copy(1, 1, "PIT36L"), 11, "70");
    // 70 typed on the PIT36L copy reaches only that return's totals, as revenue 70 and income 70.
    EXPECT_EQ(env.sums(1, "PIT36"), dec({"0", "0", "0", "0"}));
    EXPECT_EQ(env.sums(1, "PIT36L"), dec({"70", "0", "70", "0"}));
}

// TSub stores values without computing. Once Oblicz runs, row 1's typed 123 is kept, and position
// 24 becomes 123 - 45 = 78.00.
TEST(PitDSCompute, AttributableAmountsFollowOnlyTheirRowsShareAndTotals) {
    Env env;
    FormularzDane& fd = env.attach();
    for (int row : {1, 2}) {
        fd.TSub(18, row, QStringLiteral("50"));
        fd.TSub(19, row, QStringLiteral("1000"));
        fd.TSub(21, row, QStringLiteral("400"));
        fd.TSub(20, row, QStringLiteral("123"));
        fd.TSub(22, row, QStringLiteral("45"));
    }
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(20, 1), QStringLiteral("123"));
    EXPECT_EQ(fd.Pole(24, 1), QStringLiteral("78.00"));
    // A share of 10 recomputes only row 2: 1000 becomes 100.00 and 400 becomes 40.00. Row 1 keeps
    // its typed values.
    type(fd, 18, "10", 2);
    EXPECT_EQ(fd.Pole(20, 2), QStringLiteral("100.00"));
    EXPECT_EQ(fd.Pole(22, 2), QStringLiteral("40.00"));
    EXPECT_EQ(fd.Pole(20, 1), QStringLiteral("123"));
    EXPECT_EQ(fd.Pole(22, 1), QStringLiteral("45"));
    // Costs of 1000 at row 1's share of 50 recompute only the attributable costs, to 500.00. The
    // typed attributable revenue of 123 stays.
    type(fd, 21, "1000", 1);
    EXPECT_EQ(fd.Pole(20, 1), QStringLiteral("123"));
    EXPECT_EQ(fd.Pole(22, 1), QStringLiteral("500.00"));
}

// In expert mode the header still follows the set: position 4 shows the stored surname, and
// position 5 writes back into the personal data. The typed copy count " 7" stays, and no row
// result or part D value is computed.
TEST(PitDSCompute, ExpertModeKeepsOnlyTheHeaderInStep) {
    Env env;
    FormularzDane& fd = env.attach();
    env.z->lTrybEksperta = true;
    env.z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    fd.TSub(3, 1, QStringLiteral(" 7"));
    type(fd, 11, "100");
    EXPECT_EQ(fd.Pole(4), QStringLiteral("Nowak"));
    EXPECT_EQ(fd.Pole(3), QStringLiteral(" 7"));
    EXPECT_EQ(fd.Pole(13), QString());
    EXPECT_EQ(fd.Pole(25), QString());
    type(fd, 5, "Anna");
    EXPECT_EQ(env.z->aDaneOsobowe[1][4], QStringLiteral("Anna"));
}

} // namespace pitds_compute_test
