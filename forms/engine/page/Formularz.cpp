/*
 * Builds a form page, connects its tab page's window events to the page-handling object, and gives
 * field access, value helpers, bitmap redirection and page-to-device conversion. The window
 * constructor scales the device size by FormSkala, sets the starting scroll offsets and field
 * slots, and wires the events in polaczZOknem. The windowless constructor wires none and redraws
 * fields on whatever page the open form shows. FormBegin and FormEnd must be paired: the first
 * saves and zeroes the scroll offsets, the second restores them.
 */
#include "forms/engine/page/Formularz.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "suite/Dialogs.h"
#include "suite/Rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace engine {

namespace {

// Shows a page that becomes the active one: scroll bars set, the field waiting for the focus
// made current and selected, the page drawn.
void pokazAktywna(ObslugaStron& o, Formularz& f, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    o.pokazczekanie(strip, tab);
    o.scrolle(f, strip, tab);
    o.scrolleustaw(f);
    // aktPoleP moves into aktPole before Zaznacz runs, so the waiting field becomes current.
    // Clearing aktPoleP also lets Sprawdz correct fields again.
    f.aktPole = f.aktPoleP;
    f.aktPoleP = 0;
    o.Zaznacz(f, f.aktPole, strip, tab, false, std::nullopt, false);
    o.pokaz(f, strip, tab, true);
}

} // namespace

int SCROLLGRUBOSC() {
    double scale = 1.0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            scale = screen->logicalDotsPerInch() / 96.0;
    return int(std::lround(20 * scale));
}

Formularz::Formularz(int ilPole_, double pX_, double pY_, double wX1, double wY1, TXGrupaZakladek* strip,
                     ZakladkaStrony* tab, const QString& bitmapa_)
    : bitmapa(bitmapa_), pX(pX_), pY(pY_), ilPole(ilPole_), strip_(strip), tab_(tab) {
    const double skala = session().FormSkala;
    wX = wX1 * skala;
    wY = wY1 * skala;
    // A form area narrower than the page starts scrolled past the left margin of the form.
    if (strip_) {
        const double a = strip_->RealSize().width() - 2.0 - SCROLLGRUBOSC();
        // The visible width a is the strip width less 2 and a scroll bar. The offset is capped at
        // 165 page units in zoom-1 device units: wX1 800, a 600 and pX 2100 give min(500, 62.86) ≈
        // 62.9.
        if (a < wX1) X = std::min(wX1 - a / 2, 165 * wX1 / pX);
    }
    // Above any scroll position: the first scroll-bar update turns it into the page's top.
    Y = pY;
    Pole.resize(ilPole > 0 ? std::size_t(ilPole) : 0);
    polaczZOknem();
    bPrzerysujPole = [this](int k) {
        // The field is redrawn through this page's own strip and tab, and drawn as focused when it
        // is the current field.
        pageSession().obsluga->pokazpole(*this, strip_, tab_, k, k == aktPole);
    };
}

Formularz::Formularz(BezOkna, int ilPole_, double pX_, double pY_, double wX1, double wY1)
    : pX(pX_), pY(pY_), ilPole(ilPole_) {
    const double skala = session().FormSkala;
    wX = wX1 * skala;
    wY = wY1 * skala;
    Pole.resize(ilPole > 0 ? std::size_t(ilPole) : 0);
    // Drawn on whatever page of the open form is on display.
    bPrzerysujPole = [this](int k) {
        TXGrupaZakladek* strip = session().ZFormularz;
        pageSession().obsluga->pokazpole(*this, strip, strip ? strip->Wybrana() : nullptr, k, k == aktPole);
    };
}

Formularz::~Formularz() = default;

