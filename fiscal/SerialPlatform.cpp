/*
 * Runs SerialPlatform on QSerialPort and keeps one Line per port number in lines_, holding the
 * port with its own time-outs and handshake choices. open creates the entry and must come first.
 * Every other call finds its line through line(), which ignores unknown and closed ports. So
 * before open or after close, the setters return false or do nothing, send gives -2 and read gives
 * an empty array. Time-outs stay in driver units until a send or read turns them into
 * milliseconds.
 */
#include "fiscal/SerialPlatform.h"

#include <QDeadlineTimer>
#include <QSerialPort>

namespace fiscal {

namespace {

// Port 1 is "COM1" on Windows and "/dev/ttyS0" elsewhere.
QString defaultDevice(int port) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
#endif
}

// Any letter other than "O" or "E", "N" included, means no parity.
QSerialPort::Parity qtParity(char letter) {
    switch (letter) {
    case 'O': return QSerialPort::OddParity;
    case 'E': return QSerialPort::EvenParity;
    default: return QSerialPort::NoParity;
    }
}

} // namespace

QtSerialPlatform::QtSerialPlatform(std::function<QString(int)> deviceOf, std::chrono::microseconds timeUnit)
    : deviceOf_(deviceOf ? std::move(deviceOf) : defaultDevice), unit_(timeUnit) {}

QtSerialPlatform::~QtSerialPlatform() = default;

QtSerialPlatform::Line* QtSerialPlatform::line(int port) {
    auto it = lines_.find(port);
    return it == lines_.end() || !it->second.port->isOpen() ? nullptr : &it->second;
}

// Rounds up to whole milliseconds with a minimum of 1, so with a 100 µs unit, 5 units make 1 ms;
// zero or fewer units give a deadline that has already expired.
int QtSerialPlatform::milliseconds(int units) const {
    if (units <= 0) return 0;
    const auto us = std::chrono::microseconds(unit_.count() * units);
    return int(std::max<qint64>(1, std::chrono::ceil<std::chrono::milliseconds>(us).count()));
}

bool QtSerialPlatform::open(int port) {
    // Erasing destroys an earlier QSerialPort of that number, which closes it; a failed open
    // leaves no entry.
    lines_.erase(port); // the same number opened again starts a fresh line
    auto p = std::make_unique<QSerialPort>();
    p->setPortName(deviceOf_(port));
    if (!p->open(QIODevice::ReadWrite)) return false;
    lines_[port].port = std::move(p);
    return true;
}

bool QtSerialPlatform::initialise(int port, int baud, char parity, int dataBits, int stopBits) {
    Line* l = line(port);
    if (!l) return false;
    QSerialPort& p = *l->port;
    // Stops at the first setting that fails; any stop-bit count other than 2 means one.
    return p.setBaudRate(baud) && p.setParity(qtParity(parity)) &&
           p.setDataBits(QSerialPort::DataBits(dataBits)) &&
           p.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
}

bool QtSerialPlatform::setReadMode(int port, std::optional<int> timeout) {
    Line* l = line(port);
    if (!l) return false;
    // An empty timeout keeps the one already in force.
    if (timeout) l->readTimeout = *timeout;
    return true;
}

bool QtSerialPlatform::setSendMode(int port, int timeout) {
    Line* l = line(port);
    if (!l) return false;
    l->sendTimeout = timeout;
    return true;
}

void QtSerialPlatform::applyFlowControl(Line& l) {
    // With both handshakes on, hardware wins.
    l.port->setFlowControl(l.hardware   ? QSerialPort::HardwareControl
                           : l.software ? QSerialPort::SoftwareControl
                                        : QSerialPort::NoFlowControl);
}

void QtSerialPlatform::setHardwareHandshake(int port, bool on) {
    if (Line* l = line(port)) {
        l->hardware = on;
        applyFlowControl(*l);
    }
}

void QtSerialPlatform::setSoftwareHandshake(int port, bool on) {
    if (Line* l = line(port)) {
        l->software = on;
        applyFlowControl(*l);
    }
}

void QtSerialPlatform::flush(int port) {
    // Only what came in: a send already waited for its bytes, and dropping the output queue
    // would cut the previous command short on the wire.
    if (Line* l = line(port)) l->port->clear(QSerialPort::Input);
}

int QtSerialPlatform::send(int port, QByteArrayView data) {
    Line* l = line(port);
    if (!l) return -2;
    QSerialPort& p = *l->port;
    // A write that did not queue everything clears the queue, so no part of it goes out later.
    if (p.write(data.data(), data.size()) != data.size()) {
        p.clear(QSerialPort::Output);
        return -2;
    }
    QDeadlineTimer deadline(milliseconds(l->sendTimeout));
    while (p.bytesToWrite() > 0) {
        if (p.waitForBytesWritten(int(deadline.remainingTime()))) continue;
        const bool timedOut = deadline.hasExpired() || p.error() == QSerialPort::TimeoutError;
        // A command reported as not sent must not go out later, ahead of the next one.
        p.clear(QSerialPort::Output);
        p.clearError();
        // -1 when the deadline passed, -2 for any other write error.
        return timedOut ? -1 : -2;
    }
    return 0;
}

QByteArray QtSerialPlatform::read(int port, int count) {
    QByteArray out;
    Line* l = line(port);
    if (!l || count <= 0) return out;
    QSerialPort& p = *l->port;
    QDeadlineTimer deadline(milliseconds(l->readTimeout));
    while (out.size() < count) {
        // Waits only when nothing is buffered and returns what came so far once the deadline
        // passes, so a slow reply comes back partial.
        if (p.bytesAvailable() == 0) {
            if (deadline.hasExpired() || !p.waitForReadyRead(int(deadline.remainingTime()))) break;
        }
        out.append(p.read(count - out.size()));
    }
    // A timed-out wait leaves TimeoutError set; clearing it keeps the next send's error check from
    // seeing it.
    if (p.error() == QSerialPort::TimeoutError) p.clearError();
    return out;
}

bool QtSerialPlatform::close(int port) {
    auto it = lines_.find(port);
    if (it == lines_.end() || !it->second.port->isOpen()) return false;
    it->second.port->close();
    lines_.erase(it);
    return true;
}

} // namespace fiscal
