/*
 * Encodes Values as CBOR and decodes them under CodecLimits. writeValue recurses over arrays. The
 * anonymous Reader walks a QCborStreamReader: read dispatches to readArray, readTagged and
 * readDecimalFraction, and these call back into read for nested values. Reader shares its item
 * count by reference with a DecodeBudget, so several readValue calls can draw on one limit, and it
 * keeps only the first error message. decodeValue wraps readValue with checks on the input's size,
 * emptiness and trailing bytes.
 */
#include "suite/ValueCodec.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <algorithm>
#include <exception>

namespace suite {

namespace {

constexpr QCborTag kDecimalFractionTag = QCborTag(QCborKnownTags::Decimal);
constexpr QCborTag kFullDateTag = QCborTag(1004);
// Serves as the byte limit passed to readText and as the exact length a non-empty date text must
// have.
constexpr qsizetype kFullDateLength = 10; // "YYYY-MM-DD"

// Messages for the user; the caller puts them into its own "cannot open the file" context.
constexpr const char* kEmpty = "Brak danych.";
constexpr const char* kTruncated = "Dane są niekompletne: urywają się w środku wartości.";
constexpr const char* kCorrupt = "Dane są uszkodzone: niepoprawny zapis wartości.";
constexpr const char* kTrailing = "Dane są uszkodzone: po wartości stoją nadmiarowe bajty.";
constexpr const char* kTooBig = "Dane są zbyt duże.";
constexpr const char* kTooDeep = "Dane są zagnieżdżone zbyt głęboko.";
constexpr const char* kTooMany = "Dane zawierają zbyt wiele wartości.";
constexpr const char* kTextTooLong = "Dane zawierają zbyt długi tekst.";
constexpr const char* kBadUtf8 = "Dane zawierają tekst o niepoprawnym kodowaniu.";
constexpr const char* kIndefinite = "Dane zawierają element o nieokreślonej długości.";
constexpr const char* kUnsupported = "Dane zawierają wartość nieobsługiwanego rodzaju.";
constexpr const char* kBadNumber = "Dane zawierają niepoprawną liczbę.";
constexpr const char* kBadDate = "Dane zawierają niepoprawną datę.";
constexpr const char* kUnexpected = "Nieoczekiwany błąd odczytu danych.";

// An invalid date, the null one included, becomes the empty text, which readTagged reads back as
// the empty date.
QString dateText(QDate d) {
    return d.isValid() ? d.toString(u"yyyy-MM-dd") : QString();
}

void writeText(QCborStreamWriter& w, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    w.appendTextString(utf8.constData(), utf8.size());
}

class Reader {
public:
    // All three are held by reference; items_ belongs to the caller's budget, so the count
    // outlives the Reader.
    Reader(QCborStreamReader& r, const CodecLimits& limits, qsizetype& items)
        : r_(r), limits_(limits), items_(items) {}

    bool read(Value& out, int depth);
    QString error() const { return error_; }

private:
    // Only the first message is kept, so a later failure while unwinding cannot replace the
    // precise cause; returning false lets each check end with return fail(...).
    bool fail(const char* message) {
        if (error_.isEmpty()) error_ = QString::fromUtf8(message);
        return false;
    }
    // Message for an error the CBOR reader itself reports.
    bool failCbor() {
        // EndOfFile means the input stopped inside an item, hence the truncation message; any
        // unlisted code becomes the corrupt-data message.
        switch (r_.lastError().c) {
        case QCborError::EndOfFile:
            return fail(kTruncated);
        case QCborError::InvalidUtf8String:
            return fail(kBadUtf8);
        case QCborError::DataTooLarge:
            return fail(kTextTooLong);
        default:
            return fail(kCorrupt);
        }
    }
    bool next() { return r_.next() ? true : failCbor(); }
    bool readInteger(std::int64_t& v);
    bool readText(QString& s, qsizetype maxBytes);
    bool readArray(Value& out, int depth);
    bool readTagged(Value& out);
    bool readDecimalFraction(Value& out);

