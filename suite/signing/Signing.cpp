/*
 * Produces enveloped XAdES-BES signatures with xmlsec1 and OpenSSL from a key in a PKCS#12 file or
 * on a PKCS#11 token. Both entry points, modulePkcs12 and modulePkcs11, wipe the PIN on every
 * exit, obtain a key and certificate, and pass them to signDocument. signDocument then describes
 * the certificate, starts the library once and parses the document. Next, sign builds the
 * signature template, adds the signed properties and signs. For a token key, a throwaway key signs
 * first and its value is replaced by the card's signature over the same canonical SignedInfo.
 * signingModule hands both entry points, with the module version, to the loader through the
 * exported function.
 */
#include "suite/signing/Signing.h"
#include "suite/signing/SigningModule.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include <libp11.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace suite::signing {

namespace {

const xmlChar* const kXades = BAD_CAST kXadesNamespace;
const xmlChar* const kDs = BAD_CAST "http://www.w3.org/2000/09/xmldsig#";

// xmlsec is started once per process under call_once. If any step fails, ok stays false, and every
// later call fails without trying again. xmlSecCheckVersion returning 1 means the loaded library
// matches the headers.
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

// The digest is SHA-256 over the certificate's DER encoding, in Base64. The issuer is an RFC 2253
// string and the serial is a decimal string, so serial 0x1F becomes "31". The call fails if the
// DER or digest step fails or if the issuer or serial came out empty.
bool describe(X509* cert, Certificate* out) {
    unsigned char* der = nullptr;
    const int len = i2d_X509(cert, &der);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    bool ok = len > 0 && EVP_Digest(der, size_t(len), md, &mdLen, EVP_sha256(), nullptr) == 1;
    OPENSSL_free(der);
    out->digestB64 = QByteArray(reinterpret_cast<const char*>(md), int(mdLen)).toBase64();
    if (BIO* bio = BIO_new(BIO_s_mem())) {
        // RFC 2253 with the name's own characters in UTF-8: XML-DSig wants "Wytwórnia", not
        // the escaped bytes "Wytw\C3\B3rnia".
        X509_NAME_print_ex(bio, X509_get_issuer_name(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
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
    return ok && !out->issuer.isEmpty() && !out->serial.isEmpty();
}

// The namespace is found by its URI in scope at the parent. kXades is declared on
// QualifyingProperties, and the ds URI is declared on the Signature element created with the "ds"
// prefix. Text is added only when it is non-empty.
xmlNodePtr child(xmlNodePtr parent, const xmlChar* ns, const char* name, const QByteArray& text = {}) {
    xmlNodePtr n = xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
    xmlSetNs(n, xmlSearchNsByHref(parent->doc, parent, ns));
    if (!text.isEmpty()) xmlNodeAddContent(n, BAD_CAST text.constData());
    return n;
}

// The qualifying properties in the signature's object, the signed ones marked with an Id the
// second reference points at.
bool addSignedProperties(xmlDocPtr doc, xmlNodePtr signature, const Certificate& c, const QDateTime& when) {
    // The object is added inside the Signature element. Its QualifyingProperties Target
    // "#Signature-1" matches the Id given to the signature in sign.
    xmlNodePtr object = xmlSecTmplSignatureAddObject(signature, nullptr, nullptr, nullptr);
    if (!object) return false;
    xmlNodePtr qp = xmlNewChild(object, nullptr, BAD_CAST "QualifyingProperties", nullptr);
    xmlSetNs(qp, xmlNewNs(qp, kXades, BAD_CAST "xades"));
    xmlNewProp(qp, BAD_CAST "Target", BAD_CAST "#Signature-1");
    xmlNodePtr sp = child(qp, kXades, "SignedProperties");
    xmlAttrPtr id = xmlNewProp(sp, BAD_CAST "Id", BAD_CAST "SignedProperties-1");
    // Registering the Id attribute as an XML ID is what lets the second reference's
    // "#SignedProperties-1" URI resolve when xmlSecDSigCtxSign computes its digest.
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

// The signing key with the certificates key info carries: the signer's first, then its chain.
xmlSecKeyPtr signingKey(EVP_PKEY* pkey, X509* cert, STACK_OF(X509) * chain) {
    // The extra reference is for the xmlsec key data, which takes ownership of one reference, so
    // the caller keeps its own. If adoption fails, that extra reference is released here.
    if (EVP_PKEY_up_ref(pkey) != 1) return nullptr;
    xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(pkey);
    if (!value) {
        EVP_PKEY_free(pkey);
        return nullptr;
    }
    xmlSecKeyPtr key = xmlSecKeyCreate();
    if (!key || xmlSecKeySetValue(key, value) < 0) {
        xmlSecKeyDataDestroy(value);
        if (key) xmlSecKeyDestroy(key);
        return nullptr;
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    bool ok = x509 != nullptr;
    // Each certificate is duplicated before adoption because the key data takes ownership of what
    // it adopts. Once ok is false, later calls do nothing and the whole key is discarded.
    const auto adopt = [&ok](int (*f)(xmlSecKeyDataPtr, X509*), xmlSecKeyDataPtr data, X509* c) {
        X509* copy = ok ? X509_dup(c) : nullptr;
        if (!copy || f(data, copy) < 0) {
            X509_free(copy);
            ok = false;
        }
    };
    // The signer's certificate is adopted twice: once as the key's own certificate, and once into
    // the certificate list that fills X509Data. Because it is adopted before the chain, it appears
    // first.
    adopt(xmlSecOpenSSLKeyDataX509AdoptKeyCert, x509, cert);
    adopt(xmlSecOpenSSLKeyDataX509AdoptCert, x509, cert);
    for (int i = 0; chain && i < sk_X509_num(chain); ++i)
        adopt(xmlSecOpenSSLKeyDataX509AdoptCert, x509, sk_X509_value(chain, i));
    if (ok && xmlSecKeyAdoptData(key, x509) >= 0) return key;
    if (x509) xmlSecKeyDataDestroy(x509);
    xmlSecKeyDestroy(key);
    return nullptr;
}

// RSA with SHA-256 over the data, by the key wherever it lives; checked against the certificate,
// so a card whose key does not belong to its certificate signs nothing.
QByteArray rsaSha256(EVP_PKEY* pkey, X509* cert, const xmlSecByte* data, xmlSecSize size) {
    QByteArray sig;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    size_t len = 0;
    // The first EVP_DigestSign call only reports the maximum length. The second writes the
    // signature and the actual length, which is why the buffer is resized a second time.
    if (md && EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, pkey) == 1 &&
        EVP_DigestSign(md, nullptr, &len, data, size) == 1) {
        sig.resize(qsizetype(len));
        if (EVP_DigestSign(md, reinterpret_cast<unsigned char*>(sig.data()), &len, data, size) == 1)
            sig.resize(qsizetype(len));
        else
            sig.clear();
    }
    EVP_MD_CTX_free(md);
    // The signature is verified with the certificate's public key. If the key does not match the
    // certificate, an empty result comes back rather than a signature that would not verify.
    EVP_PKEY* pub = X509_get0_pubkey(cert);
    EVP_MD_CTX* check = EVP_MD_CTX_new();
    const bool ok = !sig.isEmpty() && pub && check &&
                    EVP_DigestVerifyInit(check, nullptr, EVP_sha256(), nullptr, pub) == 1 &&
                    EVP_DigestVerify(check, reinterpret_cast<const unsigned char*>(sig.constData()),
                                     size_t(sig.size()), data, size) == 1;
    EVP_MD_CTX_free(check);
    return ok ? sig : QByteArray();
}

// With `onToken` set the key's private part stays on a card, where xmlsec1 does not take it as
// a private key: xmlsec1 then signs with a throwaway key and the signature value is replaced by
// the card's signature over the same canonical SignedInfo.
QByteArray sign(xmlDocPtr doc, EVP_PKEY* pkey, X509* cert, STACK_OF(X509) * chain, const Certificate& c,
                const QDateTime& when, bool onToken) {
    xmlNodePtr root = xmlDocGetRootElement(doc);
    xmlNodePtr signature = xmlSecTmplSignatureCreateNsPref(
        doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id, BAD_CAST "Signature-1", BAD_CAST "ds");
    if (!root || !signature) return {};
    // Appending the Signature to the root makes the signature enveloped. This is why the
    // whole-document reference needs the enveloped transform to leave the signature out of its own
    // digest.
    xmlAddChild(root, signature);
    // The empty URI references the whole document. The second reference points at the signed
    // properties and carries the XAdES SignedProperties type.
    xmlNodePtr whole =
        xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr, BAD_CAST "", nullptr);
    xmlNodePtr props = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr,
                                                       BAD_CAST "#SignedProperties-1",
                                                       BAD_CAST "http://uri.etsi.org/01903#SignedProperties");
    if (!whole || !props || !xmlSecTmplReferenceAddTransform(whole, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(whole, xmlSecTransformInclC14NId) ||
        !xmlSecTmplReferenceAddTransform(props, xmlSecTransformInclC14NId))
        return {};
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
    xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    // The X509Certificate placeholder is filled during signing from the certificates in the key's
    // X509 data.
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509) || !addSignedProperties(doc, signature, c, when))
        return {};

    // On a token, the throwaway RSA key only lets xmlsec1 run. signingKey still receives the real
    // certificate and chain, so KeyInfo carries the signer's certificate. If generating the key
    // fails, key is null and nothing is signed.
    EVP_PKEY* throwaway = onToken ? EVP_RSA_gen(2048) : nullptr;
    xmlSecKeyPtr key = onToken && !throwaway ? nullptr : signingKey(onToken ? throwaway : pkey, cert, chain);
    EVP_PKEY_free(throwaway); // the xmlsec key holds its own reference
    if (!key) return {};
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    if (!ctx) {
        xmlSecKeyDestroy(key);
        return {};
    }
    ctx->signKey = key; // the context owns it from here
    // STORE_SIGNATURE keeps the canonical SignedInfo bytes, and xmlSecDSigCtxGetPreSignBuffer
    // returns them below. The card then signs exactly those bytes, and its Base64 signature
    // overwrites the throwaway one in SignatureValue.
    if (onToken) ctx->flags |= XMLSEC_DSIG_FLAGS_STORE_SIGNATURE;
    bool signedOk = xmlSecDSigCtxSign(ctx, signature) >= 0;
    if (signedOk && onToken) {
        xmlSecBufferPtr signedInfo = xmlSecDSigCtxGetPreSignBuffer(ctx);
        xmlNodePtr value = xmlSecFindNode(signature, xmlSecNodeSignatureValue, xmlSecDSigNs);
        const QByteArray sig = signedInfo && value ? rsaSha256(pkey, cert, xmlSecBufferGetData(signedInfo),
                                                               xmlSecBufferGetSize(signedInfo))
                                                   : QByteArray();
        signedOk = !sig.isEmpty();
        if (signedOk) xmlNodeSetContent(value, BAD_CAST sig.toBase64().constData());
    }
    xmlSecDSigCtxDestroy(ctx);
    if (!signedOk) return {};
    xmlChar* mem = nullptr;
    int size = 0;
    // The signed document is written out as UTF-8, whatever encoding the input declared.
    xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    return out;
}

// The document signed with the key (kept by the caller) and its certificate.
QByteArray signDocument(const QByteArray& xml, EVP_PKEY* pkey, X509* cert, STACK_OF(X509) * chain,
                        const QDateTime& when, bool onToken, QString* error) {
    Certificate described;
    if (!describe(cert, &described)) {
        *error = QStringLiteral("Nie można odczytać certyfikatu.");
        return {};
    }
    if (!initialise()) {
        *error = QStringLiteral("Nie można uruchomić biblioteki podpisu.");
        return {};
    }
    // XML_PARSE_NONET stops the parser from fetching anything over the network. A document with an
    // internal DTD subset is refused outright.
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc || doc->intSubset) {
        if (doc) xmlFreeDoc(doc);
        *error = QStringLiteral("Dokument do podpisania nie jest poprawnym dokumentem XML.");
        return {};
    }
    QByteArray out = sign(doc, pkey, cert, chain, described, when, onToken);
    xmlFreeDoc(doc);
    if (out.isEmpty()) *error = QStringLiteral("Błąd w czasie podpisywania.");
    return out;
}

// Wipes the PIN however signing ends.
struct Wipe {
    QByteArray& pin;
    ~Wipe() {
        if (!pin.isEmpty()) OPENSSL_cleanse(pin.data(), size_t(pin.size()));
        pin.clear();
    }
};

// A loaded PKCS#11 library with its slots, released in the right order.
struct Token {
    PKCS11_CTX* ctx = PKCS11_CTX_new();
    bool loaded = false;
    PKCS11_SLOT* slotList = nullptr;
    unsigned int count = 0;
    PKCS11_SLOT* loggedIn = nullptr;
    ~Token() {
        if (loggedIn) PKCS11_logout(loggedIn);
        if (slotList) PKCS11_release_all_slots(ctx, slotList, count);
        if (loaded) PKCS11_CTX_unload(ctx);
        if (ctx) PKCS11_CTX_free(ctx);
    }
};

// The certificate pointers refer into the token's own enumeration. A certificate without key usage
// makes X509_get_key_usage return UINT32_MAX and counts as not for non-repudiation.
// stable_partition puts non-repudiation certificates first and keeps the token's order within each
// group.
std::vector<PKCS11_CERT*> certificates(PKCS11_SLOT* slot) {
    PKCS11_CERT* certs = nullptr;
    unsigned int n = 0;
    if (!slot->token || PKCS11_enumerate_certs(slot->token, &certs, &n) != 0) return {};
    std::vector<PKCS11_CERT*> out;
    for (unsigned int i = 0; i < n; ++i)
        if (certs[i].x509) out.push_back(&certs[i]);
    // A qualified certificate is issued for non-repudiation; a card's other ones for logging in.
    std::stable_partition(out.begin(), out.end(), [](PKCS11_CERT* c) {
        const uint32_t usage = X509_get_key_usage(c->x509);
        return usage != UINT32_MAX && (usage & KU_NON_REPUDIATION);
    });
    return out;
}

QByteArray modulePkcs12(const QByteArray& xml, const QString& pkcs12Path, QByteArray& pin,
                        const QDateTime& signingTime, QString* error) {
    Wipe wipe{pin};
    error->clear();
    QFile f(pkcs12Path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Nie można odczytać pliku certyfikatu %1.").arg(pkcs12Path);
        return {};
    }
    const QByteArray p12 = f.readAll();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(p12.constData());
    // d2i_PKCS12 advances p past the parsed bytes. p12 holds the data, so it must stay alive until
    // this call returns.
    PKCS12* bag = d2i_PKCS12(nullptr, &p, long(p12.size()));
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    // The PIN is passed as a C string, which relies on QByteArray being zero-terminated.
    // PKCS12_parse hands back the key, certificate and chain for the caller to free, and they are
    // freed after signing.
    const bool parsed = bag && PKCS12_parse(bag, pin.constData(), &key, &cert, &chain) == 1 && key && cert;
    PKCS12_free(bag);
    QByteArray out;
    if (parsed)
        out = signDocument(xml, key, cert, chain, signingTime, false, error);
    else
        *error = QStringLiteral("Nie można otworzyć pliku certyfikatu: błędny PIN lub uszkodzony plik.");
    EVP_PKEY_free(key);
    X509_free(cert);
    sk_X509_pop_free(chain, X509_free);
    return out;
}

QByteArray modulePkcs11(const QByteArray& xml, const QString& modulePath, QByteArray& pin,
                        const QDateTime& signingTime, QString* error) {
    Wipe wipe{pin};
    error->clear();
    // t is declared after wipe, so it is destroyed first. The token is therefore logged out and
    // released before the PIN is cleansed.
    Token t;
    t.loaded = t.ctx && PKCS11_CTX_load(t.ctx, QFile::encodeName(modulePath).constData()) == 0;
    if (!t.loaded || PKCS11_enumerate_slots(t.ctx, &t.slotList, &t.count) != 0) {
        *error = QStringLiteral("Nie można wczytać biblioteki karty kryptograficznej %1.").arg(modulePath);
        return {};
    }
    // The first token that shows a certificate; a token that shows them only after logging in
    // when none does.
    PKCS11_SLOT* slot = nullptr;
    // The first pass takes the first slot whose token lists a certificate without logging in. If
    // none does, the second pass takes the first initialized token.
    for (unsigned int i = 0; i < t.count && !slot; ++i)
        if (t.slotList[i].token && !certificates(&t.slotList[i]).empty()) slot = &t.slotList[i];
    for (unsigned int i = 0; i < t.count && !slot; ++i)
        if (t.slotList[i].token && t.slotList[i].token->initialized) slot = &t.slotList[i];
    if (!slot) {
        *error = QStringLiteral("Nie znaleziono karty kryptograficznej z certyfikatem.");
        return {};
    }
    // The second argument 0 logs in as the normal user, not the security officer.
    if (PKCS11_login(slot, 0, pin.constData()) != 0) {
        *error = QStringLiteral(
            "Nie można zalogować się do karty kryptograficznej: błędny PIN lub karta zablokowana.");
        return {};
    }
    t.loggedIn = slot;
    // The certificates are listed again after login, since some tokens show them only then. The
    // first one with an RSA private key is used, and if signing with it fails, the call ends
    // without trying the next one.
    for (PKCS11_CERT* c : certificates(slot)) {
        PKCS11_KEY* k = PKCS11_find_key(c);
        EVP_PKEY* key = k ? PKCS11_get_private_key(k) : nullptr;
        if (!key) continue;
        if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
            EVP_PKEY_free(key);
            continue; // the signature is RSA with SHA-256
        }
        // The key works through the token: it must be gone before the token is released.
        QByteArray out = signDocument(xml, key, c->x509, nullptr, signingTime, true, error);
        EVP_PKEY_free(key);
        return out;
    }
    *error = QStringLiteral("Na karcie kryptograficznej nie ma certyfikatu z kluczem prywatnym RSA.");
    return {};
}

} // namespace

// The module table is a function-local static, so the pointer returned through the export stays
// valid for the life of the process. The loader checks the version and both function pointers
// before using it.
const SigningModule& signingModule() {
    static const SigningModule m{kSigningModuleVersion, modulePkcs12, modulePkcs11};
    return m;
}

} // namespace suite::signing
