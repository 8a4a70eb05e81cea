/*
 * Implements the marketplace client's library loading, its call log and its first bridge calls.
 * restart drops the bridge, then loads the service library and the bridge library from the program
 * folder by full path, reporting which one failed. resolve looks functions up only in the bridge
 * handle, so every call fails while the bridge is not loaded. The log opens only when the host's
 * report option is on and the program folder is absolute; beforeCall and afterCall write each
 * call's arguments and result into it. Login, MyAccountItemsCount and the two message reads all go
 * through frame, and a nonzero result becomes a message built from resultText.
 */
#include "marketplace/WebApi.h"

#include "marketplace/Plugin.h"
#include "suite/HostContext.h"
#include "suite/LogFile.h"
#include "suite/Text.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <dlfcn.h>

namespace marketplace {

namespace {

void* loadLibraryAt(const QString& path) {
    // RTLD_NOW resolves every symbol at load, so a library with a missing dependency fails here
    // rather than at its first call; RTLD_LOCAL keeps its symbols out of later global lookups.
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

QString loadFailure(const QString& file) {
    return QStringLiteral("Nie mogę załadować biblioteki \"%1\". Korzystanie z funkcjonalności będzie nie możliwe.")
        .arg(file);
}

QString loggedValue(const std::variant<QString, qint32>& v) {
    // Texts are logged in quotes after trimBlanks, numbers bare; with values "x" and 5 the line
    // reads Function : Name("x",5).
    if (const QString* text = std::get_if<QString>(&v))
        return u'"' + suite::trimBlanks(*text) + u'"';
    return QString::number(std::get<qint32>(v));
}

} // namespace

TargoWebApiClient::TargoWebApiClient(suite::HostContext& host) : host_(host) { startLog(); }

TargoWebApiClient::~TargoWebApiClient() { destroy(); }

void TargoWebApiClient::destroy() {
    endLog();
    releaseBridge();
}

void TargoWebApiClient::releaseBridge() {
    // The handle is nulled after closing so that a later restart or destroy never closes it twice.
    if (nDll_) dlclose(nDll_);
    nDll_ = nullptr;
}

bool TargoWebApiClient::restart() {
    // A reload never keeps the login state: logedIn_ is false even when loading then fails.
    logedIn_ = false;
    releaseBridge();
    // Only from the program folder, by full path: a bare name would be searched for.
    const QString folder = host_.programFolder;
    const bool absolute = !folder.isEmpty() && QDir::isAbsolutePath(folder);
    // The service library stays loaded to the end of the program; the bridge needs it.
    if (!absolute || !loadLibraryAt(folder + QStringLiteral("/TargoWebApiService.dll"))) {
        komunikatNiepowodzenia(host_, loadFailure(QStringLiteral("TargoWebApiService.dll")));
        return false;
    }
    nDll_ = loadLibraryAt(folder + QStringLiteral("/Biblioteki/ECommerce/TargoWebApi.dll"));
    if (!nDll_) {
        komunikatNiepowodzenia(host_, loadFailure(QStringLiteral("TargoWebApi.dll")));
        return false;
    }
    return true;
}

void* TargoWebApiClient::resolve(const char* function) const {
    return nDll_ ? dlsym(nDll_, function) : nullptr;
}

TargoWebApiClient& TargoWebApiClient::startLog() {
    // Calling again while the log is open does nothing; with reporting off, every log call returns
    // at once.
    if (!host_.options.raportTargo || oLog_) return *this;
    if (host_.programFolder.isEmpty() || !QDir::isAbsolutePath(host_.programFolder)) return *this;
    auto log = std::make_unique<suite::LogFile>(host_.programFolder + QStringLiteral("/Raporty/Targo.log"));
    // A file that fails to open leaves oLog_ null, so logging stays off without any message.
    if (!log->isOpen()) return *this;
    oLog_ = std::move(log);
    oLog_->writeText(QStringLiteral("TV : ") + host_.versionText);
    return *this;
}

TargoWebApiClient& TargoWebApiClient::endLog() {
    if (oLog_) oLog_->close();
    oLog_.reset();
    return *this;
}

void TargoWebApiClient::logText(const QString& text) {
    if (oLog_) oLog_->writeText(text);
}

void TargoWebApiClient::beforeCall(const QString& name, std::initializer_list<bridge::LogValue> values) {
    if (!oLog_) return;
    QStringList shown;
    for (const bridge::LogValue& v : values) {
        // The first value that tests false ends the list, so any values after it are not shown.
        if (!v) break;
        shown << loggedValue(*v);
    }
    oLog_->writeText(QStringLiteral("Function : ") + name + u'(' + shown.join(u',') + u')');
}

qint32 TargoWebApiClient::afterCall(qint32 result) {
    if (oLog_) oLog_->writeText(QStringLiteral("Return   : ") + QString::number(result));
    // The result is passed through unchanged so that frame can log it and return it in one
    // expression.
    return result;
}

QString TargoWebApiClient::resultText(qint32 code) {
    // Only codes 1 to 4 have texts; any other code, including kMissingFunction (-1), reads as an
    // unknown error.
    switch (code) {
    case 1: return QStringLiteral("Nieobsługiwany wyjątek");
    case 2: return QStringLiteral("Nieprawidłowy indeks");
    case 3: return QStringLiteral("Brak danych do odczytu");
    case 4: return QStringLiteral("Brak ceny");
    default: return QStringLiteral("<Nieznany błąd>");
    }
}

void TargoWebApiClient::unexpected(const QString& name, const QString& what) {
    komunikatNiepowodzenia(host_, QStringLiteral("Wystąpił, nieoczekiwany błąd w trakcie wykonywania funkcji \"") + name +
                             QStringLiteral("\":") + what);
}

void TargoWebApiClient::unhandledResult(const QString& name, qint32 code) { unexpected(name, resultText(code)); }

void TargoWebApiClient::tooMany(const QString& name, qint32 count, qint32 bound) {
    unexpected(name, QStringLiteral("Zbyt wiele danych (%1, najwięcej %2)").arg(count).arg(bound));
}

bool TargoWebApiClient::Login(const QString& login, const QString& password) {
    logedIn_ = false;
    startLog();
    // The log shows that a login happened, never whose: both texts stay out of it.
    bridge::Secret user(login);
    bridge::Secret secret(password);
    bridge::OutInt flag;
    // Any nonzero result, including -1 when the function cannot be resolved, counts as failure;
    // success also needs the output flag to be exactly 1.
    if (const qint32 r = frame("Login", user, secret, flag); r != 0) {
        unhandledResult(QStringLiteral("Login"), r);
        return false;
    }
    logedIn_ = flag.value() == 1;
    return logedIn_;
}

qint32 TargoWebApiClient::MyAccountItemsCount(const QString& kind) {
    bridge::InText what(kind);
    bridge::OutInt count;
    if (const qint32 r = frame("MyAccountItemsCount", what, count); r != 0) {
        unhandledResult(QStringLiteral("MyAccountItemsCount"), r);
        // A failed count reads as 0, the same as an account with no items.
        return 0;
    }
    return count.value();
}

// Both fault reads use their buffers whatever the bridge answers.
QString TargoWebApiClient::LastFaultMessage() {
    bridge::Buffer fault(512);
    bridge::Buffer message(4096);
    frame("GetLastFault", fault, message);
    return message.converted();
}

QString TargoWebApiClient::LastExceptionMessage() {
    bridge::Buffer message(4096);
    frame("GetLastException", message);
    return message.converted();
}

} // namespace marketplace
