// The set's wizards as the frame takes them.
#pragma once

#include "frame/Program.h"

namespace wizards {

frame::Kreatory kreatory();

} // namespace wizards
