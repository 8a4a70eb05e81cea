// Writing dBase tables in place while others use them: appends and updates read back by the
// reader, refused values, queries with bound values, and locks between open files and
// between processes.
#include "suite/dbf/TableFile.h"
#include "tests/support/DbfWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using suite::Decimal;
using suite::Value;
using suite::dbf::Equals;
using suite::dbf::MemoFormat;
using suite::dbf::Table;
using suite::dbf::TableFile;
using testsupport::DbfWriter;
using namespace suite::literals;

// A record is 40 bytes: the deletion flag plus the widths 12, 8, 1, 8 and 10. KWOTA keeps two
// decimals.
const std::vector<testsupport::DbfField> kWritableFields = {
    {"NAZWA", 'C', 12}, {"KWOTA", 'N', 8, 2}, {"AKTYWNY", 'L', 1}, {"DATA", 'D', 8}, {"OPIS", 'M', 10}};

class TableFileTest : public ::testing::Test {
protected:
    // Writes three records, the second marked deleted and the third with trailing blanks. It
    // returns the path without extension, and ".dbf" is added when the bytes are read.
    QString write(MemoFormat memo = MemoFormat::Dbt3) {
        DbfWriter w(kWritableFields, memo);
        w.row({QStringLiteral("Łódź"), QStringLiteral("12.50"), QStringLiteral("T"), QStringLiteral("20190315"),
               QStringLiteral("pierwsza notatka")});
        w.row({QStringLiteral("usunięty"), QStringLiteral("1"), QStringLiteral("F"), QString(), QString()}, true);
        w.row({QStringLiteral("Kraków  "), QStringLiteral("-3"), QStringLiteral("F"), QString(), QString()});
        const QString base = dir_.filePath(QStringLiteral("TABELA"));
        w.write(base);
        return base;
    }
    // A failed open is reported with its error but still returns null, so callers assert before
    // use.
    static std::unique_ptr<TableFile> open(const QString& base) {
        QString error;
        std::unique_ptr<TableFile> t = TableFile::open(base, &error);
        EXPECT_TRUE(t) << error.toStdString();
        return t;
    }
    // An unreadable file gives empty bytes, which then fails the comparison that uses them.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Removed with its files when the fixture ends.
    QTemporaryDir dir_;
};

class TableFileMemo : public TableFileTest, public ::testing::WithParamInterface<MemoFormat> {};

TEST_P(TableFileMemo, AppendAndUpdateAreReadBackWithTheHeaderRight) {
    const QString base = write(GetParam());
    std::unique_ptr<TableFile> t = open(base);
    ASSERT_TRUE(t);
    QString error;
    // Number 4 follows the three written records, the deleted one included.
    const int rec = t->append(&error);
    ASSERT_EQ(rec, 4) << error.toStdString();
    const struct {
        const char* field;
        Value value;
    } writes[] = {{"NAZWA", QStringLiteral("Żółć")},
                  {"KWOTA", 1234.5_dec},
                  {"AKTYWNY", true},
                  {"DATA", QDate(2019, 12, 31)},
                  {"OPIS", QStringLiteral("nowa notatka\r\ndruga linia")}};
    for (const auto& w : writes) EXPECT_TRUE(t->write(rec, QString::fromLatin1(w.field), w.value, &error)) << error.toStdString();
    // Append leaves the new record locked; it is released once its fields are written.
    t->unlockRecord(rec);
    // An update in place of the first record's memo and amount.
    EXPECT_TRUE(t->write(1, u"OPIS", QStringLiteral("zmieniona"), &error)) << error.toStdString();
    // An empty value clears the number, which reads back as a default Decimal.
    EXPECT_TRUE(t->write(1, u"KWOTA", Value(), &error));
    // Closes the writer before the reader opens the file.
    t.reset();

    std::optional<Table> r = Table::open(base, &error);
    ASSERT_TRUE(r) << error.toStdString();
    EXPECT_EQ(r->recordCount(), 4);
    const QByteArray dbf = bytes(base + ".dbf");
    const QDate today = QDate::currentDate();
    // Header bytes 1 to 3 hold the year since 1900, the month and the day; the cast reads the year
    // byte as unsigned.
    EXPECT_EQ(QDate(1900 + quint8(dbf[1]), dbf[2], dbf[3]), today) << "the header's date of the last change";
    EXPECT_EQ(dbf.right(1), QByteArray("\x1A")) << "the end mark follows the new record";

    ASSERT_TRUE(r->goTo(4));
    // Text comes back padded to the field width of 12.
    EXPECT_EQ(r->text(u"NAZWA"), QStringLiteral("Żółć").leftJustified(12));
    EXPECT_EQ(r->number(u"KWOTA"), 1234.5_dec);
    EXPECT_TRUE(r->logical(u"AKTYWNY"));
    EXPECT_EQ(r->date(u"DATA"), QDate(2019, 12, 31));
    EXPECT_EQ(r->memo(u"OPIS"), QStringLiteral("nowa notatka\r\ndruga linia"));
    ASSERT_TRUE(r->goTo(1));
    EXPECT_EQ(r->memo(u"OPIS"), QStringLiteral("zmieniona"));
    EXPECT_EQ(r->number(u"KWOTA"), Decimal());
    EXPECT_EQ(r->text(u"NAZWA"), QStringLiteral("Łódź").leftJustified(12)) << "other fields stay";
    ASSERT_TRUE(r->goTo(3));
    EXPECT_EQ(r->number(u"KWOTA"), Decimal(-3)) << "other records stay";
}

