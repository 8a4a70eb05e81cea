/*
 * Builds the form window's shared band (panels showing the form name, the page number and the
 * annex copy number, with navigation buttons) and the page containers that forward Qt events to
 * the form engine. The band is one static Pasek that initClass builds once; each new GrupaZakladek
 * reparents it into its own place and binds the four page buttons to itself, so only the latest
 * strip answers them. A strip keeps its containers in a list, shows one at a time, and lays them
 * out below the band in dostosuj, which a resize of the place triggers through ObserwatorMiejsca.
 * Each container event runs a std::function hook through wywolaj, with y measured upwards from the
 * container's bottom. Containers are detached from their hooks and deleted later, never at once.
 */
#include "forms/engine/window/TabStrip.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "suite/gui/GraphicButton.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/Scale.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace engine {

namespace {

// Logical sizes of the band's panels.
constexpr int kWysokoscPanelu = 30;
// Widths in logical units, scaled only when placed; rozmiescPanele lays them side by side with
// OdstepPaneli.y() as the gap, e.g. OdstepPaneli {10, 5}: form panel at 10, annex panel at
// 10+200+5 = 215, page panel at 215+250+5 = 470 (or at 215 while the annex panel is hidden).
constexpr int kSzerokoscFormularza = 200;
constexpr int kSzerokoscStrony = 200;
constexpr int kSzerokoscDeklaracji = 250;
// Copies of one annex that may still be attached from the strip.
constexpr int kMaksKopii = 20;

// Pictures of the band's buttons, by the suite's picture numbers.
enum Obrazek { Pierwsza = 32, Poprzednia = 30, Nastepna = 29, Ostatnia = 31, Odlacz = 112, Dolacz = 113 };

// Shapes are given as fractions of the pixmap's width and height, so they follow the scaled size;
// a number not handled below gives a fully transparent pixmap.
QPixmap rysujObrazek(int nr, QSize px) {
    QPixmap pm(px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = px.width(), h = px.height();
    const QColor kolor(40, 80, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    auto trojkat = [&](double x0, double x1) { // from the flat side at x0 to the tip at x1
        QPainterPath t;
        t.moveTo(x0, h * 0.2);
        t.lineTo(x1, h * 0.5);
        t.lineTo(x0, h * 0.8);
        t.closeSubpath();
        p.drawPath(t);
    };
    // The end bar is 12% of the width but at least one pixel: 2.4 px on a 20 px button, 1 px on a
    // 5 px one.
    const double belka = std::max(1.0, w * 0.12);
    switch (nr) {
    case Pierwsza:
        p.drawRect(QRectF(w * 0.2, h * 0.2, belka, h * 0.6));
        // The tip stops just right of the bar, so the triangle points left at the bar without
        // covering it.
        trojkat(w * 0.8, w * 0.2 + belka);
        break;
    case Poprzednia:
        trojkat(w * 0.7, w * 0.25);
        break;
    case Nastepna:
        trojkat(w * 0.3, w * 0.75);
        break;
    case Ostatnia:
        p.drawRect(QRectF(w * 0.8 - belka, h * 0.2, belka, h * 0.6));
        trojkat(w * 0.2, w * 0.8 - belka);
        break;
    // Dolacz adds a vertical bar across the horizontal one that it shares with Odlacz, so the two
    // pictures differ only by that bar.
    case Dolacz:
        p.drawRect(QRectF(w * 0.45, h * 0.2, w * 0.1, h * 0.6));
        [[fallthrough]];
    case Odlacz:
        p.drawRect(QRectF(w * 0.2, h * 0.45, w * 0.6, h * 0.1));
        break;
    default:
        break;
    }
    return pm;
}

// Places a band widget at {x, y} (logical, y upwards) in a panel of the band's height.
void umiesc(QWidget* w, QPoint pos, QSize size) {
    // Turns the y-upwards logical position into Qt's downward top edge: top = scaled(30) -
    // scaled(y) - height; at scale 1, y = 5 and height 20 give a top of 5.
    const QSize px = suite::scaledSize(size);
    w->setGeometry(suite::scaled(pos.x()),
                   suite::scaled(kWysokoscPanelu) - suite::scaled(pos.y()) - px.height(), px.width(),
                   px.height());
}

// Panels start hidden; dostosuj and deklaracja decide which of them show.
QWidget* panel(QWidget* pasek, int szerokosc) {
    auto* w = new QWidget(pasek);
    w->hide();
    w->resize(suite::scaledSize({szerokosc, kWysokoscPanelu}));
    return w;
}

// The label's bottom sits 5 logical units above the panel's bottom edge.
void napis(QWidget* panel, const QString& tekst) {
    auto* l = new QLabel(tekst, panel);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    l->move(0, suite::scaled(kWysokoscPanelu) - suite::scaled(5) - l->height());
}

// Read-only, disabled and unfocusable, so the field only displays text and never takes the focus
// or the keys from a page container.
QWidget* poleTekstowe(QWidget* panel, QPoint pos, QSize size) {
    auto* e = new QLineEdit(panel);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignCenter);
    umiesc(e, pos, size);
    e->setEnabled(false);
    return e;
}

// The same pixmap is passed for both pictures the button takes; a button made with wlaczony false
// starts disabled.
suite::PrzyciskGrafika* przycisk(QWidget* panel, QPoint pos, int obrazek, const QString& podpowiedz,
                                 bool wlaczony) {
    const QSize rozmiar(20, 20);
    const QPixmap pm = rysujObrazek(obrazek, suite::scaledSize(rozmiar));
    auto* b = new suite::PrzyciskGrafika(panel, rozmiar, pm, pm);
    umiesc(b, pos, rozmiar);
    b->setToolTip(podpowiedz);
    if (!wlaczony) b->disable();
    return b;
}

// Any widget that is not a QLineEdit is left unchanged.
void ustawTekst(QWidget* pole, const QString& tekst) {
    if (auto* e = qobject_cast<QLineEdit*>(pole)) e->setText(tekst);
}

// The strip the page buttons are bound to now.
GrupaZakladek*& zwiazana() {
    // One strip at a time is bound; a destructor clears this only when it is still itself.
    static GrupaZakladek* g = nullptr;
    return g;
}

// Fits the strip to its place whenever the place is resized.
class ObserwatorMiejsca : public QObject {
  public:
    // Parented to the place, so it is destroyed together with the place.
    ObserwatorMiejsca(QObject* miejsce, GrupaZakladek* grupa) : QObject(miejsce), grupa_(grupa) {}

  protected:
    // Returning false lets the resize still reach the place and its other filters.
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only the strip of the shown form arranges the shared band.
        if (e->type() == QEvent::Resize && o == parent() && session().ZFormularz == grupa_)
            grupa_->dostosuj();
        return false;
    }

  private:
    GrupaZakladek* grupa_;
};

// The container's events enter the form engine here: an exception ends the event's action
// with a message, never the program.
template <class F> void wywolaj(const F& blok) {
    // A copy: the block may replace itself (a page opened from a click drops the old blocks).
    if (F kopia = blok) suite::chronione(kopia);
}
// The point is handed to the copy inside the guarded call, like the block without arguments above.
template <class F> void wywolaj(const F& blok, QPointF p) {
    if (F kopia = blok) suite::chronione([&] { kopia(p); });
}

} // namespace

