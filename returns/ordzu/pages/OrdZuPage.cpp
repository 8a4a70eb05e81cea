/*
 * Draws the single ORD-ZU page and builds its fields. RysujOrdZU lays out the identification of
 * two subjects and the nine-line justification. zrobStroneOrdZu wraps it as a page of kPolStrony
 * fields with ZmianaOrdZU as the change hook. The same drawing function both builds the fields and
 * draws them. Fields take their record positions from the cursor at the moment they are placed, so
 * reordering the calls rebinds them.
 */
#include "returns/ordzu/pages/OrdZuPage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

namespace ordzu {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Two caption boxes side by side, 80 high under cursor.y, each holding one text field: the
// left one's text at x 255 (810 wide), the right one's at x 1105 (805 wide).
void wiersz(PageWriter& w, PageCursor& k, const char* lewy, const char* prawy, bool editable, int typLewego) {
    const double dol = k.y - 80;
    const struct {
        double x, szer, poleX, poleSzer;
        const char* etykieta;
        int typ;
    } pola[] = {{235, 850, 255, 810, lewy, typLewego}, {1085, 845, 1105, 805, prawy, 0}};
    for (const auto& p : pola) {
        // The record position is captured before the caption box, and the text field is bound to
        // that captured value.
        const int poz = k.position;
        w.positionBox({p.x, dol}, {p.szer, 80}, k.caption(QString::fromUtf8(p.etykieta)));
        // The text area is inset 20 from the box, and its outer area is 10 wider on each side. For
        // the left box (235 to 1085), the text spans 255 to 1065 and the outer area 245 to 1075.
        w.field(k, {{p.poleX, dol + 5}, {p.poleSzer, 50}, {p.poleX - 10, dol + 5}, {p.poleSzer + 20, 50}},
                {.typ = p.typ, .dl = 200, .editable = editable, .recordPosition = poz});
    }
    k.y = dol;
}

void czesc(PageWriter& w, PageCursor& k, const char* tytul, double rozmiar) {
    w.text({175, k.y - 55}, 1745, rozmiar, QString::fromUtf8(tytul));
}

} // namespace

void RysujOrdZU(PageWriter& w, zeznania::UstawieniaStron u, double rozmiarCzesci) {
    const bool drugiPodmiot = u.wspolnie;
    sections::VIZORU(w, u.styl());
    w.box({165, 2655}, {1930, 2735});
    w.shade({1265, 2575}, {1930, 2735}, engine::kolorRGB(200, 200, 200));
    w.line({1790, 2575}, {1790, 2735});
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_2PODMIOTY(w, k, drugiPodmiot);
    w.text({1275, 2705}, 0, 36, k.caption(QStringLiteral(". Nr dokumentu")));
    w.text({1800, 2705}, 0, 36, k.caption(QStringLiteral(". Status")));

    w.text({175, 2510}, 0, 70, QStringLiteral("ORD-ZU"));
    w.text({475, 2460}, 0, 60, QStringLiteral("UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI"));
    w.box({165, 2350}, {1930, 2420});
    w.box({165, 300}, {1930, 2350});

    k.y = 2350;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czesc(w, k, "A. DANE IDENTYFIKACYJNE", rozmiarCzesci);
    w.text({250, k.y - 80}, 1650, 30,
           QString::fromUtf8("* - dotyczy podatników/płatników niebędących osobami fizycznymi     ** - dotyczy podatników/płatników będacych osobami fizycznymi"));
    k.y -= 80;
    for (const auto& [tytul, drugi] : {std::pair{"A.1. DANE IDENTYFIKACYJNE PODMIOTU 1", false},
                                       std::pair{"A.2. DANE IDENTYFIKACYJNE PODMIOTU 2", true}}) {
        // The second subject's rows can be edited only when the page was opened for spouses
        // settling jointly. The first subject's rows can always be edited.
        const bool editable = !drugi || drugiPodmiot;
        w.line({165, k.y}, {1930, k.y});
        czesc(w, k, tytul, 55);
        k.y -= 50;
        wiersz(w, k, ". Nazwa pełna */ Nazwisko **", ". Nazwa skrócona */ Pierwsze imię **", editable, 0);
        wiersz(w, k, ". Data urodzenia **", ". REGON *", editable, 4);
    }

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czesc(w, k, "B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY", rozmiarCzesci);
    k.y -= 55;
    const int uzasadnienie = k.position;
    // The box spans from y 300 up to the cursor, which stands 55 below the part B heading.
    w.positionBox({235, 300}, {1695, k.y - 300}, k.caption(QString::fromUtf8(". Treść uzasadnienia")));
    for (int linia = 1; linia <= 9; ++linia) {
        const double y = 1750 - 50 * linia;
        w.field(k, {{255, y}, {1655, 50}, {245, y}, {1675, 50}},
                {.typ = 0, .dl = 200, .recordPosition = uzasadnienie, .recordSub = linia});
    }
    // Only while building, and not while drawing, is every field from kPierwszaLinia to kPolStrony
    // given the first line's field as its main field.
    if (!w.drawing())
        for (int n = kPierwszaLinia; n <= kPolStrony; ++n)
            if (engine::CPole* p = w.page().pole(n)) p->UstalPoleGlowne(kPierwszaLinia);

    // The page label at the foot.
    w.box({1580, 230}, {1930, 268});
    w.text({1650, 225}, 90, 50, QStringLiteral("ORD-ZU"), Align::Right);
    w.text({1750, 230}, 0, 30, QStringLiteral("(3)"));
    w.line({1820, 230}, {1820, 270});
    w.text({1850, 225}, 0, 50, QStringLiteral("1/1"));
}

void ZmianaOrdZU(int strona, int pole) {
    // The identification box sees the change first, and ZmianaStrony then passes it on for page 1.
    if (engine::Formularz* f = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(*f, pole);
    engine::ZmianaStrony(1, strona, pole);
}

std::unique_ptr<engine::Formularz> zrobStroneOrdZu(double rozmiarCzesci, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony, z, zz, [u, rozmiarCzesci](PageWriter& w) { RysujOrdZU(w, u, rozmiarCzesci); }, uklad,
        ZmianaOrdZU);
}

} // namespace ordzu
