// The labelled rows of amounts that pages 3 to 6 are made of: a label cell on the left, then
// the taxpayer's and the spouse's boxes (250 wide from x 1430 and 1680), one whole-width box
// (500 from 1430) or one right-column box (250 from 1680), each with its field.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "forms/sections/page/Sections.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pit36::wiersze {

// The month frames of parts O, P and Q: rows 80 high, no rounding note.
inline constexpr sections::MonthFrameOptions kMiesiace{.quarters = false, .rowHeight = 80, .roundingCaption = false};

enum class Kolumna { Podatnik, Malzonek, Cala, Prawa };

struct PoleWiersza {
    Kolumna kolumna = Kolumna::Podatnik;
    int typ = 3;
    bool editable = true;
    int sumator = 0;
    bool zerowpis = false;
    bool zachowajPuste = false;
    bool pozwalajWpisacPustePole = false;
    double glebokosc = 75; // the field's frame reaches this far below the row's top
};

struct LiniaEtykiety {
    double odGory;
    QString tekst;
    double rozmiar = 36;
    double szerokosc = 0; // 0: the label cell's width less 20
};

enum class Tlo { Obrys, Kolor, Biale };

struct Wiersz {
    double wysokosc;
    QList<LiniaEtykiety> linie;
    QList<PoleWiersza> pola;
    Tlo tlo = Tlo::Obrys;
    double lewa = 235;   // the label cell's left edge (265 for an indented sub-row)
    double prawa = 1430; // and its right edge
};

// The first rows of the deductions from income: exempt income under art. 21 ust. 1 pkt 63a and
// 63b, then past losses, whose sources are typed in the label cell (totals window 7 keeps one
// text per person); the spouse's amounts typed jointly only.
void zwolnioneIStraty(engine::PageWriter& w, engine::PageCursor& k, bool wspolnie);

// A settlement row of the right column: its title and one note line, the computation's amount
// with its zero shown.
Wiersz wierszRozliczenia(const char* tytul, const char* uwaga);

// Draws the row under cursor.y, captions its boxes from cursor.position and makes its fields;
// the cursor ends under the row.
void wiersz(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r);
void wiersze(engine::PageWriter& w, engine::PageCursor& k, const QList<Wiersz>& rows);

// A row's boxes and fields alone, the cursor then under the row.
void pola(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r);
// A row's label cell alone, with its lines.
void etykieta(engine::PageWriter& w, double y, const Wiersz& r);

// The due advances of the taxpayer and then the spouse under a rule, each under its two-line
// title "<litera>.1." / "<litera>.2."; the spouse's months typed jointly only.
void zaliczkiOsob(engine::PageWriter& w, engine::PageCursor& k, const QString& litera, bool wspolnie);

// One cell of the attachments grid from cursor.y: the label band 50 high (shaded or only
// outlined) with one or two centred lines, then the numbered box 80 high with its count field,
// whose text stands `dolPola` under the cell's top.
struct KomorkaZalacznika {
    QStringList etykieta;
    bool kolor;
};
void komorkaZalacznika(engine::PageWriter& w, engine::PageCursor& k, double x, double szerokosc,
                       const KomorkaZalacznika& c, double dolPola, bool editable);

// Where a PIT/D attached to another return went, from cursor.y 100 above its boxes' foot: who
// attaches it and to which form (choices `wysokoscWyboru` over the foot), then the spouse's
// data for it in two lines (`odstepLinii` under the box's top); the cursor ends under them.
struct UkladPitD {
    double wysokoscWyboru;
    double odstepLinii;
    bool wyboryEdytowalne;
    QString podpisKodu;
};
void czescPitD(engine::PageWriter& w, engine::PageCursor& k, const UkladPitD& u);

} // namespace pit36::wiersze