// --- KontenerStrony --------------------------------------------------------------------------

KontenerStrony::KontenerStrony(QWidget* miejsce) : QWidget(miejsce) {
    // Opaque painting matches paintEvent, which always covers the whole rectangle, either with the
    // surface image or with the area colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by clicks and by the strip, never by Tab: Tab moves between the page's fields.
    setFocusPolicy(Qt::ClickFocus);
    // Tracking delivers moves with no button held as well; the drag code itself checks whether the
    // button is down.
    setMouseTracking(true);
    hide();
}

KontenerStrony::~KontenerStrony() {
    odlacz();
}

// Emptying every hook keeps a container that is waiting for deleteLater from calling back into
// pages that are gone.
void KontenerStrony::odlacz() {
    naFocus = nullptr;
    naUtrateFocusu = nullptr;
    naKlik = nullptr;
    naLewyWcisniety = nullptr;
    naPrawyWcisniety = nullptr;
    naRuch = nullptr;
    naLewyPuszczony = nullptr;
    naDwuklik = nullptr;
    naZmianeRozmiaru = nullptr;
    naRysowanie = nullptr;
    naKolko = nullptr;
}

// No update is queued while naRysowanie is running, so drawing from inside the hook does not
// schedule another paint.
void KontenerStrony::odswiez() {
    if (!maluje_) update();
}

