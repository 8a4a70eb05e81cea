// A PIT-36L opened in the program on one page, with a click on a position's field as the user
// makes it (the windows over that page's fields open from it).
#pragma once

#include "tests/support/OnePersonReturnTests.h"

#include "returns/pit36l/2019/open/Pit36LOpener.h"
#include "returns/pit36l/open/Pit36LOpener.h"

namespace pit36ltest {

using NaStronie =
    testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit36L, pit36l::UruchomPit36L>;

} // namespace pit36ltest
