/*
 * Tests the Kreator step machine: how Next, Back and a final step move through steps, and what
 * each move rebuilds and records. Each step is built by a method that also registers itself
 * through ustawObecny, so Back rebuilds the earlier step by calling that method again. Each Next
 * block picks the following method from the answer. Most tests install a SkryptKreatora, which
 * plays a queue of moves and records the step ids it shows. Others install the Qt window and click
 * its buttons from zero-delay timers, since uruchom() blocks in a modal dialog.
 */
#include "suite/Dialogs.h"
#include "suite/gui/Kreator.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

using suite::Kreator;
using suite::SkryptKreatora;
using Ruch = suite::SkryptKreatora::Ruch;

// The new set's questions: one person or a couple, then children alone or jointly, then the
// last step.
class Pytania : public Kreator {
  public:
    // Builds the first step in the constructor, so mozeDalej(), wybierz() and dalej() work before
    // any window runs.
    Pytania() : Kreator(QStringLiteral("Nowy zestaw")) { osoba(); }
    // Counts runs of the final step's Next block.
    int zakonczono = 0;
    // Grows on every build, including rebuilds caused by Back, so a test can see which steps were
    // rebuilt.
    QStringList zbudowane;
    // QPointer goes null once the label is deleted, so a test can tell whether the last step's
    // widget went with its step.
    QPointer<QWidget> element;

  private:
    // A yes answer (the first choice) leads to Dzieci; no, or no answer at all, leads to Wspolnie.
    void osoba() {
        zbudowane << "Osoba";
        nowyKrok()
            .ustawID("Osoba")
            .ustawObecny([this] { osoba(); })
            .dodajLinie("Czyje to zeznanie?")
            .dodajTakNie("Zeznanie &pojedynczej osoby", "Zeznanie &małżeństwa")
            .ustawDalej([this](std::optional<bool> a) { a && *a ? dzieci() : wspolnie(); })
            .utworz();
    }
    void dzieci() {
        zbudowane << "Dzieci";
        // ustawNie presets No, so Dzieci can be left without a choice and dozor("Dzieci") then
        // reads false.
        nowyKrok().ustawID("Dzieci").ustawObecny([this] { dzieci(); }).dodajTakNie().ustawNie().ustawDalej(
            [this](std::optional<bool>) { koniec(); }).utworz();
    }
    void wspolnie() {
        zbudowane << "Wspolnie";
        nowyKrok().ustawID("Wspolnie").ustawObecny([this] { wspolnie(); }).dodajTakNie("&Wspólnie", "&Indywidualnie")
            .ustawDalej([this](std::optional<bool>) { koniec(); }).utworz();
    }
    void koniec() {
        zbudowane << "Koniec";
        // A new label on every build; element follows the latest one.
        element = new QLabel("Wybierz formularze");
        nowyKrok().ustawID("Koniec").ustawObecny([this] { koniec(); }).dodajElement(element).ustawKoniec()
            .ustawDalej([this](std::optional<bool>) { ++zakonczono; }).utworz();
    }
};

// Installs a SkryptKreatora with the given moves for the test's scope and puts the previous window
// back in the destructor. skrypt points into the object handed to setOknoKreatora, so each test
// declares Scripted before its wizard.
struct Scripted {
    SkryptKreatora* skrypt;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    explicit Scripted(std::deque<Ruch> ruchy) {
        auto s = std::make_unique<SkryptKreatora>();
        s->ruchy = std::move(ruchy);
        skrypt = s.get();
        poprzednie = suite::setOknoKreatora(std::move(s));
    }
    ~Scripted() { suite::setOknoKreatora(std::move(poprzednie)); }
};