    QCborStreamReader& r_;
    const CodecLimits& limits_;
    qsizetype& items_;
    QString error_;
};

bool Reader::read(Value& out, int depth) {
    if (r_.lastError() != QCborError::NoError || !r_.isValid()) return failCbor();
    // Every value counts one item, arrays and their elements alike: a two-element array uses
    // three.
    if (items_ >= limits_.maxItems) return fail(kTooMany);
    ++items_;
    switch (r_.type()) {
    case QCborStreamReader::UnsignedInteger:
    case QCborStreamReader::NegativeInteger: {
        std::int64_t v = 0;
        if (!readInteger(v)) return false;
        const std::optional<Decimal> d = Decimal::fromScaled(v, 0);
        if (!d) return fail(kBadNumber);
        out = *d;
        return true;
    }
    case QCborStreamReader::TextString: {
        QString s;
        if (!readText(s, limits_.maxTextBytes)) return false;
        out = std::move(s);
        return true;
    }
    case QCborStreamReader::Array:
        return readArray(out, depth);
    case QCborStreamReader::Tag:
        return readTagged(out);
    case QCborStreamReader::SimpleType:
        if (r_.isNull())
            out = Value();
        else if (r_.isBool())
            out = r_.toBool();
        else
            return fail(kUnsupported);
        // Null and booleans need an explicit step past them; any other simple value was refused
        // just above.
        return next();
    case QCborStreamReader::Invalid:
        return failCbor();
    default: // maps, byte strings, floating point
        return fail(kUnsupported);
    }
}

bool Reader::readInteger(std::int64_t& v) {
    if (r_.isUnsignedInteger()) {
        const quint64 u = r_.toUnsignedInteger();
        if (u > quint64(INT64_MAX)) return fail(kBadNumber);
        v = std::int64_t(u);
    } else if (r_.isNegativeInteger()) {
        // The item holds n for the value -1 - n; Qt hands over n + 1, wrapping at 2^64.
        const quint64 n = quint64(r_.toNegativeInteger()) - 1;
        // Example: -5 arrives as 5, so n is 4 and v is -5. The value -2^64 arrives wrapped as 0,
        // making n 2^64-1, which is refused.
        if (n > quint64(INT64_MAX)) return fail(kBadNumber);
        v = -1 - std::int64_t(n);
    } else {
        return fail(r_.isValid() ? kBadNumber : kTruncated);
    }
    return next();
}

bool Reader::readText(QString& s, qsizetype maxBytes) {
    if (!r_.isLengthKnown()) return fail(kIndefinite);
    // The declared UTF-8 length is checked before any chunk is read, so an overlong text is
    // refused without being allocated.
    if (r_.length() > quint64(maxBytes)) return fail(kTextTooLong);
    auto chunk = r_.readString();
    // readString yields chunks with status Ok until EndOfString, which also moves the reader past
    // the string, so no next() follows.
    while (chunk.status == QCborStreamReader::Ok) {
        s += chunk.data;
        chunk = r_.readString();
    }
    return chunk.status == QCborStreamReader::Error ? failCbor() : true;
}

bool Reader::readArray(Value& out, int depth) {
    // depth is 0 for the outermost value, so with maxDepth 32 at most 32 arrays nest, the
    // innermost at depth 31.
    if (depth >= limits_.maxDepth) return fail(kTooDeep);
    if (!r_.isLengthKnown()) return fail(kIndefinite);
    const quint64 count = r_.length();
    // items_ already counts this array. With maxItems 10, items_ 4 and a count of 7, 7 > 6 fails
    // before entering or reserving.
    if (count > quint64(limits_.maxItems - items_)) return fail(kTooMany);
    if (!r_.enterContainer()) return failCbor();
    Value::Array list;
    // Each element takes at least one byte, so a false count cannot make us allocate much.
    list.reserve(qsizetype(std::min<quint64>(count, 4096)));
    for (quint64 i = 0; i < count; ++i) {
        if (!r_.hasNext()) return failCbor();
        Value element;
        if (!read(element, depth + 1)) return false;
        list.append(std::move(element));
    }
    if (r_.lastError() != QCborError::NoError) return failCbor();
    // leaveContainer moves past the array's end, so the reader stands at the following item.
    if (!r_.leaveContainer()) return failCbor();
    out = std::move(list);
    return true;
}

bool Reader::readTagged(Value& out) {
    const QCborTag tag = r_.toTag();
    if (!next()) return false;
    if (!r_.isValid()) return failCbor();
    if (tag == kDecimalFractionTag) return readDecimalFraction(out);
    if (tag != kFullDateTag) return fail(kUnsupported);
    if (!r_.isString() || (r_.isLengthKnown() && r_.length() > quint64(kFullDateLength)))
        return fail(kBadDate);
    // A non-string, or a definite length above 10, was refused as a bad date just above, before
    // readText could call it a long text.
    QString text;
    if (!readText(text, kFullDateLength)) return false;
    if (text.isEmpty()) {
        out = QDate();
        return true;
    }
    const QDate d = QDate::fromString(text, u"yyyy-MM-dd");
    // Besides parsing, the text must be exactly 10 characters and print back identically, so each
    // date has only one accepted encoding.
    if (text.size() != kFullDateLength || !d.isValid() || dateText(d) != text) return fail(kBadDate);
    out = d;
    return true;
}

bool Reader::readDecimalFraction(Value& out) {
    if (!r_.isArray()) return fail(kBadNumber);
    if (!r_.isLengthKnown()) return fail(kIndefinite);
    if (r_.length() != 2) return fail(kBadNumber);
    if (!r_.enterContainer()) return failCbor();
    std::int64_t exponent = 0;
    std::int64_t mantissa = 0;
    // The exponent comes first, as writeValue writes it. Both integers go through readInteger
    // directly, so they do not count against maxItems.
    if (!r_.hasNext() || !readInteger(exponent)) return false;
    if (!r_.hasNext() || !readInteger(mantissa)) return false;
    if (r_.lastError() != QCborError::NoError || !r_.leaveContainer()) return failCbor();
    // Decimal decides which exponent and mantissa pairs it can hold; a refused pair is a bad
    // number.
    const std::optional<Decimal> d = Decimal::fromScaled(mantissa, exponent);
    if (!d) return fail(kBadNumber);
    out = *d;
    return true;
}

} // namespace

void writeValue(QCborStreamWriter& w, const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Nil:
        w.append(nullptr);
        break;
    case Value::Kind::Logical:
        w.append(v.toLogical());
        break;
    case Value::Kind::Number: {
        const Decimal::Scaled s = v.toNumber().toScaled();
        // Exponent 0 means the mantissa is the value, written as a plain integer; otherwise the
        // tag-4 pair goes in the order the reader expects.
        if (s.exponent == 0) {
            w.append(qint64(s.mantissa));
        } else {
            w.append(kDecimalFractionTag);
            w.startArray(2);
            w.append(qint64(s.exponent));
            w.append(qint64(s.mantissa));
            w.endArray();
        }
        break;
    }
    case Value::Kind::Text:
        writeText(w, v.toText());
        break;
    case Value::Kind::Date:
        w.append(kFullDateTag);
        writeText(w, dateText(v.toDate()));
        break;
    case Value::Kind::Array: {
        const Value::Array& a = v.toArray();
        w.startArray(quint64(a.size()));
        for (const Value& e : a)
            writeValue(w, e);
        w.endArray();
        break;
    }
    }
}

