/*
 * Drives the children browser and the record window through their public hooks and checks what
 * ends up in the rows. The browser keeps a row list whose length ustawIlosc fixes. It pads the
 * list with pustyWiersz or keeps only its first rows, whichever of ustawIlosc and UstawDana is
 * called first. Editing a cell asks StworzKomorke for an editor and records the row and column,
 * counted from 1, in nPos and colPos. It then writes the edited value back through that cell's
 * callback, and upDate runs once. The record window runs its fields' callbacks only on accept,
 * refuses a text that is no date with one message, and moves focus by arrow keys only along
 * neighbours set on the field records.
 */
#include "suite/Dialogs.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/PrzegladarkaKreator.h"
#include "suite/gui/PrzegladarkaKreatorOkno.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// One row: the two columns read these strings and the PESEL cell writes the second.
struct Dziecko {
    QString imie;
    QString pesel;
};

// A children browser: new rows are named "nowe"; the PESEL column is edited in a text cell.
class Dzieci : public suite::PrzegladarkaKreator<Dziecko> {
  public:
    // Each reader gets the row index and reads through wiersz; columns are numbered in the order
    // added, so in the numbering StworzKomorke receives the name is column 1 and PESEL column 2.
    Dzieci() {
        addColumn([this](int w) { return wiersz(w).imie; }, 20, "Imię");
        addColumn([this](int w) { return wiersz(w).pesel; }, 11, "PESEL");
    }
    suite::KomorkaKreatora* StworzKomorke(int kolumna, QWidget* rodzic) override {
        // Any other column gets no editor and so cannot be edited, as the second half of the text
        // cell test shows.
        if (kolumna != 2) return nullptr;
        // The cell keeps at most 11 characters from the given set: typing "0123a45678912" leaves
        // "01234567891", with the letter refused and the twelfth digit dropped.
        auto* k = new suite::KOMORKATEKSTOWA(rodzic, 11, "0123456789");
        // Called with the edited row's index, so only that row's PESEL changes.
        k->ustawZwrot([this](int w, const QVariant& v) { wiersz(w).pesel = v.toString(); });
        return k;
    }

  protected:
    // Each row added to reach the count set by ustawIlosc is a copy of this, which is why padding
    // shows as "nowe".
    Dziecko pustyWiersz() override { return {"nowe", {}}; }
};

// Sends key presses only, with no key code and the character as text, so the editor's own filter
// decides what is kept.
void wpiszKlawisze(QWidget* w, const QString& tekst) {
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &e);
    }
}

// Names only, so row lists compare as a QStringList.
QStringList imiona(const QList<Dziecko>& w) {
    QStringList l;
    for (const Dziecko& d : w)
        l << d.imie;
    return l;
}

TEST(PrzegladarkaKreatoraTest, RowCountKeepsTheFirstRowsGivenAndFillsFromTheEmptyRow) {
    struct Przypadek {
        QStringList dane;
        int n;
        QStringList oczekiwane;
    };
    // Two rows padded to four, five cut to their first two, none padded to one, one cut to none.
    const std::vector<Przypadek> przypadki = {
        {{"Ala", "Ola"}, 4, {"Ala", "Ola", "nowe", "nowe"}},
        {{"A", "B", "C", "D", "E"}, 2, {"A", "B"}},
        {{}, 1, {"nowe"}},
        {{"A"}, 0, {}},
    };
    for (const Przypadek& p : przypadki) {
        QList<Dziecko> dane;
        for (const QString& i : p.dane)
            dane.append({i, {}});
        Dzieci d;
        d.UstawDana(dane);
        d.ustawIlosc(p.n);
        EXPECT_EQ(imiona(d.pobierzDana()), p.oczekiwane) << p.n;
        // The view's model follows the same count, not only the stored list.
        EXPECT_EQ(d.widok()->model()->rowCount(), p.n);
    }
    // The count given first holds for the rows given after it.
    Dzieci d;
    // Count first, rows second: one row given under a count of three is padded with two empty
    // rows.
    d.ustawIlosc(3);
    d.UstawDana({{"A", {}}});
    EXPECT_EQ(imiona(d.pobierzDana()), QStringList({"A", "nowe", "nowe"}));
}

TEST(PrzegladarkaKreatoraTest, TextCellRefusesLettersAndTooManyDigitsAndWritesBack) {
    Dzieci d;
    d.UstawDana({{"Ala", {}}, {"Ola", {}}});
    int zmiany = 0;
    d.upDate = [&zmiany] { ++zmiany; };
    // Model row 1, column 1 is the second child's PESEL; the browser counts both from 1, hence 2
    // and 2 below.
    const QModelIndex komorka = d.widok()->model()->index(1, 1);
    d.widok()->setCurrentIndex(komorka);
    d.widok()->edit(komorka);
    // oXbp holds the editor StworzKomorke made for the open cell.
    auto* pole = dynamic_cast<suite::KOMORKATEKSTOWA*>(d.oXbp.data());
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(d.nPos, 2);
    EXPECT_EQ(d.colPos, 2);
    // The letter is refused, and 12 digits are offered to an 11-character cell.
    wpiszKlawisze(pole->edytor(), "0123a45678912");
    EXPECT_EQ(pole->edytor()->text(), "01234567891");
    // Committing runs the cell's callback for row index 1 only: the first row's PESEL stays empty
    // and upDate fires once.
    d.widok()->itemDelegate()->setModelData(pole, d.widok()->model(), komorka);
    EXPECT_EQ(d.pobierzDana()[1].pesel, "01234567891");
    EXPECT_EQ(d.pobierzDana()[0].pesel, "");
    EXPECT_EQ(zmiany, 1);

    // A column without a cell editor is read only.
    Dzieci tylkoDoCzytania;
    tylkoDoCzytania.UstawDana({{"Ala", {}}});
    // Model column 0 is column 1 here, for which StworzKomorke gives no editor; colPos is set all
    // the same.
    tylkoDoCzytania.widok()->edit(tylkoDoCzytania.widok()->model()->index(0, 0));
    EXPECT_EQ(tylkoDoCzytania.oXbp, nullptr);
    EXPECT_EQ(tylkoDoCzytania.colPos, 1);
}

