// The PIT/MIT record and computation: identification by copy, the copy count and expert mode.
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitmit/2019/PitMITRecord.h"
#include "returns/pitmit/PitMITRecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

namespace pitmit_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using testsupport::type;

// Declares the positions and registers the PIT/MIT record before start(), and only then creates a
// set. The set has one person with the year 2019 and personal slots 1, 3, 4, 8, 13 and 14, which
// the refresh reads and typing writes back.
struct MitEnv : testsupport::ScriptedEnv {
    std::unique_ptr<FormularzZestawienie> z;
    MitEnv() {
        testsupport::declarePositions(registry);
        pitmit::registerPitMIT(registry);
        start();
        z = set();
        z->nSklada = 1;
        z->cRok = QStringLiteral("2019");
        engine::DaneOsobowe& d = z->aDaneOsobowe[1];
        d[1] = QStringLiteral("1234563218");
        d[3] = QStringLiteral("Kowalski");
        d[4] = QStringLiteral("Jan");
        d[8] = QStringLiteral("15051975");
        d[13] = QString();
        d[14] = QStringLiteral("0");
    }
    // Each call adds one more copy for person 1 under the given return, so two calls give copies 1
    // and 2 of the same return.
    FormularzDane& attach(const char* zeznanie = "PIT36") {
        FormularzDane* f = z->DodajFormularz(1, QStringLiteral("PITMIT"), QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST(PitMIT, RefreshFillsTheWholeIdentificationOnCopyOneOnly) {
    MitEnv env;
    FormularzDane& first = env.attach();
    FormularzDane& second = env.attach();
    second.T(6, QStringLiteral("typed"));
    second.T(4, QStringLiteral("2000"));
    first.Oblicz();
    second.Oblicz();
    // Each case is (position, sub-field, expected on copy 1, expected on copy 2). The year
    // overwrites the "2000" typed on copy 2, and position 5 shows the count of two copies as " 2"
    // on both. Position 6 keeps "typed" on copy 2, while positions 7 and 8 are filled only on copy
    // 1.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 1, "0", "0"},         {1, 2, "1234563218", "1234563218"}, {4, 1, "2019", "2019"},
        {5, 1, " 2", " 2"},       {6, 1, "Kowalski", "typed"},        {7, 1, "Jan", ""},
        {8, 1, "15051975", ""},
    };
    for (const auto& [n, s, onFirst, onSecond] : cases) {
        EXPECT_EQ(first.Pole(n, s), QString::fromLatin1(onFirst)) << n << "/" << s;
        EXPECT_EQ(second.Pole(n, s), QString::fromLatin1(onSecond)) << n << "/" << s;
    }
    EXPECT_EQ(first.Pole(3), QString());
}

TEST(PitMIT, TypedIdentificationGoesToThePerson) {
    MitEnv env;
    FormularzDane& first = env.attach();
    FormularzDane& second = env.attach();
    first.Oblicz();
    type(first, 6, "Nowak");
    EXPECT_EQ(env.z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
    // Sub-fields 1 and 3 of position 1, typed on the second copy, reach person slots 14 and 13.
    // Slot 8 keeps "15051975" even though an 11-digit number was typed.
    second.TSub(1, 1, QStringLiteral("1"));
    second.TSub(1, 3, QStringLiteral("80020112345"));
    second.Oblicz(1, 3);
    EXPECT_EQ(env.z->aDaneOsobowe[1][14], QStringLiteral("1"));
    EXPECT_EQ(env.z->aDaneOsobowe[1][13], QStringLiteral("80020112345"));
    EXPECT_EQ(env.z->aDaneOsobowe[1][8], QStringLiteral("15051975"));
    EXPECT_EQ(env.z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
}

TEST(PitMIT, CopiesCountPerReturnAndExpertModeKeepsTheCount) {
    MitEnv env;
    env.attach();
    // One PIT36 copy and three PIT36L copies: the count on position 5 is per return, " 3" on every
    // PIT36L copy and " 1" on the PIT36 copy.
    for (int i = 0; i < 3; ++i)
        env.attach("PIT36L");
    for (int n = 1; n <= 3; ++n) {
        FormularzDane* f = env.z->ZnajdzFormularz(1, QStringLiteral("PITMIT"), n, QStringLiteral("PIT36L"));
        f->Oblicz();
        EXPECT_EQ(f->Pole(5), QStringLiteral(" 3")) << n;
    }
    FormularzDane* onPit36 = env.z->ZnajdzFormularz(1, QStringLiteral("PITMIT"), 1, QStringLiteral("PIT36"));
    onPit36->Oblicz();
    EXPECT_EQ(onPit36->Pole(5), QStringLiteral(" 1"));
    // In expert mode the typed "5" survives as typed, unpadded, instead of being replaced by the
    // computed count.
    env.z->lTrybEksperta = true;
    type(*onPit36, 5, "5");
    EXPECT_EQ(onPit36->Pole(5), QStringLiteral("5"));
}

} // namespace pitmit_test
