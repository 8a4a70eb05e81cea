// Including this gives the test program a widget application on the offscreen platform, in
// the program's own window font, before the first test runs.
#pragma once

#include "suite/gui/CzcionkaOkien.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testsupport {

class GuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "taxalon-test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
        suite::ustawCzcionkeOkien();
    }
};

inline ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace testsupport
