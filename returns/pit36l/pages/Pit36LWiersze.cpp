#include "returns/pit36l/pages/Pit36LPages.h"

namespace pit36l {

void wierszPozycji(engine::PageWriter& w, engine::PageCursor& k, const WierszPozycji& r, const UkladWiersza& u) {
    const int poz = k.position;
    w.box({u.x, k.y - r.h}, {1430, k.y});
    for (const auto& [odstep, tekst] : r.linie)
        w.text({u.x + 10, k.y - odstep}, u.szerokosc, 36, tekst);
    w.positionBox({1430, k.y - r.h}, {500, r.h}, k.caption());
    w.field(k, {{1450, k.y - u.tekst}, {460, 50}, {1440, k.y - u.ramka}, {480, u.wysokoscRamki}},
            {.typ = r.zlote ? 1 : 3,
             .editable = r.editable,
             .sumator = r.okno,
             .zerowpis = r.zerowpis,
             .zachowajPuste = r.zachowajPuste,
             .recordPosition = poz});
    k.y -= r.h;
}

} // namespace pit36l
