// A 2018 set with the forms as registerForms2018 ships them, made the session's open set, and
// copies of PIT/B added as the attach wizard adds them.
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

#include <memory>

namespace b2018 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }

    // A set of the mode with the taxpayer's PIT-36 (the spouse's too when separately), made
    // the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode = 3) {
        std::shared_ptr<FormularzZestawienie> z = setWith(mode, &FormularzZestawienie::lPit36);
        engine::session().oAktywneZestawienie = z;
        return z;
    }
    // The totals as the 2018 main returns ask for them: through the registry.
    QList<Decimal> totals(FormularzZestawienie& z, int person, const char* zeznanie) const {
        auto* b = registry.service<zeznania::UslugiPitB>();
        EXPECT_NE(b, nullptr) << "registerForms2018 provides the PIT/B totals";
        return b ? b->OBLICZSUMYPITB(z, person, QString::fromLatin1(zeznanie)) : QList<Decimal>{};
    }
};

// A new copy of the person's annex on the return, as the attach wizard makes it.
inline FormularzDane& newCopy(FormularzZestawienie& z, int person = 1, const char* zeznanie = "PIT36") {
    FormularzDane* f = z.DodajFormularz(person, QStringLiteral("PITB"), QString::fromLatin1(zeznanie));
    EXPECT_NE(f, nullptr);
    return *f;
}

} // namespace b2018
