/*
 * Binds the shared ORD-ZU code to 2019. The page uses 56-point part headings and the opener runs
 * over that page. The record is registered with the 2019 returns table, which adds DSF-1.
 */
#include "returns/ordzu/2019/OrdZuRok.h"

#include "forms/engine/page/Formularz.h"
#include "returns/ordzu/open/OrdZuOpener.h"

namespace ordzu {

std::unique_ptr<engine::Formularz> ZrobOrdZU(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStroneOrdZu(kRozmiarCzesci, z, zz, u, uklad);
}

bool UruchomOrdZU(int osoba, int kod) {
    return UruchomOrdZU(ZrobOrdZU, osoba, kod);
}

void registerOrdZu(engine::FormRegistry& registry) {
    registerOrdZu(registry, kZeznania2019);
}

void registerOrdZuOpener(engine::FormRegistry& registry) {
    registerOrdZuOpener(registry, UruchomOrdZU);
}

} // namespace ordzu
