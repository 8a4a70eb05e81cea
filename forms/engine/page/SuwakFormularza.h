// Scroll bar of the form area; the form window makes one horizontal and one vertical.
#pragma once

#include <QScrollBar>

namespace engine {

class SuwakFormularza : public QScrollBar {
  public:
    SuwakFormularza() = default;
    // 1 horizontal, 2 vertical.
    void ustawTyp(int typ) { setOrientation(typ == 2 ? Qt::Vertical : Qt::Horizontal); }
};

} // namespace engine
