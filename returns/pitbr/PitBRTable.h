// What a year's PIT/BR differs in: the last position of a research unit (2018 adds the post
// office). The record, computation, pages and opener take one of these.
#pragma once

namespace pitbr {

struct TabelaPitBR {
    int ostatniaJednostki; // last position of a research unit; the units start at 63
};

} // namespace pitbr
