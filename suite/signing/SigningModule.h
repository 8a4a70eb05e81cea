// What the signing module (the shared library that carries xmlsec1, OpenSSL and libp11)
// gives the program: one exported function returning its table of functions. The program
// loads the module on its first signature, so a run that signs nothing never maps those
// libraries.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace suite::signing {

struct SigningModule {
    // Raised when a function's form changes, so that a stale module is refused.
    int version;
    QByteArray (*pkcs12)(const QByteArray& xml, const QString& pkcs12Path, QByteArray& pin,
                         const QDateTime& signingTime, QString* error);
    QByteArray (*pkcs11)(const QByteArray& xml, const QString& modulePath, QByteArray& pin,
                         const QDateTime& signingTime, QString* error);
};

inline constexpr int kSigningModuleVersion = 1;
inline constexpr const char* kSigningModuleFunction = "taxalon_signing_module";
// The module's file name; it lies in lib/taxalon beside the program's bin folder.
inline constexpr const char* kSigningModuleFile = "libtaxalon_signing.so";

// The module's table (inside the module only).
const SigningModule& signingModule();

} // namespace suite::signing
