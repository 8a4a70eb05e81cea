// The 2018 PIT/MIT record and computation as the 2018 program registers them: 74 positions
// over two pages with four assets in sub-fields 1 to 4, the record's open block, the header
// each copy keeps with the set, the copy count, a copy not shown left alone, and the query of
// September's revenue.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitmit/2018/PitMITRecord.h"
#include "returns/pitmit/PitMITRecord.h"
#include "tests/support/RecordTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using testsupport::type;

struct MitEnv : testsupport::ScriptedEnv {
    MitEnv() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
    // The taxpayer alone with PIT-36 and `kopii` PIT/MIT copies on it; identified by NIP.
    std::shared_ptr<FormularzZestawienie> set(int kopii = 1, bool ekspert = false) {
        std::shared_ptr<FormularzZestawienie> z = ScriptedEnv::set();
        z->nSklada = 1;
        z->lPit36[1] = true;
        z->lTrybEksperta = ekspert;
        z->cRok = QStringLiteral("2018");
        z->aDaneOsobowe[1][14] = QStringLiteral("0");
        z->aDaneOsobowe[1][1] = QStringLiteral("1234563218");
        z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
        z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
        z->aDaneOsobowe[1][8] = QStringLiteral("01011980");
        z->StworzFormularze();
        for (int i = 0; i < kopii; ++i)
            z->DodajFormularz(1, QStringLiteral("PITMIT"), QStringLiteral("PIT36"));
        return z;
    }
};

FormularzDane& kopia(FormularzZestawienie& z, int nr) {
    return *z.ZnajdzFormularz(1, QStringLiteral("PITMIT"), nr, QStringLiteral("PIT36"));
}