// The first choice answers yes on Osoba, and three Nexts go Osoba, then Dzieci accepting its No
// preset, then Koniec, which ends the wizard. Wspolnie is never shown, so it has no answer.
TEST(Kreator, NextFollowsTheAnswersToTheLastStep) {
    Scripted s({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej});
    Pytania p;
    p.uruchom();
    EXPECT_EQ(s.skrypt->kroki, (QStringList{"Osoba", "Dzieci", "Koniec"}));
    EXPECT_EQ(p.zakonczono, 1);
    EXPECT_FALSE(p.otwarty());
    EXPECT_FALSE(p.anulowany());
    EXPECT_EQ(p.dozor("Osoba"), true);
    EXPECT_EQ(p.dozor("Dzieci"), false); // the preset, accepted
    EXPECT_EQ(p.dozor("Wspolnie"), std::nullopt);
}

// The second choice answers no, so Next reaches Wspolnie. The first choice is picked there, then
// Back rebuilds Osoba with its earlier answer false. The answer given on Wspolnie stays recorded,
// and the first step offers no Back.
TEST(Kreator, BackBuildsTheStepAgainWithItsAnswer) {
    Scripted s({Ruch::Drugi, Ruch::Dalej, Ruch::Pierwszy, Ruch::Wstecz});
    Pytania p;
    p.uruchom(); // the queue runs out: cancelled
    EXPECT_TRUE(p.anulowany());
    EXPECT_EQ(p.zbudowane, (QStringList{"Osoba", "Wspolnie", "Osoba"}));
    ASSERT_NE(p.oKrok(), nullptr);
    EXPECT_EQ(p.oKrok()->id(), "Osoba");
    EXPECT_EQ(p.oKrok()->odpowiedz(), false);
    EXPECT_EQ(p.dozor("Wspolnie"), true);
    EXPECT_FALSE(p.mozeWstecz());
    EXPECT_EQ(p.zakonczono, 0);
}

// Yes on Osoba, then yes on Dzieci, reaches Koniec. Two Backs return to Osoba and Next returns to
// Dzieci, which shows the earlier yes rather than its No preset. The queue ends there, so nothing
// finishes.
TEST(Kreator, AnAnswerGivenBeforeWinsOverThePreset) {
    Scripted s({Ruch::Pierwszy, Ruch::Dalej, Ruch::Pierwszy, Ruch::Dalej, Ruch::Wstecz, Ruch::Wstecz, Ruch::Dalej});
    Pytania p;
    p.uruchom();
    EXPECT_EQ(s.skrypt->kroki, (QStringList{"Osoba", "Dzieci", "Koniec", "Dzieci", "Osoba", "Dzieci"}));
    ASSERT_NE(p.oKrok(), nullptr);
    EXPECT_EQ(p.oKrok()->odpowiedz(), true);
    EXPECT_EQ(p.zakonczono, 0);
}

// The scripted window never shows the label, yet leaving Koniec by Back deletes it with that step.
TEST(Kreator, StepWidgetGoesWithItsStepWithoutAWindow) {
    Scripted s({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz});
    Pytania p;
    p.uruchom();
    EXPECT_TRUE(p.element.isNull());
}

// A Next whose block builds no step leaves the step in place and adds nothing to go back to.
TEST(Kreator, NextThatBuildsNothingStaysWithoutHistory) {
    // A Kreator with one step whose Next block builds nothing.
    Kreator k;
    int runs = 0;
    k.nowyKrok().ustawID("Jedyny").dodajTakNie().ustawDalej([&](std::optional<bool>) { ++runs; }).utworz();
    k.dalej();
    k.dalej();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(k.otwarty());
    EXPECT_FALSE(k.mozeWstecz());
    EXPECT_EQ(k.oKrok()->id(), "Jedyny");
}

// What the window asks each time another step is shown: Back from the second step on, and
// Next only once a choice is made.
TEST(Kreator, BackAndNextAsEachStepIsShown) {
    // wybierz(true) answers the step as a window click would. The three entries come from the two
    // Nexts and the Back, each showing both buttons allowed.
    Pytania p;
    QList<std::pair<bool, bool>> pokazane;
    p.poZmianie = [&] {
        if (p.otwarty()) pokazane << std::pair{p.mozeWstecz(), p.mozeDalej()};
    };
    EXPECT_FALSE(p.mozeDalej()); // the first question has no preset
    p.wybierz(true);
    EXPECT_TRUE(p.mozeDalej());
    p.dalej(); // Dzieci, its preset answered
    p.dalej(); // Koniec
    p.wstecz();
    EXPECT_EQ(pokazane, (QList<std::pair<bool, bool>>{{true, true}, {true, true}, {true, true}}));
    EXPECT_EQ(p.oKrok()->id(), "Dzieci");
    p.wstecz();
    EXPECT_FALSE(p.mozeWstecz());
}

