// An amount that takes PIT-37's computation out of the number range, typed on the page in the
// program's form window: one message, and the page goes on showing figures of what it shows.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "suite/Dialogs.h"

#include <QCoreApplication>

namespace {

using testsupport::pisz;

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

class Pit37Overflow : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        auto d = std::make_unique<MessagesTakeTheFocus>();
        dialogs = d.get();
        suite::setDialogs(std::move(d));
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->StworzFormularze();
        ASSERT_TRUE(pit37::UruchomPit37(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(2));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        testsupport::kliknij({5, 5}); // the page takes the keys
    }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    void kliknijPole(int n) { testsupport::kliknij(testsupport::srodekPola(strona(2), *strona(2).pole(n))); }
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

    std::shared_ptr<engine::FormularzZestawienie> set;
};

// Row 1's revenue of 1000, then its sub-position 45 typed at the edge of the range, which takes
// a sum out of it. Left by Tab or by a click elsewhere, the field shows its previous amount
// again and the results stay those of what the page shows.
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
        const QString przed45 = dane().Pole(45), przed42 = dane().Pole(42);
        dialogs->shown.clear();

        wpisz(10, QStringLiteral("92233720368") + QString::fromLatin1(c.wyjscie));
        if (!*c.wyjscie) kliknijPole(5);

        EXPECT_EQ(komunikaty().join(u'|').toStdString(),
                  "Pit-37: nie można dokończyć obliczeń. Przekroczony zakres liczby.");
        EXPECT_EQ(dane().Pole(45), przed45);
        EXPECT_EQ(strona(2).pole(10)->tresc, przed45);
        EXPECT_EQ(dane().Pole(42), przed42);
        EXPECT_EQ(strona(2).pole(7)->tresc, przed42);
    }
}

} // namespace
