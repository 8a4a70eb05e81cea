/*
 * Binds the shared ORD-ZU code to 2018. The page uses 60-point part headings and the opener runs
 * over that page. The record is registered with the 2018 returns table, which has no DSF-1.
 */
#include "returns/ordzu/2018/OrdZuRok.h"

#include "forms/engine/page/Formularz.h"
#include "returns/ordzu/open/OrdZuOpener.h"

namespace ordzu {

std::unique_ptr<engine::Formularz> ZrobOrdZU2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                 zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStroneOrdZu(kRozmiarCzesci2018, z, zz, u, uklad);
}

bool UruchomOrdZU_2018(int osoba, int kod) {
    return UruchomOrdZU(ZrobOrdZU2018, osoba, kod);
}

void registerOrdZu_2018(engine::FormRegistry& registry) {
    registerOrdZu(registry, kZeznania2018);
}

void registerOrdZuOpener_2018(engine::FormRegistry& registry) {
    registerOrdZuOpener(registry, UruchomOrdZU_2018);
}

} // namespace ordzu
