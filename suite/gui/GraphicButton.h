// A button drawn as a picture, with its own look while disabled. A left click runs the
// action while the button is enabled.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace suite {

class PrzyciskGrafika : public QWidget {
public:
    // Logical size (scaled by the window scale); the pictures are drawn to fill it.
    PrzyciskGrafika(QWidget* parent, QSize size, QPixmap enabledLook, QPixmap disabledLook);

    bool isEnabled() const { return lIsEnabled_; }
    PrzyciskGrafika& enable();
    PrzyciskGrafika& disable();
    // The left-click callback: runs the action when enabled.
    PrzyciskGrafika& lbClick();

    // The look shown now.
    const QPixmap& shown() const { return lIsEnabled_ ? oBmpEnabled_ : oBmpDisabled_; }

    std::function<void()> activate;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool lIsEnabled_ = true;
    QPixmap oBmpEnabled_;
    QPixmap oBmpDisabled_;
};

} // namespace suite
