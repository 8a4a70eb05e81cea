/*
 * Opens a year's PIT-37 in the form window and keeps its open pages in step with the form data.
 * UruchomPit37Roku builds the form description from the year's page builders. It hooks refilling
 * to UzupelnijPit37Roku and the pre-print check to SprawdzFormularzPit37. rejestrujOtwieraczPit37
 * registers the year's open function under the PIT-37 form type and with the returns' shared
 * opener.
 */
#include "returns/pit37/open/Pit37Opener.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

bool UruchomPit37Roku(int nOsoba, std::span<const zeznania::BudowniczyStronyZeznania> strony,
                  const PozycjePit37& poz) {
    engine::OpisFormularza o =
        zeznania::opisZeznania(nOsoba, zeznania::ustawieniaPrzyOtwarciu(), QStringLiteral("PIT37"), kTypPit37,
                               QStringLiteral("PIT-37"), engine::kolorRGB(210, 156, 99), strony);
    // The lambda keeps a reference to `poz`, so the year's table must outlive the open form.
    o.wypelnij = [&poz](engine::FormularzDane&) { UzupelnijPit37Roku(poz); };
    o.sprawdz = [] {
        SprawdzFormularzPit37();
        // The check only notes empty identifiers and never stops the printing.
        return true;
    };
    return engine::UruchomFormularz(o);
}

void UzupelnijPit37Roku(const PozycjePit37& poz) {
    engine::FormSession& s = engine::session();
    if (!s.oAktywnyFormularzDane) return;
    engine::UaktualnijFormularz(*s.oAktywnyFormularzDane);
    // Windows 10–16 are the taxpayer's and 20–26 the spouse's, the numbers the record and the
    // income table give them. They are re-totalled only when the set has additional totals.
    if (s.oAktywneZestawienie && s.oAktywneZestawienie->lDodatkoweSumatory)
        for (int n : {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26})
            PODSUMUJSUMATORPIT37(poz, *s.oAktywnyFormularzDane, n);
    if (engine::Formularz* p1 = s.F.value(0)) sections::UZUPELNIJFORMULARZNIPPESEL_2(*p1);
    zeznania::ustawPolaUlgiNaDzieci(poz.skladkiUlgi);
}

void rejestrujOtwieraczPit37(engine::FormRegistry& registry, bool (*uruchom)(int)) {
    engine::rejestrujOtwieracz(kTypPit37,
                               [uruchom](const engine::ArgumentyOtwarcia& a) { return uruchom(a.osoba.value_or(0)); });
    zeznania::rejestrujOtwieraczZeznania(registry, QStringLiteral("PIT37"), uruchom);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
}

void SprawdzFormularzPit37() {
    zeznania::sprawdzIdentyfikatory(QStringLiteral("PIT-37"));
}

} // namespace pit37
