// The labelled rows of amounts that pages 3 to 6 are made of: a label cell on the left, then
// the taxpayer's and the spouse's boxes (250 wide from x 1430 and 1680), one whole-width box
// (500 from 1430) or one right-column box (250 from 1680), each with its field.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "forms/sections/page/Sections.h"

#include <QList>
#include <QString>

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

// Draws the row under cursor.y, captions its boxes from cursor.position and makes its fields;
// the cursor ends under the row.
void wiersz(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r);
void wiersze(engine::PageWriter& w, engine::PageCursor& k, const QList<Wiersz>& rows);

// A row's boxes and fields alone, the cursor then under the row.
void pola(engine::PageWriter& w, engine::PageCursor& k, const Wiersz& r);
// A row's label cell alone, with its lines.
void etykieta(engine::PageWriter& w, double y, const Wiersz& r);

} // namespace pit36::wiersze
