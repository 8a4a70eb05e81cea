// Base of the program's main window: default size, centred on the desktop, smallest size,
// created hidden and then shown maximised with the focus. The subclass builds the menu.
#pragma once

#include "suite/gui/Scale.h"

#include <QMainWindow>

namespace frame {

class TXGlowneOkno : public QMainWindow {
public:
    // `scaledMinimum` off keeps the smallest size at `logicalSize` device pixels at every scale.
    explicit TXGlowneOkno(QSize logicalSize = {800, 600}, bool scaledMinimum = true);

    // Builds the menu, shows the window maximised and gives it the focus.
    void create();
    int iloscOkien() const { return 0; }

protected:
    virtual void StworzMenu() {}
};

} // namespace frame
