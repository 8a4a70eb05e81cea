/*
 * Host text passes through withoutControls into code page 852 bytes free of control characters,
 * and StrToPrnStr then swaps letters through kPrinterLetters and trims blanks. BuildPacket frames
 * a command with a check that CalcCRC takes over the data alone. On the reply side, isReplyFrame
 * tests the frame, StrExtractPacketData takes its payload and StrDelimToArray cuts it into fields.
 * No function keeps state.
 */
#include "fiscal/Protocol.h"

#include "suite/CodePage.h"

#include <array>

namespace fiscal {

namespace {

// Code page 852 letter -> the printer's (Mazovia) code.
constexpr std::array<std::pair<unsigned char, unsigned char>, 18> kPrinterLetters{{
    {0xA5, 0x86}, {0x86, 0x8D}, {0xA9, 0x91}, {0x88, 0x92}, {0xE4, 0xA4}, {0xA2, 0xA2},
    {0x98, 0x9E}, {0xAB, 0xA6}, {0xBE, 0xA7}, {0xA4, 0x8F}, {0x8F, 0x95}, {0xA8, 0x90},
    {0x9D, 0x9C}, {0xE3, 0xA5}, {0xE0, 0xA3}, {0x97, 0x98}, {0x8D, 0xA0}, {0xBD, 0xA1},
}};

// Only the blank is trimmed, not tabs; an all-blank text gives an empty array.
QByteArray trimSpaces(QByteArrayView v) {
    qsizetype b = 0, e = v.size();
    while (b < e && v[b] == ' ') ++b;
    while (e > b && v[e - 1] == ' ') --e;
    return v.sliced(b, e - b).toByteArray();
}

} // namespace

namespace {
// Bytes from 32 up, including those above 127, pass unchanged; every other control becomes one
// blank, unless lines keeps CR or turns a bare LF into CR. Trace: "a\r\nb" gives "a b" without
// lines and "a\rb" with them; "a\n\rb" also gives "a\rb", because the LF defers to the CR after
// it.
QByteArray withoutControls(const QString& text, bool lines) {
    const QByteArray bytes = suite::encode(text, suite::CodePage::Cp852);
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (static_cast<unsigned char>(c) >= 32) {
            out.append(c);
        } else if (lines && c == kCr) {
            out.append(c);
        } else if (c == '\n' && i > 0 && bytes[i - 1] == kCr) {
            // the line end of a Windows text: already a CR or a blank
        } else if (lines && c == '\n') {
            // a bare LF ends a line as CR LF does; LF CR is one line end too
            if (i + 1 >= bytes.size() || bytes[i + 1] != kCr) out.append(kCr);
        } else {
            out.append(' ');
        }
    }
    return out;
}
} // namespace

QByteArray hostBytes(const QString& text) { return withoutControls(text, false); }
QByteArray hostLines(const QString& text) { return withoutControls(text, true); }

// Example: "AB" is 0xFF ^ 0x41 ^ 0x42 = 0xFC, sent as "FC"; results below 16 get a leading "0".
QByteArray CalcCRC(QByteArrayView data) {
    unsigned char x = 255;
    for (char b : data) x ^= static_cast<unsigned char>(b);
    return QByteArray::number(x, 16).toUpper().rightJustified(2, '0');
}

// The check is taken before ESC "P" is added, so the frame's own bytes never count in it; the
// reserve covers those four bytes and the two check digits.
QByteArray BuildPacket(QByteArrayView data, bool withCheck) {
    const QByteArray check = GetCRC(data);
    QByteArray frame;
    frame.reserve(data.size() + 6);
    frame.append(kEsc).append('P').append(data.data(), data.size());
    if (withCheck) frame.append(check);
    frame.append(kEsc).append(kTerminator);
    return frame;
}

// Trace: ESC "P" "1#X12/34" ESC "\" has "#" at 3, so the payload is bytes 5 to 9, "12/34". The
// "+2" skips "#" and its code letter, and the "-2" drops ESC "\".
QByteArray StrExtractPacketData(QByteArrayView reply) {
    const qsizetype hash = reply.indexOf('#'); // -1 when none: the reply loses its first byte
    const qsizetype from = hash + 2;
    const qsizetype end = reply.size() - 2;
    if (from >= end) return {};
    return reply.sliced(from, end - from).toByteArray();
}

