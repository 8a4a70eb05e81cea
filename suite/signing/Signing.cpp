#include "suite/signing/Signing.h"

#include <QFile>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace suite::signing {

namespace {

const xmlChar* const kXades = BAD_CAST kXadesNamespace;
const xmlChar* const kDs = BAD_CAST "http://www.w3.org/2000/09/xmldsig#";

bool initialise() {
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] {
        ok = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0 &&
             xmlSecCryptoInit() >= 0;
    });
    return ok;
}

// What the signed properties say about the certificate.
struct Certificate {
    QByteArray digestB64;
    QByteArray issuer;
    QByteArray serial;
};

bool describe(const QByteArray& p12, const QByteArray& pin, Certificate* out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(p12.constData());
    PKCS12* bag = d2i_PKCS12(nullptr, &p, long(p12.size()));
    if (!bag) return false;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    const bool parsed = PKCS12_parse(bag, pin.constData(), &key, &cert, &ca) == 1 && cert;
    PKCS12_free(bag);
    EVP_PKEY_free(key);
    sk_X509_pop_free(ca, X509_free);
    if (!parsed) {
        X509_free(cert);
        return false;
    }
    unsigned char* der = nullptr;
    const int len = i2d_X509(cert, &der);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    bool ok = len > 0 && EVP_Digest(der, size_t(len), md, &mdLen, EVP_sha256(), nullptr) == 1;
    OPENSSL_free(der);
    out->digestB64 = QByteArray(reinterpret_cast<const char*>(md), int(mdLen)).toBase64();
    if (BIO* bio = BIO_new(BIO_s_mem())) {
        X509_NAME_print_ex(bio, X509_get_issuer_name(cert), 0, XN_FLAG_RFC2253);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        out->issuer = QByteArray(data, int(n));
        BIO_free(bio);
    }
    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr)) {
        char* dec = BN_bn2dec(bn);
        out->serial = dec ? QByteArray(dec) : QByteArray();
        OPENSSL_free(dec);
        BN_free(bn);
    }
    X509_free(cert);
    return ok && !out->issuer.isEmpty() && !out->serial.isEmpty();
}

xmlNodePtr child(xmlNodePtr parent, const xmlChar* ns, const char* name, const QByteArray& text = {}) {
    xmlNodePtr n = xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
    xmlSetNs(n, xmlSearchNsByHref(parent->doc, parent, ns));
    if (!text.isEmpty()) xmlNodeAddContent(n, BAD_CAST text.constData());
    return n;
}

// The qualifying properties in the signature's object, the signed ones marked with an Id the
// second reference points at.
bool addSignedProperties(xmlDocPtr doc, xmlNodePtr signature, const Certificate& c, const QDateTime& when) {
    xmlNodePtr object = xmlSecTmplSignatureAddObject(signature, nullptr, nullptr, nullptr);
    if (!object) return false;
    xmlNodePtr qp = xmlNewChild(object, nullptr, BAD_CAST "QualifyingProperties", nullptr);
    xmlSetNs(qp, xmlNewNs(qp, kXades, BAD_CAST "xades"));
    xmlNewProp(qp, BAD_CAST "Target", BAD_CAST "#Signature-1");
    xmlNodePtr sp = child(qp, kXades, "SignedProperties");
    xmlAttrPtr id = xmlNewProp(sp, BAD_CAST "Id", BAD_CAST "SignedProperties-1");
    xmlAddID(nullptr, doc, BAD_CAST "SignedProperties-1", id);
    xmlNodePtr ssp = child(sp, kXades, "SignedSignatureProperties");
    child(ssp, kXades, "SigningTime", when.toUTC().toString(Qt::ISODate).toUtf8());
    xmlNodePtr cert = child(child(ssp, kXades, "SigningCertificate"), kXades, "Cert");
    xmlNodePtr digest = child(cert, kXades, "CertDigest");
    xmlNodePtr method = child(digest, kDs, "DigestMethod");
    xmlNewProp(method, BAD_CAST "Algorithm", xmlSecHrefSha256);
    child(digest, kDs, "DigestValue", c.digestB64);
    xmlNodePtr issuer = child(cert, kXades, "IssuerSerial");
    child(issuer, kDs, "X509IssuerName", c.issuer);
    child(issuer, kDs, "X509SerialNumber", c.serial);
    return true;
}

QByteArray sign(xmlDocPtr doc, const QByteArray& p12, const QByteArray& pin, const Certificate& c,
                const QDateTime& when, QString* error) {
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlNodePtr signature = xmlSecTmplSignatureCreateNsPref(doc, xmlSecTransformInclC14NId,
                                                           xmlSecTransformRsaSha256Id, BAD_CAST "Signature-1",
                                                           BAD_CAST "ds");
    if (!root || !signature) return {};
    xmlAddChild(root, signature);
    xmlNodePtr whole = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr, BAD_CAST "",
                                                       nullptr);
    xmlNodePtr props = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr,
                                                       BAD_CAST "#SignedProperties-1",
                                                       BAD_CAST "http://uri.etsi.org/01903#SignedProperties");
    if (!whole || !props || !xmlSecTmplReferenceAddTransform(whole, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(whole, xmlSecTransformInclC14NId) ||
        !xmlSecTmplReferenceAddTransform(props, xmlSecTransformInclC14NId))
        return {};
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
    xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509) || !addSignedProperties(doc, signature, c, when)) return {};

    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(p12.constData()),
                                                    static_cast<xmlSecSize>(p12.size()), xmlSecKeyDataFormatPkcs12,
                                                    pin.constData(), nullptr, nullptr);
    if (!key) {
        *error = QStringLiteral("Nie można odczytać klucza z pliku certyfikatu.");
        return {};
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
        xmlSecKeyDestroy(key);
        return {};
    }
    ctx->signKey = key; // the context owns it from here
    const bool signedOk = xmlSecDSigCtxSign(ctx, signature) >= 0;
    xmlSecDSigCtxDestroy(ctx);
    if (!signedOk) return {};
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return out;
}

} // namespace

QByteArray signXadesPkcs12(const QByteArray& xml, const QString& pkcs12Path, QByteArray& pin,
                           const QDateTime& signingTime, QString* error) {
    struct Wipe {
        QByteArray& pin;
        ~Wipe() {
            if (!pin.isEmpty()) OPENSSL_cleanse(pin.data(), size_t(pin.size()));
            pin.clear();
        }
    } wipe{pin};
    error->clear();
    QFile f(pkcs12Path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Nie można odczytać pliku certyfikatu %1.").arg(pkcs12Path);
        return {};
    }
    const QByteArray p12 = f.readAll();
    Certificate cert;
    if (!describe(p12, pin, &cert)) {
        *error = QStringLiteral("Nie można otworzyć pliku certyfikatu: błędny PIN lub uszkodzony plik.");
        return {};
    }
    if (!initialise()) {
        *error = QStringLiteral("Nie można uruchomić biblioteki podpisu.");
        return {};
    }
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc || doc->intSubset) {
        if (doc) xmlFreeDoc(doc);
        *error = QStringLiteral("Dokument do podpisania nie jest poprawnym dokumentem XML.");
        return {};
    }
    QByteArray out = sign(doc, p12, pin, cert, signingTime, error);
    xmlFreeDoc(doc);
    if (out.isEmpty() && error->isEmpty()) *error = QStringLiteral("Błąd w czasie podpisywania.");
    return out;
}

} // namespace suite::signing
