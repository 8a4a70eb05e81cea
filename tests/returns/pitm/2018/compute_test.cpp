// The 2018 PIT/M record and computation as the 2018 program registers them: the record's
// layout and what it saves, rows with their caps and whole-złoty advances, the halves, the
// identification exchange with the set, the identifier checks, and the figures PIT-36 reads
// through the registry.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit36/Pit36Services.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/RecordTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
    // Spouses settling jointly, both with PIT/M; the taxpayer identified by NIP.
    std::shared_ptr<FormularzZestawienie> set(bool ekspert = false) {
        std::shared_ptr<FormularzZestawienie> z = ScriptedEnv::set();
        z->nSklada = 2;
        z->lPit36[1] = true;
        z->lPitM[1] = z->lPitM[2] = true;
        z->lTrybEksperta = ekspert;
        z->cRok = QStringLiteral("2018");
        z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
        z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
        z->aDaneOsobowe[1][8] = QStringLiteral("01011980");
        z->aDaneOsobowe[1][14] = QStringLiteral("0");
        z->aDaneOsobowe[1][1] = QStringLiteral("1234563218");
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return z;
    }
};

FormularzDane& pitM(FormularzZestawienie& z, int osoba = 1) {
    return *z.ZnajdzFormularz(osoba, QStringLiteral("PITM"));
}

TEST(PitM2018Record, LayoutAndSavedFields) {
    {
        Env env;
        auto z = env.set();
        testsupport::sprawdzUklad(pitM(*z), {.pozycje = 53, .liczbySubPol = {{1, 3}}, .razem = 55,
                                             .naStronie = {{1, 55}}, .wOknie = {}, .dwaMiejsca = true});
    }
    testsupport::sprawdzZapisKazdegoPola<Env>(QStringLiteral("PITM"), 53, 13, {});
}

// Figures worked from the form's rules: income and loss of a row from revenue and costs, the
// advance capped at the row's revenue and rounded to whole złoty, halves of B.2 with groszy.
TEST(PitM2018Compute, RowsCapsHalvesAndTotals) {
    Env env;
    testsupport::sprawdzPrzypadki(
        env, QStringLiteral("PITM"),
        {
            {"B.1 row 2 with a loss, kept out of every total",
             {{9, "1000.00"}, {10, "1500.00"}},
             {{11, "0.00"}, {12, "500.00"}, {24, "1000.00"}, {25, "1500.00"}, {26, "0.00"}, {52, "0.00"}}},
            {"advance above a small revenue",
             {{9, "100.00"}, {13, "250.60"}},
             {{13, "100.00"}, {27, "100.00"}, {53, "100.00"}}},
            {"advance below the revenue, to whole złoty",
             {{9, "1000.00"}, {13, "250.60"}},
             {{13, "251.00"}, {27, "251.00"}, {53, "251.00"}}},
            {"advance of a row without revenue", {{18, "75"}, {45, "40"}}, {{18, "0.00"}, {45, "0.00"}, {27, "0.00"}}},
            {"half of B.2's advance keeps its groszy",
             {{28, "1000.00"}, {30, "101"}},
             {{29, "1000.00"}, {49, "101.00"}, {50, "500.00"}, {51, "50.50"}, {52, "500.00"}, {53, "50.50"}}},
        });
}

// The surname typed on the annex goes to the set; a full recompute takes the set's data again.
// A blank PESEL typed keeps the birth date.
TEST(PitM2018Compute, IdentificationFollowsTheSet) {
    Env env;
    auto z = env.set();
    FormularzDane& fd = pitM(*z);
    fd.Oblicz(0, 1);
    EXPECT_EQ(fd.Pole(2), QStringLiteral("2018"));
    EXPECT_EQ(fd.Pole(1, 2), QStringLiteral("1234563218"));

    type(fd, 3, "Kowalski");
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
    fd.T(3, QStringLiteral("Inny"));
    fd.Oblicz(0, 1);
    EXPECT_EQ(fd.Pole(3), QStringLiteral("Kowalski"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));

    type(fd, 1, "1", 1);
    type(fd, 1, "", 3);
    EXPECT_EQ(fd.Pole(5), QStringLiteral("01011980"));
    type(fd, 1, "85010112345", 3);
    EXPECT_EQ(fd.Pole(5), QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("01011985"));
}

// A PESEL of five digits raises the notice, but not in expert mode; the amounts are computed
// either way outside expert mode.
TEST(PitM2018Compute, InvalidPeselNoticeOnlyOutsideExpertMode) {
    for (const bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        Env env;
        auto z = env.set(ekspert);
        FormularzDane& fd = pitM(*z);
        type(fd, 1, "1", 1);
        env.dialogs->shown.clear();
        type(fd, 1, "12345", 3);
        EXPECT_EQ(env.dialogs->shown.empty(), ekspert);
    }
}

// What PIT-36 reads of the annex, through the service the registration provides.
TEST(PitM2018Compute, FiguresPit36Reads) {
    Env env;
    auto z = env.set();
    pit36::UslugiPitM* m = env.registry.service<pit36::UslugiPitM>();
    ASSERT_NE(m, nullptr);
    FormularzDane& fd = pitM(*z, 2);
    type(fd, 6, "900.00");
    type(fd, 8, "90");
    const struct {
        const char* what;
        int osoba, co;
        const char* expected;
    } cases[] = {
        {"income", 2, 0, "900"}, {"advance", 2, 1, "90"}, {"any other kind", 2, 7, "90"},
        {"person 0", 0, 0, "0"}, {"an empty annex", 1, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m->WARTOSCIPITM(*z, c.osoba, c.co), D(c.expected)) << c.what;

    z->lPitM[2] = false;
    ASSERT_NE(z->ZnajdzFormularz(2, QStringLiteral("PITM")), nullptr);
    EXPECT_EQ(m->WARTOSCIPITM(*z, 2, 0), D("0")) << "the flag rules, not the record";

    auto bez = env.ScriptedEnv::set();
    bez->nSklada = 1;
    bez->lPit36[1] = true;
    bez->StworzFormularze();
    ASSERT_EQ(bez->ZnajdzFormularz(1, QStringLiteral("PITM")), nullptr);
    bez->lPitM[1] = true;
    EXPECT_EQ(m->WARTOSCIPITM(*bez, 1, 0), D("0")) << "a flag without a record";
}

} // namespace
