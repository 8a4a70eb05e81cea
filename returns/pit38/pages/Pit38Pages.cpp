/*
 * Draws parts C and D of PIT-38's page 1 at heights taken from a CzesciCiD, so each year's page
 * can place them and word them its own way, and supplies page 1's change hook. Every height in
 * part C is an offset from o.gora and every height in part D is an offset from o.goraD. The fields
 * take their position numbers from the shared cursor in drawing order: part C's eight, then part
 * D's. Each part leaves k.y at its foot so the caller's next separator lands under it.
 */
#include "returns/pit38/pages/Pit38Pages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"

namespace pit38 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// An amount box of the part C table: 300 x 80 caption box, the field 20 in and 5 up.
void kwotaC(PageWriter& w, PageCursor& k, double x, double dol, bool editable, int sumator = 0) {
    // The position is read before the cursor is handed to field, so the field is bound to the
    // number current when the box is drawn.
    const int poz = k.position;
    w.positionBox({x, dol}, {300, 80}, k.caption());
    w.field(k, {{x + 20, dol + 5}, {260, 50}, {x + 10, dol + 5}, {280, 50}},
            {.editable = editable, .sumator = sumator, .recordPosition = poz});
}

// The table of part C, its heading at `o.gora`: a head of 130 and a letter row of 30 over three
// rows of 80.
void czescC(PageWriter& w, PageCursor& k, const CzesciCiD& o) {
    const double g = o.gora;
    w.text({175, g}, 1745, o.rozmiarNaglowkow, o.naglowekC);
    static constexpr double kKrawedzie[] = {235, 730, 1030, 1330, 1630, 1930};
    for (int c = 0; c < 5; ++c) {
        // With g at 1290 the head box is 1160 to 1290 and the letter row 1130 to 1160.
        w.box({kKrawedzie[c], g - 130}, {kKrawedzie[c + 1], g});
        w.box({kKrawedzie[c], g - 160}, {kKrawedzie[c + 1], g - 130});
        w.text({kKrawedzie[c], g - 160}, kKrawedzie[c + 1] - kKrawedzie[c], 36, QString(QChar(u'a' + c)),
               Align::Centre);
        // The unit ends 20 inside its column, as the units of the returns' amount boxes do.
        if (c >= 1) w.text({kKrawedzie[c], g - 130}, 280, 36, QStringLiteral("zł,  gr"), Align::Right);
    }
    // The source head's lines are centred in column a, 25 apart from 68 below the heading.
    for (int i = 0; i < o.zrodlo.size(); ++i)
        w.text({235, g - 68 - 25.0 * i}, 495, 36, o.zrodlo[i], Align::Centre);
    w.text({730, g - 80}, 300, 36, QStringLiteral("Przychód"), Align::Centre);
    const struct {
        double x;
        QString l1, l2;
    } dwuwierszowe[] = {{1030, QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                        {1330, QStringLiteral("Dochód"), QStringLiteral("(b-c)")},
                        {1630, QStringLiteral("Strata"), QStringLiteral("(c-b)")}};
    for (const auto& d : dwuwierszowe) {
        w.text({d.x, g - 68}, 300, 36, d.l1, Align::Centre);
        w.text({d.x, g - 93}, 300, 36, d.l2, Align::Centre);
    }
    // Row 1: PIT-8C amounts.
    const double r1 = g - 240, r2 = g - 320, r3 = g - 400;
    w.box({235, r1}, {730, r1 + 80});
    w.text({240, r1 + 50}, 485, 36, QStringLiteral("1."));
    w.text({265, r1 + 50}, 460, 36, QStringLiteral("Przychody wykazane w części D"));
    w.text({265, r1 + 25}, 460, 36, QStringLiteral("informacji PIT-8C"));
    kwotaC(w, k, 730, r1, true);
    kwotaC(w, k, 1030, r1, true);
    // The income and loss columns are one blank box over rows 1 and 2, so they take fields only in
    // row 3.
    w.box({1330, r2}, {1630, r1 + 80});
    w.box({1630, r2}, {1930, r1 + 80});
    // Row 2: other revenue and costs, typed or summed in totals window 2.
    w.box({235, r2}, {730, r2 + 80});
    w.text({240, r2 + 50}, 485, 36, QStringLiteral("2."));
    w.text({265, r2 + 50}, 460, 36, QStringLiteral("Inne przychody 3)"));
    kwotaC(w, k, 730, r2, true, 2);
    kwotaC(w, k, 1030, r2, true, 2);
    // Row 3: totals, computed.
    w.box({235, r3}, {730, r3 + 80});
    w.text({240, r3 + 50}, 485, 36, QStringLiteral("3."));
    w.text({265, r3 + 50}, 460, 36, QStringLiteral("Razem"));
    w.text({265, r3}, 460, 36, QStringLiteral("Suma kwot z wierszy od 1 do 2."));
    for (double x : {730.0, 1030.0, 1330.0, 1630.0})
        kwotaC(w, k, x, r3, false);
    // The cursor ends at row 3's foot, where czesciCiD draws the separator.
    k.y = r3;
}

// A partial label cell of part D, its lines 10 in and 30, 55 and 80 below its top.
void opisD(PageWriter& w, double x0, double x1, double dol, double szer, const QStringList& linie) {
    w.box({x0, dol}, {x1, dol + 80});
    for (int i = 0; i < linie.size(); ++i)
        w.text({x0 + 10, dol + 50 - 25.0 * i}, szer, 36, linie[i]);
}

// Part D, its heading at `o.goraD`: five rows of 80, the third split between the rate and the tax.
void czescD(PageWriter& w, PageCursor& k, const CzesciCiD& o) {
    const double g = o.goraD;
    w.text({175, g}, 1745, o.rozmiarNaglowkow, o.naglowekD);
    // The five rows have their feet at g-80, g-160, g-240, g-320 and g-400. With g at 820 these
    // are 740, 660, 580, 500 and 420.
    zeznania::wierszKwoty(w, k, g - 80,
                          {{g - 30, QStringLiteral("Straty z lat ubiegłych")}, {g - 80, o.limitStrat}}, {}, 1155);
    zeznania::wierszKwoty(
        w, k, g - 160,
        {{g - 110, QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")},
         {g - 160, o.podstawaStrat}},
        {.editable = false});
    const double r = g - 240;
    opisD(w, 235, 530, r, 275, o.stawka);
    // The rate takes its position before the tax cell on the same row takes its own.
    const int stawka = k.position;
    w.positionBox({530, r}, {250, 80}, k.caption());
    w.text({530, r + 5}, 235, 50, QStringLiteral("%"), Align::Right);
    w.field(k, {{550, r + 7}, {180, 50}, {540, r + 7}, {230, 50}}, {.typ = 1, .recordPosition = stawka});
    opisD(w, 780, 1430, r, 640, o.podatek);
    // The computed tax amount shares row r with the rate.
    zeznania::kwotaWiersza(w, k, r, {.editable = false});
    zeznania::wierszKwoty(
        w, k, g - 320,
        {{g - 270, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy (przeliczony na złote)")}},
        {.sumator = o.oknoZagranicy});
    // The instruction in o.nalezny sits between the caption and the fixed closing line.
    zeznania::wierszKwoty(w, k, g - 400,
                          {{g - 350, QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)")},
                           {g - 375, o.nalezny},
                           {g - 400, QStringLiteral("należy wpisać 0.")}},
                          {.typ = 1, .editable = false, .zerowpis = true});
    // The cursor is left at the foot of the last row.
    k.y = g - 400;
}

} // namespace

void czesciCiD(PageWriter& w, PageCursor& k, const CzesciCiD& o) {
    // Part C must be drawn first: the separator uses the k.y it leaves, and part D's positions
    // continue its numbering.
    czescC(w, k, o);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescD(w, k, o);
}

void ZmianaPit38(int strona, int pole, bool wymus) {
    // The identifier box is looked up on the session's first page. QList::value yields null when
    // there is none, and then only ZmianaStrony runs.
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    engine::ZmianaStrony(1, strona, pole, wymus);
}

} // namespace pit38
