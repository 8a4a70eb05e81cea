// Painting of a page: the whole page into the page bitmap and onto the window or the printer,
// the changed fields only, and one field refreshed on the window.
#include "forms/engine/page/Formularz.h"

#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"

namespace engine {

namespace {

// Rectangle from two corners in y-up coordinates.
QRectF rect(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

QPointF upperRight(QPointF pos, QSizeF size) {
    // Far corner, inclusive: pos (10, 20) with size (100, 50) gives (109, 69).
    return {pos.x() + size.width() - 1, pos.y() + size.height() - 1};
}

long focusColour(const CPole& f) {
    // The first matching test wins, so a field with bWykonaj set gets that colour even when it is
    // not editable.
    if (f.bWykonaj) return kolor::Zielony;
    if (!f.editable) return kolor::Rozowy;
    if (f.sumator > 0 && !f.blokujSumator) return kolor::Czerwony;
    return kolor::Cyjan;
}

void copy(DrawTarget* from, DrawTarget* to, const QRectF& source, const QRectF& target) {
    if (!from || !to) return;
    // Nothing is copied unless the source target has an image; the source rectangle of that image
    // goes to the target rectangle.
    if (const QImage* image = from->image()) to->copyImage(*image, source, target);
}

} // namespace

bool Formularz::Rysuj(DrawTarget* pagePS, DrawTarget* targetPS, bool print, bool clear, QPointF position,
                      QSizeF size, bool full, bool totals) {
    PageSession& session = pageSession();
    // s is a margin kept along one edge of the window and added to the y offset of every window
    // copy.
    const double s = SCROLLGRUBOSC();

    // The form area around the page.
    if (!print && !session.oBitmapBackground.isNull() && targetPS && strip_) {
        // On screen only, with a background bitmap and a strip: parts of the window beyond the
        // page are copied from the background at the same coordinates.
        const QSize real = strip_->RealSize();
        const double rw = real.width(), rh = real.height();
        const QImage& bg = session.oBitmapBackground;
        // The area to the right of the page is copied only when the window is more than s + 2
        // wider than the page; the area below is copied on the same test for height.
        if (rw - s - 2 > wX)
            targetPS->copyImage(bg, rect(wX + 1, 1 + s, rw - s - 1, rh - 1),
                                rect(wX + 1, 1 + s, rw - s - 1, rh - 1));
        if (rh - s - 2 > wY)
            targetPS->copyImage(bg, rect(1, wY + 1 + s, rw - s - 1, rh - 1),
                                rect(1, wY + 1 + s, rw - s - 1, rh - 1));
        // The s-sized corner at the top right is copied every time.
        targetPS->copyImage(bg, rect(rw - s, 0, rw, s), rect(rw - s, 0, rw, s));
    }

    auto windowCopy = [&] {
        double w = size.width(), h = size.height();
        // The copy is clamped to the page: a window more than s + 2 larger than the page copies
        // only wX + 1 + s by wY + 1 + s. The bitmap is read from the scroll offset X, Y and placed
        // one unit in from position, with s more on y.
        if (size.width() - 2 - s >= wX) w = wX + 1 + s;
        if (size.height() - 2 - s >= wY) h = wY + 1 + s;
        copy(pagePS, targetPS, rect(X, Y, X + w - 2 - s, Y + h - 2 - s),
             rect(position.x() + 1, position.y() + 1 + s, position.x() + w - 1 - s, position.y() + h - 1));
    };

    // A window paint during a print job shows the bitmap as it is.
    if (session.WTrakcieDrukowania && !print) {
        // This is the only path on which Rysuj returns false.
        windowCopy();
        return false;
    }
    if (!print && clear && targetPS) targetPS->setColors(kolor::Niebieski, kolor::Bialy);
    // A totals paint is always a full paint.
    if (totals) full = true;

    auto saveTarget = [&] {
        if (!targetPS) return;
        // The target's mapping is kept in PSPageSize and PSViewport, and restoreTarget puts it
        // back after the fields are drawn with changed X, Y, wX and wY.
        const Mapping m = targetPS->mapping();
        PSPageSize = m.pageSize;
        PSViewport = m.viewport;
    };
    auto restoreTarget = [&](double savedW, double savedH) {
        // X and Y come back from oX and oY, which each branch sets before it changes them.
        X = oX;
        Y = oY;
        wX = savedW;
        wY = savedH;
        if (targetPS) targetPS->setMapping({PSPageSize, PSViewport});
    };
    auto compositeTotals = [&] {
        // The totals page draws into its own bitmap from its own origin. Its nested call, with
        // totals set, draws in full, does not composite again, and copies that bitmap onto this
        // page's bitmap at XX, YY, wXX by wYY.
        FormSum->X = 0;
        FormSum->Y = 0;
        FormSum->Rysuj(formBitmaps().oFormSum(), pagePS, false, false, {FormSum->XX, FormSum->YY},
                       {FormSum->wXX, FormSum->wYY}, full, true);
    };

    if (full) {
        saveTarget();
        // With JestSum set, X and Y are zeroed before they are saved, so they are still zero after
        // the paint.
        if (JestSum) X = Y = 0;
        oX = X;
        oY = Y;
        const double savedW = wX, savedH = wY;
        if (print) {
            oPSForm = targetPS;
            X = position.x();
            Y = position.y();
            // With a page of pX 2100 and pY 2970 (ratio about 0.707) and an area of 1000 by 1000,
            // the ratio 1 exceeds 0.707 × 1.2, so wX becomes 1000 × 2100 / 2970, about 707.
            wX = size.width();
            wY = size.height();
            // Keep the page's proportions unless the area is already close to them.
            if (wX / wY > (pX / pY) * 1.2)
                wX = wY * pX / pY;
            else if (wX / wY < (pX / pY) * 0.833)
                wY = wX * pY / pX;
            // The paper form's outer margin falls before the printable origin.
            X = 165 * wX / pX + position.x();
            // The margins are 165 and 200 page units of offset and 335 and 350 of extra size,
            // scaled by device units per page unit; wX 707 with pX 2100 adds about 56 to X and
            // about 113 to wX.
            wX = wX + 335 * wX / pX;
            Y = 200 * wY / pY + position.y();
            wY = wY + 350 * wY / pY;
            // No field is drawn focused on paper.
            aktPole = 0;
        } else {
            oPSForm = pagePS;
            // The page bitmap maps wX by wY onto itself, and fields are drawn from its origin.
            if (pagePS) pagePS->setMapping({QSizeF(wX, wY), QRectF(0, 0, wX, wY)});
            X = 0;
            Y = 0;
            if (clear && pagePS) {
                pagePS->setColors(kolor::Tlo, kolor::Tlo);
                pagePS->box({0, 0}, {wX, wY}, BoxMode::Filled);
            }
        }
        // The background callback, when set, runs before the fields so that they paint over it.
        if (Tlo) Tlo(*this);
        for (int i = 1; i <= ilPole; ++i) {
            const CPole* f = pole(i);
            // A print leaves out fields whose lDrukuj is false; a null field still goes to
            // RysujPoleEx, which records it as missing.
            if (!print || !f || f->lDrukuj) RysujPoleEx(i, aktPole == i, false);
        }
        // The totals page is composited after the fields, on screen only and not from inside a
        // totals paint.
        if (AktSum && FormSum && !totals && !print) compositeTotals();
        restoreTarget(savedW, savedH);
    } else if (AktSum && FormSum && !totals && !print) {
        saveTarget();
        oX = X;
        oY = Y;
        const double savedW = wX, savedH = wY;
        oPSForm = pagePS;
        if (pagePS) pagePS->setMapping({QSizeF(wX, wY), QRectF(0, 0, wX, wY)});
        X = 0;
        Y = 0;
        compositeTotals();
        restoreTarget(savedW, savedH);
    }

    // A screen paint then copies the page bitmap to the window, and a totals paint copies its
    // whole bitmap to its target at position; a print copies nothing, having drawn straight onto
    // the printer.
    if (!print && !totals)
        windowCopy();
    else if (totals)
        copy(pagePS, targetPS, rect(0, 0, size.width(), size.height()),
             rect(position.x(), position.y(), size.width() + position.x(), size.height() + position.y()));
    return true;
}

bool Formularz::PrzerysujPola(bool markOnly, int fieldAlways, bool anyTab) {
    // Nothing is redrawn while printing.
    if (pageSession().WTrakcieDrukowania) return false;
    // A page whose tab is not the selected one counts as done without drawing, unless anyTab is
    // set.
    if (nr > 0 && strip_ && !anyTab && strip_->Wybrana() != strip_->Zakladka(nr)) return true;
    przerysuj = true;
    // markOnly only sets przerysuj and leaves the drawing for later.
    if (markOnly) return true;
    FormBegin();
    for (int i = 1; i <= ilPole; ++i) {
        CPole* f = pole(i);
        if (!f) continue;
        const QString shown = f->TrescWidoczna();
        // A field is redrawn, background first, only when its visible text differs from the text
        // recorded at the last call, or when it is fieldAlways.
        if (shown != f->poptresc || i == fieldAlways) RysujPoleEx(i, false, true);
        // Recorded for every field, drawn or not, so the next call redraws only what changes after
        // this one.
        f->poptresc = shown;
        f->poptrescwpisana = f->trescwpisana();
    }
    FormEnd();
    return true;
}

void Formularz::PrzerysujPole(int n) {
    // Without a bPrzerysujPole callback nothing happens.
    if (bPrzerysujPole) bPrzerysujPole(n);
}

void Formularz::RysujPoleEx(int n, bool focused, bool background) {
    // Numbers outside 1 to ilPole are ignored.
    if (n < 1 || n > ilPole) return;
    const CPole* f = pole(n);
    if (!f) {
        zanotujBrakPola(n);
        return;
    }
    const QPointF inner = f->pos;
    const QPointF innerTop = upperRight(f->pos, f->size);
    const QPointF outer = f->_pos;
    const QPointF outerTop = upperRight(f->_pos, f->_size);
    // Fields of types -1 to 19 fill their inner box, and type 23 fills its outer box. Every field
    // then gets its outer box outlined in its background colour, the same rectangle that RysujPole
    // outlines in the focus colour.
    if (background) {
        if (f->typ >= -1 && f->typ < 20) ProstW(inner, innerTop, f->kolorTla);
        if (f->typ == 23) ProstW(outer, outerTop, f->kolorTla);
        ProstK(outer, outerTop, f->kolorTla);
    }
    // Types below -1 get only the background.
    if (f->typ < -1) return;

    // A focused field is edited only if it is editable or expert mode is on; only then does it get
    // a caret and a selection, and a caret of 0 draws none in the combs.
    const bool editing = focused && (f->editable || trybEksperta());
    const int caret = editing ? PoleKursor : 0;
    const Zaznaczenie z = editing ? zaznaczenie(*f, PoleKursor, PoleKotwica) : Zaznaczenie{};
    const Zaznaczone komorki = z.puste() ? Zaznaczone{} : Zaznaczone{z.od, z.doZnaku};
    const double w = f->size.width();
    const double h = f->size.height();
    const QString shown = f->TrescWidoczna();
    // Choice types 20 to 23 and comb types 4 and 5 draw themselves and end here; the choice types
    // take no caret.
    switch (f->typ) {
    case 20:
        Wybor(inner, f->size, shown, f->dl);
        return;
    case 23:
        WyborNP(inner, w, h, shown, f->aNiepotrzebneSkreslic, f->editable);
        return;
    case 22:
        WyborO(inner, f->size, shown);
        return;
    case 21:
        WyborS(inner, w, h, shown, f->dl);
        return;
    case 5:
        TekstDataM(inner, w, h, shown, caret, false, komorki);
        return;
    case 4:
        TekstData(inner, w, h, shown, caret, false, komorki);
        return;
    default:
        break;
    }
    // Any other field with pola set draws as a comb of dl cells.
    if (f->pola) {
        TekstPola(inner, w, h, shown, f->dl, caret, false, komorki);
        return;
    }
    // Plain text is right-aligned only when it is not being edited and typ is above 0. While it is
    // being edited it is left-aligned and written through Pisz with the caret position.
    if (editing && !z.puste())
        // In the drawn text the caret stands before the selection or after it.
        TekstZaznaczony(inner, w, h, f->Pisz(PoleKursor), PoleKursor == z.od ? z.od : z.od - 1, z.doZnaku - z.od);
    else if (editing)
        Tekst(inner, w, h, f->Pisz(PoleKursor), false);
    else
        Tekst(inner, w, h, f->Pisz(0), f->typ > 0);
}

void Formularz::RysujPole(DrawTarget* bitmapPS, DrawTarget* targetPS, QPointF offset, QSizeF visible, int n,
                          bool focused, bool totals) {
    const CPole* f = pole(n);
    if (!f) return;
    // The target's mapping is saved before drawing and restored at the end; PSPageSize and
    // PSViewport take it too, and stay at their defaults when there is no target.
    Mapping saved;
    if (targetPS) saved = targetPS->mapping();
    PSPageSize = saved.pageSize;
    PSViewport = saved.viewport;
    wskazBitmape(bitmapPS);

    const QPointF outer = f->_pos;
    const QPointF outerTop = upperRight(f->_pos, f->_size);
    // Choice types 20, 22 and 23 get no inner fill; type 23 fills its outer box instead.
    if (f->typ != 20 && f->typ != 22 && f->typ != 23)
        ProstW(f->pos, upperRight(f->pos, f->size), f->kolorTla);
    if (f->typ == 23) ProstW(outer, outerTop, f->kolorTla);
    // The outer outline is drawn in the focus colour when focused and in the background colour
    // otherwise; RysujPoleEx then draws the content without the background.
    ProstK(outer, outerTop, focused ? focusColour(*f) : f->kolorTla);
    RysujPoleEx(n, focused, false);

    if (!totals) {
        // Back to the saved scroll offset before the field's corners are converted for the window
        // copy.
        X = oX;
        Y = oY;
        QPointF l = doUrzadzenia(f->_pos);
        QPointF u = doUrzadzenia(f->_pos + QPointF(f->_size.width(), f->_size.height()));
        const double s = SCROLLGRUBOSC();
        const double xl = visible.width() - 2 - s;
        const double yl = visible.height() - 2 - s;
        // A field wholly outside the visible area (the window less s + 2 on each axis) is not
        // copied; otherwise the copy is clamped to that area, and u moves one unit out so that the
        // far edge is included.
        if (l.x() <= xl && l.y() <= yl && u.x() > 0 && u.y() > 0) {
            if (u.x() >= xl) u.setX(xl - 1);
            if (u.y() >= yl) u.setY(yl - 1);
            if (l.x() < 0) l.setX(0);
            if (l.y() < 0) l.setY(0);
            u += QPointF(1, 1);
            // Read from the bitmap at the scroll offset and placed as in Rysuj: one unit in, s
            // more on y, plus offset.
            copy(bitmapPS, targetPS, rect(l.x() + X, l.y() + Y, u.x() + X, u.y() + Y),
                 rect(l.x() + 1 + offset.x(), l.y() + 1 + s + offset.y(), u.x() + 1 + offset.x(),
                      u.y() + 1 + s + offset.y()));
        }
    } else {
        // A totals paint copies the whole visible area without clipping.
        copy(bitmapPS, targetPS, rect(0, 0, visible.width(), visible.height()),
             rect(offset.x(), offset.y(), visible.width() + offset.x(), visible.height() + offset.y()));
    }
    if (targetPS) targetPS->setMapping(saved);
}

} // namespace engine
