// The class frame and the port layer over a scripted platform, which reaches the failures a
// pseudo-terminal never shows.
#include "support/DriverRig.h"

#include <deque>

using namespace fiscal;
using namespace fiscal::testing;

namespace {

// Stands in for the serial platform. Each control call is recorded in the shared script's call
// list and returns the result the script sets. send and read are not recorded.
class ScriptedPlatform final : public SerialPlatform {
public:
    // Each control flag is the result its call will return. sendResult is returned from every
    // send, and reads holds the byte chunks the line will deliver in order.
    struct Script {
        bool open = true, initialise = true, readMode = true, sendMode = true, close = true;
        int sendResult = 0;
        std::deque<QByteArray> reads;
        QStringList calls;
    };
    // Holds the script by reference, so a test can change results or queue reads after the driver
    // is built. The script must outlive the platform.
    explicit ScriptedPlatform(Script& s) : s_(s) {}

    bool open(int port) override { return note(QStringLiteral("open %1").arg(port), s_.open); }
    bool initialise(int, int baud, char parity, int data, int stop) override {
        return note(QStringLiteral("initialise %1 %2 %3 %4").arg(baud).arg(QChar(parity)).arg(data).arg(stop),
                    s_.initialise);
    }
    bool setReadMode(int, std::optional<int> t) override {
        return note(QStringLiteral("read mode %1").arg(t ? QString::number(*t) : QStringLiteral("-")), s_.readMode);
    }
    bool setSendMode(int, int t) override { return note(QStringLiteral("send mode %1").arg(t), s_.sendMode); }
    void setHardwareHandshake(int, bool on) override { note(QStringLiteral("hardware %1").arg(on), true); }
    void setSoftwareHandshake(int, bool on) override { note(QStringLiteral("software %1").arg(on), true); }
    void flush(int) override { note(QStringLiteral("flush"), true); }
    int send(int, QByteArrayView) override { return s_.sendResult; }
    // Returns at most count bytes from the front chunk and never joins two chunks in one call. An
    // exhausted queue returns empty bytes, which the driver sees as a silent line.
    QByteArray read(int, int count) override {
        if (s_.reads.empty()) return {};
        QByteArray b = s_.reads.front().left(count);
        s_.reads.front().remove(0, b.size());
        if (s_.reads.front().isEmpty()) s_.reads.pop_front();
        return b;
    }
    bool close(int port) override { return note(QStringLiteral("close %1").arg(port), s_.close); }

private:
    bool note(const QString& call, bool result) {
        s_.calls.append(call);
        return result;
    }
    Script& s_;
};

// The script is declared before make() hands out references to it, and the rig owns it, so it
// lives as long as any driver the rig made.
struct ScriptedRig {
    QTemporaryDir dir;
    ScriptedPlatform::Script script;
    template <class D> std::unique_ptr<D> make() {
        auto d = std::make_unique<D>(std::make_unique<ScriptedPlatform>(script));
        d->setHost({dir.path(), QStringLiteral("Tervalo"), QStringLiteral("1")});
        return d;
    }
};

} // namespace

// Checks the values a freshly constructed driver reports before any port is opened or any frame is
// exchanged.
TEST(FiscalClassFrame, StatusDefaults) {
    ScriptedRig rig;
    auto d = rig.make<OrvexDriver>();
    EXPECT_EQ(d->GetProperty(1), suite::Value("1.02"));
    EXPECT_EQ(d->GetProperty(2), suite::Value("1.00"));
    EXPECT_EQ(d->GetProperty(3), suite::Value("Orvex"));
    EXPECT_TRUE(d->GetProperty(4).isNil());
    EXPECT_TRUE(d->LastKnownError().isNil());
    EXPECT_EQ(d->GetProperty(12), suite::Value(suite::Value::Array()));
    EXPECT_EQ(d->GetProperty(17), suite::Value(7));
    for (int i = 19; i <= 23; ++i) EXPECT_EQ(d->GetProperty(i), suite::Value(QString())) << i;
    // Property numbers run from 1 to 23. Index 0, 24 and any negative index give the empty value.
    for (int i : {0, 24, -1}) EXPECT_TRUE(d->GetProperty(i).isNil()) << i;
    EXPECT_EQ(d->receiptItem(), 1);
    EXPECT_FALSE(d->portNumber().has_value());
    // Nothing is logged until something happens.
    EXPECT_FALSE(QFile::exists(d->logPath()));
}

