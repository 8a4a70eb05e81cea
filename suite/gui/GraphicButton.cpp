#include "suite/gui/GraphicButton.h"

#include "suite/gui/Scale.h"

#include <QMouseEvent>
#include <QPainter>

namespace suite {

PrzyciskGrafika::PrzyciskGrafika(QWidget* parent, QSize size, QPixmap enabledLook, QPixmap disabledLook)
    : QWidget(parent), oBmpEnabled_(std::move(enabledLook)), oBmpDisabled_(std::move(disabledLook)) {
    setFixedSize(scaledSize(size));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

PrzyciskGrafika& PrzyciskGrafika::enable() {
    if (!lIsEnabled_) {
        lIsEnabled_ = true;
        update();
    }
    return *this;
}

PrzyciskGrafika& PrzyciskGrafika::disable() {
    if (lIsEnabled_) {
        lIsEnabled_ = false;
        update();
    }
    return *this;
}

PrzyciskGrafika& PrzyciskGrafika::lbClick() {
    if (!lIsEnabled_ || !activate) return *this;
    // A copy: the action may set the button's next action (a form reopened from the strip
    // binds the band's buttons afresh), which would destroy the one running.
    const std::function<void()> action = activate;
    action();
    return *this;
}

void PrzyciskGrafika::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), shown());
}

void PrzyciskGrafika::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) lbClick();
}

} // namespace suite
