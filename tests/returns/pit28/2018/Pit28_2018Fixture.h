// The 2018 PIT-28 as registerForms2018 ships it, on the 2018 edition; the neighbours that
// registration does not provide yet (PIT/O, ORD-ZU) are the fixture's.
#pragma once

#include "tests/returns/pit28/Pit28Fixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace pit28test {

struct Env2018 : Env {
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
    std::unique_ptr<engine::FormularzZestawienie>
    set(int mode = 1, const std::function<void(engine::FormularzZestawienie&)>& przygotuj = {}) const {
        return Env::set(mode, przygotuj);
    }
};

} // namespace pit28test
