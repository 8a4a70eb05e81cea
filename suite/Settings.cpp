/*
 * Reads an INI-style store into an ordered list of sections and entries, serves lookups and
 * updates in memory, and writes the whole list back on save. Reading rejects oversized or
 * NUL-holding files and decodes UTF-8, falling back to Cp1250. Section and key names compare
 * case-insensitively throughout. ini() resolves a bare store name against the folder given to
 * setFolder, so setFolder must come first; save always writes UTF-8, so a store read as Cp1250 is
 * rewritten as UTF-8.
 */
#include "suite/Settings.h"

#include "suite/CodePage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace suite {
namespace {

// A settings file is a few hundred bytes; anything this large is not one.
constexpr qint64 kMaxFileSize = 1 << 20;

// A function-local static, empty until setFolder, shared by every Settings.
QString& folderSetting() {
    static QString folder;
    return folder;
}

// Tab is the only control character allowed; CR and LF count as control, so they cannot enter a
// name.
bool hasControl(QStringView s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 && c != u'\t') return true;
    return false;
}

// A name may not have outer blanks: " a" fails because its trimmed size, 1, differs from 2.
bool isName(QStringView s) {
    return !s.isEmpty() && s.trimmed().size() == s.size() && !hasControl(s);
}

bool isSectionName(QStringView s) {
    return isName(s) && !s.contains(u'[') && !s.contains(u']');
}

// Keys may not hold '=' or begin like a header or comment, so a saved line reads back as the same
// key.
bool isKeyName(QStringView s) {
    return isName(s) && !s.contains(u'=') && !s.startsWith(u'[') && !s.startsWith(u';') &&
           !s.startsWith(u'#');
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Values with outer blanks or outer quotes are quoted so that parse's trim and quote stripping
// give them back: the value "x" (quotes included) is saved as ""x"" and reads back as "x".
bool needsQuotes(QStringView v) {
    return v.trimmed().size() != v.size() || (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'));
}

// A UTF-8 BOM is dropped; any decoding error sends the whole byte run to Cp1250 instead.
QString decodeFile(const QByteArray& raw) {
    QByteArrayView bytes(raw);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return decode(bytes, CodePage::Cp1250);
}

} // namespace

void Settings::setFolder(const QString& folder) {
    folderSetting() = folder;
}

QString Settings::folder() {
    return folderSetting();
}

Settings::Settings(const QString& path) : path_(path) {
    if (path_.isEmpty()) return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return;
    const QByteArray raw = file.read(kMaxFileSize + 1);
    // Reading one byte past the limit catches a file that grew after the size check; a NUL byte
    // means it is not text.
    if (raw.size() > kMaxFileSize || raw.contains('\0')) return;
    if (!parse(decodeFile(raw))) sections_.clear();
}

Settings Settings::ini(const QString& storeName, bool /*flag*/) {
    // Only a bare file name is accepted; any other name yields a Settings without a path, whose
    // save returns false.
    const bool plain = !storeName.isEmpty() && storeName != u"." && storeName != u".." &&
                       !storeName.contains(u'/') && !storeName.contains(u'\\') && !hasControl(storeName);
    if (!plain) return Settings();
    return Settings(QDir(folder()).filePath(storeName + QLatin1String(".ini")));
}

// Backslashes become slashes before cleanPath, so "a\b\..\c" yields "a/c".
QString Settings::plikWskazany(const QString& path) {
    if (path.isEmpty()) return {};
    QString p = path;
    p.replace(u'\\', u'/');
    return QDir::cleanPath(p);
}

Settings Settings::iniWskazany(const QString& path) {
    return Settings(plikWskazany(path));
}

bool Settings::parse(const QString& text) {
    // A malformed line is skipped, not the file: the options written at exit must not replace
    // every other key of a store with one bad line. Keys under a malformed section header have
    // no section and are skipped with it.
    Section* current = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also removes the \r of CRLF lines before the control check.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (hasControl(line)) continue;
        if (line.startsWith(u'[')) {
            current = nullptr;
            const qsizetype close = line.indexOf(u']');
            if (close < 0) continue;
            const QStringView rest = line.sliced(close + 1).trimmed();
            // Anything other than a comment after ']' rejects the header: "[A] x" leaves current
            // null.
            if (!rest.isEmpty() && !rest.startsWith(u';')) continue;
            const QStringView name = line.sliced(1, close - 1).trimmed();
            if (!isSectionName(name)) continue;
            // A repeated header reopens the earlier section, so its keys merge into it.
            current = findSection(name);
            if (!current) {
                sections_.append({name.toString(), {}});
                current = &sections_.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 drops lines without '=' and lines with an empty key.
        if (eq <= 0 || !current) continue;
        const QStringView key = line.first(eq).trimmed();
        QStringView value = line.sliced(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        if (!isKeyName(key)) continue;
        // As with Windows' own reader, the first of repeated keys counts.
        bool seen = false;
        for (const Entry& e : current->entries)
            seen = seen || sameName(e.key, key);
        if (!seen) current->entries.append({key.toString(), value.toString()});
    }
    return true;
}

Settings::Section* Settings::findSection(QStringView name) {
    for (Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

const Settings::Section* Settings::findSection(QStringView name) const {
    for (const Section& s : sections_)
        if (sameName(s.name, name)) return &s;
    return nullptr;
}

// A missing section or key gives an empty string; contains tells that apart from an empty value.
QString Settings::get(QStringView section, QStringView key) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key)) return e.value;
    return {};
}

bool Settings::contains(QStringView section, QStringView key) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key)) return true;
    return false;
}

bool Settings::update(const QString& section, const QString& key, const QString& text) {
    // Invalid names change nothing; control characters in the value become spaces, so a value
    // never spans lines.
    if (!isSectionName(section) || !isKeyName(key)) return false;
    QString value = text;
    for (QChar& c : value)
        if (c.unicode() < 0x20 && c != u'\t') c = u' ';
    Section* s = findSection(section);
    if (!s) {
        sections_.append({section, {}});
        s = &sections_.last();
    }
    // An existing key keeps its place and first spelling; only its value is replaced.
    for (Entry& e : s->entries)
        if (sameName(e.key, key)) {
            e.value = value;
            return true;
        }
    s->entries.append({key, value});
    return true;
}

bool Settings::save() const {
    if (path_.isEmpty()) return false;
    QString text;
    for (const Section& s : sections_) {
        if (!text.isEmpty()) text += u'\n';
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry& e : s.entries) {
            text += e.key + u'=';
            text += needsQuotes(e.value) ? u'"' + e.value + u'"' : e.value;
            text += u'\n';
        }
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encode(text, CodePage::Utf8);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString Settings::logical(bool value) {
    return value ? QStringLiteral("tak") : QStringLiteral("nie");
}

// Only the exact lowercase "tak" reads as true; "Tak" or "1" read as false.
bool Settings::isTrue(QStringView text) {
    return text == u"tak";
}

} // namespace suite
