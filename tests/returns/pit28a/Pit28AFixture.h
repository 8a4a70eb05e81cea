// PIT-28/A as registerForms2018 ships it, on the 2018 edition: the taxpayer (and the spouse
// filing separately) with PIT-28 and their PIT-28/A copies.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>
#include <memory>

namespace pit28atest {

struct Env28A : testsupport::ScriptedEnv {
    Env28A() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
    // Both persons with PIT-28 (filing separately when `mode` is 3) and the copies counted in
    // `kopii`; the taxpayer identified by NIP.
    std::unique_ptr<engine::FormularzZestawienie> set(engine::Osoby<int> kopii = {1, 0}, int mode = 1,
                                                      bool ekspert = false) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        z->lPit28[1] = true;
        z->lPit28[2] = mode == 3;
        z->nPit28Pit28A = kopii;
        z->lTrybEksperta = ekspert;
        z->cRok = QStringLiteral("2018");
        auto& d = z->aDaneOsobowe[1];
        d[14] = QStringLiteral("0");
        d[1] = QStringLiteral("1234563218");
        d[3] = QStringLiteral("Nowak");
        d[4] = QStringLiteral("Jan");
        d[8] = QStringLiteral("01011980");
        z->StworzFormularze();
        return z;
    }
};

inline engine::FormularzDane& kopia(engine::FormularzZestawienie& z, int nr, int osoba = 1) {
    engine::FormularzDane* f = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28A"), nr);
    EXPECT_NE(f, nullptr) << "copy " << nr << " of person " << osoba;
    return *f;
}

} // namespace pit28atest
