// Receipts: opening, closing, cancelling, the last receipt number, and what goes between
// opening and closing (sold lines, payments, deposits) and card receipts.
#include "fiscal/Driver.h"

#include "fiscal/Protocol.h"
#include "fiscal/SerialPlatform.h"
#include "suite/Split.h"

namespace fiscal {

namespace {
bool isBlank(const QString& s) { return s.trimmed().isEmpty(); }
} // namespace

// Resets the line counter that RcpItem raises and drops unread input on nCpPort, or on port 0 when
// none is set, so a stale reply is not taken for this command's.
bool DriverCore::RcpOpen() {
    nCurRcpItem = 0;
    platform_->flush(nCpPort.value_or(0));
    return BuildAndSendPacket("0$h", true);
}

bool DriverCore::RcpOpenEx(int kind, const suite::Value&, const QString& header) {
    if (kind != 1) {
        setError(-1);
        return false;
    }
    // hostLines turns each line end into CR, and only the ends of the whole text are trimmed. A
    // one-line header leaves l2 empty, because value() gives an empty array past the end.
    const QList<QByteArray> pieces = StrDelimToArray(NoteToPrnNote(hostLines(header)), QByteArrayView(&kCr, 1));
    const QByteArray l1 = pieces.value(0);
    const QByteArray l2 = pieces.value(1);
    nCurRcpItem = 1;
    // Example: "Shop\nMain St" sends "0;Shop;Main St$hMain St\rShop\r", where the second line
    // comes first after "$h".
    return BuildAndSendPacket("0;" + l1 + ';' + l2 + "$h" + asLine(l2) + asLine(l1), true);
}

bool DriverCore::RcpClose(Decimal amount1, Decimal amount2, const QString& codeText, const QString& note,
                          Decimal adjustment, int adjustmentKind) {
    const QByteArray noteText = NoteToPrnNote(hostLines(note));
    // A kind-1 adjustment outside 0 to 99 is refused before anything is sent; a zero adjustment is
    // never checked.
    if (!adjustment.isZero() && adjustmentKind == 1 && (adjustment > Decimal(99) || adjustment < Decimal(0))) {
        setError(-1);
        return false;
    }
    QByteArray data = "1;0;";
    data += noteText.isEmpty() ? traits_.closeNoFlag : traits_.closeNoteFlag;
    data += ";0;" + intText(adjustmentKind) + ";1$e";
    if (traits_.crAfterCloseCode) data += kCr;
    data += asLine(printerText(codeText));
    if (!noteText.isEmpty()) data += asLine(noteText);
    // amount2 and amount1 keep two decimals while the adjustment is shortened, so 10 and 12.5 with
    // no adjustment end "10.00/12.50/0/".
    data += StrValToPrnVal(amountText(amount2)) + '/' + StrValToPrnVal(amountText(amount1)) + '/' +
            convertedAmount(adjustment) + '/';
    return BuildAndSendPacket(data, true);
}

bool DriverCore::RcpCloseEx(const QString& a1, const QString& a2, Decimal a3, Decimal a4, Decimal a5,
                            const QString& a6, Decimal a7, Decimal a8, Decimal a9, Decimal a10, const QString& a11,
                            const QString& a12) {
    const bool lumo = traits_.lumoCloseEx;
    // Its size is sent among the amounts and, on lumoCloseEx printers, its sign as a flag.
    // Example: a3 100, a4 30 and a9 80 give -10, sent as "10.00" with flag 1.
    const Decimal d = a3 - a4 - a9;
    QStringList extra;
    // At most three extra lines, each cut to 20 characters, taken from a12 split at CR LF; their
    // count opens the data.
    if (lumo || !isBlank(a12)) {
        extra = suite::ASPLIT(a12, QStringLiteral("\r\n"));
        for (QString& piece : extra) piece = piece.left(20);
        if (extra.size() > 3) extra.resize(3);
    }
    const bool card = a9 > Decimal(0);
    QByteArray data = intText(extra.size()) + ';';
    data += lumo ? QByteArray("0;1;") + (d < Decimal(0) ? '1' : '0') + ';' : QByteArray("0;0;0;");
    data += wholeText(a7) + ";0;0;";
    // The flags come in this order: a6 given, a card payment (a9 above 0), a5 above 0 and a4 above
    // 0. The card flag also decides whether a10, a11 and a9 are sent below.
    data += QByteArray(isBlank(a6) ? "0" : "1") + ';' + (card ? '1' : '0') + ';' + (a5 > Decimal(0) ? '1' : '0') +
            ';' + (a4 > Decimal(0) ? '1' : '0') + ';';
    if (card) data += wholeText(a10) + ';';
    data += "0$y";
    data += printerText(a2) + kCr + printerText(a1) + kCr + printerText(a6) + kCr;
    // Lumo lines get their letters mapped and blanks trimmed; the others go as code page 852 bytes
    // with only the controls replaced.
    for (const QString& piece : extra) data += lumo ? printerText(piece) + kCr : asLine(hostBytes(piece));
    if (card) data += lumo ? printerText(a11) + kCr : asLine(hostBytes(a11));
    data += amountText(a3) + '/' + amountText(d.abs()) + '/' + amountText(a8) + '/' + amountText(a4) + '/';
    if (card) data += amountText(a9) + '/';
    data += amountText(a5) + '/';
    return BuildAndSendPacket(data, true);
}

bool DriverCore::RcpAbort() { return BuildAndSendPacket("0$e", true); }

qint64 DriverCore::LastReceiptNumber() {
    // Clears older input so the reply read below belongs to this command; the send's own result is
    // left for the read to reveal.
    discardInput();
    (void)BuildAndSendPacket(traits_.lastReceiptCommand, true);
    QByteArray reply;
    // A dead line keeps the read's own status (-3 or -2) and its log line.
    if (!Read(reply, 254, kTerminator)) return 0;
    // The receipt number is the ninth "/" field of the payload.
    const QList<QByteArray> pieces = StrDelimToArray(StrExtractPacketData(reply), "/");
    // Noise or a short reply is no receipt number: 0 must not pass for one that was read.
    if (!isReplyFrame(reply) || pieces.size() < 9 || !isWholeNumber(pieces[8].left(1))) {
        setError(-5);
        return 0;
    }
    return numericValue(pieces[8]).toInt();
}

// ---------------------------------------------------------------- lines

bool DriverCore::RcpItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                         Decimal total, Decimal adjustment, int adjustmentKind) {
    // Every call advances the counter, returns included, but only sold lines send it; a zero or
    // negative quantity sends "0" and the quantity's absolute value.
    ++nCurRcpItem;
    const bool sold = quantity > Decimal(0);
    QByteArray data = sold ? intText(nCurRcpItem) : QByteArray("0");
    if (!adjustment.isZero()) data += ';' + intText(adjustmentKind);
    // Example: a third line "Bread" with quantity 2, unit "pcs", rate 1, price 2.5 and total 5
    // sends "3$lBread\r2pcs\rA/2.50/5/", because 64 + 1 is "A".
    data += "$l" + printerText(name.left(40)) + kCr + quantityText(sold ? quantity : -quantity) +
            printerText(unit) + kCr + StrToPrnStr(QByteArray(1, char(64 + rate))) + '/' + convertedAmount(price) +
            '/' + convertedAmount(total) + '/';
    if (!adjustment.isZero()) data += convertedAmount(adjustment) + '/';
    return BuildAndSendPacket(data, true);
}