TEST(PitMIT2018Record, PositionsPagesAndFields) {
    MitEnv env;
    auto z = env.set();
    FormularzDane& fd = kopia(*z, 1);
    std::map<int, int> subPol{{1, 3}, {3, 0}};
    for (int p = 9; p <= 24; ++p)
        subPol[p] = 4;
    for (int p = 25; p <= 74; ++p)
        subPol[p] = 0;
    testsupport::sprawdzUklad(fd, {.pozycje = 74, .liczbySubPol = subPol, .razem = 73,
                                   .naStronie = {{1, 41}, {2, 32}}, .wOknie = {}, .dwaMiejsca = true});
    const testsupport::MiejscePola miejsca[] = {
        {1, 3, 1, 3, 0}, {2, 1, 1, 4, 0}, {4, 1, 1, 5, 0},   {8, 1, 1, 9, 0},   {9, 1, 1, 10, 0},
        {24, 1, 1, 25, 0}, {9, 2, 1, 26, 0}, {24, 2, 1, 41, 0}, {9, 3, 2, 1, 0}, {12, 3, 2, 4, 0},
        {24, 3, 2, 16, 0}, {9, 4, 2, 17, 0}, {24, 4, 2, 32, 0},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
}

// The record's open block hands the opener the person and the copy from 0 and the return.
TEST(PitMIT2018Record, OpenBlockReopensItsCopy) {
    MitEnv env;
    auto otwarte = std::make_shared<std::vector<std::tuple<int, int, int>>>();
    env.registry.provide<pitmit::OtwieraniePitMIT>(std::make_shared<pitmit::OtwieraniePitMIT>(
        pitmit::OtwieraniePitMIT{[otwarte](int o, int g, int k) {
            otwarte->emplace_back(o, g, k);
            return true;
        }}));
    auto z = env.ScriptedEnv::set();
    z->nSklada = 3;
    z->lPit36L[2] = true;
    z->StworzFormularze();
    for (int i = 0; i < 3; ++i)
        z->DodajFormularz(2, QStringLiteral("PITMIT"), QStringLiteral("PIT36L"));
    z->ZnajdzFormularz(2, QStringLiteral("PITMIT"), 3, QStringLiteral("PIT36L"))->Uruchom();
    EXPECT_EQ(*otwarte, (std::vector<std::tuple<int, int, int>>{{1, 1, 2}}));
}

// A full recompute: copy 1 takes the identifier, year, names and birth date from the set; copy 2
// only the identifier and the year, keeping what was typed in 6 to 8.
TEST(PitMIT2018Compute, FullRecomputeFillsTheHeaderByCopy) {
    MitEnv env;
    auto z = env.set(2);
    for (int nr : {1, 2}) {
        SCOPED_TRACE(nr);
        FormularzDane& fd = kopia(*z, nr);
        fd.TSub(1, 2, QStringLiteral("999"));
        fd.T(4, QStringLiteral("2000"));
        fd.T(6, QStringLiteral("Inny"));
        fd.T(8, QStringLiteral("31121999"));
        fd.Oblicz(0, 1);
        EXPECT_EQ(fd.Pole(1, 2), QStringLiteral("1234563218"));
        EXPECT_EQ(fd.Pole(4), QStringLiteral("2018"));
        EXPECT_EQ(fd.Pole(6), nr == 1 ? QStringLiteral("Nowak") : QStringLiteral("Inny"));
        EXPECT_EQ(fd.Pole(8), nr == 1 ? QStringLiteral("01011980") : QStringLiteral("31121999"));
        EXPECT_EQ(fd.Pole(5), QStringLiteral(" 2"));
    }
}

// A PESEL typed on copy 1 with the PESEL kind: the birth date from it, part A into the set.
TEST(PitMIT2018Compute, PeselTypedOnCopyOneGivesTheBirthDate) {
    MitEnv env;
    auto z = env.set();
    FormularzDane& fd = kopia(*z, 1);
    type(fd, 6, "Kowalski");
    type(fd, 1, "85010112345", 3);
    type(fd, 1, "1", 1);
    EXPECT_EQ(fd.Pole(8), QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QStringLiteral("01011985"));
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("85010112345"));
    EXPECT_EQ(z->aDaneOsobowe[1][14], QStringLiteral("1"));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

// The count of the person's copies on the return, two wide; expert mode keeps a typed one.
TEST(PitMIT2018Compute, CopyCount) {
    for (const bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert);
        MitEnv env;
        auto z = env.set(3, ekspert);
        FormularzDane& fd = kopia(*z, 2);
        fd.T(5, QStringLiteral("7"));
        fd.Oblicz(0, 1);
        EXPECT_EQ(fd.Pole(5), ekspert ? QStringLiteral("7") : QStringLiteral(" 3"));
    }
}

// A copy that is not the shown form keeps a changed value whatever its mark.
TEST(PitMIT2018Compute, ACopyNotShownKeepsItsChangedValue) {
    MitEnv env;
    auto z = env.set();
    FormularzDane& fd = kopia(*z, 1);
    ASSERT_NE(engine::session().oAktywnyFormularzDane, &fd);
    fd.TSub(11, 3, QStringLiteral("0"));
    fd.TSub(12, 3, QStringLiteral("5000"));
    fd.Oblicz(0, 1);
    EXPECT_EQ(fd.Pole(12, 3), QStringLiteral("5000"));
}

TEST(PitMIT2018Compute, SeptembersRevenueOfCopyOne) {
    MitEnv env;
    auto z = env.set(2);
    kopia(*z, 1).T(21, QStringLiteral("1500"));
    kopia(*z, 2).T(21, QStringLiteral("900"));
    EXPECT_EQ(pitmit::rok2018::ODLICZENIAPITMIT(*z, 1, QStringLiteral("PIT36")), suite::D("1500"));
    EXPECT_EQ(pitmit::rok2018::ODLICZENIAPITMIT(*z, 1, QStringLiteral("PIT36L")), suite::D("0"));
    EXPECT_EQ(pitmit::rok2018::ODLICZENIAPITMIT(*z, 2, QStringLiteral("PIT36")), suite::D("0"));
}

} // namespace
