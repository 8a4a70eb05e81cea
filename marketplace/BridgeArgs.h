// The kinds of value a bridge function takes, each knowing how it is passed and how it is
// written to the call log. A buffer is n blanks and one more byte holding a NUL, so that a
// bridge that writes all n characters still leaves a terminated text; it is read back within
// its n characters only.
#pragma once

#include "suite/CodePage.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <variant>

namespace marketplace::bridge {

// A value as the call log shows it; empty (NIL) ends the logged list.
using LogValue = std::optional<std::variant<QString, qint32>>;

// A text of the program on its way to the bridge: code page 852, NUL-terminated.
inline QByteArray outgoingText(const QString& text) { return suite::encode(text, suite::CodePage::Cp852); }

// Outer blanks off, then one trailing NUL; a NUL inside the text stays.
QString Trim(const QString& text);

class InInt {
public:
    explicit InInt(qint32 v) : value_(v) {}
    qint32 passed() { return value_; }
    LogValue logged() const { return value_; }

private:
    qint32 value_;
};

class InText {
public:
    explicit InText(const QString& text) : text_(text), bytes_(outgoingText(text)) {}
    const char* passed() { return bytes_.constData(); }
    LogValue logged() const { return text_; }

private:
    QString text_;
    QByteArray bytes_;
};

// A text the log never shows.
class Secret {
public:
    explicit Secret(const QString& text) : bytes_(outgoingText(text)) {}
    ~Secret() { bytes_.fill('\0'); }
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    const char* passed() { return bytes_.constData(); }
    LogValue logged() const { return QStringLiteral("***"); }

private:
    QByteArray bytes_;
};

class OutInt {
public:
    qint32* passed() { return &value_; }
    LogValue logged() const { return value_; }
    qint32 value() const { return value_; }

private:
    qint32 value_ = 0;
};

class Buffer {
public:
    explicit Buffer(int size) : bytes_(size + 1, ' ') { bytes_[size] = '\0'; }
    char* passed() { return bytes_.data(); }
    // Whatever the bridge wrote stays out of the log (names, addresses, NIP, phones): only
    // whether it wrote anything.
    LogValue logged() const { return contents().isEmpty() ? QString() : QStringLiteral("***"); }

    // Texts in the bridge's code page (1250), converted and cleaned.
    QString converted() const { return Trim(suite::decode(raw(), suite::CodePage::Cp1250)); }
    // Texts the program takes over unconverted: the bytes held as the program's own code page.
    QString taken() const { return Trim(suite::decode(raw(), suite::CodePage::Cp852)); }
    // A date in the host's date format; the empty date for anything else.
    QDate date(const QString& hostFormat) const;

private:
    QByteArrayView raw() const { return QByteArrayView(bytes_.constData(), bytes_.size() - 1); }
    QString contents() const { return Trim(suite::decode(raw(), suite::CodePage::Cp1250)); }

    QByteArray bytes_;
};

// The host's date format ("dd-mm-yyyy") as a Qt date format ("dd-MM-yyyy").
QString qtDateFormat(const QString& hostFormat);

} // namespace marketplace::bridge
