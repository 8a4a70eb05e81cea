// A 2018 set with the forms of the 2018 program and the PIT/ZG and ORD-ZU stand-ins in place of
// the annexes, answering what a test sets.
#pragma once

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "tests/returns/pit39/Pit39Fixture.h"

namespace pit39test {

struct Env2018 : testsupport::EnvZeznaniaOsoby<editions::registerForms2018, &engine::FormularzZestawienie::lPit39> {
    Env2018() : EnvZeznaniaOsoby(editions::edition2018()) {}
};

} // namespace pit39test
