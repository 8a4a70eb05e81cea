/*
 * Draws the income-sources table of a PIT-36 return from a table description that each year
 * supplies. A private helper draws the six column heads and the lettered strip under them.
 * uwagaPolowyKosztow builds the note lines for the sub-row with 50% costs. TABELAPIT36 walks the
 * table's blocks within a row range. The cursor is state shared by every step: each block draws
 * from k.y, each numbered box takes its caption from k.position as fields are made, and k.y falls
 * by the block's height once the block is done.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"
#include "suite/UtilKit.h"

#include <QList>

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;
using zeznania::UstawieniaStron;

namespace {

using dochody::Blok;
using dochody::Kol;
using dochody::Komorka;
using dochody::Zrodlo;
using enum dochody::Kol;

// Left edges of the amount columns, indexed by Kol, so B is at 680 and F at 1680. Each column is
// 250 wide, which matches the head spans below.
constexpr double kKolumna[] = {680, 930, 1180, 1430, 1680};

// One column head: its x span, its text lines with each line's offset below the head's top (the
// two lists run in parallel), and a unit caption that is left empty when the column has none.
struct Naglowek {
    double od, do_;
    QStringList linie;
    QList<double> odGory;
    QString jednostka;
};

void naglowekKolumn(PageWriter& w, PageCursor& k) {
    const QString zl = QStringLiteral("zł,  gr");
    // Two-line heads stand high enough to leave the unit line below them free.
    const Naglowek kolumny[] = {
        {235, 680, {QStringLiteral("Źródła przychodów")}, {80}, {}},
        {680, 930, {QStringLiteral("Przychód")}, {80}, zl},
        {930, 1180, {QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")}, {50, 75}, zl},
        {1180, 1430, {QStringLiteral("Dochód 3)"), QStringLiteral("(b-c)")}, {50, 75}, zl},
        {1430, 1680, {QStringLiteral("Strata 3)"), QStringLiteral("(c-b)")}, {50, 75}, zl},
        {1680,
         1930,
         {QStringLiteral("Należna zaliczka,"), QStringLiteral("w tym zaliczka"),
          QStringLiteral("pobrana przez"), QStringLiteral("płatnika")},
         {30, 55, 80, 105},
         QStringLiteral("     zł")},
    };
    // All heads hang from this one top, so the loop's boxes line up even though k.y is not moved
    // until every head is drawn.
    const double t = k.y;
    for (const Naglowek& n : kolumny) {
        w.box({n.od, t - 105}, {n.do_, t});
        for (int i = 0; i < n.linie.size(); ++i)
            w.text({n.od, t - n.odGory[i]}, n.do_ - n.od, 36, n.linie[i], Align::Centre);
        // The unit is right-aligned in a 230 width, so it ends 20 short of a 250-wide column's
        // right edge. The sources column has no unit and so skips this.
        if (!n.jednostka.isEmpty()) w.text({n.od, t - 105}, 230, 36, n.jednostka, Align::Right);
    }
    k.y -= 105;
    // Letters a to f go to the six heads in order, so this loop depends on kolumny holding exactly
    // six entries.
    const char* litery = "abcdef";
    for (int i = 0; i < 6; ++i) {
        const Naglowek& n = kolumny[i];
        w.box({n.od, k.y - 30}, {n.do_, k.y});
        w.text({n.od, k.y - 30}, n.do_ - n.od, 36, QString(QChar::fromLatin1(litery[i])), Align::Centre);
    }
    k.y -= 30;
}

} // namespace

namespace dochody {

// Four note lines. The first cites pozycja and the second cites pozycja + 1 (for example 40 and
// 41). The second line names the taxpayer for osoba 1 and the spouse for any other value. The
// legal basis is passed through as the last line.
QStringList uwagaPolowyKosztow(int osoba, int pozycja, const QString& podstawa) {
    return {QStringLiteral("W poz.") + suite::StrTrim(pozycja) + QStringLiteral(" należy wykazać przychody, do"),
            QStringLiteral("których w poz.") + suite::StrTrim(pozycja + 1) + QStringLiteral(" ") +
                (osoba == 1 ? QStringLiteral("podatnik") : QStringLiteral("małżonek")) +
                QStringLiteral(" stosuje 50%"),
            QStringLiteral("koszty uzyskania przychodów na"), podstawa};
}

} // namespace dochody

// Draws only the blocks whose row number lies in od..do_, which lets a table be split across pages
// by separate calls with adjacent ranges.
void TABELAPIT36(PageWriter& w, PageCursor& k, UstawieniaStron u, const dochody::Tabela& tabela, int osoba, int od,
                 int do_) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    // The taxpayer's cells can always be typed in; the spouse's cells only when the return is
    // filed jointly.
    const bool edytowalna = osoba == 1 || u.wspolnie;
    // The top rule is drawn on every call, including calls that continue the table from a later
    // row.
    w.line({165, k.y}, {1930, k.y});
    // The title appears only in a range that starts at row 1. Only the taxpayer's table draws the
    // column heads under it.
    if (od <= 1) {
        w.text({175, k.y - 45}, 1700, 46, osoba == 1 ? tabela.tytulPodatnika : tabela.tytulMalzonka);
        k.y -= 45;
        if (osoba == 1) naglowekKolumn(w, k);
    }
    // First totals window number for the person: 10 for the taxpayer, 50 for the spouse. It grows
    // once per block, counting second-line blocks and blocks outside the range too. A block's
    // number therefore depends on its index in bloki, e.g. the spouse's third block gets 52.
    int okno0 = 10 + 40 * (osoba - 1);
    const QList<Blok>& wszystkie = tabela.bloki;
    for (int b = 0; b < wszystkie.size(); ++b, ++okno0) {
        const Blok& blok = wszystkie[b];
        // Even when a block is skipped here, the loop's increment still advances okno0.
        if (blok.wiersz < od || blok.wiersz > do_) continue;
        const double t = k.y;
        // Source texts are indexed by row number minus one, so every block's wiersz must lie
        // between 1 and zrodla.size().
        const Zrodlo& zrodlo = tabela.zrodla[blok.wiersz - 1];
        // A second-line block draws no source cell of its own, because the block above already
        // stretched its cell over it.
        if (!blok.drugaLinia) {
            double wysokoscWiersza = blok.wysokosc;
            // The source cell also covers one directly following second-line block, e.g. 80 + 50
            // gives a 130-high cell.
            if (b + 1 < wszystkie.size() && wszystkie[b + 1].drugaLinia)
                wysokoscWiersza += wszystkie[b + 1].wysokosc;
            // Rows 3 and 4 get their source cell shaded in the form colour; every other row is
            // only outlined.
            if (blok.wiersz == 3 || blok.wiersz == 4)
                w.shade({235, t - wysokoscWiersza}, {680, t}, okno.FormKolor);
            else
                w.box({235, t - wysokoscWiersza}, {680, t});
            // Row 11 is the totals row, with its own label and explanation line. Every other row
            // shows just its number.
            if (blok.wiersz == 11) {
                // Row numbers are narrowed to end where the row's text begins.
                w.text({240, t - 40}, 45, 46, QStringLiteral("11."));
                w.text({285, t - 40}, zrodlo.szerokosc, 46, QStringLiteral("RAZEM 5)"));
                w.text({265, t - 80}, zrodlo.szerokosc, 36, QStringLiteral("Suma kwot z wierszy od 1 do 10."));
            } else {
                w.text({240, t - 30}, 25, 36, QString::number(blok.wiersz) + QStringLiteral("."));
            }
            for (int i = 0; i < zrodlo.linie.size(); ++i)
                w.text({265, t - 30 - 25.0 * i}, zrodlo.szerokosc, 36, zrodlo.linie[i]);
        }
        for (const Komorka& c : blok.komorki) {
            // Each cell sits in the column its Kol names. Its box drops odGory below the block's
            // top, which is non-zero only for a lower half-cell.
            const double x = kKolumna[c.kol];
            const double gora = t - c.odGory;
            // The field records the position the cursor held before this box was captioned.
            const int poz = k.position;
            w.positionBox({x, gora - c.wysokosc}, {250, c.wysokosc}, k.caption());
            // A cell's own depth wins when it is positive; otherwise the block's depth sets how
            // far the field's frame reaches.
            const double h = c.glebokosc > 0 ? c.glebokosc : blok.glebokosc;
            // A cell is typed into only if it is an input cell and the person's table is editable.
            const bool wpisywana = c.wejscie && edytowalna;
            // The field's text sits 75 below the box top, and its frame spans from x+10 down to
            // gora - h. Column F uses field type 1 and the others type 3. The field is tied to a
            // totals window only when it can be typed in and extra totals are on.
            w.field(k, {{x + 20, gora - 75}, {210, 50}, {x + 10, gora - h}, {230, h - 25}},
                    {.typ = c.kol == F ? 1 : 3,
                     .dl = -1,
                     .editable = wpisywana,
                     .sumator = wpisywana && u.dodatkoweSumatory ? okno0 : 0,
                     .recordPosition = poz});
        }
        if (!blok.drugaLinia) {
            // The note is requested with k.position after this block's fields, so pozycja is the
            // number of the next cell. Notes are drawn only for first-line blocks.
            const QStringList notka = tabela.uwaga(blok.wiersz, osoba, k.position);
            for (int i = 0; i < notka.size(); ++i)
                w.text({265, t - zrodlo.uwagaOd - 25.0 * i}, zrodlo.szerokoscUwagi, 36, notka[i]);
        }
        // The cursor falls by this block's own height only, so a following second-line block
        // starts directly beneath it.
        k.y -= blok.wysokosc;
    }
}

} // namespace pit36
