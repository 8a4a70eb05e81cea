// The DSF-1 page against the DSF-1 record, and the form opened in the program's form window
// offscreen: each spouse's own return, typing computed through, the reopening by type and the
// check before printing.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "returns/dsf1/Dsf1Record.h"
#include "returns/dsf1/open/Dsf1Opener.h"
#include "returns/dsf1/pages/Dsf1Page.h"
#include "suite/Dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using testsupport::Built;

Built buildDsf1() {
    return testsupport::build([](engine::PageLayout* l) { return dsf1::ZROBDSF1(nullptr, nullptr, {}, l); });
}

// The page is built with no data and compared field by field with the bindings of the taxpayer's
// first DSF-1 record.
TEST(Dsf1Page, MatchesTheRecord) {
    Built b = buildDsf1();
    EXPECT_EQ(b.page->ilPole, dsf1::kPolStrony);
    testsupport::expectMatchesRecord(b, testsupport::recordBindings(dsf1::registerDsf1, QStringLiteral("DSF1"), 1, 1));
}

// Of the amounts only 18, 19, 20 and 24 take input; the document number is never visited.
TEST(Dsf1Page, FieldsTakingInput) {
    Built b = buildDsf1();
    const struct {
        int pole;
        bool editable;
    } cases[] = {{4, false}, {5, false}, {6, true},   {8, true},   {19, true},  {20, true}, {21, true},
                 {22, true}, {23, false}, {24, false}, {25, false}, {26, true}, {27, false}};
    for (const auto& c : cases)
        EXPECT_EQ(b.page->pole(c.pole)->editable, c.editable) << c.pole;
    // Field 4 has type -1, which goes with the existing note that the document number is never
    // visited.
    EXPECT_EQ(b.page->pole(4)->typ, -1);
    // Field 20 is position 18 (page fields run two ahead of the record's positions), so its y of
    // 1420 lies inside the 1410 to 1490 caption box checked below.
    EXPECT_EQ(b.page->pole(20)->pos.y(), 1420);
    EXPECT_EQ(b.page->pole(27)->pos.y(), 860);
}

// Each amount lies in its position's caption box: 18's spans (1430, 1410) to (1930, 1490), 25's
// (1430, 850) to (1930, 930).
TEST(Dsf1Page, AmountsLieInTheirBoxes) {
    Built b = buildDsf1();
    const struct {
        int pole;
        QRectF ramka;
    } cases[] = {{20, QRectF(1430, 1410, 500, 80)}, {27, QRectF(1430, 850, 500, 80)}};
    for (const auto& c : cases) {
        // Layout fields are stored from zero while field numbers start at one, so field 20 is at
        // index 19.
        const auto& f = b.layout.fields.at(std::size_t(c.pole - 1));
        // A negative box index would mean the field has no caption box, so the assertion stops the
        // case before the boxes lookup.
        ASSERT_GE(f.box, 0) << c.pole;
        EXPECT_EQ(b.layout.boxes.at(std::size_t(f.box)), c.ramka) << c.pole;
    }
}

TEST(Dsf1Page, DrawsItsTexts) {
    Built b = buildDsf1();
    // Every drawn text is joined into one string, so each expected piece may be a substring of a
    // longer drawn text.
    const QString all = testsupport::drawnTexts(b).join(QLatin1Char('\n'));
    for (const char* t : {"poz 1387", "uzyskanie", "1)", "3)", "DSF-1", "1/1", "Pouczenia",
                          "D. PODPIS SKŁADAJĄCEGO/PEŁNOMOCNIKA", "27. Imię i nazwisko oraz podpis pełnomocnika",
                          "o którym mowa w art. 34 ust. 9 ustawy.", "karnym skarbowym."})
        EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t;
}

