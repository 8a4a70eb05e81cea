#include "forms/engine/page/FormBitmaps.h"

#include "forms/engine/data/FormSession.h"

#include <cmath>

namespace engine {

FormBitmaps& formBitmaps() {
    static FormBitmaps b;
    return b;
}

void STWORZBITMAPYFORMULARZY() {
    const double m = FormSession::FormMaxSkala;
    auto size = [m](int w, int h) { return QSize(int(std::lround(w * m)), int(std::lround(h * m))); };
    FormBitmaps& b = formBitmaps();
    b.oForm = std::make_unique<ImageTarget>(size(800, 1123));
    b.oFormSum = std::make_unique<ImageTarget>(size(800, 700));
}

} // namespace engine
