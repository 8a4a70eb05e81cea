// A 2018 set with the forms as registerForms2018 ships them, the taxpayer filing PIT-36 alone,
// with copies of PIT/DS attached as the wizard does.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace ds2018 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    std::unique_ptr<FormularzZestawienie> z;

    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
        z = setWith(1, &FormularzZestawienie::lPit36);
    }
    FormularzDane& attach(int person = 1, const char* zeznanie = "PIT36") {
        FormularzDane* f = z->DodajFormularz(person, QStringLiteral("PITDS"), QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

} // namespace ds2018
