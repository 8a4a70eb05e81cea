// The marketplace client: loads the service and bridge libraries from the program folder,
// calls every bridge function through one frame (log lines, result check, message), and reads
// the bridge's result sets into records.
#pragma once

#include "marketplace/BridgeArgs.h"
#include "marketplace/Targo.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace suite {
struct HostContext;
class LogFile;
} // namespace suite

namespace marketplace {

#if defined(_WIN32) && defined(__i386__)
#define TARGO_BRIDGE_CALL __stdcall
#else
#define TARGO_BRIDGE_CALL
#endif

class TargoWebApiClient final : public TargoWebApi {
public:
    // The result a call gets when the bridge library or the function is not there.
    static constexpr qint32 kMissingFunction = -1;

    explicit TargoWebApiClient(suite::HostContext& host);
    ~TargoWebApiClient() override;
    TargoWebApiClient(const TargoWebApiClient&) = delete;
    TargoWebApiClient& operator=(const TargoWebApiClient&) = delete;

    bool logedIn() const override { return logedIn_; }
    bool restart() override;
    void destroy() override;
    QString LastFaultMessage() override;
    QString LastExceptionMessage() override;
    bool Login(const QString& login, const QString& password) override;
    qint32 MyAccountItemsCount(const QString& kind) override;
    std::vector<TargoSoldItem> GetMySoldItems(qint32 ordering, qint32 page, qint32 pageSize) override;
    std::vector<TargoSellItem> GetMySellItems(qint32 ordering, qint32 page, qint32 pageSize) override;
    std::vector<TargoPostBuyForm> GetPostBuyFormsDataForSeller(const QString& itemId) override;

    // The class's own services, open here for the plug-in's tests.
    void logText(const QString& text);
    TargoWebApiClient& startLog();
    TargoWebApiClient& endLog();
    void beforeCall(const QString& name, std::initializer_list<bridge::LogValue> values);
    qint32 afterCall(qint32 result);
    void unhandledResult(const QString& name, qint32 code);
    static QString resultText(qint32 code);
    // Counts the bridge reports are outside input: at most this many forms of an item and
    // items of a form are read; a page never has more rows than its size.
    static constexpr qint32 kMaxForms = 1000;
    static constexpr qint32 kMaxFormItems = 1000;
    bool bridgeLoaded() const { return nDll_ != nullptr; }

private:
    template <class... Args> qint32 frame(const char* function, Args&... args);
    void* resolve(const char* function) const;
    void releaseBridge();
    void unexpected(const QString& name, const QString& what);
    void tooMany(const QString& name, qint32 count, qint32 bound);
    template <class Item> std::vector<Item> readItemsPage(const char* getFunction, const char* readFunction,
                                                          int titleSize, qint32 ordering, qint32 page,
                                                          qint32 pageSize);
    TargoPostBuyFormAddress ReadPostBuyFormDataForSellerAddress();
    bool readFormAddress(const char* selectFunction, std::optional<TargoPostBuyFormAddress>& into);

    suite::HostContext& host_;
    void* nDll_ = nullptr;
    std::unique_ptr<suite::LogFile> oLog_;
    bool logedIn_ = false;
};

template <class... Args> qint32 TargoWebApiClient::frame(const char* function, Args&... args) {
    const QString name = QString::fromLatin1(function);
    beforeCall(name, {args.logged()...});
    qint32 result = kMissingFunction;
    if (void* address = resolve(function)) {
        using Function = qint32(TARGO_BRIDGE_CALL*)(decltype(args.passed())...);
        result = reinterpret_cast<Function>(address)(args.passed()...);
    }
    beforeCall(QString(name.size(), u' '), {args.logged()...});
    return afterCall(result);
}

} // namespace marketplace
