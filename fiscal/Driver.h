// The drivers themselves: DriverCore holds the state and every operation both printer
// families share; OrvexDriver adds the invoices, NorviLumoDriver only its variants. What the
// two differ in besides is the table DriverTraits, so one implementation serves both.
#pragma once

#include "fiscal/FiscalPrinter.h"

#include <QByteArray>
#include <array>
#include <memory>

namespace suite {
class LogFile;
}

namespace fiscal {

class SerialPlatform;

struct DriverTraits {
    const char* deviceName;       // status item 3 before the printer names itself
    const char* logFileName;      // under <program folder>/Raporty
    const char* logHeaderPrefix;  // first line of the log
    const char* sendFailureLine;  // BuildAndSendPacket's failure line
    const char* lastReceiptCommand;
    // Receipt closing: the note flag without and with a note; a CR right after the code.
    char closeNoFlag, closeNoteFlag;
    bool crAfterCloseCode;
    // Extended closing: blank extra lines still split, balance flags, converted lines.
    bool lumoCloseEx;
    // A "2#X" tax-rate reply longer than usual is read for its seven slots only.
    bool capsLongRateReply;

    static const DriverTraits& orvex();
    static const DriverTraits& lumo();
};

class DriverCore : public virtual FiscalPrinter {
public:
    static constexpr int kStatusItems = 23;
    static constexpr int kDefaultTimeout = 512;

    DriverCore(const DriverTraits& traits, std::unique_ptr<SerialPlatform> platform);
    virtual ~DriverCore();
    DriverCore(const DriverCore&) = delete;
    DriverCore& operator=(const DriverCore&) = delete;

    void setHost(const HostValues& host) override;

    void initClass() override;
    void unInitClass() override;
    void SetTimeout(int timeout) override;
    suite::Value GetProperty(int item) const override;
    suite::Value LastKnownError() const override;
    void Error(const QString& message) override;

    bool OpenConnection(int port, const std::optional<QString>& handshake = std::nullopt) override;
    bool CloseConnection() override;
    bool Refresh() override;
    bool RefreshEx() override;
    qint64 GetLastError() override;

    bool SetClock(const QDate& date, const QString& time) override;
    bool SyncClock() override;
    bool ReadClock(QDate& date, QString& time) override;
    bool LogInCashier(const QString& first, const QString& second) override;
    bool LogOutCashier(const QString& first, const QString& second) override;

    bool DailyRep() override;
    bool DailyRepEx(const QDate& date) override;
    bool ByDatePeriodicalRep(const QDate& first, const QDate& last, int kind = 1) override;
    bool ByNumberPeriodicalRep(Decimal first, Decimal last, int kind = 1) override;
    bool CashBalanceRep(bool flag = false) override;
    bool CashierRep(bool flag = false, const QString& text1 = {}, const QString& text2 = {},
                    const QString& text3 = {}) override;

    bool ShowText(const std::optional<QString>& text = std::nullopt) override;
    bool OpenDrawer() override;
    bool PaperFeed(Decimal lines = 1) override;
    bool Beep() override;

    bool RcpAbort() override;
    bool RcpOpen() override;
    bool RcpOpenEx(int kind, const suite::Value& ignored = {}, const QString& header = {}) override;
    bool RcpClose(Decimal amount1, Decimal amount2, const QString& codeText = {}, const QString& note = {},
                  Decimal adjustment = 0, int adjustmentKind = 0) override;
    bool RcpCloseEx(const QString& a1, const QString& a2, Decimal a3, Decimal a4 = 0, Decimal a5 = 0,
                    const QString& a6 = {}, Decimal a7 = 0, Decimal a8 = 0, Decimal a9 = 0, Decimal a10 = 0,
                    const QString& a11 = {}, const QString& a12 = {}) override;
    qint64 LastReceiptNumber() override;

    bool RcpItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                 Decimal total, Decimal adjustment = 0, int adjustmentKind = 0) override;
    bool RcpPaymentItem(int form, const QString& text, Decimal amount) override;
    bool RcpDepositItem(int kind, const QString& name, const suite::Value& ignored, Decimal quantity,
                        const QString& unit, Decimal amount) override;
    bool CardReceipt(int kind, Decimal amount, const QString& t3, const QString& t4, const QString& t5,
                     const QString& t6, const QString& t7, Decimal n8, Decimal n9, const QString& t10,
                     std::optional<Decimal> copies = std::nullopt) override;

    bool CashPaidIn(Decimal amount) override;
    bool CashPaidOut(Decimal amount) override;
    bool SetTaxRates(QList<suite::Value>& rates) override;
    bool GetTaxRates(QList<Decimal>& rates) override;
    bool SetHeader(const QString& header, const QString& text2, const QString& text3) override;