bool isReplyFrame(QByteArrayView reply, char code) {
    if (reply.size() < 4 || reply[0] != kEsc || reply[1] != 'P' || reply[reply.size() - 2] != kEsc ||
        reply.back() != kTerminator)
        return false;
    if (code == 0) return true;
    const qsizetype hash = reply.indexOf('#');
    // The letter must sit before the closing ESC, so a "#" that is the payload's last byte fails.
    return hash >= 0 && hash + 1 < reply.size() - 2 && reply[hash + 1] == code;
}

// Delimiters are tried in order and the first one found anywhere wins: "a/b;c" with ";/" gives
// "a/b" and "c". Adjacent delimiters make an empty field but a trailing one makes none, so "a/"
// gives just "a".
QList<QByteArray> StrDelimToArray(QByteArrayView text, QByteArrayView delimiters) {
    QList<QByteArray> out;
    while (!text.isEmpty()) {
        qsizetype cut = -1;
        for (char d : delimiters) {
            cut = text.indexOf(d);
            if (cut >= 0) break;
        }
        if (cut < 0) {
            out.append(text.toByteArray());
            break;
        }
        out.append(text.first(cut).toByteArray());
        text = text.sliced(cut + 1);
    }
    return out;
}

QByteArray StrAppendSeparator(QByteArrayView text, QByteArrayView separator) {
    QByteArray out = text.toByteArray();
    if (!out.endsWith(separator)) out.append(separator.data(), separator.size());
    return out;
}

qsizetype StrCountChr(QByteArrayView text, char c) { return text.count(c); }

QByteArray hex(QByteArrayView bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(digits[b / 16]).append(digits[b % 16]).append(' ');
    }
    return out;
}

QByteArray shownInLog(QByteArrayView bytes) {
    QByteArray out;
    out.reserve(bytes.size() + 16);
    for (char c : bytes) {
        if (c == kEsc)
            out.append("<ESC>");
        else if (c == kCr)
            out.append("<CR>");
        else
            out.append(c);
    }
    return out;
}

// The inner loop stops at the first match, so a byte is replaced at most once and a replacement is
// never mapped again.
QByteArray StrToPrnStr(QByteArrayView host) {
    QByteArray out = host.toByteArray();
    for (char& c : out) {
        for (const auto& [from, to] : kPrinterLetters) {
            if (static_cast<unsigned char>(c) == from) {
                c = static_cast<char>(to);
                break;
            }
        }
    }
    return trimSpaces(out);
}

QByteArray NoteToPrnNote(QByteArrayView note) { return trimSpaces(note); }

QByteArray StrValToPrnStrVal(QByteArrayView amount) {
    const suite::Decimal v = numericValue(amount);
    if (v.isInteger()) return v.toText(0).toLatin1();
    return trimSpaces(amount);
}

QByteArray PrnErrorToStr(qint64 error) { return QByteArray::number(error).rightJustified(10, ' '); }

bool isWholeNumber(QByteArrayView text) {
    if (text.startsWith('-')) text = text.sliced(1);
    // The 18-digit cap keeps an accepted text within qint64; a lone "-" fails.
    if (text.isEmpty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

suite::Decimal numericValue(QByteArrayView text) { return suite::Decimal::leading(QString::fromLatin1(text)); }

QByteArray wholeText(suite::Decimal v) { return v.toText(0).toLatin1(); }
QByteArray amountText(suite::Decimal v) { return v.toText(2).toLatin1(); }
QByteArray quantityText(suite::Decimal v) { return StrValToPrnStrVal(v.toText(3).toLatin1()); }
QByteArray twoDigits(QByteArrayView text) { return text.toByteArray().rightJustified(2, '0'); }

// The "%" result keeps the sign of n, so a non-zero remainder of the other sign is moved by m:
// MOD(-7, 3) is -1 + 3 = 2 and MOD(7, -3) is 1 - 3 = -2.
qint64 MOD(qint64 n, qint64 m) {
    if (m == 0) return n;
    const qint64 r = n % m; // C++ keeps the sign of n
    return (r != 0 && ((r < 0) != (m < 0))) ? r + m : r;
}

// 51 gives 1951 and 50 gives 2050.
int fourDigitYear(int y) { return y > 50 ? 1900 + y : 2000 + y; }

} // namespace fiscal
