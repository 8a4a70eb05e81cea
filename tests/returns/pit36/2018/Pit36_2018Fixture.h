// The 2018 PIT-36 as registerForms2018 ships it, on the 2018 edition; the fixture annexes stand
// in for the services that registration does not provide yet.
#pragma once

#include "tests/returns/pit36/Pit36Fixture.h"
#include "tests/support/MainReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace pit36test {

struct Env2018 : Env {
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
    std::unique_ptr<engine::FormularzZestawienie> set(int mode = 1) const { return Env::set(mode); }
};

} // namespace pit36test
