// A set with the real PIT-39 record and computation, every other form holding plain positions,
// and fixture PIT/ZG and ORD-ZU services that answer what a test sets, recording what PIT/ZG is
// asked.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit39/2019/Pit39Record.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/Values.h"

namespace pit39test {

using suite::Decimal;

using PitZG = testsupport::PitZGStandIn;
using Env = testsupport::EnvZeznaniaOsoby<pit39::registerPit39, &engine::FormularzZestawienie::lPit39>;

inline engine::FormularzDane& pit39Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT39"));
}

using testsupport::type;

} // namespace pit39test
