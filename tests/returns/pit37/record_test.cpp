// The PIT-37 record: the sub-fields of each position in their declared order (the file
// format), and a set with a PIT-37 that saves and reopens unchanged.
#include "Pit37Fixture.h"

#include "tests/support/RecordTests.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzDanePole;
using pit37test::Env;
using pit37test::pit37Of;
using suite::D;

namespace pit37_record_test {

struct Place {
    int page, field, window;
};

Place placeOf(const FormularzDane& fd, int n, int s) {
    const FormularzDanePole* p = fd.Sub(n, s);
    return p ? Place{p->nStrona, p->nPole, p->nSumator} : Place{0, 0, 0};
}

TEST(Pit37Record, SubFieldCountsByMode) {
    struct Case {
        int mode;
        int position;
        int subFields;
    };
    const Case cases[] = {
        // The spouse's window rows are kept aside on a return of one person: the same counts.
        {1, 106, 13}, {1, 107, 13}, {1, 108, 11}, {1, 109, 11}, {1, 116, 13}, {1, 117, 13}, {1, 118, 11},
        {1, 119, 11}, {3, 106, 13}, {3, 107, 13}, {2, 106, 13}, {2, 107, 13}, {2, 108, 11}, {2, 109, 11},
        {2, 117, 13}, {1, 40, 11},  {1, 44, 11},  {1, 73, 11},  {1, 10, 10},  {1, 1, 3},    {1, 11, 2},
        {1, 55, 1},   {1, 56, 1},   {1, 88, 1},   {1, 89, 1},   {1, 125, 2},  {1, 133, 2},  {1, 143, 2},
        {1, 147, 2},  {1, 4, 0},    {1, 149, 0},  {1, 150, 0},  {1, 151, 1},
    };
    Env env;
    for (int mode : {1, 2, 3}) {
        auto z = env.set(mode);
        const FormularzDane& fd = pit37Of(*z);
        EXPECT_EQ(fd.LiczbaPol(), 151);
        for (const Case& c : cases) {
            if (c.mode != mode) continue;
            EXPECT_EQ(fd.LiczbaSubPol(c.position), c.subFields) << "mode " << mode << " position " << c.position;
        }
    }
}

TEST(Pit37Record, PagesWindowsAndHiddenStores) {
    struct Case {
        int mode, position, sub;
        Place at;
    };
    const Case cases[] = {
        {1, 1, 3, {1, 3, 0}},     {1, 3, 1, {1, 7, 0}},     {1, 5, 1, {1, 8, 0}},     {1, 11, 2, {1, 15, 0}},
        {1, 35, 1, {1, 39, 0}},   {1, 10, 1, {1, 13, 0}},   {1, 10, 10, {1, 1, -1}},  {1, 36, 1, {2, 1, 0}},
        {1, 40, 1, {2, 5, 0}},    {1, 40, 2, {1, 1, 10}},   {1, 40, 3, {1, 6, 10}},   {1, 40, 11, {1, 46, 10}},
        {1, 44, 11, {1, 50, 10}}, {1, 45, 2, {1, 1, 11}},   {1, 64, 11, {1, 46, 16}}, {1, 73, 2, {1, 1, 20}},
        {1, 73, 11, {1, 46, 20}}, {1, 105, 1, {2, 70, 0}},  {1, 106, 1, {3, 1, 0}},   {1, 106, 4, {1, 3, 1}},
        {1, 108, 4, {1, 3, 3}},   {1, 106, 12, {1, 1, -1}}, {1, 107, 2, {1, 1, -1}},  {1, 131, 1, {3, 26, 0}},
        {1, 132, 1, {4, 1, 0}},   {1, 143, 2, {4, 13, 0}},  {1, 148, 2, {4, 21, 0}},  {1, 151, 1, {4, 22, 0}},
        {1, 133, 2, {1, 1, -1}},  {1, 125, 2, {1, 1, -1}},  {2, 106, 4, {1, 5, 1}},   {2, 107, 4, {1, 6, 1}},
        {2, 108, 4, {1, 5, 3}},   {2, 109, 4, {1, 6, 3}},   {2, 117, 11, {1, 20, 2}}, {2, 107, 12, {1, 1, -1}},
    };
    Env env;
    for (int mode : {1, 2}) {
        auto z = env.set(mode);
        const FormularzDane& fd = pit37Of(*z);
        for (const Case& c : cases) {
            if (c.mode != mode) continue;
            const Place p = placeOf(fd, c.position, c.sub);
            EXPECT_TRUE(p.page == c.at.page && p.field == c.at.field && p.window == c.at.window)
                << "mode " << mode << " position " << c.position << " sub-field " << c.sub << ": page " << p.page
                << " field " << p.field << " window " << p.window;
        }
    }
}

TEST(Pit37Record, NumbersAreHeldWithTwoDecimalsAndEmptyPositionsReadNothing) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit37Of(*z);
    fd.P(115, D("1234.5"));
    EXPECT_EQ(fd.Pole(115), QStringLiteral("1234.50"));
    for (int n : {4, 149, 150}) {
        EXPECT_EQ(fd.Pole(n), QString());
        EXPECT_EQ(fd.W(n), 0);
    }
}

