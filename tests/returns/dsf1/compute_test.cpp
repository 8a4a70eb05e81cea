// The DSF-1 computation: the levy on income above the threshold, the purpose of filing, the
// ORD-ZU call on a change of purpose, expert mode, and the identification kept in step with the
// set's personal data.
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/dsf1/Dsf1Record.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using testsupport::Entry;
using testsupport::Expect;
using testsupport::check;
using testsupport::enter;
using testsupport::type;

namespace dsf1_compute_test {

struct Env : testsupport::ScriptedEnv {
    // The same object is given to the registry, so tests read its wywolania to see what text the
    // DSF-1 passed to the annex.
    std::shared_ptr<testsupport::OrdZuStandIn> ordzu = std::make_shared<testsupport::OrdZuStandIn>();
    Env() {
        testsupport::declarePositions(registry);
        dsf1::registerDsf1(registry);
        registry.provide<zeznania::UslugiOrdZu>(ordzu);
        start();
    }
    // A set in `mode` with a DSF-1 of each person.
    std::unique_ptr<FormularzZestawienie> set(int mode) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        // Person 1 always gets a DSF-1; person 2 gets one only when mode is not 1, and dsf1Of(*z,
        // 2) relies on that.
        z->lDsf1[1] = true;
        z->lDsf1[2] = mode != 1;
        // The flags must be set before StworzFormularze, which creates the forms from them.
        z->StworzFormularze();
        return z;
    }
};

// The lookup result is dereferenced, so the person must have a DSF-1 in the set.
FormularzDane& dsf1Of(FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("DSF1"));
}

TEST(Dsf1Compute, TheLevy) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<Expect> expected;
    } cases[] = {
        {"income above the threshold",
         {{18, "1200000.00"}, {19, "50000.00"}},
         {{21, "1150000.00"}, {22, "150000.00"}, {23, "6000.00"}, {25, "6000.00"}}},
        {"deductions above the income",
         {{18, "100000.00"}, {19, "60000.00"}, {20, "50000.00"}},
         {{21, "0.00"}, {22, "0.00"}, {23, "0.00"}, {25, "0.00"}}},
        {"the base in whole złoty, the levy keeps its groszy",
         {{18, "1123456.50"}},
         {{21, "1123456.50"}, {22, "123457.00"}, {23, "4938.28"}, {25, "4938.00"}}},
        {"both deductions count",
         {{18, "1100000.00"}, {19, "30000.00"}, {20, "20000.00"}},
         {{21, "1050000.00"}, {22, "50000.00"}, {23, "2000.00"}, {25, "2000.00"}}},
        {"exactly the threshold", {{18, "1000000.00"}}, {{21, "1000000.00"}, {22, "0.00"}, {23, "0.00"}}},
        {"a grosz above the threshold rounds down",
         {{18, "1000000.49"}},
         {{22, "0.00"}, {23, "0.00"}, {25, "0.00"}}},
        {"foreign tax lowers what is due",
         {{18, "1200000.00"}, {24, "1000.40"}},
         {{23, "8000.00"}, {25, "7000.00"}}},
        {"foreign tax above the levy", {{18, "1200000.00"}, {24, "9000.00"}}, {{23, "8000.00"}, {25, "0.00"}}},
    };
    // 8000.00 less 1000.40 is 6999.60 and is expected as 7000.00, so 25 rounds to the nearest
    // złoty; likewise 0.49 above the threshold gives 22 = 0.00.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Env and set per case keep entries from an earlier case out of this one.
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = dsf1Of(*z);
        enter(fd, c.entries);
        check(fd, c.expected);
    }
}

// Position 5 keeps only "1" or "2"; empty text, "3" or " 2" with a leading space fall back to "1",
// while the annex is called once with the raw typed text.
TEST(Dsf1Compute, PurposeOfFilingAndItsAnnex) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "1"}, {"1", "1"}, {"2", "2"}, {"3", "1"}, {" 2", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Env env;
        auto z = env.set(1);
        FormularzDane& fd = dsf1Of(*z);
        type(fd, 5, c.typed);
        EXPECT_EQ(fd.Pole(5), QString::fromUtf8(c.kept));
        // ASSERT ends the case before wywolania[0] is read if no call was recorded.
        ASSERT_EQ(env.ordzu->wywolania.size(), 1);
        EXPECT_EQ(env.ordzu->wywolania[0], QString::fromUtf8(c.typed)) << "the annex decides on what was typed";
        // Typing another position and recomputing must leave the call count at one.
        type(fd, 18, "5.00");
        fd.Oblicz();
        EXPECT_EQ(env.ordzu->wywolania.size(), 1) << "only a change of the purpose calls the annex";
    }
}

