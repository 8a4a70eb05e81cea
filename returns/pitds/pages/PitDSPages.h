// The four pages of the PIT/DS (4) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the PIT/DS record's page bindings: the B blocks bind
// sub-field k of positions 7 to 13, the C blocks sub-field k of 14 to 24, each block captioned
// with the record's numbers. Pages 3 and 4 hold the list of special sections and no field.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitds {

inline constexpr int kStron = 4;
inline constexpr int kPolStrony[kStron] = {27, 37, 0, 0};
inline constexpr double kWysokoscBlokuB = 520;
inline constexpr double kWysokoscBlokuC = 635;

void RysujPitDS(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitDS_2(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitDS_3(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitDS_4(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Block B.k at cursor.y (fields from cursor.field, bound to sub-field k of positions 7 to 13)
// and block C.k (sub-field k of 14 to 24): captions restart at 7 and at 14; each lowers the
// cursor by its height. The section-number and size fields of a block start the special-sections
// wizard on that block's section-number field.
void RYSUJPITDS_BLOKB(engine::PageWriter& w, engine::PageCursor& k, int blok);
void RYSUJPITDS_BLOKC(engine::PageWriter& w, engine::PageCursor& k, int blok);

// The dotted leader of a line of the list at y between the name's end and the unit's start: a
// "." at every multiple of 20 within 5 units of neither end, the same columns on every line.
void RYSUJPITDSKROPKI(engine::PageWriter& w, double y, double od, double doX);

// Builders: the page with its fields, background and change blocks and the fields' actions;
// `uklad` receives the builder's notes when given. `strona` is 1 to 4.
std::unique_ptr<engine::Formularz> ZrobPitDS(int strona, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// The change hook of every page: the data takes the change of field `pole` on page `nStrona`
// and page `strona` repaints (only marks when `wymus`).
void ZmianaPitDS(int strona, int nStrona, int pole, bool wymus = false);

} // namespace pitds