// The Qt window: the user picks the first choice and goes through to Finish.
TEST(Kreator, QtWindowRunsTheStepsToFinish) {
    // next runs inside the loop that uruchom() opens for the modal dialog. Each turn clicks the
    // first choice's radio button if present, then presses Finish once it exists and Next
    // otherwise, and queues itself again while the wizard is open. The counter closes the dialog
    // after 20 turns.
    auto previous = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    Pytania p;
    int move = 0;
    QStringList finishCaptions;
    std::function<void()> next = [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (d && ++move > 20) {
            d->close(); // something went wrong: do not hang
            return;
        }
        if (d) {
            const auto press = [d](const QString& text) {
                // Clicks only an enabled button with exactly this caption, mnemonic ampersand
                // included.
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == text && b->isEnabled()) b->click();
            };
            for (QRadioButton* r : d->findChildren<QRadioButton*>())
                if (r->text() == QString::fromUtf8("Zeznanie &pojedynczej osoby")) r->click();
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8("&Zakończ")) finishCaptions << b->text();
            if (!finishCaptions.isEmpty())
                press(QString::fromUtf8("&Zakończ"));
            else
                press("&Dalej >");
        }
        // A zero timer runs the next turn after the dialog has handled this turn's click.
        if (p.otwarty()) QTimer::singleShot(0, next);
    };
    // Queued before uruchom(), which blocks, so the first turn runs inside its loop.
    QTimer::singleShot(0, next);
    p.uruchom();
    EXPECT_EQ(p.zbudowane, (QStringList{"Osoba", "Dzieci", "Koniec"}));
    EXPECT_EQ(p.zakonczono, 1);
    EXPECT_FALSE(p.anulowany());
    EXPECT_FALSE(finishCaptions.isEmpty());
    suite::setOknoKreatora(std::move(previous));
}

// Plays moves on the Qt window, one per turn of its event loop: each gets the dialog shown.
class KlikaniePoOknie {
  public:
    using Ruch = std::function<void(QWidget&)>;
    // Installs the Qt window and queues the first move before the test calls uruchom(); the
    // destructor puts the previous window back.
    explicit KlikaniePoOknie(std::vector<Ruch> ruchy) : ruchy_(std::move(ruchy)) {
        poprzednie_ = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
        QTimer::singleShot(0, &kontekst_, [this] { nastepny(); });
    }
    ~KlikaniePoOknie() { suite::setOknoKreatora(std::move(poprzednie_)); }
    // Matches the caption exactly, mnemonic ampersand included, and returns nullptr when no button
    // has it.
    static QPushButton* przycisk(QWidget& d, const QString& tekst) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == tekst) return b;
        return nullptr;
    }
    // ASSERT in a void helper only returns from it, so a missing button fails the test while later
    // moves still run. A disabled button is left unclicked.
    static void kliknij(QWidget& d, const QString& tekst) {
        QPushButton* b = przycisk(d, tekst);
        ASSERT_NE(b, nullptr) << tekst.toStdString();
        if (b->isEnabled()) b->click();
    }

  private:
    // With no modal dialog open, the chain stops and queues nothing more.
    void nastepny() {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        if (ruchy_.empty()) {
            d->close(); // no more moves: the window must not hang the test
            return;
        }
        // Copied out before erasing, so the function being called is not the element that erase
        // destroys.
        const Ruch r = ruchy_.front();
        ruchy_.erase(ruchy_.begin());
        r(*d);
        QTimer::singleShot(0, &kontekst_, [this] { nastepny(); });
    }
    QObject kontekst_; // a move still queued when this goes is dropped with it
    std::vector<Ruch> ruchy_;
    std::unique_ptr<suite::OknoKreatora> poprzednie_;
};

