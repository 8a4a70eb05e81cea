// PIT-36 worked as the user does: the program's main window shown offscreen, clicks through the
// page containers and keys through the application's key filter, opening and closing the
// totals windows over page 4.
#include "tests/support/GuiEnvironment.h"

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
#include "returns/pit36/open/Pit36Opener.h"
#include "suite/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Pit36Widgets : public ::testing::Test {
  protected:
    void SetUp() override {
        frame::Program::Setup setup;
        setup.programFolder = katalog.path();
        setup.forms = editions::registerForms2019;
        program = std::make_unique<frame::Program>(editions::edition2019(), std::move(setup));
        program->start({});
        auto d = std::make_unique<suite::ScriptedDialogs>();
        poprzednie = suite::setDialogs(std::move(d));
        frame::Okno* okno = program->mainWindow();
        okno->showNormal();
        okno->resize(1280, 800);
        QApplication::setActiveWindow(okno);
        przetworz();
        zestaw = std::make_shared<engine::FormularzZestawienie>(editions::edition2019(), program->registry());
        zestaw->nSklada = 1;
        zestaw->lPit36[1] = true;
        zestaw->StworzFormularze();
        engine::session().oAktywneZestawienie = zestaw;
    }
    void TearDown() override {
        engine::inicjujOknoFormularza({});
        engine::session().oAktywneZestawienie.reset();
        program.reset();
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(poprzednie));
    }
    static void przetworz() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    engine::GrupaZakladek& pasek() const { return *engine::oknoFormularza().grupa; }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    // Shows page n scrolled to its foot, where the page's lower parts are.
    void pokazStrone(int n) {
        pasek().ustawAktywna(pasek().Zakladka(n));
        strona(n).Aktywuj(&pasek(), pasek().Zakladka(n));
        przetworz();
        strona(n).Y = 0;
    }
    // A click on the shown page at a point of its container, y upwards.
    void kliknij(QPointF p) {
        engine::KontenerStrony& k = *pasek().kontener(pasek().NumerWybranejZakladki());
        k.naLewyWcisniety(p);
        k.naLewyPuszczony(p);
        k.naKlik(p);
    }
    void kliknijPole(int n) {
        const engine::Formularz& p = strona(pasek().NumerWybranejZakladki());
        const engine::CPole& f = *p.pole(n);
        const QPointF u = f._pos + QPointF(f._size.width() / 2, f._size.height() / 2);
        const double s = engine::SCROLLGRUBOSC();
        kliknij({u.x() * p.wX / p.pX - p.X + 1, u.y() * p.wY / p.pY - p.Y + 1 + s});
    }
    void klawisz(int qtKey, const QString& text = {}) {
        QWidget* cel = QApplication::focusWidget();
        ASSERT_NE(cel, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(cel, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(cel, &release);
    }
    // Digits, and <T> Tab, <N> Enter, <X> Esc.
    void pisz(const QString& tekst) {
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            if (tekst[i] == u'<' && i + 2 < tekst.size()) {
                const char16_t k = tekst[i + 1].unicode();
                if (k == u'T') klawisz(Qt::Key_Tab, QStringLiteral("\t"));
                if (k == u'N') klawisz(Qt::Key_Return, QStringLiteral("\r"));
                if (k == u'X') klawisz(Qt::Key_Escape, QStringLiteral("\x1b"));
                i += 2;
                continue;
            }
            klawisz(tekst[i].unicode(), QString(tekst[i]));
        }
    }
    void wpisz(int strona_, int pole, const QString& text) {
        strona(strona_).pole(pole)->tresc = text;
        strona(strona_).Zmiana(strona_, pole, nullptr, nullptr);
    }

    QTemporaryDir katalog;
    std::unique_ptr<frame::Program> program;
    std::shared_ptr<engine::FormularzZestawienie> zestaw;
    std::unique_ptr<suite::Dialogs> poprzednie;
};

TEST_F(Pit36Widgets, ForeignTaxWindowOpensByAClickAndWritesBackOnEsc) {
    ASSERT_TRUE(pit36::UruchomPit36(0));
    wpisz(2, 29, QStringLiteral("100000")); // income, so that the foreign income is not capped
    pokazStrone(4);
    kliknijPole(34); // position 227
    ASSERT_TRUE(strona(4).AktSum) << strona(4).aktPole;
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->aktPole, 1);
    pisz(QStringLiteral("5000<X>"));
    EXPECT_FALSE(strona(4).AktSum);
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().WSub(227, 2), suite::Decimal(5000));
    EXPECT_EQ(strona(4).aktPole, 34);
}

// With the additional totals off, an amount typed straight into a contribution field becomes
// the first row of its window.
TEST_F(Pit36Widgets, ContributionTypedIntoItsFieldIsItsFirstRow) {
    ASSERT_TRUE(pit36::UruchomPit36(0));
    wpisz(2, 29, QStringLiteral("100000"));
    pokazStrone(4);
    EXPECT_TRUE(strona(4).pole(37)->blokujSumator); // position 230 takes typed entry
    kliknijPole(37);
    EXPECT_EQ(strona(4).aktPole, 37);
    EXPECT_FALSE(strona(4).AktSum);
    pisz(QStringLiteral("1200<T>"));
    EXPECT_EQ(dane().WSub(230, 2), suite::Decimal(1200));
    EXPECT_EQ(dane().W(230), suite::Decimal(1200));
}

} // namespace
