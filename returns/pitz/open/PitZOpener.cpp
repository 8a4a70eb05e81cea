#include "returns/pitz/open/PitZOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitz/PitZCompute.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pitz/pages/PitZPages.h"

namespace pitz {

namespace {

// Part B's fields on page 1 and part C's on page 2.
constexpr int kPierwszePoleB = 6, kOstatniePoleB = 26;
constexpr int kPolCzesciC = 13;

void zablokuj(int strona, int od, int doPola) {
    if (engine::Formularz* f = engine::session().F.value(strona - 1))
        for (int n = od; n <= doPola; ++n)
            if (engine::CPole* c = f->pole(n)) c->editable = false;
}

} // namespace

bool UruchomPitZ(int osoba, int gdzie) {
    engine::OknoFormularza& okno = engine::oknoFormularza();
    okno.DoKtoregoSkladaZ = gdzie == 0 ? 0 : 1;
    engine::OpisFormularza o;
    o.osoba = osoba;
    o.kod = QStringLiteral("PITZ");
    o.cZalacznikDo = gdzie == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L");
    o.typ = kTypPitZ;
    o.tytul = QStringLiteral("PIT/Z");
    o.strony = {[](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                    return ZrobPitZ(g, t, zeznania::ustawieniaPrzyOtwarciu());
                },
                [](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
                    return ZrobPitZ_2(g, t, zeznania::ustawieniaPrzyOtwarciu());
                }};
    o.szary = engine::kolorRGB(220, 220, 220);
    o.ciemny = engine::kolorRGB(150, 150, 150);
    o.kolor = engine::kolorRGB(220, 220, 220);
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPITZ(); };
    // No check: an empty annex prints without a question.
    o.sprawdz = [] { return true; };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPITZ() {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    if (!z) return;
    const int p = std::clamp(fd->nSklada.value_or(1), 1, 2);
    const QString zeznanie = fd->cZalacznikDo.value_or(QString());
    if (!z->lTrybEksperta) OBLICZSUMYPITZ(*z, p, zeznanie, 0, true);
    engine::UaktualnijFormularz(*fd);
    if (zeznanie == QLatin1String("PIT36") && z->nPit36Opcja[p] == 0)
        zablokuj(2, 1, kPolCzesciC);
    else
        zablokuj(1, kPierwszePoleB, kOstatniePoleB);
}

void registerPitZOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPitZ, [](const engine::ArgumentyOtwarcia& a) {
        return UruchomPitZ(a.osoba.value_or(0), a.doKtorego.value_or(0));
    });
    registry.provide<OtwieraniePitZ>(std::make_shared<OtwieraniePitZ>(OtwieraniePitZ{UruchomPitZ}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitz
