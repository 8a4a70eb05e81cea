/*
 * Tests the Value type and its CBOR codec. Values are built in memory, encoded with encodeValue,
 * and either decoded with decodeValue or read one at a time with readValue from a caller's
 * QCborStreamReader. A decode must consume the whole input; otherwise it fails with a non-empty
 * error, and the tests expect a nil value. CodecLimits together with a DecodeBudget bound items,
 * text bytes, total bytes and nesting depth. The cases check exact standard CBOR bytes, round
 * trips, rejection of truncated, trailing, foreign or oversized input, and that damaged bytes
 * never break the agreement between ok() and error.
 */
#include "suite/ValueCodec.h"
#include "tests/support/Values.h"

#include <QCborArray>
#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QCborValue>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using suite::CodecLimits;
using suite::Decimal;
using suite::Value;
using namespace suite::literals;

// Builds a byte string from integers so test bytes can be written as hex; each int is narrowed to
// one char.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int c : list)
        b.append(char(c));
    return b;
}

// A set-like record list: every kind, nesting, and the awkward values.
Value sample() {
    // Fifteen elements; later tests rely on positions, such as index 8 (1234.56) carrying tag 4
    // and index 14 being the last nested array.
    return Value::Array{
        "Wersja",
        20,
        true,
        false,
        Value(),
        QString(),
        QStringLiteral("Zażółć gęślą jaźń"),
        -0.00000001_dec,
        1234.56_dec,
        -92233720368,
        Decimal::fromRaw(std::numeric_limits<std::int64_t>::max()),
        QDate(2019, 4, 30),
        QDate(),
        Value::Array{},
        Value::Array{Value::Array{1, "a"}, Value::Array{Value::Array{QDate(1, 1, 1)}}},
    };
}

// Wraps the number 1 in depth arrays, so nested(2) is [[1]].
Value nested(int depth) {
    Value v = 1;
    for (int i = 0; i < depth; ++i)
        v = Value::Array{v};
    return v;
}

TEST(Value, TypedReadsNeverFail) {
    const Value values[] = {Value(), true, 12.5_dec, "tekst", QDate(2019, 1, 1), Value::Array{1}};
    for (const Value& v : values) {
        // Each typed read returns the held value for its own kind and an empty default for every
        // other kind, never an error.
        EXPECT_EQ(v.toLogical(), v.isLogical());
        // 12.5 is the only number in the list.
        EXPECT_EQ(v.toNumber(), v.isNumber() ? 12.5_dec : Decimal());
        EXPECT_EQ(v.toText(), v.isText() ? QStringLiteral("tekst") : QString());
        EXPECT_EQ(v.toDate(), v.isDate() ? QDate(2019, 1, 1) : QDate());
        EXPECT_EQ(v.toArray().size(), v.isArray() ? 1 : 0);
    }
}

TEST(Value, ConstructorsPickTheIntendedKind) {
    EXPECT_TRUE(Value(0).isNumber()); // not a logical
    EXPECT_TRUE(Value(qint64(5)).isNumber());
    // A const char* could otherwise convert to bool, so this checks that the text constructor is
    // chosen.
    EXPECT_TRUE(Value("x").isText()); // not a logical
    EXPECT_TRUE(Value(false).isLogical());
    EXPECT_TRUE(Value(QDate()).isDate());
    EXPECT_TRUE(Value().isNil());
    // Outside the four-digit years a date is held as the empty date.
    EXPECT_EQ(Value(QDate(10000, 1, 1)).toDate(), QDate());
}

TEST(Value, EqualityIsByKindAndContents) {
    // Numbers compare by amount, so 12 equals 12.00, while values of different kinds never compare
    // equal, even when both look empty or zero.
    EXPECT_EQ(Value(12), Value(12.00_dec));
    EXPECT_NE(Value(0), Value(false));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_NE(Value(), Value(QString()));
    EXPECT_EQ(sample(), sample());
    Value::Array changed = sample().toArray();
    // Only the deepest contents change, so equality must compare nested arrays all the way down.
    changed[14] = Value::Array{Value::Array{1, "b"}};
    EXPECT_NE(Value(changed), sample());
}

TEST(ValueCodec, WritesStandardCbor) {
    const std::pair<Value, QByteArray> cases[] = {
        {Value(), bytes({0xf6})},
        {true, bytes({0xf5})},
        {-1, bytes({0x20})},
        {1.5_dec, bytes({0xc4, 0x82, 0x20, 0x0f})}, // 4([-1, 15])
        {"ą", bytes({0x62, 0xc4, 0x85})},
        {QDate(2019, 4, 30), QByteArray("\xd9\x03\xec\x6a"
                                        "2019-04-30")},
        {Value::Array{1, Value()}, bytes({0x82, 0x01, 0xf6})},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(suite::encodeValue(value).toHex(), expected.toHex());
    // A general CBOR reader sees the same structure.
    const QCborValue generic = QCborValue::fromCbor(suite::encodeValue(sample()));
    // Qt's general CBOR parser reading the output confirms it is ordinary CBOR.
    ASSERT_TRUE(generic.isArray());
    EXPECT_EQ(generic.toArray().at(0).toString(), QStringLiteral("Wersja"));
    // Index 8 of sample() is 1234.56, which must travel as a tag 4 decimal fraction.
    EXPECT_EQ(generic.toArray().at(8).tag(), QCborTag(4));
}

TEST(ValueCodec, RoundTripsNestedValues) {
    const Value values[] = {sample(), Value(), Value(""), Value(Value::Array{}), nested(32)};
    for (const Value& v : values) {
        const QByteArray encoded = suite::encodeValue(v);
        // Encoding the same value twice must give identical bytes.
        EXPECT_EQ(suite::encodeValue(v), encoded); // deterministic
        const suite::DecodeResult r = suite::decodeValue(encoded);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.value, v);
    }
}

