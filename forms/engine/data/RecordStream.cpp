#include "forms/engine/data/RecordStream.h"

namespace engine {

suite::CodecLimits recordStreamLimits() {
    suite::CodecLimits l;
    l.maxDepth = 1;           // the list of records itself
    l.maxItems = 4'000'000;   // a two-person set with every form writes well below 100 000
    l.maxTextBytes = 8 << 20; // an e-declaration with its whole document is the longest record
    l.maxTotalBytes = 128 << 20;
    return l;
}

QByteArray encodeRecordStream(const suite::Value::Array& records) {
    return suite::encodeValue(records);
}

suite::DecodeResult decodeRecordStream(QByteArrayView bytes) {
    suite::DecodeResult r = suite::decodeValue(bytes, recordStreamLimits());
    if (r.ok() && !r.value.isArray()) {
        r.value = {};
        r.error = QStringLiteral("Plik nie zawiera zapisu zestawienia.");
    }
    return r;
}

} // namespace engine
