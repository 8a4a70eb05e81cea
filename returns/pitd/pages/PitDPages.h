// The two pages of the PIT/D annex of a year (`TabelaPitD`), each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the PIT/D record's page bindings (page 2's slot n
// shows position 22 + n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitd/PitDTable.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitd {

inline constexpr int kPolStrony1 = 27;
inline constexpr int kPolStrony2 = 13;
// Page 1's field of the interest (position 10), which opens the interest worksheet.
inline constexpr int kPoleOdsetek = 14;
inline constexpr int kOknoOdsetek = 1;

using UstawieniaStron = zeznania::UstawieniaStron;

// The drawing and building walk of each page; the spouse's identifier and identification can
// be edited where `u.malzonek`. Page 2 has no field of the spouse's alone.
void RYSUJPITD(engine::PageWriter& w, UstawieniaStron u, const TabelaPitD& t);
void RYSUJPITD_2(engine::PageWriter& w, UstawieniaStron u, const TabelaPitD& t);

// Builder of page `strona` (1 or 2) of the year of `t`: the page with its fields, background
// and change blocks; `uklad` receives the builder's notes when given.
std::unique_ptr<engine::Formularz> zrobStronePitD(int strona, const TabelaPitD& t, engine::TXGrupaZakladek* z,
                                                  engine::ZakladkaStrony* zz, UstawieniaStron u,
                                                  engine::PageLayout* uklad = nullptr);

} // namespace pitd
