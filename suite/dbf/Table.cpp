/*
 * Reads a dBase table and its memo file whole into memory, checks every header length, record
 * count and memo reference against the byte sizes, and then serves values through a record cursor.
 * open finds the files without regard to case. It parses the header once without memos, only to
 * learn whether a memo field exists, then picks the memo file by the version byte or by which file
 * is there, and hands both byte arrays to fromBytes. fromBytes parses the field descriptors and
 * keeps the bytes; for memo tables checkMemos fixes the block size and indexes dBase III
 * terminators for memoEnd. The getters read the cell under the cursor and decode it by field type.
 */
#include "suite/dbf/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstring>

namespace suite::dbf {
namespace {

// Unaligned reads at byte offset `at`. Callers must first make sure the 4 (or 2) bytes lie inside
// the array, as the size tests in fromBytes, checkMemos and memoSpan do.
quint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 be32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }
quint16 be16(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }

// Maps the table's first header byte to a memo format. An unknown byte gives none: open then looks
// for ".fpt" before ".dbt", and fromBytes turns none into Dbt3.
std::optional<MemoFormat> formatOfVersion(quint8 version) {
    switch (version) {
    case 0x83: return MemoFormat::Dbt3;
    case 0x8B:
    case 0x8E:
    case 0xCB: return MemoFormat::Dbt4;
    case 0x30:
    case 0x31:
    case 0x32:
    case 0xF5:
    case 0xFB: return MemoFormat::Fpt;
    default: return std::nullopt;
    }
}

// Returns false in every case, so callers can write `return setError(...)` or the comma form
// `setError(...), std::nullopt`.
bool setError(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// The existing path of `path`, each part matched without regard to case where it does not
// exist as written.
std::optional<QString> resolve(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QFileInfo fi(path);
    // A path that exists as written is returned unchanged, so the case-blind listing runs only for
    // the parts that are missing.
    if (fi.exists()) return path;
    const QString parent = fi.path();
    // A root is its own parent; stopping here ends the recursion when even the root does not
    // exist.
    if (parent == path) return std::nullopt;
    // The parent is resolved first, so each name is matched against the real entries of a folder
    // that already exists. For example, "DATA/kontr.DBF" can find "data/KONTR.dbf".
    const std::optional<QString> dir = resolve(parent);
    if (!dir) return std::nullopt;
    const QStringList entries =
        QDir(*dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // When several entries differ only by case, the first one in the listing order wins.
    for (const QString& e : entries)
        if (e.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return QDir(*dir).filePath(e);
    return std::nullopt;
}

QString tableName(const QString& path) { return QFileInfo(path).fileName(); }

// Names the file kind and the limit in megabytes; with kMaxFileSize at 256 × 1024 × 1024 bytes,
// the number shown is 256.
QString tooLarge(const char* what) {
    return QStringLiteral("%1 jest większy niż %2 MB; tak dużych tabel program nie czyta.")
        .arg(QLatin1String(what))
        .arg(Table::kMaxFileSize / (1024 * 1024));
}

} // namespace

// The folder is used as written when it exists, and resolved otherwise. Each part of `relative` is
// then resolved under the result. Backslashes become slashes, and empty parts, as in "a//b", are
// skipped.
std::optional<QString> findNoCase(const QString& folder, const QString& relative) {
    QString cur = folder;
    if (!QFileInfo::exists(cur)) {
        const std::optional<QString> f = resolve(folder);
        if (!f) return std::nullopt;
        cur = *f;
    }
    const QStringList parts = QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const std::optional<QString> next = resolve(QDir(cur).filePath(part));
        if (!next) return std::nullopt;
        cur = *next;
    }
    return cur;
}

std::optional<Table> Table::open(const QString& path, QString* error, CodePage codePage) {
    std::optional<QString> found;
    // A path already ending in ".dbf" is tried as it stands. When that gives no regular file,
    // ".dbf" is appended and the path is tried again.
    if (path.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) found = resolve(path);
    if (!found || !QFileInfo(*found).isFile()) found = resolve(path + QStringLiteral(".dbf"));
    // The message uses the name as the caller gave it, not the resolved one.
    const QString what = QStringLiteral("Nie można otworzyć tabeli „%1”: ").arg(tableName(path));
    QFile f(found.value_or(QString()));
    if (!found || !QFileInfo(*found).isFile() || !f.open(QIODevice::ReadOnly)) {
        setError(error, what + QStringLiteral("brak pliku lub brak dostępu."));
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is never loaded.
    if (f.size() > kMaxFileSize) {
        setError(error, what + tooLarge("plik"));
        return std::nullopt;
    }
    QByteArray dbf = f.readAll();
    f.close();

    // The memo file, when the table has memo fields: its kind follows the table's version
    // byte, or else the file that is there.
    QByteArray memo;
    std::optional<MemoFormat> format;
    bool hasMemo = false;
    {
        QString headerError;
        // A first parse with no memo bytes and the format set to None. It validates the header and
        // lists the fields, and because the format is None, checkMemos is skipped, so a memo file
        // that is absent cannot fail this step.
        std::optional<Table> probe = fromBytes(dbf, {}, &headerError, codePage, MemoFormat::None);
        if (!probe) {
            setError(error, what + headerError);
            return std::nullopt;
        }
        for (const Field& fd : probe->fields_) hasMemo = hasMemo || fd.type == 'M';
    }
    if (hasMemo) {
        // `found` ends in ".dbf" in some case, so dropping four characters leaves the base name
        // for the memo file.
        const QString base = found->left(found->size() - 4);
        format = formatOfVersion(quint8(dbf[0]));
        std::optional<QString> memoPath;
        // Unknown version: ".fpt" is tried first and, when found, fixes the format to Fpt;
        // otherwise ".dbt" is tried and the format stays none. A known Fpt version looks only for
        // ".fpt", and Dbt3 or Dbt4 only for ".dbt".
        if (!format || *format == MemoFormat::Fpt) memoPath = resolve(base + QStringLiteral(".fpt"));
        if (memoPath && !format) format = MemoFormat::Fpt;
        if (!memoPath && format != MemoFormat::Fpt) memoPath = resolve(base + QStringLiteral(".dbt"));
        QFile m(memoPath.value_or(QString()));
        if (!memoPath || !m.open(QIODevice::ReadOnly)) {
            setError(error, what + QStringLiteral("brak pliku notatek."));
            return std::nullopt;
        }
        if (m.size() > kMaxFileSize) {
            setError(error, what + tooLarge("plik notatek"));
            return std::nullopt;
        }
        memo = m.readAll();
    }
    QString bodyError;
    // The second, full parse, now with the memo bytes and the chosen format, which checks every
    // memo reference.
    std::optional<Table> t = fromBytes(std::move(dbf), std::move(memo), &bodyError, codePage, format);
    if (!t) setError(error, what + bodyError);
    return t;
}

std::optional<Table> Table::fromBytes(QByteArray dbf, QByteArray memo, QString* error, CodePage codePage,
                                      std::optional<MemoFormat> memoFormat) {
    const QString badHeader = QStringLiteral("plik jest uszkodzony (nagłówek).");
    Table t;
    t.codePage_ = codePage;
    const qsizetype size = dbf.size();
    // Both limits are checked here too, because callers may pass bytes that did not come from
    // open.
    if (size > kMaxFileSize) return setError(error, tooLarge("plik")), std::nullopt;
    if (memo.size() > kMaxFileSize) return setError(error, tooLarge("plik notatek")), std::nullopt;
    // The 32 header bytes plus at least the 0x0D terminator. This also keeps the reads at offsets
    // 4 to 11 in range.
    if (size < 33) return setError(error, badHeader), std::nullopt;
    const quint32 count = le32(dbf, 4);
    t.headerLength_ = le16(dbf, 8);
    t.recordLength_ = le16(dbf, 10);
    // A record needs at least its deletion flag plus one byte of field data.
    if (t.headerLength_ < 33 || t.headerLength_ > size || t.recordLength_ < 2)
        return setError(error, badHeader), std::nullopt;

    // Descriptors are 32 bytes each, starting at offset 32 and ending at a 0x0D byte. Field
    // offsets start at 1 because byte 0 of every record is the deletion flag.
    int pos = 32;
    int offset = 1;
    while (pos < t.headerLength_ && quint8(dbf[pos]) != 0x0D) {
        // Each descriptor must fit whole inside the header length.
        if (pos + 32 > t.headerLength_) return setError(error, badHeader), std::nullopt;
        const char* d = dbf.constData() + pos;
        Field fd;
        qsizetype nameLength = 0;
        while (nameLength < 11 && d[nameLength] != '\0') ++nameLength;
        // A name is at most 11 bytes, ended early by a zero byte, and is read as Latin-1.
        fd.name = QString::fromLatin1(d, nameLength).trimmed().toUpper();
        fd.type = char(QChar::toUpper(char32_t(quint8(d[11]))));
        fd.length = quint8(d[16]);
        fd.decimals = quint8(d[17]);
        // Clipper keeps the high byte of a long text field's length in the decimals.
        if (fd.type == 'C') fd.length += fd.decimals * 256, fd.decimals = 0;
        // Under the Clipper rule above, a length byte of 44 with a decimals byte of 1 gives a
        // 300-byte C field with no decimals. Fields are laid out back to back in descriptor order.
        fd.offset = offset;
        // Each field must end within the record length; unused bytes at the end of a record are
        // allowed.
        if (fd.name.isEmpty() || fd.length == 0 || offset + fd.length > t.recordLength_)
            return setError(error, badHeader), std::nullopt;
        offset += fd.length;
        t.fields_.push_back(fd);
        pos += 32;
    }
    // Fails when the loop reached the header's end without meeting 0x0D, or when it found no
    // field.
    if (pos >= t.headerLength_ || t.fields_.empty()) return setError(error, badHeader), std::nullopt;

    // The count must fit an int, and all records must fit after the header. For example, 10
    // records of 100 bytes after a 200-byte header need at least 1200 bytes. The product is taken
    // in 64 bits, and bytes past the last record are allowed.
    if (count > quint32(INT_MAX) || qint64(count) * t.recordLength_ > qint64(size) - t.headerLength_)
        return setError(error, QStringLiteral("plik jest uszkodzony (liczba rekordów nie zgadza się z rozmiarem pliku).")),
               std::nullopt;
    t.count_ = int(count);
    t.dbf_ = std::move(dbf);
    t.memo_ = std::move(memo);

    bool hasMemo = false;
    for (const Field& fd : t.fields_) hasMemo = hasMemo || fd.type == 'M';
    if (hasMemo) {
        // An explicit format wins, even None, as open's probe passes. Otherwise the version byte
        // decides, and an unknown byte gives Dbt3.
        t.memoFormat_ = memoFormat ? *memoFormat : formatOfVersion(quint8(t.dbf_[0])).value_or(MemoFormat::Dbt3);
        if (t.memoFormat_ != MemoFormat::None && !t.checkMemos(error)) return std::nullopt;
    }
    t.recNo_ = t.count_ + 1;
    // Leaves the cursor on the first record not deleted, or at the end (count + 1) when there is
    // none.
    t.goTop();
    return t;
}

bool Table::checkMemos(QString* error) {
    const QString bad = QStringLiteral("plik notatek jest uszkodzony.");
    switch (memoFormat_) {
    case MemoFormat::None: return true;
    // dBase III uses fixed 512-byte blocks. dBase IV reads a little-endian size from bytes 20 and
    // 21, where 0 means 512. FoxPro reads a big-endian size from bytes 6 and 7 and refuses 0.
    case MemoFormat::Dbt3: memoBlock_ = 512; break;
    case MemoFormat::Dbt4:
        if (memo_.size() < 22) return setError(error, bad);
        memoBlock_ = le16(memo_, 20) != 0 ? le16(memo_, 20) : 512;
        break;
    case MemoFormat::Fpt:
        if (memo_.size() < 8 || be16(memo_, 6) == 0) return setError(error, bad);
        memoBlock_ = be16(memo_, 6);
        break;
    }
    // Index for dBase III and IV blocks, since IV falls back to III blocks in memoSpan. After each
    // terminator is found, the search jumps to the start of the next stretch, so only the first
    // terminator of each stretch is kept. For example, with 0x1A at 700 and 900, 700 is stored,
    // `from` becomes 512 and then 1024, and 900 is passed over.
    if (memoFormat_ != MemoFormat::Fpt) {
        terminators_.clear();
        for (qsizetype from = 0; from < memo_.size(); from += kTerminatorStretch) {
            const qsizetype end = memo_.indexOf('\x1A', from);
            if (end < 0) break;
            terminators_.push_back(end);
            from = end - end % kTerminatorStretch;
        }
    }
    // Deleted records are never read through the cursor; their references may be stale.
    for (int r = 1; r <= count_; ++r) {
        // For every record not deleted, each memo cell must be empty or resolve to a span inside
        // the memo file; one bad reference refuses the whole table.
        const qsizetype start = recordStart(r);
        if (dbf_[start] == '*') continue;
        for (const Field& fd : fields_) {
            if (fd.type != 'M') continue;
            const QByteArrayView c(dbf_.constData() + start + fd.offset, fd.length);
            if (!memoEmpty(c) && !memoSpan(c)) return setError(error, bad);
        }
    }
    return true;
}

qsizetype Table::recordStart(int recNo) const {
    // Record 1 starts right after the header. With a 290-byte header and 50-byte records, record 3
    // starts at 290 + 2 × 50 = 390. The sum is computed in qsizetype so that large tables do not
    // overflow int.
    return qsizetype(headerLength_) + qsizetype(recNo - 1) * recordLength_;
}

bool Table::memoEmpty(QByteArrayView cell) {
    // A 4-byte cell holds a little-endian binary block number and is empty when it is zero. A
    // wider cell holds ASCII digits and is empty when it has only blanks.
    if (cell.size() == 4) return qFromLittleEndian<quint32>(cell.data()) == 0;
    return cell.trimmed().isEmpty();
}

std::optional<std::pair<qsizetype, qsizetype>> Table::memoSpan(QByteArrayView cell) const {
    qint64 block = 0;
    if (cell.size() == 4) {
        block = qFromLittleEndian<quint32>(cell.data());
    } else {
        const QByteArrayView digits = cell.trimmed();
        // At most 10 digits, so the number stays far inside qint64 even after it is multiplied by
        // the block size.
        if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            block = block * 10 + (c - '0');
        }
    }
    // Block 0 and below are refused; the memo file's header is read from block 0.
    if (block <= 0) return std::nullopt;
    // The byte position is the block number times the block size; for example, block 3 with
    // 64-byte FoxPro blocks starts at byte 192.
    const qint64 at = block * memoBlock_;
    const qint64 size = memo_.size();
    switch (memoFormat_) {
    case MemoFormat::None: return std::nullopt;
    case MemoFormat::Fpt: {
        // A FoxPro block holds a 4-byte type, then a 4-byte big-endian length, and the text after
        // these 8 bytes; the length must fit in the rest of the file.
        if (at + 8 > size) return std::nullopt;
        const qint64 length = be32(memo_, at + 4);
        if (length > size - at - 8) return std::nullopt;
        return std::pair{qsizetype(at + 8), qsizetype(length)};
    }
    case MemoFormat::Dbt4:
        // A dBase IV block starts with FF FF 08 00 and a little-endian length that counts these 8
        // header bytes, so the text is the length minus 8 bytes long.
        if (at + 8 <= size && quint8(memo_[at]) == 0xFF && quint8(memo_[at + 1]) == 0xFF && memo_[at + 2] == 0x08 &&
            memo_[at + 3] == 0x00) {
            const qint64 length = le32(memo_, at + 4);
            if (length < 8 || length > size - at) return std::nullopt;
            return std::pair{qsizetype(at + 8), qsizetype(length - 8)};
        }
        [[fallthrough]]; // some dBase IV writers keep dBase III blocks
    case MemoFormat::Dbt3: {
        if (at >= size) return std::nullopt;
        // dBase III text runs from the block start to the first 0x1A at or after it, or to the end
        // of the file.
        return std::pair{qsizetype(at), memoEnd(qsizetype(at)) - qsizetype(at)};
    }
    }
    return std::nullopt;
}

qsizetype Table::memoEnd(qsizetype at) const {
    // Within at's own stretch the terminator may lie before at: search the rest of it, then
    // look the later stretches up.
    const qsizetype stretchEnd = std::min(memo_.size(), at - at % kTerminatorStretch + kTerminatorStretch);
    const char* begin = memo_.constData() + at;
    if (const void* hit = std::memchr(begin, 0x1A, std::size_t(stretchEnd - at)))
        return at + (static_cast<const char*>(hit) - begin);
    const auto next = std::lower_bound(terminators_.begin(), terminators_.end(), stretchEnd);
    return next == terminators_.end() ? memo_.size() : *next;
}

int Table::fieldIndex(QStringView name) const {
    // A linear search; when two names differ only by case, the first one wins.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

bool Table::goTop() {
    recNo_ = 0;
    return skip();
}

bool Table::skip() {
    // At the end, skip stays there and returns false. Otherwise it moves forward past every record
    // whose flag byte is '*'.
    if (recNo_ > count_) return false;
    for (++recNo_; recNo_ <= count_; ++recNo_)
        if (dbf_[recordStart(recNo_)] != '*') return true;
    return false;
}

bool Table::goTo(int recNo) {
    // Out of range puts the cursor at the end, so eof() turns true. Deleted records are reachable.
    if (recNo < 1 || recNo > count_) {
        recNo_ = count_ + 1;
        return false;
    }
    recNo_ = recNo;
    return true;
}

bool Table::deleted() const { return !eof() && dbf_[recordStart(recNo_)] == '*'; }

QByteArrayView Table::cell(int index) const {
    // Gives a null view at the end or for a missing field (-1), which each getter maps to its
    // empty value. Any other index must be below the number of fields.
    if (eof() || index < 0) return {};
    const Field& fd = fields_[std::size_t(index)];
    return QByteArrayView(dbf_.constData() + recordStart(recNo_) + fd.offset, fd.length);
}

QString Table::text(QStringView field) const {
    const QByteArrayView c = cell(fieldIndex(field));
    // A null cell gives a null QString rather than decoding nothing.
    return c.isNull() ? QString() : decode(c, codePage_);
}

Decimal Table::number(QStringView field) const {
    const QByteArrayView c = cell(fieldIndex(field)).trimmed();
    if (c.isEmpty()) return {};
    // Text that fails to parse also gives 0.
    return Decimal::parse(QString::fromLatin1(c)).value_or(Decimal());
}

bool Table::logical(QStringView field) const {
    const QByteArrayView c = cell(fieldIndex(field));
    // Only T, t, Y and y count as true; F, '?', blanks and anything else give false.
    return !c.isEmpty() && (c[0] == 'T' || c[0] == 't' || c[0] == 'Y' || c[0] == 'y');
}

QDate Table::date(QStringView field) const {
    const QByteArrayView c = cell(fieldIndex(field));
    // Stored as eight digits: year in 0 to 3, month in 4 to 5, day in 6 to 7. Anything else, such
    // as blanks, gives an invalid date, and so do impossible digits, since QDate rejects them.
    if (c.size() != 8) return {};
    for (char ch : c)
        if (ch < '0' || ch > '9') return {};
    const auto part = [&c](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) v = v * 10 + (c[i] - '0');
        return v;
    };
    return QDate(part(0, 4), part(4, 2), part(6, 2));
}

QString Table::memo(QStringView field) const {
    const int i = fieldIndex(field);
    // A missing field, or one that is not of type M, gives an empty text.
    if (i < 0 || fields_[std::size_t(i)].type != 'M') return {};
    const QByteArrayView c = cell(i);
    if (c.isNull() || memoEmpty(c)) return {};
    const auto span = memoSpan(c);
    // A reference that does not resolve, which can happen only in a deleted record reached with
    // goTo, gives an empty text.
    if (!span) return {};
    return decode(QByteArrayView(memo_.constData() + span->first, span->second), codePage_);
}

QVariant Table::value(QStringView field) const {
    const int i = fieldIndex(field);
    if (i < 0 || eof()) return {};
    // Dispatches on the type byte; any other type gives the raw cell read as Latin-1.
    switch (fields_[std::size_t(i)].type) {
    case 'C': return text(field);
    case 'M': return memo(field);
    case 'N':
    case 'F': return QVariant::fromValue(number(field));
    case 'L': return logical(field);
    case 'D': return date(field);
    default: return QString::fromLatin1(cell(i));
    }
}

} // namespace suite::dbf
