/*
 * Starts the program with a scripted wizard window and a recording controller, then checks which
 * welcome step was shown and which controller action the chosen answer led to. Each test installs
 * its window through suite::setOknoKreatora, which hands back the window it replaced. It then
 * builds a frame::Program over a temporary program folder, calls start, and reads what the window
 * and the controller recorded. The window slot is process-wide, so every test puts the previous
 * window back and then calls engine::FORMULARZEINIT before the next test builds its own program.
 * One test builds frame::Poczatek directly and reads its lines, first choice and title without
 * starting a program.
 */
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormSession.h"
#include "frame/Poczatek.h"
#include "frame/Program.h"
#include "suite/gui/Kreator.h"
#include "tests/support/GuiEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Ruch = suite::SkryptKreatora::Ruch;

// Serializator whose overrides do nothing but append each call to calls, so a test can compare the
// whole sequence with its case.
class WelcomeController : public document::Serializator {
  public:
    void Nowy() override { calls << "Nowy"; }
    // The path is appended after "Otworz:"; with no file argument the path is empty, which is why
    // the saved-set cases expect just "Otworz:". Returns false, so no file is reported as opened.
    bool Otworz(const QString& f) override {
        calls << "Otworz:" + f;
        return false;
    }
    QStringList calls;
};

// One scenario: the start arguments, the moves the scripted window plays in order, the step names
// it should record, and the controller calls expected afterwards; name becomes the test's suffix.
struct WelcomeCase {
    const char* name;
    QStringList args;
    std::deque<Ruch> moves;
    QStringList steps;
    QStringList calls;
};

class Welcome : public ::testing::TestWithParam<WelcomeCase> {};

TEST_P(Welcome, StartsTheChosenCommand) {
    const WelcomeCase& c = GetParam();
    auto script = std::make_unique<suite::SkryptKreatora>();
    script->ruchy = c.moves;
    // Ownership moves into the global window slot, so a raw pointer is kept to read the recorded
    // steps after start; it stays valid until the previous window is put back below.
    suite::SkryptKreatora* played = script.get();
    auto previous = suite::setOknoKreatora(std::move(script));

    // A fresh temporary program folder per case, removed when dir leaves scope.
    QTemporaryDir dir;
    auto controller = std::make_unique<WelcomeController>();
    // The program takes the controller through setup and keeps it alive until the end of the test
    // body, so recorded can be read after start.
    WelcomeController* recorded = controller.get();
    frame::Program::Setup setup;
    setup.programFolder = dir.path();
    setup.controller = std::move(controller);
    frame::Program p(editions::edition2019(), std::move(setup));
    p.start(c.args);

    // kroki lists the steps the window showed; "Start" is the welcome step, which is absent when a
    // set file is passed on the command line.
    EXPECT_EQ(played->kroki, c.steps);
    EXPECT_EQ(recorded->calls, c.calls);
    // Restored before FORMULARZEINIT so later tests never see this case's window.
    suite::setOknoKreatora(std::move(previous));
    engine::FORMULARZEINIT();
}

// Pierwszy or Drugi picks a choice and Dalej confirms it. Dalej before any choice leaves the step
// waiting, so the later Drugi and Dalej still decide. No moves at all closes the step with no
// controller call. A set file argument skips the step and opens that file.
const WelcomeCase kWelcomeCases[] = {
    {"NewSet", {}, {Ruch::Pierwszy, Ruch::Dalej}, {"Start"}, {"Nowy"}},
    {"SavedSet", {}, {Ruch::Drugi, Ruch::Dalej}, {"Start"}, {"Otworz:"}},
    {"NextWithoutAChoiceWaits", {}, {Ruch::Dalej, Ruch::Drugi, Ruch::Dalej}, {"Start"}, {"Otworz:"}},
    {"ClosedWithoutAnswer", {}, {}, {"Start"}, {}},
    {"NotShownWithASetFile", {"zestaw.pit"}, {Ruch::Pierwszy, Ruch::Dalej}, {}, {"Otworz:zestaw.pit"}},
};

INSTANTIATE_TEST_SUITE_P(Choices, Welcome, ::testing::ValuesIn(kWelcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds the welcome step from the 2019 edition's texts and title: five lines with the greeting
// first and the instruction last, and the first choice keeps the & that marks its Qt keyboard
// shortcut.
TEST(WelcomeStep, ShowsItsLinesAndChoices) {
    WelcomeController c;
    frame::Poczatek p(c, editions::edition2019().texts.welcome, editions::edition2019().programTitle);
    ASSERT_NE(p.oKrok(), nullptr);
    EXPECT_EQ(p.oKrok()->linie().size(), 5);
    EXPECT_EQ(p.oKrok()->linie().first(), "Witamy w programie Taxalon 2019!");
    EXPECT_EQ(p.oKrok()->linie().last(), QString::fromUtf8("naciśnij przycisk \"Dalej\""));
    EXPECT_EQ(p.oKrok()->pierwszy(), QString::fromUtf8("Chcę utworzyć &nowe zestawienie deklaracji podatkowych."));
    EXPECT_EQ(p.tytul(), "Ekran powitalny");
}

// The greeting names the program that was started, and so does the window's heading.
TEST(WelcomeStep, GreetsWithTheEditionsProgram) {
    // Window that plays no moves and only captures what it was given: the first line (empty if the
    // step had none, since value returns a default) and the wizard's heading.
    struct FirstLine : suite::OknoKreatora {
        void pokaz(suite::Kreator& k) override {
            line = k.oKrok()->linie().value(0);
            heading = k.naglowek();
        }
        QString line, heading;
    };
    const struct {
        const suite::Edition& edition;
        QString greeting, heading;
    } cases[] = {
        {editions::edition2018(), "Witamy w programie Taxalon 2018!", "Taxalon 2018"},
        {editions::edition2019(), "Witamy w programie Taxalon 2019!", "Taxalon 2019"},
    };
    // Each edition gets its own window, folder and program, and the previous window is restored
    // before the next iteration installs a new one.
    for (const auto& [edition, greeting, heading] : cases) {
        auto window = std::make_unique<FirstLine>();
        FirstLine* seen = window.get();
        auto previous = suite::setOknoKreatora(std::move(window));
        QTemporaryDir dir;
        frame::Program::Setup setup;
        setup.programFolder = dir.path();
        setup.controller = std::make_unique<WelcomeController>();
        frame::Program p(edition, std::move(setup));
        p.start({});
        EXPECT_EQ(seen->line, greeting);
        EXPECT_EQ(seen->heading, heading);
        suite::setOknoKreatora(std::move(previous));
        engine::FORMULARZEINIT();
    }
}

} // namespace
