/*
 * Lays out a rate grid from the top down, handing each row's band and each of its cells to
 * callbacks.
 */
#include "returns/pit28/pages/SiatkaStawek.h"

namespace pit28 {

void siatkaStawek(const SiatkaStawek& s, const std::function<void(const KomorkaStawki&)>& komorka,
                  const std::function<void(int, const QRectF&)>& przed,
                  const std::function<void(int, const QRectF&)>& po) {
    double gora = s.y;
    for (int r = 0; r < s.wysokosci.size(); ++r) {
        // The gap is taken before the row. For example, with heights {130, 130}, gaps {20} and y
        // 1000, the rows span 850–980 and 720–850.
        if (r < s.przerwy.size()) gora -= s.przerwy[r];
        const double h = s.wysokosci[r];
        const QRectF pas(s.x, gora - h, s.kolumna * s.kolumn, h);
        if (przed) przed(r, pas);
        for (int c = 0; c < s.kolumn; ++c)
            komorka({r, c, QRectF(s.x + s.kolumna * c, gora - h, s.kolumna, h), !s.jest || s.jest(r, c)});
        if (po) po(r, pas);
        gora -= h;
    }
}

} // namespace pit28
