// The foreign-tax worksheet window over position 50: the five rows of the credit's worksheet,
// read-only, recomputed on every refresh. It is the capital returns' worksheet window, driven
// by PIT-36L's positions; PIT-36L has no revenue and costs window.
#pragma once

namespace pit36l {

// Installs the window for the PIT-36L form type.
void registerPit36LWorksheet();

} // namespace pit36l
