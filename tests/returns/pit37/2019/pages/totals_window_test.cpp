// PIT-37's totals windows in the program's form window, opened and closed as the user does it:
// a click or Enter on a page field, typing into the window's cells, Esc, Tab from the last
// cell or a click outside it, Ctrl+S with the caret in a cell; and an amount out of the number
// range typed on a page.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "document/SetFile.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "returns/pit37/2019/open/Pit37Opener.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "suite/Dialogs.h"

#include <QTemporaryDir>

namespace {

using testsupport::pisz;

class Pit37TotalsOnScreen : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->lDodatkoweSumatory = dodatkoweSumatory();
        set->StworzFormularze();
        ASSERT_TRUE(pit37::UruchomPit37(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(2));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        testsupport::kliknij({5, 5}); // the page takes the keys
    }

    // The income table's fields open their windows.
    virtual bool dodatkoweSumatory() const { return true; }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Sumator* otwarte() const { return engine::session().FSum; }
    void kliknijPole(int n) { testsupport::kliknij(testsupport::srodekPola(strona(2), *strona(2).pole(n))); }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(Pit37TotalsOnScreen, AClickOpensTheRowsWindowAndEscWritesItsTotalsBack) {
    kliknijPole(5); // position 40, revenue of row 1: window 10
    ASSERT_TRUE(strona(2).AktSum);
    ASSERT_NE(otwarte(), nullptr);
    EXPECT_EQ(otwarte()->TypSum, 10);
    EXPECT_EQ(otwarte()->ilM, 10);
    EXPECT_EQ(otwarte()->aktPole, 1);
    // Two sources: revenue and costs; the income cell follows the row.
    pisz(QStringLiteral("1000<T>300<T>"));
    EXPECT_EQ(otwarte()->W(3), suite::Decimal(700));
    pisz(QStringLiteral("<T><T><T>250<X>")); // on to row 2's revenue
    EXPECT_EQ(dane().Pole(40, 3), QStringLiteral("250.00"));
    EXPECT_FALSE(strona(2).AktSum);
    EXPECT_EQ(otwarte(), nullptr);
    EXPECT_EQ(dane().W(40), suite::Decimal(1250));
    EXPECT_EQ(dane().W(41), suite::Decimal(300));
    EXPECT_EQ(dane().W(42), suite::Decimal(950));
    EXPECT_EQ(strona(2).pole(5)->tresc, dane().Pole(40));
    EXPECT_EQ(strona(2).pole(7)->tresc, dane().Pole(42));
    EXPECT_EQ(strona(2).aktPole, 5);
}

TEST_F(Pit37TotalsOnScreen, EnterOnAFieldOpensItsColumnAndAClickOutsideCloses) {
    dane().TSub(41, 2, QStringLiteral("300"));
    pisz(QStringLiteral("<T>")); // onto the first field of the page
    strona(2).aktPole = 6;        // position 41, costs of row 1
    pisz(QStringLiteral("<N>"));
    ASSERT_TRUE(strona(2).AktSum);
    EXPECT_EQ(otwarte()->aktPole, 2);
    EXPECT_EQ(otwarte()->pole(2)->tresc, QStringLiteral("300"));
    pisz(QStringLiteral("<B><B><B>120"));
    // On the page left of the window, which starts 280 units in.
    testsupport::kliknij({10, engine::SCROLLGRUBOSC() + 10.0});
    EXPECT_FALSE(strona(2).AktSum);
    EXPECT_EQ(dane().W(41), suite::Decimal(120));
    EXPECT_EQ(strona(2).pole(6)->tresc, dane().Pole(41));
}

// Ctrl+S with the caret still in a window's row: the window ends as Esc ends it, and the rows
// typed are in the form and in the file saved.
TEST_F(Pit37TotalsOnScreen, CtrlSWithTheCaretInAWindowRowSavesTheRow) {
    kliknijPole(5); // position 40, revenue of row 1: window 10
    ASSERT_NE(otwarte(), nullptr);
    pisz(QStringLiteral("1000<T>300<T><T><T><T>250")); // the caret stays in row 2's revenue
    ASSERT_EQ(otwarte()->aktPole, 6);
    const QString plik = dir.filePath(QStringLiteral("zestaw.pit"));
    dialogs->fileNames.push_back(plik);
    testsupport::klawisz(Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);

    EXPECT_EQ(otwarte(), nullptr);
    EXPECT_FALSE(strona(2).AktSum);
    EXPECT_EQ(dane().Pole(40, 3), QStringLiteral("250.00"));
    EXPECT_EQ(dane().W(40), suite::Decimal(1250));
    EXPECT_EQ(dane().W(41), suite::Decimal(300));
    EXPECT_EQ(strona(2).pole(5)->tresc, dane().Pole(40));
    const document::OdczytPliku zapisany = document::czytajPlikZestawu(plik);
    ASSERT_TRUE(zapisany.ok()) << zapisany.opis.toStdString();
    EXPECT_EQ(zapisany.zawartosc.rekordy, set->Eksportuj());
}

// A message box takes the focus from the page while it is up: the page's focus-lost block runs
// inside the message, as it does on screen.
class MessagesTakeTheFocus : public suite::ScriptedDialogs {
  public:
    void failure(const QString& text, const QString& title = {}) override {
        ScriptedDialogs::failure(text, title);
        // Only the first box takes the focus from the page; one shown over it takes it from that.
        if (otwarte_++ == 0) {
            engine::GrupaZakladek& pasek = testsupport::pasekStron();
            if (engine::ZakladkaStrony* tab = pasek.Zakladka(pasek.NumerWybranejZakladki()))
                if (const auto blok = tab->naUtrateFocusu) blok();
        }
        --otwarte_;
    }

