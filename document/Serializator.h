// The document controller: creates, opens, saves, prints and closes the set of forms the user
// works on, keeps the set's header and file name, the window title and the forms tree in step
// with the set, and asks before unsaved changes are lost. The frame's shortcuts, ribbon and
// menus start its commands.
//
// A set is read into a fresh set and installed only when the whole file was read; saving
// writes a new file beside the old one and replaces it only when complete.
#pragma once

#include "document/FormsTree.h"
#include "document/ZestawFormularzy.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace suite {
struct Edition;
}
namespace engine {
class FormRegistry;
class FormularzZestawienie;
void UruchomFormularzAktualny();
} // namespace engine

namespace document {

class MenuFormularzy;

class Serializator {
  public:
    // A controller that cannot make sets (frame tests that replace the commands).
    Serializator();
    Serializator(const suite::Edition& edition, const engine::FormRegistry& registry);
    virtual ~Serializator();
    Serializator(const Serializator&) = delete;
    Serializator& operator=(const Serializator&) = delete;

    // What the controller uses of the main window; any part may be missing.
    struct Okno {
        std::function<void(const QString&)> ustawNazwe; // title from a set name
        MenuFormularzy* menu = nullptr;                 // the forms tree
        std::function<void()> UaktualnijTlo;
    };
    void polaczOkno(Okno okno) { okno_ = std::move(okno); }

    // Closes the set (asking to save changes), then runs the new-set wizard.
    virtual void Nowy();
    // Opens the named file, or one chosen in a file dialog; true when a set was opened. The
    // open set stays when the user cancels or the file cannot be read.
    virtual bool Otworz(const QString& fileName = {});
    // Saves into the given file, else the set's file, else one asked for; true when written.
    virtual bool Zapisz(const QString& fileName = {});
    // Asks for a file name (proposing the given one, the set's file or its name) and saves.
    bool ZapiszJako(std::optional<QString> propozycja = {});
    // Prints the shown form and shows it again.
    virtual void Drukuj();
    // Closes the set; false when the user cancelled or the save asked for did not succeed.
    virtual bool Zamknij();
    // True when the open set differs from its file (or has none, or it cannot be read).
    virtual bool saZmiany() const;

    // The header of the open set.
    const ZestawFormularzy& Dane() const { return oDane_; }
    ZestawFormularzy& Dane() { return oDane_; }
    // The file the set was last opened from or saved to.
    const std::optional<QString>& plik() const { return cPlik_; }

    // Puts a new, empty set in place of none (the new-set wizard's start).
    std::shared_ptr<engine::FormularzZestawienie> nowyPustyZestaw();
    // The wizard's end, once the set's forms exist: tree, first return, named and dated header.
    void utworzonoZestaw();
    // Closes the shown form and removes its page tabs.
    void zamknijFormularze();
    // Shows the taxpayer's first main return.
    void otworzFormularze();
    // Brings the forms tree in line with the set; keeps AktywneMenu as it found it.
    void stworzMenu();
    void usunMenu();
    void zmienNazwe(const QString& nazwa);
    void ustawNazwe();
    // The set's name for a print job.
    QString wezNazwe() const;

    // Enables or disables the set's commands (tree actions, attach and detach buttons).
    void wlacz(bool on = true);
    bool AktywneMenu() const { return lAktywneMenu_; }
    // Runs a tree action: the opener, only while the set's commands are enabled.
    void wykonaj(const Akcja& akcja);

    // The options menu's switches; each changing one shows the current form again.
    void przelaczPokazujInformacje();
    void przelaczTrybEksperta();
    void przelaczDodatkoweSumatory();
    void przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
    // Copies the taxpayer's address to the spouse in a marriage set, after asking.
    void kopiujDaneAdresowe();

    // The attach and detach buttons follow the set's commands.
    std::function<void(bool)> onEnable;
    // The new-set wizard; Nowy runs it after closing the set.
    std::function<void(Serializator&)> kreatorNowegoZestawu;
    // Opens a form by its type with the arguments; true when it is shown.
    std::function<bool(const Akcja&)> uruchom;
    // Shows the form last shown again.
    std::function<void()> pokazAktualny = [] { engine::UruchomFormularzAktualny(); };
    // Today, for the header's dates.
    std::function<QDate()> dzis = [] { return QDate::currentDate(); };

  private:
    struct Wczytany;
    // Writes the shown form's pages into the set; false when a focused field must be corrected.
    bool zapiszStrony();
    // The question before the set goes; false when the set must stay.
    bool pozwolZamknac();
    void porzucZestaw();
    std::unique_ptr<Wczytany> deserializuj(const QString& plik);
    bool serializuj(const QString& plik);
    QString dzisTekst() const;

    const suite::Edition* edition_ = nullptr;
    const engine::FormRegistry* registry_ = nullptr;
    Okno okno_;
    ZestawFormularzy oDane_;
    std::optional<QString> cPlik_;
    bool lAktywneMenu_ = false;
};

} // namespace document
