// The 2019 ORD-ZU: the returns that carry it, its page's headings, the page, the opener on it
// and the registrations; record, computation and e-declaration are the module's one code for
// both years.
#pragma once

#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/pages/OrdZuPage.h"

namespace engine {
class FormRegistry;
}

namespace ordzu {

// 2019 adds DSF-1 and moves PIT-28's lines to sub-fields 4 to 12.
inline constexpr Zeznanie kZeznania2019[] = {
    {1, "PIT28", 6, 6, 4},  {2, "PIT36", 10, 10, 2}, {3, "PIT36L", 6, 6, 2}, {4, "PIT37", 10, 10, 2},
    {5, "PIT38", 6, 6, 2},  {6, "PIT39", 6, 6, 2},   {7, "DSF1", 5, 6, 2},
};

// The size of the headings of parts A and B.
inline constexpr double kRozmiarCzesci = 56;

// The 2019 page (see zrobStroneOrdZu).
std::unique_ptr<engine::Formularz> ZrobOrdZU(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Shows the ORD-ZU on the 2019 page (see the opener's UruchomOrdZU over a page builder).
bool UruchomOrdZU(int osoba, int kod = 0);

// Record with the 2019 returns.
void registerOrdZu(engine::FormRegistry& registry);
// Opener on the 2019 page.
void registerOrdZuOpener(engine::FormRegistry& registry);

} // namespace ordzu
