/*
 * Checks the DBF reader, Table, which is built from table and memo bytes with fromBytes or from a
 * path with open, then read through a cursor (goTop, skip, goTo, eof) and typed field accessors.
 * Fixtures come from DbfWriter, which yields the table bytes plus a matching memo file in one of
 * three memo formats. Other tests damage, truncate or resize those bytes, and the reader must
 * either refuse them with a message or read them within bounds. The last test writes with shapelib
 * and reads with Table, and the other way round.
 */
#include "suite/dbf/Table.h"
#include "tests/support/DbfWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

using suite::Decimal;
using suite::dbf::MemoFormat;
using suite::dbf::Table;
using testsupport::DbfField;
using testsupport::DbfWriter;
using namespace suite::literals;

// One field of each type letter C, N, L, D and M. OPIS is last and 10 wide, so the last 10 bytes
// of every record hold its memo reference, which setFirstMemoCell relies on. The record is 1 flag
// byte plus 20+12+1+8+10, so 52 bytes.
const std::vector<DbfField> kFields = {
    {"NAZWA", 'C', 20}, {"KWOTA", 'N', 12, 2}, {"RYCZALT", 'L', 1}, {"DATA", 'D', 8}, {"OPIS", 'M', 10}};

// Row 1 carries Polish letters and a CRLF in its memo, to check decoding. Row 2 is written with
// the deleted flag set. Row 3 leaves the date and memo blank, to reach the empty-value paths.
DbfWriter sample(MemoFormat memo) {
    DbfWriter w(kFields, memo);
    w.row({QStringLiteral("Łódź Żółć"), QStringLiteral("1234.56"), QStringLiteral("T"), QStringLiteral("20190315"),
           QStringLiteral("Notatka: źdźbło\r\ndruga linia")});
    w.row({QStringLiteral("usunięty"), QStringLiteral("1"), QStringLiteral("F"), QString(), QStringLiteral("stara")}, true);
    w.row({QStringLiteral("Trzeci"), QStringLiteral("-0.10"), QStringLiteral("F"), QString(), QString()});
    return w;
}

// Runs the same reading test once for each memo format listed in the instantiation below.
class MemoFormats : public ::testing::TestWithParam<MemoFormat> {};

TEST_P(MemoFormats, ReadsEveryFieldTypeAndSkipsDeletedRecords) {
    const DbfWriter w = sample(GetParam());
    QString error;
    // On failure fromBytes returns an empty optional and puts the reason in error.
    std::optional<Table> t = Table::fromBytes(w.dbf(), w.memo(), &error);
    ASSERT_TRUE(t) << error.toStdString();
    // The count includes the deleted record: three records are written and it still reads 3.
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_EQ(t->memoFormat(), GetParam());

    ASSERT_TRUE(t->goTop());
    EXPECT_EQ(t->recNo(), 1);
    // Field lookup ignores case, since "nazwa" finds NAZWA. text keeps the padding out to the
    // field width of 20.
    EXPECT_EQ(t->text(u"nazwa"), QStringLiteral("Łódź Żółć").leftJustified(20));
    EXPECT_EQ(t->number(u"KWOTA"), 1234.56_dec);
    EXPECT_TRUE(t->logical(u"RYCZALT"));
    EXPECT_EQ(t->date(u"DATA"), QDate(2019, 3, 15));
    EXPECT_EQ(t->memo(u"OPIS"), QStringLiteral("Notatka: źdźbło\r\ndruga linia"));
    EXPECT_EQ(t->value(u"KWOTA").value<Decimal>(), 1234.56_dec);

    // skip passes over deleted record 2 and goes straight to 3; recNo numbers from 1.
    ASSERT_TRUE(t->skip());
    EXPECT_EQ(t->recNo(), 3) << "the deleted record 2 is passed over";
    EXPECT_EQ(t->number(u"KWOTA"), -0.10_dec);
    EXPECT_FALSE(t->logical(u"RYCZALT"));
    // A blank date reads as an invalid QDate and an empty memo reads as an empty string.
    EXPECT_FALSE(t->date(u"DATA").isValid());
    EXPECT_EQ(t->memo(u"OPIS"), QString());
    // Skipping past the last record returns false and sets eof, and the accessors then give empty
    // values.
    EXPECT_FALSE(t->skip());
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->text(u"NAZWA"), QString());

    // Unlike skip, goTo lands on a deleted record and deleted() reports it. goTo(4) is past the
    // end, so it fails and leaves eof.
    ASSERT_TRUE(t->goTo(2));
    EXPECT_TRUE(t->deleted());
    EXPECT_EQ(t->text(u"NAZWA").trimmed(), QStringLiteral("usunięty"));
    EXPECT_FALSE(t->goTo(4));
    EXPECT_TRUE(t->eof());
}

