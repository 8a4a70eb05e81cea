/*
 * Tests TXProstaPrzegladarka, a table browser that narrows its rows as the user types, and the
 * dBase loader that feeds it. The browser opens its table by name through the replaceable
 * OTWORZZBIOR() hook. Browser points that hook at an in-memory Tabela for KODUS, builds and shows
 * the browser, and restores the hook on destruction. Keys and focus events go straight to the
 * browser's view, so the search box, the row list, the current record and the itemMarked reports
 * can be checked after each one. The DbfDictionary tests write dBase files into a temporary folder
 * and read them through otworzZbiorDbf.
 */
#include "suite/gui/KeyCodes.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "suite/gui/ZbiorDbf.h"
#include "tests/support/DbfWriter.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A dictionary table: one record per row of values for the fields NAZWA and WARTOSC.
class Tabela : public suite::Zbior {
  public:
    // Record numbers start at 1, so record r is rows_[r - 1].
    explicit Tabela(QList<std::pair<QString, QString>> rows) : rows_(std::move(rows)) {}
    int iloscRekordow() const override { return int(rows_.size()); }
    QVariant pole(int r, const QString& n) const override {
        // A record number out of range, like an unknown field name, gives an invalid QVariant.
        if (r < 1 || r > rows_.size()) return {};
        if (n == "NAZWA") return rows_[r - 1].first;
        if (n == "WARTOSC") return rows_[r - 1].second;
        return {};
    }

  private:
    QList<std::pair<QString, QString>> rows_;
};

// The browser over the table "KODUS", as a wizard embeds it.
struct Browser {
    // Initialised before the constructor body replaces the hook, so it holds the hook that was in
    // force before this Browser.
    suite::OtwieranieZbioru previous = suite::OTWORZZBIOR();
    QList<int> marked; // outlives the browser, which reports into it
    // Declared after marked, so it is destroyed first and its itemMarked callback never writes
    // into a destroyed list.
    std::unique_ptr<suite::TXProstaPrzegladarka> b;

    explicit Browser(QList<std::pair<QString, QString>> rows = {{"WARSZAWA", "Warszawa-Bemowo"},
                                                                {"Warka", "Grójec"},
                                                                {QString::fromUtf8("Ostrów"), "Łódź"}}) {
        // The lambda copies rows, so each opening gets its own Tabela; any other name gives
        // nullptr.
        suite::OTWORZZBIOR() = [rows](const QString& name) {
            return name == "KODUS" ? std::make_shared<Tabela>(rows) : nullptr;
        };
        b = std::make_unique<suite::TXProstaPrzegladarka>(nullptr, "KODUS");
        b->dodajKolumne("NAZWA", 30, "Nazwa");
        b->itemMarked = [this](int r) { marked << r; };
        b->resize(400, 300);
        b->show();
    }
    ~Browser() { suite::OTWORZZBIOR() = previous; }

    // Each character goes with Key_unknown and only its text, as a typed character reaches the
    // view.
    void type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(b->widok(), &e);
        }
    }
    void press(Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(b->widok(), &e);
    }
    void focus(bool in) {
        QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut);
        QApplication::sendEvent(b->widok(), &e);
    }
    // One record number per shown row, so a list narrowed to the first two records reads {1, 2}.
    QList<int> records() const {
        QList<int> r;
        for (int i = 1; i <= b->iloscWierszy(); ++i)
            r << b->rekord(i);
        return r;
    }
    bool searching() const { return b->oknoWyszukiwania != nullptr; }
    QString hint() const { return b->informacja ? b->informacja->text() : QStringLiteral("<none>"); }
};

struct SearchCase {
    const char* name;
    QString field; // empty: the owner sets none
    QString typed;
    QList<int> records;
    int current;
};

class Search : public testing::TestWithParam<SearchCase> {};

// Typing narrows the list to the records whose field holds the text anywhere, in any case,
// with the cursor on the first of them and the text in the search box.
TEST_P(Search, NarrowsTheList) {
    const SearchCase& c = GetParam();
    Browser t;
    t.b->cFieldName = c.field;
    t.type(c.typed);
    EXPECT_EQ(t.records(), c.records);
    EXPECT_EQ(t.b->biezacyRekord(), c.current);
    ASSERT_TRUE(t.searching());
    EXPECT_EQ(t.b->wyszukaj->text(), c.typed);
    // The last record reported through itemMarked must be the current one. QList::value gives 0
    // for an index of -1, which NothingFound's expected 0 also matches.
    EXPECT_EQ(t.marked.value(t.marked.size() - 1), c.current);
}

