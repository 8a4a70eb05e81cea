// CBOR (RFC 8949) form of a Value, through QtCore's QCborStreamWriter and QCborStreamReader.
//   NIL      null
//   logical  false / true
//   number   a whole number as an integer; otherwise a decimal fraction, tag 4 over
//            [exponent, mantissa] with -8 <= exponent <= -1 (RFC 8949, 3.4.4)
//   text     text string (UTF-8)
//   date     tag 1004 over the full-date text "YYYY-MM-DD" (RFC 8943); the empty date is
//            tag 1004 over ""
//   array    definite-length array
// The writer's output is deterministic: the same value always gives the same bytes.
// The reader takes nothing else (no maps, byte strings, floats, other tags, indefinite
// lengths) and checks every count, length and depth against CodecLimits before it allocates;
// bad input gives a message, never an exception or a crash.
#pragma once

#include "suite/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QCborStreamReader;
class QCborStreamWriter;

namespace suite {

struct CodecLimits {
    int maxDepth = 32;                  // arrays within arrays
    qsizetype maxItems = 1'000'000;     // values in all, nested ones included
    qsizetype maxTextBytes = 1 << 20;   // UTF-8 bytes of one text
    qsizetype maxTotalBytes = 64 << 20; // whole input of decodeValue
};

struct DecodeResult {
    Value value;   // NIL on failure
    QString error; // empty on success, else a message for the user
    bool ok() const { return error.isEmpty(); }
};

QByteArray encodeValue(const Value& v);
// Exactly one value, nothing before or after it.
DecodeResult decodeValue(QByteArrayView data, const CodecLimits& limits = {});

// Running count of values read, for a caller that reads many values against one budget.
struct DecodeBudget {
    qsizetype items = 0;
};

// Writes one value at the writer's position, for containers that embed values.
void writeValue(QCborStreamWriter& writer, const Value& v);
// Reads the value at the reader's position and moves past it. On failure returns false with
// a message in `error`, leaves `out` unchanged and the reader at an unspecified position.
// maxTotalBytes is the caller's to check on its own input.
bool readValue(QCborStreamReader& reader, Value& out, QString& error, const CodecLimits& limits = {},
               DecodeBudget* budget = nullptr);

} // namespace suite
