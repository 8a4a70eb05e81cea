// The four pages of the PIT/BR (4) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the PIT/BR record's page bindings. The research-unit
// block stands once on page 3 and twice on page 4, each binding its own sub-field of positions
// 63 to 72.
//
// The fields are built with the editability of a fresh copy; which of them take input after a
// computation is the computation's to say (it reaches the shown pages through the registry).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitbr {

inline constexpr int kStron = 4;
inline constexpr int kPolStrony[kStron] = {31, 19, 21, 20};
inline constexpr double kWysokoscJednostki = 480;

// The drawing and building walk of each page, in the style of the settings' edition.
void RysujPitBR(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitBR_2(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitBR_3(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitBR_4(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Research unit `jednostka` (1 to 3) at cursor.y, fields from cursor.field, bound to sub-field
// `jednostka` of positions 63 to 72: captions numbered 63 to 72 whatever the cursor's position;
// the cursor ends kWysokoscJednostki lower with its fields past the block.
void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(engine::PageWriter& w, engine::PageCursor& k, int jednostka);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitBR(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u,
                                             engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u,
                                               engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u,
                                               engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u,
                                               engine::PageLayout* uklad = nullptr);

// Change hooks: the data takes the change of field `pole` and the hook's own page repaints;
// `wymus` takes the field without its checks and only marks the page for repainting.
void ZmianaPitBR(int strona, int pole, bool wymus = false);
void ZmianaPitBR_2(int strona, int pole, bool wymus = false);
void ZmianaPitBR_3(int strona, int pole);
void ZmianaPitBR_4(int strona, int pole);

} // namespace pitbr
