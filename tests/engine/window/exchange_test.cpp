// The exchange between the form data and the open pages and totals window: the road of one
// edit, reading and writing the pages, and the totals window.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"

#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "suite/Trace.h"

using engine::CPole;
using engine::Formularz;

namespace {

std::unique_ptr<CPole> amount(double y, bool editable = true) {
    return std::make_unique<CPole>(QPointF(200, y), QSizeF(300, 50), QPointF(190, y - 10), QSizeF(320, 70),
                                   QString(), 3, -1, false, editable);
}

// The demonstration form's data shown on two pages made by hand: page 1 holds positions 1 to 3,
// page 2 position 3 again in field 1, a field no position is bound to in field 2, and an empty
// slot 3.
class Exchange : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::session().oAktywnyFormularzDane = &fd;
        auto p1 = std::make_unique<Formularz>(3, 2100, 2950, 800, 1123, nullptr, nullptr);
        for (int i = 1; i <= 3; ++i)
            p1->ustawPole(i, amount(2800 - 100.0 * i, i < 3));
        auto p2 = std::make_unique<Formularz>(3, 2100, 2950, 800, 1123, nullptr, nullptr);
        p2->ustawPole(1, amount(2700, false));
        p2->ustawPole(2, amount(2600));
        pages.push_back(std::move(p1));
        pages.push_back(std::move(p2));
        for (const auto& p : pages)
            engine::session().F.append(p.get());
    }
    void TearDown() override {
        engine::session().F.clear();
        engine::session().FSum = nullptr;
        engine::session().oAktywnyFormularzDane = nullptr;
    }
    CPole& pole(int page, int n) { return *pages[std::size_t(page - 1)]->pole(n); }
    // Text typed into a field that held `before` when it was entered.
    void type(int page, int n, const QString& text, const QString& before = {}) {
        pole(page, n).poptresc = before;
        pole(page, n).tresc = text;
    }
    QStringList failures() const {
        QStringList out;
        for (const auto& s : z.dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
        return out;
    }

    demo::Zestaw z{true};
    engine::FormularzDane& fd = z.dane();
    std::vector<std::unique_ptr<Formularz>> pages;
};

TEST_F(Exchange, EditReadsOnlyItsPositionComputesItAndWritesEveryPage) {
    type(1, 1, "100");
    type(1, 2, "7"); // typed but not reported: it is not read
    ASSERT_TRUE(engine::ZmianaWFormularzu(fd, 1, 1));
    EXPECT_EQ(demo::obliczenia(), (QList<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(fd.Pole(1), "100");
    EXPECT_EQ(fd.Pole(2), "");
    EXPECT_EQ(fd.W(3), suite::Decimal(100));
    // Every page-bound sub-field went back: the computed one on both pages, the unread one too.
    EXPECT_EQ(pole(1, 3).tresc, "100.00");
    EXPECT_EQ(pole(2, 1).tresc, "100.00");
    EXPECT_EQ(pole(1, 2).tresc, "");
    EXPECT_EQ(pole(2, 2).tresc, ""); // no position: untouched
}

TEST_F(Exchange, UnchangedFieldChangesNothingUnlessForced) {
    fd.T(1, "5");
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        demo::obliczenia().clear();
        type(1, 1, "5", "5");
        pages[0]->przerysuj = true;
        EXPECT_EQ(engine::ZmianaWFormularzu(fd, 1, 1, forced), forced);
        EXPECT_EQ(demo::obliczenia().size(), forced ? 1 : 0);
        EXPECT_EQ(pages[0]->przerysuj, forced); // cleared only on the user's road
    }
}

TEST_F(Exchange, RefusedEntryKeepsTheRecordAndThePage) {
    fd.T(1, "40.00");
    pole(1, 1).zakres = 100;
    type(1, 1, "100.01", "40.00");
    EXPECT_FALSE(engine::ZmianaWFormularzu(fd, 1, 1));
    EXPECT_TRUE(demo::obliczenia().isEmpty());
    EXPECT_EQ(fd.Pole(1), "40.00");
    EXPECT_EQ(pole(1, 1).tresc, "100.01");
    // Forced, the check is skipped.
    EXPECT_TRUE(engine::ZmianaWFormularzu(fd, 1, 1, true));
    EXPECT_EQ(fd.Pole(1), "100.01");
}

TEST_F(Exchange, WithoutAUsableFieldTheWholeFormIsReadAndComputed) {
    const struct { int page, field; } cases[] = {{0, 0}, {1, 0}, {1, 4}, {2, 2}, {2, 3}, {3, 1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.page).arg(c.field).toStdString());
        fd.Wyczysc();
        demo::obliczenia().clear();
        type(1, 1, "100");
        type(1, 2, "23");
        ASSERT_TRUE(engine::ZmianaWFormularzu(fd, c.page, c.field));
        ASSERT_EQ(demo::obliczenia().size(), 1);
        EXPECT_EQ(demo::obliczenia()[0].first, 0);
        EXPECT_EQ(fd.W(1) + fd.W(2), suite::Decimal(123));
        EXPECT_EQ(pole(2, 1).tresc, "123.00");
    }
}

TEST_F(Exchange, OnlyTheShownFormsRecordReadsThePages) {
    engine::FormularzDane& other = z.dane(2);
    type(1, 1, "100");
    engine::ZFormularza(other);
    engine::ZFormularza(other, 1);
    EXPECT_EQ(other.Pole(1), "");
    engine::ZFormularza(fd, 1);
    EXPECT_EQ(fd.Pole(1), "100");
}

