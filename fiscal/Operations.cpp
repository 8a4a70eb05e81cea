// Clock, cashier, reports, display, drawer, cash, receipt header and tax rates.
#include "fiscal/Driver.h"

#include "fiscal/Protocol.h"

#include <QStringList>
#include <QDateTime>
#include <QTime>

namespace fiscal {

using namespace suite::literals;

// ---------------------------------------------------------------- clock and cashier

bool DriverCore::SetClock(const QDate& date, const QString& time) {
    // A time without any colon is refused with error -8, and nothing is sent.
    if (!time.contains(u':')) {
        setError(-8);
        return false;
    }
    // hours:minutes, or hours:minutes:seconds.
    const QStringList parts = time.split(u':');
    // Seconds default to "00" when only hours and minutes are given, so "14:30" and "14:30:00"
    // send the same thing. Any parts after the third are ignored.
    const QByteArray seconds = parts.size() > 2 ? parts[2].toLatin1() : QByteArray("00");
    // The packet is "yy;mm;dd;hh;mm;ss$c", with the year taken modulo 100 and every field passed
    // through twoDigits.
    const QByteArray data = twoDigits(intText(int(MOD(date.year(), 100)))) + ';' + twoDigits(intText(date.month())) +
                            ';' + twoDigits(intText(date.day())) + ';' + twoDigits(parts[0].toLatin1()) + ';' +
                            twoDigits(parts[1].toLatin1()) + ';' + twoDigits(seconds) + "$c";
    return BuildAndSendPacket(data, true);
}

bool DriverCore::SyncClock() {
    // One reading: a date and a time read apart can straddle midnight.
    const QDateTime teraz = QDateTime::currentDateTime();
    // Formatting the time as hh:mm drops the seconds, so SetClock sends 00 for them.
    return SetClock(teraz.date(), teraz.time().toString(QStringLiteral("hh:mm")));
}

bool DriverCore::ReadClock(QDate& date, QString& time) {
    QByteArray reply;
    // The reply's data must split on ';' into exactly six fields, or the call fails with error -5.
    // The sixth field, the seconds, is read but not returned.
    if (!exchange("#c", false, &reply)) return false;
    const QList<QByteArray> f = StrDelimToArray(StrExtractPacketData(reply), ";");
    if (f.size() != 6) {
        setError(-5);
        return false;
    }
    // date and time are written before Refresh runs. They hold the printer's clock even when
    // Refresh fails and the method returns false.
    date = printerDate(f[0], f[1], f[2]);
    time = QString::fromLatin1(f[3] + ':' + f[4]);
    return Refresh();
}

namespace {
QByteArray cashierText(const QString& text) {
    // Trims the text, appends a CR separator, then converts it to the printer's encoding. Both
    // cashier commands send two such texts after a two-byte head whose length is passed on.
    return StrToPrnStr(StrAppendSeparator(hostBytes(text.trimmed()), QByteArrayView(&kCr, 1)));
}
} // namespace

bool DriverCore::LogInCashier(const QString& first, const QString& second) {
    return BuildAndSendPacket("#p" + cashierText(first) + cashierText(second), true, 2);
}

bool DriverCore::LogOutCashier(const QString& first, const QString& second) {
    return BuildAndSendPacket("#q" + cashierText(first) + cashierText(second), true, 2);
}

// ---------------------------------------------------------------- reports

bool DriverCore::DailyRep() { return BuildAndSendPacket("#r", true); }

// Unlike SetClock, the year, month and day are not passed through twoDigits here.
bool DriverCore::DailyRepEx(const QDate& date) {
    const QByteArray data = "1;" + intText(int(MOD(date.year(), 100))) + ';' + intText(date.month()) + ';' +
                            intText(date.day()) + "#r";
    return BuildAndSendPacket(data, true);
}

bool DriverCore::ByDatePeriodicalRep(const QDate& first, const QDate& last, int kind) {
    // kind selects the ending from 1 to 6; outside that range the method returns false without
    // sending anything or setting an error. For example, kind 3 sends "<from>;<to>;6#o".
    static const char* const endings[] = {"#o", ";1#o", ";6#o", ";7#o", ";96#o", ";97#o"};
    if (kind < 1 || kind > 6) return false;
    // Dates given in reverse order are swapped, so the earlier date always comes first.
    const QDate from = first > last ? last : first;
    const QDate to = first > last ? first : last;
    const auto dateFields = [](const QDate& d) {
        return twoDigits(intText(int(MOD(d.year(), 100)))) + ';' + twoDigits(intText(d.month())) + ';' +
               twoDigits(intText(d.day()));
    };
    return BuildAndSendPacket(dateFields(from) + ';' + dateFields(to) + endings[kind - 1], true);
}

bool DriverCore::ByNumberPeriodicalRep(Decimal first, Decimal last, int kind) {
    QByteArray data;
    // Only kinds 1, 2, 5 and 6 have a by-number form. Kinds 3 and 4, and any other value, return
    // false without setting an error. Kind 2 with the numbers 10 and 5 sends the head "1#o", then
    // 5 and 10, each followed by '/'.
    switch (kind) {
    case 1: data = "0#o"; break;
    case 2: data = "1#o"; break;
    case 5: data = "96#o"; break;
    case 6: data = "97#o"; break;
    default: return false;
    }
    const Decimal low = first > last ? last : first;
    const Decimal high = first > last ? first : last;
    data += wholeText(low) + '/' + wholeText(high) + '/';
    return BuildAndSendPacket(data, true);
}

// true selects head 0 and false selects head 23. CashierRep uses the same choice and adds three
// text lines, each ending in CR.
bool DriverCore::CashBalanceRep(bool flag) { return BuildAndSendPacket(flag ? "0#t" : "23#t", true); }

bool DriverCore::CashierRep(bool flag, const QString& text1, const QString& text2, const QString& text3) {
    const QByteArray data = QByteArray(flag ? "0#k" : "23#k") + printerText(text1) + kCr + printerText(text2) + kCr +
                            printerText(text3) + kCr;
    return BuildAndSendPacket(data, true);
}

// ---------------------------------------------------------------- display, drawer, paper, buzzer

bool DriverCore::ShowText(const std::optional<QString>& text) {
    // When no text is given, the single byte 254 is sent in its place.
    const QByteArray shown = text ? StrToPrnStr(hostBytes(*text)) : QByteArray(1, char(254));
    return BuildAndSendPacket("2$d" + shown, false);
}

bool DriverCore::OpenDrawer() { return BuildAndSendPacket("1$d", false); }

// The absolute value of the line count is used, so -3 feeds three lines.
bool DriverCore::PaperFeed(Decimal lines) { return BuildAndSendPacket(wholeText(lines.abs()) + "#l", false); }

// The bell is one raw byte sent with Send, not a framed packet.
bool DriverCore::Beep() { return Send(QByteArrayView(&kBel, 1)); }

// ---------------------------------------------------------------- cash, header, tax rates

bool DriverCore::CashPaidIn(Decimal amount) { return BuildAndSendPacket("#i" + amountText(amount) + '/', true); }

bool DriverCore::CashPaidOut(Decimal amount) { return BuildAndSendPacket("#d" + amountText(amount) + '/', true); }

bool DriverCore::SetTaxRates(QList<suite::Value>& rates) {
    // The slot count comes from status item 16, and the caller's list is resized in place to match
    // it. Extra rates are dropped, and any added entries are default-constructed.
    const int slotCount = int(aStatus[16].toNumber().toInt());
    rates.resize(slotCount);
    QByteArray data = intText(slotCount) + "$p";
    for (const suite::Value& r : rates) {
        // A text entry marks the exempt slot (98.99), a number is sent as the rate, and anything
        // else marks an unused slot (99.99). Every entry ends with '/'.
        if (r.isText())
            data += "98.99";
        else if (r.isNumber())
            data += amountText(r.toNumber());
        else // absent, or anything that is no rate
            data += "99.99";
        data += '/';
    }
    return BuildAndSendPacket(data, true);
}

bool DriverCore::GetTaxRates(QList<Decimal>& rates) {
    // A dead line or noise is no rate table: the caller's list stays as it was.
    QByteArray reply;
    if (!exchange("#s", true, &reply)) return false;
    // The reply kind is the three bytes starting at offset 2, and only "1#X" and "2#X" are
    // accepted. The caller's list is cleared only after this check passes.
    const QByteArray kind = reply.mid(2, 3);
    if (!isReplyFrame(reply) || (kind != "1#X" && kind != "2#X")) {
        setError(-5);
        return false;
    }
    const bool second = kind == "2#X";
    const QList<QByteArray> pieces = StrDelimToArray(StrExtractPacketData(reply), ";/");
    const qsizetype n = pieces.size();
    const qsizetype expected = second ? 26 : 25;
    // Twice the last index: the correction for a reply of another length may be a half.
    qsizetype last2 = 2 * (second ? 16 : 15) - (expected - n);
    // A long reply still holds only the seven slotCount.
    if (second && traits_.capsLongRateReply) last2 = std::min<qsizetype>(last2, 32);
    rates.clear();
    // Rates start at the tenth piece. A full second-kind reply of 26 pieces gives last2 = 32,
    // which reads pieces 10 to 16, seven rates. A full first-kind reply of 25 pieces gives 30,
    // which reads pieces 10 to 15. A first-kind reply of 24 pieces gives 29, which stops at piece
    // 14. A second-kind reply of 30 pieces gives 36, which the capsLongRateReply trait cuts back
    // to 32.
    for (qsizetype i = 10; 2 * i <= last2 && i <= n; ++i) rates.append(numericValue(pieces[i - 1]));
    // Missing slots are filled with 99.99, the unused value. The second kind yields at least seven
    // rates. The first kind yields at least six, and 98.99 is then appended for the exempt slot.
    if (second) {
        while (rates.size() < 7) rates.append(99.99_dec);
    } else {
        while (rates.size() < 6) rates.append(99.99_dec);
        rates.append(98.99_dec);
    }
    return true;
}

bool DriverCore::SetHeader(const QString& header, const QString& text2, const QString& text3) {
    // The header is cut to 200 characters, with its lines separated by the byte 0xFF. text2 is cut
    // to 8 characters and text3 to 32, each sent as one line.
    const QByteArray data = "0$f" + StrToPrnStr(StrAppendSeparator(hostLines(header.left(200)), "\xFF")) +
                            StrToPrnStr(asLine(hostBytes(text2.left(8)))) + StrToPrnStr(asLine(hostBytes(text3.left(32))));
    const bool sent = BuildAndSendPacket(data, true);
    // The error number is read back after sending. Codes 1, 2, 4, 12 and 18 each show their
    // message through Error and make the method return false.
    const qint64 error = GetLastError();
    static const std::pair<qint64, const char*> messages[] = {
        {1, "Nie zainicjowany zegar drukarki"}, {2, "Błąd bajtu kontrolnego"}, {4, "Błąd parametru"},
        {12, "Błędny nagłówek"},                 {18, "Brak zdefiniowanych stawek PTU"},
    };
    for (const auto& [code, text] : messages) {
        if (error == code) {
            Error(QString::fromUtf8(text));
            return false;
        }
    }
    // A header that never reached the printer, or an error query that failed, is no success.
    return sent && error >= 0;
}

} // namespace fiscal
