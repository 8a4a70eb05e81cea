/*
 * Implements two picture buttons that differ in how they show their state. PrzyciskGrafika paints
 * one of two pixmaps, stretched to its fixed size, picked by its own enabled flag.
 * PrzyciskPrzezroczystyZIkona puts mouse-transparent label children on a translucent background
 * and swaps them by showing or hiding them. Both turn a left-button release inside their rectangle
 * into their click method. That method runs `activate` through chronione only while enabled, so an
 * exception ends in a failure message rather than reaching Qt's event loop.
 */
#include "suite/gui/GraphicButton.h"

#include "suite/gui/Guarded.h"
#include "suite/gui/Scale.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace suite {

PrzyciskGrafika::PrzyciskGrafika(QWidget* parent, QSize size, QPixmap enabledLook, QPixmap disabledLook)
    : QWidget(parent), oBmpEnabled_(std::move(enabledLook)), oBmpDisabled_(std::move(disabledLook)) {
    // A fixed size, so no layout stretches the button.
    setFixedSize(scaledSize(size));
    setCursor(Qt::PointingHandCursor);
    // The button never takes keyboard focus; it is reached by the mouse or by calling lbClick.
    setFocusPolicy(Qt::NoFocus);
}

PrzyciskGrafika& PrzyciskGrafika::enable() {
    // Repaints only on a real change; enabling an enabled button does nothing.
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
    // The test is on lIsEnabled_, not QWidget::isEnabled, so a disabled button still gets mouse
    // events and the click is refused here.
    if (!lIsEnabled_ || !activate) return *this;
    // A copy: the action may set the button's next action (a form reopened from the strip
    // binds the band's buttons afresh), which would destroy the one running.
    const std::function<void()> action = activate;
    chronione(action);
    return *this;
}

void PrzyciskGrafika::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into rect() scales the pixmap to the widget's size.
    p.drawPixmap(rect(), shown());
}

void PrzyciskGrafika::mouseReleaseEvent(QMouseEvent* e) {
    // A press dragged off the button and released outside it runs nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) lbClick();
}

} // namespace suite

namespace suite {

namespace {

QWidget* obrazIkony(QWidget* parent, const QPixmap& pm, QPoint offset) {
    auto* l = new QLabel(parent);
    l->setPixmap(pm);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // Clicks on the icon are the button's.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The offset is in logical units and is scaled like the size.
    l->move(scaled(offset.x()), scaled(offset.y()));
    // Sizes the label to its pixmap.
    l->adjustSize();
    return l;
}

} // namespace

PrzyciskPrzezroczystyZIkona::PrzyciskPrzezroczystyZIkona(QWidget* parent, QSize size, const QPixmap& icon,
                                                         const QPixmap& disabledIcon, QPoint offset)
    : QWidget(parent) {
    setFixedSize(scaledSize(size));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    ikona_ = obrazIkony(this, icon, offset);
    // Without a disabled icon, ikonaDisable_ stays null and enable and disable change only the
    // flag.
    if (!disabledIcon.isNull()) {
        ikonaDisable_ = obrazIkony(this, disabledIcon, offset);
        ikonaDisable_->hide();
    }
}

QWidget* PrzyciskPrzezroczystyZIkona::shownIcon() const {
    return ikonaDisable_ && !ikonaDisable_->isHidden() ? ikonaDisable_ : ikona_;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::enable() {
    if (ikonaDisable_) {
        ikona_->show();
        ikonaDisable_->hide();
    }
    lEnabled_ = true;
    return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::disable() {
    if (ikonaDisable_) {
        ikonaDisable_->show();
        ikona_->hide();
    }
    lEnabled_ = false;
    return *this;
}

PrzyciskPrzezroczystyZIkona& PrzyciskPrzezroczystyZIkona::clicked() {
    if (!lEnabled_ || !activate) return *this;
    // A copy, as in lbClick; the action receives this button.
    const std::function<void(PrzyciskPrzezroczystyZIkona&)> action = activate;
    chronione([&] { action(*this); });
    return *this;
}

void PrzyciskPrzezroczystyZIkona::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked();
}

} // namespace suite
