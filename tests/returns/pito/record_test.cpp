// The PIT/O record: its positions and their page bindings, the values no page shows, and the
// open block's main-return number.
#include "PitOFixture.h"

#include <gtest/gtest.h>
#include <set>

using namespace pitotest;

namespace pito_record_test {

TEST(PitORecord, FreshRecordIsEmptyAndMissingSubFieldsReadEmpty) {
    Env env;
    auto z = env.open(1);
    FormularzDane& o = annex(*z);
    EXPECT_EQ(o.LiczbaPol(), 60);
    for (int n = 1; n <= 60; ++n)
        for (int s = 1; s <= o.LiczbaSubPol(n); ++s)
            EXPECT_TRUE(o.Pole(n, s).isEmpty()) << n << "/" << s;
    // Position 23 has only one sub-field, so sub-field 2 does not exist; reading it still yields
    // an empty string and a zero Decimal.
    EXPECT_EQ(o.Pole(23, 2), QString());
    EXPECT_EQ(o.WSub(23, 2), Decimal());
}

TEST(PitORecord, SubFieldsBoundToTheirPageFields) {
    Env env;
    auto z = env.open(1);
    const FormularzDane& o = annex(*z);
    struct Case {
        int position, sub, page, field;
    };
    const Case cases[] = {
        {1, 1, 1, 1},  {1, 3, 1, 3},  {2, 3, 1, 6},  {3, 1, 1, 7},  {4, 1, 1, 8},   {10, 1, 1, 14},
        {11, 1, 1, 15}, {31, 2, 1, 36}, {33, 1, 1, 38}, {35, 1, 1, 40}, {36, 1, 2, 1},  {40, 1, 2, 5},
        {42, 1, 2, 7},  {45, 2, 2, 11}, {46, 1, 2, 12}, {49, 1, 2, 15}, {50, 1, 2, 16}, {52, 5, 2, 30},
        {53, 1, 3, 1},  {54, 5, 3, 10}, {55, 1, 3, 11}, {57, 8, 3, 34}, {58, 1, 4, 1},  {60, 8, 4, 24},
    };
    for (const Case& c : cases) {
        const engine::FormularzDanePole* p = o.Sub(c.position, c.sub);
        ASSERT_NE(p, nullptr) << c.position << "/" << c.sub;
        EXPECT_EQ(p->nStrona, c.page) << c.position << "/" << c.sub;
        EXPECT_EQ(p->nPole, c.field) << c.position << "/" << c.sub;
        // An nSumator of 0 marks a sub-field shown on a page; the unshown ones carry -1, as the
        // next test checks.
        EXPECT_EQ(p->nSumator, 0) << c.position << "/" << c.sub;
    }
    // Every field of the four pages shows exactly one sub-field.
    const int fields[] = {40, 30, 34, 24};
    // The multiset counts every binding and the set counts only distinct fields, so both equal the
    // page's field count only if each field is bound exactly once; for page 2 that is 30 bindings
    // on 30 different fields.
    for (int page = 1; page <= 4; ++page) {
        std::multiset<int> bound;
        for (const auto& subs : o.aPole)
            for (const auto& p : subs)
                if (p.nSumator == 0 && p.nStrona == page) bound.insert(p.nPole);
        EXPECT_EQ(int(bound.size()), fields[page - 1]) << "page " << page;
        EXPECT_EQ(int(std::set<int>(bound.begin(), bound.end()).size()), fields[page - 1]) << "page " << page;
    }
}

TEST(PitORecord, UnshownValuesStayOffThePages) {
    Env env;
    auto z = env.open(1);
    const FormularzDane& o = annex(*z);
    // These sub-fields carry nSumator -1, so the per-page count above leaves them out.
    for (const auto& [n, s] : {std::pair{25, 2}, std::pair{41, 2}, std::pair{42, 2}, std::pair{41, 3}, std::pair{42, 3}}) {
        ASSERT_NE(o.Sub(n, s), nullptr) << n << "/" << s;
        EXPECT_EQ(o.Sub(n, s)->nSumator, -1) << n << "/" << s;
    }
    EXPECT_EQ(o.LiczbaSubPol(41), 3);
    EXPECT_EQ(o.LiczbaSubPol(23), 1);
}

TEST(PitORecord, SavedSetKeepsEverySubFieldIncludingTheUnshownOnes) {
    Env env;
    auto z = env.open(2, "PIT37", 2);
    const std::array<std::array<int, 2>, 5> subs{{{25, 2}, {41, 3}, {31, 2}, {55, 8}, {54, 5}}};
    for (int copy = 1; copy <= 2; ++copy)
        for (const auto& [n, s] : subs)
            annex(*z, 1, copy).TSub(n, s, QStringLiteral("%1.%2%3").arg(n).arg(s).arg(copy));
    // The stream is read back into a fresh set, so the values must survive the export and import
    // round trip.
    const suite::Value stream(z->Eksportuj());
    auto back = env.set();
    ASSERT_TRUE(back->Importuj(stream));
    for (int copy = 1; copy <= 2; ++copy)
        for (const auto& [n, s] : subs)
            EXPECT_EQ(annex(*back, 1, copy).Pole(n, s), QStringLiteral("%1.%2%3").arg(n).arg(s).arg(copy));
}

TEST(PitORecord, OpenBlockPassesPersonReturnAndCopyCountedFromZero) {
    Env env;
    std::vector<std::array<int, 3>> calls;
    // The provided open service records every call and reports success, so the test sees exactly
    // the arguments passed.
    env.registry.provide<pito::OtwieraniePitO>(std::make_shared<pito::OtwieraniePitO>(pito::OtwieraniePitO{
        [&](int p, int n, int c) {
            calls.push_back({p, n, c});
            return true;
        }}));
    for (const char* kod : {"PIT36", "PIT37", "PIT28", "PIT36L"}) {
        auto z = env.open(3, kod, 2);
        annex(*z, 2, 2, kod).Uruchom();
    }
    // Person 2 and copy 2 arrive as 1, counted from zero. The returns PIT36, PIT37, PIT28 and
    // PIT36L arrive as 1 to 4, in that order.
    EXPECT_EQ(calls, (std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}}));
}

} // namespace pito_record_test
