// Moving the focus onto a field and off it, with the check on leaving, and running a field's
// action.
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "suite/Dialogs.h"

#include <QSignalBlocker>
#include <cmath>

namespace engine {

namespace {

bool polePrzechowujeLiczbe(int typ) {
    return typ == 1 || typ == 3 || typ == 6 || typ == 7 || typ == 9;
}

// Scrolls the form area so that field n is in view; true when it scrolled.
bool pokazWObszarze(Formularz& page, const CPole& f, TXGrupaZakladek* Z) {
    OknoFormularza& o = oknoFormularza();
    if (!Z || !o.oScrH || !o.oScrV) return false;
    double left = f._pos.x() * page.wX / page.pX;
    double bottom = f._pos.y() * page.wY / page.pY;
    double right = (f._pos.x() + f._size.width()) * page.wX / page.pX;
    double top = (f._pos.y() + f._size.height()) * page.wY / page.pY;
    if (page.JestSum) {
        left += page.XX;
        right += page.XX;
        bottom += page.YY;
        top += page.YY;
    }
    const double s = SCROLLGRUBOSC();
    const double pudelko = o.oScrV->pageStep();
    const double xs = o.oScrH->value();
    const double ys = std::max(0.0, page.wY - o.oScrV->value() - pudelko);
    const double W = Z->RealSize().width();
    const double H = Z->RealSize().height();
    const bool poza = bottom < ys || top > ys + H - 2 - s || left < xs || right > xs + W - 2 - s;
    if (!poza) return false;
    page.X = xs;
    page.Y = ys;
    const double m = (2 + s) * page.wX / page.pX;
    if (bottom < ys + m)
        page.Y = std::max(0.0, bottom - m - 3);
    else if (top > ys + H - (2 + s) - m)
        page.Y = top - H + (2 + s) + m + 3;
    if (left < xs)
        page.X = left - 3;
    else if (right > xs + W - (2 + s))
        page.X = right - left < W - (2 + s) ? right - W + (2 + s) + 3 : left - 3;
    // Set quietly: the caller draws the page once.
    const QSignalBlocker h(o.oScrH.data());
    const QSignalBlocker v(o.oScrV.data());
    o.oScrH->setValue(int(std::lround(page.X)));
    o.oScrV->setValue(int(std::lround(std::max(0.0, page.wY - page.Y - pudelko))));
    return true;
}

} // namespace

void ObslugaOkna::Zaznacz(Formularz& page, int n, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool klik,
                          std::optional<QPointF> pozycja, bool pokazuj) {
    if (n < 1 || n > page.ilPole) return;
    CPole* f = page.pole(n);
    if (!f) return;
    if (f->typ < 0) {
        if (pokazuj) pokazpole(page, strip, tab, n, false);
        page.aktPole = 0;
        return;
    }
    if (auto hook = page.NaZmianePola) hook(page.nr, n, page.aktPoleP, strip);
    page.PoleKursor = int(f->tresc.size()) + 1;
    page.PoleKotwica = 0;
    page.aktPole = n;
    if (klik) {
        QPointF c = pozycja.value_or(QPointF());
        if (!MyszkaKlik(page, c, f->typ != 0, strip, tab)) return;
        // The click opened the field's totals window, which has the focus now.
        if (page.AktSum) return;
    }
    // A zero amount is cleared so that the user types afresh; leaving untouched brings it back.
    f->wyczyszczonaTresc.reset();
    if (polePrzechowujeLiczbe(f->typ) && !f->zachowajPuste && f->wartosc().isZero() &&
        (f->editable || trybEksperta())) {
        f->wyczyszczonaTresc = f->tresc;
        f->tresc.clear();
    }
    f->poptresc = f->tresc;
    f->poptrescwpisana = f->tresc;
    if (pokazuj) pokazpole(page, strip, tab, n, true);
    if (pokazWObszarze(page, *f, strip) && pokazuj) {
        pokaz(page, strip, tab, false);
        pokazpole(page, strip, tab, n, true);
    }
}

bool Odznacz(Formularz& page, int n, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    if (n < 1) return true;
    CPole* f = page.pole(n);
    if (!f) {
        page.aktPole = 0;
        return true;
    }
    if (!f->Sprawdz(false)) {
        page.aktPoleP = page.aktPole;
        suite::NIEPOWODZENIE(f->komunikatOdrzucenia());
        return false;
    }
    page.aktPole = 0;
    // Passing through a field keeps the value it had: nothing changes, nothing is stored.
    f->przywrocWyczyszczona();
    f->Sprawdz(true);
    page.przerysuj = false;
    if (auto zmiana = page.Zmiana) zmiana(page.nr, n, strip, nullptr);
    ObslugaStron& o = *pageSession().obsluga;
    if (page.przerysuj)
        o.pokaz(page, strip, tab, false);
    else
        o.pokazpole(page, strip, tab, n, false);
    return true;
}

StrazStrony::StrazStrony(const Formularz& page) : zywa_(page.zywa()), page_(&page) {}

bool StrazStrony::otwarta() const {
    if (zywa_.expired()) return false;
    const FormSession& s = session();
    return s.F.contains(page_) || s.FSum == page_;
}

void WykonajAktPole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    const int k = page.aktPole;
    const CPole* f = page.pole(k);
    if (!f || !f->bWykonaj) return;
    const std::function<void()> akcja = f->bWykonaj;
    const StrazStrony straz(page);
    akcja();
    // The action may have closed the form and its pages with it.
    if (!straz.otwarta()) return;
    page.aktPole = k;
    page.aktPoleP = k;
    ObslugaStron& o = *pageSession().obsluga;
    o.pokazpole(page, strip, strip ? strip->Wybrana() : nullptr, k, true);
    Formularz* cel = page.nr >= 1 ? session().F.value(page.nr - 1) : nullptr;
    o.Zaznacz(cel ? *cel : page, k, strip, tab, false, std::nullopt, true);
}

} // namespace engine
