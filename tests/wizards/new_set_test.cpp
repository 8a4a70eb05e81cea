/*
 * Tests the new-set wizard that Serializator::Nowy starts. NewSet records, in place of the
 * controller's own hooks, the actions it runs, each button enabling and a fixed date, and it
 * drives the wizard with a scripted window. Its poZmianie hook ticks the next list of rows in the
 * tree each time the composition step is shown. composes plays one case and checks the steps seen,
 * the set's mode fields, the single-parent flag and the forms created with their person numbers.
 * Other tests check the joint question's wording in each year, the 1% organisation step on a new
 * set, and the Qt window's buttons and tree size.
 */
#include "tests/document/DocumentTestSupport.h"

#include "document/MenuFormularzy.h"
#include "editions/2018/Edition2018.h"
#include "document/Serializator.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/KreatoryZeznan.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "wizards/KreatorOPP.h"
#include "wizards/OknoNowegoZestawu.h"
#include "wizards/WidokSkladu.h"

#include <gtest/gtest.h>

namespace {

using document::Akcja;
using engine::FormularzZestawienie;
using Ruch = suite::SkryptKreatora::Ruch;
using wizards::OknoNowegoZestawu;

// Id of the composition step, where returns and annexes are ticked in a tree.
const QString kWybor = QStringLiteral("zaawansowanyWyborFormularzy");

// A controller whose new-set wizard is the real one, played by a script; each time the
// composition step is shown, the next list of `rows` is chosen in its tree.
struct NewSet {
    doctest::Env env;
    document::MenuFormularzy tree;
    // Built from env's edition and registry, so it has to be declared after env.
    document::Serializator s{env.edition, env.registry};
    // The typ of each action the controller runs; returning true reports the action as done.
    QList<int> opened;
    // Every argument passed to onEnable, in order; the last one is the final state of the
    // commands.
    QList<bool> buttons;
    suite::SkryptKreatora* script = nullptr;
    std::unique_ptr<suite::OknoKreatora> previous;
    // Consumed from the front, one list for each showing of the composition step; once it is
    // empty, later showings tick nothing.
    QList<QStringList> rows;
    // Every step as it is shown.
    std::function<void(const suite::KrokKreatora&)> shown;