QByteArray encodeValue(const Value& v) {
    QByteArray out;
    QCborStreamWriter w(&out);
    writeValue(w, v);
    return out;
}

bool readValue(QCborStreamReader& reader, Value& out, QString& error, const CodecLimits& limits,
               DecodeBudget* budget) {
    // Without a budget, a local count limits this one value; with one, counts carry over, so
    // maxItems bounds every value read through it.
    DecodeBudget local;
    DecodeBudget& b = budget ? *budget : local;
    // A std::exception thrown while reading becomes the unexpected-error message; out is assigned
    // only on success, so it stays unchanged on every failure.
    try {
        Reader r(reader, limits, b.items);
        Value v;
        if (!r.read(v, 0)) {
            error = r.error();
            return false;
        }
        out = std::move(v);
        return true;
    } catch (const std::exception&) {
        error = QString::fromUtf8(kUnexpected);
        return false;
    }
}

DecodeResult decodeValue(QByteArrayView data, const CodecLimits& limits) {
    DecodeResult result;
    // This is the only check of maxTotalBytes; readValue leaves it to its callers.
    if (data.size() > limits.maxTotalBytes) {
        result.error = QString::fromUtf8(kTooBig);
        return result;
    }
    if (data.isEmpty()) {
        result.error = QString::fromUtf8(kEmpty);
        return result;
    }
    QCborStreamReader reader(data.data(), data.size());
    Value v;
    if (!readValue(reader, v, result.error, limits)) return result;
    // Only one value is allowed: with two back-to-back values the first parses, and this check
    // then fails with the trailing-bytes message.
    if (reader.currentOffset() != data.size()) {
        result.error = QString::fromUtf8(kTrailing);
        return result;
    }
    result.value = std::move(v);
    return result;
}

} // namespace suite