// Each spouse's DSF-1 holds their own identification; the tax office is the taxpayer's when
// settling jointly.
TEST(Dsf1Compute, IdentificationFollowsThePerson) {
    // Only modes other than 1 give person 2 a DSF-1.
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        Env env;
        auto z = env.set(mode);
        // The year and personal data change after the forms exist, so the Oblicz below is what
        // copies them into the spouse's DSF-1.
        z->cRok = QStringLiteral("2019");
        for (int p : {1, 2}) {
            z->aDaneOsobowe[p][3] = p == 1 ? QStringLiteral("Kowalski") : QStringLiteral("Kowalska");
            z->aDaneOsobowe[p][2] = p == 1 ? QStringLiteral("1471") : QStringLiteral("0202");
            z->aDaneOsobowe[p][22] = p == 1 ? QStringLiteral("00-001") : QStringLiteral("00-002");
        }
        FormularzDane& malzonek = dsf1Of(*z, 2);
        malzonek.Oblicz();
        EXPECT_EQ(malzonek.Pole(6), QStringLiteral("Kowalska"));
        EXPECT_EQ(malzonek.Pole(17), QStringLiteral("00-002"));
        EXPECT_EQ(malzonek.Pole(3), QStringLiteral("2019"));
        // Position 4 shows entry 2 of person 1 in mode 2 and of person 2 in mode 3.
        EXPECT_EQ(malzonek.Pole(4), mode == 2 ? QStringLiteral("1471") : QStringLiteral("0202"));

        // Typing writes back: position 4 goes to the same person whose entry 2 it showed, position
        // 7 only to person 2's entry 4, and position 3 to the set's year.
        type(malzonek, 4, "3030");
        EXPECT_EQ(z->aDaneOsobowe[mode == 2 ? 1 : 2][2], QStringLiteral("3030"));
        type(malzonek, 7, "Anna");
        EXPECT_EQ(z->aDaneOsobowe[2][4], QStringLiteral("Anna"));
        EXPECT_EQ(z->aDaneOsobowe[1][4], QString());
        type(malzonek, 3, "2020");
        EXPECT_EQ(z->cRok, QStringLiteral("2020"));
        EXPECT_EQ(z->aDaneOsobowe[2][26], QString()) << "DSF-1 has no contact position";
    }
}

// TSub(1, 1, "1") is set before typing so position 1 takes a PESEL, as "0" selects a NIP in the
// expert test; 44051401359 yields 14051944 (day 14, month 05, 1944) in position 8 and entry 8,
// with the PESEL in entry 13 and "1" in entry 14.
TEST(Dsf1Compute, APeselFillsTheBirthDateAndThePersonalData) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = dsf1Of(*z);
    fd.TSub(1, 1, QStringLiteral("1"));
    type(fd, 1, "44051401359", 3);
    EXPECT_EQ(fd.Pole(8), QStringLiteral("14051944"));
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("44051401359"));
    EXPECT_EQ(z->aDaneOsobowe[1][14], QStringLiteral("1"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("14051944"));
    EXPECT_TRUE(env.dialogs->shown.empty());
}

// In expert mode the typed 21–25 survive recomputation, purpose 7 still becomes "1", and neither
// the short NIP nor the PESEL raises a dialog.
TEST(Dsf1Compute, ExpertModeKeepsTypedAmountsAndWarnsNothing) {
    Env env;
    auto z = env.set(1);
    z->lTrybEksperta = true;
    FormularzDane& fd = dsf1Of(*z);
    for (int n = 21; n <= 25; ++n)
        fd.T(n, QStringLiteral("1.00"));
    fd.TSub(1, 1, QStringLiteral("0"));
    type(fd, 1, "123", 2);
    fd.TSub(1, 1, QStringLiteral("1"));
    type(fd, 1, "12345678901", 3);
    type(fd, 18, "2000000.00");
    type(fd, 5, "7");
    for (int n = 21; n <= 25; ++n)
        EXPECT_EQ(fd.Pole(n), QStringLiteral("1.00")) << n;
    EXPECT_EQ(fd.Pole(5), QStringLiteral("1"));
    EXPECT_TRUE(env.dialogs->shown.empty());

    // After leaving expert mode, "123" is first typed while sub-field 1 still holds "1"; the
    // dialog is checked only after "0" is selected and "123" typed again.
    z->lTrybEksperta = false;
    type(fd, 1, "123", 2);
    fd.TSub(1, 1, QStringLiteral("0"));
    type(fd, 1, "123", 2);
    EXPECT_FALSE(env.dialogs->shown.empty()) << "outside expert mode a bad NIP warns";
    // Recomputation now overwrites 21–23 and 25: 2000000.00 gives 22 = 1000000.00 and 23 =
    // 40000.00, and 25 is 40000.00 less the 1.00 left in 24.
    EXPECT_EQ(fd.Pole(25), QStringLiteral("39999.00")) << "24 keeps the 1.00 typed in expert mode";
}

} // namespace dsf1_compute_test
