/*
 * Tests KreatorDodajUsunMalzonka, which changes an open set's settlement mode, held in nSklada and
 * nOpcjaWspolnegoRozliczania. ModeChange builds a set with its PIT37 ticked and connects a
 * Serializator to a forms tree. It journals closing the shown form and opening any form data, and
 * installs a scripted wizard window that plays moves and records each step id. With a change, the
 * path runs WyborSposobu, Ostrzezenie, Koniec; choosing the current mode goes straight to Koniec
 * and leaves the form alone. Further tests cover the Qt window's buttons, the 2018 edition's
 * numbered and marked modes, a joint PIT-36 kept across a round trip, and the PIT/O count after
 * joining.
 */
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/ProgramTest.h"
#include "tests/wizards/WizardFixture.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "suite/gui/PolaKreatora.h"
#include "wizards/KreatorDodajUsunMalzonka.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

using engine::FormularzZestawienie;
using Ruch = suite::SkryptKreatora::Ruch;
using wizards::KreatorDodajUsunMalzonka;

// The caption the wizard shows for mode n. The 2019 tests pick and compare modes by this caption;
// the 2018 tests set a mode by its number.
QString mode(int n) { return KreatorDodajUsunMalzonka::typSposobuRozliczania(n); }

// An open set with its main return shown; closing the shown form, and opening a return, are
// journalled with the mode and the forms tree's top captions at that moment.
struct ModeChange {
    doctest::Env env;
    document::MenuFormularzy tree;
    // Built from env's edition and registry, so it has to be declared after env: members are
    // initialised in declaration order.
    document::Serializator s{env.edition, env.registry};
    QStringList journal;
    // The wizard window replaced by the scripted one, put back by the destructor.
    std::unique_ptr<suite::OknoKreatora> previous;
    // Points into the window now owned by the wizard-window slot; it is valid only while that
    // window is installed.
    suite::SkryptKreatora* script = nullptr;

    ModeChange(int nSklada, int opcja, const suite::Edition& e = editions::edition2019()) : env(e) {
        // Every form data declared through the registry gets an open hook. The hook journals the
        // form's name, the set's nSklada at that moment and the tree's top captions, so an entry
        // shows both the mode and the tree the open saw.
        testsupport::declarePositions(env.registry, testsupport::onPageOne, [this](engine::FormularzDane& fd) {
            fd.KorzystajZ({}, [this](engine::FormularzDane& f) {
                journal << QStringLiteral("open %1 in %2 %3").arg(f.cFormularz).arg(set().nSklada).arg(top());
            });
        });
        // Sets the joint option and ticks PIT37 for person 1; that tick is checked afterwards to
        // show the wizard writes nothing but the mode.
        auto z = env.set(nSklada, [opcja](FormularzZestawienie& z) {
            z.nOpcjaWspolnegoRozliczania = opcja;
            z.lPit37[1] = true;
        });
        // The set is made active and the menu built before JestFormularz marks a form as shown;
        // only a shown form is closed when the mode changes.
        engine::session().oAktywneZestawienie = z;
        s.polaczOkno({{}, &tree, {}});
        s.stworzMenu();
        engine::session().JestFormularz = true;
        // The close hook reads nSklada when it is called, so "close in <old>" proves the form is
        // closed before the new mode is written.
        engine::oknoFormularza().ZakonczIZapiszForm = [this] {
            journal << QStringLiteral("close in %1").arg(this->set().nSklada);
        };
        auto sk = std::make_unique<suite::SkryptKreatora>();
        script = sk.get();
        previous = suite::setOknoKreatora(std::move(sk));
    }
    // The close hook captures this, so it is cleared before the fixture goes away.
    ~ModeChange() {
        engine::oknoFormularza().ZakonczIZapiszForm = nullptr;
        suite::setOknoKreatora(std::move(previous));
    }
    // Dereferences the active set, so it must not be called once that set has been reset.
    FormularzZestawienie& set() const { return *engine::session().oAktywneZestawienie; }
    QString top() const {
        QStringList out;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            out << tree.topLevelItem(i)->text(0);
        return out.join(',');
    }
    // Casts the current step's element to POLEZWIJANE, so it is only valid while the wizard is on
    // the WyborSposobu step.
    static QString chosen(const KreatorDodajUsunMalzonka& k) {
        return static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->pobierzDana().toString();
    }
};

