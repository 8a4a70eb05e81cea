/*
 * Draws a PIT-28/B partnership block and binds its fields to record positions in one walk down the
 * page, lowering cursor.y as it goes. kKolumny holds the six rate columns that both the table head
 * and every row of amounts use, so their boxes line up. RYSUJPIT28BSPOLKA lays out name, NIP,
 * share and revenue, then rate tables for the partnership's revenue and for the taxpayer's part of
 * it.
 */
#include "returns/pit28b/pages/Pit28BBlock.h"

namespace pit28b {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// One rate column: its left edge, its width, the x where its "zł, gr" unit label starts, and the
// rate's caption.
struct Kolumna {
    double lewa, szerokosc, etykieta;
    const char* stawka;
};
constexpr Kolumna kKolumny[] = {{235, 278, 285, "3,0% *)"},   {518, 278, 570, "5,5% *)"},
                                {801, 278, 850, "8,5% *)"},   {1084, 278, 1135, "10% *)"},
                                {1367, 278, 1420, "17% *)"},  {1650, 280, 1700, "20% *)"}};

// An amount on the right, from 1367 to 1930.
void kwotaPoPrawej(PageWriter& w, PageCursor& k, int n, int poz, bool edytowalna, int dl = -1) {
    // Both fields start at 1387, but the editable one is 30 narrower than the read-only one; each
    // sits 75 under the row's top.
    w.field(k, {{1387, k.y - 75}, {edytowalna ? 493.0 : 523.0, 50}, {1377, k.y - 75}, {543, 50}},
            {.typ = 3, .dl = dl, .editable = edytowalna, .recordPosition = poz, .recordSub = n});
}

} // namespace

void GLOWKASTAWEK(PageWriter& w, PageCursor& k, bool pasek) {
    // The band makes the head 30 taller, so the cursor ends 80 lower with it and 50 lower without
    // it.
    if (pasek) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 30}, 1755, 36, QStringLiteral("w tym opodatkowany według stawki:"), Align::Centre);
        k.y -= 30;
    }
    w.line({165, k.y}, {1930, k.y});
    w.box({165, k.y - 50}, {235, k.y});
    for (const Kolumna& c : kKolumny) {
        w.box({c.lewa, k.y - 50}, {c.lewa + c.szerokosc, k.y});
        w.text({c.lewa, k.y - 40}, c.szerokosc, 36, QString::fromUtf8(c.stawka), Align::Centre);
    }
    for (const Kolumna& c : kKolumny)
        w.text({c.etykieta, k.y - 55}, 210, 36, QStringLiteral("zł,  gr"), Align::Right);
    k.y -= 50;
}

void WIERSZSTAWEK(PageWriter& w, PageCursor& k, int podpole, const char* wiersz, int pierwsza, bool edytowalne,
                  double wysokosc, const std::function<void(int, double, double)>& podpis) {
    const double dol = k.y - wysokosc;
    w.box({165, dol}, {235, k.y});
    // The label stands 20 over the foot of a plain row, 45 over a totals row's.
    w.text({165, dol + (wysokosc > 80 ? 45 : 20)}, 70, 46, QString::fromLatin1(wiersz), Align::Centre);
    // Positions run one after another across the six columns, so a row starting at 11 binds 11 to
    // 16.
    int poz = pierwsza;
    for (int i = 0; i < 6; ++i) {
        const Kolumna& c = kKolumny[i];
        w.positionBox({c.lewa, dol}, {c.szerokosc, wysokosc}, k.caption());
        if (podpis) podpis(i, c.lewa, dol);
        w.field(k, {{c.lewa + 20, k.y - 75}, {c.szerokosc - 40, 50}, {c.lewa + 10, k.y - 75}, {c.szerokosc - 20, 50}},
                {.typ = 3, .dl = -1, .editable = edytowalne, .recordPosition = poz++, .recordSub = podpole});
    }
    k.y = dol;
}

