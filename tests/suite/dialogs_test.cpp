// Wait notices last as long as their scope, and only the editions that show them show them.
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "suite/Dialogs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// setDialogs installs the scripted dialogs and returns the previous ones, which are restored at
// the end of each case. The notice opens only for editions that show wait notices, 2018 here and
// not 2019. The thrown exception must still close it as the scope unwinds, so no notice stays open
// afterwards.
TEST(WaitNoticeScope, ShownOnceAndClosedWhenAnExceptionLeavesIt) {
    struct Case {
        const suite::Edition& edition;
        bool shown;
    };
    const Case cases[] = {{editions::edition2018(), true}, {editions::edition2019(), false}};
    for (const Case& c : cases) {
        auto d = std::make_unique<suite::ScriptedDialogs>();
        suite::ScriptedDialogs* dialogs = d.get();
        auto previous = suite::setDialogs(std::move(d));
        const QString name = c.edition.executableName;
        int openInside = -1;
        try {
            suite::WaitNoticeScope notice(c.edition, QStringLiteral("Zapis zestawienia..."));
            openInside = dialogs->openNotices();
            throw std::runtime_error("zapis przerwany");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(openInside, c.shown ? 1 : 0) << name.toStdString();
        EXPECT_EQ(dialogs->openNotices(), 0) << name.toStdString();
        if (c.shown) {
            ASSERT_EQ(dialogs->shown.size(), 1u) << name.toStdString();
            EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::WaitNotice);
            EXPECT_EQ(dialogs->shown[0].text, "Zapis zestawienia...");
        } else {
            EXPECT_TRUE(dialogs->shown.empty()) << name.toStdString();
        }
        suite::setDialogs(std::move(previous));
    }
}

} // namespace
