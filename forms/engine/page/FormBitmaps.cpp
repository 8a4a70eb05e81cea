/*
 * Sizes the two shared drawing targets for the current zoom each time one is asked for, but only
 * after wlacz has marked them made. zwolnij empties both and clears that mark.
 */
#include "forms/engine/page/FormBitmaps.h"

#include "forms/engine/data/FormSession.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

QSize razySkala(int w, int h, double skala) {
    skala = std::clamp(skala, 0.01, FormSession::FormMaxSkala);
    // The zoom is clamped to 0.01..FormMaxSkala. The tiny subtraction keeps a product just above a
    // whole number from rounding up: 800 × 1.1 comes out a hair over 880 and still gives 880, not
    // 881.
    return {int(std::ceil(w * skala - 1e-9)), int(std::ceil(h * skala - 1e-9))};
}

} // namespace

FormBitmaps& formBitmaps() {
    static FormBitmaps b;
    return b;
}

QSize FormBitmaps::rozmiarStronyDla(double skala) {
    return razySkala(800, 1123, skala);
}

QSize FormBitmaps::rozmiarSumatoraDla(double skala) {
    return razySkala(800, 700, skala);
}

ImageTarget* FormBitmaps::oForm() {
    if (!made_) return nullptr;
    // Resizing on every request picks up any zoom change since the last draw.
    page_.resize(rozmiarStronyDla(session().FormSkala));
    return &page_;
}

ImageTarget* FormBitmaps::oFormSum() {
    if (!made_) return nullptr;
    totals_.resize(rozmiarSumatoraDla(session().FormSkala));
    return &totals_;
}

void FormBitmaps::zwolnij() {
    page_.resize(QSize());
    totals_.resize(QSize());
    made_ = false;
}

void STWORZBITMAPYFORMULARZY() {
    formBitmaps().wlacz();
}

} // namespace engine
