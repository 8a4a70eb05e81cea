/*
 * Implements the form area's drawing space and the window services that pages call to show
 * themselves. Each draw goes through powierzchnia, which sizes the drawing space and the
 * background picture to the strip's page area and returns null when the window's space is not the
 * one the page session holds. pokaz draws a whole page and pokazpole one field; for a totals
 * window, pokazpole draws into the totals bitmap and copies the main page's visible part. scrolle
 * builds the two bars, whose value changes call scrollh or scrollv to redraw through pokaz, while
 * scrolleustaw sets the bars from the page with their signals blocked.
 */
#include "forms/engine/window/PageDisplay.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "suite/gui/Guarded.h"

#include <QSignalBlocker>
#include <cmath>

namespace engine {

namespace {

// Built from two corner points, so edges can be given directly: rect(1, 6, 99, 49) is 98 by 43.
QRectF rect(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

// Rounds half away from zero: 2.5 gives 3.
int px(double v) {
    return int(std::lround(v));
}

// The picture around the page, made for an area of this size.
void tloObszaru(QSize size) {
    QImage& tlo = pageSession().oBitmapBackground;
    // Rebuilt only on a size change; an empty area counts as 1x1, so the image is never null.
    if (tlo.size() == size.expandedTo({1, 1})) return;
    tlo = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
    tlo.fill(kolorTlaObszaru());
}

// The drawing space of the form area, sized to the strip's page area; null when no form
// window is prepared.
PowierzchniaOkna* powierzchnia(TXGrupaZakladek* strip) {
    PowierzchniaOkna* s = oknoFormularza().oPSForm.get();
    // A space that is no longer installed in the page session, as after the form closes, is not
    // drawn into.
    if (!s || pageSession().oPSForm != s) return nullptr;
    const QSize size = strip->RealSize();
    if (s->rozmiar() != size) s->ustawRozmiar(size);
    tloObszaru(size);
    return s;
}

// The page offset from the scroll bars.
void przesuniecieZSuwakow(Formularz& page) {
    const OknoFormularza& o = oknoFormularza();
    if (o.oScrH) page.X = o.oScrH->value();
    // The horizontal bar holds X directly; the vertical one counts from the top, so wY 1200, value
    // 300 and page step 400 give Y = 500, floored at 0.
    if (o.oScrV) page.Y = std::max(0.0, page.wY - o.oScrV->value() - o.oScrV->pageStep());
}

QMetaObject::Connection& polaczenie(int typ) {
    // One connection per bar, so each scrolle call drops that bar's previous handler before
    // connecting one for the current page; any type other than 1 selects the vertical one.
    static QMetaObject::Connection h, v;
    return typ == 1 ? h : v;
}

} // namespace

QColor kolorTlaObszaru() {
    return QColor(128, 128, 128);
}

// --- PowierzchniaOkna ------------------------------------------------------------------------

PowierzchniaOkna::~PowierzchniaOkna() {
    end();
}

void PowierzchniaOkna::end() {
    // A QPainter must end before its image is replaced or read, so every such path calls end
    // first.
    if (painter_.isActive()) painter_.end();
}

void PowierzchniaOkna::ustawRozmiar(QSize rozmiar) {
    end();
    image_ = QImage(rozmiar.expandedTo({1, 1}), QImage::Format_RGB32);
    image_.fill(kolorTlaObszaru());
}

const QImage* PowierzchniaOkna::image() {
    end();
    return &image_;
}

QPainter& PowierzchniaOkna::painter() {
    // The painter starts again on the first draw after an end.
    if (!painter_.isActive()) painter_.begin(&image_);
    return painter_;
}

void PowierzchniaOkna::copyImage(const QImage& source, const QRectF& from, const QRectF& to) {
    PainterTarget::copyImage(source, from, to);
    // Each copy triggers the repaint hook that INICJALIZACJAFORMULARZA installs.
    if (poZmianie) poZmianie();
}

// --- display -----------------------------------------------------------------------------

void ObslugaOkna::pokazczekanie(TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    // Shown only where the edition sets czekanieNaStrone, and only with a strip.
    if (!oknoFormularza().GOkno.czekanieNaStrone || !strip) return;
    // Called for its resizing of the space and background; the target is read back from the page
    // session.
    powierzchnia(strip);
    DrawTarget* cel = pageSession().oPSForm;
    if (!cel) return;
    // The area less the scroll bars is cleared to its picture; the page's drawing replaces the
    // notice once it is ready.
    const double t = SCROLLGRUBOSC();
    const QSize area = strip->RealSize();
    tloObszaru(area);
    // From the one-pixel border to short of the vertical bar on the right, above the horizontal
    // bar of thickness t, since y grows upwards.
    const QRectF wnetrze = rect(1, 1 + t, area.width() - t - 1, area.height() - 1);
    cel->copyImage(pageSession().oBitmapBackground, wnetrze, wnetrze);
    cel->setColors(kolor::Niebieski, kolor::Bialy);
    cel->selectFont(FontSpec{QStringLiteral("Arial"), 18, 6, 238});
    cel->drawText({6, 1 + t + 5}, QStringLiteral("Proszę chwilę poczekać..."));
    // Repainted at once so the notice shows before the page's drawing starts.
    if (auto* k = dynamic_cast<KontenerStrony*>(tab)) k->pokazTeraz();
}

void ObslugaOkna::pokaz(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool full) {
    // Only the selected tab is drawn, and only once the shared bitmaps exist.
    if (!strip || !tab || strip->Wybrana() != tab || !formBitmaps().made()) return;
    Formularz* p = &page;
    if (page.JestSum) {
        // A totals window draws its main page instead, found by its 1-based nrglowny; a missing
        // main page draws nothing.
        p = page.nrglowny > 0 ? session().F.value(page.nrglowny - 1) : nullptr;
        if (!p) return;
    }
    PowierzchniaOkna* okno = powierzchnia(strip);
    if (!okno) return;
    przesuniecieZSuwakow(*p);
    p->Rysuj(formBitmaps().oForm(), okno, false, true, {0, 0}, QSizeF(strip->RealSize()), full);
}

void ObslugaOkna::pokazpole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, int n,
                            bool focused) {
    if (!strip || !tab || strip->Wybrana() != tab || n < 1 || n > page.ilPole || !formBitmaps().made())
        return;
    PowierzchniaOkna* okno = powierzchnia(strip);
    if (!okno) return;
    FormBitmaps& b = formBitmaps();
    const QSize area = strip->RealSize();
    if (!page.JestSum) {
        // A normal page draws the field straight into the space through the page bitmap.
        page.oPSForm = b.oForm();
        page.RysujPole(b.oForm(), okno, {0, 0}, QSizeF(area), n, focused);
        return;
    }
    page.oPSForm = b.oFormSum();
    // The totals field is drawn into the totals bitmap over the page bitmap at XX, YY; the main
    // page's visible part is then copied into the space.
    page.RysujPole(b.oFormSum(), b.oForm(), {page.XX, page.YY}, {page.wXX, page.wYY}, n, focused,
                   true);
    Formularz* glowna = page.nrglowny > 0 ? session().F.value(page.nrglowny - 1) : nullptr;
    if (!glowna) return;
    przesuniecieZSuwakow(*glowna);
    // The page sits in a one-pixel border above the horizontal bar and left of the vertical
    // one, never stretched.
    const double S = SCROLLGRUBOSC();
    double w = area.width(), h = area.height();
    // Where the area is larger, w and h shrink to page plus border plus bar: area width 1000, bar
    // 16 and page width 700 give w = 717.
    if (area.width() - 2 - S >= glowna->wX) w = glowna->wX + 1 + S;
    if (area.height() - 2 - S >= glowna->wY) h = glowna->wY + 1 + S;
    const double X = glowna->X, Y = glowna->Y;
    // The source starts at the page offset X, Y; the target leaves one pixel on the left and the
    // bar's thickness at the bottom.
    okno->copyImage(b.oBitmap(), rect(X, Y, X + w - 2 - S, Y + h - 2 - S), rect(1, 1 + S, w - 1 - S, h - 1));
}

void ObslugaOkna::scrolle(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    if (!strip || !tab || strip->Wybrana() != tab) return;
    auto* rodzic = dynamic_cast<QWidget*>(tab);
    OknoFormularza& o = oknoFormularza();
    const int W = strip->RealSize().width();
    const int H = strip->RealSize().height();
    const int S = SCROLLGRUBOSC();
    auto ustaw = [&](QPointer<SuwakFormularza>& suwak, int typ, QRect miejsce, double zakres, int pudelko) {
        if (!suwak) {
            suwak = new SuwakFormularza;
            suwak->ustawTyp(typ);
        }
        // Signals are blocked while the bar is set up, so changing its range or step does not fire
        // the old handler.
        const QSignalBlocker cicho(suwak.data());
        // The bar moves into the selected container so that it shows on that page.
        if (suwak->parentWidget() != rodzic) suwak->setParent(rodzic);
        // A drag moves the page when it ends; paging and arrows move it at once.
        suwak->setTracking(false);
        suwak->setGeometry(miejsce);
        // The range is the part of the page beyond the view: page width 1200 in an area of 1000
        // with bar 16 gives 1200 - 1000 + 18 = 218; a page that fits gives 0.
        suwak->setRange(0, std::max(0, px(zakres)));
        suwak->setPageStep(std::max(0, pudelko));
        QObject::disconnect(polaczenie(typ));
        Formularz* p = &page;
        polaczenie(typ) =
            QObject::connect(suwak.data(), &QAbstractSlider::valueChanged, suwak.data(),
                             [p, strip, typ] {
                                 suite::chronione([&] { typ == 1 ? scrollh(*p, strip) : scrollv(*p, strip); });
                             });
        suwak->show();
    };
    // Positions from the lower-left corner of the container, turned into the widget's own.
    ustaw(o.oScrH, 1, QRect(1, H - 1 - S, W - 1 - S, S), page.wX - W + 2 + S, W - 2 - S);
    ustaw(o.oScrV, 2, QRect(W - 1 - S, 0, S, H - 1 - S), page.wY - H + 2 + S, H - 2 - S);
}

void ObslugaOkna::scrolleustaw(Formularz& page) {
    OknoFormularza& o = oknoFormularza();
    if (o.oScrH) {
        const QSignalBlocker cicho(o.oScrH.data());
        o.oScrH->setValue(px(page.X));
    }
    if (o.oScrV) {
        const QSignalBlocker cicho(o.oScrV.data());
        // The inverse of przesuniecieZSuwakow: wY 1200, Y 500 and step 400 give value 300.
        o.oScrV->setValue(std::max(0, px(page.wY - page.Y - o.oScrV->pageStep())));
    }
    page.wcisniety = false;
}

void scrollh(Formularz& page, TXGrupaZakladek* strip) {
    if (strip) pageSession().obsluga->pokaz(page, strip, strip->Wybrana(), false);
}

void scrollv(Formularz& page, TXGrupaZakladek* strip) {
    // Both directions redraw the same way, since pokaz reads both bars.
    scrollh(page, strip);
}

} // namespace engine
