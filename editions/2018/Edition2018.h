// The 2018 edition of the program.
#pragma once

#include "suite/Edition.h"

namespace editions {

const suite::Edition& edition2018();

} // namespace editions