TEST(ModeWizard, StartsOnTheSetsMode) {
    const struct {
        int nSklada, opcja, tryb;
    } cases[] = {{1, 2, 1}, {2, 1, 2}, {2, 2, 3}, {2, 0, 3}, {3, 1, 4}};
    for (const auto& c : cases) {
        ModeChange m(c.nSklada, c.opcja);
        KreatorDodajUsunMalzonka k(m.s, m.set());
        EXPECT_EQ(k.oKrok()->id(), "WyborSposobu");
        EXPECT_EQ(ModeChange::chosen(k), mode(c.tryb)) << c.nSklada << "/" << c.opcja;
    }
}

struct ChangeCase {
    const char* name;
    int nSklada, opcja, choice;
    std::deque<Ruch> moves;
    QStringList steps;
    int afterSklada, afterOpcja;
    // The lines of the last step shown, captured through poZmianie.
    QStringList lastLines;
};

class ModeWizardChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ModeWizardChange, WritesOnlyTheModeAndReopensTheMainReturn) {
    const ChangeCase& c = GetParam();
    ModeChange m(c.nSklada, c.opcja);
    // An item no rebuild keeps: gone once the tree is rebuilt.
    new QTreeWidgetItem(&m.tree, QStringList{QStringLiteral("stale")});
    // Taken after the stale item is added, so an unchanged run still expects "stale" among the
    // captions.
    const QString before = m.top();
    QStringList lines;
    {
        KreatorDodajUsunMalzonka k(m.s, m.set());
        static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->ustawDana(mode(c.choice));
        // Runs on each change of step; the last capture holds the final step's lines. The null
        // check covers a change that leaves no current step.
        k.poZmianie = [&] {
            if (k.oKrok()) lines = k.oKrok()->linie();
        };
        m.script->ruchy = c.moves;
        k.uruchom();
        EXPECT_FALSE(k.anulowany());
    }
    EXPECT_EQ(m.script->kroki, c.steps);
    EXPECT_EQ(m.set().nSklada, c.afterSklada);
    EXPECT_EQ(m.set().nOpcjaWspolnegoRozliczania, c.afterOpcja);
    EXPECT_EQ(lines, c.lastLines);
    EXPECT_TRUE(m.set().lPit37[1]);
    // The run counts as unchanged only when both mode fields are back at their starting values.
    if (c.afterSklada == c.nSklada && c.afterOpcja == c.opcja) {
        // Nothing changed: the form stays open and the tree as it was.
        EXPECT_TRUE(m.journal.isEmpty()) << m.journal.join('|').toStdString();
        EXPECT_TRUE(engine::session().JestFormularz);
        EXPECT_EQ(m.top(), before);
        return;
    }
    // Closed under the old mode, the main return opened in the new one over the rebuilt tree.
    EXPECT_FALSE(m.top().contains("stale"));
    // Exactly two entries are expected. The first is the close under the old nSklada; the second
    // is the PIT37 open under the new nSklada over the rebuilt tree, whose captions are read again
    // here.
    EXPECT_EQ(m.journal, QStringList({QStringLiteral("close in %1").arg(c.nSklada),
                                      QStringLiteral("open PIT37 in %1 %2").arg(c.afterSklada).arg(m.top())}));
}

const Ruch Next = Ruch::Dalej, Back = Ruch::Wstecz;

// Choice 2 writes option 1 and choice 3 writes option 2, while choices 1 and 4 keep the option.
// For example, AloneToSeparate starts at (1, 2), chooses 4 and ends at (3, 2). Choosing the
// current mode skips the warning, so TheCurrentModeAgain needs only two moves.
const ChangeCase kChangeCases[] = {
    {"JointWidowsToAlone", 2, 2, 1, {Next, Next, Next}, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 1, 2,
     {QString::fromUtf8("Zmieniono sposób rozliczania na:"), "    " + mode(1)}},
    {"AloneToSeparateKeepsTheBasis", 1, 2, 4, {Next, Next, Next}, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 3, 2,
     {QString::fromUtf8("Zmieniono sposób rozliczania na:"), "    " + mode(4)}},
    {"SeparateToJointOnRequest", 3, 2, 2, {Next, Next, Next}, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 2, 1,
     {QString::fromUtf8("Zmieniono sposób rozliczania na:"), "    " + mode(2)}},
    {"TheCurrentModeAgain", 2, 1, 2, {Next, Next}, {"WyborSposobu", "Koniec"}, 2, 1, {"Nie dokonano zmian."}},
    // Back on the last step does nothing: the change is written once.
    {"BackOnTheLastStepStays", 1, 1, 3, {Next, Next, Back, Next}, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 2, 2,
     {QString::fromUtf8("Zmieniono sposób rozliczania na:"), "    " + mode(3)}},
};

