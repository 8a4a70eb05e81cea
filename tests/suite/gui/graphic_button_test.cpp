/*
 * Checks two Qt button classes. For PrzyciskGrafika: an action that replaces itself while running
 * keeps its captured state until it returns, and an action that throws ends in an error dialog.
 * For PrzyciskPrzezroczystyZIkona: enabling and disabling swaps the shown icon only when a second
 * icon was given, and a click runs the action only while enabled.
 */
#include "tests/support/GuiEnvironment.h"
#include "suite/Dialogs.h"
#include "suite/gui/GraphicButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <stdexcept>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Watches whether the state captured by the running action is still alive.
std::weak_ptr<int>& captured() {
    static std::weak_ptr<int> w;
    return w;
}
// Function-local statics, so the inner action can reach them without capturing anything.
bool& alive() {
    static bool a = false;
    return a;
}

TEST(GraphicButton, ActionThatRebindsTheButtonKeepsItsOwnStateWhileItRuns) {
    suite::PrzyciskGrafika b(nullptr, {20, 20}, QPixmap(), QPixmap());
    auto state = std::make_shared<int>(7);
    captured() = state;
    // As an annex's "next copy" does: the form it opens binds the button anew.
    b.activate = [&b, state = std::move(state)] {
        b.activate = [] {};
        alive() = !captured().expired();
    };
    b.lbClick();
    EXPECT_TRUE(alive());
    EXPECT_TRUE(captured().expired()); // and the old action is gone once it has finished
}

QPixmap filled(Qt::GlobalColor c) {
    QPixmap pm(10, 10);
    pm.fill(c);
    return pm;
}

void leftClick(QWidget& w) {
    const QPointF at(2, 2);
    // Only a left-button release is sent; that alone must count as a click.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

TEST(GraphicButton, ActionThatThrowsEndsWithAMessageNotTheProgram) {
    auto d = std::make_unique<suite::ScriptedDialogs>();
    suite::ScriptedDialogs* dialogs = d.get();
    auto previous = suite::setDialogs(std::move(d));
    suite::PrzyciskGrafika b(nullptr, {20, 20}, QPixmap(), QPixmap());
    b.activate = [] { throw std::out_of_range("index 3"); };
    b.lbClick();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    // The message starts with a fixed text and ends with the exception's what() text.
    EXPECT_TRUE(dialogs->shown[0].text.startsWith("Wystąpił nieoczekiwany błąd programu"));
    EXPECT_TRUE(dialogs->shown[0].text.endsWith("index 3"));
    suite::setDialogs(std::move(previous));
}

TEST(TransparentIconButton, TwoIconsSwapWithTheStateOneIconKeepsItsLook) {
    QWidget parent;
    suite::PrzyciskPrzezroczystyZIkona two(&parent, {30, 30}, filled(Qt::red), filled(Qt::gray));
    QWidget* first = two.shownIcon();
    EXPECT_TRUE(two.isEnabled());
    // With two icons, disabling hides the first and shows the second; with one icon, the icon
    // stays shown.
    two.disable();
    EXPECT_NE(two.shownIcon(), first);
    EXPECT_TRUE(first->isHidden());
    two.enable();
    EXPECT_EQ(two.shownIcon(), first);

    suite::PrzyciskPrzezroczystyZIkona one(&parent, {30, 30}, filled(Qt::red));
    QWidget* only = one.shownIcon();
    one.disable();
    EXPECT_EQ(one.shownIcon(), only);
    EXPECT_FALSE(only->isHidden());
    EXPECT_FALSE(one.isEnabled());
}

TEST(TransparentIconButton, ClickRunsTheActionWithTheButtonOnlyWhileEnabled) {
    suite::PrzyciskPrzezroczystyZIkona b(nullptr, {30, 30}, filled(Qt::red), filled(Qt::gray));
    QList<suite::PrzyciskPrzezroczystyZIkona*> runs;
    b.activate = [&](suite::PrzyciskPrzezroczystyZIkona& self) { runs << &self; };
    leftClick(b);
    EXPECT_EQ(runs, QList<suite::PrzyciskPrzezroczystyZIkona*>{&b});
    b.disable();
    leftClick(b);
    // Calling clicked() directly is also ignored while the button is disabled.
    b.clicked();
    EXPECT_EQ(runs.size(), 1);
    b.enable();
    b.clicked();
    EXPECT_EQ(runs.size(), 2);
}

} // namespace