void RYSUJPIT28BSPOLKA(PageWriter& w, PageCursor& k, int n, int od, int doPoz) {
    const QString nr = QString::number(n);
    // The heading reads "C.n. … (n)", with the rule drawn, sub-field n and no offset.
    RYSUJPIT28BSPOLKA(w, k,
                      {QStringLiteral("C.") + nr +
                           QStringLiteral(". DANE DOTYCZĄCE SPÓŁKI I DANE DOTYCZĄCE PRZYCHODÓW SPÓŁKI (") + nr + u')',
                       true, n, 0},
                      od, doPoz);
}

void RYSUJPIT28BSPOLKA(PageWriter& w, PageCursor& k, const OpisBlokuPit28B& b, int od, int doPoz) {
    // Positions are the first block's plus p: with p = 29 the name lands on 36 and the taxpayer's
    // revenue on 52.
    const int n = b.podpole, p = b.przesuniecie;
    // The first part, positions 7 to 16, holds the heading, name, NIP, share, revenue and rate row
    // 1 of the partnership's revenue.
    if (od <= 7) {
        if (b.linia) w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 40}, 1745, 46, b.naglowek);
        k.y -= 40;
        w.positionBox({235, k.y - 80}, {1695, 80}, k.caption(QStringLiteral(". Nazwa pełna spółki")));
        w.field(k, {{255, k.y - 75}, {1655, 50}, {245, k.y - 75}, {1675, 50}},
                {.typ = 0, .dl = 100, .recordPosition = 7 + p, .recordSub = n});
        k.y -= 80;
        w.positionBox({235, k.y - 80}, {1695, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP spółki")));
        w.field(k, {{777, k.y - 75}, {610, 50}, {245, k.y - 75}, {1675, 50}},
                {.typ = 2, .dl = 13, .pola = true, .recordPosition = 8 + p, .recordSub = n});
        k.y -= 80;
        // The share's box reaches 50 into the next row; the revenue's box covers that part.
        w.positionBox({1367, k.y - 130}, {563, 130}, k.caption());
        // The share takes typing; the revenue at 10 + p below does not.
        kwotaPoPrawej(w, k, n, 9 + p, true, 100);
        w.box({235, k.y - 80}, {1367, k.y});
        w.text({245, k.y - 30}, 1267, 36, QStringLiteral("Udział podatnika w przychodach spółki"));
        w.text({1355, k.y - 75}, 555, 50, QStringLiteral("%"), Align::Right);
        k.y -= 80;
        w.box({235, k.y - 80}, {1367, k.y});
        w.text({245, k.y - 30}, 1267, 36, QStringLiteral("Przychód spółki"));
        w.positionBox({1367, k.y - 80}, {563, 80}, k.caption());
        kwotaPoPrawej(w, k, n, 10 + p, false);
        k.y -= 80;
        GLOWKASTAWEK(w, k);
        WIERSZSTAWEK(w, k, n, "1", 11 + p, true);
    }
    // The second part, positions 17 to 35, holds rate row 2, the taxpayer's revenue at 23 + p and
    // its rate rows at 24 + p and 30 + p; a range that ends before 17 skips it.
    if (od <= 17 && doPoz >= 17) {
        WIERSZSTAWEK(w, k, n, "2", 17 + p, true);
        w.box({165, k.y - 80}, {1367, k.y});
        w.text({175, k.y - 30}, 1367, 36, QStringLiteral("Przychód przypadający na podatnika"));
        // The text names the block's own positions, so with p = 29 it reads 39 and 38.
        w.text({175, k.y - 80}, 1367, 36,
               QStringLiteral("Kwotę z poz. %1 należy pomnożyć przez udział z poz. %2.").arg(10 + p).arg(9 + p));
        w.positionBox({1367, k.y - 80}, {563, 80}, k.caption());
        kwotaPoPrawej(w, k, n, 23 + p, false);
        k.y -= 80;
        GLOWKASTAWEK(w, k);
        // The computation overwrites these outside expert mode, so they take no typing here.
        WIERSZSTAWEK(w, k, n, "1", 24 + p, false);
        WIERSZSTAWEK(w, k, n, "2", 30 + p, false);
    }
}

} // namespace pit28b
