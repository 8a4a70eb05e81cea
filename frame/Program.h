// Start-up, main loop and shut-down of the settlement program.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace suite {
struct Edition;
}
namespace document {
class Serializator;
}
namespace engine {
class FormRegistry;
}

namespace frame {

class Okno;
class ShortcutFilter;

// The set's wizards live above the frame; the executable hands them in.
struct Kreatory {
    std::function<void(document::Serializator&)> nowyZestaw;
    std::function<void(document::Serializator&)> dolacz; // the attach button
    std::function<void(document::Serializator&)> odlacz; // the detach button
    // Puts the wizards the form pages start into the registry, once the forms are in it.
    std::function<void(engine::FormRegistry&)> doRejestru;
};

class Program {
public:
    struct Setup {
        // The program folder to use instead of looking for one (tests).
        std::optional<QString> programFolder;
        // The document controller; a plain one when empty.
        std::unique_ptr<document::Serializator> controller;
        // Fills the registry with the edition's forms; the plain tables when empty.
        std::function<void(engine::FormRegistry&)> forms;
        Kreatory kreatory;
    };

    Program(const suite::Edition& edition, Setup setup);
    ~Program();

    // Everything up to the main loop: command line, folders, options, main window, and
    // opening the set named on the command line, else the welcome window.
    void start(const QStringList& args);
    // Runs the main loop until the main window has closed, then writes the options.
    int run();
    // Writes the options; run() does it once at its end.
    void finish();

    Okno* mainWindow() const;
    // The forms the edition knows; form modules add their declarations to it.
    engine::FormRegistry& registry() const { return *registry_; }

private:
    const suite::Edition& edition_;
    Setup setup_;
    std::unique_ptr<engine::FormRegistry> registry_;
    std::unique_ptr<document::Serializator> controller_;
    std::unique_ptr<Okno> window_;
    std::unique_ptr<ShortcutFilter> filter_;
};

// Qt's own texts (the file, print and page-setup dialogs, standard buttons) in Polish, from
// Qt's translations; false when they are not installed. Loaded once.
bool zaladujTlumaczeniaQt();

// The whole run of an edition's executable.
int runProgram(const suite::Edition& edition, int argc, char** argv,
               std::function<void(engine::FormRegistry&)> forms = {}, Kreatory kreatory = {});

} // namespace frame
