// The PIT-2K computation on the real record: the identification exchanged with the persons of
// A.1 and A.2, birth dates from the PESEL, the identifier checks, the default kind and the
// corrections of the years, and what expert mode leaves out.
#include "returns/pit2k/Pit2KRecord.h"

#include "forms/sections/data/IdentifierChecks.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using testsupport::Entry;
using testsupport::type;

// The real PIT-2K; every other form holds plain positions.
struct Env : testsupport::ScriptedEnv {
    Env() {
        testsupport::declarePositions(registry);
        pit2k::registerPit2K(registry);
        start();
    }
    // A set of the mode holding PIT/D and PIT-2K of person `kogo`.
    std::unique_ptr<FormularzZestawienie> open(int mode, int kogo = 1, bool ekspert = false) {
        auto z = set();
        z->nSklada = mode;
        z->lPit37[1] = true;
        z->lPit37[2] = mode == 3;
        z->lPitD = z->lPit2K = true;
        z->nPitDKogo = kogo;
        z->nPitDGdzie = 3;
        z->lTrybEksperta = ekspert;
        z->StworzFormularze();
        return z;
    }
};

FormularzDane& pit2K(FormularzZestawienie& z) {
    return *z.ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K"));
}

// What the record holds after the entries are typed one by one and the form is recomputed.
TEST(Pit2KCompute, KindAndYearsAreCorrected) {
    struct Pole {
        int pozycja;
        const char* tekst;
        int sub = 1;
    };
    struct Case {
        const char* name;
        bool ekspert;
        std::vector<Entry> wpisane;
        std::vector<Pole> oczekiwane;
    };
    const Case cases[] = {
        {"fresh record", false, {}, {{9, "1"}, {12, ""}, {13, ""}, {14, ""}}},
        {"fresh record, expert mode", true, {}, {{9, ""}}},
        {"a kind marked stays the only one", false, {{9, "1", 3}}, {{9, ""}, {9, "1", 3}}},
        {"start 1985, no completion", false, {{12, "1985"}}, {{12, "1990"}, {13, ""}}},
        {"start 1985, completion 1995", false, {{12, "1985"}, {13, "1995"}}, {{12, "1990"}, {13, "2002"}}},
        {"start 2005, completion 2003", false, {{12, "2005"}, {13, "2003"}}, {{12, "2005"}, {13, "2005"}}},
        {"completion before the credits", false, {{13, "1999"}}, {{12, ""}, {13, "2002"}}},
        {"credit 2001", false, {{14, "2001"}}, {{14, "2002"}}},
        {"credit 2007", false, {{14, "2007"}}, {{14, "2006"}}},
        {"credit 2004", false, {{14, "2004"}}, {{14, "2004"}}},
        {"credit empty", false, {{14, ""}}, {{14, ""}}},
        {"expert mode corrects nothing",
         true,
         {{12, "1985"}, {13, "1980"}, {14, "2001"}},
         {{9, ""}, {12, "1985"}, {13, "1980"}, {14, "2001"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open(1, 1, c.ekspert);
        FormularzDane& fd = pit2K(*z);
        for (const Entry& e : c.wpisane)
            type(fd, e.position, e.value, e.sub);
        fd.Oblicz();
        for (const Pole& p : c.oczekiwane)
            EXPECT_EQ(fd.Pole(p.pozycja, p.sub), QString::fromUtf8(p.tekst)) << p.pozycja << "/" << p.sub;
    }
}

// Alone there is no A.2: the spouse's positions are neither filled from nor copied to the
// spouse's data, and nothing typed there is checked. Separately they are all three.
TEST(Pit2KCompute, TheSpouseTakesPartOnlyWhereThereIsOne) {
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        Env env;
        auto z = env.open(mode);
        engine::DaneOsobowe& malzonek = z->aDaneOsobowe[2];
        malzonek[3] = QStringLiteral("Kowalska");
        malzonek[14] = QStringLiteral("0");
        malzonek[1] = QStringLiteral("1234563218");
        FormularzDane& fd = pit2K(*z);
        fd.T(6, QStringLiteral("wpisane"));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(6), mode == 1 ? QStringLiteral("wpisane") : QStringLiteral("Kowalska"));
        EXPECT_EQ(fd.Pole(2, 2), mode == 1 ? QString() : QStringLiteral("1234563218"));

        fd.TSub(2, 1, QStringLiteral("0"));
        type(fd, 2, "123", 2);
        EXPECT_EQ(env.dialogs->shown.size(), mode == 1 ? 0u : 1u) << "the spouse's NIP checked";
        EXPECT_EQ(malzonek[1], mode == 1 ? QStringLiteral("1234563218") : QStringLiteral("123"));
        type(fd, 7, "Anna");
        EXPECT_EQ(malzonek[4], mode == 1 ? QString() : QStringLiteral("Anna"));
        EXPECT_EQ(fd.Pole(2, 2), QStringLiteral("123")) << "what was typed stays";
    }
}

// Any typed position sends the whole identification to the set, the representative with it;
// a whole recomputation reads it back unchanged. A.1 is the PIT/D's person. Expert mode
// exchanges the same.
TEST(Pit2KCompute, ATypedFirstNameWritesTheWholeIdentificationOfTheFiler) {
    for (const auto& [kogo, ekspert] : {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(testing::Message() << "kogo " << kogo << (ekspert ? ", expert mode" : ""));
        Env env;
        auto z = env.open(3, kogo, ekspert);
        FormularzDane& fd = pit2K(*z);
        const std::pair<std::pair<int, int>, const char*> forma[] = {
            {{1, 1}, "0"},     {{1, 2}, "1234563218"}, {{1, 3}, "85010112345"},
            {{3, 1}, "Nowak"}, {{5, 1}, "01011985"},   {{16, 1}, "Jan Pełnomocnik"},
        };
        for (const auto& [p, v] : forma)
            fd.TSub(p.first, p.second, QString::fromUtf8(v));
        type(fd, 4, "Ewa");
        const engine::DaneOsobowe& d = z->aDaneOsobowe[kogo];
        const std::pair<int, const char*> dane[] = {
            {14, "0"},  {1, "1234563218"}, {13, "85010112345"},    {3, "Nowak"},
            {4, "Ewa"}, {8, "01011985"},   {26, "Jan Pełnomocnik"}};
        for (const auto& [item, v] : dane)
            EXPECT_EQ(d[item], QString::fromUtf8(v)) << "item " << item;
        EXPECT_TRUE(z->aDaneOsobowe[3 - kogo][4].isEmpty()) << "the other person keeps A.2's";
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(4), QStringLiteral("Ewa"));
        EXPECT_EQ(fd.Pole(16), QStringLiteral("Jan Pełnomocnik"));
        EXPECT_EQ(fd.Pole(1, 3), QStringLiteral("85010112345"));
    }
}

// The birth date follows a PESEL typed or chosen, also in expert mode, where no identifier is
// checked; outside it a wrong PESEL gets its message.
TEST(Pit2KCompute, BirthDatesFromThePeselAlsoInExpertMode) {
    for (const bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        Env env;
        auto z = env.open(2, 1, ekspert);
        FormularzDane& fd = pit2K(*z);
        type(fd, 1, "85010112345", 3);
        EXPECT_EQ(fd.Pole(5), QStringLiteral("01011985")) << "typed PESEL";
        EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("01011985"));
        fd.TSub(2, 3, QStringLiteral("92022912346"));
        type(fd, 2, "1", 1);
        EXPECT_EQ(fd.Pole(8), QStringLiteral("29021992")) << "PESEL chosen for the spouse";
        EXPECT_EQ(z->aDaneOsobowe[2][8], QStringLiteral("29021992"));
        const QString problem = sections::problemPesel(QStringLiteral("92022912346"),
                                                       QStringLiteral("29021992"), z->edition().texts);
        ASSERT_FALSE(problem.isEmpty());
        if (ekspert) {
            EXPECT_TRUE(env.dialogs->shown.empty());
        } else {
            ASSERT_EQ(env.dialogs->shown.size(), 1u);
            EXPECT_EQ(env.dialogs->shown[0].text, problem);
        }
    }
}

} // namespace