// E.g. a container 400 pixels high maps Qt's y = 10 to 390.
QPointF KontenerStrony::wGore(QPointF p) const {
    return {p.x(), height() - p.y()};
}

// Repaints at once with bezStrony_ set, so paintEvent only shows the surface image that is already
// there without calling naRysowanie.
void KontenerStrony::pokazTeraz() {
    if (maluje_ || !isVisible()) return;
    bezStrony_ = true;
    repaint();
    bezStrony_ = false;
}

// maluje_ is set around the hook so that odswiez and pokazTeraz called from within it do nothing.
void KontenerStrony::paintEvent(QPaintEvent*) {
    maluje_ = true;
    if (!bezStrony_) wywolaj(naRysowanie);
    maluje_ = false;
    QPainter p(this);
    PowierzchniaOkna* s = oknoFormularza().oPSForm.get();
    const QImage* obraz = s ? s->image() : nullptr;
    if (obraz && !obraz->isNull())
        p.drawImage(0, 0, *obraz);
    else
        p.fillRect(rect(), kolorTlaObszaru());
}

void KontenerStrony::resizeEvent(QResizeEvent*) {
    wywolaj(naZmianeRozmiaru);
}

void KontenerStrony::focusInEvent(QFocusEvent*) {
    wywolaj(naFocus);
}

void KontenerStrony::focusOutEvent(QFocusEvent*) {
    wywolaj(naUtrateFocusu);
}

void KontenerStrony::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) wywolaj(naLewyWcisniety, wGore(e->position()));
    if (e->button() == Qt::RightButton) wywolaj(naPrawyWcisniety, wGore(e->position()));
}

// naLewyPuszczony runs for every left release; naKlik only when the release is inside the
// container.
void KontenerStrony::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPointF p = wGore(e->position());
    wywolaj(naLewyPuszczony, p);
    if (rect().contains(e->position().toPoint())) wywolaj(naKlik, p);
}

void KontenerStrony::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) wywolaj(naDwuklik, wGore(e->position()));
}

void KontenerStrony::mouseMoveEvent(QMouseEvent* e) {
    wywolaj(naRuch, wGore(e->position()));
}

// Deltas are summed until they make whole notches of DefaultDeltasPerStep (120): 60 then 90 gives
// 150, one notch, and 30 is kept; -130 gives -1 notch (division truncates toward zero) and keeps
// -10.
void KontenerStrony::wheelEvent(QWheelEvent* e) {
    e->accept();
    kolko_ += e->angleDelta().y();
    const int zabki = kolko_ / QWheelEvent::DefaultDeltasPerStep;
    if (zabki == 0) return;
    kolko_ -= zabki * QWheelEvent::DefaultDeltasPerStep;
    // A turn away from the user (positive) moves up the page.
    if (const auto blok = naKolko) suite::chronione([&] { blok(-zabki); });
}

void KontenerStrony::keyPressEvent(QKeyEvent* e) {
    // Keys reach the page through the form's keyboard hook; none goes on to the parents.
    e->accept();
}

// --- GrupaZakladek ---------------------------------------------------------------------------

GrupaZakladek::Pasek& GrupaZakladek::pasek() {
    static Pasek p;
    return p;
}

// Set from elsewhere; the detach button calls it only if it holds a function when pressed.
std::function<void()>& GrupaZakladek::odlaczFormularz() {
    static std::function<void()> f;
    return f;
}

