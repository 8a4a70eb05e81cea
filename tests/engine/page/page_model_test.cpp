// The page as a model: construction, values of its fields, the page-wide check, the pair that
// points drawing at the bitmap, activation and the window events it installs on its tab.
#include "PageTestSupport.h"

#include "forms/engine/page/Sumator.h"
#include "suite/Dialogs.h"
#include "suite/Rounding.h"

using engine::Formularz;
using pagetest::FakeStrip;
using suite::numberValue;

namespace {

// Each test starts from a reset engine. A scripted dialogs object is installed, so messages are
// recorded in `shown` instead of being displayed.
class PageModel : public ::testing::Test {
  protected:
    void SetUp() override {
        pagetest::resetEngine();
        auto d = std::make_unique<suite::ScriptedDialogs>();
        // The raw pointer stays valid because the installed unique_ptr owns the object until
        // TearDown swaps the previous one back.
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
    }
    // Putting the previous dialogs back keeps later tests from seeing this fixture's recorder.
    void TearDown() override { suite::setDialogs(std::move(previous)); }

    // A page of three amount fields: 2 decimals, 0 decimals, and a date.
    std::unique_ptr<Formularz> page(FakeStrip* strip = nullptr, int tab = 1) {
        // With a scale of 1.0, wX and wY come from the 800 by 1123 size. A tab is looked up only
        // when a strip is given; without one the page has neither strip nor tab.
        auto p = std::make_unique<Formularz>(3, 2100, 2950, 800, 1123, strip,
                                             strip ? strip->Zakladka(tab) : nullptr);
        p->ustawPole(1, pagetest::textField({100, 100}, {300, 50}, ""));
        // The second point and size describe a frame 10 units wider than the field on every side.
        p->ustawPole(2,
                     std::make_unique<engine::CPole>(QPointF(100, 200), QSizeF(300, 50), QPointF(90, 190),
                                                     QSizeF(320, 70), "", 3, -1, false, true, 0, false, 0));
        // Field 3 is the date field the header comment mentions; Sprawdz corrects its text as a
        // date.
        p->ustawPole(3, pagetest::textField({100, 300}, {300, 50}, "", 4, 1));
        return p;
    }

    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;
};

// W reads the entry capped by ograniczenie, and WNOgr reads it uncapped. Text that does not parse
// reads as 0 because it goes through the leading-number parse.
TEST_F(PageModel, ValueIsCappedByTheLimitText) {
    auto p = page();
    p->pole(1)->tresc = "150.00";
    EXPECT_EQ(p->W(1), 150);
    p->pole(1)->ograniczenie = "100.00";
    EXPECT_EQ(p->W(1), 100);
    EXPECT_EQ(p->WNOgr(1), 150);
    p->pole(1)->tresc = "abc";
    EXPECT_EQ(p->W(1), 0);
}

// P and Ogr write with the field's own decimals: field 1 gives "5.00" and field 2 gives "5". NZero
// writes both a negative and a zero value as "0.00". Ogr rounds 12.345 up to "12.35".
TEST_F(PageModel, ValuesAreWrittenWithTheFieldsDecimals) {
    auto p = page();
    p->P(1, 5);
    EXPECT_EQ(p->pole(1)->tresc, "5.00");
    p->P(2, 5);
    EXPECT_EQ(p->pole(2)->tresc, "5");
    p->P(1, numberValue(u"-3.456"));
    EXPECT_EQ(p->pole(1)->tresc, "-3.46");
    p->NZero(1, -1);
    EXPECT_EQ(p->pole(1)->tresc, "0.00");
    p->NZero(1, 0);
    EXPECT_EQ(p->pole(1)->tresc, "0.00");
    p->Ogr(1, -1);
    EXPECT_EQ(p->pole(1)->ograniczenie, "0.00");
    p->Ogr(1, numberValue(u"12.345"));
    EXPECT_EQ(p->pole(1)->ograniczenie, "12.35");
}

// The limit is rounded to two decimals before comparing, so 100.004 becomes 100.00. An entry of
// 100.01 exceeds it and shows a note with the options hint appended; 100.00 does not.
TEST_F(PageModel, LimitNoteComparesWithTheLimitRoundedToGrosze) {
    auto p = page();
    p->pole(1)->tresc = "100.01";
    p->OgrInfo(1, numberValue(u"100.004"), "Za dużo");
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Information);
    EXPECT_EQ(dialogs->shown[0].text, "Za dużo\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
    p->pole(1)->tresc = "100.00";
    p->OgrInfo(1, numberValue(u"100.004"), "Za dużo");
    EXPECT_EQ(dialogs->shown.size(), 1u);

    // With POKAZUJ_INFORMACJE off, Info shows nothing.
    engine::session().POKAZUJ_INFORMACJE = false;
    p->Info("Cisza");
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

// At scale 1.5, wX is 800 × 1.5 = 1200 and wY is 1123 × 1.5 = 1684.5. A strip 700 pixels wide,
// plus its 2-pixel border and scroll bar, starts scrolled 165 page units across, while a 900-pixel
// strip starts at 0. Y starts at 2950, the top of the page.
TEST_F(PageModel, ConstructionScalesWithTheZoomAndStartsAtTheTop) {
    engine::session().FormSkala = 1.5;
    const int s = engine::SCROLLGRUBOSC();
    FakeStrip narrow(QSize(700 + 2 + s, 900));
    auto p = page(&narrow);
    EXPECT_DOUBLE_EQ(p->wX, 1200);
    EXPECT_DOUBLE_EQ(p->wY, 1684.5);
    EXPECT_DOUBLE_EQ(p->X, 165 * 800.0 / 2100);
    EXPECT_DOUBLE_EQ(p->Y, 2950);
    EXPECT_EQ(p->nrglowny, -1);
    EXPECT_EQ(p->ilPole, 3);

    FakeStrip wide(QSize(900 + 2 + s, 900));
    EXPECT_DOUBLE_EQ(page(&wide)->X, 0);
    // A page with no fields has an empty Pole, and pole(1) returns nullptr rather than failing.
    Formularz empty(0, 2100, 2950, 800, 1123, nullptr, nullptr);
    EXPECT_TRUE(empty.Pole.empty());
    EXPECT_EQ(empty.pole(1), nullptr);
}

// While aktPoleP names a field waiting for focus, Sprawdz changes nothing. Once aktPoleP is 0,
// every field is corrected, even a non-editable one: "12.5" becomes "12.50" and the 31st of April
// becomes the 30th.
TEST_F(PageModel, PageCheckCorrectsEveryFieldUnlessAFieldAwaitsFocus) {
    auto p = page();
    p->pole(1)->tresc = "12.5";
    p->pole(3)->tresc = "31042019";
    p->pole(3)->editable = false; // checked all the same
    p->aktPoleP = 3;
    p->Sprawdz();
    EXPECT_EQ(p->pole(1)->tresc, "12.5");
    EXPECT_EQ(p->pole(3)->tresc, "31042019");
    p->aktPoleP = 0;
    // The slot is emptied directly in Pole, so Sprawdz must pass over a null entry.
    p->Pole[1].reset(); // an empty slot is skipped
    p->Sprawdz();
    EXPECT_EQ(p->pole(1)->tresc, "12.50");
    EXPECT_EQ(p->pole(3)->tresc, "30042019");
}

// FormBegin saves X and Y, zeroes them, points oPSForm at the shared form bitmap and maps it to wX
// by wY. FormEnd restores the saved offsets, so the two calls must come in pairs. FormBegin(true)
// selects the totals bitmap instead.
TEST_F(PageModel, FormBeginDrawsOnTheBitmapAtOffsetZeroAndFormEndRestores) {
    engine::STWORZBITMAPYFORMULARZY();
    auto p = page();
    p->X = 37.5;
    p->Y = 412.25;
    p->FormBegin();
    EXPECT_EQ(p->oPSForm, engine::formBitmaps().oForm());
    EXPECT_EQ(p->X, 0);
    EXPECT_EQ(p->Y, 0);
    EXPECT_EQ(p->oPSForm->mapping().pageSize, QSizeF(p->wX, p->wY));
    p->FormEnd();
    EXPECT_EQ(p->X, 37.5);
    EXPECT_EQ(p->Y, 412.25);
    p->FormBegin(true);
    EXPECT_EQ(p->oPSForm, engine::formBitmaps().oFormSum());
}

TEST_F(PageModel, MakeAllEditable) {
    auto p = page();
    p->pole(2)->editable = false;
    p->MakeAllEditable();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(p->pole(i)->editable);
}

// Records the window services the page calls.
class RecordingServices : public engine::ObslugaStron {
  public:
    void pokazczekanie(engine::TXGrupaZakladek*, engine::ZakladkaStrony*) override {
        calls << "pokazczekanie";
    }
    void scrolle(Formularz&, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) override {
        calls << "scrolle";
    }
    void scrolleustaw(Formularz&) override { calls << "scrolleustaw"; }
    void Zaznacz(Formularz& page, int n, engine::TXGrupaZakladek*, engine::ZakladkaStrony*, bool,
                 std::optional<QPointF>, bool) override {
        reached = &page;
        calls << QStringLiteral("Zaznacz %1").arg(n);
    }
    void pokaz(Formularz&, engine::TXGrupaZakladek*, engine::ZakladkaStrony*, bool full) override {
        calls << QStringLiteral("pokaz %1").arg(full);
    }
    void pokazpole(Formularz&, engine::TXGrupaZakladek*, engine::ZakladkaStrony*, int n,
                   bool focused) override {
        calls << QStringLiteral("pokazpole %1 %2").arg(n).arg(focused);
    }
    void Klawiatura(Formularz&, int key, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) override {
        calls << QStringLiteral("Klawiatura %1").arg(key);
    }
    void Myszka(Formularz& page, int event, QPointF, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) override {
        reached = &page;
        calls << QStringLiteral("Myszka %1").arg(event);
    }
    void ZakonczSumatorJakJest(Formularz&, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) override {
        calls << "ZakonczSumatorJakJest";
    }
    QStringList calls;
    // The page the last focus or mouse call was for.
    const Formularz* reached = nullptr;
};

// The recording services are installed as the page session's obsluga, which owns them; the fixture
// keeps only a raw pointer to read the calls.
class PageWindow : public PageModel {
  protected:
    void SetUp() override {
        PageModel::SetUp();
        auto s = std::make_unique<RecordingServices>();
        services = s.get();
        engine::pageSession().obsluga = std::move(s);
    }
    RecordingServices* services = nullptr;
    FakeStrip strip;
};

// Activation shows the waiting indicator, creates and sets the scroll bars, and focuses the
// waiting field. It then renders the whole page and draws that field focused. aktPoleP moves into
// aktPole and is cleared.
TEST_F(PageWindow, ActivationFocusesTheWaitingFieldAndRendersThePage) {
    auto p = page(&strip);
    p->aktPoleP = 2;
    p->Aktywuj(&strip, strip.Zakladka(1));
    EXPECT_EQ(services->calls, (QStringList{"pokazczekanie", "scrolle", "scrolleustaw", "Zaznacz 2",
                                            "pokaz 1", "pokazpole 2 1"}));
    EXPECT_EQ(p->aktPole, 2);
    EXPECT_EQ(p->aktPoleP, 0);
}

// With TylkoUstawFocus set, gaining focus only redraws the focused field and clears the flag. It
// also installs a keyboard handler that forwards keys such as 13 to Klawiatura. Without the flag,
// the same event runs the full activation.
TEST_F(PageWindow, FocusGainedActivatesUnlessItOnlyGivesTheFocusBack) {
    auto p = page(&strip);
    p->aktPole = 1;
    engine::session().TylkoUstawFocus = true;
    strip.tab(1).naFocus();
    EXPECT_EQ(services->calls, QStringList{"pokazpole 1 1"});
    EXPECT_FALSE(engine::session().TylkoUstawFocus);
    ASSERT_TRUE(engine::session().ObslugaKlawiatury);
    engine::session().ObslugaKlawiatury(13);
    EXPECT_EQ(services->calls.last(), "Klawiatura 13");

    services->calls.clear();
    strip.tab(1).naFocus();
    EXPECT_EQ(services->calls.first(), "pokazczekanie");
    EXPECT_TRUE(services->calls.contains("pokaz 1"));
}

// Losing focus first closes the totals window as it is, then corrects the fields; Zmiana already
// sees "7.00". Zmiana gets the page nr, the field, the strip and the tab. NaZmianePola then gets
// field 0 with the previous field 1. Afterwards keys no longer reach Klawiatura.
TEST_F(PageWindow, FocusLostCorrectsFieldsThenRunsTheChangeBlocks) {
    auto p = page(&strip);
    p->nr = 4;
    p->aktPole = 1;
    p->pole(1)->tresc = "7";
    QStringList order;
    p->Zmiana = [&](int nr, int field, engine::TXGrupaZakladek* s, engine::ZakladkaStrony* t) {
        order << QStringLiteral("Zmiana %1 %2 %3 %4")
                     .arg(nr)
                     .arg(field)
                     .arg(s == &strip)
                     .arg(t == strip.Zakladka(1));
        EXPECT_EQ(p->pole(1)->tresc, "7.00");
    };
    p->NaZmianePola = [&](int nr, int field, int previous, engine::TXGrupaZakladek*) {
        order << QStringLiteral("NaZmianePola %1 %2 %3").arg(nr).arg(field).arg(previous);
    };
    strip.tab(1).naUtrateFocusu();
    EXPECT_EQ(services->calls, QStringList{"ZakonczSumatorJakJest"});
    EXPECT_EQ(order, (QStringList{"Zmiana 4 1 1 1", "NaZmianePola 4 0 1"}));
    engine::session().ObslugaKlawiatury(13);
    EXPECT_EQ(services->calls, QStringList{"ZakonczSumatorJakJest"});
}

// The click takes the focus and sets TylkoUstawFocus, so the focus event that follows does not
// reactivate the page. The click itself is passed on as mouse event 1. A later paint renders
// without a full render.
TEST_F(PageWindow, ClickOnAnUnfocusedTabTakesTheFocusWithoutReactivating) {
    auto p = page(&strip);
    strip.tab(1).naKlik({10, 10});
    EXPECT_TRUE(strip.tab(1).focus);
    EXPECT_TRUE(engine::session().TylkoUstawFocus);
    EXPECT_EQ(services->calls, QStringList{"Myszka 1"});
    strip.tab(1).naRysowanie();
    EXPECT_EQ(services->calls.last(), "pokaz 0");
}

// The page given focus is the one on the strip's selected tab, not the page constructed most
// recently.
TEST_F(PageWindow, MainWindowFocusGoesToThePageOnDisplayWhicheverWasBuiltLast) {
    auto p1 = page(&strip, 1);
    auto p2 = page(&strip, 2); // built last
    p1->aktPoleP = 3;
    p2->aktPoleP = 2;
    strip.selected = 1;
    engine::pageSession().GOknoNaFocus();
    EXPECT_EQ(services->reached, p1.get());
    EXPECT_TRUE(services->calls.contains("Zaznacz 3"));
    services->calls.clear();
    strip.selected = 2;
    engine::pageSession().GOknoNaFocus();
    EXPECT_EQ(services->reached, p2.get());
    EXPECT_TRUE(services->calls.contains("Zaznacz 2"));
}

// A totals window with nrglowny set does not take the tab's click or focus away from the page.
TEST_F(PageWindow, TotalsWindowLeavesThePageWindowWiredToThePage) {
    auto p = page(&strip);
    engine::Sumator sum(2, 2100, 2950, 800, 1123, 300, 600, 3);
    sum.nrglowny = 1;
    strip.tab(1).naKlik({10, 10});
    EXPECT_EQ(services->reached, p.get());
    strip.tab(1).focus = false;
    engine::session().TylkoUstawFocus = false;
    strip.tab(1).naFocus();
    EXPECT_EQ(services->reached, p.get());
    services->calls.clear();
    // The window's fields are drawn on the strip's page on display.
    engine::session().ZFormularz = &strip;
    sum.PrzerysujPole(4);
    EXPECT_EQ(services->calls, QStringList{"pokazpole 4 0"});
}

// Only the field equal to aktPole is redrawn with the focused flag set.
TEST_F(PageWindow, RedrawBlockRefreshesTheFieldWithFocusOnlyForTheFocusedOne) {
    auto p = page(&strip);
    p->aktPole = 2;
    p->PrzerysujPole(2);
    p->PrzerysujPole(3);
    EXPECT_EQ(services->calls, (QStringList{"pokazpole 2 1", "pokazpole 3 0"}));
}

} // namespace