// Every sub-field of a computed joint PIT-37 comes back from the saved stream.
TEST(Pit37Record, SavedSetReopensWithEveryPositionEqual) {
    Env env;
    auto z = env.set(2);
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    FormularzDane& fd = pit37Of(*z);
    fd.PSub(40, 2, D("40000"));
    fd.PSub(40, 3, D("20000"));
    fd.P(44, D("5000"));
    fd.P(73, D("30000"));
    fd.PSub(106, 2, D("6000"));
    fd.PSub(107, 12, D("300"));
    fd.T(132, QStringLiteral("0000012345"));
    fd.TSub(133, 2, QStringLiteral("10"));
    fd.Oblicz();

    std::unique_ptr<engine::FormularzZestawienie> copy;
    ASSERT_NO_FATAL_FAILURE(testsupport::zapiszIOtworz(env, *z, copy));
    const FormularzDane& back = pit37Of(*copy);
    ASSERT_NO_FATAL_FAILURE(testsupport::sprawdzTeSamePola(back, fd));
    EXPECT_EQ(back.Pole(113), QStringLiteral("14850.00")); // computed before saving, not empty
}

} // namespace pit37_record_test

namespace pit37_record_test {

// A set whose mode changed: the next computation declares the contribution windows for the new
// mode. On a return of one person the spouse's rows are kept aside, counted nowhere, and come
// back into their window when the spouses settle jointly again.
TEST(Pit37Record, AModeChangeRedeclaresTheContributionWindows) {
    const struct {
        int from, to;
    } cases[] = {{2, 3}, {3, 2}, {2, 1}, {1, 2}};
    Env env;
    for (const auto& c : cases) {
        auto z = env.set(c.from);
        FormularzDane& fd = pit37Of(*z);
        fd.Sub(106, 2)->cZawartosc = QStringLiteral("100.00");
        fd.Sub(116, 3)->cZawartosc = QStringLiteral("20.00");
        z->nSklada = c.to;
        z->ObliczWszystko();
        // Jointly the spouse's rows follow the page field; alone, after the hidden stores.
        const bool joint = c.to == 2;
        EXPECT_EQ(fd.Sub(107, joint ? 2 : 13)->nSumator, joint ? 1 : -101) << c.from << " to " << c.to;
        EXPECT_EQ(fd.Sub(117, joint ? 2 : 13)->nSumator, joint ? 2 : -102) << c.from << " to " << c.to;
        EXPECT_EQ(fd.Pole(106, 2), "100.00") << c.from << " to " << c.to;
        EXPECT_EQ(fd.Pole(116, 3), "20.00") << c.from << " to " << c.to;
        EXPECT_EQ(fd.Sub(106, 2)->nSumator, 1);
        EXPECT_FALSE(pit37::DostosujRekordPIT37(fd));
    }
}

} // namespace pit37_record_test
