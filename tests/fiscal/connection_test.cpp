// Connection, status and error reporting against the simulated printer, and the faults of the
// line: each ends in a status code and a log line, never in a hang.
#include "support/DriverRig.h"

#include "suite/Dialogs.h"

using namespace fiscal;
using namespace fiscal::testing;
using Fault = PrinterSimulator::Fault;

namespace {

// Writes frames in readable form: every '^' becomes the ESC byte (27), so "^P#v^\\" is the frame
// ESC P #v ESC backslash that the simulator captured.
QByteArray escaped(const char* s) { return QByteArray(s).replace('^', char(27)); }

} // namespace

// Opening sends two frames, an error-mode command and then a version query. The version reply
// replaces the default model and version properties, so reading them before opening must still
// give the class defaults.
TEST(FiscalConnection, OpensSetsErrorModeAndReadsVersion) {
    DriverRig rig;
    auto d = rig.make<OrvexDriver>();
    EXPECT_EQ(d->GetProperty(1).toText(), "1.02");
    EXPECT_EQ(d->GetProperty(3).toText(), "Orvex");
    ASSERT_TRUE(d->OpenConnection(1));
    // Frames come off the simulator in the order they were sent. The error-mode frame must come
    // before the version query.
    EXPECT_EQ(rig.sim.takeFrame(), escaped("^P1#e88^\\"));
    EXPECT_EQ(rig.sim.takeFrame(), escaped("^P#v^\\"));
    EXPECT_EQ(d->GetProperty(3).toText(), "ORVEX FP");
    // The reply body "ORVEX FP/2.05" is split at '/': the first field goes to property 3 and the
    // second to property 1.
    EXPECT_EQ(d->GetProperty(1).toText(), "2.05");
    EXPECT_EQ(d->LastKnownError(), suite::Value(0));

    // The log begins with the driver/program header. The port-layer lines follow, then the frames.
    // The version send is counted rather than indexed because other lines may come between it and
    // the final read.
    const QList<QByteArray> log = DriverRig::logLines(*d);
    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log[0], "Orvex Driver - Tervalo 20.3");
    EXPECT_EQ(log[1], "CpOpen ->          1");
    EXPECT_EQ(log[2], "CpOpen <- CP_E_OK");
    EXPECT_EQ(log[3], "CpSettOut <->        512");
    EXPECT_EQ(log[4], "Send -> <ESC>P1#e88<ESC>\\");
    EXPECT_EQ(log.count("Send -> <ESC>P#v<ESC>\\"), 1);
    EXPECT_EQ(log.last(), "Read <- <ESC>P1#vORVEX FP/2.05<ESC>\\");

    // After a normal close the port number is 0, not empty. Empty is kept for a port that never
    // opened.
    EXPECT_TRUE(d->CloseConnection());
    EXPECT_EQ(d->portNumber(), 0);
    EXPECT_EQ(DriverRig::logLines(*d).last(), "CloseConnection <->");
}

// Uses the real serial platform instead of the simulator. Its port-name function maps every port
// to a path that does not exist, so opening fails before any frame is sent.
TEST(FiscalConnection, PortThatWillNotOpenReportsCannotOpen) {
    DriverRig rig;
    auto d = std::make_unique<NorviLumoDriver>(std::make_unique<QtSerialPlatform>(
        [](int) { return QStringLiteral("/nonexistent/tty"); }, kTestTimeUnit));
    d->setHost({rig.dir.path(), QStringLiteral("Tervalo"), QStringLiteral("1")});
    EXPECT_FALSE(d->OpenConnection(3));
    // The port layer's -4 (logged as CP_E_CANTOPEN) becomes the driver's last known error
    // unchanged.
    EXPECT_EQ(d->lastComError(), -4);
    EXPECT_EQ(d->LastKnownError(), suite::Value(-4));
    EXPECT_FALSE(d->portNumber().has_value());
    const QList<QByteArray> log = DriverRig::logLines(*d);
    EXPECT_EQ(log[0], "Norvi Lumo Driver - Tervalo 1");
    EXPECT_EQ(log[1], "CpOpen ->          3");
    EXPECT_EQ(log[2], "CpOpen <- CP_E_CANTOPEN");
    // A failed open leaves the model name at its class default, because no version reply ever
    // arrived.
    EXPECT_EQ(d->GetProperty(3).toText(), "Norvi Lumo");
}

