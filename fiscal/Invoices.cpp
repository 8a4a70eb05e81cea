// The invoices of the first printer family, and its receipt identifier.
#include "fiscal/Driver.h"

#include "fiscal/Protocol.h"
#include "fiscal/SerialPlatform.h"

namespace fiscal {

OrvexDriver::OrvexDriver(std::unique_ptr<SerialPlatform> platform)
    : DriverCore(DriverTraits::orvex(), std::move(platform)) {}

NorviLumoDriver::NorviLumoDriver(std::unique_ptr<SerialPlatform> platform)
    : DriverCore(DriverTraits::lumo(), std::move(platform)) {}

// After the core's own setup, this resets the invoice defaults to one copy, no due date, no
// payment form and no sale date. Unlike clearInvoice, it leaves cOdbiorca and invoiceOpen_ as they
// are.
void OrvexDriver::initClass() {
    DriverCore::initClass();
    nLiczbaEgzemplarzy = 1;
    dTermin = QDate();
    cFormaPlatnosci.clear();
    dDataSprzedazy = QDate();
}

bool OrvexDriver::RcpId(Decimal number, const QString& text) {
    // The command is "100;<number>$z" followed by the trimmed text as one line. The head's length
    // is passed on, as in openInvoice, so that only the head reaches the log.
    const QByteArray head = "100;" + wholeText(number) + "$z";
    return BuildAndSendPacket(head + StrToPrnStr(asLine(hostBytes(text.trimmed()))), true, head.size());
}

QByteArray OrvexDriver::copiesField() const {
    // Copies are coded with an offset. One copy or fewer, including zero or negative, sends 255;
    // otherwise it sends copies minus two, so 2 copies give 0 and 5 copies give 3.
    return nLiczbaEgzemplarzy <= Decimal(1) ? QByteArray("255") : wholeText(nLiczbaEgzemplarzy - Decimal(2));
}

// Resets everything openInvoice stored, including the recipient, and marks no invoice as open.
// closeInvoice calls it only after its closing packet has been sent successfully.
void OrvexDriver::clearInvoice() {
    nLiczbaEgzemplarzy = 1;
    dTermin = QDate();
    cFormaPlatnosci.clear();
    dDataSprzedazy = QDate();
    cOdbiorca.clear();
    invoiceOpen_ = false;
}

bool OrvexDriver::openInvoice(bool extended, Decimal copies, const QString& a3, const QDate& saleDate,
                              const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                              const QString& a9, const QDate& dueDate, const QString& paymentForm,
                              const QString& a12, bool a13) {
    // Starts the line counter nCurRcpItem from zero for the new document, then flushes the port
    // (port 0 when none is open) before the new command goes out.
    nCurRcpItem = 0;
    platform_->flush(nCpPort.value_or(0));
    // These values are kept for closeInvoice, which repeats the sale date, due date and payment
    // form in its own packet. Only the extended form keeps a recipient.
    nLiczbaEgzemplarzy = copies;
    dTermin = dueDate;
    cFormaPlatnosci = paymentForm;
    dDataSprzedazy = saleDate;
    if (extended) cOdbiorca = a5;

    // In the head, 2 selects the extended form and 3 the plain one. The coded copy count follows,
    // and the flag is 0 when a13 is true and 1 when it is false. texts records where the head
    // ends.
    QByteArray data = QByteArray("0;") + (extended ? '2' : '3') + ";1;2;0;0;" + copiesField() + ";0;0;" +
                      (a13 ? '0' : '1') + ";$h";
    const qsizetype texts = data.size();
    // Each text line ends in CR and is cut to the width the printer takes: 15 for a3, 44 for the
    // address lines and 20 for the payment form. a7 and a8 share one line, joined by a space. a9
    // and the due date go uncut.
    data += printerText(a3).left(15) + kCr;
    if (!extended) data += printerText(a5).left(44) + kCr;
    data += printerText(a6).left(44) + kCr;
    data += printerText((a7.trimmed() + u' ' + a8.trimmed()).trimmed()).left(44) + kCr;
    data += hostBytes(a9) + kCr;
    data += hostBytes(dateText(dueDate)) + kCr;
    data += printerText(paymentForm).left(20) + kCr;
    // Two empty lines come next, then the closing text a12. In the extended form the recipient
    // follows at the very end, uncut; in the plain form it already took the 44-character line
    // before a6.
    data += QByteArray(2, kCr);
    data += StrToPrnStr(hostLines(a12));
    if (extended) data += kCr + printerText(a5) + kCr;
    // The header names the buyer: the log keeps only the command's head.
    const bool ok = BuildAndSendPacket(data, true, texts);
    // Only a header that was sent marks the invoice open. After a failed open, a later close
    // therefore fails with -1 instead of printing.
    invoiceOpen_ = ok;
    return ok;
}

bool OrvexDriver::InvOpen(Decimal copies, const suite::Value&, const QString& a3, const QDate& saleDate,
                          const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                          const QString& a9, const QDate& dueDate, const QString& paymentForm, const QString& a12,
                          bool a13) {
    // InvOpen and InvOpenEx differ only in the extended flag they pass; the unnamed Value argument
    // is ignored.
    return openInvoice(false, copies, a3, saleDate, a5, a6, a7, a8, a9, dueDate, paymentForm, a12, a13);
}

bool OrvexDriver::InvOpenEx(Decimal copies, const suite::Value&, const QString& a3, const QDate& saleDate,
                            const QString& recipient, const QString& a6, const QString& a7, const QString& a8,
                            const QString& a9, const QDate& dueDate, const QString& paymentForm,
                            const QString& a12, bool a13) {
    return openInvoice(true, copies, a3, saleDate, recipient, a6, a7, a8, a9, dueDate, paymentForm, a12, a13);
}

bool OrvexDriver::InvItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                          Decimal total, Decimal adjustment, int adjustmentKind) {
    // Invoice lines use the same command as receipt lines, so InvItem and InvItemEx behave
    // identically.
    return RcpItem(name, rate, price, quantity, unit, total, adjustment, adjustmentKind);
}

