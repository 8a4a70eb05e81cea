// The two pages of the PIT-28/B (16) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. The second partnership starts at the foot of page 1 and ends at the top
// of page 2; field slots follow the record's page bindings.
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
inline constexpr int kPolStrony[kStron] = {45, 32};

// The head of page 1 down to the year: the taxpayer's NIP, the form's name, the title (its
// second line `tytul2`, which the years word apart) and the year, bound to positions 1 and 2.
void NAGLOWEKPIT28B(engine::PageWriter& w, engine::PageCursor& k, const QString& tytul2);

void RysujPit28B(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPit28B_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit28B(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit28B_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Change hooks: the data takes the change of field `pole` and the page repaints.
void ZmianaPit28B(int strona, int pole);
void ZmianaPit28B_2(int strona, int pole);

} // namespace pit28b
