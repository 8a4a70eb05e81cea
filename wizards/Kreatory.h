// The set's wizards as the frame takes them.
#pragma once

#include "frame/Program.h"

namespace wizards {

frame::Kreatory kreatory();

// The ribbon's personal-data, tax-office and 1% commands and the options menu's settlement-mode
// change.
void polaczPolecenia();

} // namespace wizards
