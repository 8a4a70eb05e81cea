// The page strip of the shown form: its containers, the band's panels and buttons, moving
// between pages, the annex panel and fitting to the place.
#include "tests/support/GuiEnvironment.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/window/TabStrip.h"
#include "suite/gui/GraphicButton.h"
#include "suite/gui/Scale.h"

#include <QLineEdit>

using engine::GrupaZakladek;

namespace {

// Each test gets a 1000x700 place inside its own window. The strips a test body makes are
// destroyed before TearDown runs, so TearDown resets the session's form pointer to null rather
// than leaving it pointing at them.
class TabStrip : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window must stay larger than every place size used below, up to 3840x2160. It is
        // shown so that isVisible can report true for the widgets inside it.
        window.resize(4000, 2400);
        place->setGeometry(0, 0, 1000, 700);
        window.show();
    }
    // Every strip() call stores its strip in the session, so this pointer must be cleared after
    // each test.
    void TearDown() override { engine::session().ZFormularz = nullptr; }

    // A strip of n pages, made the shown form's strip and fitted.
    std::unique_ptr<GrupaZakladek> strip(int pages) {
        // The new strip always becomes the session's shown form, replacing any earlier one.
        // PageButtonsActOnTheNewestStripOnly relies on this.
        auto g = std::make_unique<GrupaZakladek>(place);
        engine::session().ZFormularz = g.get();
        // Pages are named "1" to "n", and dostosuj is called only after all of them are added.
        for (int i = 1; i <= pages; ++i)
            g->dodaj(QString::number(i));
        g->dostosuj();
        return g;
    }
    // The band comes from a static accessor, not from a strip. Tests read it after switching
    // strips to see which strip it currently reflects.
    static GrupaZakladek::Pasek& band() { return GrupaZakladek::pasek(); }
    static QString text(QWidget* field) { return qobject_cast<QLineEdit*>(field)->text(); }
    // Buttons 1 to 4 move between pages. Buttons 5 to 8 belong to the annex panel: previous copy,
    // next copy, attach and detach.
    static bool enabled(int button) { return band().przycisk(button)->isEnabled(); }
    // Enabled state of buttons 1 to 4 (first, previous, next, last) as a string of 0 and 1.
    static QString pageButtons() {
        // For example, page 1 of 4 gives "0011": first and previous are off, next and last are on.
        QString s;
        for (int i = 1; i <= 4; ++i)
            s += enabled(i) ? u'1' : u'0';
        return s;
    }
    // Counts the containers that are really shown. Page tests expect exactly one.
    static int visible(const GrupaZakladek& g) {
        int n = 0;
        for (int i = 1; i <= g.liczbaZakladek(); ++i)
            n += g.kontener(i)->isVisible() ? 1 : 0;
        return n;
    }

    QWidget window;
    // The place is created with the window as its parent. It is initialized after the window only
    // because it is declared after it.
    QWidget* place = new QWidget(&window);
};

TEST_F(TabStrip, OnePageFormShowsItsNameAndNoPagePanel) {
    auto g = strip(1);
    // The name given here is the one the band's form field shows.
    g->formularz("PIT/M");
    EXPECT_TRUE(band().oPasekGorny->isVisible());
    EXPECT_TRUE(band().oPanelFormularz->isVisible());
    EXPECT_FALSE(band().oPanelStrona->isVisible());
    EXPECT_EQ(text(band().oFormularz), "PIT/M");
    EXPECT_EQ(g->Wybrana(), g->Zakladka(1));
    EXPECT_TRUE(g->kontener(1)->isVisible());
    EXPECT_EQ(g->NumerWybranejZakladki(), 1);
}

TEST_F(TabStrip, PageButtonsMoveThroughTheContainersWithoutWrapping) {
    auto g = strip(4);
    EXPECT_TRUE(band().oPanelStrona->isVisible());
    EXPECT_EQ(text(band().oStrona), "1/4");
    EXPECT_EQ(pageButtons(), "0011");

    // Each step lists the button clicked, the page that should then be selected and the buttons
    // left enabled. Next (3) on the last page and previous (2) or first (1) on page 1 leave the
    // page unchanged, so moving never wraps around.
    const struct {
        int button;
        int page;
        QString buttons;
    } steps[] = {
        {3, 2, "1111"}, {4, 4, "1100"}, {3, 4, "1100"}, {2, 3, "1111"},
        {1, 1, "0011"}, {2, 1, "0011"}, {1, 1, "0011"},
    };
    for (const auto& s : steps) {
        band().przycisk(s.button)->lbClick();
        EXPECT_EQ(g->NumerWybranejZakladki(), s.page) << s.button;
        EXPECT_EQ(g->Wybrana(), g->Zakladka(s.page));
        EXPECT_EQ(text(band().oStrona), QStringLiteral("%1/4").arg(s.page));
        EXPECT_EQ(pageButtons(), s.buttons) << s.button;
        // Only the selected container stays visible after each move.
        EXPECT_EQ(visible(*g), 1);
    }
    // A container of another strip is not selected.
    auto other = strip(2);
    // The other strip becomes the shown form here. Even so, g's selection stays on page 1 because
    // the container is not one of g's own.
    g->ustawAktywna(other->Zakladka(2));
    EXPECT_EQ(g->NumerWybranejZakladki(), 1);
}

TEST_F(TabStrip, EmptyStripStandsOnItsFirstPage) {
    // With no pages, the selected number still reads 1, but there is no selected container.
    auto g = strip(0);
    EXPECT_EQ(g->NumerWybranejZakladki(), 1);
    EXPECT_EQ(g->Wybrana(), nullptr);
    // Each move returns the strip, so the moves can be chained. On an empty strip none of them
    // selects anything.
    g->nastepna().ostatnia().poprzednia().pierwsza();
    EXPECT_EQ(g->Wybrana(), nullptr);
}

