// The four pages of the 2018 PIT-28 (variant 21), each one writing function that walks down the
// page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit28::rok2018 {

inline constexpr int kStron = 4;
inline constexpr int kWariant = 21;
inline constexpr int kPolStrony1 = 73;
inline constexpr int kPolStrony2 = 27;
inline constexpr int kPolStrony3 = 26;
inline constexpr int kPolStrony4 = 31;

using zeznania::UstawieniaStron;

void RysujPit28(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_4(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit28_2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28_2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28_2018_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28_2018_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 1's change hook: applies the identifier choice; for a field (pole > 0) opens the rows of
// part C the person's annexes do not fill (a PIT-28/A fills rows 1, 3 and 6, a PIT-28/B rows 2
// and 6; row 4 never takes typing), hands the change to the form data and repaints page 1
// (only marks it when `wymus`).
void ZmianaPit28_2018(int strona, int pole, bool wymus = false);
// Page 4's: keeps a typed 1% as typed (140's sub-field 2) before handing the change on.
void ZmianaPit28_4(int strona, int pole);

// Opens or locks part L (page 4, 126 to 136 and 138) as the computation says: locked while the
// taxpayer is exempt from all revenue.
void UstawCzescLPit28_2018();

} // namespace pit28::rok2018