INSTANTIATE_TEST_SUITE_P(Dbf, MemoFormats,
                         ::testing::Values(MemoFormat::Dbt3, MemoFormat::Dbt4, MemoFormat::Fpt));

TEST(DbfTable, NumbersAreReadExactly) {
    // One N field, 14 wide with 2 places. There is no memo field, so the memo bytes are empty.
    DbfWriter w({{"N", 'N', 14, 2}});
    for (const char* v : {"0.10", "0.20", "", "*****", "92233720368.00", "abc"}) w.row({QString::fromLatin1(v)});
    std::optional<Table> t = Table::fromBytes(w.dbf(), {});
    ASSERT_TRUE(t);
    QList<Decimal> read;
    // Reads one value per live record: goTop starts the loop and skip advances it until it returns
    // false.
    for (bool ok = t->goTop(); ok; ok = t->skip()) read << t->number(u"N");
    ASSERT_EQ(read.size(), 6);
    // The values are decimal, so 0.10 + 0.20 is exactly 0.3. A blank cell, the star overflow mark
    // and "abc" each read as zero.
    EXPECT_EQ(read[0] + read[1], 0.3_dec);
    EXPECT_EQ(read[2], Decimal());
    EXPECT_EQ(read[3], Decimal()) << "an overflow mark reads as 0";
    EXPECT_EQ(read[4], 92233720368.00_dec);
    EXPECT_EQ(read[5], Decimal());
}

// The directory and file are written in one case and opened in another. open adds .dbf when it is
// missing and finds the .fpt as well. findNoCase accepts backslash separators and returns the path
// as it is on disk, or nothing when no entry matches.
TEST(DbfTable, FileNamesMatchWithoutRegardToCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Dane/2019")));
    sample(MemoFormat::Fpt).write(dir.filePath(QStringLiteral("Dane/2019/FIRMA")));
    QString error;
    std::optional<Table> t = Table::open(dir.filePath(QStringLiteral("dane/2019/Firma")), &error);
    ASSERT_TRUE(t) << error.toStdString();
    EXPECT_EQ(t->memo(u"OPIS"), QStringLiteral("Notatka: źdźbło\r\ndruga linia"));
    EXPECT_TRUE(Table::open(dir.filePath(QStringLiteral("Dane/2019/firma.dbf"))));
    EXPECT_EQ(suite::dbf::findNoCase(dir.path(), QStringLiteral("DANE\\2019\\firma.FPT")),
              dir.filePath(QStringLiteral("Dane/2019/FIRMA.fpt")));
    EXPECT_FALSE(suite::dbf::findNoCase(dir.path(), QStringLiteral("Dane/2018")));
}

TEST(DbfTable, MissingTableOrMemoFileCannotBeOpened) {
    QTemporaryDir dir;
    QString error;
    // A missing table gives a message that uses the name exactly as it was passed.
    EXPECT_FALSE(Table::open(dir.filePath(QStringLiteral("Wspolnik")), &error));
    EXPECT_EQ(error, QStringLiteral("Nie można otworzyć tabeli „Wspolnik”: brak pliku lub brak dostępu."));
    DbfWriter w = sample(MemoFormat::Dbt3);
    // Only the .dbf is written, but the table has a memo field, so open must fail for the missing
    // memo file.
    DbfWriter::put(dir.filePath(QStringLiteral("T.dbf")), w.dbf());
    EXPECT_FALSE(Table::open(dir.filePath(QStringLiteral("T")), &error));
    EXPECT_EQ(error, QStringLiteral("Nie można otworzyć tabeli „T”: brak pliku notatek."));
}

