/*
 * Draws the PIT-36L page parts shared by both years and runs their change hooks. wierszPozycji and
 * czescD write boxes, labels and fields through a PageWriter, taking record positions from the
 * cursor in order, so the order of calls fixes which position each field gets. The change hooks
 * first hand a change to the active form data and then repaint their page; page 1's hook also sets
 * which of its fields may be typed, from the computation and the PIT/Z mark.
 */
#include "returns/pit36l/pages/Pit36LWiersze.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit36l/Pit36LCompute.h"

namespace pit36l {

void wierszPozycji(engine::PageWriter& w, engine::PageCursor& k, const WierszPozycji& r, const UkladWiersza& u) {
    // Taken before the field is written, so the field's record position is the one the caption
    // labels.
    const int poz = k.position;
    w.box({u.x, k.y - r.h}, {1430, k.y});
    for (const auto& [odstep, tekst] : r.linie)
        w.text({u.x + 10, k.y - odstep}, u.szerokosc, 36, tekst);
    w.positionBox({1430, k.y - r.h}, {500, r.h}, k.caption());
    // Whole-złoty rows use field type 1, others type 3; with the defaults the text and frame sit
    // 73 below the row top in an 80-high row.
    w.field(k, {{1450, k.y - u.tekst}, {460, 50}, {1440, k.y - u.ramka}, {480, u.wysokoscRamki}},
            {.typ = r.zlote ? 1 : 3,
             .editable = r.editable,
             .sumator = r.okno,
             .zerowpis = r.zerowpis,
             .zachowajPuste = r.zachowajPuste,
             .recordPosition = poz});
    // The next row starts at this row's foot.
    k.y -= r.h;
}

void czescD(engine::PageWriter& w, engine::PageCursor& k, const UkladCzesciD& u) {
    using engine::Align;
    const double g = u.gora;
    w.text({175, g - 5}, 1700, 60, QStringLiteral("D. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    // Six columns: the source label 445 wide from 235, then five amount columns 250 wide each,
    // ending at 1930.
    static constexpr double kKrawedzie[] = {235, 680, 930, 1180, 1430, 1680, 1930};
    const QList<QStringList> naglowki{{QStringLiteral("Źródło przychodów")},
                                      {QStringLiteral("Przychód")},
                                      {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                                      {QStringLiteral("Dochód 3)"), QStringLiteral("(b-c)")},
                                      {QStringLiteral("Strata 3)"), QStringLiteral("(c-b)")},
                                      {QStringLiteral("Należna zaliczka")}};
    // Set to the right, heads and column letters end where the units under them do, inside the
    // cell's frame.
    const double wciecie = u.wyrownanie == Align::Right ? 20 : 0;
    for (int c = 0; c < 6; ++c) {
        // Right-aligned, column b's head gets 930 - 680 - 20 = 230 of width while its box still
        // spans all 250.
        const double x0 = kKrawedzie[c], szer = kKrawedzie[c + 1] - x0 - wciecie;
        w.box({x0, g - 100}, {x0 + szer + wciecie, g});
        // One-line heads sit at g - 50; two-line heads take g - 38 and g - 63.
        if (naglowki[c].size() == 1) {
            w.text({x0, g - 50}, szer, 36, naglowki[c][0], u.wyrownanie);
        } else {
            w.text({x0, g - 38}, szer, 36, naglowki[c][0], u.wyrownanie);
            w.text({x0, g - 63}, szer, 36, naglowki[c][1], u.wyrownanie);
        }
        // Columns b to f get their units along the head's foot; only f, the advance, is whole
        // złoty.
        if (c >= 1)
            w.text({x0, g - 100}, 230, 36, c == 5 ? QStringLiteral("     zł") : QStringLiteral("zł,  gr"), Align::Right);
    }
    // The letter row, 30 high under the heads, labels columns a to f.
    for (int c = 0; c < 6; ++c) {
        const double x0 = kKrawedzie[c], szer = kKrawedzie[c + 1] - x0;
        w.box({x0, g - 130}, {x0 + szer, g - 100});
        w.text({x0, g - 130}, szer - wciecie, 36, QString(QChar(u'a' + c)), u.wyrownanie);
    }
    // Row 1 spans g - 210 to g - 130 and row 2 g - 290 to g - 210, each 80 high; each row's field
    // height is its own.
    const struct {
        double dol, pole;
        QString nr, l1, l2;
    } wiersze[] = {
        {g - 210, u.pole1, QStringLiteral("1."), QStringLiteral("Pozarolnicza działalność"), QStringLiteral("gospodarcza")},
        {g - 290, u.pole2, QStringLiteral("2."), QStringLiteral("Działy specjalne"), QStringLiteral("produkcji rolnej")}};
    for (const auto& r : wiersze) {
        w.box({235, r.dol}, {680, r.dol + 80});
        w.text({240, r.dol + 50}, u.szerokoscNumeru, 36, r.nr);
        w.text({265, r.dol + 50}, 390, 36, r.l1);
        w.text({265, r.dol + 25}, 390, 36, r.l2);
        // Five fields per row, ten positions in all; only column f is typed and whole złoty, b to
        // e are computed.
        for (int c = 1; c <= 5; ++c) {
            const double x0 = kKrawedzie[c];
            const bool zaliczka = c == 5;
            const int poz = k.position;
            w.positionBox({x0, r.dol}, {250, 80}, k.caption());
            w.field(k, {{x0 + 20, r.dol + r.pole}, {210, 50}, {x0 + 10, r.dol + r.pole}, {230, 50}},
                    {.typ = zaliczka ? 1 : 3, .editable = zaliczka, .recordPosition = poz});
        }
    }
    // Left at row 2's foot for whatever follows part D.
    k.y = g - 290;
}

void zmianaStrony1(const BlokadyStrony1& b, int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    // Nothing is locked or repainted when there is no form data or the form data reports no
    // change.
    if (!fd || !engine::ZmianaWFormularzu(*fd, strona, pole, wymus)) return;
    // Page 1 is the first page in F, so page 1 is the one repainted whichever page was changed.
    if (engine::Formularz* p1 = s.F.value(0)) {
        // The computation decides who may type these; the page follows it.
        if (dzialalnoscZZalacznikow(*fd))
            for (int n = b.pierwszeZZalacznikow; n <= b.ostatnieZZalacznikow; ++n)
                if (engine::CPole* f = p1->pole(n)) f->editable = false;
        // Recomputed on every change: the year field can be typed only while the PIT/Z mark's sub
        // holds 1.
        if (engine::CPole* f = p1->pole(b.poleRoku))
            f->editable = fd->WSub(b.znacznikPitZ.pozycja, b.znacznikPitZ.sub) == 1;
        // Repaints only the changed field unless forced.
        p1->PrzerysujPola(wymus, pole);
    }
}

void ZmianaPit36L_2(int strona, int pole, bool wymus) {
    // Page number 2 is fixed here whatever page the change came from.
    engine::ZmianaStrony(2, strona, pole, wymus);
}

void ZmianaPit36L_3(int strona, int pole, bool wymus) {
    engine::ZmianaStrony(3, strona, pole, wymus);
}

void zmianaStrony4(int kwota1Procent, int strona, int pole, bool wymus) {
    // The typed 1% entry is recorded before the page is updated, and only when form data is
    // active.
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kwota1Procent);
    engine::ZmianaStrony(4, strona, pole, wymus);
}

} // namespace pit36l
