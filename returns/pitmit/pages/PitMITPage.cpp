/*
 * Holds what every PIT/MIT version draws alike. glowaPitMIT prints page 1 from the banner to part
 * B's heading, taking the version's texts and grey-body bottom from a GlowaPitMIT. ZMIANAPITMIT is
 * the change hook: it works on page 1 of the session, keeps the identifier's comb current, passes
 * the change to the form data, and repaints when the data reports a change.
 */
#include "returns/pitmit/pages/PitMITPage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"

namespace pitmit {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

void glowaPitMIT(PageWriter& w, PageCursor& k, zeznania::UstawieniaStron u, const GlowaPitMIT& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    zeznania::identyfikatorINumerDokumentu(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/MIT"));
    // The title is centred right of the form name: centred from x 320 its first line would
    // print over the name.
    const double tytul = 445, szerokosc = 1485;
    // The three title lines are 50 apart, at 2575, 2525 and 2475.
    for (int i = 0; i < 3; ++i)
        w.text({tytul, 2575.0 - 50 * i}, szerokosc, 60, QString::fromUtf8(g.tytul[i]), Align::Centre);
    w.text({320, 2425}, 580, 60, QString::fromUtf8(g.zaRok), Align::Right);
    zeznania::rokILiczbaZalacznikow(w, k, 2405, 2405, QStringLiteral("PIT/MIT"));

    // The grey body runs from the version's dolTla up to 2395. For 2019 it starts at 1180, where
    // part C ends.
    w.shade({165, g.dolTla}, {1930, 2395}, okno.FormSzary);
    w.text({175, 2365}, 1745, 36, QString::fromUtf8(g.zalacznik));
    // Each section is drawn from the cursor, so its y is set to the fixed heading height before
    // the separator and the identification block.
    k.y = 2365;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2295}, 1745, g.rozmiarTytulow, QString::fromUtf8(g.czescA));
    k.y = 2295;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2145}, 1745, g.rozmiarTytulow, QString::fromUtf8(g.czescB));
    k.y = 2145;
}

void ZMIANAPITMIT(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    // Page 1 is used whatever `strona` is. If it is absent or no data is active, the change is
    // dropped.
    engine::Formularz* p1 = s.F.value(0);
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!p1 || !fd) return;
    sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    // The page repaints only when the form data reports the change as taken.
    if (engine::ZmianaWFormularzu(*fd, strona, pole, wymus)) p1->PrzerysujPola(wymus, pole);
}

} // namespace pitmit
