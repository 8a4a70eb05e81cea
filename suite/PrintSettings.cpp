/*
 * Function-local statics give each a single instance, built on first call and shared by every
 * caller.
 */
#include "suite/PrintSettings.h"

namespace suite {

PrintSettings& printSettings() {
    static PrintSettings p;
    return p;
}

DpiScale& dpiScale() {
    static DpiScale d;
    return d;
}

} // namespace suite
