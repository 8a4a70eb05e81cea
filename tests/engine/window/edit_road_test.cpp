// The road of one edit through the real widgets: the demonstration form opened in the
// program's main window, a click on the page, keys typed into its fields, the computed field
// repainted on the screen; closing writes the pages back and the form reopens by its type; the
// window's layout at two desktop sizes.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"

#include "document/Serializator.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "suite/Rounding.h"
#include "suite/gui/GraphicButton.h"
#include "suite/gui/Scale.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QTemporaryDir>
#include <cmath>

using engine::CPole;
using engine::Formularz;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class EditRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        frame::Program::Setup setup;
        setup.programFolder = dir.path();
        program = std::make_unique<frame::Program>(editions::edition2019(), std::move(setup));
        program->start({});
        w = program->mainWindow();
        resize({1280, 800});
        z = std::make_unique<demo::Zestaw>();
        QApplication::setActiveWindow(w);
        settle();
    }
    void TearDown() override {
        engine::inicjujOknoFormularza({});
        z.reset();
        program.reset();
        engine::FORMULARZEINIT();
    }

    void resize(QSize size) {
        w->showNormal();
        w->setMinimumSize(0, 0);
        w->resize(size);
        settle();
    }
    engine::GrupaZakladek& strip() const { return *engine::oknoFormularza().grupa; }
    engine::KontenerStrony& container(int n) const { return *strip().kontener(n); }
    Formularz& page(int n) const { return *engine::session().F[n - 1]; }

    void click(QWidget& target, QPoint at) {
        const QPointF global = target.mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&target, &release);
    }
    // A key as the keyboard sends it: to the widget with the input focus.
    void key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        testsupport::klawisz(qtKey, text, mods);
    }
    void type(const QString& text) {
        for (QChar c : text)
            key(c.toUpper().unicode(), QString(c));
    }
    void tab() { key(Qt::Key_Tab, QStringLiteral("\t")); }
    void backTab() { key(Qt::Key_Backtab, {}, Qt::ShiftModifier); }

    // Where a rectangle of the page (page units, y upwards) lies in its container's pixels.
    QRect onScreen(const Formularz& p, QPointF pos, QSizeF size) const {
        const double S = engine::SCROLLGRUBOSC();
        const int H = strip().RealSize().height();
        auto x = [&](double u) { return u * p.wX / p.pX - p.X + 1; };
        auto yUp = [&](double u) { return u * p.wY / p.pY - p.Y + 1 + S; };
        const QPointF topLeft(x(pos.x()), H - yUp(pos.y() + size.height()));
        const QPointF bottomRight(x(pos.x() + size.width()), H - yUp(pos.y()));
        return QRectF(topLeft, bottomRight).toAlignedRect().adjusted(2, 2, -2, -2);
    }
    // The text area of a field.
    QRect onScreen(const Formularz& p, const CPole& f) const { return onScreen(p, f.pos, f.size); }
    static int darkPixels(const QImage& image, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    }
    static QImage shot(QWidget& widget) { return widget.grab().toImage(); }
    // What the form area shows now, without painting it again.
    static QImage shown() { return *engine::oknoFormularza().oPSForm->image(); }

    QTemporaryDir dir;
    std::unique_ptr<frame::Program> program;
    frame::Okno* w = nullptr;
    std::unique_ptr<demo::Zestaw> z;
};

