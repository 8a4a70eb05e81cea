// The form window's life cycle: the zoom rule, preparing the window, closing the shown form
// with its pages' change hooks, and reopening the last form by its type.
#include "tests/support/GuiEnvironment.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PainterTargets.h"
#include "forms/engine/page/RecordingTarget.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"

#include <QWidget>
#include <map>

namespace {

// Each test starts from a freshly initialised engine with a 1000 by 800 area whose background
// refresh hook only counts calls, so the tests can check how often preparing and closing repaint
// the background.
class FormWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FORMULARZEINIT();
        area.resize(1000, 800);
        // The hook runs once per preparation and once per close, giving the counts of 1 and 2
        // checked below.
        engine::inicjujOknoFormularza({&area, [this] { ++backgroundRefreshes; }});
    }
    void TearDown() override {
        // An empty window set-up leaves the engine with no pointer to this fixture's area or hook,
        // which are destroyed with the fixture; the second reset then clears what the test
        // changed.
        engine::inicjujOknoFormularza({});
        engine::FORMULARZEINIT();
    }

    QWidget area;
    int backgroundRefreshes = 0;
};

TEST(FormZoom, AutomaticFromTheDesktopsLargerSideChosenOrOff) {
    // Choice 0 takes the zoom from the desktop's larger side: up to 1500 gives 1, 1501 gives 1.1,
    // 1920 gives 1.2, 2560 gives 1.3, 3600 gives 1.4 and 3840 or more gives 1.5. The portrait row
    // 1080x1920 shows that height counts as well as width. Other choices are percentages capped at
    // 3, so 350 gives 3, 100 gives 1 on any desktop, and -1 gives 1.
    const struct {
        int choice;
        QSize desktop;
        double zoom;
    } cases[] = {
        {0, {1366, 768}, 1},    {0, {1500, 900}, 1},    {0, {1501, 900}, 1.1},  {0, {1900, 1200}, 1.1},
        {0, {1920, 1080}, 1.2}, {0, {1080, 1920}, 1.2}, {0, {2400, 1350}, 1.2}, {0, {2560, 1440}, 1.3},
        {0, {3000, 2000}, 1.3}, {0, {3600, 2400}, 1.4}, {0, {3840, 2160}, 1.5}, {0, {7680, 4320}, 1.5},
        {100, {3840, 2160}, 1}, {140, {800, 600}, 1.4}, {200, {800, 600}, 2},   {300, {800, 600}, 3},
        {350, {800, 600}, 3},   {-1, {3840, 2160}, 1},
    };
    // The streamed choice and size name the failing row, since the loop runs every case under one
    // test.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(engine::FormSkalaDla(c.choice, c.desktop), c.zoom)
            << c.choice << " " << c.desktop.width() << "x" << c.desktop.height();
}

TEST_F(FormWindow, PreparingTheWindowSetsTheZoomAndShowsAForm) {
    engine::FormSession& s = engine::session();
    engine::PageSession& ps = engine::pageSession();
    // A printer target set before preparation must be cleared by it, as the check of oDruk shows.
    engine::ImageTarget printer(QSize(10, 10));
    ps.oDruk = &printer;
    // By the zoom rule, choice 200 gives exactly 2.
    s.FormSkalaWybor = 200;
    ASSERT_TRUE(engine::INICJALIZACJAFORMULARZA());
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_DOUBLE_EQ(s.FormSkala, 2);
    EXPECT_TRUE(s.JestFormularz);
    EXPECT_EQ(ps.oDruk, nullptr);
    ASSERT_TRUE(o.oPSForm);
    // The page session draws through the space the window owns, not through a copy.
    EXPECT_EQ(ps.oPSForm, o.oPSForm.get());
    ASSERT_TRUE(o.oScrH && o.oScrV);
    EXPECT_EQ(o.oScrH->orientation(), Qt::Horizontal);
    EXPECT_EQ(o.oScrV->orientation(), Qt::Vertical);
    ASSERT_TRUE(s.ObslugaKlawiatury);
    EXPECT_EQ(backgroundRefreshes, 1);

    // Each preparation makes new scroll bars and a new drawing space.
    const engine::SuwakFormularza* before = o.oScrH.data();
    // Choice -1 turns the zoom off, so preparing again must reset the zoom from 2 to 1.
    s.FormSkalaWybor = -1;
    engine::INICJALIZACJAFORMULARZA();
    EXPECT_NE(o.oScrH.data(), before);
    EXPECT_DOUBLE_EQ(s.FormSkala, 1);
}