// Matching ignores case: "war" finds WARSZAWA and Warka, and "ARK" finds only Warka. The lambda
// uses each case's name as its test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, Search,
    testing::Values(SearchCase{"PrefixOfTwo", "", "war", {1, 2}, 1}, SearchCase{"Inside", "", "ARK", {2}, 2},
                    SearchCase{"DefaultFieldIsNazwa", "", "ostr", {3}, 3},
                    SearchCase{"OwnField", "WARTOSC", "bem", {1}, 1},
                    SearchCase{"PolishLetters", "WARTOSC", QString::fromUtf8("łó"), {3}, 3},
                    SearchCase{"NothingFound", "", "xyz", {}, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// The field searched stays empty until the first typed key sets it to NAZWA.
TEST(SimpleBrowser, DefaultFieldIsSetByTheFirstSearch) {
    Browser t;
    EXPECT_TRUE(t.b->cFieldName.isEmpty());
    t.type("w");
    EXPECT_EQ(t.b->cFieldName, "NAZWA");
}

// Keys outside the search's set start nothing and stay with the table.
TEST(SimpleBrowser, OtherKeysStartNoSearch) {
    Browser t;
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_F2, Qt::Key_Down})
        t.press(k);
    EXPECT_FALSE(t.searching());
    EXPECT_EQ(t.b->oThread, nullptr);
    EXPECT_EQ(t.records(), (QList<int>{1, 2, 3}));
}