TEST_F(Exchange, ReadingCopiesCapsAndContents) {
    pole(1, 1).tresc = "90.00";
    pole(1, 1).ograniczenie = "50.00";
    engine::ZFormularza(fd);
    EXPECT_EQ(fd.Sub(1)->cOgraniczenie, "50.00");
    EXPECT_EQ(fd.W(1), suite::Decimal(50));
    fd.OgrSub(3, 2, suite::Decimal(7));
    engine::DoFormularza(fd, 2);
    EXPECT_EQ(pole(2, 1).ograniczenie, "7.00");
    EXPECT_EQ(pole(1, 1).tresc, "90.00");
}

TEST_F(Exchange, WritingAllPagesReportsEveryBindingWithoutAFieldAndGoesOn) {
    const struct {
        int page, field;
        QString message;
    } cases[] = {
        {4, 1, "1.2: 4 przekroczyło zakres F (2)"},
        {0, 1, "1.2: 0 przekroczyło zakres F (2)"},
        {1, 0, "1.2: 0 jest mniejsze od 1?"},
        {1, 40, "1.2: 40 przekroczyło zakres 3 dla pola 40 w F[1]"},
        {2, 3, "1.2: na stronie 2 pole 3 nie istnieje?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        z.dialogs->shown.clear();
        fd.aPole[0].erase(fd.aPole[0].begin() + 1, fd.aPole[0].end());
        fd.DodajPole(1, c.page, c.field);
        fd.T(3, "12.00");
        engine::DoFormularza(fd);
        EXPECT_EQ(failures(), QStringList{c.message});
        EXPECT_EQ(pole(1, 3).tresc, "12.00"); // the sub-fields after it are written
    }
    // The one-page write and the one-position read pass such bindings by without a word.
    z.dialogs->shown.clear();
    type(1, 1, "8");
    engine::DoFormularza(fd, 2);
    engine::ZFormularza(fd, 1);
    EXPECT_EQ(fd.Pole(1), "8");
    EXPECT_TRUE(failures().isEmpty());
}

TEST_F(Exchange, TotalsWindowTakesAndGivesOnlyItsOwnFieldsWithinRange) {
    engine::Sumator sum(8, 2100, 2950, 800, 700, 100, 100, 1, 0, 500, 400);
    for (int i = 1; i <= 8; ++i)
        sum.ustawPole(i, amount(2000 - 60.0 * i));
    fd.DodajPole(1, 1, 2, 2, 5); // window 5, field 2
    fd.DodajPole(2, 1, 9, 2, 5); // window 5, field 9 of 8
    fd.DodajPole(2, 1, 4, 2, 6); // another window
    fd.TSub(2, 2, "was");
    fd.TSub(2, 3, "other");

    // No window open: nothing is read or written.
    engine::ZSumatora(fd, 5);
    EXPECT_EQ(fd.Pole(2, 2), "was");

    engine::session().FSum = &sum;
    sum.pole(2)->tresc = "300.00";
    sum.pole(2)->ograniczenie = "10.00";
    sum.pole(4)->tresc = "4";
    engine::ZSumatora(fd, 5);
    EXPECT_EQ(fd.Pole(1, 2), "300.00");
    EXPECT_EQ(fd.Sub(1, 2)->cOgraniczenie, ""); // caps are not read back
    EXPECT_EQ(fd.Pole(2, 2), "");               // beyond the window: empty
    EXPECT_EQ(fd.Pole(2, 3), "other");

    fd.TSub(2, 2, "again");
    engine::ZSumatora(fd, 5, 1);
    EXPECT_EQ(fd.Pole(2, 2), "again"); // one position only

    engine::ZSumatoraPokazanych(fd, 5); // what the window hides keeps its contents
    EXPECT_EQ(fd.Pole(2, 2), "again");
    EXPECT_EQ(fd.Pole(1, 2), "300.00");

    fd.TSub(1, 2, "55.00");
    fd.OgrSub(1, 2, suite::Decimal(50));
    engine::DoSumatora(fd, 5);
    EXPECT_EQ(sum.pole(2)->tresc, "55.00");
    EXPECT_EQ(sum.pole(2)->ograniczenie, "50.00");
    EXPECT_EQ(sum.pole(4)->tresc, "4"); // bound to another window
    EXPECT_EQ(pole(1, 1).tresc, "");    // the pages are not touched

    demo::obliczenia().clear();
    fd.lUaktualniany = true;
    engine::UaktualnijSumator(fd, 6);
    EXPECT_EQ(demo::obliczenia(), (QList<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(sum.pole(4)->tresc, "other");
    EXPECT_FALSE(fd.lUaktualniany);
}

TEST_F(Exchange, RefreshComputesTheWholeFormAndLeavesTheFlagDown) {
    fd.T(1, "1.50");
    fd.T(2, "2.25");
    fd.lUaktualniany = true;
    engine::UaktualnijFormularz(fd);
    EXPECT_EQ(demo::obliczenia(), (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(pole(1, 3).tresc, "3.75");
    EXPECT_EQ(pole(2, 1).tresc, "3.75");
    EXPECT_FALSE(fd.lUaktualniany);
}

TEST_F(Exchange, TraceNamesTheChangeAndItsResult) {
    suite::Trace& t = suite::Trace::instance();
    t.setEnabled(true);
    t.setKeepLines(true);
    t.takeLines();
    fd.T(1, "5");
    type(1, 1, "5", "5");
    engine::ZmianaWFormularzu(fd, 1, 1);
    type(1, 1, "6", "5");
    engine::ZmianaWFormularzu(fd, 1, 1);
    const QStringList lines = t.takeLines();
    t.setKeepLines(false);
    t.setEnabled(false);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), "+FormularzDane:ZmianaWFormularzu");
    EXPECT_EQ(lines[1], "-FormularzDane:ZmianaWFormularzu -> .F.");
    EXPECT_EQ(lines.last(), "-FormularzDane:ZmianaWFormularzu -> .T.");
}

} // namespace
