// A dynamic value of the set's record stream: nothing (NIL), a logical, a number, a text, a
// date or an array of values. Only the record stream and its codec hold such values; the rest
// of the program keeps its state in typed objects.
//
// Plain value semantics (copies are independent; arrays share storage until written, as QList
// does). The typed reads never fail: asked for another kind than it holds, a value gives the
// neutral one ("", 0, false, an empty date, an empty array).
#pragma once

#include "suite/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <concepts>
#include <variant>

namespace suite {

class Value {
public:
    enum class Kind : quint8 { Nil, Logical, Number, Text, Date, Array };
    using Array = QList<Value>;

    Value() = default;
    Value(bool b) : v_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T n) : v_(Decimal(n)) {}
    template <std::floating_point T> Value(T) = delete;
    Value(Decimal n) : v_(n) {}
    Value(const QString& s) : v_(s) {}
    Value(QString&& s) : v_(std::move(s)) {}
    Value(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
    Value(const void*) = delete; // a stray pointer must not turn into a logical
    // Dates outside 0001-01-01 .. 9999-12-31 are held as the empty date.
    Value(QDate d);
    Value(Array a) : v_(std::move(a)) {}

    Kind kind() const { return Kind(v_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }
    bool isLogical() const { return kind() == Kind::Logical; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isArray() const { return kind() == Kind::Array; }

    bool toLogical() const;
    Decimal toNumber() const;
    QString toText() const;
    QDate toDate() const;
    const Array& toArray() const;

    friend bool operator==(const Value& a, const Value& b) = default;

private:
    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, Decimal, QString, QDate, Array> v_;
};

} // namespace suite