void Formularz::polaczZOknem() {
    if (!tab_) return;
    TXGrupaZakladek* strip = strip_;
    ZakladkaStrony* tab = tab_;
    // Installing the keyboard handler is kept in a block so that the focus and mouse presses can
    // each route later keys to this page.
    auto klawiatura = [this, strip, tab] {
        session().ObslugaKlawiatury = [this, strip, tab](int key) {
            pageSession().obsluga->Klawiatura(*this, key, strip, tab);
        };
    };
    tab->naFocus = [this, strip, tab, klawiatura] {
        FormSession& s = session();
        ObslugaStron& o = *pageSession().obsluga;
        // TylkoUstawFocus is set when a mouse press focuses the page. It skips the full activation
        // so the press itself places the caret, and it is reset on every focus.
        if (!s.TylkoUstawFocus) pokazAktywna(o, *this, strip, tab);
        s.TylkoUstawFocus = false;
        klawiatura();
        o.pokazpole(*this, strip, tab, aktPole, true);
    };
    // Whichever page was built last, the main window's focus goes to the page on display.
    pageSession().GOknoNaFocus = [strip] {
        ZakladkaStrony* wybrana = strip ? strip->Wybrana() : nullptr;
        if (wybrana && wybrana->naFocus) {
            // The block is copied before it runs, so the call does not rely on the member staying
            // unchanged while it runs.
            const std::function<void()> blok = wybrana->naFocus;
            blok();
        }
    };
    tab->naUtrateFocusu = [this, strip, tab] {
        // On losing the focus, keys stop reaching the page. Then an open totals window is
        // finished, cleared zeros come back, fields are corrected and the change blocks run, in
        // that order.
        session().ObslugaKlawiatury = [](int) {};
        pageSession().obsluga->ZakonczSumatorJakJest(*this, strip, tab);
        przywrocWyczyszczone();
        Sprawdz();
        if (Zmiana) Zmiana(nr, aktPole, strip, tab);
        NaZmianePolaPrzyUtracieFocusu(strip, tab);
    };
    auto focusThen = [this, strip, tab](int event, QPointF p) {
        // A click or left press first focuses a page that lacks the focus, then passes the event
        // on.
        if (!tab->maFocus()) {
            session().TylkoUstawFocus = true;
            tab->ustawFocus();
        }
        pageSession().obsluga->Myszka(*this, event, p, strip, tab);
    };
    tab->naKlik = [focusThen](QPointF p) { focusThen(1, p); };
    tab->naLewyWcisniety = [focusThen, klawiatura](QPointF p) {
        focusThen(2, p);
        klawiatura();
    };
    tab->naPrawyWcisniety = [klawiatura](QPointF) { klawiatura(); };
    auto myszka = [this, strip, tab](int event) {
        return [this, strip, tab, event](QPointF p) {
            pageSession().obsluga->Myszka(*this, event, p, strip, tab);
        };
    };
    tab->naRuch = myszka(3);
    tab->naLewyPuszczony = myszka(4);
    // A double click is passed on with the same event code as a left release.
    tab->naDwuklik = myszka(4);
    tab->naZmianeRozmiaru = [this, strip, tab] { pageSession().obsluga->scrolle(*this, strip, tab); };
    tab->naRysowanie = [this, strip, tab] { pageSession().obsluga->pokaz(*this, strip, tab, false); };
    tab->naKolko = [this, strip, tab](int zabki) { pageSession().obsluga->Kolko(*this, zabki, strip, tab); };
}

CPole* Formularz::pole(int n) const {
    // Slots are 1-based, and an out-of-range n gives null rather than an error.
    if (n < 1 || n > int(Pole.size())) return nullptr;
    return Pole[std::size_t(n - 1)].get();
}

CPole& Formularz::ustawPole(int n, std::unique_ptr<CPole> field) {
    Q_ASSERT(n >= 1 && n <= int(Pole.size()));
    // at still throws std::out_of_range when the assert is compiled out.
    auto& slot = Pole.at(std::size_t(n - 1));
    slot = std::move(field);
    return *slot;
}