TEST(FiscalConnection, VersionReplyWithoutTwoFields) {
    // The first body has one field after the query tag and the second has three. Only exactly two
    // '/'-separated fields are accepted, so both must fail.
    for (const char* body : {"1#vORVEX", "1#vA/B/C"}) {
        DriverRig rig;
        rig.sim.setReply("#v", body);
        auto d = rig.make<OrvexDriver>();
        EXPECT_FALSE(d->OpenConnection(1)) << body;
        // A malformed reply ends in -5 and the open fails. The default version and model
        // properties must stay as they were.
        EXPECT_EQ(d->LastKnownError(), suite::Value(-5));
        EXPECT_EQ(d->GetProperty(1).toText(), "1.02");
        EXPECT_EQ(d->GetProperty(3).toText(), "Orvex");
    }
}

// Each case is a status byte and the flags expected in properties 10, 6, 11 and 7 for bits 0 to 3.
// In these cases the error is -15 exactly when bit 2 is clear: 0x04 and 0x0F give 0, while 0x00
// and 0xF9 (binary 11111001) give -15.
TEST(FiscalStatus, StatusByteBits) {
    struct Case {
        unsigned char byte;
        bool b0, b1, b2, b3;
        int error;
    };
    const Case cases[] = {
        {0x04, false, false, true, false, 0},
        {0x00, false, false, false, false, -15},
        {0x0F, true, true, true, true, 0},
        {0xF9, true, false, false, true, -15},
    };
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    for (const Case& c : cases) {
        rig.sim.setStatusByte(c.byte);
        ASSERT_TRUE(d->Refresh());
        // Refresh sends a single ENQ byte and reads one status byte back. There is no framed
        // command.
        EXPECT_EQ(rig.sim.takeFrame(), QByteArray(1, kEnq));
        EXPECT_EQ(d->GetProperty(10).toLogical(), c.b0) << int(c.byte);
        EXPECT_EQ(d->GetProperty(6).toLogical(), c.b1) << int(c.byte);
        EXPECT_EQ(d->GetProperty(11).toLogical(), c.b2) << int(c.byte);
        EXPECT_EQ(d->GetProperty(7).toLogical(), c.b3) << int(c.byte);
        EXPECT_EQ(d->LastKnownError(), suite::Value(c.error));
        // Property 5 stays 0 throughout: the plain status byte never writes it, only the extended
        // status does.
        EXPECT_EQ(d->GetProperty(5), suite::Value(0));
    }
}

// Reading through the short reply: field 0 goes to property 5 and field 5 to property 16. Fields 6
// to 8 form the date, and the next six fields are rates. After the rates, one field goes to
// property 8, seven to property 14, one to property 15 and the last to property 9.
TEST(FiscalStatus, ExtendedStatusShortAndLongForms) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    // Short form: 25 fields, six rates.
    rig.sim.setReply("#u", "1#u3;0;0;0;0;6;51;02;28;23.00;8.00;99.99;98.99;5.00;0.00;16;1;2;3;4;5;6;7;24;Gotowa");
    ASSERT_TRUE(d->RefreshEx());
    EXPECT_EQ(d->GetProperty(5), suite::Value(3));
    EXPECT_EQ(d->GetProperty(16), suite::Value(6));
    // A two-digit year of 51 is read as 1951. The long form below shows that 50 is read as 2050.
    EXPECT_EQ(d->GetProperty(13).toDate(), QDate(1951, 2, 28));
    // Rate 99.99 becomes an empty value and 98.99 becomes the text "Z". Other rates keep their
    // numbers, so 23.00 becomes 23.
    const suite::Value::Array shortRates{suite::Value(23), suite::Value(8), suite::Value(), suite::Value("Z"),
                                         suite::Value(5), suite::Value(0)};
    EXPECT_EQ(d->GetProperty(12).toArray(), shortRates);
    EXPECT_EQ(d->GetProperty(8), suite::Value(16));
    EXPECT_EQ(d->GetProperty(14).toArray().size(), 7);
    EXPECT_EQ(d->GetProperty(14).toArray()[6], suite::Value(7));
    EXPECT_EQ(d->GetProperty(15), suite::Value(24));
    EXPECT_EQ(d->GetProperty(9).toText(), "Gotowa");
    EXPECT_EQ(d->GetProperty(18), suite::Value(0));

    // Long form: 26 fields, seven rates; year 50 is 2050, an invalid day gives the empty date.
    rig.sim.setReply("#u", "1#u0;0;0;0;0;6;50;02;30;23.00;8.00;5.00;0.00;98.99;99.99;7.00;16;1;2;3;4;5;6;7;24;X");
    ASSERT_TRUE(d->RefreshEx());
    EXPECT_EQ(d->GetProperty(12).toArray().size(), 7);
    EXPECT_EQ(d->GetProperty(12).toArray()[6], suite::Value(7));
    EXPECT_FALSE(d->GetProperty(13).toDate().isValid());
    EXPECT_EQ(d->GetProperty(9).toText(), "X");
}