bool OrvexDriver::InvItemEx(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                            Decimal total, Decimal adjustment, int adjustmentKind) {
    return RcpItem(name, rate, price, quantity, unit, total, adjustment, adjustmentKind);
}

bool OrvexDriver::closeInvoice(bool extended, Decimal amount1, Decimal amount2, const QString& codeText,
                               const QString& note, Decimal adjustment, int adjustmentKind) {
    // Closing what was never opened would print the data of another invoice, or none.
    if (!invoiceOpen_) {
        setError(-1);
        return false;
    }
    // With adjustment kind 1, a non-zero adjustment must lie between 0 and 99, so 100 or -1 fail
    // with error -1 before anything is sent. Other kinds accept any amount.
    if (!adjustment.isZero() && adjustmentKind == 1 && (adjustment > Decimal(99) || adjustment < Decimal(0))) {
        setError(-1);
        return false;
    }
    // Trailing CRs and spaces are stripped so that a note ending in empty lines does not count
    // them. The line count is one more than the CRs inside: three lines separated by two CRs give
    // 3, and an empty note gives 0.
    QByteArray noteText = NoteToPrnNote(hostLines(note));
    while (!noteText.isEmpty() && (noteText.back() == kCr || noteText.back() == ' ')) noteText.chop(1);
    const qsizetype noteLines = noteText.isEmpty() ? 0 : 1 + StrCountChr(noteText, kCr);
    const QByteArray recipient = printerText(cOdbiorca);

    // When the sale date is not today, a separate "@c" packet sets it first, with the year modulo
    // 100, the month and the day. The due date, payment form and empty lines follow; the extended
    // form adds one more empty line and repeats the recipient.
    if (dDataSprzedazy != QDate::currentDate()) {
        QByteArray sale = copiesField() + ";2;2;1;" + intText(MOD(dDataSprzedazy.year(), 100)) + ';' +
                          intText(dDataSprzedazy.month()) + ';' + intText(dDataSprzedazy.day()) + ";0;0;0;0@c";
        const qsizetype texts = sale.size();
        sale += hostBytes(dateText(dTermin)) + kCr + printerText(cFormaPlatnosci).left(20) + kCr;
        sale += QByteArray(extended ? 5 : 4, kCr);
        if (extended) sale += recipient + kCr;
        // If this packet fails, the close stops with the invoice still open and its data kept, so
        // the caller can retry the close.
        if (!BuildAndSendPacket(sale, true, extended ? texts : -1)) return false;
    }

    // The close head carries the note's line count and the adjustment kind. After the code text,
    // the note, and the recipient or blank lines come the amounts in the order amount2, amount1,
    // adjustment, each closed by '/'. Only the extended form passes the head's length; the plain
    // form passes -1.
    QByteArray data = "1;0;" + intText(noteLines) + ";0;" + intText(adjustmentKind) + ";1;0;1;1;$e";
    const qsizetype texts = data.size();
    data += asLine(printerText(codeText));
    if (!noteText.isEmpty()) data += asLine(noteText);
    data += extended ? kCr + recipient + kCr + kCr : QByteArray(3, kCr);
    data += amountText(amount2) + '/' + amountText(amount1) + '/' + amountText(adjustment) + '/';
    const bool ok = BuildAndSendPacket(data, true, extended ? texts : -1);
    // A closed invoice leaves nothing behind for the next one to print by mistake.
    if (ok) clearInvoice();
    return ok;
}

bool OrvexDriver::InvClose(Decimal amount1, Decimal amount2, const QString& codeText, const QString& note,
                           Decimal adjustment, int adjustmentKind) {
    // InvClose and InvCloseEx differ only in the extended flag they pass to closeInvoice.
    return closeInvoice(false, amount1, amount2, codeText, note, adjustment, adjustmentKind);
}

bool OrvexDriver::InvCloseEx(Decimal amount1, Decimal amount2, const QString& codeText, const QString& note,
                             Decimal adjustment, int adjustmentKind) {
    return closeInvoice(true, amount1, amount2, codeText, note, adjustment, adjustmentKind);
}

} // namespace fiscal
