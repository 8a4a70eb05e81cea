// Working the shown form as the user does: clicks through the page containers of the form
// window's strip and keys to the widget with the input focus, through the application's key
// filter.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>

namespace testsupport {

inline engine::GrupaZakladek& pasekStron() {
    return *engine::oknoFormularza().grupa;
}

// A click on the page on display at a position of its container, y upwards.
inline void kliknij(QPointF p) {
    engine::GrupaZakladek& pasek = pasekStron();
    engine::KontenerStrony& k = *pasek.kontener(pasek.NumerWybranejZakladki());
    k.naLewyWcisniety(p);
    k.naLewyPuszczony(p);
    k.naKlik(p);
}

// Where a point of the page (page units) lies in its container, y upwards.
inline QPointF naEkranie(const engine::Formularz& p, QPointF u) {
    const double S = engine::SCROLLGRUBOSC();
    return {u.x() * p.wX / p.pX - p.X + 1, u.y() * p.wY / p.pY - p.Y + 1 + S};
}

inline QPointF srodekPola(const engine::Formularz& p, const engine::CPole& f) {
    return naEkranie(p, f._pos + QPointF(f._size.width() / 2, f._size.height() / 2));
}

// Clicks the field of position `pozycja` of the shown form as the user reaches it: its page
// shown, the page moved with its vertical bar (as the user drags it) so that the field stands
// 300 pixels above the foot of the view, then a click on the field.
inline void kliknijPozycje(int pozycja) {
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    ASSERT_NE(fd, nullptr);
    const engine::FormularzDanePole* p = fd->Sub(pozycja, 1);
    ASSERT_NE(p, nullptr);
    engine::Formularz* s = engine::session().F.value(p->nStrona - 1);
    ASSERT_NE(s, nullptr);
    engine::GrupaZakladek& pasek = pasekStron();
    if (pasek.NumerWybranejZakladki() != p->nStrona) {
        pasek.ustawAktywna(pasek.Zakladka(p->nStrona));
        s->Aktywuj(&pasek, pasek.Zakladka(p->nStrona));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    const engine::CPole& f = *s->pole(p->nPole);
    if (engine::SuwakFormularza* v = engine::oknoFormularza().oScrV) {
        const double Y = std::max(0.0, f._pos.y() * s->wY / s->pY - 300);
        v->setValue(int(std::lround(s->wY - v->pageStep() - Y)));
    }
    QCoreApplication::processEvents();
    kliknij(srodekPola(*s, f));
}

// A key as the keyboard sends it: to the widget with the input focus.
inline void klawisz(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* cel = QApplication::focusWidget();
    ASSERT_NE(cel, nullptr);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(cel, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(cel, &release);
}

// Text with the named keys <L> <R> <H> <E> <B> <D> <T> (Tab) <S> (Shift+Tab) <N> (Enter)
// <U> <W> (Up, Down) <X> (Esc) <V> (Ctrl+V) <C> (Ctrl+C) <A> (Ctrl+A), and with Shift <l> <r>
// <h> <e> (Left, Right, Home, End).
inline void pisz(const QString& tekst) {
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'<' && i + 2 < tekst.size() && tekst[i + 2] == u'>') {
            switch (tekst[i + 1].unicode()) {
            case 'L': klawisz(Qt::Key_Left); break;
            case 'R': klawisz(Qt::Key_Right); break;
            case 'H': klawisz(Qt::Key_Home); break;
            case 'E': klawisz(Qt::Key_End); break;
            case 'B': klawisz(Qt::Key_Backspace); break;
            case 'D': klawisz(Qt::Key_Delete); break;
            case 'T': klawisz(Qt::Key_Tab, QStringLiteral("\t")); break;
            case 'S': klawisz(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
            case 'N': klawisz(Qt::Key_Return, QStringLiteral("\r")); break;
            case 'U': klawisz(Qt::Key_Up); break;
            case 'W': klawisz(Qt::Key_Down); break;
            case 'X': klawisz(Qt::Key_Escape, QStringLiteral("\x1b")); break;
            case 'V': klawisz(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); break;
            case 'C': klawisz(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier); break;
            case 'A': klawisz(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier); break;
            case 'l': klawisz(Qt::Key_Left, {}, Qt::ShiftModifier); break;
            case 'r': klawisz(Qt::Key_Right, {}, Qt::ShiftModifier); break;
            case 'h': klawisz(Qt::Key_Home, {}, Qt::ShiftModifier); break;
            case 'e': klawisz(Qt::Key_End, {}, Qt::ShiftModifier); break;
            default: ADD_FAILURE() << "unknown key"; break;
            }
            i += 2;
            continue;
        }
        klawisz(tekst[i].toUpper().unicode(), QString(tekst[i]));
    }
}

// A position and the totals window type of the calculator a click on its field opens.
struct KalkulatorPozycji {
    int pozycja, okno;
};

// A click on each position's field (by `kliknijPozycje`) opens its calculator; Esc closes it.
template <class Kliknij>
void expectKalkulatory(Kliknij kliknijPozycje, std::initializer_list<KalkulatorPozycji> przypadki) {
    for (const KalkulatorPozycji& c : przypadki) {
        SCOPED_TRACE(c.pozycja);
        kliknijPozycje(c.pozycja);
        engine::Sumator* okno = engine::session().FSum;
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->TypSum, c.okno);
        pisz(QStringLiteral("<X>"));
        EXPECT_EQ(engine::session().FSum, nullptr);
    }
}

} // namespace testsupport
