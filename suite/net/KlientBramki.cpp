/*
 * Builds SOAP 1.1 request envelopes for the gateway's three operations, posts one to the address
 * in URL through libcurl loaded on first use, and turns the answer into the client's result
 * members. A call runs in a fixed order: wyczysc clears the previous results, wywolaj checks the
 * address and the library, sends with certificate checks, time limits and a size-capped body
 * collector, and czytajOdpowiedz reads the answer namespace-aware. A call fails with Error set at
 * the first step that goes wrong. Otherwise it succeeds with RefID, Status, Opis and UPO copied
 * from the answer. The envelope builders and the reader are free functions, so they can be used
 * without a network.
 */
#include "suite/net/KlientBramki.h"

#include "suite/Trace.h"
#include "suite/xml/Xml.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <type_traits>

namespace suite::net {

namespace {

// A receipt is a few kilobytes; anything near this is not the gateway.
constexpr qsizetype kMaksOdpowiedzi = 16 * 1024 * 1024;

// The envelope puts each field, in the order given, as a child of the ns-prefixed operation
// element. For example, kopertaUpo("R1") gives Body/ns:requestUPO holding ns:refId "R1" and then
// ns:language "pl". The Header element is always present, even though it is empty.
QByteArray koperta(const QString& operacja, const QList<QPair<QString, QString>>& pola) {
    suite::xml::Document doc;
    suite::xml::Element env = doc.rootNode().addChild(QStringLiteral("soapenv:Envelope"));
    env.setAttribute(QStringLiteral("xmlns:soapenv"), QString::fromLatin1(kSoapNamespace));
    env.setAttribute(QStringLiteral("xmlns:ns"), QString::fromLatin1(kBramkaNamespace));
    env.addChild(QStringLiteral("soapenv:Header"));
    suite::xml::Element op = env.addChild(QStringLiteral("soapenv:Body")).addChild(QStringLiteral("ns:") + operacja);
    for (const auto& [nazwa, wartosc] : pola)
        op.addChild(QStringLiteral("ns:") + nazwa, wartosc);
    return doc.save();
}

// The collected answer body, and whether it was cut off by the size limit. The flag lets wywolaj
// tell an oversized answer apart from other transfer errors.
struct Zebrane {
    QByteArray dane;
    bool zaDuzo = false;
};

// This is libcurl's write callback. Returning fewer bytes than were offered makes libcurl abort
// the transfer with a write error. So once the body collected so far plus this chunk would pass 16
// MiB, nothing more is kept and the transfer stops.
size_t zbierz(char* ptr, size_t size, size_t n, void* u) {
    auto* z = static_cast<Zebrane*>(u);
    const size_t ile = size * n;
    if (z->dane.size() + qsizetype(ile) > kMaksOdpowiedzi) {
        z->zaDuzo = true;
        return 0;
    }
    z->dane.append(ptr, qsizetype(ile));
    return ile;
}

// libcurl, and the two dozen libraries it pulls in, are loaded when the gateway is first
// called rather than at start-up: a run that sends nothing never maps them (some 6 MB of
// resident memory and a quarter of the program's start-up time).
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    bool ok = false;
};

// This is a function-local static, so it is initialised once and safely across threads. A missing
// library or symbol leaves ok false for the rest of the run. The && chain stops at the first
// failed lookup, and curl_global_init runs only when all nine symbols were found.
const Curl& curl() {
    static const Curl c = [] {
        Curl c;
        void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!h) return c;
        auto get = [h](auto& f, const char* nazwa) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(h, nazwa));
            return f != nullptr;
        };
        c.ok = get(c.global_init, "curl_global_init") && get(c.easy_init, "curl_easy_init") &&
               get(c.easy_setopt, "curl_easy_setopt") && get(c.easy_perform, "curl_easy_perform") &&
               get(c.easy_getinfo, "curl_easy_getinfo") && get(c.easy_cleanup, "curl_easy_cleanup") &&
               get(c.easy_strerror, "curl_easy_strerror") && get(c.slist_append, "curl_slist_append") &&
               get(c.slist_free_all, "curl_slist_free_all") && c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return c;
    }();
    return c;
}

// bufor is libcurl's error buffer, zero-filled before the transfer. When libcurl wrote nothing
// into it, the generic text for the code is used instead. The https case matches the
// CURLOPT_PROTOCOLS_STR "https" restriction, which rejects a plain http address with
// CURLE_UNSUPPORTED_PROTOCOL.
QString bladPolaczenia(CURLcode kod, const char* bufor) {
    const QString szczegol = QString::fromUtf8(*bufor ? bufor : curl().easy_strerror(kod));
    switch (kod) {
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Przekroczono czas oczekiwania na odpowiedź bramki.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Nie udało się połączyć z bramką (%1).").arg(szczegol);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Nie udało się nawiązać bezpiecznego połączenia z bramką (%1).").arg(szczegol);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Nieprawidłowy adres bramki: wymagany jest adres https.");
    default:
        return QStringLiteral("Błąd w czasie komunikacji z bramką (%1).").arg(szczegol);
    }
}

