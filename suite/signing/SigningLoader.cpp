#include "suite/signing/Signing.h"
#include "suite/signing/SigningModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace suite::signing {

namespace {

// The module beside the running program: <prefix>/lib/taxalon for <prefix>/bin, in the build
// as in the installed tree.
QString sciezkaModulu() {
    const QString program = QCoreApplication::instance()
                                ? QCoreApplication::applicationDirPath()
                                : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    return QDir::cleanPath(program + QStringLiteral("/../lib/taxalon/") + QLatin1String(kSigningModuleFile));
}

struct Loaded {
    const SigningModule* module = nullptr;
    QString error;
};

// Loaded once, on the first signature, and kept for the rest of the run.
const Loaded& loaded() {
    static const Loaded l = [] {
        Loaded l;
        const QString path = sciezkaModulu();
        void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        auto get = h ? reinterpret_cast<const SigningModule* (*)()>(dlsym(h, kSigningModuleFunction)) : nullptr;
        const SigningModule* m = get ? get() : nullptr;
        if (m && m->version == kSigningModuleVersion && m->pkcs12 && m->pkcs11)
            l.module = m;
        else
            // dlerror names the file and what is wrong with it.
            l.error = h ? QStringLiteral("Nie można wczytać modułu podpisu %1.").arg(path)
                        : QStringLiteral("Nie można wczytać modułu podpisu: %1.").arg(QString::fromLocal8Bit(dlerror()));
        return l;
    }();
    return l;
}

// The PIN is wiped when the module cannot sign, as when it signs.
QByteArray bezModulu(QByteArray& pin, QString* error) {
    pin.fill('\0');
    pin.clear();
    *error = loaded().error;
    return {};
}

} // namespace

QByteArray signXadesPkcs12(const QByteArray& xml, const QString& pkcs12Path, QByteArray& pin,
                           const QDateTime& signingTime, QString* error) {
    const SigningModule* m = loaded().module;
    return m ? m->pkcs12(xml, pkcs12Path, pin, signingTime, error) : bezModulu(pin, error);
}

QByteArray signXadesPkcs11(const QByteArray& xml, const QString& modulePath, QByteArray& pin,
                           const QDateTime& signingTime, QString* error) {
    const SigningModule* m = loaded().module;
    return m ? m->pkcs11(xml, modulePath, pin, signingTime, error) : bezModulu(pin, error);
}

bool isPkcs11Module(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so."));
}

} // namespace suite::signing
