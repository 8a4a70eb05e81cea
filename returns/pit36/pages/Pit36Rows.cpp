/*
 * Draws the labelled amount rows of the later pages and a few fixed blocks. A Wiersz is drawn by
 * etykieta (the label cell) and then pola (the boxes and fields). pola is the only one that moves
 * the cursor: it reads k.y, captions each box from k.position, and ends k.y under the row. Calling
 * the two apart lets zwolnioneIStraty put a typed text field between a row's label and its
 * amounts. zaliczkiOsob, komorkaZalacznika and czescPitD draw fixed layouts from the same cursor.
 */
#include "returns/pit36/pages/Pit36Rows.h"

#include "forms/engine/window/FormWindow.h"

namespace pit36::wiersze {

void zwolnioneIStraty(engine::PageWriter& w, engine::PageCursor& k, bool wspolnie) {
    // p is the default taxpayer box, which can always be typed in. m is the spouse's box, typed in
    // only when filing jointly.
    const PoleWiersza p{}, m{.kolumna = Kolumna::Malzonek, .editable = wspolnie};
    wiersze(w, k,
            {{80,
              {{30, QStringLiteral("Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63a ustawy")}},
              {p, m},
              Tlo::Kolor},
             {80,
              {{30, QStringLiteral("Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy")}},
              {p, m},
              Tlo::Kolor}});
    // The losses row's top and the position before its caption are saved first. Building straty
    // takes a caption, and the sources field must record that earlier position.
    const double y = k.y;
    const int zrodla = k.position;
    const Wiersz straty{
        80, {{30, k.caption(QStringLiteral(". Straty z lat ubiegłych (wymienić źródła):"))}}, {p, m}, Tlo::Biale};
    etykieta(w, y, straty);
    // The sources text field goes between the label and the amounts. It is tied to totals window 7
    // and keeps up to 100 characters.
    w.field(k, {{255, y - 75}, {1155, 50}, {245, y - 75}, {1175, 50}},
            {.typ = 0, .dl = 100, .editable = true, .sumator = 7, .recordPosition = zrodla});
    pola(w, k, straty);
}

Wiersz wierszRozliczenia(const char* tytul, const char* uwaga) {
    const PoleWiersza wynik{.kolumna = Kolumna::Prawa, .editable = false, .zerowpis = true};
    // The label cell stretches to 1680 because the row's only box is the right column's 250-wide
    // box. Its title sits 30 below the top and its note 80 below.
    return {80, {{30, QString::fromUtf8(tytul)}, {80, QString::fromUtf8(uwaga)}}, {wynik}, Tlo::Obrys, 235, 1680};
}

// Chooses the label cell's background from tlo; Biale shades it with colour 0. A line with no
// width of its own fills the cell less 20, e.g. 235 to 1430 gives 1175.
void etykieta(engine::PageWriter& w, double y, const Wiersz& r) {
    const QPointF a{r.lewa, y - r.wysokosc}, b{r.prawa, y};
    switch (r.tlo) {
    case Tlo::Obrys:
        w.box(a, b);
        break;
    case Tlo::Kolor:
        w.shade(a, b, engine::oknoFormularza().FormKolor);
        break;
    case Tlo::Biale:
        w.shade(a, b, 0);
        break;
    }
    for (const LiniaEtykiety& l : r.linie)
        w.text({r.lewa + 10, y - l.odGory}, l.szerokosc > 0 ? l.szerokosc : r.prawa - r.lewa - 20, l.rozmiar,
               l.tekst);
}

void wiersz(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r) {
    etykieta(w, k.y, r);
    pola(w, k, r);
}

void pola(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r) {
    const double y = k.y;
    for (const PoleWiersza& p : r.pola) {
        // Spouse and right-column boxes start at 1680; taxpayer and whole-width boxes start at
        // 1430. A whole-width box is 500 wide, covering both person columns.
        const double x = p.kolumna == Kolumna::Malzonek || p.kolumna == Kolumna::Prawa ? 1680 : 1430;
        const double szer = p.kolumna == Kolumna::Cala ? 500 : 250;
        const int poz = k.position;
        w.positionBox({x, y - r.wysokosc}, {szer, r.wysokosc}, k.caption());
        // Field text sits 75 below the row's top. The frame reaches glebokosc down and is
        // glebokosc - 25 high; the default 75 gives a 50-high frame matching the text.
        w.field(k,
                {{x + 20, y - 75}, {szer - 40, 50}, {x + 10, y - p.glebokosc}, {szer - 20, p.glebokosc - 25}},
                {.typ = p.typ,
                 .dl = -1,
                 .editable = p.editable,
                 .sumator = p.sumator,
                 .zerowpis = p.zerowpis,
                 .zachowajPuste = p.zachowajPuste,
                 .pozwalajWpisacPustePole = p.pozwalajWpisacPustePole,
                 .recordPosition = poz});
    }
    // The cursor is set from the saved top, so it always ends exactly one row height lower however
    // many boxes were drawn.
    k.y = y - r.wysokosc;
}

void wiersze(engine::PageWriter& w, engine::PageCursor& k, const QList<Wiersz>& rows) {
    for (const Wiersz& r : rows)
        wiersz(w, k, r);
}

// For each person this draws a rule, a two-line title (35 then 40 high), and the advances block.
// The taxpayer's months can always be typed in; the spouse's only jointly.
void zaliczkiOsob(engine::PageWriter& w, engine::PageCursor& k, const QString& litera, bool wspolnie) {
    w.line({165, k.y}, {1930, k.y});
    for (int i = 1; i <= 2; ++i) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 40}, 1745, 46,
               litera + QStringLiteral(".") + QString::number(i) +
                   QStringLiteral(". NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1 USTAWY"));
        k.y -= 35;
        w.text({175, k.y - 40}, 1745, 46,
               QStringLiteral("     ORAZ KWOTY PODATKU, O KTÓRYM MOWA W ART. 30G USTAWY - ") +
                   (i == 1 ? QStringLiteral("PODATNIK") : QStringLiteral("MAŁŻONEK")));
        k.y -= 40;
        sections::NALEZNEZALICZKI(w, k, i == 1 || wspolnie);
    }
}

