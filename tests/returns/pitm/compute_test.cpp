// The PIT/M computation on the real record: rows, caps and rounding of advances, halves, the
// totals PIT-36 takes, expert mode, the identification exchange and the figures handed out.
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/2019/PitMRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::type;

// Registers the declared positions on page one and the real PIT/M record before start(), so that
// each test computes with the record's own rules.
struct Env : testsupport::ScriptedEnv {
    Env() {
        testsupport::declarePositions(registry, testsupport::onPageOne);
        pitm::registerPitM(registry);
        start();
    }
    // A joint set where both spouses have PIT/M.
    std::shared_ptr<FormularzZestawienie> open(bool ekspert = false) {
        // A joint return (nSklada 2) in which only the taxpayer files PIT-36 but both spouses have
        // PIT/M. The personal data feed the annex's identification: entry 14 gives the choice in
        // position 1/1, entry 1 the identifier in 1/2, 3 and 4 the names in positions 3 and 4, and
        // cRok goes to position 2.
        std::shared_ptr<FormularzZestawienie> z = set();
        z->nSklada = 2;
        z->lPit36[1] = true;
        z->lPitM[1] = z->lPitM[2] = true;
        z->lTrybEksperta = ekspert;
        z->cRok = QStringLiteral("2019");
        z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
        z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
        z->aDaneOsobowe[1][14] = QStringLiteral("0");
        z->aDaneOsobowe[1][1] = QStringLiteral("1234563218");
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return z;
    }
};

// Dereferences the found record, so the person must have PIT/M; open() gives one to both persons.
FormularzDane& pitM(FormularzZestawienie& z, int osoba = 1) { return *z.ZnajdzFormularz(osoba, QStringLiteral("PITM")); }

