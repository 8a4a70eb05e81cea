// A 2018 set with the forms as registerForms2018 ships them, the taxpayer filing PIT-36 alone,
// made the session's open set, with PIT/B and PIT/BR copies added as the attach wizard adds them.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace br2018 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<FormularzZestawienie> z;

    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
        z = setWith(1, &FormularzZestawienie::lPit36);
        engine::session().oAktywneZestawienie = z;
    }
    FormularzDane& attach(const char* kod) {
        FormularzDane* f = z->DodajFormularz(1, QString::fromLatin1(kod), QStringLiteral("PIT36"));
        EXPECT_NE(f, nullptr) << kod;
        return *f;
    }
    FormularzDane& copy(int nr) {
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PITBR"), nr, QStringLiteral("PIT36"));
        EXPECT_NE(f, nullptr) << nr;
        return *f;
    }
    // The deduction as the 2018 main returns take it: through the registry.
    suite::Decimal deduction() const {
        auto* br = registry.service<zeznania::UslugiPitBR>();
        EXPECT_NE(br, nullptr) << "registerForms2018 provides the PIT/BR deduction";
        if (!br) return {};
        br->przeliczPitBR(*z, 1, QStringLiteral("PIT36"));
        return br->ODLICZENIAPITBR(*z, 1, QStringLiteral("PIT36"));
    }
};

} // namespace br2018