// A ten-field extended reply matches neither form. RefreshEx must fail with -5 and leave the rates
// parsed by the previous good reply untouched.
TEST(FiscalStatus, ShortExtendedReplyLeavesStatusAlone) {
    DriverRig rig;
    auto d = rig.connected<NorviLumoDriver>();
    ASSERT_TRUE(d->RefreshEx());
    const suite::Value rates = d->GetProperty(12);
    rig.sim.setReply("#u", "1#u0;0;0;0;0;6;21;02;28;23.00");
    EXPECT_FALSE(d->RefreshEx());
    EXPECT_EQ(d->LastKnownError(), suite::Value(-5));
    EXPECT_EQ(d->GetProperty(12), rates);
}

TEST(FiscalStatus, LastErrorOfThePrinter) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    // The simulator answers the next command with printer error 4. The report itself still
    // succeeds: the error reaches the caller only through GetLastError and the last known error.
    rig.sim.failNextCommand(4);
    EXPECT_TRUE(d->DailyRep());
    EXPECT_EQ(d->GetLastError(), 4);
    EXPECT_EQ(d->LastKnownError(), suite::Value(4));
    // After the report command the driver sends the error-number query, which is how the printer's
    // error 4 is learned.
    EXPECT_EQ(rig.sim.takeFrame(), framed("#r"));
    EXPECT_EQ(rig.sim.takeFrame(), framed("#n"));
    // A successful exchange clears the number again.
    EXPECT_TRUE(d->DailyRep());
    EXPECT_EQ(d->LastKnownError(), suite::Value(0));
}

TEST(FiscalStatus, HandshakeNamesAreExact) {
    // Includes lower-case and unknown names. Each one must still let the connection open; this
    // test does not check which handshake is chosen.
    for (const char* name : {"Brak", "brak", "Xon/Xof", "Sprzętowe", "inne"}) {
        DriverRig rig;
        auto d = rig.make<OrvexDriver>();
        EXPECT_TRUE(d->OpenConnection(1, QString::fromUtf8(name))) << name;
    }
}

// ------------------------------------------------------------------ faults of the line

TEST(FiscalFaults, EachFaultEndsInCodeAndLogLine) {
    // Every row injects one line fault into a fresh connected driver. It then checks the
    // operation's result, the error number left behind, and the start of the last log line.
    struct Case {
        const char* name;
        Fault fault;
        std::function<bool(DriverCore&)> op;
        int error;
        QByteArray logLine;
        bool ok = false; // the operation's own outcome: most faults must fail it
    };
    const auto readClock = [](DriverCore& d) {
        QDate date;
        QString time;
        return d.ReadClock(date, time);
    };
    const auto refreshEx = [](DriverCore& d) { return d.RefreshEx(); };
    const auto lastError = [](DriverCore& d) { return d.GetLastError() == 0; };
    // A changed list is as good as a success to the caller.
    const auto taxRates = [](DriverCore& d) {
        QList<suite::Decimal> rates{1, 2};
        // The list starts as {1, 2}. Returning true when it changed means a failing case (ok
        // false) also proves the rates list was left as it was.
        return d.GetTaxRates(rates) || rates != QList<suite::Decimal>{1, 2};
    };
    const auto header = [](DriverCore& d) { return d.SetHeader("SKLEP", "K01", "Kasa 1"); };
    const auto refresh = [](DriverCore& d) { return d.Refresh(); };
    const auto receiptNumber = [](DriverCore& d) { return d.LastReceiptNumber() != 0; };
    // A garbage reply is logged byte for byte, with no ESC rendering, so the expected line is
    // given raw.
    const QByteArray garbage = "Read <- \x13\xF0garbage\x01\\";
    // The error codes split by kind. A reply that is cut short, late or missing ends in -3, and a
    // reply that arrives but cannot be parsed ends in -5.
    const Case cases[] = {
        {"no terminator", Fault::NoTerminator, readClock, -3, "Read <- <ESC>P1#c"},
        {"lost bytes", Fault::LostBytes, refreshEx, -3, "Read <- <ESC>P1#u0;0;0"},
        {"late reply", Fault::LateReply, lastError, -3, "Read <- "},
        {"garbage", Fault::Garbage, readClock, -5, garbage},
        {"wrong field count", Fault::WrongFieldCount, readClock, -5, "Read <- <ESC>P1#c"},
        {"short extended status", Fault::WrongFieldCount, refreshEx, -5, "Read <- <ESC>P1#u"},
        {"hang-up", Fault::HangUp, refreshEx, -3, "Read <- "},
        {"tax rates, garbage", Fault::Garbage, taxRates, -5, garbage},
        {"tax rates, dead line", Fault::HangUp, taxRates, -3, "Read <- "},
        {"error number, garbage", Fault::Garbage, lastError, -5, garbage},
        {"error number, dead line", Fault::HangUp, lastError, -3, "Read <- "},
        {"header, garbage for its error number", Fault::Garbage, header, -5, garbage},
        {"receipt number, garbage", Fault::Garbage, receiptNumber, -5, garbage},
        {"receipt number, dead line", Fault::HangUp, receiptNumber, -3, "Read <- "},
        // The stale byte is dropped: the printer's own status (ready) is read.
        {"status, stale byte", Fault::StaleByte, refresh, 0, "", true},
    };
    // Each row gets its own rig, so an injected fault cannot carry over into the next case.
    for (const Case& c : cases) {
        DriverRig rig;
        auto d = rig.connected<OrvexDriver>();
        rig.sim.inject(c.fault);
        EXPECT_EQ(c.op(*d), c.ok) << c.name;
        EXPECT_EQ(d->LastKnownError(), suite::Value(c.error)) << c.name;
        const QList<QByteArray> log = DriverRig::logLines(*d);
        // Only a prefix is compared: a truncated or garbage reply may end with bytes the table
        // does not spell out.
        EXPECT_TRUE(log.last().startsWith(c.logLine)) << c.name << ": " << log.last().toStdString();
    }
}

