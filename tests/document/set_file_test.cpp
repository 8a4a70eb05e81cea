/*
 * Tests the set file: encoding a header and records into bytes and back, refusing malformed input
 * with a reason, reading a missing file, a save that cannot create its file, and saves cut short
 * by killing the writing process. Bad inputs are either cut from a good encoding or built by
 * container, which writes a chosen CBOR body after an eight-byte prefix.
 */
#include "DocumentTestSupport.h"

#include "document/SetFile.h"

#include <QCborStreamWriter>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using document::OdczytPliku;
using document::ZestawFormularzy;
using suite::Value;

// A header with every text field filled, shared by the round trip and the comparison test.
ZestawFormularzy header() {
    ZestawFormularzy h;
    h.Nazwa = QString::fromUtf8("Kowalski Jan 2019");
    h.Plik = "/dom/jan/zestaw.pit";
    h.dataModyfikacji = "20200410";
    h.dataUtworzenia = "20200301";
    return h;
}

// Texts, an integer, a boolean and a Decimal, so the round trip covers several kinds of Value.
Value::Array records() { return {Value("Wersja"), Value(20), Value("2019"), Value(true), Value(suite::Decimal(12))}; }

// The container around arbitrary parts, for files a faulty or hostile writer made.
QByteArray container(const char* magic, std::function<void(QCborStreamWriter&)> body) {
    // Nothing here checks the body, so a body may declare more elements than it writes; the magic
    // is prefixed after the body is written.
    QByteArray out;
    QCborStreamWriter w(&out);
    body(w);
    return magic + out;
}

TEST(SetFile, HeaderAndRecordsComeBackUnchanged) {
    const QByteArray bytes = document::zakodujPlikZestawu(header(), records());
    // Encoding is deterministic: the same header and records give the same bytes.
    EXPECT_EQ(bytes, document::zakodujPlikZestawu(header(), records()));
    const OdczytPliku r = document::odkodujPlikZestawu(bytes);
    ASSERT_TRUE(r.ok()) << r.opis.toStdString();
    EXPECT_EQ(r.zawartosc.naglowek, header());
    EXPECT_EQ(r.zawartosc.rekordy, records());
}

TEST(SetFile, FreshHeaderComparesByNameAndDatesOnly) {
    ZestawFormularzy h;
    // A default header's Ciag is a fixed text, and for a filled header Ciag does not change when
    // only Plik changes.
    EXPECT_EQ(h.Ciag(), "Zestaw formularzy podatkowych");
    ZestawFormularzy moved = header();
    moved.Plik = "/inne/miejsce.pit";
    EXPECT_EQ(moved.Ciag(), header().Ciag());
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    OdczytPliku::Blad blad;
};

class SetFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(SetFileRefuses, WithItsReason) {
    const OdczytPliku r = document::odkodujPlikZestawu(GetParam().bytes);
    EXPECT_EQ(r.blad, GetParam().blad);
    // Every refusal must carry a non-empty description and no records, never a partial read.
    EXPECT_FALSE(r.opis.isEmpty());
    EXPECT_TRUE(r.zawartosc.rekordy.isEmpty());
}

QByteArray good() { return document::zakodujPlikZestawu(header(), records()); }

