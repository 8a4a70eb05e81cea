/*
 * Drives the set controller (Serializator) as the main window would, through a Controller wired to
 * a form tree, a title setter, a recording form opener, an enable callback, a fixed date and a
 * new-set wizard. Tests run Nowy, Zapisz, ZapiszJako, Zamknij and Otworz on files in a temporary
 * directory, and check the dialogs shown, the window title, the tree, the form types opened and
 * the header dates. Scripted answers and file names are queued before the call that uses them.
 * env.shown() also clears the record, so each check sees only the dialogs of its own step.
 */
#include "DocumentTestSupport.h"
#include "editions/2018/Edition2018.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "document/SetFile.h"
#include "forms/engine/data/FormularzDane.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using document::Akcja;
using document::Serializator;
using engine::FormularzZestawienie;
using suite::Answer;

// Expected dialog lines carry the kind letter that Env::shown puts in front of the text.
const char* const kSaved = "I: Pomyślnie zapisano zestaw deklaracji podatkowych.";
const char* const kCloseQuestion = "Q: Czy przed zamknięciem zestawienia chcesz zapisać zmiany?";

// A controller wired to a tree, a title and a recording opener, whose new-set wizard makes a
// taxpayer's PIT-37 with one PIT/O.
struct Controller {
    // Declared before s, because members are built in declaration order and s is built from
    // env.edition and env.registry.
    doctest::Env env;
    // Every file a test writes goes here and is removed with the controller.
    QTemporaryDir dir;
    document::MenuFormularzy tree;
    Serializator s{env.edition, env.registry};
    // Starts as "?" rather than empty, so a test expecting "" proves the controller actually set
    // the title.
    QString title = "?";
    QList<int> opened;
    QList<bool> buttons;
    // The default composition: person 1 files a PIT-37 with one PIT/O. Tests that need another set
    // replace this before calling Nowy.
    std::function<void(FormularzZestawienie&)> sklad = [](FormularzZestawienie& z) {
        z.lPit37[1] = true;
        z.nPit37PitO[1] = 1;
    };