// The children of an element in the gateway's namespace, by local name.
QString poleBramki(const suite::xml::Element& e, const QString& nazwa, bool* jest = nullptr) {
    // The first matching child wins. jest tells an absent element apart from one present with
    // empty text, since both return an empty string.
    for (const suite::xml::Element& c : e.children())
        if (c.localName() == nazwa && c.namespaceUri() == QLatin1String(kBramkaNamespace)) {
            if (jest) *jest = true;
            return c.text();
        }
    if (jest) *jest = false;
    return {};
}

// A default Element is returned when nothing matches. Callers test it in a boolean context.
suite::xml::Element dziecko(const suite::xml::Element& e, const QString& nazwa, const char* ns) {
    for (const suite::xml::Element& c : e.children())
        if (c.localName() == nazwa && c.namespaceUri() == QLatin1String(ns)) return c;
    return {};
}

} // namespace

// zDanymi selects sendUnsignDocument, which adds the language and signature-type fields. Plain
// sendDocument carries only the document.
QByteArray kopertaWyslania(const QString& podpisanaB64, bool zDanymi) {
    if (zDanymi)
        return koperta(QStringLiteral("sendUnsignDocument"), {{QStringLiteral("document"), podpisanaB64},
                                                               {QStringLiteral("language"), QStringLiteral("pl")},
                                                               {QStringLiteral("signatureType"), QStringLiteral("PIT")}});
    return koperta(QStringLiteral("sendDocument"), {{QStringLiteral("document"), podpisanaB64}});
}

QByteArray kopertaUpo(const QString& refId) {
    return koperta(QStringLiteral("requestUPO"),
                   {{QStringLiteral("refId"), refId}, {QStringLiteral("language"), QStringLiteral("pl")}});
}

// A SOAP Fault is checked before the HTTP status because a fault normally arrives with a non-200
// code, and its faultstring says more than the code does. An empty or whitespace-only body is
// never parsed. It then ends either as an HTTP error or as the malformed-answer message.
OdpowiedzBramki czytajOdpowiedz(const QByteArray& tresc, const QString& operacja, long statusHttp) {
    OdpowiedzBramki o;
    const QString kodHttp = QString::number(statusHttp);
    QString bladXml;
    auto doc = tresc.trimmed().isEmpty() ? nullptr : suite::xml::Document::parse(tresc, &bladXml);
    suite::xml::Element body;
    if (doc) {
        const suite::xml::Element env = doc->documentElement();
        if (env.localName() == QLatin1String("Envelope") && env.namespaceUri() == QLatin1String(kSoapNamespace))
            body = dziecko(env, QStringLiteral("Body"), kSoapNamespace);
    }
    if (body) {
        if (suite::xml::Element fault = dziecko(body, QStringLiteral("Fault"), kSoapNamespace)) {
            QString tekst = fault.firstChild(QStringLiteral("faultstring")).text().trimmed();
            o.blad = QStringLiteral("Bramka zgłosiła błąd (HTTP %1): %2").arg(kodHttp, tekst);
            return o;
        }
    }
    // A non-200 answer without a readable Fault is reported by its code alone, whatever its body
    // holds.
    if (statusHttp != 200) {
        o.blad = QStringLiteral("Bramka odpowiedziała błędem HTTP %1.").arg(kodHttp);
        return o;
    }
    // The answer element must be named after the operation plus "Response" and sit in the
    // gateway's namespace. For example, requestUPO expects requestUPOResponse.
    const suite::xml::Element odp = body ? dziecko(body, operacja + QStringLiteral("Response"), kBramkaNamespace)
                                         : suite::xml::Element();
    bool jestStatus = false, liczba = false;
    // status must be present and an integer after trimming. " 200 " gives 200, while a missing
    // element or "abc" makes the answer count as malformed. refId is trimmed too, but statusOpis
    // and upo are kept exactly as sent.
    const int status = odp ? poleBramki(odp, QStringLiteral("status"), &jestStatus).trimmed().toInt(&liczba) : 0;
    if (!odp || !jestStatus || !liczba) {
        o.blad = QStringLiteral("Odpowiedź bramki ma nieprawidłową postać.");
        return o;
    }
    o.odczytana = true;
    o.status = status;
    o.refId = poleBramki(odp, QStringLiteral("refId")).trimmed();
    o.opis = poleBramki(odp, QStringLiteral("statusOpis"));
    o.upo = poleBramki(odp, QStringLiteral("upo"));
    return o;
}

