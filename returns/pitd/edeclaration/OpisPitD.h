// What a year's PIT/D annex is told apart by: the header's system code and variant, the class
// name saved sets read it back by, and the namespace path (under the ministry's schema host)
// the main returns declare for it.
#pragma once

namespace edeclaration {

struct OpisPitD {
    const char* kodSystemowy;
    const char* wariant;
    const char* klasa;
    const char* przestrzen;
};

} // namespace edeclaration