bool DriverCore::RcpPaymentItem(int form, const QString& text, Decimal amount) {
    int code = 0;
    switch (form) {
    case 0: case 1: case 2: case 3: code = form; break;
    case 14: code = 4; break;
    case 15: code = 5; break;
    default: setError(-8); return false;
    }
    // A positive amount opens with "1;" and a zero or negative one with "2;"; only the absolute
    // value is sent.
    const QByteArray data = QByteArray(amount > Decimal(0) ? "1;" : "2;") + intText(code) + "$b" +
                            convertedAmount(amount.abs()) + '/' + asLine(printerText(text));
    return BuildAndSendPacket(data, true);
}

bool DriverCore::RcpDepositItem(int kind, const QString& name, const suite::Value&, Decimal quantity,
                                const QString& unit, Decimal amount) {
    const bool positive = quantity > Decimal(0);
    QByteArray data;
    if (kind == 1)
        data = positive ? "6$d" : "7$d";
    else if (kind == 2)
        data = positive ? "10$d" : "11$d";
    else { // no command for it: refused like the other unknown codes
        setError(-8);
        return false;
    }
    data += convertedAmount(amount.abs()) + '/';
    // An unnamed deposit of exactly one gets no name or quantity lines. The quantity (two
    // decimals) and the unit are mapped and trimmed as one text, so -2 "pcs" gives "2.00pcs".
    if (!name.isEmpty() || quantity.abs() != Decimal(1))
        data += printerText(name) + kCr + StrToPrnStr(amountText(quantity.abs()) + hostBytes(unit)) + kCr;
    return BuildAndSendPacket(data, true);
}

bool DriverCore::CardReceipt(int kind, Decimal amount, const QString& t3, const QString& t4, const QString& t5,
                             const QString& t6, const QString& t7, Decimal n8, Decimal n9, const QString& t10,
                             std::optional<Decimal> copies) {
    // A missing count, or one above 2 in size, becomes 2; a count of 2 then sends flag "1", and
    // anything up to 1 sends "2".
    const Decimal c = !copies || copies->abs() > Decimal(2) ? Decimal(2) : copies->abs();
    QByteArray data = QByteArray("1;") + (c > Decimal(1) ? '1' : '2');
    if (kind == 1)
        data += "#g";
    else if (kind == 2)
        data += "#h";
    else {
        setError(-8);
        return false;
    }
    // The length of the leading fields, five bytes for "1;1#g", handed on with the frame.
    const qsizetype texts = data.size();
    data += QByteArray(2, kCr);
    for (const QString* t : {&t4, &t5, &t3, &t6, &t7}) data += printerText(*t) + kCr;
    data += wholeText(n8) + kCr + wholeText(n9) + kCr + printerText(t10) + kCr + amountText(amount) + '/';
    return BuildAndSendPacket(data, true, texts);
}

} // namespace fiscal
