// The PIT-28/B record: every position's page and field, both partnership blocks, and the
// open block reaching the opener with the person and copy counted from 0.
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace pit28b_record_test {

// Declares the positions, registers PIT-28/B and hands the registry a shared opener before
// start(), so that the test can later replace the opener's callback.
struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<pit28b::OtwieraniePit28B> opener = std::make_shared<pit28b::OtwieraniePit28B>();
    Env() {
        testsupport::declarePositions(registry);
        pit28b::registerPit28B(registry);
        registry.provide<pit28b::OtwieraniePit28B>(opener);
        start();
    }
};

struct Place {
    int page, field;
};

// Where the Part's table puts (position, sub-field); {0, 0} for no such sub-field.
Place expected(int n, int sub) {
    const bool block = n >= 7 && n <= 35;
    if (sub == 2 && !block) return {0, 0};
    if (n <= 35 && sub == 1) return {1, n};
    if (sub == 2) return n <= 16 ? Place{1, n + 29} : Place{2, n - 16};
    return {2, n - 16};
}

TEST(Pit28BRecord, EveryPositionSitsWhereThePagesShowIt) {
    Env env;
    auto z = env.set();
    z->nPit28Pit28B[1] = 1;
    z->StworzFormularze();
    const engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), 1);
    // The record has 48 positions; only positions 7–35 have a second sub-field.
    ASSERT_EQ(fd.LiczbaPol(), 48);
    std::set<std::pair<int, int>> fields;
    for (int n = 1; n <= 48; ++n) {
        ASSERT_EQ(fd.LiczbaSubPol(n), n >= 7 && n <= 35 ? 2 : 1) << n;
        for (int s = 1; s <= fd.LiczbaSubPol(n); ++s) {
            const engine::FormularzDanePole* p = fd.Sub(n, s);
            const Place want = expected(n, s);
            EXPECT_EQ(p->nStrona, want.page) << n << "/" << s;
            EXPECT_EQ(p->nPole, want.field) << n << "/" << s;
            // Every sub-field is set to two decimal places.
            EXPECT_EQ(p->nIlMPPrzecinku, 2) << n << "/" << s;
            fields.insert({p->nStrona, p->nPole});
        }
    }
    // 45 fields on page 1, 32 on page 2, none shared.
    EXPECT_EQ(fields.size(), 77u);
    // The highest field is the last position, 48, placed on page 2 as field 32.
    EXPECT_EQ(*fields.rbegin(), std::make_pair(2, 32));
}

TEST(Pit28BRecord, OpenBlockPassesPersonAndCopyFromZero) {
    Env env;
    auto z = env.set();
    z->nSklada = 2;
    // Two persons are set up, and the second one has three copies.
    z->nPit28Pit28B[2] = 3;
    z->StworzFormularze();
    std::pair<int, int> opened{-1, -1};
    env.opener->UruchomPit28B = [&](int person, int copy) {
        opened = {person, copy};
        return true;
    };
    // Person 2, copy 3 must reach the opener as (1, 2), both counted from 0.
    z->ZnajdzFormularz(2, QStringLiteral("PIT28B"), 3)->Uruchom();
    EXPECT_EQ(opened, std::make_pair(1, 2));
}

} // namespace pit28b_record_test