// Replaces the band with a fresh one and builds it with no parent; the strip constructor reparents
// it into its place.
void GrupaZakladek::initClass() {
    Pasek& b = pasek();
    b = Pasek{};
    auto* pasekGorny = new QWidget;
    pasekGorny->hide();
    pasekGorny->setAutoFillBackground(true);
    b.oPasekGorny = pasekGorny;

    b.oPanelFormularz = panel(pasekGorny, kSzerokoscFormularza);
    napis(b.oPanelFormularz, QStringLiteral("Formularz"));
    b.oFormularz = poleTekstowe(b.oPanelFormularz, {100, 5}, {100, 20});

    b.oPanelStrona = panel(pasekGorny, kSzerokoscStrony);
    napis(b.oPanelStrona, QStringLiteral("Strona"));
    // The page buttons start disabled; dodaj and ustawAktywna enable them once there is more than
    // one container.
    b.aPrzycisk[0] = przycisk(b.oPanelStrona, {55, 5}, Pierwsza, QStringLiteral("Pierwsza strona"), false);
    b.aPrzycisk[1] =
        przycisk(b.oPanelStrona, {85, 5}, Poprzednia, QStringLiteral("Poprzednia strona"), false);
    b.oStrona = poleTekstowe(b.oPanelStrona, {110, 5}, {30, 20});
    b.aPrzycisk[2] = przycisk(b.oPanelStrona, {145, 5}, Nastepna, QStringLiteral("Następna strona"), false);
    b.aPrzycisk[3] = przycisk(b.oPanelStrona, {175, 5}, Ostatnia, QStringLiteral("Ostatnia strona"), false);

    b.oPanelDeklaracja = panel(pasekGorny, kSzerokoscDeklaracji);
    napis(b.oPanelDeklaracja, QStringLiteral("Załącznik"));
    // The annex buttons start enabled; deklaracja sets each one's state and action.
    b.aPrzycisk[7] =
        przycisk(b.oPanelDeklaracja, {105, 5}, Odlacz, QStringLiteral("Odłącz nowy załącznik"), true);
    b.aPrzycisk[4] =
        przycisk(b.oPanelDeklaracja, {135, 5}, Poprzednia, QStringLiteral("Poprzedni załącznik"), true);
    b.oDeklaracja = poleTekstowe(b.oPanelDeklaracja, {160, 5}, {30, 20});
    b.aPrzycisk[5] =
        przycisk(b.oPanelDeklaracja, {195, 5}, Nastepna, QStringLiteral("Następny załącznik"), true);
    b.aPrzycisk[6] =
        przycisk(b.oPanelDeklaracja, {225, 5}, Dolacz, QStringLiteral("Dołącz nowy załącznik"), true);
    // After a rebuild no strip owns the page buttons until a constructor binds one.
    zwiazana() = nullptr;
}

GrupaZakladek::GrupaZakladek(QWidget* miejsce, QPoint pozycja, QSize odstep, QPoint odstepPaneli)
    : OdstepPaneli(odstepPaneli), Pozycja(pozycja), miejsce_(miejsce) {
    // The height gap includes the band's scaled height plus one pixel, so the containers begin
    // below the band.
    Odstep = QSize(odstep.width(), odstep.height() + suite::scaled(kWysokoscPanelu) + 1);
    // The band lives in the place it was put in last; when that place is gone, so is the band.
    if (!pasek().oPasekGorny) initClass();
    Pasek& b = pasek();
    b.oPasekGorny->setParent(miejsce);
    if (miejsce) b.oPasekGorny->show();
    // Earlier strips lose the page buttons.
    zwiazana() = this;
    // The lambdas capture this; the destructor empties them while this strip is still the bound
    // one.
    b.przycisk(1)->activate = [this] { pierwsza(); };
    b.przycisk(2)->activate = [this] { poprzednia(); };
    b.przycisk(3)->activate = [this] { nastepna(); };
    b.przycisk(4)->activate = [this] { ostatnia(); };
    if (miejsce) {
        // The observer belongs to the place; the filter keeps the strip fitted on every resize of
        // the place.
        auto* o = new ObserwatorMiejsca(miejsce, this);
        miejsce->installEventFilter(o);
        obserwator_ = o;
    }
    dostosuj();
    b.oPanelFormularz->show();
    b.oPasekGorny->update();
}

GrupaZakladek::~GrupaZakladek() {
    for (const QPointer<KontenerStrony>& k : zakladki_)
        if (k) {
            k->odlacz();
            k->hide();
            k->deleteLater();
        }
    if (miejsce_ && obserwator_) delete obserwator_;
    // Only the strip still bound unbinds the page buttons, so destroying an earlier strip leaves
    // the current one's buttons working.
    if (zwiazana() == this) {
        zwiazana() = nullptr;
        if (pasek().oPasekGorny)
            for (int i = 1; i <= 4; ++i)
                pasek().przycisk(i)->activate = nullptr;
    }
}

