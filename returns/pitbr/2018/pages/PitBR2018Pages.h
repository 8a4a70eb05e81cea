// The four pages of the PIT/BR (3) annex: the module's page walks in the 2018 paper form's look
// (headings in size 60, the research unit's post office, the texts of that form).
#pragma once

#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

extern const WygladPitBR kWygladPitBR2018;

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitBR2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                   zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR2018_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                   zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitBR2018_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                   zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

} // namespace pitbr
