// The partnership block of part C: drawn and built by one walk, whole or in its two parts, so
// that the second partnership can start at the foot of page 1 and go on at the top of page 2.
#pragma once

#include "forms/engine/page/PageWriter.h"

#include <functional>

namespace pit28b {

// What a partnership block shows: its heading, the rule over it, the sub-field its fields show
// and how far its positions stand from 7 to 35 (the 2018 form's second block: 29 further).
struct OpisBlokuPit28B {
    QString naglowek;
    bool linia = true;
    int podpole = 1;
    int przesuniecie = 0;
};

// Block n (fields bound to sub-field n of positions 7 to 35) at cursor.y. The first part
// (positions 7 to 16) is walked when `od` <= 7, the second (17 to 35) when `od` <= 17 <= `doPoz`;
// each whole or not at all. Captions follow cursor.position, fields cursor.field.
void RYSUJPIT28BSPOLKA(engine::PageWriter& w, engine::PageCursor& k, int n, int od = 7, int doPoz = 35);
// The same for the block `b` describes; `od` and `doPoz` count from 7 whatever its positions.
void RYSUJPIT28BSPOLKA(engine::PageWriter& w, engine::PageCursor& k, const OpisBlokuPit28B& b, int od = 7,
                       int doPoz = 35);

// The head of a rate table from cursor.y: the band "w tym opodatkowany według stawki:" when
// `pasek`, the rule, the six rates and their units; the cursor ends at the head's foot.
void GLOWKASTAWEK(engine::PageWriter& w, engine::PageCursor& k, bool pasek = true);
// One row of six amounts from cursor.y, `wysokosc` high, labelled `wiersz`, bound to positions
// `pierwsza` onwards of sub-field `podpole`, each 75 under the row's top; `podpis` draws over a
// box (its column from 0, the box's left edge and foot) what the form prints in it.
void WIERSZSTAWEK(engine::PageWriter& w, engine::PageCursor& k, int podpole, const char* wiersz, int pierwsza,
                  bool edytowalne, double wysokosc = 80,
                  const std::function<void(int kolumna, double lewa, double dol)>& podpis = {});

} // namespace pit28b