ZakladkaStrony* GrupaZakladek::Zakladka(int n) const {
    return kontener(n);
}

// Numbers are 1-based; an out-of-range number or a container already deleted gives nullptr.
KontenerStrony* GrupaZakladek::kontener(int n) const {
    return n >= 1 && n <= zakladki_.size() ? zakladki_[n - 1].data() : nullptr;
}

// Falls back to 1 when nothing is selected or the selected container is not in the list, including
// an empty list.
int GrupaZakladek::NumerWybranejZakladki() const {
    for (int i = 0; i < zakladki_.size(); ++i)
        if (wybrana_ && zakladki_[i] == wybrana_) return i + 1;
    return 1;
}

GrupaZakladek& GrupaZakladek::dodaj(const QString&) {
    auto* k = new KontenerStrony(miejsce_);
    // The container starts with zero size at the strip's position; dostosuj gives it its real
    // geometry.
    k->setGeometry(Pozycja.x(), (miejsce_ ? miejsce_->height() : 0) - Pozycja.y(), 0, 0);
    zakladki_.append(k);
    // The first container becomes the selected one and is shown; later ones stay hidden until
    // chosen.
    if (zakladki_.size() == 1) {
        wybrana_ = k;
        k->show();
    }
    // A second container makes next and last usable; the first one stays selected.
    if (zakladki_.size() == 2 && pasek().oPasekGorny) {
        pasek().przycisk(3)->enable();
        pasek().przycisk(4)->enable();
    }
    return *this;
}

void GrupaZakladek::formularz(const QString& nazwa) {
    if (pasek().oPasekGorny) ustawTekst(pasek().oFormularz, nazwa);
}

void GrupaZakladek::rozmiescPanele() {
    Pasek& b = pasek();
    // The expression works out to 1 - scaled(1), so 0 at scale 1: the panels sit at the top of the
    // band.
    const int y = suite::scaled(kWysokoscPanelu) + 1 - suite::scaled(1) - suite::scaled(kWysokoscPanelu);
    b.oPanelFormularz->move(suite::scaled(OdstepPaneli.x()), y);
    // x is kept in logical units and scaled only when a panel is moved.
    int x = OdstepPaneli.x() + kSzerokoscFormularza + OdstepPaneli.y();
    if (!b.oPanelDeklaracja->isHidden()) {
        b.oPanelDeklaracja->move(suite::scaled(x), y);
        x += kSzerokoscDeklaracji + OdstepPaneli.y();
    }
    b.oPanelStrona->move(suite::scaled(x), y);
}

GrupaZakladek& GrupaZakladek::dostosuj() {
    const int W = miejsce_ ? miejsce_->width() : 0;
    const int H = miejsce_ ? miejsce_->height() : 0;
    // E.g. a place of 800x600 with Odstep (10, 41) and Pozycja (0, 0) gives 790x559; the
    // container's top is 600 - 0 - 559 = 41, just under the 41-pixel band.
    Wielkosc =
        QSize(std::max(0, W - Odstep.width() - Pozycja.x()), std::max(0, H - Odstep.height() - Pozycja.y()));
    for (const QPointer<KontenerStrony>& k : zakladki_)
        if (k)
            k->setGeometry(Pozycja.x(), H - Pozycja.y() - Wielkosc.height(), Wielkosc.width(),
                           Wielkosc.height());
    Pasek& b = pasek();
    if (!b.oPasekGorny) return *this;
    // The band along the top edge of the place, across its whole width; the containers below it.
    b.oPasekGorny->setGeometry(Pozycja.x(), 0, W, Odstep.height());
    b.oPasekGorny->raise();
    // With a single container the page panel stays hidden; with more it shows "selected/total".
    if (zakladki_.size() <= 1) b.oPanelStrona->hide();
    rozmiescPanele();
    if (zakladki_.size() > 1) {
        b.oPanelStrona->show();
        ustawPolePaneli(NumerWybranejZakladki(), int(zakladki_.size()));
    }
    b.oPasekGorny->update();
    return *this;
}

void GrupaZakladek::ustawPolePaneli(int n, int m) {
    if (pasek().oPasekGorny) ustawTekst(pasek().oStrona, QStringLiteral("%1/%2").arg(n).arg(m));
}

