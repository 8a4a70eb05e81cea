// Page parts both years' PIT-28 pages draw and the part L lock over a year's table.
#pragma once

#include "forms/engine/page/PageWriter.h"

#include <QStringList>

namespace pit28 {

struct PozycjePit28;

// Rows both years' pages share: the year of an exemption beside 20% of its lump sum, the
// exemption's three choices (part J), the PIT/D's return and the spouse's identification
// (two lines of caption) with the transfer-pricing report row (part O).
void wierszDwudziestuProcent(engine::PageWriter& w, engine::PageCursor& k);
void wyborZwolnienia(engine::PageWriter& w, engine::PageCursor& k);
// Part O's row of annex counts (`liczniki`: their captions' endings) from x 235, 230 each, and
// beside them to the margin whose return the PIT/D goes with.
void liczbyZalacznikow(engine::PageWriter& w, engine::PageCursor& k, const QStringList& liczniki);
void wierszePitDISprawozdania(engine::PageWriter& w, engine::PageCursor& k, const QString& malzonek1,
                              const QString& malzonek2);
// Opens or locks part L of the open return as the computation over the year's table says: part
// L lies on page 4's fields 1 to 13 in every year, the total (field 12) never typed.
void ustawCzescL(const PozycjePit28& poz);

} // namespace pit28
