// What both years' PIT-28/B pages share: page 1's head and the two pages' change hooks.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pit28b {

inline constexpr int kStron = 2;

// The head of page 1 down to the year: the taxpayer's NIP, the form's name, the title (its
// second line `tytul2`, which the years word apart) and the year, bound to positions 1 and 2.
void NAGLOWEKPIT28B(engine::PageWriter& w, engine::PageCursor& k, const QString& tytul2);

// Change hooks: the data takes the change of field `pole` and the page repaints.
void ZmianaPit28B(int strona, int pole);
void ZmianaPit28B_2(int strona, int pole);

} // namespace pit28b
