// The 2019 edition of the program.
#pragma once

#include "suite/Edition.h"

namespace editions {

const suite::Edition& edition2019();

} // namespace editions
