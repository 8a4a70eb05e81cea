/*
 * Draws the repeated donee and child blocks of the PIT/O pages. Each block starts at the cursor's
 * y and draws downward with a local y, numbering its captions from 1 through komorka. Its fields
 * are bound to a record position derived from n together with fixed sub-fields. At the end each
 * block lowers the cursor by its fixed height rather than by the local y, so that height has to
 * match the drawn rows.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/pages/PitOPages.h"
#include "returns/pito/pages/PitOWiersze.h"

namespace pito {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A captioned box of a block; the block numbers its own captions from 1.
void komorka(PageWriter& w, QPointF pos, QSizeF size, int& c, const char* etykieta) {
    // The counter is incremented after use, so consecutive boxes read "1.", "2." and so on.
    w.positionBox(pos, size, QString::number(c++) + QString::fromUtf8(etykieta));
}

} // namespace

void RYSUJPITO_OBDAROWANY(PageWriter& w, PageCursor& k, int n, bool malzonek) {
    // Block n uses the nth position counted from the first donee position; n = 1 gives
    // kPierwszyObdarowany itself.
    const int poz = kPierwszyObdarowany + n - 1;
    const QString nr = QString::number(n);
    double y = k.y;
    w.text({175, y - 50}, 1745, 55, QStringLiteral("D.") + nr + QStringLiteral(". OBDAROWANY (") + nr + u')');
    y -= 50;
    int c = 1;
    komorka(w, {235, y - 80}, {1695, 80}, c, ". Nazwa pełna");
    // The first rectangle is the text area and the second is the field's outer box.
    w.field(k, {{255, y - 75}, {1655, 50}, {245, y - 75}, {1675, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = poz, .recordSub = 1});
    komorka(w, {235, y - 160}, {1445, 80}, c, ". Kraj");
    w.field(k, {{255, y - 155}, {1405, 50}, {245, y - 155}, {1425, 50}},
            {.typ = 0, .dl = 50, .editable = true, .recordPosition = poz, .recordSub = 2});
    w.box({1680, y - 160}, {1930, y - 80});
    w.text({1690, y - 110}, 230, 36, QString::number(c++) + QStringLiteral(". Kod kraju"));
    // The country code field is read-only, of type -1, and two characters long.
    w.field(k, {{1755, y - 155}, {100, 50}, {1690, y - 155}, {230, 50}},
            {.typ = -1, .dl = 2, .pola = true, .editable = false, .recordPosition = poz, .recordSub = 3});
    y -= 160;
    sections::glowkaKolumnOsob(w, y - 40, y, y - 35);
    y -= 40;
    w.box({235, y - 80}, {1430, y});
    w.text({245, y - 30}, 1175, 36, QStringLiteral("Kwota darowizny przekazanej obdarowanemu"));
    // The amount columns stand at x 1430 and 1680 with captions 4 and 5. The second column can be
    // edited only when malzonek is set.
    for (int kol = 0; kol < 2; ++kol) {
        const double x = 1430 + 250 * kol;
        komorka(w, {x, y - 80}, {250, 80}, c, ".");
        w.field(k, {{x + 20, y - 75}, {210, 50}, {x + 10, y - 75}, {230, 50}},
                {.typ = 3, .dl = -1, .editable = kol == 0 || malzonek, .recordPosition = poz, .recordSub = 4 + kol});
    }
    // The drawn rows total 50 + 160 + 40 + 80 = 330, which equals kWysokoscObdarowanego.
    k.y -= kWysokoscObdarowanego;
}

void RYSUJPITO_DZIECKO(PageWriter& w, PageCursor& k, int n) {
    const int poz = kPierwszeDziecko + n - 1;
    const QString nr = QString::number(n);
    double y = k.y;
    w.line({165, y}, {1930, y});
    w.text({175, y - 50}, 1745, 55,
           QStringLiteral("E.") + nr + QStringLiteral(". DANE IDENTYFIKACYJNE DZIECKA (") + nr + u')');
    y -= 50;
    int c = 1;
    // Field: text area x and width, outer box x and width, type and length.
    struct Pole {
        double x, w, ox, ow;
        int typ, dl;
        bool pola;
    };
    // Every child field is read-only and takes its vertical place from the top of its row.
    const auto pole = [&](int sub, const Pole& p, double gora) {
        w.field(k, {{p.x, gora - 75}, {p.w, 50}, {p.ox, gora - 75}, {p.ow, 50}},
                {.typ = p.typ, .dl = p.dl, .pola = p.pola, .editable = false, .recordPosition = poz, .recordSub = sub});
    };
    komorka(w, {235, y - 80}, {800, 80}, c, ". PESEL");
    // The PESEL field has type 8 and 11 characters, drawn as separate boxes.
    pole(1, {355, 660, 245, 780, 8, 11, true}, y);
    komorka(w, {1035, y - 80}, {895, 80}, c, ". Pierwsze imię");
    pole(2, {1055, 855, 1045, 875, 0, 80, false}, y);
    y -= 80;
    komorka(w, {235, y - 80}, {800, 80}, c, ". Nazwisko");
    pole(3, {255, 760, 245, 780, 0, 80, false}, y);
    komorka(w, {1035, y - 80}, {895, 80}, c, ". Data urodzenia (dzień-miesiąc-rok)");
    pole(4, {1450, 460, 1340, 580, 4, 100, false}, y);
    y -= 80;
    w.box({1035, y - 40}, {1482, y});
    w.box({1482, y - 40}, {1930, y});
    w.text({1035, y - 35}, 447, 36, QStringLiteral("podatnik"), Align::Centre);
    w.text({1482, y - 35}, 448, 36, QStringLiteral("małżonek"), Align::Centre);
    y -= 40;
    const char* opisy[] = {"Liczba miesięcy, za które przysługuje odliczenie (w tym niepełnych)",
                           "Przysługujące odliczenie z tytułu ulgi na dzieci 8)"};
    // Row 0 holds the month counts in sub-fields 5 and 6, and row 1 holds the amounts in
    // sub-fields 7 and 8. The captions continue after the four identity boxes: 5 and 6 on row 0, 7
    // and 8 on row 1.
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
        w.box({235, y - 80}, {1430, y});
        // Narrowed to end before the amount cells that stand in the row's box.
        w.text({245, y - 30}, 780, 36, QString::fromUtf8(opisy[wiersz]));
        komorka(w, {1035, y - 80}, {447, 80}, c, ".");
        if (wiersz == 0)
            pole(5, {1208, 100, 1045, 427, 1, 2, true}, y);
        else
            pole(7, {1055, 407, 1045, 427, 3, -1, false}, y);
        komorka(w, {1482, y - 80}, {448, 80}, c, ".");
        if (wiersz == 0)
            pole(6, {1655, 100, 1492, 428, 1, 2, true}, y);
        else
            pole(8, {1502, 408, 1492, 428, 3, -1, false}, y);
        y -= 80;
    }
    // The drawn rows total 50 + 80 + 80 + 40 + 80 + 80 = 410, which equals kWysokoscDziecka.
    k.y -= kWysokoscDziecka;
}

} // namespace pito
