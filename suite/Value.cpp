/*
 * Each typed read uses get_if on the variant, so asking for a kind other than the held one yields
 * the neutral default.
 */
#include "suite/Value.h"

namespace suite {

Value::Value(QDate d) : v_(d.isValid() && d.year() >= 1 && d.year() <= 9999 ? d : QDate()) {}

bool Value::toLogical() const {
    const bool* b = std::get_if<bool>(&v_);
    return b && *b;
}

Decimal Value::toNumber() const {
    const Decimal* n = std::get_if<Decimal>(&v_);
    return n ? *n : Decimal();
}

QString Value::toText() const {
    const QString* s = std::get_if<QString>(&v_);
    return s ? *s : QString();
}

QDate Value::toDate() const {
    const QDate* d = std::get_if<QDate>(&v_);
    return d ? *d : QDate();
}

const Value::Array& Value::toArray() const {
    // toArray returns a reference, so a non-array needs a static empty array that outlives the
    // call.
    static const Array empty;
    const Array* a = std::get_if<Array>(&v_);
    return a ? *a : empty;
}

} // namespace suite