// Does not move k.y, so the caller advances the cursor after a row of cells. The numbered box
// spans 50 to 130 under the cell's top.
void komorkaZalacznika(engine::PageWriter& w, engine::PageCursor& k, double x, double szerokosc,
                       const KomorkaZalacznika& c, double dolPola, bool editable) {
    if (c.kolor)
        w.shade({x, k.y - 50}, {x + szerokosc, k.y}, engine::oknoFormularza().FormKolor);
    else
        w.box({x, k.y - 50}, {x + szerokosc, k.y});
    // One label line is centred 43 below the top; two lines sit at 28 and 50.
    if (c.etykieta.size() == 1) {
        w.text({x, k.y - 43}, szerokosc, 36, c.etykieta[0], engine::Align::Centre);
    } else {
        w.text({x, k.y - 28}, szerokosc, 36, c.etykieta[0], engine::Align::Centre);
        w.text({x, k.y - 50}, szerokosc, 36, c.etykieta[1], engine::Align::Centre);
    }
    const int poz = k.position;
    w.positionBox({x, k.y - 130}, {szerokosc, 80}, k.caption());
    // The count field's text and its frame both stand dolPola under the cell's top, each 50 high.
    w.field(k, {{x + 20, k.y - dolPola}, {szerokosc - 40, 50}, {x + 10, k.y - dolPola}, {szerokosc - 20, 50}},
            {.typ = 1, .dl = 100, .editable = editable, .recordPosition = poz});
}

// The cursor drops 100 first, so the two choice boxes stand between the new k.y and the old one.
// The choices are then placed relative to that foot.
void czescPitD(engine::PageWriter& w, engine::PageCursor& k, const UkladPitD& u) {
    k.y -= 100;
    const double wybor = u.wysokoscWyboru;
    const int czyje = k.position;
    w.positionBox({235, k.y}, {840, 100},
                  k.caption(QStringLiteral(". Załącznik PIT/D dołącza do swojego zeznania")));
    w.text({305, k.y + 47}, 0, 36, QStringLiteral("(zaznaczyć właściwy kwadrat)"));
    w.text({300, k.y + 5}, 0, 36, QStringLiteral("1. podatnik"));
    w.text({700, k.y + 5}, 0, 36, QStringLiteral("2. małżonek"));
    // The choice field starts with content "-1". Its frame covers the whole width of the choices
    // drawn above it.
    w.field(k, {{270, k.y + wybor}, {400, 20}, {245, k.y + wybor - 9}, {820, 50}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 2, .editable = u.wyboryEdytowalne,
             .recordPosition = czyje});
    const int kod = k.position;
    w.positionBox({1075, k.y}, {855, 100}, k.caption(u.podpisKodu));
    w.text({1145, k.y + 47}, 0, 36, QStringLiteral("(zaznaczyć właściwy kwadrat)"));
    w.text({1150, k.y + 5}, 0, 36, QStringLiteral("1. PIT-28"));
    w.text({1400, k.y + 5}, 0, 36, QStringLiteral("2. PIT-36"));
    w.text({1650, k.y + 5}, 0, 36, QStringLiteral("3. PIT-37"));
    w.field(k, {{1120, k.y + wybor}, {500, 20}, {1085, k.y + wybor - 9}, {835, 50}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 3, .editable = u.wyboryEdytowalne,
             .recordPosition = kod});
    const int malzonek = k.position;
    w.positionBox({235, k.y - 130}, {1695, 130},
                  k.caption(QStringLiteral(". Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd skarbowy, do którego został złożony załącznik PIT/D")));
    // Two 50-high text lines share one record position and are told apart by recordSub 1 and 2.
    // For example, odstepLinii 10 puts them 60 and 110 under the box's top.
    for (int linia = 1; linia <= 2; ++linia) {
        const double y = k.y - u.odstepLinii - 50.0 * linia;
        w.field(k, {{255, y}, {1655, 50}, {245, y}, {1675, 50}},
                {.typ = 0, .dl = 160, .editable = true, .recordPosition = malzonek, .recordSub = linia});
    }
    // The cursor ends under the 130-high spouse box.
    k.y -= 130;
}

} // namespace pit36::wiersze
