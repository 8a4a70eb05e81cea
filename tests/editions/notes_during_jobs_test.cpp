// A joint PIT-37 with a PIT/O naming one child, in each program as it ships its forms: printing
// the shown annex, printing the whole set and building the e-declarations walk the forms and close
// the annex on the way, and none of them stops on the annex's closing note about the one-child
// income limit; the user closing the annex still gets it.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Ribbon.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct ProgramNotatek {
    const char* name;
    const suite::Edition& (*edition)();
    void (*forms)(engine::FormRegistry&);
};

const QString kNotaJednoDziecko = QStringLiteral("Jeśli Wasz łączny dochód wynosi ponad 112,000 zł");

class NotesDuringJobs : public testsupport::ProgramTest, public testing::WithParamInterface<ProgramNotatek> {
  protected:
    NotesDuringJobs() : ProgramTest(GetParam().edition()) {}
    void SetUp() override {
        uruchomProgram(GetParam().forms);
        document::Serializator& d = *frame::context().Serializator;
        set = d.nowyPustyZestaw();
        set->nSklada = 2;
        set->lPit37[1] = true;
        set->nPit37PitO[1] = 1;
        set->StworzFormularze();
        d.utworzonoZestaw();
        d.wlacz(true);
        // One child of the set, as the children wizard leaves it: the note's case.
        suite::Value::Array dziecko = engine::FormularzZestawienie::PustyWierszDzieci().toArray();
        dziecko[engine::wiersz_dziecka::kImie - 1] = QStringLiteral("Ala");
        dziecko[engine::wiersz_dziecka::kNazwisko - 1] = QStringLiteral("Nowak");
        dziecko[engine::wiersz_dziecka::kPesel - 1] = QStringLiteral("15210112345");
        set->aDzieci.append(suite::Value(dziecko));
    }
    engine::FormularzDane& annex() const {
        return *set->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    }
    int notes() const {
        int n = 0;
        for (const auto& s : dialogs->shown)
            n += s.text.startsWith(kNotaJednoDziecko) ? 1 : 0;
        return n;
    }
    // Picks an entry of the ribbon's print menu as the user does.
    void printMenu(const char* entry) {
        program->mainWindow()->oRibbon->przycisk(QStringLiteral("Plik"), QStringLiteral("Drukuj"))->click();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(entry)) chosen = a;
        ASSERT_NE(chosen, nullptr) << entry;
        chosen->trigger();
        menu->close();
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

struct Job {
    const char* name;
    std::function<void()> run;
    bool printsPdf;
};

TEST_P(NotesDuringJobs, AJobWalkingTheFormsIsNotStoppedByTheAnnexsClosingNote) {
    const Job jobs[] = {
        {"Drukuj / Wybrany formularz", [this] { printMenu("Wybrany formularz"); }, true},
        {"Drukuj / Zestawienie formularzy", [this] { printMenu("Zestawienie formularzy"); }, true},
        {"e-deklaracje", [this] { set->StworzEDeklaracjeWszystkie(); }, false},
    };
    int n = 0;
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.name);
        annex().Uruchom();
        ASSERT_EQ(engine::session().oAktywnyFormularzDane, &annex());
        dialogs->shown.clear();
        const QString pdf = dir.filePath(QStringLiteral("wydruk%1.pdf").arg(++n));
        dialogs->fileNames = {pdf};
        job.run();
        EXPECT_EQ(notes(), 0);
        if (job.printsPdf) {
            EXPECT_TRUE(QFileInfo(pdf).size() > 0);
        }
        // Each job ends on another form than the annex (or reopens it): the annex was closed.
        EXPECT_TRUE(engine::session().JestFormularz);
    }

    // The user's own closing of the annex still brings the note, once.
    annex().Uruchom();
    dialogs->shown.clear();
    set->ZnajdzFormularz(1, QStringLiteral("PIT37"))->Uruchom();
    EXPECT_EQ(notes(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, NotesDuringJobs,
                         testing::Values(ProgramNotatek{"Tx2019", editions::edition2019, editions::registerForms2019},
                                         ProgramNotatek{"Tx2018", editions::edition2018, editions::registerForms2018}),
                         [](const testing::TestParamInfo<ProgramNotatek>& i) { return std::string(i.param.name); });

} // namespace
