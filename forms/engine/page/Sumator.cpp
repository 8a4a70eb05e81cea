/*
 * Sizes and places the totals window on the page, then converts its place and size into
 * page-bitmap pixels. It also keeps a snapshot of its fields' texts, which zmieniony compares
 * against to tell whether any field was edited since.
 */
#include "forms/engine/page/Sumator.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/FormBitmaps.h"

namespace engine {

Sumator::Sumator(int kolumny, double pX_, double pY_, double wX1, double wY1, double x, double y, int wiersze,
                 double addYY_, double szerokosc, double wysokosc)
    : Formularz(BezOkna{}, kolumny * wiersze, pX_, pY_, wX1, wY1), ilSum(kolumny), ilM(wiersze), addYY(addYY_) {
    // One title column of 950 units and 350 for each sum; a heading row and 60 units a row.
    wXX = szerokosc == 0 ? kolumny * 350.0 + 950 : szerokosc;
    wYY = wysokosc == 0 ? (wiersze + 1) * 60.0 + 30 + addYY : wysokosc;
    XX = x;
    YY = y;
    // Pulls the window back so that its far edge stays on the page: with pX 2100, a 1650-wide
    // window asked for at x 800 moves to 450.
    if (XX + wXX > pX) XX = pX - wXX;
    if (YY + wYY > pY) YY = pY - wYY;
    const double skala = session().FormSkala;
    // Page units become page-bitmap pixels at the session's zoom; position and size are scaled
    // alike.
    XX = XX * wX1 / pX * skala;
    YY = YY * wY1 / pY * skala;
    wXX = wXX * wX1 / pX * skala;
    wYY = wYY * wY1 / pY * skala;
    X = 0;
    Y = 0;
    JestSum = true;
    nr = -1;
}

void Sumator::FormBegin(bool) {
    wskazBitmape(formBitmaps().oFormSum());
}

Sumator& Sumator::destroy() {
    Pole.clear();
    return *this;
}

void Sumator::zapamietajTresci() {
    tresci_.clear();
    for (int n = 1; n <= ilPole; ++n) {
        const CPole* f = pole(n);
        tresci_ << (f ? f->tresc : QString());
    }
}

bool Sumator::zmieniony() const {
    for (int n = 1; n <= ilPole; ++n) {
        const CPole* f = pole(n);
        // Both a missing field and a missing snapshot entry read as empty text, so they only count
        // as a change against a non-empty text.
        if ((f ? f->tresc : QString()) != tresci_.value(n - 1)) return true;
    }
    return false;
}

} // namespace engine
