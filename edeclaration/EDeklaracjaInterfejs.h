// The preview window of one e-declaration: rows of labels and read-only value cells that the
// e-declaration and its parts add, laid out in a scrolled area of a modal window (a value wider
// than its cell widens it, pushing its row along); in notes mode the same window lists the notes.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace edeclaration {

class EDeklaracja;

struct EDeklaracjaInterfejsPole {
    int nX = 0;
    int nSzer = 100;
    QString cWartosc;
    bool lOK = true;
};

struct EDeklaracjaInterfejsOpis {
    int nX = 0;
    QString cWartosc;
};

struct EDeklaracjaInterfejsWiersz {
    int nWysokosc = 30;
    // Cells and labels in the order added (a cell has a width, a label none).
    struct Element {
        bool lPole = false;
        EDeklaracjaInterfejsPole pole;
        EDeklaracjaInterfejsOpis opis;
    };
    std::vector<Element> aPola;
};

class EDeklaracjaInterfejs {
  public:
    static constexpr int kSzerokosc = 600;

    explicit EDeklaracjaInterfejs(EDeklaracja* e, bool lUwagi = false) : lUwagi(lUwagi), oEDeklaracja(e) {}

    EDeklaracjaInterfejs& NowyWiersz(int wysokosc = 30);
    EDeklaracjaInterfejs& NowyWierszOpisu();
    EDeklaracjaInterfejs& NowyWierszPola();
    EDeklaracjaInterfejs& DodajOpis(int x = 0, const QString& tekst = {});
    EDeklaracjaInterfejs& DodajPole(int x = 0, int szer = 100, const QString& wartosc = {}, bool ok = true);
    // Asks the e-declaration for its rows.
    EDeklaracjaInterfejs& Wypelnij();
    // Shows the window modally; returns when it is closed.
    EDeklaracjaInterfejs& Uruchom();
    EDeklaracjaInterfejs& WypelnijIUruchom();

    // Builds the window with every control (what Uruchom shows), without showing it.
    std::unique_ptr<QDialog> zbuduj() const;
    const std::vector<EDeklaracjaInterfejsWiersz>& wiersze() const { return aWiersze; }
    // False once a cell was added as needing correction.
    bool lWszystkiePolaOK = true;

    bool lUwagi = false;
    EDeklaracja* oEDeklaracja = nullptr;

    // Replaces how Uruchom shows the window (tests record the window instead of running it);
    // returns the previous way. An empty function restores the modal run.
    using Pokaz = std::function<void(const EDeklaracjaInterfejs&)>;
    static Pokaz ustawPokazywanie(Pokaz p);

  private:
    std::vector<EDeklaracjaInterfejsWiersz> aWiersze;
};

} // namespace edeclaration
