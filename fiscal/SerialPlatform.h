// The serial-port operations the drivers' port layer stands on, addressed by port number as
// the host names its ports. QtSerialPlatform runs them on QSerialPort; tests may put a fake in
// its place to reach the failures a real line rarely shows.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSerialPort;

namespace fiscal {

class SerialPlatform {
public:
    virtual ~SerialPlatform() = default;
    virtual bool open(int port) = 0;
    // Parity letter "N", "O" or "E".
    virtual bool initialise(int port, int baud, char parity, int dataBits, int stopBits) = 0;
    // A read returns when the asked bytes have come or the time-out has passed.
    virtual bool setReadMode(int port, std::optional<int> timeout) = 0;
    // A send returns within the time-out.
    virtual bool setSendMode(int port, int timeout) = 0;
    virtual void setHardwareHandshake(int port, bool on) = 0;
    virtual void setSoftwareHandshake(int port, bool on) = 0;
    // Empties what was received and not yet read.
    virtual void flush(int port) = 0;
    // 0 when all was sent, -1 when the send timed out, another value for any other failure.
    virtual int send(int port, QByteArrayView data) = 0;
    // At most count bytes: what came within the read time-out.
    virtual QByteArray read(int port, int count) = 0;
    virtual bool close(int port) = 0;
};

class QtSerialPlatform final : public SerialPlatform {
public:
    // deviceOf names the device of a port number (the default: COMn on Windows, /dev/ttyS<n-1>
    // elsewhere); timeUnit is the length of one unit of the drivers' time-outs.
    explicit QtSerialPlatform(std::function<QString(int)> deviceOf = {},
                              std::chrono::microseconds timeUnit = std::chrono::milliseconds(1));
    ~QtSerialPlatform() override;

    bool open(int port) override;
    bool initialise(int port, int baud, char parity, int dataBits, int stopBits) override;
    bool setReadMode(int port, std::optional<int> timeout) override;
    bool setSendMode(int port, int timeout) override;
    void setHardwareHandshake(int port, bool on) override;
    void setSoftwareHandshake(int port, bool on) override;
    void flush(int port) override;
    int send(int port, QByteArrayView data) override;
    QByteArray read(int port, int count) override;
    bool close(int port) override;

private:
    struct Line {
        std::unique_ptr<QSerialPort> port;
        int readTimeout = 512;
        int sendTimeout = 512;
        bool hardware = false;
        bool software = false;
    };
    Line* line(int port);
    void applyFlowControl(Line& l);
    int milliseconds(int units) const;

    std::function<QString(int)> deviceOf_;
    std::chrono::microseconds unit_;
    std::map<int, Line> lines_;
};

} // namespace fiscal
