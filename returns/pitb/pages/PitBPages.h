// What both years' PIT/B pages share: the footnotes and the two pages' change hooks.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <initializer_list>
#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitb {

// Footnote lines: the marker (when any) at x 165, the text at `x`, 25 apart from `y` down.
void przypis(engine::PageWriter& w, double y, const char* znak, double znakW, double x, double w_,
             std::initializer_list<const char*> linie);

// Change hooks: the data takes the change of field `pole` and the page repaints.
void ZmianaPitB(int strona, int pole);
void ZmianaPitB_2(int strona, int pole);

} // namespace pitb
