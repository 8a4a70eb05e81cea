/*
 * Sizes the main window from a logical size scaled by the suite's factor and centres it on the
 * primary screen's free area; create() lets the subclass build its menu, then shows the window
 * maximised and active.
 */
#include "frame/MainWindowBase.h"


#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace frame {

TXGlowneOkno::TXGlowneOkno(QSize logicalSize, bool scaledMinimum) {
    const QSize size = suite::scaledSize(logicalSize);
    resize(size);
    // Qt's own scale factor makes a widget's unit several device pixels.
    const qreal ratio = devicePixelRatioF();
    // Unscaled example: 800x600 at a ratio of 2 gives 400x300 units, which is 800x600 device
    // pixels.
    setMinimumSize(scaledMinimum ? size
                                 : QSize(qRound(logicalSize.width() / ratio), qRound(logicalSize.height() / ratio)));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry()));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

void TXGlowneOkno::create() {
    StworzMenu();
    showMaximized();
    raise();
    activateWindow();
}

} // namespace frame