// Accept runs the callbacks and reject runs none, so after reject the record still holds "Ala" and
// "1".
TEST(PrzegladarkaKreatoraTest, RecordWindowWritesBackOnlyWhenAccepted) {
    for (const bool akceptuj : {true, false}) {
        Dziecko rekord{"Ala", "1"};
        suite::PrzegladarkaKreatorOkno okno;
        okno.init({300, 200}, "Dziecko");
        auto* imie = new suite::POLETEKSTOWE(okno.drawingArea(), 30);
        auto* pesel = new suite::POLEWYBIORCZE(okno.drawingArea(), 11, "0123456789");
        // The fields take the record's values before they are registered; the later edits to "Ola"
        // and "2" reach the record only through the callbacks.
        imie->ustawDana(rekord.imie);
        pesel->ustawDana(rekord.pesel);
        okno.dodajPole(imie, "imie", [&rekord, imie](auto&) { rekord.imie = imie->pobierzDana().toString(); });
        okno.dodajPole(pesel, "pesel", [&rekord, pesel](auto&) { rekord.pesel = pesel->pobierzDana().toString(); });
        imie->ustawDana("Ola");
        pesel->ustawDana("2");
        akceptuj ? okno.accept() : okno.reject();
        EXPECT_EQ(rekord.imie, akceptuj ? "Ola" : "Ala");
        EXPECT_EQ(rekord.pesel, akceptuj ? "2" : "1");
    }
}

// A date that reads as no date keeps the window open: nothing is written back as empty.
TEST(PrzegladarkaKreatoraTest, RecordWindowKeepsADateThatIsNoDate) {
    // ScriptedDialogs records messages instead of showing them; setDialogs returns the dialogs it
    // replaces, put back at the end, and the raw pointer is kept so shown can still be read once
    // ownership has moved.
    auto d = std::make_unique<suite::ScriptedDialogs>();
    suite::ScriptedDialogs* dialogi = d.get();
    auto poprzednie = suite::setDialogs(std::move(d));
    // The first text names a day its month does not have; the second uses a one-digit day and
    // month.
    for (const char* tekst : {"31.02.2019", "3.4.2019"}) {
        SCOPED_TRACE(tekst);
        dialogi->shown.clear();
        std::optional<QVariant> zapisana;
        suite::PrzegladarkaKreatorOkno okno;
        auto* data = new suite::POLEDATY(okno.drawingArea());
        okno.dodajPole(data, "data", [&zapisana, data](auto&) { zapisana = data->pobierzDana(); });
        data->edytor()->setText(QString::fromUtf8(tekst));
        okno.accept();
        // Each case's outcome comes from QDate with the same format rather than being written by
        // hand: a refused date leaves the window Rejected, with no write-back and one message.
        const bool dobra = QDate::fromString(QString::fromUtf8(tekst), "d.M.yyyy").isValid();
        EXPECT_EQ(okno.result(), dobra ? QDialog::Accepted : QDialog::Rejected);
        ASSERT_EQ(zapisana.has_value(), dobra);
        EXPECT_EQ(dialogi->shown.size(), dobra ? 0u : 1u);
        if (dobra) {
            EXPECT_EQ(zapisana->toDate(), QDate(2019, 4, 3));
        }
    }
    suite::setDialogs(std::move(poprzednie));
}

TEST(PrzegladarkaKreatoraTest, ArrowKeysFollowOnlyTheNeighboursSet) {
    suite::PrzegladarkaKreatorOkno okno;
    auto* a = new suite::POLETEKSTOWE(okno.drawingArea());
    auto* b = new suite::POLETEKSTOWE(okno.drawingArea());
    // dodajPole returns the field's record, so neighbours can be set on it at once or later
    // through znajdzPole.
    okno.dodajPole(a, "a").oDol = b;
    okno.dodajPole(b, "b");
    ASSERT_EQ(okno.znajdzPole("a")->oPole, a);
    okno.znajdzPole("b")->oGora = a;
    // The window must be shown and active before any field can take focus.
    okno.show();
    QApplication::setActiveWindow(&okno);
    struct Przypadek {
        suite::POLETEKSTOWE* od;
        Qt::Key klawisz;
        suite::POLETEKSTOWE* cel;
    };
    // Up from a, down from b and right from a have no neighbour set, so focus stays where it is.
    for (const Przypadek& p : {Przypadek{a, Qt::Key_Down, b}, Przypadek{b, Qt::Key_Up, a},
                               Przypadek{a, Qt::Key_Up, a}, Przypadek{b, Qt::Key_Down, b},
                               Przypadek{a, Qt::Key_Right, a}}) {
        p.od->setFocus();
        // Focus changes arrive through the event loop, so pending events are processed before each
        // check.
        QApplication::processEvents();
        ASSERT_TRUE(p.od->edytor()->hasFocus());
        QKeyEvent e(QEvent::KeyPress, p.klawisz, Qt::NoModifier);
        QCoreApplication::sendEvent(p.od->edytor(), &e);
        QApplication::processEvents();
        EXPECT_TRUE(p.cel->edytor()->hasFocus()) << p.klawisz;
    }
}

} // namespace
