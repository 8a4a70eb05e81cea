/*
 * Fills a person's PIT-28 part C from the sums of their PIT-28/A and PIT-28/B copies. It also
 * registers that fill as the service PIT/O and PIT/D call when they recompute a PIT-28. Each
 * annex's totals are fetched through the registry only when the set counts copies for that person,
 * and zapisz lays each array over consecutive positions.
 */
#include "returns/pit28/Pit28Rates.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit28/Pit28Services.h"
#include "returns/pit28/PozycjePit28.h"
#include "returns/pito/PitOFigures.h"

#include <memory>

namespace pit28 {

namespace {

// Holds a reference to the year's table, which must therefore outlive the registry entry.
struct PrzeniesienieZalacznikow : pito::UslugiPit28DlaPitO {
    explicit PrzeniesienieZalacznikow(const PozycjePit28& poz) : poz_(poz) {}
    void UZUPELNIJPIT28ZZALACZNIKOW(engine::FormularzZestawienie& z, int osoba) override {
        pit28::UZUPELNIJPIT28ZZALACZNIKOW(poz_, z, osoba);
    }
    const PozycjePit28& poz_;
};

// Amounts go to od, od+1 … od+N-1: six amounts from position 40 fill 40 to 45.
template <std::size_t N> void zapisz(engine::FormularzDane& fd, int od, const std::array<suite::Decimal, N>& kwoty) {
    for (std::size_t i = 0; i < N; ++i)
        fd.P(od + int(i), kwoty[i]);
}

} // namespace

QStringList RYCZALTSTAWKI() {
    return {QStringLiteral("2,0%"), QStringLiteral("3,0%"), QStringLiteral("5,5%"), QStringLiteral("8,5%"),
            QStringLiteral("10%"),  QStringLiteral("12,5%"), QStringLiteral("17%"),  QStringLiteral("20%")};
}

void UZUPELNIJPIT28ZZALACZNIKOW(const PozycjePit28& poz, engine::FormularzZestawienie& z, int osoba) {
    if (z.lTrybEksperta || osoba < 1 || osoba > 2) return;
    engine::FormularzDane* fd = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    if (!fd) return;
    std::optional<PrzychodyPit28A> a;
    if (auto* pit28a = z.registry().service<UslugiPit28A>(); poz.zPit28A && pit28a && z.nPit28Pit28A[osoba] > 0)
        a = pit28a->SUMYPIT28A(z, osoba);
    std::optional<PrzychodyPit28B> b;
    if (auto* pit28b = z.registry().service<UslugiPit28B>(); pit28b && z.nPit28Pit28B[osoba] > 0)
        b = pit28b->SUMYPIT28B(z, osoba);

    // Zero-filled, so once either annex exists a rate that no annex carries is written as 0.
    std::array<suite::Decimal, kStawek> art17{};
    if (a) {
        zapisz(*fd, poz.c.wlasna, a->wlasna);
        zapisz(*fd, poz.c.najem, a->najem);
        art17 = a->art17;
    }
    // No page opens the processed products of a year whose PIT-28/A carries them.
    if (poz.zPit28A) fd->P(poz.c.przetworzone, a ? a->przetworzone : suite::Decimal());
    if (b) {
        zapisz(*fd, poz.c.spolki, b->spolki);
        for (std::size_t i = 0; i < b->art17.size(); ++i)
            art17[std::size_t(kKolumnyDzialalnosci[i])] += b->art17[i];
    }
    if (a || b) zapisz(*fd, poz.c.art17, art17);
}

void registerPit28Transfer(engine::FormRegistry& registry, const PozycjePit28& poz) {
    registry.provide<pito::UslugiPit28DlaPitO>(std::make_shared<PrzeniesienieZalacznikow>(poz));
}

} // namespace pit28
