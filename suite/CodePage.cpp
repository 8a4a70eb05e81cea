// The single-byte pages go through glibc's iconv. The conversion descriptors are opened once per
// thread, as a DBF table decodes every field through here; iconv_t is not safe to share
// between threads. UTF-8 uses Qt's own codec.
#include "suite/CodePage.h"

#include <QList>
#include <QSysInfo>
#include <QtEndian>
#include <cerrno>
#include <iconv.h>

namespace suite {
namespace {

constexpr const char* kUtf32 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-32LE" : "UTF-32BE";
constexpr const char* kUtf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kReplacement = 0xFFFD;

class Handle {
  public:
    Handle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Handle() {
        if (ok()) iconv_close(cd_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Ready for a new text: single-byte pages keep no shift state, but a conversion stopped by
    // an error must not leak into the next one.
    iconv_t reset() {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

  private:
    iconv_t cd_;
};

struct Handles {
    Handle encode852{"CP852", kUtf32};
    Handle encode1250{"CP1250", kUtf32};
    Handle decode852{kUtf16, "CP852"};
    Handle decode1250{kUtf16, "CP1250"};
};

Handles& handles() {
    thread_local Handles h;
    return h;
}

Handle& encoder(CodePage cp) {
    return cp == CodePage::Cp852 ? handles().encode852 : handles().encode1250;
}
Handle& decoder(CodePage cp) {
    return cp == CodePage::Cp852 ? handles().decode852 : handles().decode1250;
}

QByteArray encodeSingleByte(const QString& text, CodePage cp) {
    const QList<uint> ucs4 = text.toUcs4();
    QByteArray out(ucs4.size(), '?');
    Handle& h = encoder(cp);
    if (!h.ok()) {
        for (qsizetype i = 0; i < ucs4.size(); ++i)
            if (ucs4[i] < 0x80) out[i] = char(ucs4[i]);
        return out;
    }
    iconv_t cd = h.reset();
    char* in = reinterpret_cast<char*>(const_cast<uint*>(ucs4.constData()));
    size_t inLeft = size_t(ucs4.size()) * sizeof(uint);
    char* dst = out.data();
    size_t outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != size_t(-1)) break;
        if (errno != EILSEQ || outLeft == 0) break;
        // Not in the page: one '?' for the character, then go on after it.
        *dst++ = '?';
        --outLeft;
        in += sizeof(uint);
        inLeft -= sizeof(uint);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

QString decodeSingleByte(QByteArrayView bytes, CodePage cp) {
    // Every byte of a single-byte page is one character of the basic plane.
    QString out(bytes.size(), QChar(kReplacement));
    Handle& h = decoder(cp);
    if (!h.ok()) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (uchar(bytes[i]) < 0x80) out[i] = QChar(uchar(bytes[i]));
        return out;
    }
    iconv_t cd = h.reset();
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* dst = reinterpret_cast<char*>(out.data());
    size_t outLeft = size_t(out.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != size_t(-1)) break;
        if ((errno != EILSEQ && errno != EINVAL) || outLeft < sizeof(char16_t)) break;
        // A byte the page leaves undefined.
        qToUnaligned(kReplacement, dst);
        dst += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.truncate(out.size() - qsizetype(outLeft / sizeof(char16_t)));
    return out;
}

} // namespace

QByteArray encode(const QString& text, CodePage cp) {
    if (cp == CodePage::Utf8) return text.toUtf8();
    return encodeSingleByte(text, cp);
}

QString decode(QByteArrayView bytes, CodePage cp) {
    if (cp == CodePage::Utf8) return QString::fromUtf8(bytes);
    return decodeSingleByte(bytes, cp);
}

} // namespace suite
