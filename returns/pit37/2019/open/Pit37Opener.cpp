#include "returns/pit37/2019/open/Pit37Opener.h"

#include "forms/engine/page/Sumator.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

bool UruchomPit37(int nOsoba) {
    return UruchomPit37Roku(nOsoba, kBudowniczowie, kPit37_2019);
}

void UZUPELNIJPIT37() {
    UzupelnijPit37Roku(kPit37_2019);
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT37(int n, int strona, int pole) {
    return ZROBSUMATORPIT37(kPit37_2019, n, strona, pole);
}
void ZMIANASUMATORPIT37(engine::Sumator& w, int pole) {
    ZMIANASUMATORPIT37(kPit37_2019, w, pole);
}
void ZAKONCZSUMATORPIT37(engine::Sumator& w) {
    ZAKONCZSUMATORPIT37(kPit37_2019, w);
}
void PODSUMUJSUMATORPIT37(engine::FormularzDane& fd, int n, bool wartosc, bool przelaczenie) {
    PODSUMUJSUMATORPIT37(kPit37_2019, fd, n, wartosc, przelaczenie);
}
void ZmienionoDodatkoweSumatoryPit37(engine::FormularzDane& fd, bool wartosc) {
    ZmienionoDodatkoweSumatoryPit37(kPit37_2019, fd, wartosc);
}
void NaZmianePolaPit37(int strona, int pole) {
    NaZmianePolaPit37(kPit37_2019, strona, pole);
}

void registerPit37Opener(engine::FormRegistry& registry) {
    rejestrujOtwieraczPit37(registry, UruchomPit37);
}

void registerPit37Totals(engine::FormRegistry& registry) {
    rejestrujSumatoryPit37(registry, kPit37_2019);
}

} // namespace pit37
