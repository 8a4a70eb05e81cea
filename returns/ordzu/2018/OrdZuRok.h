// The 2018 ORD-ZU: the returns that carry it, its page's headings, the page, the opener on it
// and the registrations; record, computation and e-declaration are the module's one code for
// both years.
#pragma once

#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/pages/OrdZuPage.h"

namespace engine {
class FormRegistry;
}

namespace ordzu {

// No DSF-1; PIT-28's lines in sub-fields 2 to 10 like every other return's.
inline constexpr Zeznanie kZeznania2018[] = {
    {1, "PIT28", 6, 6, 2}, {2, "PIT36", 10, 10, 2}, {3, "PIT36L", 6, 6, 2},
    {4, "PIT37", 10, 10, 2}, {5, "PIT38", 6, 6, 2}, {6, "PIT39", 6, 6, 2},
};

// The size of the headings of parts A and B.
inline constexpr double kRozmiarCzesci2018 = 60;

// The 2018 page (see zrobStroneOrdZu).
std::unique_ptr<engine::Formularz> ZrobOrdZU2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Shows the ORD-ZU on the 2018 page (see the opener's UruchomOrdZU over a page builder).
bool UruchomOrdZU_2018(int osoba, int kod = 0);

// Record with the 2018 returns.
void registerOrdZu_2018(engine::FormRegistry& registry);
// Opener on the 2018 page.
void registerOrdZuOpener_2018(engine::FormRegistry& registry);

} // namespace ordzu
