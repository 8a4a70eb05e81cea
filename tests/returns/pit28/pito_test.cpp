// PIT-28 with the PIT/O module itself: the annex's deductions reach the return, and a change
// of the annex recomputes the return, its PIT-28/B revenue first.
#include "Pit28Fixture.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit28test::Env;
using pit28test::pit28Of;

namespace pit28_pito_test {

TEST(Pit28WithPitO, TheAnnexDeductionReachesTheReturnAndRecomputesIt) {
    Env env(true);
    auto z = env.set(1, [](FormularzZestawienie& s) {
        s.nPit28PitO[1] = 1;
        s.nPit28Pit28B[1] = 1;
    });
    FormularzDane& fd = pit28Of(*z);
    FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT28"));
    ASSERT_NE(o, nullptr);
    fd.T(19, QStringLiteral("50000.00"));
    o->T(19, QStringLiteral("700"));
    fd.Oblicz(); // the return asks the annex, which computes first
    EXPECT_EQ(fd.Pole(75), QStringLiteral("700.00"));
    EXPECT_EQ(fd.Pole(143), QStringLiteral("1"));

    // The annex changes and recomputes itself in full: the return follows, with its PIT-28/B
    // revenue taken in first.
    z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), 1)->T(36, QStringLiteral("1000.00"));
    o->T(19, QStringLiteral("900"));
    o->Oblicz(19, 1);
    o->Oblicz();
    EXPECT_EQ(fd.Pole(75), QStringLiteral("900.00"));
    EXPECT_EQ(fd.Pole(26), QStringLiteral("1000.00"));
    EXPECT_EQ(fd.Pole(39), QStringLiteral("51000.00"));
    EXPECT_EQ(fd.Pole(76), QStringLiteral("50100.00"));
}

} // namespace pit28_pito_test