    // The port layer and the exchange; public for the tests, hidden from the host.
    int CpOpen(int port, int baud, int parity, int dataBits, int stopBits, int handshake);
    int CpClose();
    int CpSettOut(int timeout);
    int CpWriteStr(QByteArrayView data);
    int CpReadStr(QByteArray& buffer, int count = 1);
    static QByteArray CpGetVer() { return "1.00"; }
    bool Send(QByteArrayView frame, QByteArrayView shown = {});
    bool Read(QByteArray& reply, int maxLength, std::optional<char> terminator);
    // hideFrom: from this position of the data on, the log shows "<...>" instead of the
    // command's texts (names and identifiers of people stay out of the log).
    bool BuildAndSendPacket(QByteArrayView data, bool withCheck = false, qsizetype hideFrom = -1);
    bool SetErrorMode(int mode);
    bool GetVersion();
    static bool DisplayRcpInit() { return true; }
    void log(QByteArrayView line);

    std::optional<int> portNumber() const { return nCpPort; }
    int receiptItem() const { return nCurRcpItem; }
    int lastComError() const { return LastCOMErr; }
    QString logPath() const;

protected:
    // One request and its payload: false when the send or the read failed.
    bool exchange(QByteArrayView data, bool withCheck, QByteArray* reply = nullptr);
    void discardInput();
    // The text of a printer date field triple (two-digit year, month, day): empty when invalid.
    static QDate printerDate(QByteArrayView year, QByteArrayView month, QByteArrayView day);
    void setError(qint64 code) { aStatus[3] = suite::Value(code); }
    QString dateText(const QDate& d) const;

    const DriverTraits& traits_;
    std::unique_ptr<SerialPlatform> platform_;
    HostValues host_;

    std::unique_ptr<suite::LogFile> oLogFile;
    std::array<suite::Value, kStatusItems> aStatus;
    int nCurRcpItem = 1;
    int LastCOMErr = 0;
    std::optional<int> nCpPort;
};

class NorviLumoDriver final : public DriverCore {
public:
    explicit NorviLumoDriver(std::unique_ptr<SerialPlatform> platform);
};

class OrvexDriver final : public DriverCore, public InvoicePrinter {
public:
    explicit OrvexDriver(std::unique_ptr<SerialPlatform> platform);

    void initClass() override;

    bool RcpId(Decimal number, const QString& text) override;
    bool InvOpen(Decimal copies, const suite::Value& ignored, const QString& a3, const QDate& saleDate,
                 const QString& a5, const QString& a6, const QString& a7, const QString& a8, const QString& a9,
                 const QDate& dueDate, const QString& paymentForm, const QString& a12, bool a13) override;
    bool InvOpenEx(Decimal copies, const suite::Value& ignored, const QString& a3, const QDate& saleDate,
                   const QString& recipient, const QString& a6, const QString& a7, const QString& a8,
                   const QString& a9, const QDate& dueDate, const QString& paymentForm, const QString& a12,
                   bool a13) override;
    bool InvItem(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit, Decimal total,
                 Decimal adjustment = 0, int adjustmentKind = 0) override;
    bool InvItemEx(const QString& name, int rate, Decimal price, Decimal quantity, const QString& unit,
                   Decimal total, Decimal adjustment = 0, int adjustmentKind = 0) override;
    bool InvClose(Decimal amount1, Decimal amount2, const QString& codeText = {}, const QString& note = {},
                  Decimal adjustment = 0, int adjustmentKind = 0) override;
    bool InvCloseEx(Decimal amount1, Decimal amount2, const QString& codeText = {}, const QString& note = {},
                    Decimal adjustment = 0, int adjustmentKind = 0) override;

    bool invoiceOpen() const { return invoiceOpen_; }

private:
    bool openInvoice(bool extended, Decimal copies, const QString& a3, const QDate& saleDate, const QString& a5,
                     const QString& a6, const QString& a7, const QString& a8, const QString& a9,
                     const QDate& dueDate, const QString& paymentForm, const QString& a12, bool a13);
    bool closeInvoice(bool extended, Decimal amount1, Decimal amount2, const QString& codeText,
                      const QString& note, Decimal adjustment, int adjustmentKind);
    QByteArray copiesField() const;
    void clearInvoice();

    Decimal nLiczbaEgzemplarzy = 1;
    QDate dTermin;
    QString cFormaPlatnosci;
    QDate dDataSprzedazy;
    QString cOdbiorca;
    bool invoiceOpen_ = false;
};

} // namespace fiscal
