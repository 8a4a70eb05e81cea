// The PIT-28 record: the sub-fields of each position in their declared order (the file
// format), the hooks it installs, and a set with a PIT-28 that saves and reopens unchanged.
#include "Pit28Fixture.h"

#include "returns/common/UslugiZeznan.h"
#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzDanePole;
using pit28test::Env;
using pit28test::pit28Of;
using suite::D;

namespace pit28_record_test {

TEST(Pit28Record, SubFieldCounts) {
    Env env;
    auto z = env.set(1);
    const FormularzDane& fd = pit28Of(*z);
    ASSERT_EQ(fd.LiczbaPol(), 157);
    const std::map<int, int> inne = {{1, 3}, {3, 0}, {6, 12}, {139, 2}, {149, 2}, {152, 2}, {155, 2}, {156, 0}};
    for (int n = 1; n <= 157; ++n) {
        const auto it = inne.find(n);
        EXPECT_EQ(fd.LiczbaSubPol(n), it == inne.end() ? 1 : it->second) << "position " << n;
    }
}

// Page and field of each sub-field, or the hidden store (page 1, field 1, window -1).
TEST(Pit28Record, PagesFieldsAndHiddenStores) {
    struct Case {
        int position, sub, page, field, window;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0},    {1, 3, 1, 3, 0},    {2, 1, 1, 4, 0},    {4, 1, 1, 5, 0},   {5, 1, 1, 6, 0},
        {6, 1, 1, 7, 0},    {6, 3, 1, 9, 0},    {6, 4, 1, 1, -1},   {6, 12, 1, 1, -1}, {7, 1, 1, 10, 0},
        {71, 1, 1, 74, 0},  {72, 1, 2, 1, 0},   {97, 1, 2, 26, 0},  {98, 1, 3, 1, 0},  {124, 1, 3, 27, 0},
        {125, 1, 4, 1, 0},  {139, 1, 4, 15, 0}, {139, 2, 1, 1, -1}, {148, 1, 4, 24, 0}, {149, 2, 4, 26, 0},
        {150, 1, 4, 27, 0}, {152, 2, 4, 30, 0}, {155, 1, 4, 33, 0}, {155, 2, 4, 34, 0}, {157, 1, 5, 1, 0},
    };
    Env env;
    auto z = env.set(1);
    const FormularzDane& fd = pit28Of(*z);
    for (const Case& c : cases) {
        const FormularzDanePole* p = fd.Sub(c.position, c.sub);
        ASSERT_NE(p, nullptr) << "position " << c.position << " sub-field " << c.sub;
        EXPECT_TRUE(p->nStrona == c.page && p->nPole == c.field && p->nSumator == c.window)
            << "position " << c.position << " sub-field " << c.sub << ": page " << p->nStrona << " field "
            << p->nPole << " window " << p->nSumator;
    }
    // Page 1, field 1 is the identifier kind, never one of the hidden stores naming it too.
    EXPECT_EQ(fd.ZnajdzNrPola(1, 1), 1);
    EXPECT_EQ(fd.ZnajdzNrSubPola(1, 1), 1);
}

TEST(Pit28Record, PositionsWithoutDataReadNothing) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit28Of(*z);
    fd.Oblicz();
    for (int n : {3, 156}) {
        EXPECT_EQ(fd.Pole(n), QString());
        EXPECT_EQ(fd.W(n), 0);
    }
    EXPECT_EQ(fd.Pole(139, 2), QString());
}

// The compute and open hooks are installed; PIT-28 keeps no totals windows.
TEST(Pit28Record, InstallsTheComputeAndOpenHooks) {
    Env env;
    for (int mode : {1, 2, 3}) {
        auto z = env.set(mode);
        const FormularzDane& fd = pit28Of(*z);
        EXPECT_TRUE(fd.bOblicz) << mode;
        EXPECT_TRUE(fd.bUruchom) << mode;
        EXPECT_FALSE(fd.bZmienionoDodatkoweSumatory) << mode;
    }
}

// The open hook shows the return of the record's own person (counted from 0), also when the
// set opens its basic return.
TEST(Pit28Record, TheOpenHookOpensThePersonsReturn) {
    Env env;
    const auto otwarte = testsupport::zapisujOtwarcia(env.registry, QStringLiteral("PIT28"));
    auto z = env.set(3);
    pit28Of(*z, 2).Uruchom();
    pit28Of(*z, 1).Uruchom();
    env.set(1)->UruchomPodstawowy(); // the taxpayer's PIT-28 is the set's basic return
    EXPECT_EQ(*otwarte, (std::vector<int>{1, 0, 0}));
}

// Every sub-field of a computed PIT-28, the hidden ones included, comes back from the saved
// stream at its own position and sub-field.
TEST(Pit28Record, SavedSetReopensWithEveryPositionEqual) {
    Env env;
    auto z = env.set(1);
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& fd = pit28Of(*z);
    fd.P(19, D("10000"));
    fd.P(23, D("30000"));
    fd.P(73, D("4000"));
    fd.TSub(1, 2, QStringLiteral("1234563218"));
    fd.TSub(6, 5, QStringLiteral("uzasadnienie"));
    fd.T(138, QStringLiteral("0000012345"));
    fd.TSub(139, 2, QStringLiteral("10"));
    fd.TSub(152, 2, QStringLiteral("1"));
    fd.TSub(155, 2, QStringLiteral("BREXPLPW"));
    fd.T(157, QStringLiteral("Jan Pełnomocnik"));
    fd.Oblicz();

    std::unique_ptr<engine::FormularzZestawienie> copy;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, copy));
    const FormularzDane& back = pit28Of(*copy);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzTeSamePola(back, fd));
    EXPECT_EQ(back.Pole(106), QStringLiteral("4590.00")); // computed before saving, not empty
    EXPECT_EQ(back.Pole(6, 5), QStringLiteral("uzasadnienie"));
    EXPECT_EQ(back.Pole(139, 2), QStringLiteral("10"));
}

} // namespace pit28_record_test
