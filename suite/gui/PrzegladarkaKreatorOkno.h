// The modal record window of the wizards' browsers. Its fields change the record only through
// their write-back blocks, all of which run when the user accepts the window; cancelling runs
// none. The arrow keys move the focus to the neighbour set for that direction.
#pragma once

#include "suite/gui/PolaKreatora.h"

#include <QDialog>
#include <QPointer>
#include <deque>
#include <functional>

class QVBoxLayout;

namespace suite {

class PrzegladarkaKreatorOkno : public QDialog {
  public:
    struct WpisPola {
        QPointer<PoleKreatora> oPole;
        QString nazwa;
        std::function<void(PrzegladarkaKreatorOkno&)> zwrot;
        QPointer<PoleKreatora> oPrawo, oLewo, oGora, oDol;
    };

    explicit PrzegladarkaKreatorOkno(QWidget* rodzic = nullptr);
    void init(QSize rozmiar, const QString& tytul);
    // The parent of the window's fields.
    QWidget* drawingArea() const { return obszar_; }
    QSize drawingAreaCurrentSize() const;
    // A widget of the window's own, such as one container for many fields, which dodajPole
    // then leaves where they are.
    void dodajElement(QWidget* element);
    WpisPola& dodajPole(PoleKreatora* pole, const QString& nazwa,
                        std::function<void(PrzegladarkaKreatorOkno&)> zwrot = {});
    WpisPola* znajdzPole(const QString& nazwa);
    // Shows the window modally; true when the user accepted it.
    bool Activate();

    void accept() override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* obszar_;
    QVBoxLayout* uklad_;
    std::deque<WpisPola> pola_; // a deque: entries handed out stay where they are
};

} // namespace suite
