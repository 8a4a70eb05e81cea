// Writes small dBase tables (with memo files) for tests: the fixtures are made by the tests
// themselves, field by field, in the accounting program's layout.
#pragma once

#include "suite/CodePage.h"
#include "suite/dbf/Table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <utility>
#include <vector>

namespace testsupport {

// One column of the table: its type letter, width in bytes and decimal places; the name is copied
// as it is into the field descriptor.
struct DbfField {
    const char* name;
    char type;
    int length;
    int decimals = 0;
};

class DbfWriter {
  public:
    using MemoFormat = suite::dbf::MemoFormat;

    // With a memo format, the memo buffer starts as a 512-byte zero header. Dbt4 records its
    // 512-byte block size at offset 20, little-endian, and Fpt records its 64-byte block size at
    // offset 6, big-endian.
    explicit DbfWriter(std::vector<DbfField> fields, MemoFormat memo = MemoFormat::None)
        : fields_(std::move(fields)), memoFormat_(memo) {
        memo_ = QByteArray(memo == MemoFormat::None ? 0 : 512, '\0');
        if (memo == MemoFormat::Dbt4) qToLittleEndian<quint16>(512, memo_.data() + 20);
        if (memo == MemoFormat::Fpt) qToBigEndian<quint16>(kFptBlock, memo_.data() + 6);
    }

    // One record; values as the user sees them: C text (code page 852), N digits, L "T"/"F",
    // D "YYYYMMDD", M the memo text ("" for none).
    DbfWriter& row(const QStringList& values, bool deleted = false) {
        // Each record starts with its deletion flag: '*' for deleted, a blank otherwise.
        QByteArray r(1, deleted ? '*' : ' ');
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const DbfField& f = fields_[i];
            // Values beyond the given list read as empty.
            const QString v = i < std::size_t(values.size()) ? values[qsizetype(i)] : QString();
            QByteArray cell;
            // A memo cell holds the memo's starting block number, right-aligned; an empty value
            // writes no memo and leaves the cell blank.
            if (f.type == 'M') cell = v.isEmpty() ? QByteArray() : QByteArray::number(addMemo(v)).rightJustified(f.length, ' ');
            else if (f.type == 'N' || f.type == 'F') cell = v.toLatin1().rightJustified(f.length, ' ');
            else cell = suite::encode(v, suite::CodePage::Cp852);
            // Every cell is padded with blanks or cut to exactly the field width, so each record
            // keeps a fixed length.
            r += cell.leftJustified(f.length, ' ', true);
        }
        rows_ += r;
        ++count_;
        return *this;
    }

    QByteArray dbf() const {
        // One byte for the deletion flag plus all field widths.
        int recordLength = 1;
        for (const DbfField& f : fields_) recordLength += f.length;
        // A fixed 32-byte header, 32 bytes per field descriptor and one terminator byte; two
        // fields give 97.
        const int headerLength = 32 + 32 * int(fields_.size()) + 1;
        QByteArray h(32, '\0');
        h[0] = char(version());
        h[1] = char(119), h[2] = 12, h[3] = 31;
        qToLittleEndian<quint32>(quint32(count_), h.data() + 4);
        qToLittleEndian<quint16>(quint16(headerLength), h.data() + 8);
        qToLittleEndian<quint16>(quint16(recordLength), h.data() + 10);
        h[29] = char(0x64); // code page 852
        for (const DbfField& f : fields_) {
            QByteArray d(32, '\0');
            const QByteArray name(f.name);
            std::copy(name.begin(), name.end(), d.begin());
            d[11] = f.type;
            d[16] = char(f.length & 0xFF);
            // For C fields the high byte of the length goes where other types keep decimals, so
            // text fields may be wider than 255.
            d[17] = char(f.type == 'C' ? f.length >> 8 : f.decimals);
            h += d;
        }
        // 0x0D ends the field descriptors, and 0x1A after the records ends the file.
        h += '\x0D';
        return h + rows_ + '\x1A';
    }
    QByteArray memo() const { return memo_; }

    // Writes "<base>.dbf" and, with memo fields, "<base>.dbt" or "<base>.fpt".
    void write(const QString& base) const {
        put(base + QStringLiteral(".dbf"), dbf());
        if (memoFormat_ != MemoFormat::None)
            put(base + (memoFormat_ == MemoFormat::Fpt ? QStringLiteral(".fpt") : QStringLiteral(".dbt")), memo_);
    }

    // A file that cannot be opened is skipped without any report.
    static void put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }

  private:
    static constexpr int kFptBlock = 64;

    quint8 version() const {
        switch (memoFormat_) {
        case MemoFormat::Dbt3: return 0x83;
        case MemoFormat::Dbt4: return 0x8B;
        case MemoFormat::Fpt: return 0xF5;
        case MemoFormat::None: break;
        }
        return 0x03;
    }

    // Appends the text at the next block boundary, updates the next-free-block number in the memo
    // header and returns the block where the text starts. In Fpt, "abc" gets 8 bytes of type and
    // length plus its 3 bytes, padded to 64. The first memo starts at block 8, after the 512-byte
    // header, and the next free block becomes 9.
    int addMemo(const QString& text) {
        const QByteArray bytes = suite::encode(text, suite::CodePage::Cp852);
        const int block = memoFormat_ == MemoFormat::Fpt ? kFptBlock : 512;
        const int at = int(memo_.size()) / block;
        QByteArray b;
        if (memoFormat_ == MemoFormat::Fpt) {
            b = QByteArray(8, '\0');
            qToBigEndian<quint32>(1, b.data());
            qToBigEndian<quint32>(quint32(bytes.size()), b.data() + 4);
            b += bytes;
        } else if (memoFormat_ == MemoFormat::Dbt4) {
            b = QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(4, '\0');
            qToLittleEndian<quint32>(quint32(bytes.size() + 8), b.data() + 4);
            b += bytes;
        } else {
            // Dbt3 memos carry no length; two 0x1A bytes end the text.
            b = bytes + "\x1A\x1A";
        }
        // Rounds up to a whole number of blocks: 11 bytes become 64 in Fpt, and 520 bytes become
        // 1024 with 512-byte blocks.
        b = b.leftJustified((b.size() + block - 1) / block * block, '\0');
        memo_ += b;
        if (memoFormat_ == MemoFormat::Fpt) qToBigEndian<quint32>(quint32(memo_.size() / block), memo_.data());
        else qToLittleEndian<quint32>(quint32(memo_.size() / block), memo_.data());
        return at;
    }

    std::vector<DbfField> fields_;
    MemoFormat memoFormat_;
    QByteArray rows_;
    QByteArray memo_;
    int count_ = 0;
};

} // namespace testsupport