// A table or memo file past the bound is refused before it is read, with a message naming the
// table. The files are sparse, so nothing that large is written.
TEST(DbfTable, FilesPastTheBoundAreRefusedByName) {
    struct Case {
        const char* name;
        const char* grown; // which file grows
        qint64 size;
        const char* error;
    };
    // bound + 1 is the smallest size that must be refused.
    const qint64 bound = Table::kMaxFileSize;
    const Case cases[] = {
        {"table past the bound", "T.dbf", bound + 1,
         "Nie można otworzyć tabeli „T”: plik jest większy niż 256 MB; tak dużych tabel program nie czyta."},
        {"memo past the bound", "T.dbt", bound + 1,
         "Nie można otworzyć tabeli „T”: plik notatek jest większy niż 256 MB; tak dużych tabel program nie czyta."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Writes T.dbf and, for Dbt3, T.dbt.
        sample(MemoFormat::Dbt3).write(dir.filePath(QStringLiteral("T")));
        QFile grown(dir.filePath(QLatin1String(c.grown)));
        // Extending the file leaves the header intact, so only the size check can refuse the grown
        // .dbf.
        ASSERT_TRUE(grown.resize(c.size));
        QString error;
        const std::optional<Table> t = Table::open(dir.filePath(QStringLiteral("T")), &error);
        EXPECT_FALSE(t);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

// Damages a sound table in one place.
struct Damage {
    // Used as the name of the generated test.
    const char* name;
    std::function<void(QByteArray& dbf, QByteArray& memo)> apply;
    // A substring the error must contain. Several damages share one word, so each word names a
    // group of faults.
    const char* reason;
};

class DamagedTables : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTables, AreRefusedWithAReason) {
    const DbfWriter w = sample(MemoFormat::Fpt);
    QByteArray dbf = w.dbf(), memo = w.memo();
    GetParam().apply(dbf, memo);
    QString error;
    EXPECT_FALSE(Table::fromBytes(dbf, memo, &error));
    // Only a substring is checked, so the wording around the reason can change freely.
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
}

// Both helpers write little-endian in place; at plus the value's size must lie inside b.
void setLe16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void setLe32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
// The memo reference of record 1: the last 10 bytes of the record.
void setFirstMemoCell(QByteArray& d, const char* cell) {
    // In the DBF header, bytes 8 and 10 hold the header length and the record length as
    // little-endian 16-bit values. Record 1 starts right after the header. With 52-byte records
    // its memo cell spans header+42 to header+51.
    const int header = qFromLittleEndian<quint16>(d.constData() + 8);
    const int record = qFromLittleEndian<quint16>(d.constData() + 10);
    d.replace(header + record - 10, 10, cell);
}

// Field descriptors start at byte 32 and are 32 bytes each. 32+5*32 is where the terminator after
// the five descriptors belongs, and 32+16 is the first descriptor's width byte, set past the
// 52-byte record. Byte 4 holds the 32-bit record count: 4 claims more records than the bytes hold,
// and 0xFFFFFFFF checks for overflow. The FPT header keeps its big-endian block size at bytes 6
// and 7. Byte 516 lies in the length word of the memo block at 512, and setting its high byte
// makes the length run past the file.
INSTANTIATE_TEST_SUITE_P(
    Dbf, DamagedTables,
    ::testing::Values(
        Damage{"Short", [](QByteArray& d, QByteArray&) { d.truncate(20); }, "nagłówek"},
        Damage{"HeaderPastEnd", [](QByteArray& d, QByteArray&) { setLe16(d, 8, 60000); }, "nagłówek"},
        Damage{"NoFieldEnd", [](QByteArray& d, QByteArray&) { d[32 + 5 * 32] = 'X'; }, "nagłówek"},
        Damage{"FieldPastRecord", [](QByteArray& d, QByteArray&) { d[32 + 16] = char(200); }, "nagłówek"},
        Damage{"ZeroRecordLength", [](QByteArray& d, QByteArray&) { setLe16(d, 10, 0); }, "nagłówek"},
        Damage{"CountPastEnd", [](QByteArray& d, QByteArray&) { setLe32(d, 4, 4); }, "liczba rekordów"},
        Damage{"HugeCount", [](QByteArray& d, QByteArray&) { setLe32(d, 4, 0xFFFFFFFFu); }, "liczba rekordów"},
        Damage{"TruncatedRecords", [](QByteArray& d, QByteArray&) { d.chop(10); }, "liczba rekordów"},
        Damage{"MemoBlockPastEnd", [](QByteArray& d, QByteArray&) { setFirstMemoCell(d, "      9999"); }, "notatek"},
        Damage{"MemoLengthPastEnd", [](QByteArray&, QByteArray& m) { m[512 + 4] = char(0x7F); }, "notatek"},
        Damage{"MemoBlockSizeZero", [](QByteArray&, QByteArray& m) { m[6] = 0, m[7] = 0; }, "notatek"},
        Damage{"MemoReferenceNotANumber", [](QByteArray& d, QByteArray&) { setFirstMemoCell(d, "     12x45"); },
               "notatek"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DbfTable, EveryTruncationIsRefusedOrReadWithinBounds) {
    const DbfWriter w = sample(MemoFormat::Dbt4);
    const QByteArray dbf = w.dbf(), memo = w.memo();
    // Every table prefix at least two bytes short of the full length must be refused.
    for (qsizetype n = 0; n < dbf.size() - 1; ++n)
        EXPECT_FALSE(Table::fromBytes(dbf.left(n), memo)) << n;
    // A truncated memo may still open, since references can be checked only when they are read.
    // Every memo must then read without going out of bounds; the text itself is not compared.
    for (qsizetype n = 0; n < memo.size(); ++n) {
        std::optional<Table> t = Table::fromBytes(dbf, memo.left(n));
        if (!t) continue;
        for (bool ok = t->goTop(); ok; ok = t->skip()) (void)t->memo(u"OPIS");
    }
}

// Many records pointing into one memo file whose dBase III memos end early, late, past
// several 512-byte stretches, or never: each reads up to its own terminator or the file's end.
TEST(DbfTable, ManyReferencesIntoUnterminatedMemos) {
    constexpr int kBlock = 64;
    QByteArray memo(512, '\0');
    // The dBase IV memo header keeps its block size at byte 20. With 64-byte blocks, block 8
    // starts at 512, right after the header.
    qToLittleEndian<quint16>(kBlock, memo.data() + 20);
    const auto put = [&memo](int block, const QByteArray& bytes) {
        // Pads with 'z' up to the block start, so the gaps between memos contain no terminator.
        if (memo.size() < block * kBlock) memo.append(QByteArray(block * kBlock - memo.size(), 'z'));
        memo.replace(block * kBlock, bytes.size(), bytes);
    };
    put(8, QByteArray(10, 'A') + '\x1A');   // ends in its block
    put(9, "BBBBB\x1A");                     // same stretch, after block 8's terminator
    put(10, QByteArray(1000, 'C') + '\x1A'); // runs over a stretch without a terminator
    put(30, "DDD\x1A");                      // after block 10's terminator, in its stretch
    put(32, QByteArray(5000, 'E'));          // never ends
    // Counts whole blocks. Block 32 starts at 2048 and holds 5000 bytes, so the file is 7048 bytes
    // and blocks is 110.
    const int blocks = int(memo.size()) / kBlock;

    DbfWriter w({{"OPIS", 'M', 10}}, MemoFormat::Dbt4);
    constexpr int kRecords = 3000;
    for (int r = 0; r < kRecords; ++r) w.row({QString()});
    QByteArray dbf = w.dbf();
    const int header = qFromLittleEndian<quint16>(dbf.constData() + 8);
    // Cycles the records through blocks 8 to blocks-1. Many references therefore start in the
    // middle of another memo's text, and each block is referenced many times.
    const auto blockOf = [blocks](int r) { return 8 + r % (blocks - 8); };
    // Each record is 11 bytes, a flag byte plus the 10-byte cell, so record r's cell starts at
    // header + r*11 + 1.
    for (int r = 0; r < kRecords; ++r)
        dbf.replace(header + r * 11 + 1, 10, QByteArray::number(blockOf(r)).rightJustified(10, ' '));

    QString error;
    std::optional<Table> t = Table::fromBytes(dbf, memo, &error);
    ASSERT_TRUE(t) << error.toStdString();
    const struct {
        int block;
        QString text;
    } named[] = {{8, QString(10, u'A')}, {9, QStringLiteral("BBBBB")}, {10, QString(1000, u'C')},
                 {30, QStringLiteral("DDD")}, {32, QString(5000, u'E')}};
    for (const auto& n : named) {
        // Record b-8+1 refers to block b, so block 30 is reached from record 23.
        ASSERT_TRUE(t->goTo(n.block - 8 + 1));
        EXPECT_EQ(t->memo(u"OPIS"), n.text) << n.block;
    }
    for (int r = 0; r < kRecords; ++r) {
        ASSERT_TRUE(t->goTo(r + 1));
        const qsizetype at = qsizetype(blockOf(r)) * kBlock;
        // The expected text runs from the block start to the next 0x1A, or to the end of the file
        // when there is none.
        const qsizetype end = memo.indexOf('\x1A', at);
        const QString expected = QString::fromLatin1(memo.mid(at, (end < 0 ? memo.size() : end) - at));
        ASSERT_EQ(t->memo(u"OPIS"), expected) << "block " << blockOf(r);
    }
}

// Shapelib reads what our fixtures write, and we read what shapelib writes.
TEST(DbfTable, AgreesWithShapelib) {
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours"));
    DbfWriter({{"NAZWA", 'C', 20}, {"KWOTA", 'N', 12, 2}, {"RYCZALT", 'L', 1}, {"DATA", 'D', 8}})
        .row({QStringLiteral("Kowalski"), QStringLiteral("12.50"), QStringLiteral("T"), QStringLiteral("20191231")})
        .row({QStringLiteral("Usunięty"), QStringLiteral("1")}, true)
        .row({QStringLiteral("Nowak"), QStringLiteral("-3.00"), QStringLiteral("F"), QString()})
        .write(ours);
    // Shapelib numbers records and fields from 0, while recNo numbers from 1.
    DBFHandle h = DBFOpen((ours + QStringLiteral(".dbf")).toLocal8Bit().constData(), "rb");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(DBFGetRecordCount(h), 3);
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 0), "Kowalski");
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 1), 12.5);
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 3), "20191231");
    EXPECT_TRUE(DBFIsRecordDeleted(h, 1));
    EXPECT_FALSE(DBFIsRecordDeleted(h, 2));
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 2, 1), -3.0);
    EXPECT_EQ(*DBFReadLogicalAttribute(h, 2, 2), 'F');
    DBFClose(h);

    const QString theirs = dir.filePath(QStringLiteral("theirs.dbf"));
    h = DBFCreateEx(theirs.toLocal8Bit().constData(), "LDID/100");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(DBFAddField(h, "IMIE", FTString, 15, 0), 0);
    ASSERT_EQ(DBFAddField(h, "UDZIAL01", FTDouble, 8, 2), 1);
    ASSERT_EQ(DBFAddNativeFieldType(h, "AKTYWNY", 'L', 1, 0), 2);
    ASSERT_EQ(DBFAddNativeFieldType(h, "OD", 'D', 8, 0), 3);
    // The name is written as Cp852 bytes, so reading IMIE back as "Łucja" needs the reader to
    // decode with that code page.
    const QByteArray name = suite::encode(QStringLiteral("Łucja"), suite::CodePage::Cp852);
    for (int r = 0; r < 3; ++r) {
        DBFWriteStringAttribute(h, r, 0, r == 1 ? "Skreślony" : name.constData());
        DBFWriteDoubleAttribute(h, r, 1, r == 2 ? 0.25 : 50);
        DBFWriteLogicalAttribute(h, r, 2, r == 0 ? 'T' : 'F');
        char day[] = "20190101";
        // Writes the 8 date characters as they are, bypassing shapelib's conversion.
        DBFWriteAttributeDirectly(h, r, 3, day);
    }
    // Record index 1 is our record 2, so skip from record 1 must land on recNo 3.
    DBFMarkRecordDeleted(h, 1, 1);
    DBFClose(h);

    QString error;
    std::optional<Table> t = Table::open(theirs, &error);
    ASSERT_TRUE(t) << error.toStdString();
    ASSERT_EQ(t->recordCount(), 3);
    ASSERT_TRUE(t->goTop());
    EXPECT_EQ(t->text(u"IMIE").trimmed(), QStringLiteral("Łucja"));
    EXPECT_EQ(t->number(u"UDZIAL01"), 50_dec);
    EXPECT_TRUE(t->logical(u"AKTYWNY"));
    EXPECT_EQ(t->date(u"OD"), QDate(2019, 1, 1));
    ASSERT_TRUE(t->skip());
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(t->number(u"UDZIAL01"), 0.25_dec);
}

} // namespace
