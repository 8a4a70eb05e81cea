/*
 * The PIT/MIT copy opener that any year's pages plug into. UruchomPitMIT wraps each page's
 * builder, then describes the annex to the shared PIT-36 copy machinery: its counters, the
 * window's person and return choices, and a refresh. It then opens or adds the copy.
 * UZUPELNIJPITMIT is that refresh. registerPitMITOpener routes both the form-type path and the
 * record's open service to a year's opener.
 */
#include "returns/pitmit/open/PitMITOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitmit/PitMITRecord.h"

namespace pitmit {

bool UruchomPitMIT(std::span<const StronaPitMIT> strony, int osoba, int gdzie, int kopia, bool dodaj) {
    std::vector<engine::BudowniczyStrony> budowniczowie;
    for (const StronaPitMIT& s : strony)
        budowniczowie.push_back([zrob = s.zrob](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* t) {
            return zrob(g, t, zeznania::ustawieniaPrzyOtwarciu(), nullptr);
        });
    const std::shared_ptr<const zeznania::OpisKopii> opis = zeznania::opisZalacznikaPit36(
        QStringLiteral("PITMIT"), kTypPitMIT, QStringLiteral("PIT/MIT"), std::move(budowniczowie),
        &engine::FormularzZestawienie::nPit36PitMIT, &engine::FormularzZestawienie::nPit36LPitMIT,
        &engine::OknoFormularza::KtorySkladaMIT, &engine::OknoFormularza::DoKtoregoSkladaMIT,
        [strony] { UZUPELNIJPITMIT(strony); });
    // Only 0 selects PIT-36. Any other value, such as 2, opens the PIT-36L copy.
    return zeznania::UruchomKopie(opis, osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITMIT(std::span<const StronaPitMIT> strony) {
    engine::FormSession& s = engine::session();
    // Without an active form data there is nothing to recompute, and no page hook runs.
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // Each hook runs as a forced change of field 1 on its own page. With one page, the only call
    // is zmiana(1, 1, true).
    for (std::size_t n = 0; n < strony.size(); ++n)
        strony[n].zmiana(int(n) + 1, 1, true);
}

void registerPitMITOpener(engine::FormRegistry& registry, bool (*uruchom)(int, int, int, bool)) {
    engine::rejestrujOtwieracz(kTypPitMIT, [uruchom](const engine::ArgumentyOtwarcia& a) {
        // Missing arguments open the taxpayer's first PIT-36 copy. Neither path ever adds a copy.
        return uruchom(a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0), false);
    });
    registry.provide<OtwieraniePitMIT>(std::make_shared<OtwieraniePitMIT>(
        OtwieraniePitMIT{[uruchom](int osoba, int gdzie, int kopia) { return uruchom(osoba, gdzie, kopia, false); }}));
}

} // namespace pitmit