TEST(PitMCompute, RowsSumsHalvesAndTotals) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    };
    // Worked example for "both parts filled": B.1 gives 1000+800 revenue, 300 costs and 1500
    // income. B.2's income of 1500 and advance of 400 halve to 750 and 200. The totals are 52 =
    // 1500+750 = 2250 and 53 = 150+200 = 350.
    const Case cases[] = {
        {"row 2 with income", {{9, "1000.00"}, {10, "400.00"}}, {{11, "600.00"}, {12, "0.00"}, {26, "600.00"}}},
        {"row 2 with a loss", {{9, "0"}, {10, "500.00"}}, {{11, "0.00"}, {12, "500.00"}, {25, "500.00"}, {26, "0.00"}, {52, "0.00"}}},
        {"advance above the revenue", {{14, "2000.00"}, {18, "3000"}}, {{18, "2000.00"}, {27, "2000.00"}, {53, "2000.00"}}},
        {"advance rounded to whole złoty", {{19, "5000.00"}, {23, "1234.56"}}, {{23, "1235.00"}, {27, "1235.00"}}},
        {"advance half rounds away from zero", {{6, "5000.00"}, {8, "100.50"}}, {{8, "101.00"}}},
        {"negative revenue in row 1", {{6, "-100.00"}, {8, "50"}}, {{7, "0.00"}, {8, "0.00"}}},
        {"halves keep groszy", {{36, "1000.02"}, {40, "301.00"}},
         {{48, "1000.02"}, {49, "301.00"}, {50, "500.01"}, {51, "150.50"}, {52, "500.01"}, {53, "150.50"}}},
        {"both parts filled",
         {{6, "1000.00"}, {8, "100"}, {9, "800.00"}, {10, "300.00"}, {13, "50"}, {31, "2000.00"}, {32, "500.00"}, {35, "400"}},
         {{24, "1800.00"}, {25, "300.00"}, {26, "1500.00"}, {27, "150.00"}, {46, "2000.00"}, {47, "500.00"},
          {48, "1500.00"}, {49, "400.00"}, {50, "750.00"}, {51, "200.00"}, {52, "2250.00"}, {53, "350.00"}}},
        {"losses reach no sum",
         {{9, "100.00"}, {10, "600.00"}, {14, "0"}, {15, "200.00"}, {41, "0"}, {42, "300.00"}},
         {{12, "500.00"}, {17, "200.00"}, {44, "300.00"}, {26, "0.00"}, {48, "0.00"}, {52, "0.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment for each case, so no typed amount carries over into the next case.
        Env env;
        auto z = env.open();
        FormularzDane& fd = pitM(*z);
        for (const Entry& e : c.entries)
            type(fd, e.position, e.value);
        for (const Expect& e : c.expected)
            EXPECT_EQ(fd.Pole(e.position), QString::fromUtf8(e.text)) << "position " << e.position;
    }
}

// In expert mode typed amounts are not recomputed: income 11 and total 52 stay empty, and the
// advance keeps its groszy. Positions 2 and 3 are still taken from the set.
TEST(PitMCompute, ExpertModeChangesNoAmountButFollowsTheSet) {
    Env env;
    auto z = env.open(true);
    FormularzDane& fd = pitM(*z);
    type(fd, 9, "1000.00");
    type(fd, 10, "400.00");
    type(fd, 13, "1234.56");
    EXPECT_EQ(fd.Pole(11), QString());
    EXPECT_EQ(fd.Pole(13), QStringLiteral("1234.56"));
    EXPECT_EQ(fd.Pole(52), QString());
    EXPECT_EQ(fd.Pole(3), QStringLiteral("Nowak"));
    EXPECT_EQ(fd.Pole(2), QStringLiteral("2019"));
}

TEST(PitMCompute, IdentificationExchangeWithTheSet) {
    Env env;
    auto z = env.open();
    // Entry 8 feeds position 5, the birth date in day, month, year order.
    z->aDaneOsobowe[1][8] = QStringLiteral("01011980");
    FormularzDane& fd = pitM(*z);
    // Position 1/3 comes back empty because the set has no value in the entry it is read from.
    const std::tuple<int, int, const char*, const char*> pozycje[] = {
        // position, sub-field, typed over, from the set
        {1, 1, "1", "0"},
        {1, 2, "999", "1234563218"},
        {1, 3, "85010112345", ""},
        {2, 1, "2000", "2019"},
        {3, 1, "Inny", "Nowak"},
        {4, 1, "Ewa", "Jan"},
        {5, 1, "31121999", "01011980"}};
    for (const auto& [n, sub, wpisane, zZestawu] : pozycje)
        fd.TSub(n, sub, QString::fromLatin1(wpisane));
    // The refresh replaces every typed-over identification value with the set's value.
    fd.Oblicz(0, 1);
    for (const auto& [n, sub, wpisane, zZestawu] : pozycje)
        EXPECT_EQ(fd.Pole(n, sub), QString::fromLatin1(zZestawu))
            << "a refresh takes the set's data: " << n << "/" << sub;
    // The exchange also runs the other way: typing a surname on the annex writes it into the set.
    type(fd, 3, "Kowalski");
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    // The identifier goes into sub-field 3 before choice 1 selects it. The birth date is then read
    // from its first six digits as year, month and day: 850101 becomes 01011985, stored in entry
    // 8, and the identifier in entry 13.
    type(fd, 1, "85010112345", 3);
    type(fd, 1, "1", 1);
    EXPECT_EQ(fd.Pole(5), QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("85010112345"));
}

TEST(PitMCompute, FiguresHandedOut) {
    Env env;
    auto z = env.open();
    // Figures are read from the spouse's annex: index 0 returns revenue and index 1 the advance.
    FormularzDane& fd = pitM(*z, 2);
    type(fd, 6, "900.00");
    type(fd, 8, "90");
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 2, 0), D("900"));
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 2, 1), D("90"));
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 0, 0), D("0")) << "person 0";
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 1, 0), D("0")) << "the taxpayer's annex is empty";
    // Clearing the flag alone makes both figures zero, while the record stays in the set.
    z->lPitM[2] = false;
    ASSERT_NE(z->ZnajdzFormularz(2, QStringLiteral("PITM")), nullptr);
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 2, 0), D("0")) << "the record stays, the flag rules";
    EXPECT_EQ(pitm::WARTOSCIPITM(*z, 2, 1), D("0"));
}

} // namespace
