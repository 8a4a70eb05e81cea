// The housing annexes' e-declaration tests: the real PIT-37 and PIT-36, PIT/D and PIT-2K with
// their e-declarations, every other form holding plain positions; a set of persons with their
// PIT-37s and the PIT/D placed on a return, and readers of what an annex wrote.
#pragma once

#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit2k/edeclaration/EDeklaracjaPit2K.h"
#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"
#include "returns/pit2k/Pit2KRecord.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/2019/PitDRok.h"

namespace edecltest {

struct HousingEnv : testsupport::ScriptedEnv {
    HousingEnv() {
        testsupport::declarePositions(registry);
        pit37::registerPit37(registry);
        pit36::registerPit36(registry);
        pitd::registerPitD(registry);
        pit2k::registerPit2K(registry);
        edeclaration::registerPit37EDeclaration(registry);
        edeclaration::registerPit36EDeclaration(registry);
        edeclaration::registerPitDEDeclaration(registry);
        edeclaration::registerPit2KEDeclaration(registry);
        start();
    }
};

struct HousingAnnexTest : ::testing::Test {
    HousingEnv env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();

    // Each person's PIT-37 where they file one, the PIT/D of `whose` on return `where` (3 PIT-37,
    // 2 PIT-36) and PIT-2K when asked.
    void composeHousing(int mode, int whose, int where, bool pit2k) {
        fillPeople(*z, mode != 1);
        z->nSklada = mode;
        z->lPit37[1] = true;
        z->lPit37[2] = mode == 3;
        z->lPitD = true;
        z->lPit2K = pit2k;
        z->nPitDKogo = whose;
        z->nPitDGdzie = where;
        z->StworzFormularze();
        fillReturn(*z->ZnajdzFormularz(1, QStringLiteral("PIT37")), mode == 2);
        if (mode == 3) fillReturn(*z->ZnajdzFormularz(2, QStringLiteral("PIT37")), false);
    }

    edeclaration::EDeklaracja& build(int person = 1, const char* form = "PIT37") {
        engine::FormularzDane* f = z->ZnajdzFormularz(person, QString::fromLatin1(form));
        z->StworzEDeklaracje(f);
        auto* e = dynamic_cast<edeclaration::EDeklaracja*>(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    static QStringList roles(edeclaration::EDeklaracja& a) { return subjectRoles(a); }
};

} // namespace edecltest
