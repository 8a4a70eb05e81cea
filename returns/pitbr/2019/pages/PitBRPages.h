// The four pages of the PIT/BR (4) annex: the module's page walks in the 2019 paper form's look
// (headings in size 56, no post office of the research unit, the texts of that form).
#pragma once

#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

extern const WygladPitBR kWygladPitBR2019;

// Research unit `jednostka` (1 to 3) in the 2019 look (see the walk over a year's look).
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

} // namespace pitbr