// Two steps; the second's blocks fail as a faulty wizard's would, once each.
class Wadliwy : public Kreator {
  public:
    // Wada selects which block throws; rzuc resets it to Nic on the first throw, so repeating the
    // same move succeeds.
    enum class Wada { Nic, DalejPrzedKrokiem, DalejWPolKroku, Wstecz };
    explicit Wadliwy(Wada w) : wada(w) { pierwszy(); }
    Wada wada;
    int zakonczono = 0;

  private:
    void rzuc(Wada w) {
        if (wada != w) return;
        wada = Wada::Nic;
        throw std::runtime_error("krok");
    }
    void pierwszy() {
        // The first build happens in the constructor, so any later build of Pierwszy comes from
        // Back, and that is where the Wstecz fault throws.
        if (zbudowanyPierwszy_) rzuc(Wada::Wstecz);
        zbudowanyPierwszy_ = true;
        nowyKrok().ustawID("Pierwszy").ustawObecny([this] { pierwszy(); }).dodajLinie("1").ustawDalej(
            [this](std::optional<bool>) { drugi(); }).utworz();
    }
    void drugi() {
        nowyKrok().ustawID("Drugi").ustawObecny([this] { drugi(); }).dodajLinie("2").ustawDalej(
            [this](std::optional<bool>) { trzeci(); }).utworz();
    }
    void trzeci() {
        rzuc(Wada::DalejPrzedKrokiem);
        // Opened here, but utworz is reached only if the second check passes, so DalejWPolKroku
        // leaves a step begun and never finished.
        suite::KrokKreatora& k = nowyKrok().ustawID("Trzeci").dodajElement(new QLabel("3"));
        rzuc(Wada::DalejWPolKroku);
        k.ustawKoniec().ustawDalej([this](std::optional<bool>) { ++zakonczono; }).utworz();
    }
    bool zbudowanyPierwszy_ = false;
};

