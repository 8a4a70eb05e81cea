#include "frame/ShortcutFilter.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/PageStrip.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "suite/Edition.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>

namespace frame {

void handleKeyCode(int code) {
    const auto shortcuts = [code] {
        suite::chronione([code] {
            if (document::Serializator* s = context().Serializator) {
                switch (code) {
                case suite::key::CtrlN: s->Nowy(); break;
                case suite::key::CtrlO: s->Otworz(); break;
                case suite::key::CtrlS: s->Zapisz(); break;
                case suite::key::CtrlP: s->Drukuj(); break;
                default: break;
                }
            }
        });
    };
    const auto formHook = [code] {
        engine::FormSession& fs = engine::session();
        // A copy: the hook may replace itself while it runs (a message moves the focus).
        if (fs.JestFormularz && fs.ObslugaKlawiatury) {
            const std::function<void(int)> hook = fs.ObslugaKlawiatury;
            suite::chronione([&] { hook(code); });
        }
    };
    const suite::Edition* e = context().edition;
    if (e && e->frameBehaviour.formKeysFirst) {
        formHook();
        shortcuts();
    } else {
        shortcuts();
        formHook();
    }
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Keys of a dialog or any other window belong to it, not to the main window's loop.
        QWidget* main = context().GOkno;
        if (!main || w->window() != main) return false;
        // A key press travels up the parents of its target; act on its first delivery only.
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w == focus : w->isWindow())
            handleKeyCode(suite::key::fromEvent(*static_cast<QKeyEvent*>(event)));
    } else if (event->type() == QEvent::WindowActivate && watched == context().GOkno) {
        engine::FormSession& fs = engine::session();
        // The page on display is focused again, whichever page was built last.
        engine::ZakladkaStrony* tab = fs.ZFormularz ? fs.ZFormularz->Wybrana() : nullptr;
        if (fs.JestFormularz && tab && tab->naFocus) {
            fs.TylkoUstawFocus = true;
            const std::function<void()> refocus = tab->naFocus;
            suite::chronione(refocus);
            // Cleared by the page's block; never left over for the next page switch.
            fs.TylkoUstawFocus = false;
        }
    }
    return false;
}

} // namespace frame
