// Parts of the PIT-37 pages that both years draw with their own rows and texts: the way of
// taxation, the people of part B, the income table, the rows of amounts by person, the
// attachments and the refund account. Each walks down the page with the cursor, building and
// drawing in one go.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pit37 {

// --- page 1 ---------------------------------------------------------------------------------

// Page 1's head from the banner: the identifier boxes, the document number and status, then the
// title band in the form's colour (the title, the tax year's box and field, the conditions of
// the form's use). Starts the cursor at the top with position and field 1.
void glowaStrony1(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u);

// One choice of the way of taxation: its column and lines, from y 1825 down by 30.
struct OpcjaOpodatkowania {
    double x;
    QStringList linie;
};

// The way of taxation (its four squares, the first chosen unless spouses settle jointly) and
// the art. 29 ust. 4 marks under it, then the note box with its two lines; leaves the cursor at
// the note box's foot, y 1675.
void sposobOpodatkowania(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u,
                         const QList<OpcjaOpodatkowania>& opcje, const QString& uwaga1, const QString& uwaga2);

// The taxpayer's and the spouse's identification and address (B.1 and B.2) from the cursor.
void daneOsobCzesciB(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u);

// Page 1's change hook: the identifier boxes react first, then the plain change.
void ZmianaPit37(int strona, int pole);

// --- income table ---------------------------------------------------------------------------

enum class Kolumna { B, C, D, E, F };

// One value box of an income row: its column, how far below the row's top it starts (the lower
// b/c boxes) and its height, how deep its field's outer box reaches below the box's top,
// whether it is typed, and its totals window counted from the person's first (-1 none).
struct KomorkaDochodu {
    Kolumna kolumna;
    double odGory;
    double wysokosc;
    double glebokosc;
    bool wpisywana;
    int okno;
};

struct WierszDochodow {
    double wysokosc;
    QStringList etykieta; // first line at 30 below the top, then `odstep` apart
    double odstep;
    QList<KomorkaDochodu> komorki;
    // Note of the lower boxes; %1 and %2 take their position numbers, %3 the person word.
    QStringList uwaga;
};

// How a year's form draws the income table: the label column's left edge, the row numbers'
// and labels' x (and the labels' width), the total row's number offset and text size, each
// person's sub-heading and its rule's y, and the rows.
struct UkladDochodow {
    double xEtykiet, xNumeru, xLinii, szerokoscLinii;
    double numerRazem, rozmiarRazem;
    QString podtytul[2];
    double gora[2];
    const QList<WierszDochodow>* wiersze;
};

// Person `osoba`'s (1 or 2) block of the income table: its rule and sub-heading, the column
// heads over the taxpayer's, then the rows with their fields. Leaves the cursor at its foot.
void blokDochodow(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u, int osoba,
                  const UkladDochodow& uklad);

// --- rows of amounts by person --------------------------------------------------------------

enum class Kto { Tak, Wspolnie, Nie };

// A value field of an amount row: whole złoty or not, who may type it, its totals window (given
// only to typed fields), zeros shown, an empty entry allowed.
struct PoleKwoty {
    bool calkowite = false;
    Kto edycja = Kto::Tak;
    int okno = 0;
    Kto zera = Kto::Nie;
    Kto puste = Kto::Nie;
};

struct LiniaEtykiety {
    double odGory;
    const char* tekst;
    double szerokosc = 1175;
};

// A row: height, label lines, its fields left to right (one wide or taxpayer and spouse).
struct WierszKwot {
    double wysokosc;
    QList<LiniaEtykiety> linie;
    QList<PoleKwoty> pola;
};

inline const PoleKwoty kKwota{};
inline const PoleKwoty kWynik{.edycja = Kto::Nie};

// The rows from the cursor down: the label cell from x 235 to 1430, then one box 500 wide or
// the taxpayer's and spouse's 250 wide, each with its field.
void wierszKwot(engine::PageWriter& w, engine::PageCursor& k, const WierszKwot& r, bool wspolnie);
void wierszeKwot(engine::PageWriter& w, engine::PageCursor& k, const QList<WierszKwot>& rows, bool wspolnie);

// A page 3's change hook: the typed 1% (position `jedenProcent`, 0 when elsewhere) kept, the
// change handed on, the child-relief rows from `ulga` re-applied and the page repainted when
// either changed anything.
void zmianaStronyUlgi(int strona, int pole, int ulga, int jedenProcent);

// --- page 4 ---------------------------------------------------------------------------------

// The information on attachments, part `litera`, its heading `rozmiar` high, from y 2160 + dy
// (its numbers from the cursor's position). Leaves the cursor at its foot, 1730 + dy.
void czescZalacznikow(engine::PageWriter& w, engine::PageCursor& k, double dy, const QString& litera,
                      double rozmiar);

// The personal account for the refund, part `litera`, from y 1665 + dy, with the captions of
// the reporting person's and the holder's boxes. Leaves the cursor at its foot, 1220 + dy.
void czescRachunku(engine::PageWriter& w, engine::PageCursor& k, double dy, const QString& litera, double rozmiar,
                   const QString& podpisOsoby, const QString& podpisPosiadacza);

// The declaration and signatures, part `litera`, from y 985 + dy: the declaration's lines, the
// two signature boxes without fields and the proxy's box. Leaves the cursor at 835 + dy.
void czescOswiadczenia(engine::PageWriter& w, engine::PageCursor& k, double dy, const QString& litera,
                       double rozmiar, const QStringList& oswiadczenie, double szerokosc);

// Lines of one paragraph (or labels, with no width), set in one glyph width.
struct TekstNa {
    double x, y;
    QString tekst;
};
void teksty(engine::PageWriter& w, const QList<TekstNa>& linie, double szerokosc, double rozmiar = 36);

} // namespace pit37
