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

// The size of the headings of parts A and B: the 2019 form's and the 2018 form's.
inline constexpr double kRozmiarCzesci = 56;
inline constexpr double kRozmiarCzesci2018 = 60;

// The second subject is kept only for spouses settling jointly (`u.wspolnie`).
void RysujOrdZU(engine::PageWriter& w, zeznania::UstawieniaStron u, double rozmiarCzesci = kRozmiarCzesci);

// The page with its fields, background and change blocks; `uklad` receives the builder's notes
// when given.
std::unique_ptr<engine::Formularz> ZrobOrdZU(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
// The same page with the 2018 headings; the banner follows the edition's page style.
std::unique_ptr<engine::Formularz> ZrobOrdZU2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);
using BudujOrdZu = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                          zeznania::UstawieniaStron, engine::PageLayout*);

// Change hook: the identifier boxes follow their choice, the data takes the change and the
// page repaints.
void ZmianaOrdZU(int strona, int pole);

} // namespace ordzu
