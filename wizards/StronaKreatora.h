// A wizard step's page holding several widgets, each placed as the wizards give it: drawing-
// area units with the origin at the bottom left, y growing upward.
#pragma once

#include <QWidget>

namespace wizards {

class StronaKreatora : public QWidget {
  public:
    static constexpr int kSzerokosc = 530, kWysokosc = 390;
    StronaKreatora() { setFixedSize(kSzerokosc, kWysokosc); }
    // `w` with its lower left corner at (x, y).
    template <class W> W* umiesc(W* w, int x, int y, int szerokosc, int wysokosc) {
        w->setParent(this);
        w->setGeometry(x, kWysokosc - y - wysokosc, szerokosc, wysokosc);
        return w;
    }
};

} // namespace wizards
