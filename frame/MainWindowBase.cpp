#include "frame/MainWindowBase.h"

#include "suite/PrintSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace frame {

QSize scaledSize(QSize logical) {
    // With the system's settings Qt already maps logical to device pixels.
    const suite::DpiScale& d = suite::dpiScale();
    if (d.lUseSystemSettings || d.nScale <= 0) return logical;
    return QSize(qRound(logical.width() * d.nScale), qRound(logical.height() * d.nScale));
}

TXGlowneOkno::TXGlowneOkno(QSize logicalSize) {
    const QSize size = scaledSize(logicalSize);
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
