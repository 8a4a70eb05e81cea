/*
 * Plays the printer's end of a serial line on a pseudo-terminal. The constructor opens the master
 * end and starts run() on a thread, which polls it and passes each byte to handleByte(). That
 * collects ESC "P" ... ESC "\" frames and lone ENQ and BEL bytes, and handleFrame() checks each
 * frame's digits, records it, updates the printer state and has reply() write the answer through
 * writeRaw(). The tests' thread reads frames and state while this thread writes them, so all
 * shared state sits under mutex_, and arrived_ wakes the waiters. An injected fault acts on the
 * next reply only, except BadCheck, which waits for the next frame whose digits are tested.
 */
#include "PrinterSimulator.h"

#include "fiscal/Protocol.h"

#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace fiscal::testing {

namespace {

// Only upper-case digits count, as CalcCRC writes them.
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Commands the printer takes without check digits.
bool withoutCheck(const QByteArray& params, const QByteArray& code) {
    return code == "#v" || code == "#c" || code == "#u" || code == "#l" ||
           (code == "$d" && (params == "1" || params == "2"));
}

} // namespace

// If opening the pseudo-terminal fails, device_ stays empty and no thread starts; the destructor
// allows for both.
PrinterSimulator::PrinterSimulator() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    device_ = QString::fromLocal8Bit(ptsname(master_));
    // Held open so the line does not hang up between the driver's connections.
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    // Raw mode keeps the line discipline from echoing or translating bytes, so the CR and ESC
    // bytes in frames pass unchanged.
    termios t{};
    if (slave_ >= 0 && tcgetattr(slave_, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    // The thread starts last, once both descriptors are set.
    thread_ = std::thread([this] { run(); });
}

PrinterSimulator::~PrinterSimulator() {
    {
        std::lock_guard lock(mutex_);
        // run() tests stop_ at least once per 5 ms poll, so the join returns soon.
        stop_ = true;
    }
    if (thread_.joinable()) thread_.join();
    // The descriptors are closed only after the join, when nothing reads them any more.
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

void PrinterSimulator::run() {
    for (;;) {
        int fd;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            // master_ is read under the lock on each turn, because a HangUp in reply() sets it to
            // -1.
            fd = master_;
        }
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 5);
        if (n <= 0) continue;
        // A POLLHUP or error without POLLIN would return at once on every poll; the sleep keeps
        // the loop from spinning, as it does after a failed read.
        if (!(p.revents & POLLIN)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        char buf[256];
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        // handleByte runs without the lock; inFrame_ and pending_ are touched only by this thread.
        for (ssize_t i = 0; i < got; ++i) handleByte(buf[i]);
    }
}

void PrinterSimulator::handleByte(char c) {
    if (!inFrame_) {
        // An ENQ is recorded as a one-byte frame and answered at once with the status byte.
        if (c == kEnq) {
            {
                std::lock_guard lock(mutex_);
                frames_.push_back(QByteArray(1, c));
            }
            arrived_.notify_all();
            unsigned char status;
            {
                std::lock_guard lock(mutex_);
                status = status_;
            }
            writeRaw(QByteArray(1, char(status)));
            return;
        }
        // A BEL is recorded but gets no answer.
        if (c == kBel) {
            {
                std::lock_guard lock(mutex_);
                frames_.push_back(QByteArray(1, c));
            }
            arrived_.notify_all();
            return;
        }
        if (c == kEsc) {
            inFrame_ = true;
            pending_ = QByteArray(1, c);
        }
        // Any other byte outside a frame is dropped.
        return;
    }
    pending_.append(c);
    // Only ESC followed by 'P' starts a frame; otherwise both bytes are dropped.
    if (pending_.size() == 2 && c != 'P') { // no frame after all
        inFrame_ = false;
        pending_.clear();
        return;
    }
    // ESC "P" ESC "\" is four bytes, the shortest frame; an ESC inside the data that is not
    // followed by "\" keeps the frame going.
    if (c == kTerminator && pending_.size() >= 4 && pending_[pending_.size() - 2] == kEsc) {
        inFrame_ = false;
        const QByteArray frame = pending_;
        pending_.clear();
        handleFrame(frame);
    }
}

void PrinterSimulator::handleFrame(const QByteArray& frame) {
    // Drops ESC "P" and ESC "\". Params are the bytes before the first '#', '$' or '@', and the
    // code is that byte and the next: "1;0;0$eK1" gives params "1;0;0" and code "$e". When none of
    // the three occurs, params hold everything and the code is empty.
    QByteArray data = frame.mid(2, frame.size() - 4);
    qsizetype at = 0;
    while (at < data.size() && data[at] != '#' && data[at] != '$' && data[at] != '@') ++at;
    const QByteArray params = data.left(at);
    const QByteArray code = data.mid(at, 2);

    std::unique_lock lock(mutex_);
    bool good = true;
    if (!withoutCheck(params, code)) {
        const qsizetype n = data.size();
        // The last two bytes must be hex digits equal to CalcCRC of the rest; they are then
        // chopped, so rest below excludes them.
        good = n >= 2 && isHex(data[n - 2]) && isHex(data[n - 1]) &&
               fiscal::CalcCRC(QByteArrayView(data).first(n - 2)) == data.right(2);
        if (good) data.chop(2);
        // BadCheck is used up here, on the first checked frame, even when its digits were right.
        if (fault_ == Fault::BadCheck) {
            good = false;
            fault_ = Fault::None;
        }
    }
    // The frame is recorded even when it was judged bad.
    frames_.push_back(frame);
    arrived_.notify_all();

    // "#n" is answered even after a bad frame, with the error of the previous command, and leaves
    // lastError_ unchanged. The lock is dropped first because reply() takes mutex_ itself.
    if (code == "#n") {
        const QByteArray body = "1#n" + QByteArray::number(lastError_);
        lock.unlock();
        reply("#n", body, "");
        return;
    }
    // A bad frame sets error 2, changes no state and gets no reply.
    if (!good) {
        lastError_ = 2;
        return;
    }
    // A forced error is used once, and the command is not carried out.
    if (forcedError_ != 0) {
        lastError_ = forcedError_;
        forcedError_ = 0;
        return;
    }
    lastError_ = 0;
    const QByteArray head = params + code;
    const QByteArray rest = data.mid(at + 2);
    if (code == "$c") {
        const QList<QByteArray> f = params.split(';');
        // Six fields yy;MM;dd;hh;mm;ss give the year 2000+yy. Only the offset is kept, so clock()
        // and "#c" move with the time that was set. An invalid date gives error 4; any other field
        // count is ignored with error 0.
        if (f.size() == 6) {
            const QDateTime set(QDate(2000 + f[0].toInt(), f[1].toInt(), f[2].toInt()),
                                QTime(f[3].toInt(), f[4].toInt(), f[5].toInt()));
            if (set.isValid())
                clockOffset_ = QDateTime::currentDateTime().secsTo(set);
            else
                lastError_ = 4;
        }
    } else if (code == "$p") {
        QList<QByteArray> f = rest.split('/');
        // "23.00/8.00/" becomes two rates, because the empty item after the trailing '/' is
        // dropped.
        if (!f.isEmpty() && f.last().isEmpty()) f.removeLast();
        rates_ = f;
    } else if (code == "$h") {
        receiptOpen_ = true;
    } else if (code == "$e") {
        // Params "0" close without counting; otherwise the number grows only when "$h" had opened
        // a receipt, so 41 becomes 42.
        if (params != "0" && receiptOpen_) ++receiptNumber_;
        receiptOpen_ = false;
    }
    // A setReply body for this head replaces the computed answer, and an empty body means no reply
    // is sent. The separators passed to reply() are used only by WrongFieldCount.
    QByteArray body = replies_.value(head, answerFor(head, params, code));
    lock.unlock();
    if (!body.isEmpty()) reply(head, body, code == "#v" ? "/" : ";/");
}

QByteArray PrinterSimulator::answerFor(const QByteArray& head, const QByteArray&, const QByteArray& code) {
    if (code == "#v") return "1#vORVEX FP/2.05";
    if (code == "#c") {
        // The computer's time plus the offset, with a two-digit year.
        const QDateTime now = QDateTime::currentDateTime().addSecs(clockOffset_);
        return "1#c" + now.toString(QStringLiteral("yy;MM;dd;hh;mm;ss")).toLatin1();
    }
    if (code == "#u") {
        const QDate d = QDateTime::currentDateTime().addSecs(clockOffset_).date();
        QByteArray b = "1#u0;0;0;0;0;3;" + d.toString(QStringLiteral("yy;MM;dd")).toLatin1();
        // Six rates follow the date, and any missing one reads "99.99".
        for (int i = 0; i < 6; ++i) b += ';' + rates_.value(i, "99.99");
        b += ";1;1;2;3;4;5;6;7;5;OK";
        return b;
    }
    // The "22#s" head is matched before other "#s" heads and reports the receipt number in its
    // ninth field.
    if (head == "22#s") return "1#sA/B/C/D/E/F/G/H/" + QByteArray::number(receiptNumber_) + "/X";
    if (code == "#s") {
        // Nine counters, the seven rates, ten totals.
        QByteArray b = "2#X1;2;3;4;5;6;7;8;9";
        for (int i = 0; i < 7; ++i) b += ';' + rates_.value(i, "99.99");
        for (int i = 0; i < 10; ++i) b += ";0.00";
        return b;
    }
    return {};
}

// fault_ is read once, and every fault except BadCheck is cleared here, so it affects only this
// reply.
void PrinterSimulator::reply(const QByteArray&, QByteArray body, const char* fields) {
    Fault f;
    {
        std::lock_guard lock(mutex_);
        f = fault_;
        if (f != Fault::BadCheck) fault_ = Fault::None;
    }
    QByteArray out = QByteArray(1, kEsc) + 'P';
    switch (f) {
    case Fault::WrongFieldCount: {
        qsizetype cut = -1;
        // Cuts at the last of the given separators, which drops the final field: "1#c24;03;05"
        // becomes "1#c24;03". A cut at index 3 or less is skipped, so the reply head stays whole.
        for (const char* d = fields; *d; ++d) cut = std::max(cut, body.lastIndexOf(*d));
        if (cut > 3) body.truncate(cut);
        break;
    }
    case Fault::Garbage:
        // The noise replaces the reply; it holds a "\" but no ESC before it.
        writeRaw(QByteArray("\x13\xF0garbage\x01\\", 11));
        return;
    case Fault::HangUp: {
        // Both ends are closed, so the driver's line goes dead; after this writeRaw() writes
        // nothing and run() only sleeps.
        std::lock_guard lock(mutex_);
        ::close(master_);
        ::close(slave_);
        master_ = slave_ = -1;
        return;
    }
    default: break;
    }
    out += body;
    out += kEsc;
    if (f != Fault::NoTerminator) out += kTerminator;
    // Chopping three bytes removes ESC, "\" and the last byte of the body.
    if (f == Fault::LostBytes) out.chop(3);
    // The sleep blocks the reading thread, so whatever the driver sends in the meantime waits in
    // the terminal until it ends.
    if (f == Fault::LateReply) std::this_thread::sleep_for(lateBy);
    writeRaw(out);
    if (f == Fault::LateReply) {
        {
            std::lock_guard lock(mutex_);
            // The flag and the notification let lateReplyWritten() return once the bytes are out.
            lateReplyWritten_ = true;
        }
        arrived_.notify_all();
    }
}

void PrinterSimulator::writeRaw(const QByteArray& bytes) {
    std::lock_guard lock(mutex_);
    // The write happens under the lock, so a HangUp cannot close master_ in the middle of it; a
    // failed or short write goes unnoticed.
    if (master_ >= 0) (void)::write(master_, bytes.constData(), size_t(bytes.size()));
}

QByteArray PrinterSimulator::takeFrame() {
    std::unique_lock lock(mutex_);
    // Every recorded frame holds at least one byte, so the empty value returned after two seconds
    // can never be a frame.
    if (!arrived_.wait_for(lock, std::chrono::seconds(2), [this] { return !frames_.empty(); })) return {};
    QByteArray f = frames_.front();
    frames_.pop_front();
    return f;
}

bool PrinterSimulator::lateReplyWritten() {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(5), [this] { return lateReplyWritten_; });
}

