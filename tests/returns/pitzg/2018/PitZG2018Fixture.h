// A 2018 set with the forms as registerForms2018 ships them, made the session's open set; its
// PIT-36, not shipped yet, is a stand-in whose computation takes the PIT/ZG total of position
// 199 as the 2018 PIT-36 does, and counts its runs.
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

namespace zg2018 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

inline constexpr int kPit36ZG = 199; // the 2018 PIT-36's foreign income of art. 27 ust. 8

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<int> pit36Runs = std::make_shared<int>(0);

    Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        const int count = registry.find(QStringLiteral("PIT36"))->positions;
        registry.find(QStringLiteral("PIT36"))->declare = [count, runs = pit36Runs](FormularzDane& fd) {
            fd.UstalLiczbePol(count);
            for (int n = 1; n <= count; ++n)
                fd.DodajPole(n, 1, n);
            fd.KorzystajZ(
                [runs](FormularzDane& f, int, int, bool oblicz) {
                    ++*runs;
                    FormularzZestawienie* z = f.Zestawienie();
                    auto* zg = z ? z->registry().service<zeznania::UslugiPitZG>() : nullptr;
                    if (oblicz && zg) f.P(kPit36ZG, zg->KWOTA26PITZG(*z, f.nSklada.value_or(1)));
                },
                [](FormularzDane&) {});
        };
        start();
    }

    // A set of the mode with the taxpayer's PIT-36 (the spouse's too when separately), made
    // the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode = 1) {
        std::shared_ptr<FormularzZestawienie> z = setWith(mode, &FormularzZestawienie::lPit36);
        engine::session().oAktywneZestawienie = z;
        return z;
    }
    zeznania::UslugiPitZG& queries() const { return *registry.service<zeznania::UslugiPitZG>(); }
};

// A new copy of the person's annex, as the attach wizard makes it.
inline FormularzDane& newCopy(FormularzZestawienie& z, int person = 1) {
    FormularzDane* f = z.DodajFormularz(person, QStringLiteral("PITZG"));
    EXPECT_NE(f, nullptr);
    return *f;
}

} // namespace zg2018
