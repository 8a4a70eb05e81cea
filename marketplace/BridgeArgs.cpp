/*
 * Cleans texts read back from bridge buffers and turns the host's date format into Qt's so
 * buffered dates can be parsed.
 */
#include "marketplace/BridgeArgs.h"

#include "suite/Text.h"

namespace marketplace::bridge {

QString Trim(const QString& text) {
    QString t = suite::trimBlanks(text);
    // Only one NUL is removed, and only when it is the last character after trimming.
    if (!t.isEmpty() && t.back() == QChar(u'\0')) t.chop(1);
    return t;
}

QString qtDateFormat(const QString& hostFormat) {
    QString f;
    f.reserve(hostFormat.size());
    for (QChar c : hostFormat) {
        // Letters are compared case-insensitively, so "DD-MM-YYYY" also becomes "dd-MM-yyyy"; any
        // other character is copied unchanged.
        switch (c.toLower().unicode()) {
        case u'd': f += u'd'; break;
        case u'm': f += u'M'; break;
        case u'y': f += u'y'; break;
        default: f += c; break;
        }
    }
    return f;
}

QDate Buffer::date(const QString& hostFormat) const {
    // The text up to the bridge's NUL; blanks around it do not make it unreadable.
    QString text = suite::decode(raw(), suite::CodePage::Cp1250);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    text = suite::trimBlanks(text);
    if (text.isEmpty()) return {};
    // QDate::fromString gives an invalid date when the text does not fit the format.
    return QDate::fromString(text, qtDateFormat(hostFormat));
}

} // namespace marketplace::bridge
