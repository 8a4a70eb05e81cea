// Read-only dBase tables with a cursor, as the accounting program keeps its data: fields C, N
// (and F), L, D and M with their memo files (dBase III and IV ".dbt", FoxPro ".fpt"). Records
// are numbered physically from 1; the cursor's moves pass over deleted records, a jump by
// number does not. Texts are decoded from the table's code page (852 unless told otherwise).
//
// Written by hand: the Debian DBF libraries (shapelib's among them) read no memo files. Every
// count, length and memo block is checked against the file sizes when the table is opened, so
// a damaged table is refused with a message instead of being read past its end.
#pragma once

#include "suite/CodePage.h"
#include "suite/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <vector>

namespace suite::dbf {

struct Field {
    QString name;   // upper case, as stored
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0; // in the record, after the deletion flag
};

enum class MemoFormat { None, Dbt3, Dbt4, Fpt };

class Table {
  public:
    // The largest table file, and the largest memo file, that is read: a table is held whole in
    // memory and comes from a folder the user picks, so a larger one is refused with a message
    // naming it. The accounting program's yearly tables are far smaller.
    static constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

    // Opens the table "<path>.dbf" (or `path` itself when it names a file), matching every part
    // of the path without regard to case, with its memo file beside it. On failure returns none
    // and, when asked, a message for the user.
    static std::optional<Table> open(const QString& path, QString* error = nullptr,
                                     CodePage codePage = CodePage::Cp852);
    // The same over bytes already read; `memo` is the memo file's contents.
    // The memo file's kind follows the table's version byte unless given.
    static std::optional<Table> fromBytes(QByteArray dbf, QByteArray memo, QString* error = nullptr,
                                          CodePage codePage = CodePage::Cp852,
                                          std::optional<MemoFormat> memoFormat = std::nullopt);

    const std::vector<Field>& fields() const { return fields_; }
    // Index into fields(), names compared without regard to case; -1 for none.
    int fieldIndex(QStringView name) const;
    // Physical records, deleted ones included.
    int recordCount() const { return count_; }
    MemoFormat memoFormat() const { return memoFormat_; }

    // The cursor. goTop and skip land on the next record not deleted; past the last one the
    // cursor is at the end (eof, recNo count + 1).
    bool goTop();
    bool skip();
    // Any record by its physical number, deleted or not; false (at the end) outside 1..count.
    bool goTo(int recNo);
    bool eof() const { return recNo_ < 1 || recNo_ > count_; }
    int recNo() const { return recNo_; }
    bool deleted() const;

    // Values of the current record; at the end, or for a field the table lacks, the empty value
    // of the getter (text "", 0, false, an invalid date).
    // A text field as stored, blanks included.
    QString text(QStringView field) const;
    // A number read exactly from its digits; blanks or anything else give 0.
    Decimal number(QStringView field) const;
    bool logical(QStringView field) const;
    QDate date(QStringView field) const;
    QString memo(QStringView field) const;
    // By the field's type: QString (C, M), Decimal (N, F), bool (L), QDate (D); the stored
    // text for other types; invalid for no field or at the end.
    QVariant value(QStringView field) const;

  private:
    Table() = default;
    QByteArrayView cell(int index) const;
    // Where the memo of a cell lies in the memo file; none for an empty or damaged reference.
    std::optional<std::pair<qsizetype, qsizetype>> memoSpan(QByteArrayView cell) const;
    bool checkMemos(QString* error);
    // The first dBase III terminator at or after a position, or the memo file's size.
    qsizetype memoEnd(qsizetype at) const;
    qsizetype recordStart(int recNo) const;
    static bool memoEmpty(QByteArrayView cell);

    QByteArray dbf_;
    QByteArray memo_;
    CodePage codePage_ = CodePage::Cp852;
    std::vector<Field> fields_;
    int count_ = 0;
    int headerLength_ = 0;
    int recordLength_ = 0;
    int recNo_ = 0;
    MemoFormat memoFormat_ = MemoFormat::None;
    int memoBlock_ = 512;
    // The first terminator of each stretch of kTerminatorStretch bytes that holds one, in
    // order: found in one pass, so that many references into one unterminated memo do not
    // each search the file to its end.
    static constexpr qsizetype kTerminatorStretch = 512;
    std::vector<qsizetype> terminators_;
};

// The existing file or folder that `relative` (parts separated by '/' or '\') names under
// `folder`, each part matched exactly first and then without regard to case; none when some
// part is missing. An empty `relative` gives the folder itself when it exists.
std::optional<QString> findNoCase(const QString& folder, const QString& relative);

} // namespace suite::dbf
