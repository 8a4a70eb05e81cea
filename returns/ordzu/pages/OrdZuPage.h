// The one page of ORD-ZU, one writing function that walks down the paper form: run once it
// builds the 23 fields, run by the background block it draws the form. The page is the same
// for every main return and person; only whether the second subject takes input varies.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include "forms/engine/page/PageWriter.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace ordzu {

inline constexpr int kPolStrony = 23;
inline constexpr int kPierwszaLinia = 15; // fields 15 to 23: the nine lines, one paste group

// The second subject is kept only for spouses settling jointly (`u.wspolnie`); the headings of
// parts A and B are `rozmiarCzesci` high, the year's size.
void RysujOrdZU(engine::PageWriter& w, zeznania::UstawieniaStron u, double rozmiarCzesci);

// The page with its fields, background and change blocks, headings of the year's size; `uklad`
// receives the builder's notes when given. The banner follows the edition's page style.
std::unique_ptr<engine::Formularz> zrobStroneOrdZu(double rozmiarCzesci, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad = nullptr);
// A year's page builder.
using BudujOrdZu = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                          zeznania::UstawieniaStron, engine::PageLayout*);

// Change hook: the identifier boxes follow their choice, the data takes the change and the
// page repaints.
void ZmianaOrdZU(int strona, int pole);

} // namespace ordzu