TEST_F(EditRoad, TypedAmountsAreComputedAndTheTotalIsRepaintedOnEveryPage) {
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 2);
    EXPECT_EQ(s.oAktywnyFormularzDane, &z->dane());
    EXPECT_EQ(strip().liczbaZakladek(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(engine::GrupaZakladek::pasek().oFormularz)->text(), "DEMO-1");

    engine::KontenerStrony& c1 = container(1);
    const QRect total = onScreen(page(1), *page(1).pole(3));
    const QRect title = onScreen(page(1), {165, 2690}, {1765, 110});
    const QImage before = shown();

    // A click on the page gives it the keys; Tab enters the first field.
    click(c1, {5, 5});
    ASSERT_TRUE(c1.hasFocus());
    tab();
    EXPECT_EQ(page(1).aktPole, 1);
    type("100");
    tab();
    type("23");
    backTab(); // leaves the field the other way, so the total never takes the focus frame
    EXPECT_EQ(page(1).aktPole, 1);

    engine::FormularzDane& fd = z->dane();
    EXPECT_EQ(fd.W(1), suite::Decimal(100));
    EXPECT_EQ(fd.W(2), suite::Decimal(23));
    EXPECT_EQ(fd.Pole(3), "123.00");
    EXPECT_EQ(page(1).pole(3)->tresc, "123.00");
    EXPECT_EQ(page(2).pole(1)->tresc, "123.00");
    // The entered amounts were normalised when their fields were left.
    EXPECT_EQ(page(1).pole(2)->tresc, "23.00");

    // The edit road itself put the new total on the screen.
    const QImage after = shown();
    EXPECT_TRUE(before.copy(total) != after.copy(total));
    EXPECT_GT(darkPixels(after, total), 20);
    EXPECT_GT(darkPixels(after, title), 20);
    EXPECT_TRUE(before.copy(title) == after.copy(title)); // the rest of the page stays as it was

    // The second page shows the same total once it is selected.
    engine::GrupaZakladek::pasek().przycisk(3)->lbClick();
    EXPECT_EQ(strip().NumerWybranejZakladki(), 2);
    EXPECT_GT(darkPixels(shot(container(2)), onScreen(page(2), *page(2).pole(1))), 20);
}

TEST_F(EditRoad, RefusedAmountKeepsTheFocusAndTheRecord) {
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    click(container(1), {5, 5});
    tab();
    page(1).pole(1)->zakres = 100;
    type("101");
    tab();
    EXPECT_EQ(page(1).aktPole, 1);
    ASSERT_FALSE(z->dialogs->shown.empty());
    EXPECT_EQ(z->dialogs->shown.back().text, "Wartość nieprawidłowa");
    EXPECT_EQ(z->dane().Pole(1), "");
    key(Qt::Key_Backspace);
    tab();
    EXPECT_EQ(page(1).aktPole, 2);
    EXPECT_EQ(z->dane().Pole(1), "10.00");
}

TEST_F(EditRoad, TypedAmountReachesTheRecordWhole) {
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"12,5", "12.50"},    // the decimal comma of a Polish keyboard
        {"1 000", "1000.00"}, // a space between thousands
        {"1,2.3", "1.23"},    // one decimal point only
        {"-5", "5.00"},       // an unsigned amount
        {"7a8", "78.00"},     // letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
        page(1).pole(1)->tresc.clear();
        click(container(1), {5, 5});
        tab();
        type(c.typed);
        tab();
        EXPECT_EQ(z->dane().Pole(1), c.stored);
        EXPECT_EQ(page(1).pole(1)->tresc, c.stored);
    }
}

TEST_F(EditRoad, ClosingWritesThePagesBackAndTheFormReopensByItsType) {
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    click(container(1), {5, 5});
    tab();
    type("100");
    tab();
    type("23"); // still in the field when the form closes

    engine::ZakonczenieFormularza();
    EXPECT_FALSE(engine::session().JestFormularz);
    engine::FormularzDane& fd = z->dane();
    EXPECT_EQ(fd.W(2), suite::Decimal(23));
    EXPECT_EQ(fd.W(3), suite::Decimal(123));
    strip().usunWszystkie();
    settle();
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, demo::kTyp);

    engine::UruchomFormularzAktualny();
    ASSERT_TRUE(engine::session().JestFormularz);
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, &fd);
    EXPECT_EQ(strip().liczbaZakladek(), 2);
    EXPECT_EQ(suite::numberValue(page(1).pole(2)->tresc), suite::Decimal(23));
    EXPECT_EQ(page(1).pole(3)->tresc, "123.00");
    EXPECT_GT(darkPixels(shot(container(1)), onScreen(page(1), *page(1).pole(3))), 20);

    // Without an initialised set the opener refuses and no form is shown.
    engine::ZakonczenieFormularza();
    strip().usunWszystkie();
    z->set->lInicjalizacja = true;
    EXPECT_FALSE(demo::UruchomDemo({0, {}, {}}));
    EXPECT_FALSE(engine::session().JestFormularz);
}

