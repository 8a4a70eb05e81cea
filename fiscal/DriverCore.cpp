// The class frame, the log, the port layer, the exchange of frames and replies, and the
// connection and status operations.
#include "fiscal/Driver.h"

#include "fiscal/Protocol.h"
#include "fiscal/SerialPlatform.h"
#include "suite/CodePage.h"
#include "suite/Dialogs.h"
#include "suite/LogFile.h"

#include <QCoreApplication>
#include <QDir>

namespace fiscal {

using namespace suite::literals;

namespace {
// Printer text is in code page 852; GetVersion's two fields and RefreshEx's last field pass
// through here.
QString fromPrinter(QByteArrayView text) { return suite::decode(text, suite::CodePage::Cp852); }
} // namespace

// Fields follow DriverTraits' declaration order: "22#s" for the last receipt, note flags '0' and
// '1', no CR after the close code, and lumoCloseEx and capsLongRateReply off. The static outlives
// every driver, as the traits_ reference requires.
const DriverTraits& DriverTraits::orvex() {
    static const DriverTraits t{"Orvex", "OrvexDriver.log", "Orvex Driver - ",
                                "BuildAndSendPacket <- GENERAL_FAILURE", "22#s", '0', '1', false, false, false};
    return t;
}

// Lumo uses "#s", note flags '1' and '2', and a CR after the close code, with lumoCloseEx and
// capsLongRateReply both on.
const DriverTraits& DriverTraits::lumo() {
    static const DriverTraits t{"Norvi Lumo", "NorviLumoDriver.log", "Norvi Lumo Driver - ",
                                "BuildAndSendPacket <- GENERAL_FAILURE ", "#s", '1', '2', true, true, true};
    return t;
}

// A null platform falls back to the Qt serial port, and the status items are filled before any
// use.
DriverCore::DriverCore(const DriverTraits& traits, std::unique_ptr<SerialPlatform> platform)
    : traits_(traits), platform_(std::move(platform)) {
    if (!platform_) platform_ = std::make_unique<QtSerialPlatform>();
    DriverCore::initClass();
}

DriverCore::~DriverCore() = default;

void DriverCore::setHost(const HostValues& host) { host_ = host; }

// ---------------------------------------------------------------- class frame

void DriverCore::initClass() {
    // Item n of GetProperty is aStatus[n-1]. Item 1 holds the driver version until GetVersion
    // replaces it, item 2 the port layer version, and item 3 the device name. Items 12 and 14 are
    // arrays that RefreshEx fills; the port and the log stay untouched.
    aStatus.fill(suite::Value());
    nCurRcpItem = 1;
    LastCOMErr = 0;
    aStatus[0] = suite::Value("1.02");
    aStatus[1] = suite::Value(QString::fromLatin1(CpGetVer()));
    aStatus[2] = suite::Value(traits_.deviceName);
    aStatus[11] = suite::Value(suite::Value::Array());
    aStatus[13] = suite::Value(suite::Value::Array());
    aStatus[16] = suite::Value(7);
    for (int i = 18; i < kStatusItems; ++i) aStatus[i] = suite::Value(QString());
}

void DriverCore::unInitClass() { (void)CpClose(); }

void DriverCore::SetTimeout(int timeout) { (void)CpSettOut(timeout); }

// Outside 1 to 23 the result is an empty value; item 4 is the error code.
suite::Value DriverCore::GetProperty(int item) const {
    if (item < 1 || item > kStatusItems) return {};
    return aStatus[item - 1];
}

suite::Value DriverCore::LastKnownError() const { return aStatus[3]; }

void DriverCore::Error(const QString& message) {
    suite::Dialogs& d = host_.dialogs ? *host_.dialogs : suite::dialogs();
    d.failure(message, QStringLiteral("Niepowodzenie"));
}

// With no host folder, the application's folder is used if a QCoreApplication exists, else the
// current directory. E.g. C:/Tx gives C:/Tx/Raporty/OrvexDriver.log for Orvex.
QString DriverCore::logPath() const {
    QString folder = host_.programFolder;
    if (folder.isEmpty())
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return folder + QStringLiteral("/Raporty/") + QLatin1String(traits_.logFileName);
}

// The log opens on the first line, when the header (traits prefix, program name and version, in
// code page 1250) is written once.
void DriverCore::log(QByteArrayView line) {
    if (!oLogFile) {
        oLogFile = std::make_unique<suite::LogFile>(logPath(), suite::LogFile::Stamp::LocalTime);
        QByteArray header = traits_.logHeaderPrefix;
        header += suite::encode(host_.programName, suite::CodePage::Cp1250);
        header += ' ';
        header += suite::encode(host_.versionText, suite::CodePage::Cp1250);
        oLogFile->write(header);
    }
    oLogFile->write(line);
}

// ---------------------------------------------------------------- port layer

int DriverCore::CpOpen(int port, int baud, int parity, int dataBits, int stopBits, int handshake) {
    // Parity 8 means odd, 24 even, and other codes none. Handshake 12 means hardware, 48 software,
    // and other codes leave the port as it is. Returns 0 or -4, and nCpPort is set only on
    // success.
    log("CpOpen -> " + QByteArray::number(port).rightJustified(10, ' '));
    const char letter = parity == 8 ? 'O' : parity == 24 ? 'E' : 'N';
    const bool opened = platform_->open(port);
    const bool ok = opened && platform_->initialise(port, baud, letter, dataBits, stopBits) &&
                    platform_->setReadMode(port, std::nullopt);
    if (!ok) {
        // A port left half set up would stay locked to this process.
        if (opened) platform_->close(port);
        log("CpOpen <- CP_E_CANTOPEN");
        return -4;
    }
    if (handshake == 12) {
        platform_->setHardwareHandshake(port, true);
        platform_->setSoftwareHandshake(port, false);
    } else if (handshake == 48) {
        platform_->setHardwareHandshake(port, false);
        platform_->setSoftwareHandshake(port, true);
    }
    nCpPort = port;
    log("CpOpen <- CP_E_OK");
    return 0;
}

// Afterwards the port reads as 0, not as none; if no port was opened, port 0 is closed. Returns -2
// on failure.
int DriverCore::CpClose() {
    const bool ok = platform_->close(nCpPort.value_or(0));
    nCpPort = 0;
    return ok ? 0 : -2;
}

int DriverCore::CpSettOut(int timeout) {
    const int port = nCpPort.value_or(0);
    if (!platform_->setReadMode(port, timeout) || !platform_->setSendMode(port, timeout)) return -1;
    platform_->flush(port);
    log("CpSettOut <-> " + QByteArray::number(timeout).rightJustified(10, ' '));
    return 0;
}

int DriverCore::CpWriteStr(QByteArrayView data) {
    const int r = platform_->send(nCpPort.value_or(0), data);
    return r == 0 ? 0 : r == -1 ? -10 : -1;
}

int DriverCore::CpReadStr(QByteArray& buffer, int count) {
    buffer = platform_->read(nCpPort.value_or(0), count);
    return buffer.size() < count ? -10 : 0;
}

// ---------------------------------------------------------------- exchange

bool DriverCore::Send(QByteArrayView frame, QByteArrayView shown) {
    // Logs the masked copy when one is given, else the frame. Error codes: 0 on success, -3 on a
    // time-out, -2 otherwise.
    log("Send -> " + shownInLog(shown.isNull() ? frame : shown));
    const int r = CpWriteStr(frame);
    if (r == 0) {
        setError(0);
        aStatus[4] = suite::Value(0);
    } else if (r == -10) {
        setError(-3);
        log("Send <- CP_E_TIMEOUT");
    } else {
        setError(-2);
        log("Send <- CP_E_ERROR");
    }
    return r == 0;
}

// A maxLength of 0 or less sets -8 and reads nothing. With a terminator, bytes are read singly
// until it arrives (it is kept in reply), a read fails, or maxLength bytes are in. Success means
// the error item is 0 afterwards, and the reply is logged in every case.
bool DriverCore::Read(QByteArray& reply, int maxLength, std::optional<char> terminator) {
    if (maxLength <= 0) {
        setError(-8);
    } else {
        int r = 0;
        if (!terminator) {
            r = CpReadStr(reply, maxLength);
        } else {
            reply.clear();
            QByteArray one;
            for (int left = maxLength; left > 0; --left) {
                r = CpReadStr(one, 1);
                if (r != 0) break;
                reply.append(one);
                if (one[0] == *terminator) break;
            }
        }
        if (r == 0) {
            setError(0);
            aStatus[4] = suite::Value(0);
        } else {
            setError(r == -10 ? -3 : -2);
        }
    }
    log("Read <- " + shownInLog(reply));
    return aStatus[3] == suite::Value(0);
}

// Only the log copy is masked, and only when hideFrom lies inside data. The copy is ESC 'P', the
// first hideFrom bytes, "<...>", the check of the whole data if withCheck, then ESC and the
// terminator. Otherwise shown stays null and the frame is logged whole.
bool DriverCore::BuildAndSendPacket(QByteArrayView data, bool withCheck, qsizetype hideFrom) {
    const QByteArray frame = BuildPacket(data, withCheck);
    QByteArray shown;
    if (hideFrom >= 0 && hideFrom < data.size()) {
        shown.append(kEsc).append('P').append(data.first(hideFrom)).append("<...>");
        if (withCheck) shown.append(GetCRC(data));
        shown.append(kEsc).append(kTerminator);
    }
    const bool ok = Send(frame, shown);
    if (!ok) log(traits_.sendFailureLine);
    return ok;
}

void DriverCore::discardInput() { platform_->flush(nCpPort.value_or(0)); }

// Reads up to 254 bytes, stopping at kTerminator. The reply is copied out even after a failed
// read, but a failed send leaves it untouched.
bool DriverCore::exchange(QByteArrayView data, bool withCheck, QByteArray* reply) {
    // A reply that came too late for its own request must not pass for this one's.
    discardInput();
    if (!BuildAndSendPacket(data, withCheck)) return false;
    QByteArray buffer;
    const bool ok = Read(buffer, 254, kTerminator);
    if (reply) *reply = buffer;
    return ok;
}

QDate DriverCore::printerDate(QByteArrayView year, QByteArrayView month, QByteArrayView day) {
    const int y = fourDigitYear(int(numericValue(year).toInt()));
    const QString text = QString::number(y) + u'-' + QString::fromLatin1(month) + u'-' + QString::fromLatin1(day);
    return QDate::fromString(text, QStringLiteral("yyyy-M-d"));
}

QString DriverCore::dateText(const QDate& d) const {
    return d.isValid() ? d.toString(host_.dateFormat) : QString();
}

// ---------------------------------------------------------------- connection and status

bool DriverCore::OpenConnection(int port, const std::optional<QString>& handshake) {
    // No name means "Sprzętowe"; "Brak" gives 0, "Xon/Xof" gives 48, and any other text gives 12,
    // hardware. The line is always 9600 baud, no parity, 8 data bits and 1 stop bit.
    const QString name = handshake.value_or(QStringLiteral("Sprzętowe"));
    const int flow = name == QStringLiteral("Brak") ? 0 : name == QStringLiteral("Xon/Xof") ? 48 : 12;
    LastCOMErr = CpOpen(port, 9600, 0, 8, 1, flow);
    // These steps run even if the open failed. The read takes in what follows the error-mode
    // frame, which SetErrorMode never reads, and its result is not checked.
    SetTimeout(kDefaultTimeout);
    const bool modeSet = SetErrorMode(1);
    QByteArray ignored;
    (void)Read(ignored, 254, kTerminator);
    if (LastCOMErr != 0) {
        // The host learns that the port would not open, not the time-out that followed.
        setError(LastCOMErr);
        return false;
    }
    if (!modeSet) return false;
    return GetVersion();
}

bool DriverCore::CloseConnection() {
    log("CloseConnection <->");
    return CpClose() == 0;
}

bool DriverCore::SetErrorMode(int mode) {
    const QByteArray data = QByteArray::number(mode) + "#e";
    return Send(BuildPacket(data, true));
}

// The payload must split on "/" into exactly two fields: the device name goes to item 3 and the
// version to item 1. Any other count sets -5 and changes neither.
bool DriverCore::GetVersion() {
    QByteArray reply;
    if (!exchange("#v", false, &reply)) return false;
    const QList<QByteArray> fields = StrDelimToArray(StrExtractPacketData(reply), "/");
    if (fields.size() != 2) {
        setError(-5);
        return false;
    }
    aStatus[2] = suite::Value(fromPrinter(fields[0]));
    aStatus[0] = suite::Value(fromPrinter(fields[1]));
    return true;
}

bool DriverCore::Refresh() {
    // A byte left over from a late reply would be read as the status.
    discardInput();
    int r = CpWriteStr(QByteArrayView(&kEnq, 1));
    if (r != 0) {
        // The failure also ends in the error number, so the host sees it whatever it reads.
        setError(r == -10 ? -3 : -2);
        log("Refresh <- SEND != CP_E_OK");
        return false;
    }
    QByteArray status;
    r = CpReadStr(status, 1);
    if (r != 0) {
        setError(-3);
        log("Refresh <- READ != CP_E_OK");
        return false;
    }
    // Bits 0 to 3 go to items 10, 6, 11 and 7, and a clear bit 2 also sets error -15. E.g. 0x0D
    // (bits 0, 2 and 3) makes items 10, 11 and 7 true, item 6 false, and the error 0.
    const auto byte = static_cast<unsigned char>(status[0]);
    const auto bit = [byte](int k) { return suite::Value(((byte >> k) & 1) != 0); };
    aStatus[9] = bit(0);
    aStatus[5] = bit(1);
    aStatus[10] = bit(2);
    aStatus[6] = bit(3);
    setError((byte & 4) ? 0 : -15);
    aStatus[4] = suite::Value(0);
    return true;
}

bool DriverCore::RefreshEx() {
    QByteArray reply;
    if (!exchange("#u", false, &reply)) return false;
    const QList<QByteArray> f = StrDelimToArray(StrExtractPacketData(reply), ";/");
    if (f.size() < 25) {
        // A short reply would leave half the items from the printer, half stale.
        setError(-5);
        return false;
    }
    // With 25 fields, field 1 is item 5, field 6 is item 16, and fields 7 to 9 are the year, month
    // and day of item 13. Fields 10 to 15 are the rates, 16 is item 8, 17 to 23 are item 14, 24 is
    // item 15 and 25 is item 9. With more fields, the rates run from 10 to 16 and each later field
    // shifts by one.
    const bool isLong = f.size() > 25;
    const auto num = [&f](int field) { return suite::Value(numericValue(f[field - 1])); };
    aStatus[4] = num(1);
    aStatus[15] = num(6);
    aStatus[12] = suite::Value(printerDate(f[6], f[7], f[8]));

    const int rateCount = isLong ? 7 : 6;
    suite::Value::Array rates;
    for (int i = 0; i < rateCount; ++i) {
        const suite::Decimal v = numericValue(f[9 + i]);
        if (v == 99.99_dec)
            rates.append(suite::Value());
        else if (v == 98.99_dec)
            rates.append(suite::Value("Z"));
        else
            rates.append(suite::Value(v));
    }
    aStatus[11] = suite::Value(rates);

    const int after = 10 + rateCount; // first field after the rates
    aStatus[7] = num(after);
    suite::Value::Array seven;
    for (int i = 0; i < 7; ++i) seven.append(num(after + 1 + i));
    aStatus[13] = suite::Value(seven);
    aStatus[14] = num(after + 8);
    aStatus[8] = suite::Value(fromPrinter(f.last()));
    aStatus[17] = suite::Value(0);
    return true;
}

// A failed exchange returns the code already stored, e.g. -3 after a time-out. Otherwise the reply
// must be an 'n' frame with a whole-number payload, else -5; the number read is both stored and
// returned.
qint64 DriverCore::GetLastError() {
    QByteArray reply;
    // A failed exchange keeps its own code: 0 here would tell the host that all is well.
    if (!exchange("#n", true, &reply)) return aStatus[3].toNumber().toInt();
    // Noise would read as 0, "no error", and let a refused command pass for accepted.
    const QByteArray payload = StrExtractPacketData(reply);
    if (!isReplyFrame(reply, 'n') || !isWholeNumber(payload)) {
        setError(-5);
        return -5;
    }
    const qint64 error = numericValue(payload).toInt();
    setError(error);
    return error;
}

} // namespace fiscal