  private:
    int otwarte_ = 0;
};

// PIT-37's page 2 without totals windows, where an amount that takes the computation out of the
// number range is typed.
class Pit37Overflow : public Pit37TotalsOnScreen {
  protected:
    void SetUp() override {
        Pit37TotalsOnScreen::SetUp();
        auto d = std::make_unique<MessagesTakeTheFocus>();
        dialogs = d.get();
        suite::setDialogs(std::move(d));
    }
    bool dodatkoweSumatory() const override { return false; }
    // Field n of page 2 emptied and typed into.
    void wpisz(int n, const QString& tekst) {
        kliknijPole(n);
        pisz(QStringLiteral("<H>") + QStringLiteral("<D>").repeated(20) + tekst);
    }
    QStringList komunikaty() const {
        QStringList out;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
        return out;
    }
};

// Row 1's revenue at the edge of the number range, as a set saved before typed amounts were
// bounded can hold it, then its sub-position 45 typed, which takes a sum out of the range. Left
// by Tab or by a click elsewhere, the field shows its previous amount again and the results stay
// those of what the page shows.
TEST_F(Pit37Overflow, OneMessageAndTheFieldTakesBackItsValue) {
    const struct {
        const char* name;
        const char* przed;   // what position 45 held before
        const char* wyjscie; // how the field is left: Tab, or a click on another field
    } cases[] = {{"EmptyLeftByTab", "", "<T>"}, {"AmountLeftByTab", "200", "<T>"}, {"AmountLeftByClick", "200", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wpisz(5, QStringLiteral("1000<T>"));
        wpisz(10, QString::fromLatin1(c.przed) + QStringLiteral("<T>"));
        dane().T(40, QStringLiteral("92233720368.00"));
        const QString przed45 = dane().Pole(45), przed42 = dane().Pole(42);
        dialogs->shown.clear();

        wpisz(10, QStringLiteral("1") + QString::fromLatin1(c.wyjscie));
        if (!*c.wyjscie) kliknijPole(5);

        EXPECT_EQ(komunikaty().join(u'|').toStdString(),
                  "Pit-37: nie można dokończyć obliczeń. Przekroczony zakres liczby.");
        EXPECT_EQ(dane().Pole(45), przed45);
        EXPECT_EQ(strona(2).pole(10)->tresc, przed45);
        EXPECT_EQ(dane().Pole(42), przed42);
        EXPECT_EQ(strona(2).pole(7)->tresc, przed42);
    }
}

// An amount field takes up to 999 999 999.99 as typed: beyond it the field refuses the text
// with one message naming the limit and keeps the caret, and the form keeps what it held.
TEST_F(Pit37Overflow, AnAmountBeyondTheBoundIsRefusedAsTyped) {
    const struct {
        const char* wpisane;
        const char* zapisane; // position 45 afterwards; empty: refused, the earlier "200.00" kept
    } cases[] = {{"999999999.99", "999999999.99"}, {"1000000000", ""}, {"92233720368", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wpisane);
        wpisz(10, QStringLiteral("200<T>"));
        dialogs->shown.clear();
        wpisz(10, QString::fromLatin1(c.wpisane) + QStringLiteral("<T>"));
        const bool przyjete = *c.zapisane;
        EXPECT_EQ(dane().Pole(45), przyjete ? QString::fromLatin1(c.zapisane) : QStringLiteral("200.00"));
        EXPECT_EQ(komunikaty(),
                  przyjete ? QStringList{}
                           : QStringList{QStringLiteral("Wartość nieprawidłowa\r\n\r\nKwota może mieć najwyżej 9 cyfr "
                                                        "przed przecinkiem.")});
        EXPECT_EQ(strona(2).aktPole == 10, !przyjete) << "the caret stays only in a refused field";
    }
}

} // namespace
