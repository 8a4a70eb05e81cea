#include "tests/support/GuiEnvironment.h"
#include "suite/gui/GraphicButton.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Watches whether the state captured by the running action is still alive.
std::weak_ptr<int>& captured() {
    static std::weak_ptr<int> w;
    return w;
}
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

} // namespace