// Each case's name becomes the test's name, so names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, ModeWizardChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// dalej and wstecz move the wizard directly, without the script. The warning lists the old mode
// and then the new one, and the mode is not written while it is shown.
TEST(ModeWizard, WarningNamesBothModesAndBackReturnsToTheChoice) {
    ModeChange m(1, 1);
    KreatorDodajUsunMalzonka k(m.s, m.set());
    static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->ustawDana(mode(4));
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Ostrzezenie");
    EXPECT_TRUE(k.otwarty());
    EXPECT_EQ(k.oKrok()->linie(),
              QStringList({QString::fromUtf8("Chcesz zmienić typ sposobu rozliczania z:"), "    " + mode(1), "Na:",
                           "    " + mode(4),
                           QString::fromUtf8("Zmiana ta jest odwracalna, ale prosimy o wcześniejsze zapisanie formularzy,"),
                           QString::fromUtf8("gdyż niektóre dane mogą zostać utracone.")}));
    EXPECT_EQ(m.set().nSklada, 1);
    // Back from the warning keeps the mode already picked and neither closes nor opens a form.
    k.wstecz();
    ASSERT_EQ(k.oKrok()->id(), "WyborSposobu");
    EXPECT_EQ(ModeChange::chosen(k), mode(4));
    EXPECT_TRUE(m.journal.isEmpty());
}

TEST(ModeWizard, WithoutASetNothingIsShown) {
    ModeChange m(1, 1);
    engine::session().oAktywneZestawienie.reset();
    // With no active set the wizard shows no step at all.
    wizards::ZMIANATYPUROZLICZENIA(m.s);
    EXPECT_TRUE(m.script->kroki.isEmpty());
}

} // namespace

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// In its Qt window: the warning's button finishes in name but leads on to the last step,
// which offers no Back and closes the wizard.
TEST(ModeWizardWindow, TheWarningLeadsOnAndTheLastStepHasNoBack) {
    ModeChange m(1, 1);
    // The scripted window from the fixture is held in qt and put back afterwards, so the fixture's
    // destructor still restores its own predecessor.
    auto qt = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    struct Page {
        QString first, next;
        bool back;
    };
    QList<Page> pages;
    int moves = 0;
    // Used as the timers' context, so a step still queued when the test ends is dropped along with
    // this object.
    QObject steps; // the step queued after the last page goes with the test
    // Runs from the modal dialog's event loop. It finds the buttons by their text and the step's
    // labels without the heading, records the page, picks mode 4 if a combo box is shown, clicks
    // the forward button and queues itself again.
    std::function<void()> step = [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        QPushButton *next = nullptr, *back = nullptr;
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == "< &Wstecz") back = b;
            if (b->text() == "&Dalej >" || b->text() == QString::fromUtf8("&Zakończ")) next = b;
        }
        // The step's own lines, below the wizard's heading.
        QList<QLabel*> labels = d->findChildren<QLabel*>();
        labels.removeIf([](const QLabel* l) { return l->objectName() == QStringLiteral("Naglowek"); });
        // A missing button or label, or more than five moves, rejects the dialog so the loop
        // cannot hang.
        if (!next || !back || labels.isEmpty() || ++moves > 5) {
            d->reject();
            return;
        }
        pages << Page{labels.first()->text(), next->text(), back->isEnabled()};
        if (auto* list = d->findChild<QComboBox*>()) list->setCurrentText(mode(4));
        next->click();
        QTimer::singleShot(0, &steps, step);
    };
    QTimer::singleShot(0, &steps, step);
    {
        KreatorDodajUsunMalzonka k(m.s, m.set());
        k.uruchom();
        EXPECT_FALSE(k.anulowany());
    }
    suite::setOknoKreatora(std::move(qt));
    // Choice, warning and last page: the warning's forward button reads Zakończ with Back enabled,
    // and the last page has Back disabled. Going from (1, 1) to mode 4 leaves nSklada at 3.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].first, QString::fromUtf8("Proszę wybrać nowy sposób rozliczania."));
    EXPECT_EQ(pages[0].next, "&Dalej >");
    EXPECT_EQ(pages[1].first, QString::fromUtf8("Chcesz zmienić typ sposobu rozliczania z:"));
    EXPECT_EQ(pages[1].next, QString::fromUtf8("&Zakończ"));
    EXPECT_TRUE(pages[1].back);
    EXPECT_EQ(pages[2].first, QString::fromUtf8("Zmieniono sposób rozliczania na:"));
    EXPECT_FALSE(pages[2].back);
    EXPECT_EQ(m.set().nSklada, 3);
}

} // namespace

