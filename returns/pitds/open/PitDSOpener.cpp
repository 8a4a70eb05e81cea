/*
 * Builds the copy-opener description of PIT/DS once per year's table and opens copies through it.
 * The description holds one page builder per page, the copy counts and window members it is filed
 * under, and the refresh. Registration makes both the form window's opener for kTypPitDS and the
 * record's open block call UruchomPitDS without adding a copy.
 */
#include "returns/pitds/open/PitDSOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "returns/common/OtwarcieKopii.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/pages/PitDSPages.h"

#include <map>

namespace pitds {

namespace {

std::shared_ptr<const zeznania::OpisKopii> nowyOpisPitDS(const TabelaPitDS& t) {
    std::vector<engine::BudowniczyStrony> strony;
    for (int n = 1; n <= kStron; ++n)
        strony.push_back([n, &t](engine::TXGrupaZakladek* g, engine::ZakladkaStrony* zakladka) {
            return zrobStronePitDS(n, t, g, zakladka, zeznania::ustawieniaPrzyOtwarciu());
        });
    return zeznania::opisZalacznikaPit36(
        QStringLiteral("PITDS"), kTypPitDS, QStringLiteral("PIT/DS"), std::move(strony),
        &engine::FormularzZestawienie::nPit36PitDS, &engine::FormularzZestawienie::nPit36LPitDS,
        &engine::OknoFormularza::KtorySkladaDS, &engine::OknoFormularza::DoKtoregoSkladaDS, UZUPELNIJPITDS);
}

} // namespace

// One descriptor per year's table, made when first asked for.
std::shared_ptr<const zeznania::OpisKopii> opisPitDS(const TabelaPitDS& t) {
    // The map is keyed by the table's address. The same object always gets the same descriptor,
    // while an equal table at another address gets its own.
    static std::map<const TabelaPitDS*, std::shared_ptr<const zeznania::OpisKopii>> opisy;
    std::shared_ptr<const zeznania::OpisKopii>& opis = opisy[&t];
    // operator[] inserts an empty pointer on first use, so the descriptor is built only then.
    if (!opis) opis = nowyOpisPitDS(t);
    return opis;
}

bool UruchomPitDS(const TabelaPitDS& t, int osoba, int gdzie, int kopia, bool dodaj) {
    return zeznania::UruchomKopie(opisPitDS(t), osoba, gdzie == 0 ? 0 : 1, kopia, dodaj);
}

void UZUPELNIJPITDS() {
    engine::FormSession& s = engine::session();
    if (s.oAktywnyFormularzDane) engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
}

void registerPitDSOpener(engine::FormRegistry& registry, const TabelaPitDS& t) {
    engine::rejestrujOtwieracz(kTypPitDS, [&t](const engine::ArgumentyOtwarcia& a) {
        // Arguments the window leaves out become 0: the taxpayer, PIT-36 and the first copy.
        return UruchomPitDS(t, a.osoba.value_or(0), a.doKtorego.value_or(0), a.kopia.value_or(0));
    });
    registry.provide<OtwieraniePitDS>(std::make_shared<OtwieraniePitDS>(
        OtwieraniePitDS{[&t](int osoba, int gdzie, int kopia) { return UruchomPitDS(t, osoba, gdzie, kopia); }}));
}

} // namespace pitds