// The first log call writes the header line before its own text. Later calls only append.
TEST(FiscalClassFrame, LogHeaderOnceThenLines) {
    ScriptedRig rig;
    auto d = rig.make<NorviLumoDriver>();
    d->setHost({rig.dir.path(), QStringLiteral("Księga"), QStringLiteral("2.1")});
    d->log("first");
    d->log("second");
    EXPECT_TRUE(d->logPath().endsWith("/Raporty/NorviLumoDriver.log"));
    const QList<QByteArray> lines = DriverRig::logLines(*d);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("Norvi Lumo Driver - Ksi\xEAga 2.1")); // program name in code page 1250
    EXPECT_EQ(lines[1], "first");
    EXPECT_EQ(lines[2], "second");
}

// Shows how the class turns parity and handshake codes into platform calls: 24 gives 'E', 5 gives
// 'N' and 8 gives 'O'. Handshake 12 turns hardware on and software off, 48 does the reverse, and 0
// makes no handshake calls at all.
TEST(FiscalPortLayer, OpenMapsParityAndHandshake) {
    struct Case {
        int parity, handshake;
        QStringList calls;
    };
    const Case cases[] = {
        {24, 12, {"open 2", "initialise 9600 E 8 1", "read mode -", "hardware 1", "software 0"}},
        {5, 48, {"open 2", "initialise 9600 N 8 1", "read mode -", "hardware 0", "software 1"}},
        {8, 0, {"open 2", "initialise 9600 O 8 1", "read mode -"}},
    };
    for (const Case& c : cases) {
        ScriptedRig rig;
        auto d = rig.make<OrvexDriver>();
        EXPECT_EQ(d->CpOpen(2, 9600, c.parity, 8, 1, c.handshake), 0);
        EXPECT_EQ(rig.script.calls, c.calls);
        EXPECT_EQ(d->portNumber(), 2);
    }
}

// Fails open, initialise and read mode in turn. The result is -4 with no port number each time,
// and the handshake is never set.
TEST(FiscalPortLayer, HalfOpenedPortIsClosedAgain) {
    for (int failAt : {0, 1, 2}) {
        ScriptedRig rig;
        rig.script.open = failAt != 0;
        rig.script.initialise = failAt != 1;
        rig.script.readMode = failAt != 2;
        auto d = rig.make<OrvexDriver>();
        EXPECT_EQ(d->CpOpen(4, 9600, 0, 8, 1, 12), -4);
        EXPECT_FALSE(d->portNumber().has_value());
        // close is called only when the platform open succeeded and a later step failed. A port
        // that never opened is not closed.
        EXPECT_EQ(rig.script.calls.contains("close 4"), failAt != 0) << failAt;
        EXPECT_FALSE(rig.script.calls.contains("hardware 1"));
        const QList<QByteArray> log = DriverRig::logLines(*d);
        EXPECT_EQ(log.mid(1), QList<QByteArray>({"CpOpen ->          4", "CpOpen <- CP_E_CANTOPEN"}));
    }
}

TEST(FiscalPortLayer, CloseTimeoutsWritesAndReads) {
    ScriptedRig rig;
    auto d = rig.make<OrvexDriver>();
    ASSERT_EQ(d->CpOpen(1, 9600, 0, 8, 1, 0), 0);
    rig.script.calls.clear();

    // When the send mode cannot be set, CpSettOut returns -1 before flushing. On success the flush
    // is the last call.
    rig.script.sendMode = false;
    EXPECT_EQ(d->CpSettOut(100), -1);
    EXPECT_FALSE(rig.script.calls.contains("flush"));
    rig.script.sendMode = true;
    EXPECT_EQ(d->CpSettOut(100), 0);
    EXPECT_TRUE(rig.script.calls.endsWith("flush"));
    EXPECT_EQ(DriverRig::logLines(*d).last(), "CpSettOut <->        100");

    // The platform's send result maps to the layer's code: 0 stays 0, -1 (time-out) becomes -10,
    // and any other negative value such as -7 becomes -1.
    for (const auto& [platform, layer] : {std::pair{0, 0}, {-1, -10}, {-7, -1}}) {
        rig.script.sendResult = platform;
        EXPECT_EQ(d->CpWriteStr("x"), layer) << platform;
    }

    QByteArray buffer = "old";
    // A read that gets nothing returns -10 and clears the buffer, dropping its old contents.
    EXPECT_EQ(d->CpReadStr(buffer), -10);
    EXPECT_TRUE(buffer.isEmpty());
    rig.script.reads = {"ab"};
    EXPECT_EQ(d->CpReadStr(buffer, 1), 0);
    EXPECT_EQ(buffer, "a");
    // Only "b" is left when three bytes are asked for. The read still fails with -10 but keeps the
    // partial byte in the buffer.
    EXPECT_EQ(d->CpReadStr(buffer, 3), -10);
    EXPECT_EQ(buffer, "b");

    rig.script.close = false;
    // A failed platform close returns -2, yet the driver still sets its port number to 0.
    EXPECT_EQ(d->CpClose(), -2);
    EXPECT_EQ(d->portNumber(), 0);
}