namespace {

// The 2018 program marks the set's mode among the four and writes the mode by its number.
QStringList items(const KreatorDodajUsunMalzonka& k) {
    QStringList out;
    // The choice step's combo box, read item by item in order.
    const QComboBox* l = static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->lista();
    for (int i = 0; i < l->count(); ++i)
        out << l->itemText(i);
    return out;
}

// The 2018 edition appends " (bieżący)" to the set's current mode, and that marked caption is the
// one preselected.
TEST(ModeWizard2018, MarksTheCurrentModeAndTheRestPlain) {
    const struct {
        int nSklada, opcja, tryb;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {2, 2, 3}, {3, 1, 4}};
    for (const auto& c : cases) {
        ModeChange m(c.nSklada, c.opcja, editions::edition2018());
        KreatorDodajUsunMalzonka k(m.s, m.set());
        QStringList expected;
        for (int t = 1; t <= 4; ++t)
            expected << mode(t) + (t == c.tryb ? QString::fromUtf8(" (bieżący)") : QString());
        EXPECT_EQ(items(k), expected) << c.tryb;
        EXPECT_EQ(ModeChange::chosen(k), expected[c.tryb - 1]);
    }
    // The 2019 program marks none.
    ModeChange m(3, 1);
    KreatorDodajUsunMalzonka k(m.s, m.set());
    EXPECT_EQ(items(k), (QStringList{mode(1), mode(2), mode(3), mode(4)}));
}

// 2018 cases: (2, 1) with choice 3 becomes (2, 2); (2, 2) with choice 1 becomes (1, 2); (1, 1)
// with choice 1 is the current mode and goes straight to Koniec.
TEST(ModeWizard2018, WritesTheChosenModeByItsNumber) {
    const struct {
        int nSklada, opcja, choice;
        QStringList steps;
        int afterSklada, afterOpcja;
        QString last;
    } cases[] = {
        {2, 1, 3, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 2, 2, QString::fromUtf8("Zmieniono sposób rozliczania na:")},
        {2, 2, 1, {"WyborSposobu", "Ostrzezenie", "Koniec"}, 1, 2, QString::fromUtf8("Zmieniono sposób rozliczania na:")},
        {1, 1, 1, {"WyborSposobu", "Koniec"}, 1, 1, QStringLiteral("Nie dokonano zmian.")},
    };
    for (const auto& c : cases) {
        // Every failure in the loop is labelled with its case's choice.
        SCOPED_TRACE(c.choice);
        ModeChange m(c.nSklada, c.opcja, editions::edition2018());
        QStringList lines;
        {
            KreatorDodajUsunMalzonka k(m.s, m.set());
            // In the 2018 edition the choice is set by the mode's number, not by its caption.
            static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->ustawDana(c.choice);
            k.poZmianie = [&] {
                if (k.oKrok()) lines = k.oKrok()->linie();
            };
            m.script->ruchy = {Next, Next, Next};
            k.uruchom();
        }
        EXPECT_EQ(m.script->kroki, c.steps);
        EXPECT_EQ(m.set().nSklada, c.afterSklada);
        EXPECT_EQ(m.set().nOpcjaWspolnegoRozliczania, c.afterOpcja);
        EXPECT_EQ(lines.value(0), c.last);
        // Unchanged: the form stays shown; changed: closed, then the main return opened.
        EXPECT_EQ(m.journal.size(), c.afterSklada == c.nSklada && c.afterOpcja == c.opcja ? 0 : 2);
    }
}

// A joint 2018 PIT-36 taken apart and joined again keeps the spouse's amounts, those in the
// spouse's contribution window too: each computation lays the record out for the new mode.
TEST(ModeWizard2018, AJointPit36SeparatedAndJoinedAgainKeepsTheSpousesAmounts) {
    wizardstest::KreatoryEnv env(editions::edition2018(), editions::registerForms2018);
    // A joint set (nSklada 2) whose taxpayer files PIT36.
    FormularzZestawienie& z = env.zestaw(2, [](FormularzZestawienie& z) { z.lPit36[1] = true; });
    document::MenuFormularzy tree;
    document::Serializator s{env.edition, env.registry};
    s.polaczOkno({{}, &tree, {}});
    engine::FormularzDane& pit36 = env.formularz(1, "PIT36");
    pit36.T(98, QStringLiteral("1000.00"));
    // The spouse's contribution entry has to exist before a value can be written to it.
    ASSERT_NE(pit36.Sub(166, 3), nullptr);
    pit36.Sub(166, 3)->cZawartosc = QStringLiteral("120.00");
    // Mode 4 (separate, nSklada 3) first, then mode 2 (joint, nSklada 2). Each run needs a new
    // wizard, and each ends with the amounts intact.
    for (int choice : {4, 2}) {
        KreatorDodajUsunMalzonka k(s, z);
        static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->ustawDana(choice);
        env.skrypt->ruchy = {Next, Next, Next};
        k.uruchom();
        EXPECT_EQ(z.nSklada, choice == 4 ? 3 : 2);
    }
    EXPECT_EQ(z.nSklada, 2);
    EXPECT_EQ(pit36.Pole(98), QStringLiteral("1000.00"));
    ASSERT_NE(pit36.Sub(166, 3), nullptr);
    EXPECT_EQ(pit36.Sub(166, 3)->cZawartosc, QStringLiteral("120.00"));
}

} // namespace