TEST(ValueCodec, AcceptsNonCanonicalDecimalFractions) {
    // 4([-3, 12500]) is 12.5; 4([-10, 123456789]) rounds at the 8th place.
    auto r = suite::decodeValue(bytes({0xc4, 0x82, 0x22, 0x19, 0x30, 0xd4}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // 12500 × 10^-3 is 12.5.
    EXPECT_EQ(r.value, Value(12.5_dec));
    r = suite::decodeValue(bytes({0xc4, 0x82, 0x29, 0x1a, 0x07, 0x5b, 0xcd, 0x15}));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // 123456789 × 10^-10 is 0.0123456789, which rounds to 0.01234568 at the eighth place.
    EXPECT_EQ(r.value, Value(0.01234568_dec));
}

TEST(ValueCodec, EveryTruncationIsRejected) {
    const QByteArray full = suite::encodeValue(sample());
    // Every proper prefix, the empty one included, must be refused, so no cut point passes for a
    // complete value.
    for (qsizetype n = 0; n < full.size(); ++n) {
        const suite::DecodeResult r = suite::decodeValue(QByteArrayView(full).first(n));
        EXPECT_FALSE(r.ok()) << "prefix " << n;
        // A failed decode leaves the result nil rather than a partly built value.
        EXPECT_TRUE(r.value.isNil());
    }
}

TEST(ValueCodec, TrailingBytesAreRejected) {
    const QByteArray full = suite::encodeValue(sample());
    // A complete value followed by any extra byte is refused.
    EXPECT_FALSE(suite::decodeValue(full + '\0').ok());
    EXPECT_FALSE(suite::decodeValue(full + full).ok());
}

TEST(ValueCodec, DepthIsBounded) {
    // Thirty-two nested arrays are accepted; one more level fails.
    EXPECT_TRUE(suite::decodeValue(suite::encodeValue(nested(32))).ok());
    EXPECT_FALSE(suite::decodeValue(suite::encodeValue(nested(33))).ok());
    // A bomb of a hundred thousand nested one-element arrays.
    QByteArray bomb(100'000, char(0x81));
    bomb.append(char(0x01));
    EXPECT_FALSE(suite::decodeValue(bomb).ok());
}

struct BadInput {
    const char* what;
    QByteArray data;
};

TEST(ValueCodec, MalformedAndForeignInputIsRejected) {
    // Covers oversized declared lengths, indefinite lengths, CBOR kinds Value does not use (maps,
    // byte strings, floats, undefined, simple values), bad UTF-8, integers and decimal fractions
    // outside the amount range, unknown or stacked tags, and dates that are impossible, not
    // zero-padded or carry a time.
    const BadInput cases[] = {
        {"empty", QByteArray()},
        {"array of 2^64-1 items", bytes({0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01})},
        {"array of 2^31 items", bytes({0x9a, 0x80, 0x00, 0x00, 0x00, 0x01})},
        {"text of 4 GiB", bytes({0x7b, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x61})},
        {"text of 2^64-1 bytes", bytes({0x7b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"indefinite array", bytes({0x9f, 0x01, 0xff})},
        {"indefinite text", bytes({0x7f, 0x61, 0x61, 0xff})},
        {"lone break", bytes({0xff})},
        {"map", bytes({0xa1, 0x01, 0x02})},
        {"byte string", bytes({0x41, 0x00})},
        {"half float", bytes({0xf9, 0x3c, 0x00})},
        {"double", bytes({0xfb, 0x3f, 0xb9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9a})},
        {"undefined", bytes({0xf7})},
        {"simple value 16", bytes({0xf0})},
        {"reserved additional info", bytes({0x1c})},
        {"invalid UTF-8", bytes({0x62, 0xc3, 0x28})},
        {"integer beyond 64 bits signed", bytes({0x1b, 0x80, 0, 0, 0, 0, 0, 0, 0})},
        {"negative integer -2^64", bytes({0x3b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"integer beyond the amount range", bytes({0x1b, 0, 0, 0, 0x17, 0x48, 0x76, 0xe8, 0x00})}, // 10^11
        {"unknown tag", bytes({0xc0, 0x61, 0x61})},
        {"decimal fraction, one element", bytes({0xc4, 0x81, 0x01})},
        {"decimal fraction, three elements", bytes({0xc4, 0x83, 0x20, 0x01, 0x01})},
        {"decimal fraction, text exponent", bytes({0xc4, 0x82, 0x61, 0x61, 0x01})},
        {"decimal fraction, bignum mantissa", bytes({0xc4, 0x82, 0x20, 0xc2, 0x41, 0x01})},
        {"decimal fraction, too large", bytes({0xc4, 0x82, 0x14, 0x01})}, // 4([20, 1])
        {"decimal fraction over integer", bytes({0xc4, 0x01})},
        {"date over integer", bytes({0xd9, 0x03, 0xec, 0x01})},
        {"date 2019-02-30", QByteArray("\xd9\x03\xec\x6a"
                                       "2019-02-30")},
        {"date 2019-4-30", QByteArray("\xd9\x03\xec\x69"
                                      "2019-4-30")},
        {"date with time", QByteArray("\xd9\x03\xec\x74"
                                      "2019-04-30T10:00:00Z")},
        {"tag over tag", bytes({0xc4, 0xc4, 0x82, 0x20, 0x01})},
    };
    // Each input must fail with a nil value, never with a partial result.
    for (const BadInput& c : cases) {
        const suite::DecodeResult r = suite::decodeValue(c.data);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_TRUE(r.value.isNil()) << c.what;
    }
}

TEST(ValueCodec, LimitsAreApplied) {
    CodecLimits limits;
    // The array counts as an item too, so [1, 2, 3, 4] is five items and fits, while [1, 2, 3, 4,
    // 5] is six.
    limits.maxItems = 5;
    const QByteArray five = suite::encodeValue(Value::Array{1, 2, 3, 4});
    const QByteArray six = suite::encodeValue(Value::Array{1, 2, 3, 4, 5});
    EXPECT_TRUE(suite::decodeValue(five, limits).ok());
    EXPECT_FALSE(suite::decodeValue(six, limits).ok());

    limits = {};
    // "ąą" is four UTF-8 bytes and fits; "ąąa" is five.
    limits.maxTextBytes = 4;
    EXPECT_TRUE(suite::decodeValue(suite::encodeValue(Value("ąą")), limits).ok());
    EXPECT_FALSE(suite::decodeValue(suite::encodeValue(Value("ąąa")), limits).ok());

    limits = {};
    // One byte below the encoded size is enough to refuse an otherwise valid input.
    limits.maxTotalBytes = five.size() - 1;
    EXPECT_FALSE(suite::decodeValue(five, limits).ok());

    // Default limits: a text over 1 MiB is refused.
    const QByteArray longText = suite::encodeValue(Value(QString((1 << 20) + 1, u'x')));
    EXPECT_FALSE(suite::decodeValue(longText).ok());
}

TEST(ValueCodec, DamagedBytesNeverCrash) {
    const QByteArray full = suite::encodeValue(sample());
    for (qsizetype i = 0; i < full.size(); ++i) {
        // Each byte of the encoding is replaced by each of the 256 values; whatever the outcome,
        // ok() must agree with an empty error.
        for (int b = 0; b < 256; ++b) {
            QByteArray damaged = full;
            damaged[i] = char(b);
            const suite::DecodeResult r = suite::decodeValue(damaged);
            EXPECT_EQ(r.ok(), r.error.isEmpty());
        }
    }
}

TEST(ValueCodec, StreamHelpersEmbedValuesInAContainer) {
    QByteArray data;
    {
        // The braces end the writer before the reader uses data.
        QCborStreamWriter w(&data);
        // A three-element container holding two plain values and the sample, each written by
        // writeValue.
        w.startArray(3);
        suite::writeValue(w, "Wersja");
        suite::writeValue(w, 20);
        suite::writeValue(w, sample());
        w.endArray();
    }
    QCborStreamReader reader(data);
    ASSERT_TRUE(reader.isArray());
    ASSERT_TRUE(reader.enterContainer());
    // One budget is passed to all three calls, so their items are counted together.
    suite::DecodeBudget budget;
    QString error;
    Value a, b, c;
    ASSERT_TRUE(suite::readValue(reader, a, error, {}, &budget)) << error.toStdString();
    ASSERT_TRUE(suite::readValue(reader, b, error, {}, &budget)) << error.toStdString();
    ASSERT_TRUE(suite::readValue(reader, c, error, {}, &budget)) << error.toStdString();
    // Each readValue consumes exactly one value, so after three calls the container is empty.
    EXPECT_FALSE(reader.hasNext());
    EXPECT_TRUE(reader.leaveContainer());
    EXPECT_EQ(a, Value("Wersja"));
    EXPECT_EQ(b, Value(20));
    EXPECT_EQ(c, sample());

    // One budget across the calls: the third value no longer fits.
    QCborStreamReader again(data);
    ASSERT_TRUE(again.enterContainer());
    CodecLimits limits;
    // The two scalars use two of the five items, and sample() needs more than the three left.
    limits.maxItems = 5;
    budget = {};
    Value kept = "kept";
    EXPECT_TRUE(suite::readValue(again, a, error, limits, &budget));
    EXPECT_TRUE(suite::readValue(again, b, error, limits, &budget));
    EXPECT_FALSE(suite::readValue(again, kept, error, limits, &budget));
    EXPECT_FALSE(error.isEmpty());
    // A failed readValue must leave its output argument as it was.
    EXPECT_EQ(kept, Value("kept")); // untouched on failure
}

} // namespace
