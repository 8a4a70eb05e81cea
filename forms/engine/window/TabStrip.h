// The page strip of the shown form: one page container per page of the form, exactly one of
// them visible, filling the main window's drawing area below a navigation band. The band
// carries the form panel (its name), the annex panel (copy n of m, previous, next, attach,
// detach; multi-copy annexes only) and the page panel (page n of m with first, previous, next
// and last; forms of more than one page only).
//
// The band and its widgets are built once and shared by every strip: each new strip moves
// the band into its place and binds the page buttons to itself, so a strip must be emptied
// (usunWszystkie) before the next one is made. Geometry follows the form area's own rule:
// positions from the lower-left corner with y upwards; the band's widgets take logical units
// (scaled by the window scale), the containers device pixels.
#pragma once

#include "forms/engine/page/PageStrip.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

namespace suite {
class PrzyciskGrafika;
}

namespace engine {

class PowierzchniaOkna;

// One page container: a plain child area of the form area in which the page is shown. It hands
// its window events to the page built on it and shows the form area's drawing space.
class KontenerStrony : public QWidget, public ZakladkaStrony {
  public:
    explicit KontenerStrony(QWidget* miejsce);
    ~KontenerStrony() override;

    bool maFocus() const override { return hasFocus(); }
    void ustawFocus() override { setFocus(Qt::OtherFocusReason); }
    // Drops the page's event blocks, so that nothing reaches a page that is going away.
    void odlacz();
    // Asks for a repaint; nothing while the container paints itself.
    void odswiez();
    // Paints the form area's drawing space at once as it is, without the page drawn into it
    // first, so that a notice drawn there is seen while the page is made.
    void pokazTeraz();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // Tab belongs to the page's fields, not to the widgets' focus chain.
    bool focusNextPrevChild(bool) override { return false; }

  private:
    // Position in the container with y upwards from its lower edge.
    QPointF wGore(QPointF p) const;
    bool maluje_ = false;
    bool bezStrony_ = false;
    int kolko_ = 0; // wheel turn not yet a whole notch (high-resolution wheels and pads)
};

class GrupaZakladek : public TXGrupaZakladek {
  public:
    // init: the place (the main window's drawing area), the containers' position and the
    // {horizontal, vertical} room left free, device pixels; the panel spacing, logical units.
    GrupaZakladek(QWidget* miejsce, QPoint pozycja = {0, 0}, QSize odstep = {0, 0},
                  QPoint odstepPaneli = {10, 15});
    ~GrupaZakladek() override;
    GrupaZakladek(const GrupaZakladek&) = delete;
    GrupaZakladek& operator=(const GrupaZakladek&) = delete;

    // TXGrupaZakladek
    QSize RealSize() const override { return Wielkosc; }
    ZakladkaStrony* Zakladka(int n) const override;
    ZakladkaStrony* Wybrana() const override { return wybrana_.data(); }

    // Adds one hidden page container; the first one becomes the selected, visible one.
    GrupaZakladek& dodaj(const QString& podpis = {});
    // Shows the form's name in the form panel.
    void formularz(const QString& nazwa);
    // Fits the containers and the band to the place's size and arranges the panels.
    GrupaZakladek& dostosuj();
    // Fills and shows the annex panel: copy counted from 0, the number of copies and the
    // actions of the previous, next and new copy; the detach button runs `odlacz`.
    void deklaracja(int kopia, int kopii, std::function<void()> poprzednia, std::function<void()> nastepna,
                    std::function<void()> nowa);
    // Makes the container the visible one and gives it the focus.
    GrupaZakladek& ustawAktywna(ZakladkaStrony* zakladka);
    GrupaZakladek& pierwsza();
    GrupaZakladek& poprzednia();
    GrupaZakladek& nastepna();
    GrupaZakladek& ostatnia();
    // Removes the page containers and hides the band.
    GrupaZakladek& usunWszystkie();

    // 1-based number of the selected container; 1 when none is selected.
    int NumerWybranejZakladki() const;
    int liczbaZakladek() const { return int(zakladki_.size()); }
    KontenerStrony* kontener(int n) const;
    QWidget* Miejsce() const { return miejsce_.data(); }

    QPoint OdstepPaneli;
    QPoint Pozycja;
    QSize Odstep;
    QSize Wielkosc;

    // What the detach button of the annex panel runs (the detach dialog); set by the frame.
    static std::function<void()>& odlaczFormularz();

    // The band's widgets, shared by every strip; built on first use (and again when the
    // place they lived in has gone).
    struct Pasek {
        QPointer<QWidget> oPasekGorny;
        QWidget* oPanelFormularz = nullptr;
        QWidget* oPanelStrona = nullptr;
        QWidget* oPanelDeklaracja = nullptr;
        QWidget* oFormularz = nullptr;
        QWidget* oStrona = nullptr;
        QWidget* oDeklaracja = nullptr;
        // 1 first page, 2 previous, 3 next, 4 last, 5 previous copy, 6 next copy,
        // 7 attach a new copy, 8 detach.
        std::array<suite::PrzyciskGrafika*, 8> aPrzycisk{};
        suite::PrzyciskGrafika* przycisk(int n) const { return aPrzycisk[std::size_t(n - 1)]; }
    };
    static Pasek& pasek();

  private:
    static void initClass();
    void ustawPolePaneli(int n, int m);
    void rozmiescPanele();

    QPointer<QWidget> miejsce_;
    QList<QPointer<KontenerStrony>> zakladki_;
    QPointer<KontenerStrony> wybrana_;
    QObject* obserwator_ = nullptr;
};

} // namespace engine
