// A set with the real PIT-38 record and computation, every other form holding plain positions,
// and fixture PIT/ZG and ORD-ZU services that answer what a test sets, recording what PIT/ZG is
// asked.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit38/2019/Pit38Record.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/Values.h"

namespace pit38test {

using suite::Decimal;

using PitZG = testsupport::PitZGStandIn;
using Env = testsupport::EnvZeznaniaOsoby<pit38::registerPit38, &engine::FormularzZestawienie::lPit38>;

inline engine::FormularzDane& pit38Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT38"));
}

using testsupport::type;

} // namespace pit38test