// When the error-number query itself times out, GetLastError returns the exchange failure (-3) and
// does not return a number from the printer.
TEST(FiscalFaults, LastErrorKeepsTheFailureOfItsExchange) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    rig.sim.inject(Fault::NoTerminator);
    EXPECT_EQ(d->GetLastError(), -3);
    EXPECT_EQ(d->LastKnownError(), suite::Value(-3));
}

// The clock read gives up before the delayed reply arrives. The following RefreshEx must get its
// own answer, property 9 "OK", and not the stale clock reply.
TEST(FiscalFaults, LateReplyDoesNotAnswerTheNextQuestion) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    rig.sim.inject(Fault::LateReply);
    QDate date;
    QString time;
    EXPECT_FALSE(d->ReadClock(date, time));
    // Guards the test: without the late reply actually being written, the second exchange would
    // prove nothing.
    ASSERT_TRUE(rig.sim.lateReplyWritten());
    ASSERT_TRUE(d->RefreshEx()) << DriverRig::logLines(*d).last().toStdString();
    EXPECT_EQ(d->GetProperty(9).toText(), "OK");
}

TEST(FiscalFaults, DeadLineFailsSendsWithoutHanging) {
    DriverRig rig;
    auto d = rig.connected<NorviLumoDriver>();
    // With the line hung up, each send fails. The error is -2 (send failure), not the -3 that a
    // read time-out gives.
    rig.sim.inject(Fault::HangUp);
    EXPECT_FALSE(d->RefreshEx());
    EXPECT_FALSE(d->RcpOpen());
    EXPECT_EQ(d->LastKnownError(), suite::Value(-2));
    const QList<QByteArray> log = DriverRig::logLines(*d);
    ASSERT_GE(log.size(), 2);
    // The send failure is logged first, then the packet-level failure line from this driver.
    EXPECT_EQ(log[log.size() - 2], "Send <- CP_E_ERROR");
    EXPECT_EQ(log.last(), "BuildAndSendPacket <- GENERAL_FAILURE "); // Lumo's line has a blank
    // Refresh reports a failed ENQ send with its own log line, separate from the read-failure
    // line.
    EXPECT_FALSE(d->Refresh());
    EXPECT_EQ(DriverRig::logLines(*d).last(), "Refresh <- SEND != CP_E_OK");
}

// The host is set again with scripted dialogs so that the message box raised on a bad check byte
// is captured and not shown.
TEST(FiscalFaults, BadCheckIsReportedByTheHeader) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    suite::ScriptedDialogs boxes;
    HostValues host{rig.dir.path(), "Tervalo", "20.3"};
    host.dialogs = &boxes;
    d->setHost(host);
    rig.sim.inject(Fault::BadCheck);
    EXPECT_FALSE(d->SetHeader("SKLEP", "K01", "Kasa 1"));
    // A bad check byte ends in error 2, and exactly one message box with the fixed text is shown.
    EXPECT_EQ(d->LastKnownError(), suite::Value(2));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Błąd bajtu kontrolnego"));
}