// On a fresh browser, Backspace opens the search with empty text over all three records. After
// "ark", three Backspaces empty the text and a fourth leaves it empty.
TEST(SimpleBrowser, BackspaceShowsTheWholeList) {
    Browser t;
    t.press(Qt::Key_Backspace);
    ASSERT_TRUE(t.searching());
    EXPECT_EQ(t.b->wyszukaj->text(), "");
    EXPECT_EQ(t.records(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(t.b->biezacyRekord(), 1);
    t.type("ark");
    t.press(Qt::Key_Backspace);
    t.press(Qt::Key_Backspace);
    t.press(Qt::Key_Backspace);
    t.press(Qt::Key_Backspace); // on an empty text: stays empty
    EXPECT_EQ(t.b->cScan, "");
    EXPECT_EQ(t.records(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(t.b->biezacyRekord(), 1);
}

// Escape closes the box but keeps the rows found for "war", and a second Escape searches again
// from empty text.
TEST(SimpleBrowser, EscapeEndsTheSearchButKeepsTheListNarrowed) {
    Browser t;
    t.type("war");
    t.press(Qt::Key_Escape);
    EXPECT_FALSE(t.searching());
    EXPECT_EQ(t.b->oThread, nullptr);
    EXPECT_EQ(t.records(), (QList<int>{1, 2}));
    EXPECT_EQ(t.b->biezacyRekord(), 1);
    // The next Escape starts afresh from an empty text: every record.
    t.press(Qt::Key_Escape);
    EXPECT_EQ(t.records(), (QList<int>{1, 2, 3}));
}

// After the pause the box goes and the found rows stay where the user saw them, the cursor
// on its record; the next key starts a new search over every record, and Backspace alone
// gives them all back.
TEST(SimpleBrowser, PauseKeepsTheFoundRowsUntilTheNextSearch) {
    Browser t;
    // A pause of zero lets the box close on an early turn of the event loop; the loop below waits
    // at most 50 turns of 20 ms.
    t.b->nPrzerwa = 0;
    t.focus(true);
    t.type("war");
    // Moves the cursor to the second found row, record 2, which must survive the box closing.
    t.press(Qt::Key_Down);
    ASSERT_TRUE(t.searching());
    for (int i = 0; i < 50 && t.searching(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(t.searching());
    EXPECT_EQ(t.records(), (QList<int>{1, 2}));
    EXPECT_EQ(t.b->biezacyRekord(), 2);
    EXPECT_EQ(t.hint(), QString::fromUtf8("Zacznij wpisywać, aby wyszukać"));
    // A new search covers every record again, not just the two left shown, so "o" finds only
    // Ostrów.
    t.type("o");
    EXPECT_EQ(t.b->cScan, "o");
    EXPECT_EQ(t.records(), (QList<int>{3}));
    t.b->zniszczOknoWyszukiwania();
    t.press(Qt::Key_Backspace);
    EXPECT_EQ(t.records(), (QList<int>{1, 2, 3}));
}

// On focus the hint invites typing; once a search starts the label goes. Losing focus ends the
// search, keeps the rows and leaves the hint empty until InformacjaNaFocusie sets its own texts
// for focus in and focus out.
TEST(SimpleBrowser, LosingTheFocusEndsTheSearch) {
    Browser t;
    t.focus(true);
    EXPECT_EQ(t.hint(), QString::fromUtf8("Zacznij wpisywać, aby wyszukać"));
    t.type("war");
    EXPECT_EQ(t.hint(), "<none>");
    t.focus(false);
    EXPECT_FALSE(t.searching());
    EXPECT_EQ(t.hint(), "");
    EXPECT_EQ(t.records(), (QList<int>{1, 2}));
    EXPECT_EQ(t.b->biezacyRekord(), 1);
    t.b->InformacjaNaFocusie("Wpisz nazwę urzędu", "Kliknij, aby wyszukać");
    t.focus(true);
    EXPECT_EQ(t.hint(), QString::fromUtf8("Wpisz nazwę urzędu"));
    t.focus(false);
    EXPECT_EQ(t.hint(), "Kliknij, aby wyszukać");
}

TEST(SimpleBrowser, TableThatCannotBeOpenedGivesAnEmptyList) {
    Browser t;
    // The hook opens only KODUS, so this name gets no table: no WorkSpace, no rows, and a key is
    // still reported as handled.
    suite::TXProstaPrzegladarka other(nullptr, "OPP/OPP");
    EXPECT_EQ(other.WorkSpace, nullptr);
    EXPECT_EQ(other.iloscWierszy(), 0);
    EXPECT_TRUE(other.keyboard('a'));
    EXPECT_EQ(other.iloscWierszy(), 0);
}

} // namespace

namespace {

// The dictionary tables come from dBase files below the core folder, found whatever the case
// of their names; deleted records are not offered.
TEST(DbfDictionary, OpensTheTableBelowTheFolderAndSkipsDeletedRecords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("opp"));
    // The second row is written as deleted, and the file is stored as opp/Opp.
    testsupport::DbfWriter({{"NAZWA", 'C', 20}, {"KRS", 'N', 10}})
        .row({QString::fromUtf8("Fundacja Łąka"), "123"})
        .row({"Usunięta", "5"}, true)
        .row({"Stowarzyszenie", "77"})
        .write(dir.path() + "/opp/Opp");

    // Opened as OPP\OPP, so case and the backslash separator must not matter. Skipping the deleted
    // row makes Stowarzyszenie record 2. Field names match in any case, and a record or field that
    // does not exist reads as an invalid QVariant.
    auto t = suite::otworzZbiorDbf(dir.path(), "OPP\\OPP");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->iloscRekordow(), 2);
    EXPECT_EQ(t->pole(1, "NAZWA").toString(), QString::fromUtf8("Fundacja Łąka"));
    EXPECT_EQ(t->pole(2, "nazwa").toString(), "Stowarzyszenie");
    EXPECT_EQ(t->pole(2, "KRS").toString(), "77");
    EXPECT_FALSE(t->pole(3, "NAZWA").isValid());
    EXPECT_FALSE(t->pole(1, "BRAK").isValid());
    // A table with no file gives nullptr.
    EXPECT_EQ(suite::otworzZbiorDbf(dir.path(), "KODUS"), nullptr);
}

TEST(DbfDictionary, TheBrowserSearchesADbfTable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::DbfWriter({{"NAZWA", 'C', 30}})
        .row({"Warszawa-Bemowo"})
        .row({"Grójec"})
        .write(dir.path() + "/KODUS");
    // Kept so the hook can be restored after the browser, which is destroyed at the end of the
    // inner block.
    suite::OtwieranieZbioru previous = suite::OTWORZZBIOR();
    suite::OTWORZZBIOR() = [&dir](const QString& n) { return suite::otworzZbiorDbf(dir.path(), n); };
    {
        suite::TXProstaPrzegladarka b(nullptr, "KODUS");
        b.dodajKolumne("NAZWA", 30, "Nazwa");
        b.show();
        // "gró" matches only Grójec, the file's second row, so the cursor lands on record 2.
        for (QChar c : QString::fromUtf8("gró")) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(b.widok(), &e);
        }
        EXPECT_EQ(b.biezacyRekord(), 2);
    }
    suite::OTWORZZBIOR() = previous;
}

} // namespace
