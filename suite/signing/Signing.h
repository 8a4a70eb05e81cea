// XAdES-BES signatures of XML documents: enveloped, canonical XML 1.0 (20010315), RSA with
// SHA-256, SHA-256 digests, the signer's certificate in the key information (followed by the
// chain a key file holds, so a verifier that trusts only the root builds the path) and the
// signed properties holding the signing time and the certificate's digest and issuer (its
// name in its own characters).
//
// The key and certificate come from a PKCS#12 file or from a PKCS#11 token (a card reached
// through its driver library), opened with a PIN the caller asked for; the PIN is used once,
// wiped, and never written anywhere.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace suite::signing {

// The namespace of the signed properties.
inline constexpr const char* kXadesNamespace = "http://uri.etsi.org/01903/v1.3.2#";

// The document signed, as UTF-8 XML text; empty with `error` set on failure (unreadable file,
// wrong PIN, document not XML, signing failed). `pin` is wiped before returning.
QByteArray signXadesPkcs12(const QByteArray& xml, const QString& pkcs12Path, QByteArray& pin,
                           const QDateTime& signingTime, QString* error);

// The same with the key on a token reached through the PKCS#11 library `modulePath` (OpenSC's
// for most cards). The first token holding a certificate with its private key is used; of
// several certificates one for non-repudiation (the qualified one) is preferred.
QByteArray signXadesPkcs11(const QByteArray& xml, const QString& modulePath, QByteArray& pin,
                           const QDateTime& signingTime, QString* error);

// True when the file is a shared library, so a token's PKCS#11 driver rather than a key file.
bool isPkcs11Module(const QString& path);

} // namespace suite::signing
