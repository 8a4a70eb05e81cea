// The PIT/B and PIT/BR records: positions, their page bindings and the open block's arguments.
#include "BusinessFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace bizfixture;

namespace pitb_record_test {

// Maps a record position and sub-field to the page it shows on and its field number on that page.
struct Binding {
    int position, sub, page, field;
};

// Every field of each page shows exactly one sub-field, and the listed ones their fields.
void expectBindings(const FormularzDane& fd, const std::vector<Binding>& bindings, const std::vector<int>& fields) {
    // Each listed sub-field must exist, sit on its page and field, and keep two decimal places.
    for (const Binding& b : bindings) {
        const engine::FormularzDanePole* p = fd.Sub(b.position, b.sub);
        ASSERT_NE(p, nullptr) << b.position << "/" << b.sub;
        EXPECT_EQ(p->nStrona, b.page) << b.position << "/" << b.sub;
        EXPECT_EQ(p->nPole, b.field) << b.position << "/" << b.sub;
        EXPECT_EQ(p->nIlMPPrzecinku, 2) << b.position << "/" << b.sub;
    }
    // For page p, fields[p-1] is the expected count. A multiset of that size equal to the set
    // 1..count means each field is bound exactly once, because a duplicate would make the multiset
    // larger than the set. For PIT/B, {32, 13} means fields 1 to 32 on page one and 1 to 13 on
    // page two.
    for (int page = 1; page <= int(fields.size()); ++page) {
        std::multiset<int> bound;
        for (const auto& subs : fd.aPole)
            for (const auto& p : subs)
                if (p.nStrona == page) bound.insert(p.nPole);
        EXPECT_EQ(int(bound.size()), fields[page - 1]) << "page " << page;
        EXPECT_EQ(std::set<int>(bound.begin(), bound.end()), [&] {
            std::set<int> all;
            for (int f = 1; f <= fields[page - 1]; ++f)
                all.insert(f);
            return all;
        }()) << "page " << page;
    }
}

TEST(BusinessRecords, PitBBindsTwoPartnershipBlocksOnPageOne) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITB", 1);
    const FormularzDane& b = copyOf(*z, "PITB");
    EXPECT_EQ(b.LiczbaPol(), 34);
    for (int n = 1; n <= 34; ++n)
        EXPECT_EQ(b.LiczbaSubPol(n), n >= 11 && n <= 21 ? 2 : 1) << n;
    // Block 2 of positions 11 to 21 takes fields 22 to 32 of page one, and position 22 opens page
    // two.
    expectBindings(b,
                   {{1, 1, 1, 1}, {3, 1, 1, 3}, {10, 1, 1, 10}, {11, 1, 1, 11}, {11, 2, 1, 22}, {15, 2, 1, 26},
                    {21, 1, 1, 21}, {21, 2, 1, 32}, {22, 1, 2, 1}, {26, 1, 2, 5}, {34, 1, 2, 13}},
                   {32, 13});
}

TEST(BusinessRecords, PitBRKeepsThreeResearchUnitsAndThreePositionsOffThePages) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITBR", 1);
    const FormularzDane& r = copyOf(*z, "PITBR");
    EXPECT_EQ(r.LiczbaPol(), 74);
    for (int n = 1; n <= 74; ++n) {
        // Position 3 and positions 73 and 74 have no sub-fields, and the unit positions 63 to 72
        // have three each.
        const int subs = n == 3 || n >= 73 ? 0 : n >= 63 ? 3 : 1;
        EXPECT_EQ(r.LiczbaSubPol(n), subs) << n;
    }
    // Unit 1 is on page three at fields 12 to 21, unit 2 on page four at 1 to 10, and unit 3 at 11
    // to 20.
    expectBindings(r,
                   {{1, 1, 1, 1},   {2, 1, 1, 2},   {4, 1, 1, 3},   {5, 1, 1, 4},   {32, 1, 1, 31}, {33, 1, 2, 1},
                    {43, 1, 2, 11}, {51, 1, 2, 19}, {52, 1, 3, 1},  {62, 1, 3, 11}, {63, 1, 3, 12}, {72, 1, 3, 21},
                    {63, 2, 4, 1},  {72, 2, 4, 10}, {63, 3, 4, 11}, {72, 3, 4, 20}},
                   {31, 19, 21, 20});
    // Positions without sub-fields read as empty text and a zero value.
    EXPECT_EQ(r.Pole(73), QString());
    EXPECT_EQ(r.W(3), Decimal());
}

TEST(BusinessRecords, OpenBlocksPassPersonReturnAndCopyCountedFromZero) {
    Env env;
    // Each callback records its own arguments and returns true, so the order of calls follows the
    // two loops.
    std::vector<std::array<int, 4>> calls; // annex (0 PIT/B, 1 PIT/BR), person, return, copy
    env.registry.provide<pitb::OtwieraniePitB>(std::make_shared<pitb::OtwieraniePitB>(pitb::OtwieraniePitB{
        [&](int p, int r, int c) {
            calls.push_back({0, p, r, c});
            return true;
        }}));
    env.registry.provide<pitbr::OtwieraniePitBR>(std::make_shared<pitbr::OtwieraniePitBR>(pitbr::OtwieraniePitBR{
        [&](int p, int r, int c) {
            calls.push_back({1, p, r, c});
            return true;
        }}));
    auto z = env.open(3);
    for (const char* kod : {"PIT36", "PIT36L"})
        for (const char* annex : {"PITB", "PITBR"}) {
            // Under each return the copy and person numbered 2 each reach the callback as 1,
            // counted from zero, with the return as 0 for PIT36 and 1 for PIT36L.
            Env::attach(*z, annex, 2, 2, kod);
            copyOf(*z, annex, 2, 2, kod).Uruchom();
        }
    EXPECT_EQ(calls, (std::vector<std::array<int, 4>>{{0, 1, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}));
}

TEST(BusinessRecords, SavedSetKeepsBothPartnershipBlocksAndEveryResearchUnit) {
    Env env;
    auto z = env.open();
    Env::attach(*z, "PITB", 2);
    Env::attach(*z, "PITBR", 1);
    copyOf(*z, "PITB", 2).TSub(11, 2, QStringLiteral("Spółka B"));
    copyOf(*z, "PITBR").TSub(63, 3, QStringLiteral("Instytut C"));
    auto back = env.set();
    // Export and import round-trip the set, which must keep a block-2 partnership name and a
    // unit-3 name.
    ASSERT_TRUE(back->Importuj(suite::Value(z->Eksportuj())));
    EXPECT_EQ(copyOf(*back, "PITB", 2).Pole(11, 2), QStringLiteral("Spółka B"));
    EXPECT_EQ(copyOf(*back, "PITBR").Pole(63, 3), QStringLiteral("Instytut C"));
}

} // namespace pitb_record_test