TEST_F(FormWindow, ClosingRunsEveryPagesChangeHookInOrderThenTheEndHook) {
    struct Call {
        int page, field;
        engine::TXGrupaZakladek* strip;
        engine::ZakladkaStrony* tab;
        // The defaulted equality lets the whole recorded sequence be compared against the expected
        // one at once.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    int ends = 0;
    engine::OknoFormularza& o = engine::oknoFormularza();
    engine::INICJALIZACJAFORMULARZA();
    engine::TWORZGRUPEZAKLADEK();
    engine::GrupaZakladek& strip = *o.grupa;
    std::vector<std::unique_ptr<engine::Formularz>> pages;
    for (int n = 1; n <= 4; ++n) {
        strip.dodaj(QString::number(n));
        auto p = std::make_unique<engine::Formularz>(2, 2100, 2950, 800, 1123, &strip, strip.Zakladka(n));
        p->nr = n;
        // Each change hook checks that the end hook has not run yet, so the order "all pages, then
        // the end" is enforced from inside the calls.
        p->Zmiana = [&](int page, int field, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
            EXPECT_EQ(ends, 0);
            calls.push_back({page, field, z, zz});
        };
        pages.push_back(std::move(p));
    }
    // Only page 3 has a focused field, so only its hook gets field 2; the others get 0.
    pages[2]->aktPole = 2;
    engine::ustawStrony(std::move(pages));
    // Five pages are claimed but only four exist, so closing has to stop or skip at the missing
    // one rather than fail.
    o.Filosc = 5; // a page missing from F is passed by
    o.TypFormularza = 2;
    o.ZakonczIZapiszForm = [&] { ++ends; };

    engine::ZakonczenieFormularza();
    const std::vector<Call> expected{{1, 0, &strip, strip.Zakladka(1)},
                                     {2, 0, &strip, strip.Zakladka(2)},
                                     {3, 2, &strip, strip.Zakladka(3)},
                                     {4, 0, &strip, strip.Zakladka(4)}};
    // The four hooks run in page order, each with the strip and that page's own tab.
    EXPECT_TRUE(calls == expected);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_EQ(engine::pageSession().oPSForm, nullptr);
    EXPECT_FALSE(o.oPSForm);
    // The close adds the second background refresh after the preparation's first.
    EXPECT_EQ(backgroundRefreshes, 2);
    // What stays: the pages, the strip's tabs and the type, for reopening.
    EXPECT_EQ(engine::session().F.size(), 4);
    EXPECT_EQ(strip.liczbaZakladek(), 4);
    EXPECT_EQ(o.TypFormularza, 2);

    // With no form shown, closing runs nothing.
    engine::ZakonczenieFormularza();
    // The counts still show one close, so a second close with nothing shown runs no hooks, no end
    // hook and no refresh.
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(backgroundRefreshes, 2);
}

TEST_F(FormWindow, ReopeningCallsTheLastTypesOpenerWithTheLastPersonAndAnnex) {
    engine::OknoFormularza& o = engine::oknoFormularza();
    o.KtoSklada = 1;
    o.DoKtoregoSkladaB = 1;
    o.DoKtoregoSkladaBR = 0;
    o.DoKtoregoSkladaDS = 1;
    o.DoKtoregoSkladaMIT = 0;
    o.DoKtoregoSkladaZ = 1;
    o.DoKtoregoSkladaO = 3;
    o.DoKtoregoSkladaOrdZU = 5;
    // Each annex pair has its own second value, so the table shows which pair feeds which type;
    // for example, type 4 gets DoKtoregoSkladaO's 3 and KtorySkladaO's 9.
    o.KtorySklada28A = {1, 11};
    o.KtorySklada28B = {1, 4};
    o.KtorySkladaB = {1, 5};
    o.KtorySkladaBR = {1, 6};
    o.KtorySkladaDS = {1, 7};
    o.KtorySkladaMIT = {1, 8};
    o.KtorySkladaO = {1, 9};
    o.KtorySkladaZG = {1, 10};

    using A = engine::ArgumentyOtwarcia;
    // Types 0, 14, 15, 17 and 24 have no row and give no arguments. Type 3 opens with all-default
    // arguments.
    const std::map<int, A> rows{
        {1, {1, {}, {}}},  {2, {1, {}, {}}},  {3, {}},           {4, {1, 3, 9}},    {5, {1, {}, {}}},
        {6, {1, 1, 5}},    {7, {1, {}, {}}},  {8, {1, {}, {}}},  {9, {1, {}, 11}},  {10, {1, {}, 4}},
        {11, {1, 1, {}}},
        {12, {1, {}, {}}}, {13, {1, {}, {}}}, {16, {1, {}, 10}}, {18, {1, {}, {}}}, {19, {1, 5, {}}},
        {20, {1, 0, 6}},   {21, {1, 1, 7}},   {22, {1, 0, 8}},   {23, {1, {}, {}}},
    };
    std::vector<std::pair<int, A>> opened;
    for (int typ = 0; typ <= 24; ++typ) {
        // The lambda captures typ by value, so each opener records its own type even though the
        // loop variable changes.
        engine::rejestrujOtwieracz(typ, [&opened, typ](const A& a) {
            opened.push_back({typ, a});
            return true;
        });
        const auto row = rows.find(typ);
        EXPECT_EQ(engine::argumentyPonownegoOtwarcia(typ).has_value(), row != rows.end()) << typ;
        if (row != rows.end()) {
            EXPECT_TRUE(*engine::argumentyPonownegoOtwarcia(typ) == row->second) << typ;
        }
    }

    engine::UruchomFormularzAktualny(); // nothing opened since start-up
    EXPECT_TRUE(opened.empty());
    o.TypFormularza = 14; // names no form
    engine::UruchomFormularzAktualny();
    EXPECT_TRUE(opened.empty());
    o.TypFormularza = 22;
    engine::UruchomFormularzAktualny();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 22);
    // Type 22 takes the person 1, DoKtoregoSkladaMIT 0 and KtorySkladaMIT's 8.
    EXPECT_TRUE(opened[0].second == (A{1, 0, 8}));

    // Clearing every opener stops later tests from calling into this test's destroyed vector.
    for (int typ = 0; typ <= 24; ++typ)
        engine::rejestrujOtwieracz(typ, {});
}

