/*
 * Draws page 4 of the return and builds it as a form page. Parts K to P are placed by shared
 * section writers down one cursor starting at 2735, with separators between them. Below them come
 * footnotes 4) and 5) and the "Pouczenie" block at fixed y values under the shaded area.
 * ZROBPIT37_4 attaches ZmianaPit37_4 as the change block. On each edit it records a typed 1% entry
 * for position 133, passes the change on, and repaints the edited field on the fourth page.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"

namespace pit37 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// All texts here use fixed y values from 765 down to 435, below the shaded area's lower edge at
// 835. They do not depend on where the cursor ended.
void uwagi(PageWriter& w) {
    teksty(w,
           {{165, 765, "4)"},
            {200, 765, "Poz. 128 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków."},
            {165, 730, "5)"},
            {200, 730,
             "W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim przez cały rok podatkowy,"},
            {200, 700,
             "składających odrębne zeznania PIT-36 albo PIT-37, suma kwot z \"Przysługująca kwota różnicy\" PIT-37 i poz. 327 PIT-36 każdego z małżonków, nie może przekroczyć"},
            {200, 670,
             "sumy kwot z poz. 125 i 126. Na podstawie art. 72 § 1a Ordynacji podatkowej kwotę obliczoną zgodnie z art. 27f ust. 8-10 ustawy traktuje się na równi z nadpłatą."}},
           1765);
    w.text({165, 565}, 1765, 46, QStringLiteral("Pouczenie"), Align::Centre);
    teksty(w,
           {{165, 535,
             "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 123 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do"},
            {165, 505,
             "wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r."},
            {165, 475, "poz. 1438, z późn. zm.)."},
            {165, 435,
             "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."}},
           1765);
}

void ZmianaPit37_4(int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // With no active form data there is nothing to record or repaint.
    if (!fd) return;
    // The typed entry is recorded before ZmianaWFormularzu runs, so it is kept even when that call
    // returns false and the repaint is skipped.
    zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, 133);
    if (!engine::ZmianaWFormularzu(*fd, strona, pole)) return;
    // value(3) names the fourth page counting from zero. When it gives a null pointer, the repaint
    // is skipped.
    if (engine::Formularz* p4 = s.F.value(3)) p4->PrzerysujPola(false, pole);
}

} // namespace

void RysujPit37_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 835}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor begins at the shaded area's top of 2735, and each section writer moves it down
    // for the next one.
    PageCursor k{2735, 132, 1};
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("K"), 122,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("L"), QStringLiteral("K"),
                                                 133);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescZalacznikow(w, k, 0, QStringLiteral("M"), 56);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescRachunku(w, k, 0, QStringLiteral("N"), 56,
                  QStringLiteral(". Osoba zgłaszająca rachunek (należy zaznaczyć właściwe kwadraty; kw. nr 2 można zaznaczyć wyłącznie w przyp. zaznaczenia w poz. 6 kw. nr 2):"),
                  QStringLiteral(". Posiadacz rachunku (należy wskazać imię i nazwisko posiadacza, gdy jest to rachunek wspólny - imiona i nazwiska wszystkich współposiadaczy):"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDRMALZENSTWO(w, k, u.styl(), QStringLiteral("O"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescOswiadczenia(w, k, 0, QStringLiteral("P"), 56,
                      {QStringLiteral("W przypadku zastosowania art. 6 ust. 2a ustawy, oświadczam, pod rygorem odpowiedzialności karnej za fałszywe zeznania, że jest spełniony"),
                       QStringLiteral("warunek przewidziany w tym przepisie.")},
                      1685);
    uwagi(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 4, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony4, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_4(w, u); });
    if (uklad) *uklad = l;
    // Unlike pages 2 and 3, this builder sets no NaZmianePola handler, and edits reach only
    // ZmianaPit37_4.
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZmianaPit37_4(strona, pole);
    };
    return p;
}

} // namespace pit37