    explicit Controller(const suite::Edition& e = editions::edition2019()) : env(e) {
        s.polaczOkno({[this](const QString& t) { title = t; }, &tree, {}});
        // Records the type of every form the controller asks to show and reports success, so no
        // real window opens.
        s.uruchom = [this](const Akcja& a) {
            opened << a.typ;
            return true;
        };
        s.onEnable = [this](bool on) { buttons << on; };
        // A fixed day makes header dates predictable ("20200410"); tests swap it to see dates
        // move.
        s.dzis = [] { return QDate(2020, 4, 10); };
        // The wizard builds the set in this order: an empty set, then the composition, then its
        // forms, and only then tells the controller the set was made.
        s.kreatorNowegoZestawu = [this](Serializator& c) {
            std::shared_ptr<FormularzZestawienie> z = c.nowyPustyZestaw();
            sklad(*z);
            z->StworzFormularze();
            c.utworzonoZestaw();
        };
    }
    // Reads the active set from the session, so it is null once the set is closed.
    FormularzZestawienie* set() const { return engine::session().oAktywneZestawienie.get(); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList topItems() const {
        QStringList out;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            out << tree.topLevelItem(i)->text(0);
        return out;
    }
    // A new set saved under `name`.
    void newSaved(const char* name) {
        s.Nowy();
        env.dialogs->fileNames.push_back(path(name));
        ASSERT_TRUE(s.Zapisz());
        env.shown();
    }
    // Writes an amount into the first form so the set counts as changed.
    void edit() { set()->aFormularzDane.front()->T(1, "1234.00"); }
};

TEST(Controller, NewSaveCloseOpenRoundTrip) {
    Controller c;
    c.s.Nowy();
    ASSERT_TRUE(c.set() && c.set()->Zainicjalizowany());
    EXPECT_TRUE(c.s.AktywneMenu());
    EXPECT_EQ(c.buttons.back(), true);
    EXPECT_EQ(c.topItems(), QStringList{"Pit-37"});
    // Type 2 is the PIT-37, the only return in the default set, shown right after the set is made.
    EXPECT_EQ(c.opened, QList<int>{2});
    EXPECT_EQ(c.s.Dane().dataUtworzenia, "20200410");
    EXPECT_EQ(c.title, "");
    c.edit();
    // Snapshot of the data, compared after reopening to prove the file round-trips.
    const suite::Value::Array before = c.set()->Eksportuj();

    // A new set has no file: saving asks for one even while no form is shown.
    c.env.dialogs->fileNames.push_back(c.path("zestaw.pit"));
    EXPECT_TRUE(c.s.Zapisz());
    EXPECT_EQ(c.env.shown(), (QStringList{"S: Zapisz jako", kSaved}));
    EXPECT_EQ(c.env.dialogs->suggestions, QStringList{"Zestawienie roczne 2019"});
    // With no set name the title is only the path in parentheses.
    EXPECT_EQ(c.title, "(" + c.path("zestaw.pit") + ")");
    EXPECT_EQ(c.s.Dane().dataModyfikacji, "20200410");

    // Saved and unchanged: closing asks nothing.
    EXPECT_TRUE(c.s.Zamknij());
    EXPECT_TRUE(c.env.shown().isEmpty());
    EXPECT_EQ(c.set(), nullptr);
    EXPECT_FALSE(c.s.AktywneMenu());
    EXPECT_EQ(c.buttons.back(), false);
    EXPECT_TRUE(c.topItems().isEmpty());
    EXPECT_EQ(c.title, "");

    // Cleared so only the forms shown by Otworz are counted.
    c.opened.clear();
    EXPECT_TRUE(c.s.Otworz(c.path("zestaw.pit")));
    EXPECT_TRUE(c.env.shown().isEmpty());
    ASSERT_NE(c.set(), nullptr);
    EXPECT_EQ(c.set()->Eksportuj(), before);
    EXPECT_EQ(c.s.plik(), c.path("zestaw.pit"));
    EXPECT_EQ(c.s.Dane().Plik, c.path("zestaw.pit"));
    EXPECT_EQ(c.title, "(" + c.path("zestaw.pit") + ")");
    EXPECT_EQ(c.topItems(), QStringList{"Pit-37"});
    EXPECT_EQ(c.opened, QList<int>{2});
    EXPECT_TRUE(c.s.AktywneMenu());
    EXPECT_FALSE(c.s.saZmiany());
}

TEST(Controller, EditThenCloseAsksAndCancelKeepsEverything) {
    Controller c;
    c.newSaved("zestaw.pit");
    c.edit();
    EXPECT_TRUE(c.s.saZmiany());
    FormularzZestawienie* set = c.set();
    QTreeWidgetItem* item = c.tree.topLevelItem(0);
    const QString title = c.title;

    // Cancel leaves set, tree item and title untouched; No on the next close discards the changes
    // without saving.
    c.env.dialogs->answers = {Answer::Cancel};
    EXPECT_FALSE(c.s.Zamknij());
    EXPECT_EQ(c.env.shown(), QStringList{kCloseQuestion});
    EXPECT_EQ(c.set(), set);
    EXPECT_EQ(c.tree.topLevelItem(0), item);
    EXPECT_EQ(c.title, title);
    EXPECT_TRUE(c.s.AktywneMenu());

    c.env.dialogs->answers = {Answer::No};
    EXPECT_TRUE(c.s.Zamknij());
    EXPECT_EQ(c.env.shown(), QStringList{kCloseQuestion});
    EXPECT_EQ(c.set(), nullptr);
}

// A rename marks the set changed until saved. A saved copy opened from another path is unchanged
// and titled "name (path)", but once its file is deleted the set counts as changed again.
TEST(Controller, RenamingCountsAsAChangeAndAMovedFileDoesNot) {
    Controller c;
    c.newSaved("zestaw.pit");
    c.s.zmienNazwe("Nowa nazwa");
    EXPECT_TRUE(c.s.saZmiany());
    ASSERT_TRUE(c.s.Zapisz());
    EXPECT_FALSE(c.s.saZmiany());
    ASSERT_TRUE(QFile::copy(c.path("zestaw.pit"), c.path("kopia.pit")));
    ASSERT_TRUE(c.s.Zamknij());
    ASSERT_TRUE(c.s.Otworz(c.path("kopia.pit")));
    EXPECT_FALSE(c.s.saZmiany());
    EXPECT_EQ(c.title, "Nowa nazwa (" + c.path("kopia.pit") + ")");
    // The file gone: the set counts as changed.
    ASSERT_TRUE(QFile::remove(c.path("kopia.pit")));
    EXPECT_TRUE(c.s.saZmiany());
}

TEST(Controller, YesWithoutASuccessfulSaveKeepsTheSet) {
    Controller c;
    c.s.Nowy();
    FormularzZestawienie* set = c.set();
    // Yes, then the save dialog is cancelled.
    c.env.dialogs->answers = {Answer::Yes};
    EXPECT_FALSE(c.s.Zamknij());
    EXPECT_EQ(c.env.shown(), (QStringList{kCloseQuestion, "S: Zapisz jako"}));
    EXPECT_EQ(c.set(), set);

    // Yes, then the write fails: the set stays, its header keeps its old date.
    c.s.dzis = [] { return QDate(2020, 4, 9); };
    c.env.dialogs->fileNames.push_back(c.path("zestaw.pit"));
    ASSERT_TRUE(c.s.Zapisz());
    c.env.shown();
    ASSERT_TRUE(QFile::remove(c.path("zestaw.pit")));
    // A directory put where the file was makes the next write fail.
    ASSERT_TRUE(QDir(c.path("zestaw.pit")).mkpath("."));
    c.edit();
    c.s.dzis = [] { return QDate(2020, 4, 10); };
    c.env.dialogs->answers = {Answer::Yes};
    EXPECT_FALSE(c.s.Zamknij());
    EXPECT_EQ(c.env.shown(),
              (QStringList{kCloseQuestion, "F: Wystąpił problem w trakcie zapisywania formularzy do pliku " + c.path("zestaw.pit")}));
    EXPECT_EQ(c.set(), set);
    // The failed save must not move the header date to the new day.
    EXPECT_EQ(c.s.Dane().dataModyfikacji, "20200409");
    EXPECT_EQ(c.s.plik(), c.path("zestaw.pit"));
}

struct BadFileCase {
    const char* name;
    std::function<QByteArray(const Controller&)> bytes;
    const char* message; // after the file name; empty: the newer-version text alone
};

class ControllerBadFile : public ::testing::TestWithParam<BadFileCase> {};

// Encodes a default header with the given records, for building files the reader must reject.
QByteArray fileWithRecords(suite::Value::Array records) {
    return document::zakodujPlikZestawu(document::ZestawFormularzy(), records);
}

TEST_P(ControllerBadFile, ShowsWhyAndKeepsTheOpenSet) {
    Controller c;
    c.newSaved("zestaw.pit");
    FormularzZestawienie* set = c.set();
    QTreeWidgetItem* item = c.tree.topLevelItem(0);
    const document::ZestawFormularzy header = c.s.Dane();
    const QString title = c.title;
    QFile bad(c.path("zly.pit"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(GetParam().bytes(c));
    bad.close();
    c.opened.clear();

    EXPECT_FALSE(c.s.Otworz(c.path("zly.pit")));
    // An empty message means the newer-version text alone, without the file name.
    const QString want = *GetParam().message
                             ? "F: Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku " +
                                   c.path("zly.pit") + "\n\n" + QString::fromUtf8(GetParam().message)
                             : QString::fromUtf8("F: Próba wczytania zestawienia z nowszej wersji programu.");
    EXPECT_EQ(c.env.shown(), QStringList{want});
    EXPECT_EQ(c.set(), set);
    EXPECT_EQ(c.s.Dane(), header);
    EXPECT_EQ(c.s.plik(), c.path("zestaw.pit"));
    EXPECT_EQ(c.title, title);
    EXPECT_EQ(c.tree.topLevelItem(0), item);
    EXPECT_TRUE(c.s.AktywneMenu());
    EXPECT_TRUE(c.opened.isEmpty());
    EXPECT_FALSE(c.s.saZmiany());
}

const BadFileCase kBadFileCases[] = {
    {"Empty", [](const Controller&) { return QByteArray(); }, "Plik jest pusty."},
    {"Corrupt",
     [](const Controller& c) {
         QFile f(c.path("zestaw.pit"));
         f.open(QIODevice::ReadOnly);
         // The first 200 bytes of a real saved file: a cut-off file.
         return f.readAll().left(200);
     },
     "Plik jest uszkodzony lub nie jest plikiem zestawienia."},
    {"NewerStream", [](const Controller&) { return fileWithRecords({"Wersja", 21, "2020"}); }, ""},
    {"MalformedStream",
     [](const Controller&) { return fileWithRecords({"Wersja", 20, "2019", true, false, true}); },
     "Zapis zestawienia jest uszkodzony: sposób rozliczenia poza dopuszczalnym zakresem."},
};

INSTANTIATE_TEST_SUITE_P(Files, ControllerBadFile, ::testing::ValuesIn(kBadFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Controller, OlderYearFileOpensWithoutAFileName) {
    Controller c;
    c.newSaved("zestaw.pit");
    c.s.zmienNazwe("Rok 2018");
    ASSERT_TRUE(c.s.Zapisz());
    c.env.shown();
    // The same set as a file of the year before.
    const document::OdczytPliku read = document::czytajPlikZestawu(c.path("zestaw.pit"));
    ASSERT_TRUE(read.ok());
    suite::Value::Array records = read.zawartosc.rekordy;
    // The third record holds the year, as in the "Wersja", version, year order of the cases above.
    records[2] = suite::Value("2018");
    ASSERT_TRUE(document::zapiszPlikZestawu(c.path("stary.pit"),
                                            document::zakodujPlikZestawu(read.zawartosc.naglowek, records)));
    ASSERT_TRUE(c.s.Zamknij());

    ASSERT_TRUE(c.s.Otworz(c.path("stary.pit")));
    const QStringList shown = c.env.shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("I: ")) << shown[0].toStdString();
    // A set read from the year before keeps no file name, so it cannot be saved over the old file.
    EXPECT_EQ(c.s.plik(), std::nullopt);
    EXPECT_EQ(c.s.Dane().Plik, "");
    EXPECT_EQ(c.title, "Rok 2018");
    // The older file is never overwritten: the next save asks.
    c.env.dialogs->fileNames.push_back(c.path("nowy.pit"));
    ASSERT_TRUE(c.s.Zapisz());
    EXPECT_EQ(c.env.shown(), (QStringList{"S: Zapisz jako", kSaved}));
}

TEST(Controller, CancelledOpenDialogKeepsTheSet) {
    Controller c;
    c.newSaved("zestaw.pit");
    FormularzZestawienie* set = c.set();
    // Without a path Otworz shows the open dialog; nothing is queued, so it is cancelled.
    EXPECT_FALSE(c.s.Otworz());
    EXPECT_EQ(c.env.shown(), QStringList{"O: Otwórz"});
    EXPECT_EQ(c.set(), set);
}

// Without a queued name each save-as is cancelled, but it still records the proposal. That
// proposal is the default name, then surname, first name and year once entries 3 and 4 of person 1
// are set, and after a save the file's path.
TEST(Controller, SaveAsProposals) {
    Controller c;
    c.s.Nowy();
    EXPECT_FALSE(c.s.ZapiszJako());
    c.set()->aDaneOsobowe[1][3] = "Kowalski";
    c.set()->aDaneOsobowe[1][4] = "Jan";
    EXPECT_FALSE(c.s.ZapiszJako());
    c.env.dialogs->fileNames.push_back(c.path("a.pit"));
    ASSERT_TRUE(c.s.ZapiszJako());
    EXPECT_FALSE(c.s.ZapiszJako());
    EXPECT_EQ(c.env.dialogs->suggestions,
              (QStringList{"Zestawienie roczne 2019", "Kowalski Jan 2019", "Kowalski Jan 2019", c.path("a.pit")}));
}

// A second save on the same day leaves the header string as it was; a save on another day rewrites
// it with the new modification date.
TEST(Controller, SavingTwiceOnOneDayKeepsTheHeader) {
    Controller c;
    c.newSaved("zestaw.pit");
    const QString ciag = c.s.Dane().Ciag();
    ASSERT_TRUE(c.s.Zapisz());
    EXPECT_EQ(c.s.Dane().Ciag(), ciag);
    c.s.dzis = [] { return QDate(2020, 4, 11); };
    ASSERT_TRUE(c.s.Zapisz());
    EXPECT_NE(c.s.Dane().Ciag(), ciag);
    EXPECT_EQ(c.s.Dane().dataModyfikacji, "20200411");
}

struct FirstReturnCase {
    const char* name;
    int nSklada;
    std::function<void(FormularzZestawienie&)> sklad;
    int typ;
};

class ControllerFirstReturn : public ::testing::TestWithParam<FirstReturnCase> {};

// Each composition is saved, closed and reopened in both editions, and only the form type in typ
// may be shown on opening.
TEST_P(ControllerFirstReturn, IsShownAfterOpening) {
    for (const suite::Edition* e : {&editions::edition2019(), &editions::edition2018()}) {
        Controller c(*e);
        c.sklad = [&](FormularzZestawienie& z) {
            z.nSklada = GetParam().nSklada;
            GetParam().sklad(z);
        };
        c.newSaved("zestaw.pit");
        ASSERT_TRUE(c.s.Zamknij());
        c.opened.clear();
        ASSERT_TRUE(c.s.Otworz(c.path("zestaw.pit")));
        EXPECT_EQ(c.opened, QList<int>{GetParam().typ}) << e->year;
    }
}

// A set with both PIT-36 and PIT-37 shows type 1, not the PIT-37's 2. A set where only the spouse
// files (mode 3) shows type 12.
const FirstReturnCase kFirstReturns[] = {
    {"Pit36BeforePit37", 1, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit37[1] = true; }, 1},
    {"Pit39Only", 1, [](FormularzZestawienie& z) { z.lPit39[1] = true; }, 18},
    {"Pit36LOnly", 1, [](FormularzZestawienie& z) { z.lPit36L[1] = true; }, 12},
    {"OnlyTheSpouseFiles", 3, [](FormularzZestawienie& z) { z.lPit37[2] = true; }, 12},
};

INSTANTIATE_TEST_SUITE_P(Sets, ControllerFirstReturn, ::testing::ValuesIn(kFirstReturns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Controller, TreeActionsRunOnlyWhileTheSetIsActive) {
    Controller c;
    c.s.Nowy();
    c.opened.clear();
    // The tree is rebuilt while the controller is disabled. Selecting the PIT-37 then opens
    // nothing, and after enabling, selecting the PIT/O opens type 4.
    c.s.wlacz(false);
    c.s.stworzMenu();
    EXPECT_FALSE(c.s.AktywneMenu());
    QTreeWidgetItem* pit37 = c.tree.topLevelItem(0)->child(0);
    QTreeWidgetItem* pitO = c.tree.topLevelItem(0)->child(1);
    c.tree.setCurrentItem(pit37);
    EXPECT_TRUE(c.opened.isEmpty());
    c.s.wlacz(true);
    c.tree.setCurrentItem(pitO);
    EXPECT_EQ(c.opened, QList<int>{4});
}

// Saving, checking for changes and opening, with the wait notices each edition shows.
TEST(Controller, WaitNoticesOfEachEdition) {
    struct Row {
        const suite::Edition* edition;
        QStringList save, check, reopen;
        const char* proposed;
        int noticeAtOpenFailure;
    };
    const QString saveAs = "S: Zapisz jako";
    const QString saving = "W: Zapis zestawienia...";
    const QString checking = "W: Sprawdzanie zmian...";
    const QString opening = "W: Otwieranie zestawienia...";
    // 2018 shows wait notices while saving, checking and opening; 2019 shows none. For 2018 one
    // notice is still open when an open failure is reported.
    const Row rows[] = {
        {&editions::edition2018(), {saveAs, saving, kSaved}, {checking}, {checking, opening}, "Zestawienie roczne 2018", 1},
        {&editions::edition2019(), {saveAs, kSaved}, {}, {}, "Zestawienie roczne 2019", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.edition->year);
        Controller c(*r.edition);
        c.s.Nowy();
        EXPECT_TRUE(c.s.saZmiany());
        EXPECT_TRUE(c.env.shown().isEmpty()) << "a set never saved is changed without reading anything";
        c.env.dialogs->fileNames.push_back(c.path("zestaw.pit"));
        ASSERT_TRUE(c.s.Zapisz());
        EXPECT_EQ(c.env.shown(), r.save);
        // The notice stands from the chosen name until the file is written: never over the
        // save dialog nor over the report.
        EXPECT_EQ(c.env.dialogs->noticesAtBoxes, (QList<int>{0, 0}));
        EXPECT_EQ(c.env.dialogs->openNotices(), 0);
        EXPECT_EQ(c.env.dialogs->suggestions, QStringList{r.proposed});
        EXPECT_FALSE(c.s.saZmiany());
        EXPECT_EQ(c.env.shown(), r.check);
        ASSERT_TRUE(c.s.Otworz(c.path("zestaw.pit")));
        EXPECT_EQ(c.env.shown(), r.reopen);
        EXPECT_EQ(c.env.dialogs->openNotices(), 0);

        // A file of the newer edition: its failure is shown while the notice is up.
        ASSERT_TRUE(document::zapiszPlikZestawu(c.path("nowszy.pit"),
                                                fileWithRecords({"Wersja", r.edition->recordStreamVersion + 1})));
        c.env.dialogs->noticesAtBoxes.clear();
        EXPECT_FALSE(c.s.Otworz(c.path("nowszy.pit")));
        EXPECT_EQ(c.env.dialogs->noticesAtBoxes, QList<int>{r.noticeAtOpenFailure});
        EXPECT_EQ(c.env.dialogs->openNotices(), 0);
    }
}

// The change check as the 2018 program makes it, against the file as changed by each row.
TEST(Controller, ChangeCheckAgainstTheFile) {
    struct Row {
        const char* name;
        std::function<void(const Controller&)> change;
        bool changed;
    };
    // Reads the saved file, lets f change its header or records, and writes them back to the same
    // path.
    const auto rewrite = [](const Controller& c, const std::function<void(document::ZawartoscPliku&)>& f) {
        document::OdczytPliku read = document::czytajPlikZestawu(c.path("zestaw.pit"));
        ASSERT_TRUE(read.ok());
        f(read.zawartosc);
        ASSERT_TRUE(document::zapiszPlikZestawu(
            c.path("zestaw.pit"), document::zakodujPlikZestawu(read.zawartosc.naglowek, read.zawartosc.rekordy)));
    };
    const Row rows[] = {
        {"identical", [](const Controller&) {}, false},
        {"header date",
         [&](const Controller& c) { rewrite(c, [](auto& z) { z.naglowek.dataModyfikacji = "20200409"; }); }, true},
        {"last record",
         [&](const Controller& c) {
             rewrite(c, [](auto& z) { z.rekordy.back() = suite::Value(QStringLiteral("inne")); });
         },
         true},
        {"one record less", [&](const Controller& c) { rewrite(c, [](auto& z) { z.rekordy.removeLast(); }); }, true},
        {"unreadable",
         [](const Controller& c) {
             QFile f(c.path("zestaw.pit"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("nie zestaw");
         },
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Controller c(editions::edition2018());
        c.newSaved("zestaw.pit");
        r.change(c);
        EXPECT_EQ(c.s.saZmiany(), r.changed);
        // The 2018 check reads the file every time, so its notice appears whether or not a change
        // is found.
        EXPECT_EQ(c.env.shown(), QStringList{"W: Sprawdzanie zmian..."});
        EXPECT_EQ(c.env.dialogs->openNotices(), 0);
    }
}

// With no set open, both saves return false, printing shows nothing, closing succeeds, and no file
// is written.
TEST(Controller, WithoutASetNothingIsSavedOrPrinted) {
    Controller c;
    EXPECT_FALSE(c.s.Zapisz());
    EXPECT_FALSE(c.s.ZapiszJako());
    c.s.Drukuj();
    EXPECT_TRUE(c.s.Zamknij());
    EXPECT_TRUE(c.env.shown().isEmpty());
    EXPECT_TRUE(QDir(c.dir.path()).isEmpty());
}

} // namespace
