#include "frame/ShortcutFilter.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/PageSession.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "suite/gui/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>

namespace frame {

void handleKeyCode(int code) {
    if (document::Serializator* s = context().Serializator) {
        switch (code) {
        case suite::key::CtrlN: s->Nowy(); break;
        case suite::key::CtrlO: s->Otworz(); break;
        case suite::key::CtrlS: s->Zapisz(); break;
        case suite::key::CtrlP: s->Drukuj(); break;
        default: break;
        }
    }
    engine::FormSession& fs = engine::session();
    // A copy: the hook may replace itself while it runs (a message moves the focus).
    if (fs.JestFormularz && fs.ObslugaKlawiatury) {
        const std::function<void(int)> hook = fs.ObslugaKlawiatury;
        hook(code);
    }
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key press travels up the parents of its target; act on its first delivery only.
        auto* w = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w == focus : w->isWindow())
            handleKeyCode(suite::key::fromEvent(*static_cast<QKeyEvent*>(event)));
    } else if (event->type() == QEvent::WindowActivate && watched == context().GOkno) {
        engine::FormSession& fs = engine::session();
        std::function<void()>& refocus = engine::pageSession().GOknoNaFocus;
        if (fs.JestFormularz && refocus) {
            fs.TylkoUstawFocus = true;
            refocus();
        }
    }
    return false;
}

} // namespace frame
