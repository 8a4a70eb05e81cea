// A set with the real PIT-39 record and computation, every other form holding plain positions,
// and fixture PIT/ZG and ORD-ZU services that answer what a test sets, recording what PIT/ZG is
// asked.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit39/Pit39Record.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <map>
#include <memory>

namespace pit39test {

using suite::Decimal;

using PitZG = testsupport::PitZGStandIn;

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<PitZG> pitzg = std::make_shared<PitZG>();
    std::shared_ptr<testsupport::OrdZuStandIn> ordzu = std::make_shared<testsupport::OrdZuStandIn>();

    Env() {
        testsupport::declarePositions(registry);
        pit39::registerPit39(registry);
        registry.provide<zeznania::UslugiPitZG>(pitzg);
        registry.provide<zeznania::UslugiOrdZu>(ordzu);
        start();
    }
    // A set in the mode with the taxpayer's PIT-39 (and the spouse's unless settling alone).
    std::unique_ptr<engine::FormularzZestawienie> set(int mode = 1) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        z->lPit39[1] = true;
        z->lPit39[2] = mode != 1;
        z->StworzFormularze();
        return z;
    }
};

inline engine::FormularzDane& pit39Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT39"));
}

using testsupport::type;

} // namespace pit39test