namespace {

// A return whose box counts its PIT/O annexes, in each program as it ships.
struct PolaczenieCase {
    const char* name;
    const suite::Edition& (*edition)();
    void (*forms)(engine::FormRegistry&);
    const char* zeznanie;
    // Pointer to the set's per-person PIT/O count for this return; together with sklada it lets
    // one test serve both PIT-37 and PIT-36.
    engine::Osoby<int> FormularzZestawienie::*pitO;
    engine::Osoby<bool> FormularzZestawienie::*sklada;
    // The box number depends on the return and the edition; see kPolaczenia.
    int liczbaPitO; // the box of PIT/O annexes
};

class ModeWizardJoining : public testsupport::ProgramTest,
                          public ::testing::WithParamInterface<PolaczenieCase> {
  protected:
    // The edition comes from the parameter, and the forms are registered when SetUp starts the
    // program.
    ModeWizardJoining() : ProgramTest(GetParam().edition()) {}
    void SetUp() override { uruchomProgram(GetParam().forms); }
};

// Spouses filing separately, each their own return, the spouse's with a PIT/O, switched to joint
// settlement by the wizard. The joint return is the taxpayer's and its one PIT/O carries both
// spouses' columns: the annex left with the spouse lowers nothing on it and is not sent with it,
// so the box counting the return's PIT/O annexes reads 0, and 1 once the return has its own.
TEST_P(ModeWizardJoining, ThePitOLeftWithTheSpouseIsNotCounted) {
    const PolaczenieCase& c = GetParam();
    // A separate set (nSklada 3): both spouses file the return, and the spouse's return has one
    // PIT/O.
    auto z = nowyZestaw(3);
    ((*z).*c.sklada)[1] = ((*z).*c.sklada)[2] = true;
    ((*z).*c.pitO)[2] = 1;
    // Forms are created from the set's ticks before the wizard runs.
    z->StworzFormularze();
    auto skrypt = std::make_unique<suite::SkryptKreatora>();
    suite::SkryptKreatora* script = skrypt.get();
    auto poprzednie = suite::setOknoKreatora(std::move(skrypt));
    {
        KreatorDodajUsunMalzonka k(*frame::context().Serializator, *z);
        // Mode 2 is joint settlement on request; after it the set's nSklada is 2.
        static_cast<suite::POLEZWIJANE*>(k.oKrok()->element())->ustawDana(mode(2));
        script->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej};
        k.uruchom();
    }
    suite::setOknoKreatora(std::move(poprzednie));
    ASSERT_EQ(z->nSklada, 2);
    // After joining, the taxpayer's return is the joint one, and the spouse's PIT/O is not counted
    // in it.
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QString::fromLatin1(c.zeznanie));
    EXPECT_EQ(fd.Pole(c.liczbaPitO), QStringLiteral("0"));

    // Adding a PIT/O under the taxpayer's return and recomputing moves the count from 0 to 1.
    z->DodajFormularz(1, QStringLiteral("PITO"), QString::fromLatin1(c.zeznanie));
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(c.liczbaPitO), QStringLiteral("1"));
}

const PolaczenieCase kPolaczenia[] = {
    {"Pit37_2019", editions::edition2019, editions::registerForms2019, "PIT37",
     &FormularzZestawienie::nPit37PitO, &FormularzZestawienie::lPit37, 137},
    {"Pit37_2018", editions::edition2018, editions::registerForms2018, "PIT37",
     &FormularzZestawienie::nPit37PitO, &FormularzZestawienie::lPit37, 128},
    {"Pit36_2019", editions::edition2019, editions::registerForms2019, "PIT36",
     &FormularzZestawienie::nPit36PitO, &FormularzZestawienie::lPit36, 454},
    {"Pit36_2018", editions::edition2018, editions::registerForms2018, "PIT36",
     &FormularzZestawienie::nPit36PitO, &FormularzZestawienie::lPit36, 428},
};

INSTANTIATE_TEST_SUITE_P(Returns, ModeWizardJoining, ::testing::ValuesIn(kPolaczenia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
