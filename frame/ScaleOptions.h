// The scale dialog's choices: the form zoom (a list entry) and the window scale (the system's,
// or the user's own factor, which the program hands to Qt when it starts again).
#pragma once

#include <QDialog>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace frame {

class Okno;

struct WyborSkali {
    int pozycjaListy = 2; // form zoom list entry, 1 to 8
    bool systemowe = true;
    double skala = 1.0;
};

// The zoom list entry that shows a zoom choice: negative "wyłączona", 100 to 200 by 20 their
// percentages, anything else "automatycznie".
int pozycjaListySkali(int formSkalaWybor);
// The zoom choice of a list entry.
int skalaZPozycjiListy(int pozycja);

// The scale the system's settings give this screen.
double skalaSystemowa();

// A fresh copy of the program, started after a change of the window scale.
struct NowaKopia {
    QString program;
    QStringList argumenty;
    QProcessEnvironment srodowisko;
};
// Starts the copy detached; false when it did not start. Tests put a fake in its place.
std::function<bool(const NowaKopia&)>& uruchomNowaKopie();

// The dialog "Skalowanie".
class OknoSkali : public QDialog {
  public:
    explicit OknoSkali(Okno& okno);
    WyborSkali wybor() const;

    QComboBox* skalaFormularzy;
    QCheckBox* systemowe;
    QDoubleSpinBox* skalaOkien;

  private:
    void ustawSystemowe();
};

} // namespace frame
