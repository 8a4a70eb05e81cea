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

// A transparent button showing an icon, with a second icon for the disabled look when one is
// given (with one icon the look never changes). A left click runs the action, which receives
// the button, while the button is enabled.
class PrzyciskPrzezroczystyZIkona : public QWidget {
public:
    // Logical size (scaled by the window scale); the icons are placed at `offset` from the
    // button's upper left corner, logical units.
    PrzyciskPrzezroczystyZIkona(QWidget* parent, QSize size, const QPixmap& icon, const QPixmap& disabledIcon = {},
                                QPoint offset = {5, 5});

    bool isEnabled() const { return lEnabled_; }
    PrzyciskPrzezroczystyZIkona& enable();
    PrzyciskPrzezroczystyZIkona& disable();
    PrzyciskPrzezroczystyZIkona& clicked();

    // The icon shown now.
    QWidget* shownIcon() const;

    std::function<void(PrzyciskPrzezroczystyZIkona&)> activate;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool lEnabled_ = true;
    QWidget* ikona_ = nullptr;
    QWidget* ikonaDisable_ = nullptr;
};

} // namespace suite
