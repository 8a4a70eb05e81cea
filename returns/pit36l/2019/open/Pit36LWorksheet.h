// The foreign-tax worksheet window over position 50: the five rows of the credit's worksheet,
// read-only, recomputed on every refresh. It is the capital returns' worksheet window, driven
// by PIT-36L's positions; PIT-36L has no revenue and costs window.
#pragma once

namespace zeznania {
struct OpisSumatorowKapitalowych;
}

namespace pit36l {

// The 2019 form's window, as the opener registers it for the PIT-36L form type.
const zeznania::OpisSumatorowKapitalowych& arkuszPit36L();

} // namespace pit36l
