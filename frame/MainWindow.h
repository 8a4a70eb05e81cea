// The program's main window: the ribbon along the top; below it at the left a panel with the
// attach and detach buttons and the forms tree, a splitter, and right of it the drawing area
// where the shown form's pages live. Closing goes through the document controller, which may
// ask to save; the run ends when the window has closed.
#pragma once

#include "frame/MainWindowBase.h"

#include <array>

class QSplitter;

namespace document {
class MenuFormularzy;
}

namespace suite {
class PrzyciskGrafika;
}

namespace frame {

class Wstazka;
struct WyborSkali;

class Okno : public TXGlowneOkno {
public:
    Okno();

    // Title from the set's name: "<name> - <program title>", the program title alone when
    // the name is empty or blank.
    void ustawNazwe(const QString& setName = {});
    // The form area's background update; nothing to do here, the form area paints itself.
    void UaktualnijTlo() {}
    document::MenuFormularzy* menuFormularzy() const { return oMenu; }
    // Where the shown form's pages and their tab strip are placed.
    QWidget* drawingArea() const { return drawingArea_; }

    // The pop-up menus of the ribbon's "Plik" group, opened under the pressed button.
    void Zapisz(QWidget* przycisk);
    void Drukuj(QWidget* przycisk);
    void Opcje(QWidget* przycisk);
    // The scale dialog (modal), and applying its choice: a new form zoom reopens the shown
    // form; a new window scale saves the options and starts a fresh copy of the program.
    void OpcjeSkali();
    void OpcjeSkaliZapisz(const WyborSkali& wybor);
    // The window scale as the options keep it.
    double DpiScale() const;
    void DpiScale(double skala);
    bool DpiScaleUseSystemSettings() const;
    void DpiScaleUseSystemSettings(bool systemowe);

    Wstazka* oRibbon = nullptr;

    QWidget* oPanel = nullptr;
    document::MenuFormularzy* oMenu = nullptr;
    QSplitter* oSplitBar = nullptr;
    // Attach and detach buttons; disabled until a set is open.
    std::array<suite::PrzyciskGrafika*, 2> aPrzycisk{};
    // What the two buttons start: the attach wizard and the detach dialog.
    std::function<void()> onAttach;
    std::function<void()> onDetach;

protected:
    void StworzMenu() override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QWidget* drawingArea_ = nullptr;
};

} // namespace frame
