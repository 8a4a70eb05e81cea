#include "frame/MainWindowBase.h"


#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace frame {

TXGlowneOkno::TXGlowneOkno(QSize logicalSize) {
    const QSize size = suite::scaledSize(logicalSize);
    resize(size);
    setMinimumSize(size);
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
