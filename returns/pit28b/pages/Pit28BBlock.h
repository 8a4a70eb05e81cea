// The partnership block of part C: drawn and built by one walk, whole or in its two parts, so
// that the second partnership can start at the foot of page 1 and go on at the top of page 2.
#pragma once

#include "forms/engine/page/PageWriter.h"

namespace pit28b {

// Block n (fields bound to sub-field n of positions 7 to 35) at cursor.y. The first part
// (positions 7 to 16) is walked when `od` <= 7, the second (17 to 35) when `od` <= 17 <= `doPoz`;
// each whole or not at all. Captions follow cursor.position, fields cursor.field.
void RYSUJPIT28BSPOLKA(engine::PageWriter& w, engine::PageCursor& k, int n, int od = 7, int doPoz = 35);

} // namespace pit28b
