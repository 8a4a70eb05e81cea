// The four pages of the PIT/DS annex of a year's table, each one writing function that walks down
// the page as the paper form has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the PIT/DS record's page bindings: the B
// blocks bind sub-field k of positions 7 to 13, the C blocks sub-field k of 14 to 24, each block
// captioned with the record's numbers. Pages 3 and 4 hold the list of special sections; with part
// E in the table page 3 holds its two questions above the list, the only fields of pages 3 and 4.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitds/PitDSTable.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitds {

inline constexpr int kStron = 4;
inline constexpr double kWysokoscBlokuB = 520;
inline constexpr double kWysokoscBlokuC = 635;

// The banner: the edition's, with the form's own first line where the year's table words it.
void banerPitDS(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t);

// Fields of page `strona` (1 to 4) in the year of `t`.
int polStrony(int strona, const TabelaPitDS& t);

void RysujPitDS(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t);
void RysujPitDS_2(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t);
void RysujPitDS_3(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t);
void RysujPitDS_4(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t);

// Block B.k at cursor.y (fields from cursor.field, bound to sub-field k of positions 7 to 13)
// and block C.k (sub-field k of 14 to 24): captions restart at 7 and at 14; each lowers the
// cursor by its height. The section-number and size fields of a block start the special-sections
// wizard on that block's section-number field.
void RYSUJPITDS_BLOKB(engine::PageWriter& w, engine::PageCursor& k, int blok, const TabelaPitDS& t);
void RYSUJPITDS_BLOKC(engine::PageWriter& w, engine::PageCursor& k, int blok, const TabelaPitDS& t);

// The dotted leader of a line of the list at y between the name's end and the unit's start: a
// "." at every multiple of 20 within 5 units of neither end, the same columns on every line.
void RYSUJPITDSKROPKI(engine::PageWriter& w, double y, double od, double doX);

// Builders: the page with its fields, background and change blocks and the fields' actions;
// `uklad` receives the builder's notes when given. `strona` is 1 to 4, the pages of the year
// of `t`.
std::unique_ptr<engine::Formularz> zrobStronePitDS(int strona, const TabelaPitDS& t, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad = nullptr);

// The change hook of every page: the data takes the change of field `pole` on page `nStrona`
// and page `strona` repaints (only marks when `wymus`).
void ZmianaPitDS(int strona, int nStrona, int pole, bool wymus = false);

} // namespace pitds
