// The PIT-11 wizard in its Qt window, worked with the keyboard and the mouse: every chosen form
// can be filled in one pass, by Enter on its "Dane" cell or a click on the picture there.
#include "tests/support/WizardWindowInput.h"
#include "tests/wizards/WizardFixture.h"

#include "wizards/KreatorPit11.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

namespace pit11_window_test {

using engine::FormularzZestawienie;
using suite::D;
using wizards::KomorkaBloku;
using wizards::OknoZrodelPit11;

// One edition's program: its forms, and the caption its PIT-11 window puts before the form's
// description.
struct Program {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formy)(engine::FormRegistry&);
    QString tytulOkna;
};

class Pit11WOknie : public ::testing::TestWithParam<Program> {};

// What the user does in a PIT-11 window that opened: the revenue of the first source typed
// into its field, then OK clicked (or Anuluj).
struct WOknieFormularza {
    QStringList tytuly;    // of every window opened, in order
    QStringList przychody; // typed into them, in order
    bool akceptuj = true;

    // Waits for the window the next move opens and works it.
    void czekaj() {
        QTimer::singleShot(0, [this] {
            auto* o = dynamic_cast<OknoZrodelPit11*>(QApplication::activeModalWidget());
            if (!o) {
                ADD_FAILURE() << "no PIT-11 window";
                return;
            }
            testsupport::aktywne(*o);
            tytuly << o->windowTitle();
            suite::POLEZLOTOWKI* przychod = o->pole(1, 1, 1);
            przychod->edytor()->setFocus();
            przychod->edytor()->selectAll(); // the 0.00 it shows goes as the first digit is typed
            testsupport::wpisz(przychody.value(tytuly.size() - 1));
            QPushButton* b =
                testsupport::przyciskOkna(*o, akceptuj ? QStringLiteral("&OK") : QStringLiteral("&Anuluj"));
            if (!b) {
                ADD_FAILURE() << "no button";
                o->reject();
                return;
            }
            testsupport::kliknijWidget(*o, *b);
        });
    }
};

// Two forms chosen; Enter on the first row's "Dane" cell opens the first form's window, and
// after OK the wizard is still on the browser (the key went no further than the row); a click
// on the second row's picture opens the second. Then a double click on it opens it once more,
// not twice, and "Dalej" writes both forms' amounts: 1000.00 and 2000.00 as typed, each the
// revenue of the first source of its own form.
TEST_P(Pit11WOknie, EveryChosenFormIsFilledInOnePass) {
    const Program& p = GetParam();
    wizardstest::KreatoryEnv env(p.edycja(), p.formy, false);
    FormularzZestawienie& z = env.zestaw(1, [](FormularzZestawienie& s) { s.lPit37[1] = true; });
    wizards::KreatorPit11 k;
    k.Start();
    WOknieFormularza okna;
    okna.przychody = {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")};
    QStringList kroki;
    testsupport::wOknieKreatora(k, [&](QDialog& d) {
        ASSERT_EQ(k.oKrok()->id(), "LiczbaFormularzyPodatnika");
        testsupport::nacisnij(Qt::Key_Up); // 1 → 2 in the count's field, which has the focus
        testsupport::nacisnij(Qt::Key_Return);
        ASSERT_EQ(k.oKrok()->id(), "DaneFormularzyPodatnika");
        auto* przegladarka = testsupport::widgetOkna<wizards::PrzegladarkaPit11>(d);
        ASSERT_NE(przegladarka, nullptr);
        ASSERT_EQ(przegladarka->iloscWierszy(), 2);
        QTableView* widok = przegladarka->widok();
        ASSERT_EQ(QApplication::focusWidget(), widok);
        const auto dane = [&](int wiersz) { return widok->model()->index(wiersz - 1, 3); };
        widok->setCurrentIndex(dane(1));

        okna.czekaj();
        testsupport::nacisnij(Qt::Key_Return);
        kroki << k.oKrok()->id();

        okna.czekaj();
        const QRect obrazek = widok->visualRect(dane(2));
        testsupport::kliknijWOknie(d, widok->viewport()->mapTo(&d, obrazek.center()));
        kroki << k.oKrok()->id();

        okna.akceptuj = false;
        okna.czekaj();
        testsupport::kliknijWOknie(d, widok->viewport()->mapTo(&d, obrazek.center()), true);
        QApplication::processEvents();
        kroki << k.oKrok()->id();

        testsupport::kliknijWidget(d, *testsupport::przyciskOkna(d, QStringLiteral("&Dalej >")));
        kroki << k.oKrok()->id();
        EXPECT_EQ(k.oKrok()->linie().value(0),
                  QString::fromUtf8("Pomyślnie wpisano dane do zestawienia formularzy."));
    });
    EXPECT_EQ(kroki, (QStringList{"DaneFormularzyPodatnika", "DaneFormularzyPodatnika",
                                  "DaneFormularzyPodatnika", "Koniec"}));
    EXPECT_EQ(okna.tytuly, QStringList(3, p.tytulOkna + QStringLiteral("Formularz PIT-11")));
    ASSERT_EQ(z.aPit11[1].size(), 2);
    EXPECT_EQ(KomorkaBloku(z.aPit11[1][0].kwoty, 1, 1, 1), D("1000.00"));
    EXPECT_EQ(KomorkaBloku(z.aPit11[1][1].kwoty, 1, 1, 1), D("2000.00"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Pit11WOknie,
                         testing::Values(Program{"Tx2019", editions::edition2019, editions::registerForms2019,
                                                 QStringLiteral("PIT-11 ")},
                                         Program{"Tx2018", editions::edition2018, editions::registerForms2018,
                                                 QStringLiteral("Pit-11 ")}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace pit11_window_test
