#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/open/Pit36LWorksheet.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36l/pages/Pit36LPages.h"

namespace pit36l {

bool UruchomPit36L(int nOsoba) {
    static constexpr zeznania::BudowniczyStronyZeznania kStrony[] = {ZrobPit36L, ZrobPit36L_2, ZrobPit36L_3, ZrobPit36L_4};
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT36L"), kTypPit36L,
                               QStringLiteral("PIT-36L"), engine::kolorRGB(250, 250, 120), kStrony);
    // Each spouse files their own PIT-36L, also when the set is settled jointly.
    o.osoba = nOsoba;
    o.wypelnij = [](engine::FormularzDane&) { UZUPELNIJPIT36L(); };
    o.sprawdz = [] {
        SprawdzFormularzPit36L();
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UZUPELNIJPIT36L() {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    ZmianaPit36L(1, 25, true);
}

void SprawdzFormularzPit36L() {
    auto& lista = engine::FormularzPoprawny();
    if (lista.empty()) lista.emplace_back();
    lista[0] = {QStringLiteral("PIT-36L"), true};
    const engine::Formularz* p1 = engine::session().F.value(0);
    const engine::CPole* nip = p1 ? p1->pole(1) : nullptr;
    if (!nip || nip->TrescWidoczna().trimmed().isEmpty()) lista.emplace_back(QStringLiteral("w poz.1"), false);
}

void registerPit36LOpener(engine::FormRegistry& registry) {
    engine::rejestrujOtwieracz(kTypPit36L,
                               [](const engine::ArgumentyOtwarcia& a) { return UruchomPit36L(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT36L"), UruchomPit36L);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
    registerPit36LWorksheet();
}

} // namespace pit36l
