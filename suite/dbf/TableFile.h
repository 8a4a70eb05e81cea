// A dBase table open for reading and writing while other processes (the accounting program
// among them) use it too: queries as field-equals-value filters with bound values, appends,
// updates in place, and record and table locks.
//
// Locks are open-file-description locks (F_OFD_SETLK / F_OFD_SETLKW) on byte ranges far past
// the data, as the dBase family places them: record n at kLockBase + n, the append lock at
// kLockBase, the table lock over the whole range. They belong to this open file alone, so a
// process that opens and closes the same table elsewhere (its document numbering, say) keeps
// them; plain POSIX locks would be dropped by any close of the file in the process. They end
// when this object is destroyed.
//
// Every write goes to the file at once and is synced: an append writes the record and the end
// mark first and only then the header's count, so a crash in between leaves a table whose
// count still matches its records and which any reader opens. The header's date follows each
// change. Values are checked against their field before anything is written: a text longer
// than its field, a number without room for its digits or a value of the wrong kind is refused
// with a message and leaves the record as it was.
#pragma once

#include "suite/CodePage.h"
#include "suite/Value.h"
#include "suite/dbf/Table.h"

#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace suite::dbf {

// A query condition: the field equals the value, given apart from any query text. Texts
// compare with trailing blanks removed on both sides, case kept; numbers, logicals and dates
// by their values.
struct Equals {
    QString field;
    Value value;
};

class TableFile {
  public:
    static constexpr qint64 kLockBase = 1'000'000'000;

    // Opens "<path>.dbf" (parts of the path matched without regard to case) with its memo
    // file; none and a message for the user when it cannot be opened for writing or is damaged.
    static std::unique_ptr<TableFile> open(const QString& path, QString* error = nullptr,
                                           CodePage codePage = CodePage::Cp852);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Re-reads the table from the disk, with what other processes wrote meanwhile.
    bool refresh(QString* error = nullptr);
    // Physical records as last read.
    int recordCount() const { return table().recordCount(); }

    // The records not deleted that meet every condition, ascending, as the table is now on the
    // disk. A condition on a field the table lacks meets no record.
    std::vector<int> select(const std::vector<Equals>& conditions);
    // A field of a record by its type (text with its blanks, number, logical, date, memo
    // text); nil for no such field or record.
    Value value(int recNo, QStringView field) const;

    // Appends a blank record and returns its number, locked; 0 and a message on failure.
    int append(QString* error = nullptr);
    // Writes one field of a record in place; false and a message when refused or not written.
    bool write(int recNo, QStringView field, const Value& value, QString* error = nullptr);

    // A record's lock; `wait` waits until it is granted.
    bool lockRecord(int recNo, bool wait);
    void unlockRecord(int recNo);
    // The whole table against other writers: no record lock or append of another holder
    // while held.
    bool lockTable(bool wait);
    void unlockTable();
    bool tableLocked() const { return tableLocked_; }

  private:
    TableFile() = default;
    const Table& table() const;
    bool lockRange(qint64 start, qint64 length, bool wait);
    void unlockRange(qint64 start, qint64 length);
    bool writeAt(int fd, qint64 offset, const QByteArray& bytes);
    bool touchHeader(int count);
    std::optional<QByteArray> cellBytes(const Field& field, const Value& value, QString* error);
    std::optional<qint64> addMemo(const QByteArray& text, QString* error);

    QString path_;
    QString memoPath_;
    QString name_;
    CodePage codePage_ = CodePage::Cp852;
    int fd_ = -1;
    int memoFd_ = -1;
    mutable std::optional<Table> table_;
    mutable bool stale_ = false;
    bool tableLocked_ = false;
    std::set<int> lockedRecords_;
};

} // namespace suite::dbf