INSTANTIATE_TEST_SUITE_P(Dbf, TableFileMemo, ::testing::Values(MemoFormat::Dbt3, MemoFormat::Dbt4, MemoFormat::Fpt));

// A crash after the record was written but before the header's count: the table opens with
// its old count, and the next append takes the same place.
TEST_F(TableFileTest, AppendCutShortBeforeTheCountLeavesAReadableTable) {
    const QString base = write();
    const QByteArray before = bytes(base + ".dbf");
    // The temporary closes at the end of the statement, leaving record 4 appended and the count
    // raised.
    ASSERT_EQ(open(base)->append(), 4);
    QByteArray cut = bytes(base + ".dbf");
    // Forty bytes for the new record, with the end mark moved behind it.
    ASSERT_EQ(cut.size(), before.size() + 1 + 12 + 8 + 1 + 8 + 10);
    // Bytes 4 to 7 hold the record count; putting the old ones back makes the header leave out
    // record 4.
    cut.replace(4, 4, before.mid(4, 4)); // the count as it was
    DbfWriter::put(base + ".dbf", cut);

    QString error;
    std::optional<Table> r = Table::open(base, &error);
    ASSERT_TRUE(r) << error.toStdString();
    EXPECT_EQ(r->recordCount(), 3);
    std::unique_ptr<TableFile> t = open(base);
    EXPECT_EQ(t->append(), 4);
    // The same size as the cut file, so the new record took the place of the one the count did not
    // cover.
    EXPECT_EQ(bytes(base + ".dbf").size(), cut.size()) << "written over the cut-short record";
    r = Table::open(base, &error);
    ASSERT_TRUE(r) << error.toStdString();
    EXPECT_EQ(r->recordCount(), 4);
}

TEST_F(TableFileTest, RefusedValuesLeaveTheFileAsItWas) {
    const QString base = write();
    std::unique_ptr<TableFile> t = open(base);
    ASSERT_TRUE(t);
    const QByteArray before = bytes(base + ".dbf");
    const struct {
        const char* field;
        Value value;
        int rec;
        const char* message;
    } cases[] = {
        {"NAZWA", QStringLiteral("trzynaście zn"), 1, "tekst jest dłuższy niż pole"},
        {"KWOTA", 123456.7_dec, 1, "liczba nie mieści się w polu"},
        {"KWOTA", true, 1, "tylko liczby"},
        {"AKTYWNY", QStringLiteral("T"), 1, "tylko wartość logiczną"},
        {"DATA", QStringLiteral("20190101"), 1, "tylko datę"},
        {"NAZWA", 5, 1, "tylko tekst"},
        {"BRAK", QStringLiteral("x"), 1, "nie ma pola BRAK"},
        {"NAZWA", QStringLiteral("x"), 9, "nie ma rekordu 9"},
    };
    // Each value is refused for its own reason. For example, 123456.7 needs "123456.70", nine
    // characters in the 8-wide KWOTA, and "trzynaście zn" has 13 characters for NAZWA's 12.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QString error;
        EXPECT_FALSE(t->write(c.rec, QString::fromLatin1(c.field), c.value, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
    }
    // Checked after all eight refusals, byte for byte against the file before them.
    EXPECT_EQ(bytes(base + ".dbf"), before);
}

TEST_F(TableFileTest, QueriesCompareBoundValuesByTheFieldsType) {
    const QString base = write();
    std::unique_ptr<TableFile> t = open(base);
    ASSERT_TRUE(t);
    const struct {
        const char* name;
        std::vector<Equals> where;
        std::vector<int> found;
    } cases[] = {
        {"trailing blanks on both sides", {{"NAZWA", QStringLiteral("Kraków    ")}}, {3}},
        {"case kept", {{"NAZWA", QStringLiteral("kraków")}}, {}},
        {"leading blanks count", {{"NAZWA", QStringLiteral(" Kraków")}}, {}},
        {"number", {{"KWOTA", 12.5_dec}}, {1}},
        {"number as text", {{"KWOTA", QStringLiteral("-3.00")}}, {3}},
        {"logical and date", {{"AKTYWNY", true}, {"DATA", QDate(2019, 3, 15)}}, {1}},
        {"both must hold", {{"AKTYWNY", false}, {"NAZWA", QStringLiteral("Łódź")}}, {}},
        {"deleted records never match", {{"NAZWA", QStringLiteral("usunięty")}}, {}},
        {"no such field", {{"BRAK", QStringLiteral("x")}}, {}},
        {"a quote is only a character", {{"NAZWA", QStringLiteral("Łódź' OR '1'='1")}}, {}},
        {"no condition", {}, {1, 3}},
    };
    // Record 2 is deleted, so a query with no condition yields 1 and 3. The stored "Kraków  "
    // matches with trailing blanks ignored on both sides, while case and leading blanks count. A
    // number field also matches text that reads as the same number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t->select(c.where), c.found);
    }
    // A record another writer appends is found by the next query.
    std::unique_ptr<TableFile> other = open(base);
    // A second open file appends, and t finds the record on its next select without being
    // reopened.
    const int rec = other->append();
    ASSERT_EQ(rec, 4);
    ASSERT_TRUE(other->write(rec, u"NAZWA", QStringLiteral("Kraków")));
    EXPECT_EQ(t->select({{"NAZWA", QStringLiteral("Kraków")}}), (std::vector<int>{3, 4}));
    // Values come back padded to the field width.
    EXPECT_EQ(t->value(4, u"NAZWA"), Value(QStringLiteral("Kraków").leftJustified(12)));
}