    explicit NewSet(const suite::Edition& edition = editions::edition2019()) : env(edition) {
        auto sk = std::make_unique<suite::SkryptKreatora>();
        script = sk.get();
        previous = suite::setOknoKreatora(std::move(sk));
        s.polaczOkno({{}, &tree, {}});
        s.uruchom = [this](const Akcja& a) {
            opened << a.typ;
            return true;
        };
        s.onEnable = [this](bool on) { buttons << on; };
        // A fixed date, so the header's creation date reads "20200302".
        s.dzis = [] { return QDate(2020, 3, 2); };
        s.kreatorNowegoZestawu = [this](document::Serializator& c) {
            wizards::NOWYZESTAW(c, [this](OknoNowegoZestawu& k) {
                k.poZmianie = [this, &k] {
                    // Each step is reported while the wizard is open, before any ticking.
                    if (k.otwarty() && k.oKrok() && shown) shown(*k.oKrok());
                    // Rows are ticked only on the composition step, and only when it offers a
                    // helper.
                    if (!k.otwarty() || !k.oKrok() || k.oKrok()->id() != kWybor || !k.pomocnik()) return;
                    if (rows.isEmpty()) return;
                    for (const QString& r : rows.takeFirst()) {
                        // wybierz reports whether the row was found. Ticking the same row again
                        // takes it off: PIT28 ticked twice in a case leaves only PIT37.
                        EXPECT_TRUE(k.pomocnik()->wybierz(r)) << r.toStdString();
                    }
                };
            });
        };
    }
    ~NewSet() { suite::setOknoKreatora(std::move(previous)); }
    // Null while no set is active; composes asserts on this before reading any field.
    FormularzZestawienie* set() const { return engine::session().oAktywneZestawienie.get(); }
    QStringList forms() const {
        QStringList out;
        for (const auto& fd : set()->aFormularzDane)
            out << fd->cFormularz + '/' + QString::number(fd->nSklada.value_or(0));
        return out;
    }
};

struct NewSetCase {
    const char* name;
    std::deque<Ruch> moves;
    QList<QStringList> rows;
    QStringList steps;
    // Whether the set ended up initialised; a refused composition ends on Koniec with no forms.
    bool made;
    int nSklada;
    int opcja;
    bool samotnie;
    QStringList forms;
};

void composes(const NewSetCase& c, const suite::Edition& edition) {
    NewSet n(edition);
    n.rows = c.rows;
    n.script->ruchy = c.moves;
    n.s.Nowy();

    // A set made goes on to the 1% organisation wizard, here without its table: the number is
    // typed, after the choice of return where the set has several; 2018's wizard ends at once.
    const auto opp = [&]() -> QString {
        // Without a typed number the 1% step is BrakOPP. Otherwise the count of returns decides: 0
        // gives BrakFormularzy, 1 gives WyborOPP and more than 1 gives WyborFormularza.
        if (!edition.wizardStyle.opp.typedWithoutTable) return "BrakOPP";
        const size_t zeznan = wizards::KreatorOPP::UzupelnijTabliceFormularzy(*n.set()).size();
        return zeznan == 0 ? "BrakFormularzy" : zeznan == 1 ? "WyborOPP" : "WyborFormularza";
    };
    // The 1% step follows the wizard's own steps only when a set was made.
    EXPECT_EQ(n.script->kroki, c.made ? c.steps + QStringList{opp()} : c.steps);
    ASSERT_NE(n.set(), nullptr);
    EXPECT_EQ(n.set()->Zainicjalizowany(), c.made);
    EXPECT_EQ(n.set()->nSklada, c.nSklada);
    EXPECT_EQ(n.set()->nOpcjaWspolnegoRozliczania, c.opcja);
    EXPECT_EQ(n.set()->lWychowujeSamotnieDzieci, c.samotnie);
    EXPECT_EQ(n.forms(), c.forms);
    // When no set is made, nothing is opened and the commands are never switched on.
    if (c.made) {
        // The first return is shown, the header dated, the commands switched on.
        EXPECT_FALSE(n.opened.isEmpty());
        EXPECT_EQ(n.s.Dane().dataUtworzenia, "20200302");
        EXPECT_EQ(n.buttons.value(n.buttons.size() - 1), true);
    } else {
        EXPECT_TRUE(n.opened.isEmpty());
        EXPECT_FALSE(n.buttons.contains(true));
    }
}

class NewSetWizard : public ::testing::TestWithParam<NewSetCase> {};

TEST_P(NewSetWizard, ComposesTheSet) { composes(GetParam(), editions::edition2019()); }

// P and D answer a question with its first or second choice; N moves to the next step and B moves
// back.
const Ruch P = Ruch::Pierwszy, D = Ruch::Drugi, N = Ruch::Dalej, B = Ruch::Wstecz;

// Tracing JointWidow: D on PojedycznejOsoby leads to Wspolnie, P there leads to WspolnieJak, D
// there sets option 2, and the last N leaves the composition step. With D on Wspolnie the set is
// separate (nSklada 3), and WspolnieJak is skipped. N with no answer on SamotnieDziecko keeps its
// preset, false.
const NewSetCase kNewSetCases[] = {
    {"SingleParent", {P, N, P, N, N}, {{"PIT37"}}, {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy"},
     true, 1, 1, true, {"PIT37/1"}},
    {"SingleKeepsPreset", {P, N, N, N}, {{"PIT36", "PIT38"}},
     {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy"}, true, 1, 1, false,
     {"PIT36/1", "PIT38/1"}},
    {"JointWidow", {D, N, P, N, D, N, N}, {{"PIT37", "MALZONEK/PIT38"}},
     {"PojedycznejOsoby", "Wspolnie", "WspolnieJak", "zaawansowanyWyborFormularzy"}, true, 2, 2, false,
     {"PIT37/1", "PIT38/2"}},
    {"JointOnRequest", {D, N, P, N, P, N, N}, {{"PIT36"}},
     {"PojedycznejOsoby", "Wspolnie", "WspolnieJak", "zaawansowanyWyborFormularzy"}, true, 2, 1, false,
     {"PIT36/1"}},
    {"JointBothCapitalReturns", {D, N, P, N, P, N, N}, {{"PODATNIK/PIT38", "MALZONEK/PIT39"}},
     {"PojedycznejOsoby", "Wspolnie", "WspolnieJak", "zaawansowanyWyborFormularzy"}, true, 2, 1, false,
     {"PIT38/1", "PIT39/2"}},
    {"JointCapitalReturnOfOneSpouseOnly", {D, N, P, N, P, N, N}, {{"PODATNIK/PIT38"}},
     {"PojedycznejOsoby", "Wspolnie", "WspolnieJak", "zaawansowanyWyborFormularzy", "Koniec"}, false, 2, 1,
     false, {}},
    {"Separate", {D, N, D, N, N}, {{"PODATNIK/PIT37", "MALZONEK/PIT36L"}},
     {"PojedycznejOsoby", "Wspolnie", "zaawansowanyWyborFormularzy"}, true, 3, 1, false,
     {"PIT37/1", "PIT36L/2"}},
    {"SeparateTaxpayerOnlyIsRefused", {D, N, D, N, N}, {{"PODATNIK/PIT37"}},
     {"PojedycznejOsoby", "Wspolnie", "zaawansowanyWyborFormularzy", "Koniec"}, false, 3, 1, false, {}},
    // The original accepted the spouse's return alone; the set then had no taxpayer's return.
    {"SeparateSpouseOnlyIsRefused", {D, N, D, N, N}, {{"MALZONEK/PIT37"}},
     {"PojedycznejOsoby", "Wspolnie", "zaawansowanyWyborFormularzy", "Koniec"}, false, 3, 1, false, {}},
    {"NothingTickedEndsWithoutASet", {P, N, N, N, N}, {{}},
     {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy", "Koniec"}, false, 1, 1, false, {}},
    // Back from the refusal, a return ticked, Next: the set is made once.
    {"BackFromTheRefusal", {P, N, N, N, B, N}, {{}, {"PIT37"}},
     {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy", "Koniec", "zaawansowanyWyborFormularzy"},
     true, 1, 1, false, {"PIT37/1"}},
    // Coming back to the questions and choosing otherwise: the answers win over the tree.
    {"AnswersChangedOnTheWayBack", {D, N, D, N, B, B, P, N, P, N, N}, {{"PODATNIK/PIT37"}, {}},
     {"PojedycznejOsoby", "Wspolnie", "zaawansowanyWyborFormularzy", "Wspolnie", "PojedycznejOsoby",
      "SamotnieDziecko", "zaawansowanyWyborFormularzy"},
     true, 1, 1, true, {"PIT37/1"}},
    {"NoChoiceStays", {N, Ruch::Anuluj}, {{}}, {"PojedycznejOsoby"}, false, 1, 1, false, {}},
    // The annexes ticked in the tree are created with their returns.
    {"AnnexesTickedAreCreated", {P, N, N, N}, {{"PIT36", "PIT36/PITB", "PIT36/PITO", "PITD", "PITZG"}},
     {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy"}, true, 1, 1, false,
     {"PITD/0", "PIT36/1", "PITO/1", "PITB/1", "PITZG/1"}},
    {"JointSpouseAnnexUnderTheJointReturn", {D, N, P, N, P, N, N}, {{"PIT36", "PIT36/MALZONEK/PITB"}},
     {"PojedycznejOsoby", "Wspolnie", "WspolnieJak", "zaawansowanyWyborFormularzy"}, true, 2, 1, false,
     {"PIT36/1", "PITB/2"}},
    // A return taken off again leaves no annex of it behind.
    {"AnnexOfAReturnTakenOffIsNotCreated", {P, N, N, N}, {{"PIT37", "PIT28", "PIT28/PIT28B", "PIT28"}},
     {"PojedycznejOsoby", "SamotnieDziecko", "zaawansowanyWyborFormularzy"}, true, 1, 1, false, {"PIT37/1"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, NewSetWizard, ::testing::ValuesIn(kNewSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same window over the set of the year with PIT-28/A and without DSF-1.
class NewSetWizardYear2018 : public ::testing::TestWithParam<NewSetCase> {};

TEST_P(NewSetWizardYear2018, ComposesTheSet) { composes(GetParam(), editions::edition2018()); }

// The step ids of a joint set, up to the composition step.
const QStringList kJointSteps{"PojedycznejOsoby", "Wspolnie", "WspolnieJak", kWybor};

const NewSetCase kNewSetCases2018[] = {
    {"OnePersonWithPit38Only", {P, N, N, N}, {{"PIT38"}}, {"PojedycznejOsoby", "SamotnieDziecko", kWybor}, true, 1, 1,
     false, {"PIT38/1"}},
    {"NothingTickedEndsWithoutASet", {P, N, N, N, N}, {{}}, {"PojedycznejOsoby", "SamotnieDziecko", kWybor, "Koniec"},
     false, 1, 1, false, {}},
    {"BackFromTheRefusal", {P, N, N, N, B, N}, {{}, {"PIT37"}},
     {"PojedycznejOsoby", "SamotnieDziecko", kWybor, "Koniec", kWybor}, true, 1, 1, false, {"PIT37/1"}},
    // The second answer is the request of art. 6a ust. 1.
    {"JointPit37", {D, N, P, N, D, N, N}, {{"PIT37", "PODATNIK/PIT38"}}, kJointSteps, true, 2, 2, false,
     {"PIT37/1", "PIT38/1"}},
    {"JointEachSpouseACapitalReturn", {D, N, P, N, P, N, N}, {{"PODATNIK/PIT39", "MALZONEK/PIT38"}}, kJointSteps, true,
     2, 1, false, {"PIT39/1", "PIT38/2"}},
    {"Pit28WithPit28A", {P, N, N, N}, {{"PIT28", "PIT28/PIT28A"}}, {"PojedycznejOsoby", "SamotnieDziecko", kWybor},
     true, 1, 1, false, {"PIT28/1", "PIT28A/1"}},
    {"Pit28ATakenOffWithItsReturn", {P, N, N, N}, {{"PIT37", "PIT28", "PIT28/PIT28A", "PIT28"}},
     {"PojedycznejOsoby", "SamotnieDziecko", kWybor}, true, 1, 1, false, {"PIT37/1"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, NewSetWizardYear2018, ::testing::ValuesIn(kNewSetCases2018),
                         [](const auto& info) { return std::string(info.param.name); });

// The joint question in each year's words; lines other than the second are the same.
TEST(NewSetJointQuestion, SpeaksTheYearsWording) {
    struct Seen {
        QStringList lines;
        QString first, second;
        int keyFirst = 0, keySecond = 0;
    };
    // Plays joint, then the first answer on Wspolnie, then cancels on WspolnieJak, keeping what
    // that step showed: its lines, both answer captions and both keys.
    const auto seen = [](const suite::Edition& e) {
        NewSet n(e);
        Seen out;
        n.shown = [&out](const suite::KrokKreatora& k) {
            if (k.id() != "WspolnieJak") return;
            out = {k.linie(), k.pierwszy(), k.drugi(), k.klawiszPierwszy(), k.klawiszDrugi()};
        };
        n.script->ruchy = {D, N, P, N, Ruch::Anuluj};
        n.s.Nowy();
        return out;
    };
    const Seen y2018 = seen(editions::edition2018());
    const Seen y2019 = seen(editions::edition2019());
    ASSERT_EQ(y2018.lines.size(), 17);
    ASSERT_EQ(y2019.lines.size(), 17);
    EXPECT_EQ(y2018.lines[1], QString::fromUtf8(" ustawy czy też zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy."));
    EXPECT_EQ(y2019.lines[1], QString::fromUtf8(" ustawy czy też w sposób przewidziany dla wdów i wdowców."));
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_EQ(y2018.lines[i], y2019.lines[i]) << i;
    EXPECT_EQ(y2018.lines[0],
              QString::fromUtf8("Czy rozliczacie się wspólnie z małżonkiem zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2"));
    EXPECT_EQ(y2018.lines[15],
              QString::fromUtf8("   Gospodarczego albo w Szwajcarii, prosimy o zwrócenie uwagi na art. 6 ust. 3a Ustawy."));
    EXPECT_TRUE(y2018.lines[16].isEmpty());
    for (const Seen* s : {&y2018, &y2019}) {
        // The & in each caption marks its mnemonic: "&6" goes with Key_6. Both years keep Key_A as
        // the second key, whatever the second caption says.
        EXPECT_EQ(s->first, QString::fromUtf8("zgodnie z wnioskiem, o którym mowa w art. &6 ust. 2 ustawy"));
        EXPECT_EQ(s->keyFirst, Qt::Key_6);
        EXPECT_EQ(s->keySecond, Qt::Key_A);
    }
    EXPECT_EQ(y2018.second, QString::fromUtf8("zgodnie z wnioskiem, o którym mowa w art. 6&a ust. 1 ustawy"));
    EXPECT_EQ(y2019.second, QString::fromUtf8("w sposób przewidziany dla wdów i wdowców"));
}

// With organisations to offer, the 1% wizard runs over the forms just created; then the first
// return is shown.
TEST(NewSetOrganisation, TheNewSetsReturnsAreOfferedTheOrganisationAndFinishingGoesOn) {
    // An organisation table with one record named Fundacja with KRS number 42.
    struct JednaOrganizacja : suite::Zbior {
        int iloscRekordow() const override { return 1; }
        QVariant pole(int, const QString& n) const override {
            return n == "NAZWA" ? QVariant("Fundacja") : n == "NR_KRS" ? QVariant("42") : QVariant();
        }
    };
    // The table opener is swapped for the test and put back once the wizard has run.
    const suite::OtwieranieZbioru poprzednie = suite::OTWORZZBIOR();
    // Only the "OPP\\OPP" table yields records; any other name yields a null pointer.
    suite::OTWORZZBIOR() = [](const QString& n) {
        return n == "OPP\\OPP" ? std::make_shared<JednaOrganizacja>() : std::shared_ptr<JednaOrganizacja>();
    };
    NewSet n;
    // Where PIT37 takes the organisation; the KRS number lands in box 132.
    n.env.registry.provide<zeznania::PozycjeOpp>(
        std::make_shared<zeznania::PozycjeOpp>(zeznania::PozycjeOpp{{{"PIT37", {132, 133, 134}}}}));
    n.rows = {{"PIT37"}};
    // P N on PojedycznejOsoby, P N on SamotnieDziecko, then N on the composition step, N on
    // WyborOPP and N on Koniec.
    n.script->ruchy = {P, N, P, N, N, N, N};
    n.s.Nowy();
    suite::OTWORZZBIOR() = poprzednie;
    EXPECT_EQ(n.script->kroki, (QStringList{"PojedycznejOsoby", "SamotnieDziecko", kWybor, "WyborOPP", "Koniec"}));
    ASSERT_NE(n.set(), nullptr);
    // The KRS number is written padded to ten digits: "42" becomes "0000000042".
    EXPECT_EQ(n.set()->ZnajdzFormularz(1, "PIT37")->Pole(132), "0000000042");
    EXPECT_FALSE(n.opened.isEmpty());
}

} // namespace

#include "suite/gui/Scale.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The wizard in its Qt window, as the user meets it: Next waits for an answer and is the
// button Enter presses, Back is there from the second step, and the composition step shows the
// tree at the size the wizard gives it.
TEST(NewSetWindow, ButtonsFollowTheAnswersAndTheTreeHasItsSize) {
    NewSet n;
    // The scripted window from the fixture is held in qt and put back after Nowy, so the fixture's
    // destructor still restores its own predecessor.
    auto qt = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    struct Krok {
        bool wstecz, dalej;
    };
    QList<Krok> kroki;
    QSize drzewo, okno;
    bool poWyborze = false;
    int ruch = 0;
    // Used as the timers' context, so a move queued when the test ends is dropped along with this
    // object.
    QObject kolejka; // a move still queued when the test ends goes with it
    // Called on each step, it records whether Back and Next are enabled. It rejects the dialog
    // once the composition tree appears or after 12 moves, so the test cannot hang. When Next is
    // disabled, it answers the single-person question first and records whether that enables Next.
    std::function<void()> dalej = [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || ++ruch > 12) {
            if (d) d->reject(); // something went wrong: do not hang
            return;
        }
        QPushButton* naprzod = nullptr;
        QPushButton* wstecz = nullptr;
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            if (b->text() == "&Dalej >") naprzod = b;
            if (b->text() == "< &Wstecz") wstecz = b;
        }
        if (!naprzod || !wstecz) {
            d->reject();
            return;
        }
        kroki << Krok{wstecz->isEnabled(), naprzod->isEnabled()};
        wizards::WidokSkladu* w = nullptr;
        for (QWidget* c : d->findChildren<QWidget*>())
            if (!w) w = dynamic_cast<wizards::WidokSkladu*>(c);
        if (w) {
            drzewo = w->size();
            okno = d->size();
            d->reject();
            return;
        }
        if (!naprzod->isEnabled()) {
            for (QRadioButton* r : d->findChildren<QRadioButton*>())
                if (r->text() == QString::fromUtf8("Zeznanie &pojedynczej osoby")) r->click();
            poWyborze = naprzod->isEnabled();
        }
        // Next has to be the default button on every step, so Enter moves forward.
        EXPECT_TRUE(naprzod->isDefault());
        if (naprzod->isEnabled()) naprzod->click();
        QTimer::singleShot(0, &kolejka, dalej);
    };
    QTimer::singleShot(0, &kolejka, dalej);
    n.s.Nowy();
    suite::setOknoKreatora(std::move(qt));

    // The first question unanswered; the second with its preset answer; the composition step.
    ASSERT_EQ(kroki.size(), 3);
    // On the first step Back is off, and Next stays off until a question is answered.
    EXPECT_FALSE(kroki[0].wstecz);
    EXPECT_FALSE(kroki[0].dalej);
    EXPECT_TRUE(poWyborze);
    EXPECT_TRUE(kroki[1].wstecz);
    EXPECT_TRUE(kroki[1].dalej);
    EXPECT_TRUE(kroki[2].wstecz);
    EXPECT_TRUE(kroki[2].dalej);
    // The tree's smallest size is 520 by 353 scaled to the screen; the window has to be at least
    // 545 by 500 scaled.
    const QSize minimum = suite::scaledSize({520, 353});
    EXPECT_GE(drzewo.width(), minimum.width());
    EXPECT_GE(drzewo.height(), minimum.height());
    EXPECT_GE(okno.width(), suite::scaled(545));
    EXPECT_GE(okno.height(), suite::scaled(500));
}

} // namespace
