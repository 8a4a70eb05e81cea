#include "suite/gui/Kreator.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using suite::Kreator;
using suite::SkryptKreatora;
using Ruch = suite::SkryptKreatora::Ruch;

// The new set's questions: one person or a couple, then children alone or jointly, then the
// last step.
class Pytania : public Kreator {
  public:
    Pytania() : Kreator(QStringLiteral("Nowy zestaw")) { osoba(); }
    int zakonczono = 0;
    QStringList zbudowane;
    QPointer<QWidget> element;

  private:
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
        element = new QLabel("Wybierz formularze");
        nowyKrok().ustawID("Koniec").ustawObecny([this] { koniec(); }).dodajElement(element).ustawKoniec()
            .ustawDalej([this](std::optional<bool>) { ++zakonczono; }).utworz();
    }
};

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

TEST(Kreator, AnAnswerGivenBeforeWinsOverThePreset) {
    Scripted s({Ruch::Pierwszy, Ruch::Dalej, Ruch::Pierwszy, Ruch::Dalej, Ruch::Wstecz, Ruch::Wstecz, Ruch::Dalej});
    Pytania p;
    p.uruchom();
    EXPECT_EQ(s.skrypt->kroki, (QStringList{"Osoba", "Dzieci", "Koniec", "Dzieci", "Osoba", "Dzieci"}));
    ASSERT_NE(p.oKrok(), nullptr);
    EXPECT_EQ(p.oKrok()->odpowiedz(), true);
    EXPECT_EQ(p.zakonczono, 0);
}

TEST(Kreator, StepWidgetGoesWithItsStepWithoutAWindow) {
    Scripted s({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz});
    Pytania p;
    p.uruchom();
    EXPECT_TRUE(p.element.isNull());
}

// A Next whose block builds no step leaves the step in place and adds nothing to go back to.
TEST(Kreator, NextThatBuildsNothingStaysWithoutHistory) {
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
        if (p.otwarty()) QTimer::singleShot(0, next);
    };
    QTimer::singleShot(0, next);
    p.uruchom();
    EXPECT_EQ(p.zbudowane, (QStringList{"Osoba", "Dzieci", "Koniec"}));
    EXPECT_EQ(p.zakonczono, 1);
    EXPECT_FALSE(p.anulowany());
    EXPECT_FALSE(finishCaptions.isEmpty());
    suite::setOknoKreatora(std::move(previous));
}

} // namespace