void GrupaZakladek::deklaracja(int kopia, int kopii, std::function<void()> poprzednia,
                               std::function<void()> nastepna, std::function<void()> nowa) {
    Pasek& b = pasek();
    if (!b.oPasekGorny) return;
    b.oPanelDeklaracja->show();
    rozmiescPanele();
    // kopia counts from 0 and is shown from 1: copy 0 of 3 reads "1/3".
    ustawTekst(b.oDeklaracja, QStringLiteral("%1/%2").arg(kopia + 1).arg(kopii));
    auto ustaw = [&b](int n, bool wlaczony, std::function<void()> akcja) {
        suite::PrzyciskGrafika* p = b.przycisk(n);
        if (wlaczony) {
            p->enable();
            p->activate = std::move(akcja);
        } else {
            p->disable();
            p->activate = nullptr;
        }
    };
    // Previous needs a copy before this one, next a copy after it; a disabled button also loses
    // its action.
    ustaw(5, kopia != 0, std::move(poprzednia));
    ustaw(6, kopia + 1 < kopii, std::move(nastepna));
    // Adding a new copy stays possible while there are at most 20 copies.
    ustaw(7, kopii <= kMaksKopii, std::move(nowa));
    // Detaching needs more than one copy and looks up the static hook only at the moment of the
    // press.
    ustaw(8, kopii > 1, [] {
        if (auto f = odlaczFormularz()) f();
    });
    b.oPasekGorny->update();
}

GrupaZakladek& GrupaZakladek::ustawAktywna(ZakladkaStrony* zakladka) {
    KontenerStrony* k = nullptr;
    // A container that is unknown, or is already the selected one, leaves the strip as it is.
    for (const QPointer<KontenerStrony>& z : zakladki_)
        if (z && static_cast<ZakladkaStrony*>(z.data()) == zakladka) k = z.data();
    if (!k || k == wybrana_) return *this;
    // The new container is shown before the old one is hidden, so the place is never left without
    // a shown page.
    k->show();
    if (wybrana_) wybrana_->hide();
    wybrana_ = k;
    k->setFocus(Qt::OtherFocusReason);
    // In a window without the input focus the container gets none now; the page is activated
    // all the same, so that what the container shows is its own page.
    if (!k->hasFocus()) wywolaj(k->naFocus);
    const int n = NumerWybranejZakladki();
    const int m = int(zakladki_.size());
    Pasek& b = pasek();
    if (!b.oPasekGorny) return *this;
    // First and previous are disabled on the first container, next and last on the last one.
    for (int i : {1, 2})
        n == 1 ? b.przycisk(i)->disable() : b.przycisk(i)->enable();
    for (int i : {3, 4})
        n == m ? b.przycisk(i)->disable() : b.przycisk(i)->enable();
    ustawPolePaneli(n, m);
    return *this;
}

GrupaZakladek& GrupaZakladek::pierwsza() {
    if (NumerWybranejZakladki() != 1) ustawAktywna(kontener(1));
    return *this;
}

GrupaZakladek& GrupaZakladek::poprzednia() {
    const int n = NumerWybranejZakladki();
    if (n > 1) ustawAktywna(kontener(n - 1));
    return *this;
}

GrupaZakladek& GrupaZakladek::nastepna() {
    const int n = NumerWybranejZakladki();
    if (n < liczbaZakladek()) ustawAktywna(kontener(n + 1));
    return *this;
}

GrupaZakladek& GrupaZakladek::ostatnia() {
    if (NumerWybranejZakladki() < liczbaZakladek()) ustawAktywna(kontener(liczbaZakladek()));
    return *this;
}

GrupaZakladek& GrupaZakladek::usunWszystkie() {
    // Removed after the current event: a key or click on a container may be what ends the form.
    for (const QPointer<KontenerStrony>& k : zakladki_)
        if (k) {
            k->odlacz();
            k->hide();
            k->deleteLater();
        }
    // The list is emptied at once, while the containers themselves go only after the current
    // event.
    zakladki_.clear();
    wybrana_ = nullptr;
    Pasek& b = pasek();
    if (b.oPasekGorny) {
        b.oPanelFormularz->hide();
        b.oPanelStrona->hide();
        b.oPanelDeklaracja->hide();
        b.oPasekGorny->hide();
    }
    return *this;
}

} // namespace engine