TEST(Kreator, AStepThatThrowsInTheWindowEndsOnlyThatMove) {
    using Wada = Wadliwy::Wada;
    const struct {
        const char* nazwa;
        Wada wada;
        QString przycisk; // pressed on the second step
    } przypadki[] = {
        {"next fails before its step", Wada::DalejPrzedKrokiem, "&Dalej >"},
        {"next fails half-way through its step", Wada::DalejWPolKroku, "&Dalej >"},
        {"back fails", Wada::Wstecz, "< &Wstecz"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        auto d = std::make_unique<suite::ScriptedDialogs>();
        suite::ScriptedDialogs* dialogi = d.get();
        auto poprzednie = suite::setDialogs(std::move(d));
        Wadliwy w(c.wada);
        QStringList widziane;
        // Records the current step id, or an empty string when there is no step.
        const auto zapamietaj = [&](QWidget&) { widziane << (w.oKrok() ? w.oKrok()->id() : QString()); };
        // Presses Next unless already on Trzeci. Two of these reach Trzeci from Pierwszy (after a
        // retried Back) and do nothing from Trzeci (after a retried Next).
        const auto naprzod = [&](QWidget& d) {
            if (w.oKrok()->id() != "Trzeci") KlikaniePoOknie::kliknij(d, "&Dalej >");
        };
        {
            // Moves in order: Next to Drugi; the faulty press, which throws; a record that still
            // reads Drugi; the same press again, now working; a record; two moves forward; a
            // record of Trzeci; and Finish.
            KlikaniePoOknie klikanie({
                [](QWidget& d) { KlikaniePoOknie::kliknij(d, "&Dalej >"); },
                [&](QWidget& d) { KlikaniePoOknie::kliknij(d, c.przycisk); },
                zapamietaj,
                // The same move again, now without a fault, then on to the end.
                [&](QWidget& d) { KlikaniePoOknie::kliknij(d, c.przycisk); },
                zapamietaj,
                naprzod,
                naprzod,
                zapamietaj,
                [](QWidget& d) { KlikaniePoOknie::kliknij(d, QString::fromUtf8("&Zakończ")); },
            });
            w.uruchom();
        }
        // Putting the earlier dialogs back hands ours back; kept, as their record is read below.
        const std::unique_ptr<suite::Dialogs> nasze = suite::setDialogs(std::move(poprzednie));
        // Only the failed press shows the unexpected-error message; the retry and the moves after
        // it show none.
        ASSERT_EQ(dialogi->shown.size(), 1u);
        EXPECT_TRUE(dialogi->shown.front().text.startsWith("Wystąpił nieoczekiwany błąd programu"))
            << dialogi->shown.front().text.toStdString();
        // A retried Back lands on Pierwszy, and a retried Next lands on Trzeci.
        const QString poRetry = c.wada == Wada::Wstecz ? "Pierwszy" : "Trzeci";
        EXPECT_EQ(widziane, (QStringList{"Drugi", poRetry, "Trzeci"}));
        EXPECT_EQ(w.zakonczono, 1);
        EXPECT_FALSE(w.anulowany());
    }
}

// A final page that wrote its data offers no Back, in the scripted and the Qt window alike.
class Zapisujacy : public Kreator {
  public:
    // udany decides whether the final page blocks Back. zapisow counts builds of that page.
    explicit Zapisujacy(bool udany) : udany_(udany) { pierwszy(); }
    int zapisow = 0;

  private:
    void pierwszy() {
        nowyKrok().ustawID("Dane").ustawObecny([this] { pierwszy(); }).ustawDalej([this](std::optional<bool>) {
            koniec();
        }).utworz();
    }
    void koniec() {
        ++zapisow;
        suite::KrokKreatora& k = nowyKrok().ustawID("Koniec").ustawObecny([this] { koniec(); }).ustawKoniec().utworz();
        // Applied to the already built page only when the write succeeded. The Next block set
        // after it does nothing.
        if (udany_) k.zablokujWstecz();
        k.ustawDalej([](std::optional<bool>) {});
    }
    bool udany_;
};

// Scripted: with Back blocked, Wstecz changes nothing and the next Dalej finishes, leaving the
// last Dalej unused. Without the block, Back rebuilds Dane and Koniec is built, and counted, a
// second time. In the Qt window, Back works only without the block. The third move then finds no
// Finish button on Dane, the queue runs dry and the test closes the window, which cancels the
// wizard.
TEST(Kreator, AFinalPageAfterASuccessfulWriteOffersNoBack) {
    for (const bool udany : {true, false}) {
        SCOPED_TRACE(udany);
        {
            Scripted s({Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Dalej});
            Zapisujacy z(udany);
            z.uruchom();
            const QStringList kroki =
                udany ? QStringList{"Dane", "Koniec"} : QStringList{"Dane", "Koniec", "Dane", "Koniec"};
            EXPECT_EQ(s.skrypt->kroki, kroki);
            EXPECT_EQ(z.zapisow, udany ? 1 : 2);
            EXPECT_FALSE(z.anulowany());
        }
        Zapisujacy z(udany);
        bool wsteczNaKoncu = !udany;
        {
            KlikaniePoOknie klikanie({
                [](QWidget& d) { KlikaniePoOknie::kliknij(d, "&Dalej >"); },
                [&](QWidget& d) {
                    // Read before the click because kliknij skips a disabled button; it shows
                    // whether Back was offered.
                    wsteczNaKoncu = KlikaniePoOknie::przycisk(d, "< &Wstecz")->isEnabled();
                    KlikaniePoOknie::kliknij(d, "< &Wstecz");
                },
                // Still on the final page only when Back was refused.
                [](QWidget& d) {
                    if (QPushButton* b = KlikaniePoOknie::przycisk(d, QString::fromUtf8("&Zakończ"))) b->click();
                },
            });
            z.uruchom();
        }
        EXPECT_EQ(wsteczNaKoncu, !udany);
        EXPECT_EQ(z.zapisow, 1);
        EXPECT_EQ(z.anulowany(), !udany); // back on the first page, the window closed by the test
    }
}

} // namespace
