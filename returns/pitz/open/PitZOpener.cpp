/*
 * Opens the PIT/Z annex in the form window and keeps its open pages in step. UruchomPitZ builds an
 * opening description whose page builders wrap a year's StronyPitZ builders and whose fill step
 * runs UZUPELNIJPITZ. UZUPELNIJPITZ works on the session's active form data: it takes the totals
 * from the registry's PIT/Z service, updates the form, then locks one part. rejestrujOtwieraczPitZ
 * binds the form type to a year's opener and offers the same opener to the record.
 */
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
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitz/PitZRecord.h"

namespace pitz {

namespace {

// Part B's first field on page 1.
constexpr int kPierwszePoleB = 6;

// Pages are counted from 1 here and from 0 in the session. Fields `od` to `doPola` inclusive lose
// editing, and a page that is not open or a missing slot is skipped.
void zablokuj(int strona, int od, int doPola) {
    if (engine::Formularz* f = engine::session().F.value(strona - 1))
        for (int n = od; n <= doPola; ++n)
            if (engine::CPole* c = f->pole(n)) c->editable = false;
}

} // namespace

bool UruchomPitZ(const StronyPitZ& strony, int osoba, int gdzie) {
    engine::OknoFormularza& okno = engine::oknoFormularza();
    okno.DoKtoregoSkladaZ = gdzie == 0 ? 0 : 1;
    engine::OpisFormularza o =
        zeznania::opisZalacznika(osoba, QStringLiteral("PITZ"), kTypPitZ, QStringLiteral("PIT/Z"));
    o.cZalacznikDo = gdzie == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L");
    // Each year builder is wrapped so that it gets the settings in force when the page is built,
    // and no layout.
    for (StronyPitZ::Buduj buduj : strony.strony)
        o.strony.push_back([buduj](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
            return buduj(g, t, zeznania::ustawieniaPrzyOtwarciu(), nullptr);
        });
    o.wypelnij = [&strony](engine::FormularzDane&) { UZUPELNIJPITZ(strony); };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPITZ(const StronyPitZ& strony) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    if (!z) return;
    // The filer index is clamped to 1..2 before it indexes nPit36Opcja: a missing value gives 1
    // and 3 gives 2.
    const int p = std::clamp(fd->nSklada.value_or(1), 1, 2);
    const QString zeznanie = fd->cZalacznikDo.value_or(QString());
    if (!z->lTrybEksperta)
        if (auto* sumy = z->registry().service<zeznania::UslugiPitZ>()) sumy->OBLICZSUMYPITZ(*z, p, zeznanie);
    engine::UaktualnijFormularz(*fd);
    // An empty main return falls to the else branch and locks part B, as PIT36L does.
    if (zeznanie == QLatin1String("PIT36") && z->nPit36Opcja[p] == 0)
        zablokuj(2, 1, strony.pol[1]);
    else
        zablokuj(1, kPierwszePoleB, strony.pol[0]);
}

void rejestrujOtwieraczPitZ(engine::FormRegistry& registry, std::function<bool(int, int)> uruchom) {
    engine::rejestrujOtwieracz(kTypPitZ, [uruchom](const engine::ArgumentyOtwarcia& a) {
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0));
    });
    // The lambda above already holds its own copy of `uruchom`, so moving it here afterwards
    // leaves the opener intact.
    registry.provide<OtwieraniePitZ>(std::make_shared<OtwieraniePitZ>(OtwieraniePitZ{std::move(uruchom)}));
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

} // namespace pitz
