// The window services the plug-in's windows are built on: a window with a main browser and a
// button row (Plan), one with a second browser on a tab (PlanPodwojny), the button row with
// shortcut keys, the wait window, finding the open window of a class and printing a browser.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPrinter;
class QPushButton;
class QShortcut;
class QTabWidget;
class QVBoxLayout;

namespace marketplace {

class ClassObject;
class PRZEGLADARKA;

// Shown while the bridge or the tables work; gone when it goes out of scope.
class OKNOOCZEKIWANIA {
public:
    explicit OKNOOCZEKIWANIA(const QString& text = {});
    OKNOOCZEKIWANIA(const OKNOOCZEKIWANIA&) = delete;
    OKNOOCZEKIWANIA& operator=(const OKNOOCZEKIWANIA&) = delete;

private:
    QLabel label_;
};

// A row of buttons; a shortcut key code (65536 plus the Windows virtual-key code) clicks its
// button anywhere in the window.
class RAMKAPRZYCISKOW : public QWidget {
public:
    explicit RAMKAPRZYCISKOW(QWidget* parent);
    QPushButton* dodaj(const QString& caption, int icon, std::function<void()> action);
    void skrotKlawiszowy(QPushButton* button, int keyCode);
    void rozmiesc();

private:
    std::vector<QPushButton*> buttons_;
};

// The printer for a print job named `name`; false when the user cancels. The program asks
// with the print dialog; tests install their own choice.
using WyborDrukarki = std::function<bool(QPrinter& printer, const QString& name)>;
WyborDrukarki& wyborDrukarki();

// A window of the host with a main browser and a button row. It deletes itself when closed.
class Plan : public QWidget {
public:
    Plan(const ClassObject& klasa, QWidget* parent);
    ~Plan() override;

    // The base initialisation: size and title; false when the window cannot be built.
    bool Init(QSize size, const QString& title);
    void SetTitle(const QString& title) { setWindowTitle(title); }
    // Lays the window out and shows it.
    void pokaz();
    // Closes the window for good; it is deleted when control returns to the event loop.
    void zniszcz();
    bool zniszczone() const { return zniszczone_; }
    // Prints the main browser's rows under the window's title.
    void drukuj();

    const ClassObject& klasa() const { return klasa_; }

    QWidget* drawingArea = nullptr;
    PRZEGLADARKA* Przegladarka = nullptr;
    RAMKAPRZYCISKOW* Ramka = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // What stands above the main browser and between it and the buttons.
    QWidget* gora = nullptr;
    virtual void ulozSrodek(QVBoxLayout& uklad);

private:
    const ClassObject& klasa_;
    bool zniszczone_ = false;
};

// A Plan with a second browser on a tab below the main one.
class PlanPodwojny : public Plan {
public:
    using Plan::Plan;
    void utworzZakladke(PRZEGLADARKA* przegladarka, const QString& tytul);

    PRZEGLADARKA* PrzegladarkaDodatkowa = nullptr;
    std::function<void()> aktualizujPrzegladarkeDodatkowa;

protected:
    void ulozSrodek(QVBoxLayout& uklad) override;

private:
    QTabWidget* zakladki_ = nullptr;
};

// Keeps track of a widget of the plug-in, deleted if the library is unloaded while it lives.
void zarejestrujWidzet(QWidget* w);

// The open, not closed, window of a class; none when there is none.
Plan* znajdzOkno(const ClassObject& klasa);

} // namespace marketplace
