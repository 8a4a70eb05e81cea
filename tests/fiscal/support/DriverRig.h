// A driver connected to the simulated printer, with its log in a temporary folder. The
// time-out unit is short, so a silent line costs milliseconds.
#pragma once

#include "PrinterSimulator.h"
#include "fiscal/Driver.h"
#include "fiscal/Protocol.h"
#include "fiscal/SerialPlatform.h"
#include "suite/LogFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace fiscal::testing {

// 512 units: about 256 ms, so a loaded 2-core machine still answers in time.
inline constexpr std::chrono::microseconds kTestTimeUnit{500};

// The serial port wants an application object for its socket notifiers.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "fiscal_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

struct DriverRig {
    DriverRig() { ensureApplication(); }
    PrinterSimulator sim;
    QTemporaryDir dir;

    template <class D> std::unique_ptr<D> make() {
        const QString device = sim.device();
        auto d = std::make_unique<D>(
            std::make_unique<QtSerialPlatform>([device](int) { return device; }, kTestTimeUnit));
        d->setHost({dir.path(), QStringLiteral("Tervalo"), QStringLiteral("20.3")});
        return d;
    }

    template <class D> std::unique_ptr<D> connected() {
        auto d = make<D>();
        EXPECT_TRUE(d->OpenConnection(1)) << logLines(*d).join('\n').toStdString();
        sim.clearFrames();
        return d;
    }

    // The log's lines without their time stamps.
    static QList<QByteArray> logLines(const DriverCore& d) {
        QFile f(d.logPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        for (QByteArray& l : lines) l = l.mid(suite::LogFile::kStampLength);
        return lines;
    }
};

inline QByteArray framed(const QByteArray& data, bool check = true) { return BuildPacket(data, check); }

} // namespace fiscal::testing