class Dsf1Open : public testsupport::ProgramTest {
  protected:
    // Each test starts the program on the 2019 forms before any set is made.
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // Index 1 is the taxpayer and 2 the spouse; the flags must be set before StworzFormularze,
    // which creates the forms they ask for.
    void openSet(int mode, bool malzonek = false) {
        set = nowyZestaw(mode);
        set->lDsf1[1] = true;
        set->lDsf1[2] = malzonek;
        set->StworzFormularze();
    }
    // Valid only once a form is open, since it reads the session's first page.
    engine::Formularz& page() const { return *engine::session().F[0]; }
    // Setting tresc changes only the page; Zmiana then passes the edit on as typing would, which
    // is how the record's computed positions get updated.
    void type(int pole, const QString& text) {
        page().pole(pole)->tresc = text;
        page().Zmiana(1, pole, nullptr, nullptr);
    }
    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(Dsf1Open, OpensByTypeAndComputesAsTheUserTypes) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = dsf1::kTypDsf1;
    // KtoSklada counts from zero, so 0 is the taxpayer, whose form ZnajdzFormularz finds as person
    // 1.
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 1);
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, dsf1::kTypDsf1);
    EXPECT_EQ(engine::oknoFormularza().FormCiemny, engine::kolorRGB(150, 150, 150));
    engine::FormularzDane& fd = *s.oAktywnyFormularzDane;
    EXPECT_EQ(&fd, set->ZnajdzFormularz(1, QStringLiteral("DSF1")));
    EXPECT_EQ(page().pole(5)->tresc, QStringLiteral("2019"));
    EXPECT_EQ(page().pole(7)->tresc, QStringLiteral("1"));
    // Page field 20 is position 18; the record then holds 8000.00 in position 25, which the page
    // shows in field 27.
    type(20, QStringLiteral("1200000"));
    EXPECT_EQ(fd.Pole(25), QStringLiteral("8000.00"));
    EXPECT_EQ(page().pole(27)->tresc, fd.Pole(25));
}

// Each spouse files their own DSF-1, also when settling jointly: the opener and the forms tree
// reach the spouse's.
TEST_F(Dsf1Open, EachSpouseOpensTheirOwnReturn) {
    // Mode 2 settles jointly and mode 3 apart; both spouses file a DSF-1 in each.
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true);
        for (int osoba : {0, 1}) {
            ASSERT_TRUE(dsf1::UruchomDsf1(osoba));
            EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
            // The opener takes the person from zero and the set from one, so osoba 1 reaches the
            // spouse's form 2.
            EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(osoba + 1, QStringLiteral("DSF1")));
        }
        std::vector<document::Akcja> akcje;
        // A std::function lets the lambda call itself to walk the whole tree, keeping every action
        // that opens DSF-1.
        const std::function<void(const document::Wezel&)> zbierz = [&](const document::Wezel& w) {
            if (w.akcja && w.akcja->typ == dsf1::kTypDsf1) akcje.push_back(*w.akcja);
            for (const document::Wezel& d : w.dzieci) zbierz(d);
        };
        zbierz(document::strukturaDrzewa(*set));
        // One node per spouse, so exactly two.
        ASSERT_EQ(akcje.size(), 2u);
        for (const document::Akcja& a : akcje) {
            ASSERT_TRUE(frame::context().Serializator->uruchom(a));
            EXPECT_EQ(engine::session().oAktywnyFormularzDane,
                      set->ZnajdzFormularz(a.argumenty.osoba.value_or(0) + 1, QStringLiteral("DSF1")));
        }
    }
}

// In mode 3 only the taxpayer files, so opening for the spouse fails and also leaves the
// taxpayer's page, opened just before, no longer shown.
TEST_F(Dsf1Open, NoReturnForThePersonOpensNothing) {
    openSet(3);
    ASSERT_TRUE(dsf1::UruchomDsf1(0));
    EXPECT_FALSE(dsf1::UruchomDsf1(1));
    EXPECT_FALSE(engine::session().JestFormularz);
}

struct QuestionCase {
    int mode;
    const char* nip;
    bool pyta;
};

class Dsf1PrintQuestion : public Dsf1Open, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Dsf1PrintQuestion, AskedOnlyWithoutIdentifiers) {
    const QuestionCase& c = GetParam();
    openSet(c.mode);
    ASSERT_TRUE(dsf1::UruchomDsf1(0));
    // Field 2 is where the tax identifier is typed; an empty or blank value should raise the
    // question.
    type(2, QString::fromUtf8(c.nip));
    // Any question is answered no, so printing stops whenever the question comes.
    const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pytanie.pdf"));
    if (c.pyta) {
        EXPECT_EQ(w.pytania, QStringList{QStringLiteral("Żadne pole w poz.1 formularza DSF-1 nie zostało wypełnione. "
                                                        "Czy na pewno chcesz wydrukować wybrany formularz?")});
        EXPECT_FALSE(w.wydrukowano);
    } else {
        EXPECT_TRUE(w.pytania.isEmpty()) << w.pytania.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(w.wydrukowano);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Dsf1PrintQuestion,
                         ::testing::Values(QuestionCase{1, "", true}, QuestionCase{2, " ", true},
                                           QuestionCase{1, "5260001246", false}));

} // namespace