TEST(FiscalExchange, SendAndReadSetTheErrorNumber) {
    ScriptedRig rig;
    auto d = rig.make<OrvexDriver>();
    ASSERT_EQ(d->CpOpen(1, 9600, 0, 8, 1, 0), 0);

    // At packet level a platform time-out becomes error -3. The log shows the frame, the send
    // result and the packet failure, in that order.
    rig.script.sendResult = -1; // the platform's time-out
    EXPECT_FALSE(d->BuildAndSendPacket("#r", true));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-3));
    QList<QByteArray> log = DriverRig::logLines(*d);
    EXPECT_EQ(log.mid(log.size() - 3), QList<QByteArray>({"Send -> <ESC>P#rAE<ESC>\\", "Send <- CP_E_TIMEOUT",
                                                          "BuildAndSendPacket <- GENERAL_FAILURE"}));

    rig.script.sendResult = 5;
    // With send result 5, which is neither 0 nor negative, the send is logged as CP_E_ERROR and
    // the error becomes -2.
    EXPECT_FALSE(d->SetErrorMode(1)); // sent directly: no line of its own
    log = DriverRig::logLines(*d);
    EXPECT_EQ(log.last(), "Send <- CP_E_ERROR");
    EXPECT_EQ(d->LastKnownError(), suite::Value(-2));

    rig.script.sendResult = 0;
    EXPECT_TRUE(d->Send("\x05"));
    EXPECT_EQ(d->LastKnownError(), suite::Value(0));

    QByteArray reply;
    // A requested length of 0 is rejected with -8 before anything is read.
    EXPECT_FALSE(d->Read(reply, 0, '\\'));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-8));
    rig.script.reads = {QByteArray("\x1BP1#nab", 7)};
    // The length limit stops the read after four bytes, leaving "nab" queued for the next call.
    EXPECT_TRUE(d->Read(reply, 4, '\\')); // the length ends a reply without its terminator
    EXPECT_EQ(reply, "\x1BP1#");
    EXPECT_FALSE(d->Read(reply, 254, '\\')); // the line falls silent after three bytes
    EXPECT_EQ(reply, "nab");
    EXPECT_EQ(d->LastKnownError(), suite::Value(-3));
    EXPECT_EQ(DriverRig::logLines(*d).last(), "Read <- nab");
    // The terminator ends the read and is kept in the reply, so "y" stays queued. With no
    // terminator the length alone ends the read.
    rig.script.reads = {"x\\y"};
    EXPECT_TRUE(d->Read(reply, 254, '\\'));
    EXPECT_EQ(reply, "x\\");
    EXPECT_TRUE(d->Read(reply, 1, std::nullopt));
    EXPECT_EQ(reply, "y");
}

// A single queued 0x0F lets the first Refresh succeed. The second Refresh finds the queue empty,
// and the last one fails at the send.
TEST(FiscalExchange, FailedStatusByteEndsInErrorNumber) {
    ScriptedRig rig;
    auto d = rig.make<OrvexDriver>();
    ASSERT_EQ(d->CpOpen(1, 9600, 0, 8, 1, 0), 0);
    rig.script.reads = {QByteArray(1, 0x0F)};
    ASSERT_TRUE(d->Refresh());
    EXPECT_EQ(d->LastKnownError(), suite::Value(0));
    EXPECT_FALSE(d->Refresh()); // no status byte comes
    EXPECT_EQ(d->LastKnownError(), suite::Value(-3));
    // Property 10 is still true from the 0x0F read: a failed refresh does not reset the status
    // flags.
    EXPECT_TRUE(d->GetProperty(10).toLogical()); // the flags keep the last byte read
    EXPECT_EQ(DriverRig::logLines(*d).last(), "Refresh <- READ != CP_E_OK");
    // A positive send result fails the ENQ send, giving -2 and the SEND log line instead of the
    // READ one.
    rig.script.sendResult = 3;
    EXPECT_FALSE(d->Refresh());
    EXPECT_EQ(d->LastKnownError(), suite::Value(-2));
    EXPECT_EQ(DriverRig::logLines(*d).last(), "Refresh <- SEND != CP_E_OK");
}