// Where the edition asks for it, activating a page first clears the form area less its scroll
// bars to the area's picture and writes the wait notice on it.
TEST_F(FormWindow, PageActivationDrawsTheWaitNoticeWhereTheEditionAsks) {
    using Op = engine::RecordingTarget::Op;
    // The bitmaps are made once for both passes and freed at the end of the test.
    engine::STWORZBITMAPYFORMULARZY();
    for (const bool naStrone : {true, false}) {
        SCOPED_TRACE(naStrone);
        // The third set-up value selects whether activation paints the wait notice; the refresh
        // hook is left empty here.
        engine::inicjujOknoFormularza({&area, {}, naStrone});
        engine::INICJALIZACJAFORMULARZA();
        engine::TWORZGRUPEZAKLADEK();
        engine::GrupaZakladek& strip = *engine::oknoFormularza().grupa;
        strip.dodaj(QStringLiteral("1"));
        std::vector<std::unique_ptr<engine::Formularz>> pages;
        pages.push_back(std::make_unique<engine::Formularz>(1, 2100, 2950, 800, 1123, &strip, strip.Zakladka(1)));
        pages[0]->nr = 1;
        engine::Formularz& page = *pages[0];
        engine::ustawStrony(std::move(pages));
        engine::RecordingTarget window;
        // Activation draws into the recording target, so its operations can be checked one by one.
        engine::pageSession().oPSForm = &window;
        page.Aktywuj(&strip, strip.Zakladka(1));
        if (!naStrone) {
            EXPECT_TRUE(window.ops.empty());
            continue;
        }
        const double t = engine::SCROLLGRUBOSC();
        const QSize area = strip.RealSize();
        ASSERT_EQ(window.ops.size(), 4u);
        // The copied rectangle keeps a 1-pixel margin. Its top sits below the horizontal bar at t
        // + 1, and its right edge is t + 1 short of the area's width for the vertical bar.
        const QRectF inside(QPointF(1, 1 + t), QPointF(area.width() - t - 1, area.height() - 1));
        EXPECT_EQ(window.ops[0].kind, Op::Copy);
        EXPECT_EQ(window.ops[0].from, inside);
        EXPECT_EQ(window.ops[0].to, inside);
        EXPECT_EQ(window.ops[1].kind, Op::Colors);
        EXPECT_EQ(window.ops[1].foreground, engine::kolor::Niebieski);
        EXPECT_EQ(window.ops[1].background, engine::kolor::Bialy);
        EXPECT_EQ(window.ops[2].kind, Op::Font);
        EXPECT_EQ(window.ops[2].font.height, 18);
        EXPECT_EQ(window.ops[2].font.width, 6);
        EXPECT_EQ(window.ops[3].kind, Op::Text);
        // The text starts 6 pixels in from the left and 6 below the horizontal bar.
        EXPECT_EQ(window.ops[3].a, QPointF(6, t + 6));
        EXPECT_EQ(window.ops[3].text, QString::fromUtf8("Proszę chwilę poczekać..."));
        // The picture copied is the area's own, of the area's size.
        EXPECT_EQ(engine::pageSession().oBitmapBackground.size(), area);
    }
    // The recording target was local to the loop, so the session must not keep its address once
    // the test ends.
    engine::pageSession().oPSForm = nullptr;
    engine::formBitmaps().zwolnij();
}

} // namespace