TEST_F(EditRoad, WindowLayoutHoldsAtLaptopAndLargeDesktopSizes) {
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    const int S = engine::SCROLLGRUBOSC();
    const int band = suite::scaled(30) + 1;
    for (QSize size : {QSize(1280, 800), QSize(3840, 2160)}) {
        SCOPED_TRACE(size.width());
        resize(size);
        ASSERT_EQ(w->size(), size);
        QWidget* area = w->drawingArea();
        // The forms panel and the drawing area side by side, filling the window's width.
        EXPECT_GT(w->oPanel->width(), 0);
        EXPECT_GE(area->mapTo(w, QPoint(0, 0)).x(), w->oPanel->width());
        EXPECT_GT(area->width(), size.width() / 2);

        engine::GrupaZakladek& g = strip();
        const QSize real(area->width(), area->height() - band);
        EXPECT_EQ(engine::GrupaZakladek::pasek().oPasekGorny->geometry(), QRect(0, 0, area->width(), band));
        EXPECT_EQ(g.RealSize(), real);
        engine::KontenerStrony& c = container(1);
        EXPECT_EQ(c.geometry(), QRect(QPoint(0, band), real));
        const engine::OknoFormularza& o = engine::oknoFormularza();
        EXPECT_EQ(o.oScrH->parentWidget(), &c);
        EXPECT_EQ(o.oScrH->geometry(), QRect(1, real.height() - 1 - S, real.width() - 1 - S, S));
        EXPECT_EQ(o.oScrV->geometry(), QRect(real.width() - 1 - S, 0, S, real.height() - 1 - S));
        EXPECT_TRUE(o.oScrH->isVisible() && o.oScrV->isVisible());

        const QImage image = shot(c);
        EXPECT_EQ(o.oPSForm->rozmiar(), real);
        // Paper inside the page, the form area's colour right of it; the page is not stretched.
        const Formularz& p = page(1);
        EXPECT_LT(p.wX, real.width());
        EXPECT_EQ(image.pixelColor(int(p.wX) / 2, real.height() - S - 3), Qt::white);
        EXPECT_EQ(image.pixelColor(int(p.wX) + 20, real.height() / 2), engine::kolorTlaObszaru());
        // The vertical bar covers what does not fit; at the top the page's top is shown.
        EXPECT_EQ(o.oScrV->maximum(), std::max(0, int(std::lround(p.wY)) - real.height() + 2 + S));
        EXPECT_EQ(o.oScrV->value(), 0);
    }
}

TEST_F(EditRoad, ScrollingMovesThePageOnlyWhenTheScrollEnds) {
    resize({1280, 700});
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    engine::OknoFormularza& o = engine::oknoFormularza();
    Formularz& p = page(1);
    const int box = o.oScrV->pageStep();
    ASSERT_GT(o.oScrV->maximum(), 0);
    EXPECT_DOUBLE_EQ(p.Y, p.wY - box);

    // While the slider is dragged, nothing moves.
    o.oScrV->setSliderDown(true);
    o.oScrV->setSliderPosition(o.oScrV->maximum());
    EXPECT_DOUBLE_EQ(p.Y, p.wY - box);
    o.oScrV->setSliderDown(false);
    EXPECT_DOUBLE_EQ(p.Y, std::max(0.0, p.wY - o.oScrV->maximum() - box));

    // Paging moves at once.
    o.oScrV->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_DOUBLE_EQ(p.Y, p.wY - box);
}

} // namespace