TEST_F(TableFileTest, LocksHoldBetweenOpenFilesOfOneProcess) {
    const QString base = write();
    std::unique_ptr<TableFile> a = open(base), b = open(base);
    ASSERT_TRUE(a && b);

    // With false, each lock is tried once and refused rather than waited for.
    ASSERT_TRUE(a->lockRecord(1, false));
    EXPECT_FALSE(b->lockRecord(1, false)) << "a record held by another open file";
    EXPECT_TRUE(b->lockRecord(3, false)) << "another record is free";
    EXPECT_FALSE(b->lockTable(false)) << "the table while a record is held elsewhere";
    b->unlockRecord(3);
    a->unlockRecord(1);

    ASSERT_TRUE(a->lockTable(false));
    // Opening and closing the table again in this process keeps the lock.
    open(base).reset();
    EXPECT_FALSE(b->lockRecord(3, false));
    EXPECT_FALSE(b->lockTable(false));
    // The holder appends and releases the new record without opening the table to others.
    const int rec = a->append();
    ASSERT_EQ(rec, 4);
    a->unlockRecord(rec);
    // The record is unlocked, but the table lock still keeps b out of it.
    EXPECT_FALSE(b->lockRecord(rec, false));
    a->lockRecord(1, true);
    a->unlockTable();
    EXPECT_TRUE(b->lockRecord(rec, false)) << "the table lock is gone";
    EXPECT_FALSE(b->lockRecord(1, false)) << "the record locked under the table lock stays locked";
    a->unlockRecord(1);
    EXPECT_TRUE(b->lockRecord(1, false));
}

// A table lock held by another process is waited for, and what that process wrote under it
// is read once the lock is granted.
TEST_F(TableFileTest, TableLockOfAnotherProcessIsWaitedFor) {
    const QString base = write();
    // Two pipes keep the processes in step: the child sends "L" once it holds the table, then
    // waits for "G" before writing and releasing.
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::unique_ptr<TableFile> t = TableFile::open(base);
        char c = 'x';
        // Distinct exit codes tell which step failed in the child; _exit skips the atexit handlers
        // and static destructors the child inherited from the parent.
        if (!t || !t->lockTable(true)) _exit(1);
        // The same table opened and closed again in this process: the lock stays.
        TableFile::open(base).reset();
        if (::write(fromChild[1], "L", 1) != 1 || ::read(toChild[0], &c, 1) != 1) _exit(2);
        if (!t->write(1, u"NAZWA", QStringLiteral("od drugiego"))) _exit(3);
        t->unlockTable();
        _exit(0);
    }
    char c = 0;
    // Blocks until the child holds the lock, so the refusals below cannot race its locking.
    ASSERT_EQ(::read(fromChild[0], &c, 1), 1);
    std::unique_ptr<TableFile> t = open(base);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->lockTable(false));
    EXPECT_FALSE(t->lockRecord(1, false));

    std::atomic<bool> granted = false;
    QString seen;
    std::thread waiter([&] {
        // Blocks until the child, told to go on just below, writes and releases the table.
        granted = t->lockTable(true);
        // Called before reading, so the child's write made under its lock is picked up.
        t->refresh();
        seen = t->value(1, u"NAZWA").toText();
    });
    ASSERT_EQ(::write(toChild[1], "G", 1), 1);
    waiter.join();
    int status = -1;
    // Reaps the child; exit status 0 means every step up to releasing the table succeeded.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(granted);
    // Trimmed because the value comes back padded to 12.
    EXPECT_EQ(seen.trimmed(), QStringLiteral("od drugiego"));
    // The parent closes all four pipe ends; the child left through _exit.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
}

} // namespace
