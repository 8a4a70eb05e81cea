// The ribbon along the top of the main window: one band of groups, each a row of buttons
// with the group's title below. A button runs its action when clicked while enabled; it is
// enabled while its command has a target and its condition (if any) holds. The conditions
// read the program's state each time the ribbon refreshes them.
#pragma once

#include <QFrame>
#include <QList>
#include <QToolButton>
#include <functional>

class QHBoxLayout;

namespace frame {

class Okno;

class PrzyciskWstazki : public QToolButton {
  public:
    PrzyciskWstazki(QWidget* rodzic, const QString& nazwa, int image, int imageDisabled);

    int image;
    int imageDisabled;
    // Runs with the pressed button (the pop-up menus open at it).
    std::function<void(PrzyciskWstazki&)> activate;
    // The enabling condition; none: always enabled.
    std::function<bool()> canActivate;
    // Whether the command has a target; none: it always has.
    std::function<bool()> istnieje;

    bool moznaUruchomic() const;
    // Enabled state and hint from the current state.
    void odswiez();
};

class GrupaWstazki : public QFrame {
  public:
    GrupaWstazki(QWidget* rodzic, const QString& nazwa);
    PrzyciskWstazki* dodaj(const QString& nazwa, int image, int imageDisabled = 0);
    QString nazwa() const { return nazwa_; }
    const QList<PrzyciskWstazki*>& przyciski() const { return przyciski_; }

  private:
    QString nazwa_;
    QHBoxLayout* rzad_;
    QList<PrzyciskWstazki*> przyciski_;
};

class Wstazka : public QFrame {
  public:
    // The band's height in logical units; the form area starts below it.
    static constexpr int kWysokosc = 100;

    explicit Wstazka(QWidget* rodzic);
    GrupaWstazki* dodajGrupe(const QString& nazwa);
    const QList<GrupaWstazki*>& grupy() const { return grupy_; }
    // The button of that caption in that group; null when there is none.
    PrzyciskWstazki* przycisk(const QString& grupa, const QString& nazwa) const;
    void odswiez();

  protected:
    void enterEvent(QEnterEvent* e) override;

  private:
    QHBoxLayout* pasek_;
    QList<GrupaWstazki*> grupy_;
};

// The program's ribbon: its six groups with their buttons, actions and conditions.
void zbudujWstazke(Wstazka& w, Okno& okno);

// The finance ministry's search page of public-benefit organisations.
QString adresWyszukiwarkiOpp();

} // namespace frame
