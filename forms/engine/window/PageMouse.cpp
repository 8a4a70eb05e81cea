// The mouse on a form page: a click focuses the field under it (leaving the previous one with
// its check), a click on the focused field places the caret or sets a choice mark, two quick
// clicks run the field's action, a click outside an open totals window closes it, and the
// left button held down drags the page.
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TotalsWindows.h"

#include <QSignalBlocker>
#include <QWidget>
#include <cmath>

namespace engine {

namespace {

// Inside the one-pixel frame, above the horizontal scroll bar and left of the vertical one.
bool wObszarzeStrony(QPointF p, TXGrupaZakladek* Z) {
    const double s = SCROLLGRUBOSC();
    const QSize r = Z->RealSize();
    return p.x() > 1 && p.y() > 1 + s && p.x() < r.width() - 1 - s && p.y() < r.height() - 1;
}

QPointF naStronieStrony(const Formularz& page, QPointF p) {
    const double s = SCROLLGRUBOSC();
    return {(p.x() - 1 + page.X) * page.pX / page.wX, (p.y() - 1 - s + page.Y) * page.pY / page.wY};
}

bool wPolu(QPointF u, const CPole& f) {
    return u.x() >= f._pos.x() && u.x() <= f._pos.x() + f._size.width() && u.y() >= f._pos.y() &&
           u.y() <= f._pos.y() + f._size.height();
}

void wskaznik(ZakladkaStrony* Zz, bool przeciaganie) {
    if (auto* w = dynamic_cast<QWidget*>(Zz)) {
        if (przeciaganie)
            w->setCursor(Qt::SizeAllCursor);
        else
            w->unsetCursor();
    }
}

// The change block after a mark set by a click, and the page when it asks for it.
void zmianaZnacznika(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    page.przerysuj = false;
    if (auto blok = page.Zmiana) blok(page.nr, page.aktPole, Z, nullptr);
    if (page.przerysuj) pageSession().obsluga->pokaz(page, Z, Zz, false);
}

bool wRamce(QPointF c, double x1, double y1, double x2, double y2) {
    return c.x() >= x1 && c.x() <= x2 && c.y() >= y1 && c.y() <= y2;
}

// The caret position under a click at distance d from the start of a plain text of field
// height h and width w (pixels), measured as the field's text is drawn.
int kursorWTekscie(const QString& tresc, double d, double h, double w, bool wPrawo, double& przesuniecie) {
    FontSpec font;
    font.height = h * 0.9;
    font.width = h / 3;
    if (w > 0) {
        for (double sz = std::floor(h / 3); sz >= 1; sz -= 1) {
            font.width = sz;
            if (measureWith(font, tresc).width() <= w) break;
        }
    }
    przesuniecie = wPrawo ? w - measureWith(font, tresc).width() : 0;
    d -= przesuniecie;
    for (int k = 1; k <= tresc.size(); ++k)
        if (d < measureWith(font, tresc.left(k)).right) return k;
    return int(tresc.size()) + 1;
}

} // namespace

bool MyszkaKlik(Formularz& page, QPointF& c, bool wPrawo, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    OknoFormularza& o = oknoFormularza();
    const double poprzedni = o.OstatniMyszkaKlik;
    o.OstatniMyszkaKlik = o.zegar ? o.zegar() : 0;
    CPole* f = page.pole(page.aktPole);
    if (!f) return true;
    // A click places the caret and drops a selection.
    page.PoleKotwica = 0;
    const double odstep = o.OstatniMyszkaKlik - poprzedni;
    if (odstep >= 0 && odstep < 0.3 && f->bWykonaj) {
        const StrazStrony straz(page);
        WykonajAktPole(page, Z, Zz);
        // The action may have closed the form and its pages with it.
        if (!straz.otwarta()) return false;
        f = page.pole(page.aktPole);
        if (!f) return true;
    }
    if (!f->editable && !trybEksperta()) return true;
    if (page.ilPole < 1) return true;
    if (sumatorOtwieralny(*f)) {
        otworzSumator(page, Z, Zz);
        return true;
    }
    if (f->typ < 0) return true;

    const QPointF rog(f->pos.x() * page.wX / page.pX - page.X, f->pos.y() * page.wY / page.pY - page.Y);
    const double szer = f->size.width() * page.wX / page.pX;
    const double h = f->size.height() * page.wY / page.pY;
    const double ox = rog.x(), oy = rog.y();

    switch (f->typ) {
    case 20: {
        const int dl = std::max(2, f->dl);
        bool trafiony = false;
        for (int k = 1; k <= dl; ++k) {
            const double srodek = ox + szer * (k - 1) / (dl - 1);
            if (!wRamce(c, srodek - 2.5 * h, oy - 2 * h, srodek + 2.5 * h, oy + 3 * h)) continue;
            const QString numer = QString::number(k);
            f->tresc = f->tresc == numer ? QStringLiteral("-1") : numer;
            trafiony = true;
        }
        if (trafiony) zmianaZnacznika(page, Z, Zz);
        return true;
    }
    case 22:
    case 23:
        if (f->typ == 23 || wRamce(c, ox - 2.5 * h, oy - 2 * h, ox + 2.5 * h, oy + 3 * h)) {
            f->tresc = f->wartosc().isZero() ? QStringLiteral("1") : QStringLiteral("0");
            zmianaZnacznika(page, Z, Zz);
        }
        return true;
    case 21:
        f->poptresc = QStringLiteral("a");
        f->poptrescwpisana = QStringLiteral("a");
        zmianaZnacznika(page, Z, Zz);
        return true;
    case 4:
    case 5:
        return true;
    default:
        break;
    }
    const int n = int(f->tresc.size());
    if (f->pola) {
        const double d = c.x() - ox;
        c.setX(d);
        const int komorek = std::max(1, f->dl);
        for (int k = 1; k <= komorek; ++k)
            if (d < szer * k / komorek) {
                page.PoleKursor = std::min(k, n + 1);
                return true;
            }
        page.PoleKursor = n + 1;
        return true;
    }
    double przesuniecie = 0;
    page.PoleKursor = kursorWTekscie(f->tresc, c.x() - ox, h, szer, wPrawo, przesuniecie);
    c.setX(c.x() - ox - przesuniecie);
    return true;
}

void ObslugaOkna::Myszka(Formularz& page, int rodzaj, QPointF p, TXGrupaZakladek* Z, ZakladkaStrony* Zz) {
    if (!Z || Z->Wybrana() != Zz) return;
    if (page.AktSum && page.FormSum) {
        Myszka(*page.FormSum, rodzaj, p, Z, Zz);
        return;
    }
    if (!wObszarzeStrony(p, Z)) return;
    const double s = SCROLLGRUBOSC();
    if (page.JestSum) {
        const Formularz* glowna = session().F.value(page.nrglowny - 1);
        if (glowna) p += QPointF(glowna->X - page.XX, glowna->Y - page.YY);
    }
    OknoFormularza& o = oknoFormularza();
    switch (rodzaj) {
    case 1: {
        if (page.JestSum) {
            const double x = p.x() - 1, y = p.y() - 1 - s;
            if (x < 0 || x > page.wXX || y < 0 || y > page.wYY) {
                Odznacz(page, page.aktPole, Z, Zz);
                auto& okno = static_cast<Sumator&>(page);
                Formularz* glowna = session().F.value(okno.nrglowny - 1);
                const int n = ZAKONCZSUMATOR(okno, Z, Zz);
                if (glowna) {
                    Zaznacz(*glowna, n, Z, Zz, false, std::nullopt, true);
                    pokaz(*glowna, Z, Z->Wybrana(), false);
                }
                return;
            }
        }
        const QPointF u = naStronieStrony(page, p);
        int m = 0;
        for (int i = 1; i <= page.ilPole; ++i)
            if (const CPole* f = page.pole(i); f && f->typ >= 0 && wPolu(u, *f)) m = i;
        const QPointF c(p.x() - 1, p.y() - 1 - s);
        const StrazStrony straz(page);
        if (m > 0 && m == page.aktPole) {
            QPointF k = c;
            if (!MyszkaKlik(page, k, false, Z, Zz)) return;
            if (!page.AktSum) pokazpole(page, Z, Zz, m, true);
        } else if (m > 0) {
            if (page.aktPole <= 0 || Odznacz(page, page.aktPole, Z, Zz)) Zaznacz(page, m, Z, Zz, true, c, true);
        } else if (page.aktPole > 0) {
            Odznacz(page, page.aktPole, Z, Zz);
        }
        // A field's action run by the click may have closed the form or opened another.
        if (!straz.otwarta()) return;
        break;
    }
    case 2:
        if (const CPole* f = page.pole(page.aktPole)) {
            if (!wPolu(naStronieStrony(page, p), *f)) Odznacz(page, page.aktPole, Z, Zz);
        }
        page.wcisniety = true;
        return;
    case 3:
        page.PosOst = page.Pos;
        page.Pos = p;
        if (!page.wcisniety) return;
        wskaznik(Zz, true);
        if (wObszarzeStrony(p, Z) && o.oScrH && o.oScrV) {
            {
                const QSignalBlocker h(o.oScrH.data());
                const QSignalBlocker v(o.oScrV.data());
                o.oScrH->setValue(o.oScrH->value() + int(std::lround(page.PosOst.x() - page.Pos.x())));
                o.oScrV->setValue(o.oScrV->value() - int(std::lround(page.PosOst.y() - page.Pos.y())));
            }
            pokaz(page, Z, Z->Wybrana(), false);
        } else {
            wskaznik(Zz, false);
            page.wcisniety = false;
        }
        return;
    default:
        break;
    }
    wskaznik(Zz, false);
    page.wcisniety = false;
}

} // namespace engine