void Formularz::Aktywuj(TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    ObslugaStron& o = *pageSession().obsluga;
    pokazAktywna(o, *this, strip, tab);
    o.pokazpole(*this, strip, tab, aktPole, true);
}

void Formularz::wskazBitmape(DrawTarget* space) {
    oPSForm = space;
    // The scroll offsets are saved in oX and oY, then zeroed so the page draws at the bitmap's
    // origin. A second call before FormEnd would overwrite the saved offsets.
    oX = X;
    oY = Y;
    // With no space, for example before the bitmaps are made, no mapping is set, but the offsets
    // are still zeroed.
    if (space) space->setMapping({QSizeF(wX, wY), QRectF(0, 0, wX, wY)});
    X = 0;
    Y = 0;
}

void Formularz::FormBegin(bool forTotals) {
    FormBitmaps& b = formBitmaps();
    wskazBitmape(forTotals ? b.oFormSum() : b.oForm());
}

void Formularz::FormEnd() {
    X = oX;
    Y = oY;
}

void Formularz::MakeAllEditable() {
    for (auto& f : Pole)
        if (f) f->editable = true;
}

void Formularz::Sprawdz() {
    if (aktPoleP > 0) return;
    for (auto& f : Pole)
        if (f) f->Sprawdz(true);
}

void Formularz::przywrocWyczyszczone() {
    for (auto& f : Pole)
        if (f) f->przywrocWyczyszczona();
}

void Formularz::NaZmianePolaPrzyUtracieFocusu(TXGrupaZakladek* strip, ZakladkaStrony*) {
    if (NaZmianePola) NaZmianePola(nr, 0, aktPole, strip);
}

suite::Decimal Formularz::W(int n) const {
    // Field n must exist. The value is capped at the field's limit when one is set, so text 1500
    // with limit 1000 gives 1000.
    const CPole& f = *pole(n);
    const suite::Decimal v = suite::numberValue(f.tresc);
    if (f.ograniczenie.isEmpty()) return v;
    return suite::min(v, suite::numberValue(f.ograniczenie));
}

suite::Decimal Formularz::WNOgr(int n) const {
    return suite::numberValue(pole(n)->tresc);
}

void Formularz::P(int n, suite::Decimal v) {
    CPole& f = *pole(n);
    // The text is written with the field's own count of decimal places.
    f.tresc = suite::numberText(v, f.ilMPprzecinku);
}

void Formularz::NZero(int n, suite::Decimal v) {
    P(n, suite::max(v, 0));
}

void Formularz::Ogr(int n, suite::Decimal v) {
    CPole& f = *pole(n);
    // Limits are kept as text and are never below 0.
    f.ograniczenie = suite::numberText(suite::max(v, 0), f.ilMPprzecinku);
}

void Formularz::OgrInfo(int n, suite::Decimal limit, const QString& text) {
    // The value, already capped by the limit, is compared with the limit rounded by ZAOKRAGLIJ to
    // 2 places.
    if (W(n) > suite::ZAOKRAGLIJ(limit, 2)) Info(text);
}

void Formularz::Info(const QString& text) {
    // Notes are shown only while the session allows them, and the added line tells the user where
    // to switch them off.
    if (!session().pokazujNotatki()) return;
    suite::POWIADOMIENIE(text + QStringLiteral("\r\n\r\nInformację tę możesz wyłączyć w menu Opcje."));
}

QPointF Formularz::doUrzadzenia(QPointF p) const {
    // Page units scale by wX/pX and wY/pY, then the scroll offset is taken off. With pX 2100 and
    // wX 1050, x 420 maps to 210 − X.
    return {p.x() * wX / pX - X, p.y() * wY / pY - Y};
}

DrawTarget* Formularz::cel() const {
    DrawTarget* druk = pageSession().oDruk;
    // A printer is passed over, so printing to a printer still draws on oPSForm; any other print
    // object receives the drawing itself.
    if (druk && !druk->isPrinter()) return druk;
    return oPSForm;
}

} // namespace engine
