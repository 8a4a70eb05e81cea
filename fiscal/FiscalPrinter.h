// What a host sees of a fiscal printer driver: the class object that the plug-in's exported
// class function returns (ORVEXDRIVER gives an InvoicePrinter, NORVILUMODRIVER a
// FiscalPrinter). There are no instances: one loaded driver drives one printer on one port,
// and the host serialises its calls.
//
// Results follow the printer's conventions: an operation returns whether its command went
// out (or the value asked for) and leaves the driver's last error number in status item 4;
// nothing is thrown.
#pragma once

#include "suite/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace suite {
class Dialogs;
}

namespace fiscal {

using suite::Decimal;

// The host's program-wide values the driver reads.
struct HostValues {
    QString programFolder; // the log goes to <programFolder>/Raporty
    QString programName;
    QString versionText;
    // How dates are written into invoice texts (Qt date format).
    QString dateFormat = QStringLiteral("dd-MM-yyyy");
    // Where Error shows its box; the process's suite dialogs when null.
    suite::Dialogs* dialogs = nullptr;
};

class FiscalPrinter {
public:
    virtual void setHost(const HostValues& host) = 0;

    // Class frame
    virtual void initClass() = 0;
    virtual void unInitClass() = 0;
    virtual void SetTimeout(int timeout) = 0;
    virtual suite::Value GetProperty(int item) const = 0;
    virtual suite::Value LastKnownError() const = 0;
    virtual void Error(const QString& message) = 0;

    // Connection and status
    virtual bool OpenConnection(int port, const std::optional<QString>& handshake = std::nullopt) = 0;
    virtual bool CloseConnection() = 0;
    virtual bool Refresh() = 0;
    virtual bool RefreshEx() = 0;
    virtual qint64 GetLastError() = 0;

    // Clock and cashier
    virtual bool SetClock(const QDate& date, const QString& time) = 0;
    virtual bool SyncClock() = 0;
    virtual bool ReadClock(QDate& date, QString& time) = 0;
    virtual bool LogInCashier(const QString& first, const QString& second) = 0;
    virtual bool LogOutCashier(const QString& first, const QString& second) = 0;

    // Reports
    virtual bool DailyRep() = 0;
    virtual bool DailyRepEx(const QDate& date) = 0;
    virtual bool ByDatePeriodicalRep(const QDate& first, const QDate& last, int kind = 1) = 0;
    virtual bool ByNumberPeriodicalRep(Decimal first, Decimal last, int kind = 1) = 0;
    virtual bool CashBalanceRep(bool flag = false) = 0;
    virtual bool CashierRep(bool flag = false, const QString& text1 = {}, const QString& text2 = {},
                            const QString& text3 = {}) = 0;

    // Display, drawer, paper, buzzer
    virtual bool ShowText(const std::optional<QString>& text = std::nullopt) = 0;
    virtual bool OpenDrawer() = 0;
    virtual bool PaperFeed(Decimal lines = 1) = 0;
    virtual bool Beep() = 0;

    // Receipts
    virtual bool RcpAbort() = 0;
    virtual bool RcpOpen() = 0;
    virtual bool RcpOpenEx(int kind, const suite::Value& ignored = {}, const QString& header = {}) = 0;
    virtual bool RcpClose(Decimal amount1, Decimal amount2, const QString& codeText = {}, const QString& note = {},
                          Decimal adjustment = 0, int adjustmentKind = 0) = 0;
    // Arguments by position; 10 and 11 count only when argument 9 is above 0; 12 holds
    // extra lines separated by CR LF.
    virtual bool RcpCloseEx(const QString& a1, const QString& a2, Decimal a3, Decimal a4 = 0, Decimal a5 = 0,
                            const QString& a6 = {}, Decimal a7 = 0, Decimal a8 = 0, Decimal a9 = 0,
                            Decimal a10 = 0, const QString& a11 = {}, const QString& a12 = {}) = 0;
    virtual qint64 LastReceiptNumber() = 0;

    // Receipt lines
    virtual bool RcpItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                         Decimal total, Decimal adjustment = 0, int adjustmentKind = 0) = 0;
    virtual bool RcpPaymentItem(int form, const QString& text, Decimal amount) = 0;
    virtual bool RcpDepositItem(int kind, const QString& name, const suite::Value& ignored, Decimal quantity,
                                const QString& unit, Decimal amount) = 0;
    virtual bool CardReceipt(int kind, Decimal amount, const QString& t3, const QString& t4, const QString& t5,
                             const QString& t6, const QString& t7, Decimal n8, Decimal n9, const QString& t10,
                             std::optional<Decimal> copies = std::nullopt) = 0;

    // Cash and tax rates
    virtual bool CashPaidIn(Decimal amount) = 0;
    virtual bool CashPaidOut(Decimal amount) = 0;
    // An absent (nil) entry is a slot not in use, a text the exempt slot.
    virtual bool SetTaxRates(QList<suite::Value>& rates) = 0;
    virtual bool GetTaxRates(QList<Decimal>& rates) = 0;
    virtual bool SetHeader(const QString& header, const QString& text2, const QString& text3) = 0;

protected:
    ~FiscalPrinter() = default;
};

// The first printer family also prints invoices and receipt identifiers.
class InvoicePrinter : public virtual FiscalPrinter {
public:
    virtual bool RcpId(Decimal number, const QString& text) = 0;
    // Arguments by position: copies, ignored, first header line, date of sale, second line
    // (InvOpenEx: the recipient), three more lines (7 and 8 joined), due date, payment form,
    // closing header text, and the flag sent as the tenth parameter.
    virtual bool InvOpen(Decimal copies, const suite::Value& ignored, const QString& a3, const QDate& saleDate,
                         const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                         const QString& a9, const QDate& dueDate, const QString& paymentForm, const QString& a12,
                         bool a13) = 0;
    virtual bool InvOpenEx(Decimal copies, const suite::Value& ignored, const QString& a3, const QDate& saleDate,
                           const QString& recipient, const QString& a6, const QString& a7, const QString& a8,
                           const QString& a9, const QDate& dueDate, const QString& paymentForm,
                           const QString& a12, bool a13) = 0;
    virtual bool InvItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                         Decimal total, Decimal adjustment = 0, int adjustmentKind = 0) = 0;
    virtual bool InvItemEx(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                           Decimal total, Decimal adjustment = 0, int adjustmentKind = 0) = 0;
    virtual bool InvClose(Decimal amount1, Decimal amount2, const QString& codeText = {}, const QString& note = {},
                          Decimal adjustment = 0, int adjustmentKind = 0) = 0;
    virtual bool InvCloseEx(Decimal amount1, Decimal amount2, const QString& codeText = {},
                            const QString& note = {}, Decimal adjustment = 0, int adjustmentKind = 0) = 0;

protected:
    ~InvoicePrinter() = default;
};

} // namespace fiscal
