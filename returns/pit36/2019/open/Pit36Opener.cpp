/*
 * Binds the shared PIT-36 opener and totals windows to 2019. kOknaPit36_2019 ties together the
 * 2019 positions, the record's window layout and the row lists. Each function here forwards to its
 * shared counterpart with that one description.
 */
#include "returns/pit36/2019/open/Pit36Opener.h"

#include "forms/engine/page/Sumator.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"
#include "returns/pit36/Pit36Pozycje.h"

namespace pit36 {

namespace {

// Indexes of window rows among the thirteen.
constexpr int kPrzyPodatku[] = {3, 4, 8, 9};
constexpr int kDochodIStrata[] = {0, 7, 8, 10, 11, 12};

} // namespace

// The too-large-income message ends with "pozycji ", so the position number follows it.
// wierszEmerytur 2 is the third window row, {70, 72}, which starts at the pension position 70.
const OknaSumatorowPit36 kOknaPit36_2019 = {
    .poz = &kPit36_2019,
    .rekord = &kOknaRekordu2019,
    .wierszePrzyPodatku = kPrzyPodatku,
    .wierszeDochoduIStraty = kDochodIStrata,
    .wierszEmerytur = 2,
    .zaDuzyDochod = u"Dochód osiągnięty za granicą nie może przekroczyć kwoty dochodu wykazanej w pozycji ",
    .malzonekSkladek = u"Małżonek",
};

bool UruchomPit36(int nOsoba) {
    return UruchomPit36Roku(nOsoba, kBudowniczowie, kOknaPit36_2019);
}

void UZUPELNIJPIT36() {
    UzupelnijPit36Roku(kOknaPit36_2019);
}

QList<int> SUMATORPIT36SMALLNRDLABIGNR12() {
    return SUMATORPIT36SMALLNRDLABIGNR12(kOknaPit36_2019);
}

int SUMATORPIT36ILOSC(int n) {
    return SUMATORPIT36ILOSC(n, kOknaPit36_2019);
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36(int numer, int strona, int pole) {
    return ZROBSUMATORPIT36(kOknaPit36_2019, numer, strona, pole);
}

void ZMIANASUMATORPIT36(engine::Sumator& w, int k) {
    ZMIANASUMATORPIT36(kOknaPit36_2019, w, k);
}

void ZAKONCZSUMATORPIT36(engine::Sumator& w) {
    ZAKONCZSUMATORPIT36(kOknaPit36_2019, w);
}

void PODSUMUJSUMATORPIT36(engine::FormularzDane& fd, int numer, bool flaga, std::optional<bool> tryb) {
    PODSUMUJSUMATORPIT36(kOknaPit36_2019, fd, numer, flaga, tryb);
}

void registerPit36Opener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit36(registry, UruchomPit36);
}

void registerPit36Totals(engine::FormRegistry& registry) {
    rejestrujSumatoryPit36(registry, kOknaPit36_2019);
}

} // namespace pit36