// The prefix is eight bytes, so left(8) is the prefix alone and mid(8) is the body.
const BadFile kBadFiles[] = {
    {"Empty", QByteArray(), OdczytPliku::Blad::Pusty},
    {"OtherMagic", "XXZESTAW" + good().mid(8), OdczytPliku::Blad::Uszkodzony},
    {"OnlyMagic", good().left(8), OdczytPliku::Blad::Uszkodzony},
    {"Truncated", good().left(good().size() - 3), OdczytPliku::Blad::Uszkodzony},
    {"Trailing", good() + QByteArray(1, '\0'), OdczytPliku::Blad::Uszkodzony},
    {"NewerVersion",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         // A version above kWersjaPlikuZestawu is reported as Nowszy even though the body after it
         // has another shape, so the version is judged before the rest.
         w.startArray(3);
         w.append(quint64(document::kWersjaPlikuZestawu + 1));
         w.append(QStringLiteral("cokolwiek"));
         w.append(QStringLiteral("w nowym układzie"));
         w.endArray();
     }),
     OdczytPliku::Blad::Nowszy},
    {"VersionZero",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         w.startArray(3);
         // Version 0 counts as damage, not as a newer file.
         w.append(quint64(0));
         w.endArray();
     }),
     OdczytPliku::Blad::Uszkodzony},
    {"HeaderOfFourTexts",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         // The accepted shape, as the later cases build it, is a three-element array: version 1, a
         // header of five texts and an array of records. Each of these cases breaks one part of
         // it.
         w.startArray(3);
         w.append(quint64(1));
         w.startArray(4);
         for (int i = 0; i < 4; ++i)
             w.append(QStringLiteral("x"));
         w.endArray();
         w.startArray(0);
         w.endArray();
         w.endArray();
     }),
     OdczytPliku::Blad::Uszkodzony},
    {"HeaderWithANumber",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         w.startArray(3);
         w.append(quint64(1));
         w.startArray(5);
         for (int i = 0; i < 4; ++i)
             w.append(QStringLiteral("x"));
         w.append(7);
         w.endArray();
         w.startArray(0);
         w.endArray();
         w.endArray();
     }),
     OdczytPliku::Blad::Uszkodzony},
    {"RecordsNested",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         w.startArray(3);
         w.append(quint64(1));
         w.startArray(5);
         for (int i = 0; i < 5; ++i)
             w.append(QStringLiteral("x"));
         w.endArray();
         w.startArray(1);
         w.startArray(0);
         w.endArray();
         w.endArray();
         w.endArray();
     }),
     OdczytPliku::Blad::Uszkodzony},
    {"HugeRecordCount",
     container("TXZESTAW", [](QCborStreamWriter& w) {
         w.startArray(3);
         w.append(quint64(1));
         w.startArray(5);
         for (int i = 0; i < 5; ++i)
             w.append(QStringLiteral("x"));
         w.endArray();
         // Declares 2^40 records and writes none; the reader has to refuse this as damage.
         w.startArray(quint64(1) << 40);
     }),
     OdczytPliku::Blad::Uszkodzony},
};

INSTANTIATE_TEST_SUITE_P(Inputs, SetFileRefuses, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetFile, MissingFileIsAReadError) {
    QTemporaryDir dir;
    // The name does not exist in a fresh temporary directory, so reading reports Odczyt.
    EXPECT_EQ(document::czytajPlikZestawu(dir.filePath("brak.pit")).blad, OdczytPliku::Blad::Odczyt);
}

TEST(SetFile, FailedWriteReportsAndLeavesNoFile) {
    QTemporaryDir dir;
    QString why;
    // The directory brak is never created, so the save fails, and it must fill in the reason and
    // leave no file at the target path.
    EXPECT_FALSE(document::zapiszPlikZestawu(dir.filePath("brak/zestaw.pit"), good(), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("brak/zestaw.pit")));
}

// A process killed at a random point while it saves, again and again, leaves the old or the
// new set on disk, whole.
TEST(SetFile, KilledWhileSavingLeavesOldOrNewWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zestaw.pit");
    // Large enough that a write takes a while.
    Value::Array big;
    for (int i = 0; i < 60000; ++i)
        big.append(Value(QStringLiteral("Pozycja %1 z pewną treścią").arg(i)));
    ZestawFormularzy h1 = header(), h2 = header();
    h2.Nazwa = "Drugi";
    const QByteArray a = document::zakodujPlikZestawu(h1, big);
    big.append(Value(1));
    const QByteArray b = document::zakodujPlikZestawu(h2, big);
    ASSERT_TRUE(document::zapiszPlikZestawu(path, a));

    // A fixed seed makes the kill delays repeat from run to run.
    QRandomGenerator rng(20191);
    int sawNew = 0;
    for (int round = 0; round < 25; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child saves without end and only SIGKILL stops it.
        if (child == 0) {
            // Tells the parent once the first save (the new set) is complete, then goes on.
            for (int i = 0;; ++i) {
                document::zapiszPlikZestawu(path, i % 2 ? a : b);
                if (i == 0) (void)!write(done[1], "x", 1);
            }
        }
        close(done[1]);
        pollfd wait{done[0], POLLIN, 0};
        // Waits at most ten seconds for the signal, then kills after a random delay of 0 to 20 ms,
        // so the kill lands at varying points of a save.
        poll(&wait, 1, 10000);
        close(done[0]);
        usleep(useconds_t(rng.bounded(0, 20000)));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child before reading ensures that no save is still running.
        waitpid(child, &status, 0);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        if (now == b) ++sawNew;
    }
    // At least one round must find the new set on disk, so the child's saves do replace the file.
    EXPECT_GT(sawNew, 0);
}

} // namespace