bool KlientBramki::SendDocument(const QString& podpisanaB64, bool zDanymi) {
    const QByteArray b64 = podpisanaB64.trimmed().toLatin1();
    // The document is checked as strict Base64 before any network work. Because this return skips
    // wywolaj, the results of an earlier call are cleared here. That way a failed call never
    // leaves stale RefID or UPO values behind.
    if (b64.isEmpty() || !QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors)) {
        wyczysc();
        Error = QStringLiteral("Podpisany dokument nie jest prawidłowym tekstem Base64.");
        return false;
    }
    // The trimmed Latin-1 text is what goes into the envelope, so surrounding whitespace in the
    // input is not sent.
    return wywolaj(zDanymi ? "sendUnsignDocument" : "sendDocument", kopertaWyslania(QString::fromLatin1(b64), zDanymi));
}

void KlientBramki::wyczysc() {
    RefID.clear();
    Opis.clear();
    UPO.clear();
    Error.clear();
    Status = 0;
}

bool KlientBramki::RequestUpo(const QString& refId) {
    return wywolaj("requestUPO", kopertaUpo(refId.trimmed()));
}

bool KlientBramki::wywolaj(const char* operacja, const QByteArray& koperta) {
    // Every call starts from empty results, so a false return leaves only Error set.
    wyczysc();
    const QByteArray adres = URL.trimmed().toUtf8();
    if (adres.isEmpty()) {
        Error = QStringLiteral("Nie podano adresu bramki.");
        return false;
    }
    suite::trace(QStringLiteral("bramka: ") + QLatin1String(operacja));

    const Curl& k = curl();
    if (!k.ok) {
        Error = QStringLiteral("Nie udało się załadować biblioteki połączeń sieciowych (libcurl).");
        return false;
    }
    CURL* c = k.easy_init();
    if (!c) {
        Error = QStringLiteral("Nie udało się przygotować połączenia z bramką.");
        return false;
    }
    char bufor[CURL_ERROR_SIZE] = {};
    Zebrane zebrane;
    // The SOAPAction header is the operation name prefixed with "urn:" and quoted. For example,
    // sendDocument gives SOAPAction: "urn:sendDocument".
    const QByteArray akcja = QByteArray("SOAPAction: \"urn:") + operacja + '"';
    curl_slist* naglowki = k.slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
    naglowki = k.slist_append(naglowki, akcja.constData());
    // An empty Expect header stops libcurl from sending "Expect: 100-continue" and waiting before
    // the body of a large POST.
    naglowki = k.slist_append(naglowki, "Expect:");
    // ca and adres are locals whose buffers libcurl points at, so they must outlive easy_perform.
    // The same holds for koperta, whose body CURLOPT_POSTFIELDS uses without copying. The explicit
    // size means the body is sent by length rather than up to a terminating zero.
    const QByteArray ca = ustawienia_.plikCA.toLocal8Bit();

    k.easy_setopt(c, CURLOPT_URL, adres.constData());
    k.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    k.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    k.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    k.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) k.easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    k.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(ustawienia_.limitPolaczeniaMs));
    k.easy_setopt(c, CURLOPT_TIMEOUT_MS, long(ustawienia_.limitCalkowityMs));
    // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters when calls run
    // outside the main thread.
    k.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    k.easy_setopt(c, CURLOPT_POST, 1L);
    k.easy_setopt(c, CURLOPT_POSTFIELDS, koperta.constData());
    k.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(koperta.size()));
    k.easy_setopt(c, CURLOPT_HTTPHEADER, naglowki);
    k.easy_setopt(c, CURLOPT_WRITEFUNCTION, zbierz);
    k.easy_setopt(c, CURLOPT_WRITEDATA, &zebrane);
    k.easy_setopt(c, CURLOPT_ERRORBUFFER, bufor);

    const CURLcode kod = k.easy_perform(c);
    long http = 0;
    // The response code must be read before easy_cleanup frees the handle. It stays 0 when no
    // answer arrived.
    k.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &http);
    k.slist_free_all(naglowki);
    k.easy_cleanup(c);

    if (kod != CURLE_OK) {
        // A transfer stopped by zbierz returns a write error, so the zaDuzo flag is checked first
        // to report the real reason.
        Error = zebrane.zaDuzo ? QStringLiteral("Odpowiedź bramki jest zbyt duża.") : bladPolaczenia(kod, bufor);
        suite::trace(QStringLiteral("bramka: brak odpowiedzi, kod ") + QString::number(int(kod)));
        return false;
    }
    // The body is read even for non-200 codes, so that a SOAP Fault's own message reaches the
    // user.
    const OdpowiedzBramki o = czytajOdpowiedz(zebrane.dane, QString::fromLatin1(operacja), http);
    if (!o.odczytana) {
        Error = o.blad;
        suite::trace(QStringLiteral("bramka: nieodczytana odpowiedź, HTTP ") + QString::number(http));
        return false;
    }
    RefID = o.refId;
    Status = o.status;
    Opis = o.opis;
    UPO = o.upo;
    suite::trace(QStringLiteral("bramka: status ") + QString::number(Status));
    return true;
}

} // namespace suite::net
