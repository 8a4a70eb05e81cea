// What both years' PIT/B records share: the way the record's open block reaches the opener.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Copy 1 carries part D, the person's totals over every copy on that return.
#pragma once

#include <functional>

namespace pitb {

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main return (0 PIT-36, 1 PIT-36L), copy index counted from 0.
struct OtwieraniePitB {
    std::function<bool(int, int, int)> UruchomPitB;
};

} // namespace pitb
