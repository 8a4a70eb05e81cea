// Set files carried between the two programs as they ship: each reads the other's file by the
// rules of its own year, through its own controller.
#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "document/SetFile.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "suite/gui/GraphicButton.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ProgramTest.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzZestawienie;

// Writes a set file of `edition`'s program, its set composed by `sklad`.
void writeSetFile(const QString& path, const suite::Edition& edition, engine::FormRegistry& registry,
                  const std::function<void(FormularzZestawienie&)>& sklad) {
    // The callback composes the set before StworzFormularze, so the forms created follow its
    // flags. The export is then encoded with the header and written to the path.
    FormularzZestawienie z(edition, registry);
    sklad(z);
    z.StworzFormularze();
    document::ZestawFormularzy header;
    header.Nazwa = QStringLiteral("Kowalscy");
    // A failed write returns only from this helper, not from the test.
    ASSERT_TRUE(document::zapiszPlikZestawu(path, document::zakodujPlikZestawu(header, z.Eksportuj())));
}

// Keeps ProgramTest's default edition; the test starts the program with the 2019 form
// registration.
class OpenedIn2019 : public testsupport::ProgramTest {};

// A 2018 file opened in 2019 brings back the personal data and the PIT/O counts as written. Its
// PIT-28A counts come back as zero, no PIT28A form exists, and no file path is kept.
TEST_F(OpenedIn2019, TakesA2018FileAsOneOfEarlierYears) {
    const QString path = dir.filePath(QStringLiteral("2018.pit"));
    {
        // The 2018 registry lives only in this block, so the program started afterwards uses its
        // own registry.
        engine::FormRegistry r2018;
        editions::registerForms2018(r2018);
        writeSetFile(path, editions::edition2018(), r2018, [](FormularzZestawienie& z) {
            // Joint mode: PIT-36 for the first person; PIT-37 and PIT-28, with PIT/O and PIT-28A
            // counts, for the second.
            z.nSklada = 2;
            z.aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
            z.aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
            z.lPit36[1] = true;
            z.nPit36PitO[1] = 1;
            z.lPit37[2] = z.lPit28[2] = true;
            z.nPit37PitO[2] = 2;
            z.nPit28PitO[2] = 1;
            z.nPit28Pit28A[2] = 2;
        });
    }
    uruchomProgram(editions::registerForms2019);
    document::Serializator& s = *frame::context().Serializator;

    ASSERT_TRUE(s.Otworz(path));
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_EQ(dialogs->shown.front().kind, suite::ScriptedDialogs::Shown::Information);
    EXPECT_EQ(dialogs->shown.front().text,
              "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.");
    const auto& z = engine::session().oAktywneZestawienie;
    ASSERT_TRUE(z);
    EXPECT_EQ(z->cRok, "2019");
    EXPECT_EQ(z->aDaneOsobowe[1][3], "Kowalski");
    EXPECT_EQ(z->aDaneOsobowe[2][3], "Kowalska");
    // Osoby values are per person, first then second; these PIT/O counts equal those written in
    // 2018.
    EXPECT_EQ(z->nPit36PitO, (engine::Osoby<int>{1, 0}));
    EXPECT_EQ(z->nPit37PitO, (engine::Osoby<int>{0, 2}));
    EXPECT_EQ(z->nPit28PitO, (engine::Osoby<int>{0, 1}));
    EXPECT_EQ(z->nPit36LPitO, (engine::Osoby<int>{0, 0}));
    // The count of 2 written for the second person reads back as 0.
    EXPECT_EQ(z->nPit28Pit28A, (engine::Osoby<int>{0, 0}));
    for (const auto& fd : z->aFormularzDane)
        EXPECT_NE(fd->cFormularz, "PIT28A");
    // With no path kept, the next Zapisz has to prompt for a name.
    EXPECT_EQ(s.plik(), std::nullopt);

    // The 2018 file is never overwritten: the next save asks for a name.
    dialogs->shown.clear();
    // The scripted dialogs hand this name to the save-file prompt Zapisz must show.
    dialogs->fileNames.push_back(dir.filePath(QStringLiteral("2019.pit")));
    ASSERT_TRUE(s.Zapisz());
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_EQ(dialogs->shown.front().kind, suite::ScriptedDialogs::Shown::SaveFile);
    EXPECT_EQ(s.plik(), dir.filePath(QStringLiteral("2019.pit")));
}

class OpenedIn2018 : public testsupport::ProgramTest {
  protected:
    // Runs the harness on the 2018 edition, so the 2019 file is read by the older program's rules.
    OpenedIn2018() : ProgramTest(editions::edition2018()) {}
};

TEST_F(OpenedIn2018, RefusesA2019File) {
    const QString path = dir.filePath(QStringLiteral("2019.pit"));
    {
        engine::FormRegistry r2019;
        // Only the tables and declared positions are registered, which is enough to compose and
        // export a 2019 set.
        engine::registerFormTables(r2019, editions::edition2019());
        testsupport::declarePositions(r2019);
        writeSetFile(path, editions::edition2019(), r2019, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    }
    uruchomProgram(editions::registerForms2018);
    document::Serializator& s = *frame::context().Serializator;
    frame::Okno* w = program->mainWindow();

    // Opening fails after a wait notice and a failure message. The program is left with no active
    // set, an empty form menu, no active menu and its first two buttons disabled.
    EXPECT_FALSE(s.Otworz(path));
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::WaitNotice);
    EXPECT_EQ(dialogs->shown[1].kind, suite::ScriptedDialogs::Shown::Failure);
    EXPECT_EQ(dialogs->shown[1].text, "Próba wczytania zestawienia z nowszej wersji programu.");
    EXPECT_EQ(engine::session().oAktywneZestawienie, nullptr);
    EXPECT_EQ(w->menuFormularzy()->topLevelItemCount(), 0);
    EXPECT_FALSE(s.AktywneMenu());
    EXPECT_FALSE(w->aPrzycisk[0]->isEnabled());
    EXPECT_FALSE(w->aPrzycisk[1]->isEnabled());
}

} // namespace
