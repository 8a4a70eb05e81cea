// The form window as each edition's program runs it: the wait notice while a page is
// activated, and reopening the annexes kept in copies by their form type.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"

#include <QApplication>
#include <QPaintEvent>
#include <vector>

namespace {

// Pixels of the notice's ink in the strip where its text stands: t + 6 up from the area's
// lower edge, 18 high.
int tuszNapisu(const QImage& obraz) {
    const int t = engine::SCROLLGRUBOSC();
    int n = 0;
    for (int y = obraz.height() - t - 6 - 20; y < obraz.height() - t - 2; ++y)
        for (int x = 6; x < 220 && x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, std::max(0, y));
            n += c.blue() > 150 && c.red() < 110 && c.green() < 110 ? 1 : 0;
        }
    return n;
}

// Keeps what the form area showed at every paint of a page container.
class Malowania : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && dynamic_cast<engine::KontenerStrony*>(o))
            if (engine::PowierzchniaOkna* s = engine::oknoFormularza().oPSForm.get()) tusz.push_back(tuszNapisu(*s->image()));
        return false;
    }
    std::vector<int> tusz;
};

TEST(WindowOfTheEdition, WaitNoticeShowsWhileAPageIsActivatedAndThePageDrawsOverIt) {
    const struct {
        const char* program;
        const suite::Edition& edition;
        std::function<void(engine::FormRegistry&)> formularze;
        bool napis;
    } przypadki[] = {
        {"Tx2018", editions::edition2018(), editions::registerForms2018, true},
        {"Tx2019", editions::edition2019(), {}, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.program);
        demo::ProgramZDemo p(c.edition, c.formularze);
        frame::Okno& okno = *p.program->mainWindow();
        okno.showNormal();
        okno.resize(1000, 700);
        QApplication::setActiveWindow(&okno);
        QCoreApplication::processEvents();
        Malowania malowania;
        qApp->installEventFilter(&malowania);
        ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&malowania);
        // Painted at once, before the page was made; then the page stands where it stood.
        ASSERT_FALSE(malowania.tusz.empty());
        EXPECT_EQ(malowania.tusz.front() > 0, c.napis);
        EXPECT_EQ(tuszNapisu(*engine::oknoFormularza().oPSForm->image()), 0);
    }
}

// The openers of PIT-28/A (type 9) and PIT-28/B (type 10) stood in by the demonstration form,
// as their modules register them.
class ReopeningInTheProgram : public ::testing::Test {
  protected:
    using A = engine::ArgumentyOtwarcia;
    void SetUp() override {
        for (int typ : {9, 10})
            engine::rejestrujOtwieracz(typ, [this, typ](const A& a) {
                otwarte.push_back({typ, a});
                engine::OpisFormularza o = demo::opis(a.osoba.value_or(0));
                o.typ = typ;
                return engine::UruchomFormularz(o);
            });
    }
    void TearDown() override {
        for (int typ : {9, 10})
            engine::rejestrujOtwieracz(typ, {});
    }
    static bool zDrzewa(int typ, A argumenty) {
        return frame::context().Serializator->uruchom(document::Akcja{typ, argumenty});
    }

    demo::ProgramZDemo program{editions::edition2018(), editions::registerForms2018, true};
    std::vector<std::pair<int, A>> otwarte;
};

TEST_F(ReopeningInTheProgram, ByTypeTheCopyLastOpenedForThePersonComesBack) {
    const struct {
        int typ;
        A zDrzewa;
        std::optional<A> otwarte; // what the tree and then the reopening open; none: nothing
    } przypadki[] = {
        {9, {1, {}, 2}, A{1, {}, 2}},
        {9, {0, {}, 0}, A{0, {}, 0}},
        {10, {1, {}, 3}, A{1, {}, 3}},
        {23, {0, {}, {}}, std::nullopt}, // no DSF-1 in this edition
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.typ << " person " << *c.zDrzewa.osoba);
        otwarte.clear();
        zDrzewa(c.typ, c.zDrzewa);
        engine::UruchomFormularzAktualny();
        if (!c.otwarte) {
            EXPECT_TRUE(otwarte.empty());
            continue;
        }
        ASSERT_EQ(otwarte.size(), 2u);
        for (const auto& [typ, a] : otwarte) {
            EXPECT_EQ(typ, c.typ);
            EXPECT_TRUE(a == *c.otwarte);
        }
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, c.typ);
    }
    // Each person keeps their own copy of PIT-28/A.
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.KtorySklada28A[1], 0);
    EXPECT_EQ(o.KtorySklada28A[2], 2);

    // A loaded set starts again from the first selectors; before any form, nothing reopens.
    frame::context().Serializator->otworzFormularze();
    EXPECT_EQ(o.KtorySklada28A[1], 1);
    EXPECT_EQ(o.KtorySklada28A[2], 1);
    engine::oknoFormularza().TypFormularza.reset();
    otwarte.clear();
    engine::UruchomFormularzAktualny();
    EXPECT_TRUE(otwarte.empty());
}

} // namespace
