// The returns reach the one PIT/ZG copy rule under this name; it lives with the set, whose
// detaching follows it too.
#pragma once

#include "forms/engine/data/KopiePitZG.h"

namespace sections {

using engine::WSZYSTKIEPITZG;

} // namespace sections
