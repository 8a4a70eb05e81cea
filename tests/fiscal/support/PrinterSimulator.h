// A fiscal printer on a pseudo-terminal, for the drivers' tests: it reads frames, checks their
// check digits, keeps the printer's state, answers the status and query commands, records
// every frame it received, and can be told to misbehave on its next reply.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fiscal::testing {

class PrinterSimulator {
public:
    enum class Fault {
        None,
        LostBytes,       // the last bytes of the next reply never come
        NoTerminator,    // the next reply ends without its closing "\"
        BadCheck,        // the next framed command is judged to carry a wrong check
        LateReply,       // the next reply comes after lateBy
        Garbage,         // the next reply is noise (with a "\" in it)
        WrongFieldCount, // the next reply lacks its last field
        HangUp,          // the line goes dead before the next reply
        StaleByte,       // a byte of some late reply arrives now, before the next question
    };

    PrinterSimulator();
    ~PrinterSimulator();
    PrinterSimulator(const PrinterSimulator&) = delete;
    PrinterSimulator& operator=(const PrinterSimulator&) = delete;

    // The device the driver opens.
    QString device() const { return device_; }

    // The next received frame (ESC "P" ... ESC "\", or a lone control byte), waiting for it
    // up to two seconds; empty when none came.
    QByteArray takeFrame();
    // Waits up to five seconds for the reply held back by LateReply to be written; true when
    // it was.
    bool lateReplyWritten();
    // True when nothing more arrives within the wait.
    bool quiet(std::chrono::milliseconds wait = std::chrono::milliseconds(30));
    void clearFrames();

    void inject(Fault f);
    // The printer's next error number, as if the next framed command failed with it.
    void failNextCommand(int error);

    // Replies by command head (parameters and code, "#v", "22#s"): what goes between ESC "P"
    // and ESC "\". Replaces the printer's own answer.
    void setReply(const QByteArray& head, const QByteArray& body);
    void setStatusByte(unsigned char b);

    // State the tests look at.
    int lastError() const;
    QDateTime clock() const;
    QList<QByteArray> taxRates() const;
    bool receiptOpen() const;
    int receiptNumber() const;

    std::chrono::milliseconds lateBy{700}; // well past the tests' read time-out

private:
    void run();
    void handleByte(char c);
    void handleFrame(const QByteArray& frame);
    void reply(const QByteArray& head, QByteArray body, const char* fields);
    void writeRaw(const QByteArray& bytes);
    QByteArray answerFor(const QByteArray& head, const QByteArray& params, const QByteArray& code);

    int master_ = -1;
    int slave_ = -1;
    QString device_;
    std::thread thread_;
    bool stop_ = false;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<QByteArray> frames_;
    QByteArray pending_;
    bool inFrame_ = false;

    Fault fault_ = Fault::None;
    bool lateReplyWritten_ = false;
    int forcedError_ = 0;
    QMap<QByteArray, QByteArray> replies_;
    unsigned char status_ = 0x04;
    int lastError_ = 0;
    qint64 clockOffset_ = 0; // seconds between the printer's clock and the computer's
    QList<QByteArray> rates_{"23.00", "8.00", "5.00", "0.00", "98.99", "99.99", "99.99"};
    bool receiptOpen_ = false;
    int receiptNumber_ = 41;
};

} // namespace fiscal::testing
