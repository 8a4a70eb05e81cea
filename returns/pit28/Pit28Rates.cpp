#include "returns/pit28/Pit28Rates.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit28/Pit28Services.h"
#include "returns/pito/PitOFigures.h"

#include <memory>

namespace pit28 {

namespace {

// PIT-28 positions of the annex's six columns: row 2 (partnerships) and row 6 (art. 17),
// where 47 (2.0 %) and 52 (12.5 %) have no annex column.
constexpr int kSpolki[] = {26, 27, 28, 29, 30, 31};
constexpr int kArt17[] = {48, 49, 50, 51, 53, 54};

struct PrzeniesieniePit28B : pito::UslugiPit28DlaPitO {
    void UZUPELNIJPIT28ZZALACZNIKOW(engine::FormularzZestawienie& z, int osoba) override {
        pit28::UZUPELNIJPIT28ZZALACZNIKOW(z, osoba);
    }
};

} // namespace

QStringList RYCZALTSTAWKI() {
    return {QStringLiteral("2,0%"), QStringLiteral("3,0%"), QStringLiteral("5,5%"), QStringLiteral("8,5%"),
            QStringLiteral("10%"),  QStringLiteral("12,5%"), QStringLiteral("17%"),  QStringLiteral("20%")};
}

void UZUPELNIJPIT28ZZALACZNIKOW(engine::FormularzZestawienie& z, int osoba) {
    if (z.lTrybEksperta || osoba < 1 || osoba > 2 || z.nPit28Pit28B[osoba] <= 0) return;
    engine::FormularzDane* fd = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    auto* pit28b = z.registry().service<UslugiPit28B>();
    if (!fd || !pit28b) return;
    const std::optional<PrzychodyPit28B> sumy = pit28b->SUMYPIT28B(z, osoba);
    if (!sumy) return;
    for (int i = 0; i < 6; ++i) {
        fd->P(kSpolki[i], sumy->spolki[i]);
        fd->P(kArt17[i], sumy->art17[i]);
    }
    fd->P(47, 0);
    fd->P(52, 0);
}

void registerPit28Transfer(engine::FormRegistry& registry) {
    registry.provide<pito::UslugiPit28DlaPitO>(std::make_shared<PrzeniesieniePit28B>());
}

} // namespace pit28
