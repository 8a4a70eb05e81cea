// A 2018 set with the forms as registerForms2018 ships them: the PIT-28/B copies of each
// person and, unless told otherwise, the PIT-28 of each person settling.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace b28_2018 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
    // A set of the mode with `taxpayer` and `spouse` PIT-28/B copies, and their PIT-28s.
    std::unique_ptr<FormularzZestawienie> withCopies(int mode, int taxpayer, int spouse = 0) const {
        auto z = set();
        z->nSklada = mode;
        z->lPit28[1] = true;
        z->lPit28[2] = mode != 1;
        z->nPit28Pit28B[1] = taxpayer;
        z->nPit28Pit28B[2] = spouse;
        z->StworzFormularze();
        return z;
    }
};

inline FormularzDane& copy(FormularzZestawienie& z, int nr, int person = 1) {
    FormularzDane* f = z.ZnajdzFormularz(person, QStringLiteral("PIT28B"), nr);
    EXPECT_NE(f, nullptr);
    return *f;
}

} // namespace b28_2018