// The copy number is zero-based but shown one-based: copy 2 of 3 reads "3/3". In these cases
// previous is on only when the copy is past the first. Next is on only before the last copy.
// Attach is on at 20 copies and off at 21. Detach is on only when there is more than one copy.
TEST_F(TabStrip, AnnexPanelSetsCopyButtonsByCopyAndCount) {
    const struct {
        int copy, copies;
        QString shown;
        bool previous, next, attach, detach;
    } cases[] = {
        {0, 1, "1/1", false, false, true, false},
        {2, 3, "3/3", true, false, true, true},
        {0, 20, "1/20", false, true, true, true},
        {0, 21, "1/21", false, true, false, true},
    };
    auto g = strip(2);
    // The detach callback is a static shared by every strip. It is replaced in each case and set
    // back to null at the end, so no lambda that refers to this loop's local list outlives it.
    std::function<void()>& detach = GrupaZakladek::odlaczFormularz();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        QStringList ran;
        detach = [&] { ran << "detach"; };
        g->deklaracja(
            c.copy, c.copies, [&] { ran << "previous"; }, [&] { ran << "next"; }, [&] { ran << "new"; });
        EXPECT_TRUE(band().oPanelDeklaracja->isVisible());
        EXPECT_EQ(text(band().oDeklaracja), c.shown);
        EXPECT_EQ(enabled(5), c.previous);
        EXPECT_EQ(enabled(6), c.next);
        EXPECT_EQ(enabled(7), c.attach);
        EXPECT_EQ(enabled(8), c.detach);
        // All four buttons are clicked, but only the enabled ones run their callbacks. The
        // recorded names therefore follow button order and match the enabled flags.
        for (int b : {5, 6, 7, 8})
            band().przycisk(b)->lbClick();
        QStringList expected;
        if (c.previous) expected << "previous";
        if (c.next) expected << "next";
        if (c.attach) expected << "new";
        if (c.detach) expected << "detach";
        EXPECT_EQ(ran, expected);
    }
    detach = nullptr;
}

TEST_F(TabStrip, PanelsFollowEachOtherAndTheAnnexPanelGoesWithTheStrip) {
    auto g = strip(3);
    // Without copies, the page panel follows the name panel at 225 scaled units. Showing the annex
    // panel puts it at 225 and pushes the page panel to 490.
    EXPECT_EQ(band().oPanelFormularz->x(), suite::scaled(10));
    EXPECT_EQ(band().oPanelStrona->x(), suite::scaled(225));
    g->deklaracja(0, 2, {}, {}, {});
    EXPECT_EQ(band().oPanelDeklaracja->x(), suite::scaled(225));
    EXPECT_EQ(band().oPanelStrona->x(), suite::scaled(490));

    // Removing every page hides the whole band as well as its panels.
    g->usunWszystkie();
    EXPECT_EQ(g->liczbaZakladek(), 0);
    EXPECT_EQ(g->Wybrana(), nullptr);
    for (QWidget* w : {band().oPanelFormularz, band().oPanelStrona, band().oPanelDeklaracja,
                       static_cast<QWidget*>(band().oPasekGorny)})
        EXPECT_FALSE(w->isVisible());

    // A fresh strip brings the band back. The annex panel stays hidden and the page panel returns
    // to 225.
    auto next = strip(3);
    EXPECT_TRUE(band().oPasekGorny->isVisible());
    EXPECT_FALSE(band().oPanelDeklaracja->isVisible());
    EXPECT_EQ(band().oPanelStrona->x(), suite::scaled(225));
}

TEST_F(TabStrip, ContainersFillThePlaceBelowTheBandAtEverySize) {
    auto g = strip(2);
    // At scale 1 this is 31, so a 1000x700 place gives containers of 1000x669 starting at y 31.
    const int bandHeight = suite::scaled(30) + 1;
    for (QSize size : {QSize(1000, 700), QSize(1280, 800), QSize(3840, 2160), QSize(640, 480)}) {
        SCOPED_TRACE(size.width());
        // No dostosuj call is made here; the containers must follow the new size by themselves.
        place->resize(size); // the strip follows the place by itself
        EXPECT_EQ(band().oPasekGorny->geometry(), QRect(0, 0, size.width(), bandHeight));
        EXPECT_EQ(g->RealSize(), QSize(size.width(), size.height() - bandHeight));
        for (int i = 1; i <= 2; ++i)
            EXPECT_EQ(g->kontener(i)->geometry(), QRect(QPoint(0, bandHeight), g->RealSize()));
        // Even at 640 wide, both panels must lie fully within the band.
        for (QWidget* panel : {band().oPanelFormularz, band().oPanelStrona})
            EXPECT_TRUE(band().oPasekGorny->rect().contains(panel->geometry())) << panel->geometry().x();
    }
}

TEST_F(TabStrip, PageButtonsActOnTheNewestStripOnly) {
    auto first = strip(2);
    first->usunWszystkie();
    auto second = strip(3);
    // After the first strip is emptied, the next button already moves the second strip from page 1
    // to 2.
    band().przycisk(3)->lbClick();
    EXPECT_EQ(second->NumerWybranejZakladki(), 2);
    first.reset(); // an old strip going away leaves the new one's buttons alone
    band().przycisk(4)->lbClick();
    EXPECT_EQ(second->NumerWybranejZakladki(), 3);
    second.reset();
    // This click has no expectation; it only has to return after every strip is gone.
    band().przycisk(1)->lbClick(); // bound to nothing now
}

} // namespace
