// Shared by the tests of values: readable values in failure messages, and decimals from text.
#pragma once

#include "suite/Decimal.h"
#include "suite/Value.h"

#include <QDate>
#include <gtest/gtest.h>
#include <QList>
#include <QString>
#include <initializer_list>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace suite {

inline void PrintTo(Decimal d, std::ostream* os) { *os << d.toShortText().toStdString(); }

inline void PrintTo(const Value& v, std::ostream* os) {
    switch (v.kind()) {
    case Value::Kind::Nil: *os << "NIL"; break;
    case Value::Kind::Logical: *os << (v.toLogical() ? ".T." : ".F."); break;
    case Value::Kind::Number: PrintTo(v.toNumber(), os); break;
    case Value::Kind::Text: *os << '"' << v.toText().toStdString() << '"'; break;
    case Value::Kind::Date: *os << "d'" << v.toDate().toString(Qt::ISODate).toStdString() << '\''; break;
    case Value::Kind::Array:
        *os << '{';
        for (qsizetype i = 0; i < v.toArray().size(); ++i) {
            if (i) *os << ", ";
            PrintTo(v.toArray()[i], os);
        }
        *os << '}';
        break;
    }
}

// A decimal from its text; a text that is no number fails the test.
inline Decimal D(const char* text) {
    const auto d = Decimal::parse(QString::fromLatin1(text));
    if (!d) ADD_FAILURE() << "not a number: " << text;
    return d.value_or(Decimal());
}

// Decimals from their texts, in order.
inline QList<Decimal> Ds(std::initializer_list<const char*> texts) {
    QList<Decimal> out;
    for (const char* t : texts)
        out.append(D(t));
    return out;
}

} // namespace suite