bool PrinterSimulator::quiet(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    // Frames already queued make it false at once, and nothing is taken from the queue.
    return !arrived_.wait_for(lock, wait, [this] { return !frames_.empty(); });
}

void PrinterSimulator::clearFrames() {
    std::lock_guard lock(mutex_);
    frames_.clear();
}

void PrinterSimulator::inject(Fault f) {
    // StaleByte is written at once instead of being stored as a fault.
    if (f == Fault::StaleByte) {
        writeRaw(QByteArray(1, '\0')); // read as a status, it would say "not ready"
        return;
    }
    std::lock_guard lock(mutex_);
    fault_ = f;
}

void PrinterSimulator::failNextCommand(int error) {
    std::lock_guard lock(mutex_);
    // Taken by the next framed command that passes its check; "#n" does not use it.
    forcedError_ = error;
}

void PrinterSimulator::setReply(const QByteArray& head, const QByteArray& body) {
    std::lock_guard lock(mutex_);
    // Kept for every later command with this head, not just the next one.
    replies_[head] = body;
}

void PrinterSimulator::setStatusByte(unsigned char b) {
    std::lock_guard lock(mutex_);
    // Sent in answer to each later ENQ.
    status_ = b;
}

int PrinterSimulator::lastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

QDateTime PrinterSimulator::clock() const {
    std::lock_guard lock(mutex_);
    // The computer's time plus the offset set by "$c".
    return QDateTime::currentDateTime().addSecs(clockOffset_);
}

QList<QByteArray> PrinterSimulator::taxRates() const {
    std::lock_guard lock(mutex_);
    return rates_;
}

bool PrinterSimulator::receiptOpen() const {
    std::lock_guard lock(mutex_);
    return receiptOpen_;
}

int PrinterSimulator::receiptNumber() const {
    std::lock_guard lock(mutex_);
    return receiptNumber_;
}

} // namespace fiscal::testing
