// A program folder with the fake bridge installed, a host context pointing at it and scripted
// dialogs. The fake bridge's journal is checked after every test: a broken calling contract
// fails the test that broke it.
#pragma once

#include "suite/Dialogs.h"
#include "suite/HostContext.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace targotest {

QString pluginPath();

class BridgeTest : public ::testing::Test {
protected:
    enum class Install { Both, NoService, NoBridge, EmptyBridge };

    void SetUp() override;
    void TearDown() override;

    // Installs the libraries into the host's program folder (both by default).
    void install(Install what = Install::Both);
    // The fixture the fake bridge answers from; written before its first call after loading.
    void writeFixture(const QJsonObject& fixture);
    QStringList journal() const;
    // Calls in the journal, without load and unload lines.
    QStringList calls() const;
    QStringList callLog() const;
    QString callLogPath() const;
    QStringList failures() const;

    QTemporaryDir dir_;
    suite::HostContext host_;
    suite::ScriptedDialogs dialogs_;
};

} // namespace targotest
