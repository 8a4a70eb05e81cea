#include "forms/engine/window/PageDisplay.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "suite/Dialogs.h"
#include "suite/gui/KeyCodes.h"

#include <QSignalBlocker>
#include <cmath>

namespace engine {

namespace {

QRectF rect(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

int px(double v) {
    return int(std::lround(v));
}

// The drawing space of the form area, sized to the strip's page area; null when no form
// window is prepared.
PowierzchniaOkna* powierzchnia(TXGrupaZakladek* strip) {
    PowierzchniaOkna* s = oknoFormularza().oPSForm.get();
    if (!s || pageSession().oPSForm != s) return nullptr;
    const QSize size = strip->RealSize();
    if (s->rozmiar() != size) {
        s->ustawRozmiar(size);
        QImage tlo(size.expandedTo({1, 1}), QImage::Format_RGB32);
        tlo.fill(kolorTlaObszaru());
        pageSession().oBitmapBackground = tlo;
    }
    return s;
}

// The page offset from the scroll bars.
void przesuniecieZSuwakow(Formularz& page) {
    const OknoFormularza& o = oknoFormularza();
    if (o.oScrH) page.X = o.oScrH->value();
    if (o.oScrV) page.Y = std::max(0.0, page.wY - o.oScrV->value() - o.oScrV->pageStep());
}

bool liczbowy(int typ) {
    return typ == 1 || typ == 3 || typ == 6 || typ == 7 || typ == 9;
}

// The next field after n (before it for a negative `krok`) that can take the focus, wrapping
// round the page; with n = 0 the first (the last) one. 0 when there is none.
int nastepnePole(const Formularz& page, int n, int krok) {
    const int m = page.ilPole;
    const int start = krok < 0 && n == 0 ? m + 1 : n;
    for (int i = 1; i <= m; ++i) {
        const int k = krok > 0 ? (start + i - 1) % m + 1 : ((start - i - 1) % m + m) % m + 1;
        const CPole* f = page.pole(k);
        if (f && f->typ >= 0) return k;
    }
    return 0;
}

// Whether a field takes character c typed at the caret. A number reads only up to its first
// character that is no digit, so such a character would cut off what the user typed after it
// ("12,5" would be kept as 12): number fields take digits only, a decimal field one point,
// typed as a comma or a full stop (c becomes the point). A minus starts a signed field afresh.
bool przyjmuje(CPole& f, QChar& c, Formularz& page) {
    const int typ = f.typ;
    if (!((typ >= 1 && typ <= 7) || (typ >= 9 && typ <= 19))) return true;
    const bool cyfra = c >= u'0' && c <= u'9';
    if (c == u'-') {
        if (typ == 2) return true;
        if (typ == 6 || typ == 7) {
            f.tresc = QStringLiteral("-");
            page.PoleKursor = 2;
        }
        return false;
    }
    if ((typ == 3 || typ == 7 || typ == 9) && (c == u'.' || c == u',')) {
        c = u'.';
        return !f.tresc.contains(u'.');
    }
    if (cyfra && liczbowy(typ) && f.tresc.size() >= 50) return false;
    return cyfra;
}

QMetaObject::Connection& polaczenie(int typ) {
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
    if (!painter_.isActive()) painter_.begin(&image_);
    return painter_;
}

void PowierzchniaOkna::copyImage(const QImage& source, const QRectF& from, const QRectF& to) {
    PainterTarget::copyImage(source, from, to);
    if (poZmianie) poZmianie();
}

// --- display -----------------------------------------------------------------------------

void ObslugaOkna::pokaz(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool full) {
    if (!strip || !tab || strip->Wybrana() != tab || !formBitmaps().made()) return;
    Formularz* p = &page;
    if (page.JestSum) {
        p = page.nrglowny > 0 ? session().F.value(page.nrglowny - 1) : nullptr;
        if (!p) return;
    }
    PowierzchniaOkna* okno = powierzchnia(strip);
    if (!okno) return;
    przesuniecieZSuwakow(*p);
    p->Rysuj(formBitmaps().oForm.get(), okno, false, true, {0, 0}, QSizeF(strip->RealSize()), full);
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
        page.oPSForm = b.oForm.get();
        page.RysujPole(b.oForm.get(), okno, {0, 0}, QSizeF(area), n, focused);
        return;
    }
    page.oPSForm = b.oFormSum.get();
    page.RysujPole(b.oFormSum.get(), b.oForm.get(), {page.XX, page.YY}, {page.wXX, page.wYY}, n, focused,
                   true);
    Formularz* glowna = page.nrglowny > 0 ? session().F.value(page.nrglowny - 1) : nullptr;
    if (!glowna) return;
    przesuniecieZSuwakow(*glowna);
    // The page sits in a one-pixel border above the horizontal bar and left of the vertical
    // one, never stretched.
    const double S = SCROLLGRUBOSC();
    double w = area.width(), h = area.height();
    if (area.width() - 2 - S >= glowna->wX) w = glowna->wX + 1 + S;
    if (area.height() - 2 - S >= glowna->wY) h = glowna->wY + 1 + S;
    const double X = glowna->X, Y = glowna->Y;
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
        const QSignalBlocker cicho(suwak.data());
        if (suwak->parentWidget() != rodzic) suwak->setParent(rodzic);
        // A drag moves the page when it ends; paging and arrows move it at once.
        suwak->setTracking(false);
        suwak->setGeometry(miejsce);
        suwak->setRange(0, std::max(0, px(zakres)));
        suwak->setPageStep(std::max(0, pudelko));
        QObject::disconnect(polaczenie(typ));
        Formularz* p = &page;
        polaczenie(typ) =
            QObject::connect(suwak.data(), &QAbstractSlider::valueChanged, suwak.data(),
                             [p, strip, typ] { typ == 1 ? scrollh(*p, strip) : scrollv(*p, strip); });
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
        o.oScrV->setValue(std::max(0, px(page.wY - page.Y - o.oScrV->pageStep())));
    }
    page.wcisniety = false;
}

void scrollh(Formularz& page, TXGrupaZakladek* strip) {
    if (strip) pageSession().obsluga->pokaz(page, strip, strip->Wybrana(), false);
}

void scrollv(Formularz& page, TXGrupaZakladek* strip) {
    scrollh(page, strip);
}

// --- focus and typing ----------------------------------------------------------------------
// The least the edit road needs: entering and leaving a field, characters, Backspace, and
// Tab, Shift+Tab and Enter moving between the fields of the page.

void ObslugaOkna::Zaznacz(Formularz& page, int n, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool,
                          std::optional<QPointF>, bool pokazuj) {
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
    page.aktPole = n;
    // A zero amount is cleared so that the user types afresh.
    if (liczbowy(f->typ) && !f->zachowajPuste && f->wartosc().isZero() && (f->editable || trybEksperta()))
        f->tresc.clear();
    f->poptresc = f->tresc;
    f->poptrescwpisana = f->tresc;
    if (pokazuj) pokazpole(page, strip, tab, n, true);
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
        suite::NIEPOWODZENIE(QStringLiteral("Wartość nieprawidłowa"));
        return false;
    }
    page.aktPole = 0;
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

void ObslugaOkna::Klawiatura(Formularz& page, int key, TXGrupaZakladek* strip, ZakladkaStrony* tab) {
    namespace k = suite::key;
    const int n = page.aktPole;
    CPole* f = page.pole(n);
    const int krok = key == k::Tab || key == k::Enter ? 1 : key == k::ShiftTab ? -1 : 0;
    if (krok != 0) {
        if (f && !Odznacz(page, n, strip, tab)) return;
        if (const int nowe = nastepnePole(page, f ? n : 0, krok))
            Zaznacz(page, nowe, strip, tab, false, std::nullopt, true);
        return;
    }
    if (!f || !(f->editable || trybEksperta())) return;
    const int kursor = std::clamp(page.PoleKursor, 1, int(f->tresc.size()) + 1);
    if (key == k::Backspace) {
        if (kursor > 1) {
            f->tresc.remove(kursor - 2, 1);
            page.PoleKursor = kursor - 1;
        }
    } else if (k::isCharacter(key) && f->typ < 20) {
        if (f->dl >= 1 && f->tresc.size() >= f->dl) return;
        QChar c{char16_t(key)};
        if (przyjmuje(*f, c, page)) {
            f->tresc.insert(kursor - 1, c);
            page.PoleKursor = kursor + 1;
        }
    } else {
        return;
    }
    pokazpole(page, strip, tab, n, true);
}

} // namespace engine
