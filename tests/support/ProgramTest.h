// A test of the whole program offscreen: started on a temporary folder with the edition and
// forms given, the dialogs scripted, its main window on screen when keys and clicks are to
// reach the form window; the form engine and the dialogs are put back after each test.
#pragma once

#include "document/Serializator.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "suite/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace testsupport {

class ProgramTest : public ::testing::Test {
  protected:
    // The edition the program is started on; 2019 unless a fixture gives another.
    explicit ProgramTest(const suite::Edition& e = editions::edition2019()) : edition(e) {}

    void uruchomProgram(std::function<void(engine::FormRegistry&)> forms, bool naEkranie = false) {
        frame::Program::Setup setup;
        setup.programFolder = dir.path();
        setup.forms = std::move(forms);
        program = std::make_unique<frame::Program>(edition, std::move(setup));
        program->start({});
        if (naEkranie) {
            frame::Okno* okno = program->mainWindow();
            okno->showNormal();
            okno->resize(1280, 800);
            QApplication::setActiveWindow(okno);
        }
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
    }
    void TearDown() override {
        engine::inicjujOknoFormularza({});
        engine::session().oAktywneZestawienie.reset();
        program.reset();
        engine::FORMULARZEINIT();
        if (previous) suite::setDialogs(std::move(previous));
    }
    // A new set of the program's forms in settlement mode `mode`, made the open one.
    std::shared_ptr<engine::FormularzZestawienie> nowyZestaw(int mode) {
        auto set = std::make_shared<engine::FormularzZestawienie>(edition, program->registry());
        set->nSklada = mode;
        engine::session().oAktywneZestawienie = set;
        return set;
    }

    // Every main return the program declares installs its compute and open hooks, and the
    // additional-totals hook when it keeps totals windows (`oknaSumatorow`), whatever the
    // settlement mode it is declared in. A return missing from the table fails, so a new one
    // states what it keeps.
    void sprawdzHakiZeznanGlownych(const std::map<QString, bool>& oknaSumatorow) {
        QStringList zeznania;
        for (const engine::FormDef& d : program->registry().forms()) {
            if (d.kind != engine::FormKind::MainReturn || !d.declare) continue;
            zeznania << d.code;
            const auto okna = oknaSumatorow.find(d.code);
            ASSERT_NE(okna, oknaSumatorow.end()) << d.code.toStdString() << " is missing from the table";
            for (int mode : {1, 2, 3}) {
                SCOPED_TRACE(d.code.toStdString() + " mode " + std::to_string(mode));
                auto z = nowyZestaw(mode);
                engine::FormularzDane fd(z.get(), 1, d.code, std::nullopt, std::nullopt);
                EXPECT_TRUE(fd.bOblicz);
                EXPECT_TRUE(fd.bUruchom);
                EXPECT_EQ(bool(fd.bZmienionoDodatkoweSumatory), okna->second);
            }
        }
        EXPECT_EQ(zeznania.size(), int(oknaSumatorow.size())) << zeznania.join(u' ').toStdString();
    }

    // Prints the open form into file `nazwa` of the test folder, answering "no" to the first
    // question: the questions asked, and whether the file was written.
    struct Wydruk {
        QStringList pytania;
        bool wydrukowano = false;
    };
    Wydruk drukujOdpowiadajacNie(const QString& nazwa) {
        dialogs->answers.push_back(suite::Answer::No);
        const QString pdf = dir.filePath(nazwa);
        dialogs->fileNames.push_back(pdf);
        engine::DRUKUJFORMULARZ();
        Wydruk w;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Question) w.pytania << s.text;
        w.wydrukowano = QFileInfo::exists(pdf);
        return w;
    }

    QTemporaryDir dir;
    suite::Edition edition;
    std::unique_ptr<frame::Program> program;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;
};

} // namespace testsupport
