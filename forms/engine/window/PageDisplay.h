// Showing and scrolling the selected page of the shown form. The page is drawn into the page
// bitmap (formBitmaps().oForm) and the visible part is copied into the form area's drawing
// space, which the selected page container paints. Two scroll bars move the visible part: the
// horizontal one holds the page's X, the vertical one counts from the top of the page, so
// Y = max(0, wY - position - visible height).
//
// The scroll bars do not track the slider: a drag moves nothing until it ends, paging and
// arrows redraw at once.
#pragma once

#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PainterTargets.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace engine {

// The form area's drawing space (oPSForm): an image of the page area's size, y upwards from
// its lower edge as every page target. Copies into it ask the shown container to repaint.
class PowierzchniaOkna : public PainterTarget {
  public:
    PowierzchniaOkna() = default;
    ~PowierzchniaOkna() override;

    // Resizes to the page area; the contents are cleared to the form area's background.
    void ustawRozmiar(QSize rozmiar);
    QSize rozmiar() const { return image_.size(); }
    const QImage* image() override;

    void copyImage(const QImage& source, const QRectF& from, const QRectF& to) override;

    // Run after every copy into the space.
    std::function<void()> poZmianie;

  protected:
    QPainter& painter() override;
    double pixelHeight() const override { return image_.height(); }

  private:
    void end();
    QImage image_;
    QPainter painter_;
};

// Colour of the form area around the page.
QColor kolorTlaObszaru();

// The window services of the form area that the pages call.
class ObslugaOkna : public ObslugaStron {
  public:
    // Where the edition asks for it: the form area cleared to its picture with "Proszę chwilę
    // poczekać..." on it, shown at once, until the page activated next draws over it.
    void pokazczekanie(TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
    void scrolle(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
    void scrolleustaw(Formularz& page) override;
    void pokaz(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool full) override;
    void pokazpole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, int n,
                   bool focused) override;
    void Zaznacz(Formularz& page, int n, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool klik,
                 std::optional<QPointF> pozycja, bool pokazuj) override;
    // PageUp and PageDown scroll the page by the visible height, as the wheel does by steps; past
    // either end of a page the neighbouring page is shown.
    void Klawiatura(Formularz& page, int key, TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
    void Kolko(Formularz& page, int zabki, TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
    void Myszka(Formularz& page, int rodzaj, QPointF p, TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
    void ZakonczSumatorJakJest(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab) override;
};

// The scroll handlers: redraw the page at the bars' new position.
void scrollh(Formularz& page, TXGrupaZakladek* strip);
void scrollv(Formularz& page, TXGrupaZakladek* strip);

// Leaves field n of the page: refuses invalid contents with "Wartość nieprawidłowa" (false,
// the focus stays), else normalises them, runs the page's change block and redraws. A zero
// that entering the field cleared comes back when nothing was typed.
bool Odznacz(Formularz& page, int n, TXGrupaZakladek* strip, ZakladkaStrony* tab);
// Watches a page across a block that may close the form or open another: still open is true
// only while the page lives and belongs to the shown form (or is its totals window).
class StrazStrony {
  public:
    explicit StrazStrony(const Formularz& page);
    bool otwarta() const;

  private:
    std::weak_ptr<const bool> zywa_;
    const Formularz* page_;
};

// Runs the focused field's action and selects the field again.
void WykonajAktPole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab);
// A click at `c` (pixels of the visible area, y upwards) on the focused field: a double click
// runs its action; then it opens the field's totals window, sets a choice mark or places the
// caret. `wPrawo`: the field is drawn right-aligned now. `c` is changed in place. False when
// the action closed the form or opened another: the page is gone and must not be touched.
bool MyszkaKlik(Formularz& page, QPointF& c, bool wPrawo, TXGrupaZakladek* strip, ZakladkaStrony* tab);

} // namespace engine
