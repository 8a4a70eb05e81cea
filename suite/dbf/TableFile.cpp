/*
 * Adds writing on top of Table. open reads the table through Table::open and also opens the ".dbf"
 * and its memo file for reading and writing with raw descriptors, whose open-file-description
 * locks coordinate writers. Writes go straight to the file with pwrite and fdatasync. After append
 * or write, the cached Table is marked stale and reread lazily by table(), while select always
 * rereads first. The .dbf holds a lock byte at kLockBase for appends and one at kLockBase plus
 * each record number, with a whole-table lock over kLockSpan bytes from kLockBase; the memo file's
 * byte 0 guards memo appends.
 */
#include "suite/dbf/TableFile.h"

#include "suite/Text.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace suite::dbf {
namespace {

// The number of bytes the whole-table lock covers from kLockBase. A record's lock byte, at
// kLockBase plus its number, lies inside this range only for record numbers below it.
constexpr qint64 kLockSpan = 1'000'000'000;

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Resolves the path plus suffix inside the path's folder without regard to case; with an empty
// suffix it resolves the path itself.
std::optional<QString> existing(const QString& path, const QString& suffix) {
    const QFileInfo fi(path);
    return findNoCase(fi.path(), fi.fileName() + suffix);
}

// Retries only when a signal interrupts the call; O_CLOEXEC keeps the descriptor out of child
// processes.
int openReadWrite(const QString& path) {
    int fd = -1;
    do fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Reads exactly `length` bytes at `offset`, looping over short reads; reaching the end of the file
// (0) or an error fails.
bool readAt(int fd, qint64 offset, char* into, qint64 length) {
    while (length > 0) {
        const ssize_t n = ::pread(fd, into, size_t(length), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n, offset += n, length -= n;
    }
    return true;
}

// Open-file-description locks belong to the descriptor rather than the process, so two TableFile
// objects in one process also exclude each other, and closing the descriptor releases the locks.
// With `wait` the call blocks until the lock is granted; without it, the call fails at once when
// another holds the range. Interrupted calls are restarted.
bool ofdLock(int fd, short type, qint64 start, qint64 length, bool wait) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// A text's bytes without its trailing blanks, for the comparison of a query.
bool sameText(const QString& stored, const QString& wanted) {
    // So "ABC" followed by blanks, as read from a wide field, equals "ABC"; leading blanks still
    // count.
    return trimTrailingBlanks(stored) == trimTrailingBlanks(wanted);
}

// Numbers pass through, and text is parsed after its blanks are trimmed. Any other kind gives
// none, so select finds no match and cellBytes refuses.
std::optional<Decimal> asNumber(const Value& v) {
    if (v.isNumber()) return v.toNumber();
    if (v.isText()) return Decimal::parse(trimBlanks(v.toText()));
    return std::nullopt;
}

} // namespace

std::unique_ptr<TableFile> TableFile::open(const QString& path, QString* error, CodePage codePage) {
    std::optional<QString> found;
    // The same resolution order as Table::open: the path as given when it ends in ".dbf",
    // otherwise the path with ".dbf" added.
    if (path.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) found = existing(path, QString());
    if (!found || !QFileInfo(*found).isFile()) found = existing(path, QStringLiteral(".dbf"));
    const QString name = QFileInfo(path).fileName();
    if (!found || !QFileInfo(*found).isFile()) {
        fail(error, QStringLiteral("Nie można otworzyć tabeli „%1”: brak pliku lub brak dostępu.").arg(name));
        return nullptr;
    }
    std::unique_ptr<TableFile> t(new TableFile);
    t->path_ = *found;
    t->name_ = name;
    t->codePage_ = codePage;
    // Table::open receives the already resolved path, so it reads the same file that the
    // descriptor below opens.
    t->table_ = Table::open(t->path_, error, codePage);
    if (!t->table_) return nullptr;
    // The table must also open for writing; for example, a read-only file refuses the whole
    // object, even though it was read.
    t->fd_ = openReadWrite(t->path_);
    if (t->fd_ < 0) {
        fail(error, QStringLiteral("Nie można otworzyć tabeli „%1” do zapisu.").arg(name));
        return nullptr;
    }
    // The memo format comes from the parsed table, so the file chosen here matches the one Table
    // read: ".fpt" for Fpt, ".dbt" otherwise.
    if (t->table_->memoFormat() != MemoFormat::None) {
        const QString base = t->path_.left(t->path_.size() - 4);
        const std::optional<QString> memo = existing(
            base, t->table_->memoFormat() == MemoFormat::Fpt ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
        if (memo) t->memoFd_ = openReadWrite(*memo);
        // A memo file that is not found, or that cannot be opened for writing, refuses the object.
        if (t->memoFd_ < 0) {
            fail(error, QStringLiteral("Nie można otworzyć pliku notatek tabeli „%1” do zapisu.").arg(name));
            return nullptr;
        }
    }
    return t;
}

TableFile::~TableFile() {
    // Closing the description ends its locks.
    if (memoFd_ >= 0) ::close(memoFd_);
    if (fd_ >= 0) ::close(fd_);
}

const Table& TableFile::table() const {
    // Rereads lazily after this object's own writes. If the reread fails, the previous Table is
    // kept and the flag is still cleared, so later calls serve the old copy until refresh
    // succeeds.
    if (stale_) {
        if (std::optional<Table> t = Table::open(path_, nullptr, codePage_)) table_ = std::move(t);
        stale_ = false;
    }
    return *table_;
}

// Unlike table(), a failed reread is reported, and both the old copy and the stale flag are left
// as they were.
bool TableFile::refresh(QString* error) {
    std::optional<Table> t = Table::open(path_, error, codePage_);
    if (!t) return false;
    table_ = std::move(t);
    stale_ = false;
    return true;
}

std::vector<int> TableFile::select(const std::vector<Equals>& conditions) {
    std::vector<int> found;
    // Rereads first, so records written through other descriptors are seen. A failed reread, or
    // any unknown field, gives no matches.
    if (!refresh()) return found;
    Table& t = *table_;
    std::vector<int> types;
    for (const Equals& c : conditions) {
        const int i = t.fieldIndex(c.field);
        if (i < 0) return found;
        types.push_back(t.fields()[std::size_t(i)].type);
    }
    // Tests every record not deleted against all conditions together and returns the record
    // numbers in physical order. The cached table's cursor is left at the end.
    for (bool ok = t.goTop(); ok; ok = t.skip()) {
        bool all = true;
        for (std::size_t i = 0; all && i < conditions.size(); ++i) {
            const Equals& c = conditions[i];
            switch (types[i]) {
            // Text and memo fields compare after trailing blanks are dropped; the wanted value
            // goes through toText whatever its kind.
            case 'C': all = sameText(t.text(c.field), c.value.toText()); break;
            case 'M': all = sameText(t.memo(c.field), c.value.toText()); break;
            case 'N':
            case 'F': {
                const std::optional<Decimal> n = asNumber(c.value);
                // A blank stored number reads as 0, so it matches a wanted 0.
                all = n && t.number(c.field) == *n;
                break;
            }
            // L and D fields match only a value of that same kind.
            case 'L': all = c.value.isLogical() && t.logical(c.field) == c.value.toLogical(); break;
            case 'D': all = c.value.isDate() && t.date(c.field) == c.value.toDate(); break;
            default: all = false; break;
            }
        }
        if (all) found.push_back(t.recNo());
    }
    return found;
}

Value TableFile::value(int recNo, QStringView field) const {
    // const_cast because goTo moves the cursor of the cached Table. goTo also reaches deleted
    // records; a record out of range or an unknown field gives an empty Value.
    Table& t = const_cast<Table&>(table());
    const int i = t.fieldIndex(field);
    if (i < 0 || !t.goTo(recNo)) return {};
    switch (t.fields()[std::size_t(i)].type) {
    case 'C': return t.text(field);
    case 'M': return t.memo(field);
    case 'N':
    case 'F': return t.number(field);
    case 'L': return t.logical(field);
    case 'D': return t.date(field);
    default: return t.value(field).toString();
    }
}

// Writes all the bytes with pwrite, then calls fdatasync, so success means the data was also
// flushed. A write of zero bytes counts as failure instead of looping.
bool TableFile::writeAt(int fd, qint64 offset, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(left), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n, offset += n, left -= n;
    }
    return ::fdatasync(fd) == 0;
}

// The header's date of the last change and, when given, its record count.
bool TableFile::touchHeader(int count) {
    // Header bytes 1 to 3 hold the year minus 1900, the month and the day; bytes 4 to 7 hold the
    // record count, written in the same pwrite when count ≥ 0. The year is clamped to 0–255, that
    // is, 1900 to 2155.
    const QDate today = QDate::currentDate();
    QByteArray h(count >= 0 ? 7 : 3, '\0');
    h[0] = char(qBound(0, today.year() - 1900, 255));
    h[1] = char(today.month());
    h[2] = char(today.day());
    if (count >= 0) qToLittleEndian<quint32>(quint32(count), h.data() + 3);
    // The write starts at offset 1, so the version byte at 0 is left untouched.
    return writeAt(fd_, 1, h);
}

std::optional<QByteArray> TableFile::cellBytes(const Field& field, const Value& v, QString* error) {
    const auto refuse = [&](const QString& why) {
        fail(error, QStringLiteral("Nie można zapisać pola %1 tabeli „%2”: %3").arg(field.name, name_, why));
        return std::optional<QByteArray>();
    };
    const QByteArray blank(field.length, ' ');
    // A nil value clears the field: blanks, or four zero bytes for a binary memo reference.
    if (v.isNil()) return field.type == 'M' && field.length == 4 ? QByteArray(4, '\0') : blank;
    switch (field.type) {
    case 'C': {
        if (!v.isText()) return refuse(QStringLiteral("to pole przyjmuje tylko tekst."));
        QByteArray b = encode(v.toText(), codePage_);
        // Blanks past the field's end are padding, not text (a value read from a wider field).
        while (b.size() > field.length && b.back() == ' ') b.chop(1);
        // The length is measured in encoded bytes. For example, "ABC" followed by blanks fits a
        // 3-byte field once the padding is chopped, but "ABCD" does not.
        if (b.size() > field.length) return refuse(QStringLiteral("tekst jest dłuższy niż pole."));
        return b.leftJustified(field.length, ' ');
    }
    case 'N':
    case 'F': {
        const std::optional<Decimal> n = asNumber(v);
        if (!n) return refuse(QStringLiteral("to pole przyjmuje tylko liczby."));
        const QByteArray b = n->toText(field.decimals).toLatin1();
        if (b.size() > field.length) return refuse(QStringLiteral("liczba nie mieści się w polu."));
        // Right-aligned; for example, a 5-byte number in an 8-byte field gets three leading
        // blanks.
        return b.rightJustified(field.length, ' ');
    }
    case 'L':
        if (!v.isLogical()) return refuse(QStringLiteral("to pole przyjmuje tylko wartość logiczną."));
        // Stored as the letter T or F, padded with blanks to the field's length.
        return QByteArray(1, v.toLogical() ? 'T' : 'F').leftJustified(field.length, ' ');
    case 'D': {
        if (!v.isDate()) return refuse(QStringLiteral("to pole przyjmuje tylko datę."));
        const QDate d = v.toDate();
        // An invalid date blanks the field, which Table::date reads back as an invalid date.
        if (!d.isValid()) return blank;
        if (d.year() < 1 || d.year() > 9999) return refuse(QStringLiteral("data spoza zakresu."));
        return d.toString(QStringLiteral("yyyyMMdd")).toLatin1().leftJustified(field.length, ' ');
    }
    case 'M': {
        if (!v.isText()) return refuse(QStringLiteral("to pole przyjmuje tylko tekst."));
        // Empty text clears the reference. Any other text is appended as a new memo; nothing here
        // reuses the blocks of the memo it replaces.
        if (v.toText().isEmpty()) return field.length == 4 ? QByteArray(4, '\0') : blank;
        const std::optional<qint64> block = addMemo(encode(v.toText(), codePage_), error);
        if (!block) return std::nullopt;
        if (field.length == 4) {
            QByteArray b(4, '\0');
            qToLittleEndian<quint32>(quint32(*block), b.data());
            return b;
        }
        // A digit reference is the block number, right-aligned; for example, block 42 in a 10-byte
        // field is eight blanks and then "42".
        const QByteArray digits = QByteArray::number(*block);
        if (digits.size() > field.length) return refuse(QStringLiteral("plik notatek jest za duży."));
        return digits.rightJustified(field.length, ' ');
    }
    default: return refuse(QStringLiteral("nieobsługiwany typ pola."));
    }
}

// Appends a memo to the memo file under the memo file's own lock; its first block's number.
std::optional<qint64> TableFile::addMemo(const QByteArray& text, QString* error) {
    const QString damaged = QStringLiteral("Nie można zapisać notatki tabeli „%1”: plik notatek jest uszkodzony.").arg(name_);
    const MemoFormat format = table().memoFormat();
    // Returns through the comma form: the message is set and no block number is given.
    if (memoFd_ < 0 || format == MemoFormat::None) return fail(error, damaged), std::nullopt;
    // Byte 0 of the memo file is the lock shared by every writer of that memo file, and the call
    // waits for it. Unlock releases it on every return path.
    if (!ofdLock(memoFd_, F_WRLCK, 0, 1, true)) return fail(error, damaged), std::nullopt;
    struct Unlock {
        int fd;
        ~Unlock() { ofdLock(fd, F_UNLCK, 0, 1, false); }
    } unlock{memoFd_};

    char head[22];
    // The first 22 bytes hold the next-free pointer at 0 to 3, the FoxPro block size at 6 to 7,
    // and the dBase IV block size at 20 to 21.
    if (!readAt(memoFd_, 0, head, sizeof head)) return fail(error, damaged), std::nullopt;
    qint64 blockSize = 512;
    if (format == MemoFormat::Fpt) blockSize = qFromBigEndian<quint16>(head + 6);
    if (format == MemoFormat::Dbt4 && qFromLittleEndian<quint16>(head + 20) != 0)
        blockSize = qFromLittleEndian<quint16>(head + 20);
    if (blockSize <= 0) return fail(error, damaged), std::nullopt;
    // The next free block number: big-endian in FoxPro, little-endian in dBase.
    qint64 next = format == MemoFormat::Fpt ? qFromBigEndian<quint32>(head) : qFromLittleEndian<quint32>(head);
    // Never over what the file already holds, whatever its header says.
    const qint64 size = ::lseek(memoFd_, 0, SEEK_END);
    if (size < 0) return fail(error, damaged), std::nullopt;
    // The file size is rounded up to whole blocks, with block 1 as the floor. For example, 1100
    // bytes with 512-byte blocks give 3, so a header saying 2 is overridden.
    next = std::max({next, (size + blockSize - 1) / blockSize, qint64(1)});

    QByteArray block;
    if (format == MemoFormat::Fpt) {
        block = QByteArray(8, '\0');
        // A type of 1 marks text, followed by the big-endian length of the text alone, as memoSpan
        // reads it.
        qToBigEndian<quint32>(1, block.data());
        qToBigEndian<quint32>(quint32(text.size()), block.data() + 4);
        block += text;
    } else if (format == MemoFormat::Dbt4) {
        // The dBase IV marker and a little-endian length that counts the 8 header bytes, matching
        // what memoSpan reads.
        block = QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(4, '\0');
        qToLittleEndian<quint32>(quint32(text.size() + 8), block.data() + 4);
        block += text;
    } else {
        // dBase III text ends at the first 0x1A, so a text that contains one could not be read
        // back whole.
        if (text.contains('\x1A')) return fail(error, damaged), std::nullopt;
        block = text + "\x1A\x1A";
    }
    // Padded with zeros to whole blocks; for example, 600 bytes with 512-byte blocks take 1024
    // bytes, two blocks.
    block = block.leftJustified((block.size() + blockSize - 1) / blockSize * blockSize, '\0');
    const qint64 after = next + block.size() / blockSize;
    // The next-free pointer has only 32 bits.
    if (after > qint64(UINT32_MAX)) return fail(error, damaged), std::nullopt;
    QByteArray pointer(4, '\0');
    if (format == MemoFormat::Fpt) qToBigEndian<quint32>(quint32(after), pointer.data());
    else qToLittleEndian<quint32>(quint32(after), pointer.data());
    // The block first, then the pointer to the free space past it.
    if (!writeAt(memoFd_, next * blockSize, block) || !writeAt(memoFd_, 0, pointer))
        return fail(error, QStringLiteral("Nie udało się zapisać notatki tabeli „%1”.").arg(name_)), std::nullopt;
    // The first block of the new memo, the number cellBytes stores in the cell.
    return next;
}

int TableFile::append(QString* error) {
    const QString failed = QStringLiteral("Nie udało się dopisać rekordu do tabeli „%1”.").arg(name_);
    // The byte at kLockBase serializes appends; a table lock already covers it.
    if (!tableLocked_ && !lockRange(kLockBase, 1, true)) return fail(error, failed), 0;
    struct Release {
        TableFile* t;
        ~Release() {
            // Releases the append byte on every return, unless the table lock holds it.
            if (!t->tableLocked_) t->unlockRange(kLockBase, 1);
        }
    } release{this};

    char head[12];
    // The count and lengths come from the file's header, not from the cached Table, so records
    // appended through other descriptors are counted.
    if (!readAt(fd_, 0, head, sizeof head)) return fail(error, failed), 0;
    const qint64 count = qFromLittleEndian<quint32>(head + 4);
    const qint64 headerLength = qFromLittleEndian<quint16>(head + 8);
    const qint64 recordLength = qFromLittleEndian<quint16>(head + 10);
    const Table& t = table();
    // The record length on disk must still hold every field of the cached Table.
    if (headerLength < 33 || recordLength < qint64(t.fields().back().offset + t.fields().back().length))
        return fail(error, failed), 0;
    // Keeps recNo = count + 1 inside int.
    if (count >= INT_MAX - 1) return fail(error, failed), 0;
    const int recNo = int(count + 1);
    // The new record is locked for the caller before it becomes part of the table; on success it
    // stays locked.
    if (!lockRecord(recNo, true)) return fail(error, failed), 0;

    // All blanks: the leading blank is the not-deleted flag, and blank cells read as empty. Binary
    // memo cells get four zero bytes instead.
    QByteArray record(recordLength, ' ');
    for (const Field& f : t.fields())
        if (f.type == 'M' && f.length == 4) record.replace(f.offset, 4, QByteArray(4, '\0'));
    // The end mark follows the new record and overwrites the previous one at the old end.
    record += '\x1A';
    // The record and the end mark, then the count that makes it part of the table.
    if (!writeAt(fd_, headerLength + count * recordLength, record) || !touchHeader(recNo)) {
        // On failure the record lock taken above is released.
        unlockRecord(recNo);
        return fail(error, failed), 0;
    }
    // The cached Table now lags the file; the next table() call rereads it.
    stale_ = true;
    return recNo;
}

bool TableFile::write(int recNo, QStringView field, const Value& value, QString* error) {
    const Table& t = table();
    const int i = t.fieldIndex(field);
    if (i < 0)
        return fail(error, QStringLiteral("Tabela „%1” nie ma pola %2.").arg(name_, field.toString()));
    // Checked against the cached table, which does not see records appended through other
    // descriptors until it is reread.
    if (recNo < 1 || recNo > t.recordCount())
        return fail(error, QStringLiteral("Tabela „%1” nie ma rekordu %2.").arg(name_).arg(recNo));
    const Field fd = t.fields()[std::size_t(i)];
    // The cell bytes are built first, so a memo text is appended to the memo file before the
    // record itself is written.
    const std::optional<QByteArray> cell = cellBytes(fd, value, error);
    if (!cell) return false;
    char head[12];
    // The header length and record length are read from the file, not from the cached table.
    if (!readAt(fd_, 0, head, sizeof head)) return fail(error, QStringLiteral("Nie udało się zapisać tabeli „%1”.").arg(name_));
    const qint64 headerLength = qFromLittleEndian<quint16>(head + 8);
    const qint64 recordLength = qFromLittleEndian<quint16>(head + 10);
    // Only the cell's bytes are written; touchHeader(-1) updates just the date of the last change.
    if (!writeAt(fd_, headerLength + qint64(recNo - 1) * recordLength + fd.offset, *cell) || !touchHeader(-1))
        return fail(error, QStringLiteral("Nie udało się zapisać tabeli „%1”.").arg(name_));
    stale_ = true;
    return true;
}

bool TableFile::lockRange(qint64 start, qint64 length, bool wait) {
    return ofdLock(fd_, F_WRLCK, start, length, wait);
}

// A length of 0 would mean the rest of the file: never passed.
void TableFile::unlockRange(qint64 start, qint64 length) {
    if (length > 0) ofdLock(fd_, F_UNLCK, start, length, false);
}

bool TableFile::lockRecord(int recNo, bool wait) {
    // Under a table lock the byte is already covered, so only the set is updated. The record is
    // remembered so that unlockTable keeps its byte locked.
    if (recNo < 1) return false;
    if (!tableLocked_ && !lockRange(kLockBase + recNo, 1, wait)) return false;
    lockedRecords_.insert(recNo);
    return true;
}

void TableFile::unlockRecord(int recNo) {
    // Releases the byte only when the record was in the set and no table lock covers it.
    if (lockedRecords_.erase(recNo) && !tableLocked_) unlockRange(kLockBase + recNo, 1);
}

bool TableFile::lockTable(bool wait) {
    if (tableLocked_) return true;
    // One range covers the append byte at kLockBase and every record byte after it.
    if (!lockRange(kLockBase, kLockSpan, wait)) return false;
    tableLocked_ = true;
    return true;
}

void TableFile::unlockTable() {
    if (!tableLocked_) return;
    tableLocked_ = false;
    // The records still locked keep their bytes.
    qint64 from = kLockBase;
    for (int r : lockedRecords_) {
        unlockRange(from, kLockBase + r - from);
        from = kLockBase + r + 1;
    }
    unlockRange(from, kLockBase + kLockSpan - from);
}

} // namespace suite::dbf
