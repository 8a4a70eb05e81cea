// The set record stream in bytes: the record list's CBOR form through suite/ValueCodec.h, for
// the document controller to keep in the set file. The stream is a flat list of records (lists
// inside it travel as text records), so decoding accepts no nesting below the top list.
#pragma once

#include "suite/ValueCodec.h"

namespace engine {

// Bounds a decoded record stream is held to; also for a container that reads the stream with
// suite::readValue.
suite::CodecLimits recordStreamLimits();

// The same records always give the same bytes.
QByteArray encodeRecordStream(const suite::Value::Array& records);
// A list of records, or a message; never throws.
suite::DecodeResult decodeRecordStream(QByteArrayView bytes);

} // namespace engine
