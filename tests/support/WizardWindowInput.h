// A wizard in its Qt window worked as the user works it: the mouse at a point of the window,
// the keys to the widget with the input focus, and time let pass.
#pragma once

#include "suite/gui/Kreator.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// A key pressed and let go, to the widget with the input focus; the key may close that widget's
// window, and the release goes where the focus is then.
inline void nacisnij(int klawisz, const QString& tekst = {}) {
    QPointer<QWidget> cel = QApplication::focusWidget();
    ASSERT_NE(cel, nullptr);
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QApplication::sendEvent(cel, &wcisniety);
    if (QWidget* teraz = QApplication::focusWidget()) {
        QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
        QApplication::sendEvent(teraz, &puszczony);
    }
}

// Letters and digits typed one key after another.
inline void wpisz(const QString& tekst) {
    for (QChar c : tekst) {
        const char16_t u = c.toUpper().unicode();
        const int klawisz = u >= u'0' && u <= u'9'   ? Qt::Key_0 + (u - u'0')
                            : u >= u'A' && u <= u'Z' ? Qt::Key_A + (u - u'A')
                                                     : Qt::Key_unknown;
        nacisnij(klawisz, QString(c));
    }
}

// A left click (or a double click) at `gdzie` of the window `okno`, to the widget that is there.
inline void kliknijWOknie(QWidget& okno, QPoint gdzie, bool podwojnie = false) {
    QWidget* cel = okno.childAt(gdzie);
    if (!cel) cel = &okno;
    const QPointF u = cel->mapFrom(&okno, gdzie);
    const QPointF g = okno.mapToGlobal(QPointF(gdzie));
    const auto wyslij = [&](QEvent::Type t, Qt::MouseButtons wcisniete) {
        QMouseEvent e(t, u, g, Qt::LeftButton, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(cel, &e);
    };
    wyslij(QEvent::MouseButtonPress, Qt::LeftButton);
    wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    if (podwojnie) {
        wyslij(QEvent::MouseButtonDblClick, Qt::LeftButton);
        wyslij(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// A click in the middle of a widget shown in `okno`.
inline void kliknijWidget(QWidget& okno, const QWidget& w, bool podwojnie = false) {
    kliknijWOknie(okno, w.mapTo(&okno, w.rect().center()), podwojnie);
}

// The first widget of type T in `okno` (the wizards' widgets carry no meta object of their own,
// so the type is checked by dynamic_cast), or null.
template <class T> T* widgetOkna(QWidget& okno) {
    for (QWidget* w : okno.findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w)) return t;
    return nullptr;
}

// The window's button whose caption is `napis`, or null.
inline QPushButton* przyciskOkna(QWidget& okno, const QString& napis) {
    for (QPushButton* b : okno.findChildren<QPushButton*>())
        if (b->text() == napis && b->isVisible()) return b;
    return nullptr;
}

// Lets the program run until `warunek` holds or `ms` pass; whether it holds.
inline bool czekajAz(const std::function<bool()>& warunek, int ms) {
    QDeadlineTimer koniec(ms);
    while (!warunek() && !koniec.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return warunek();
}

// Waits for the window just shown to become the active one, where the keys go.
inline void aktywne(QWidget& okno) {
    if (!czekajAz([&okno] { return okno.isActiveWindow(); }, 1000)) okno.activateWindow();
    EXPECT_TRUE(czekajAz([&okno] { return okno.isActiveWindow(); }, 1000));
}

// Runs `k` in the Qt wizard window; `ruchy` gets the window once it is up and works it. A
// wizard still open afterwards is closed as with the window's close box.
inline void wOknieKreatora(suite::Kreator& k, const std::function<void(QDialog&)>& ruchy) {
    auto poprzednie = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    QObject kontekst;
    QTimer::singleShot(0, &kontekst, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no wizard window";
            return;
        }
        aktywne(*d);
        ruchy(*d);
        if (k.otwarty() && QApplication::activeModalWidget() == d) d->reject();
    });
    k.uruchom();
    suite::setOknoKreatora(std::move(poprzednie));
}

} // namespace testsupport
