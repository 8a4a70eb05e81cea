#include "forms/engine/page/Sumator.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"

namespace engine {

Sumator::Sumator(int ilPole_, double pX_, double pY_, double wX1, double wY1, TXGrupaZakladek* strip,
                 ZakladkaStrony* tab, int nrglowny_, QPointF pos, QSizeF size)
    : Formularz(ilPole_, pX_, pY_, wX1, wY1, strip, tab) {
    const double skala = session().FormSkala;
    JestSum = true;
    X = 0;
    Y = 0;
    XX = pos.x() * wX1 / pX_ * skala;
    YY = pos.y() * wY1 / pY_ * skala;
    wXX = size.width() * wX1 / pX_ * skala;
    wYY = size.height() * wY1 / pY_ * skala;
    nrglowny = nrglowny_;
}

void Sumator::FormBegin(bool) {
    wskazBitmape(formBitmaps().oFormSum.get());
}

} // namespace engine
