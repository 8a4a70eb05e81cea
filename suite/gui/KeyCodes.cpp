/*
 * Turns a Qt key, its modifiers and its text into one code. Ctrl with a letter is tried first,
 * then named keys with Shift and Ctrl flags, then a single printable character from the text.
 * Anything else gives None.
 */
#include "suite/gui/KeyCodes.h"

#include <QChar>
#include <QKeyEvent>

namespace suite::key {
namespace {

// Keys with a code of their own (the character keys come from the event's text).
int namedKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Escape:
        return Esc;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_End:
        return End;
    case Qt::Key_Home:
        return Home;
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_Insert:
        return Insert;
    case Qt::Key_Delete:
        return Delete;
    default:
        break;
    }
    // Qt numbers F1 to F12 in a row, so Qt::Key_F5 gives F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return F1 + (qtKey - Qt::Key_F1);
    return None;
}

} // namespace

int fromKey(int qtKey, Qt::KeyboardModifiers modifiers, QStringView text) {
    const bool ctrlHeld = modifiers.testFlag(Qt::ControlModifier);
    const bool altHeld = modifiers.testFlag(Qt::AltModifier);
    // Ctrl with Alt is read as AltGr.
    const bool altGr = ctrlHeld && altHeld;
    const bool ctrlOnly = ctrlHeld && !altHeld;

    // Shift is not tested: Ctrl+N and Ctrl+Shift+N both give Key_N - Key_A + 1 = 14.
    if (ctrlOnly && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey - Qt::Key_A + 1;

    if (const int named = namedKey(qtKey); named != None) {
        // Alt, AltGr included, with a named key gives None.
        if (altHeld) return None;
        int code = named;
        // Qt reports Shift+Tab as Backtab, with or without the Shift flag.
        if (modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab) code += ShiftFlag;
        if (ctrlHeld) code += CtrlFlag;
        return code;
    }

    // Only AltGr among the Ctrl and Alt cases goes on to the text.
    if ((ctrlHeld || altHeld) && !altGr) return None;
    // Empty text or text of two or more units (a surrogate pair, say) gives None.
    if (text.size() != 1) return None;
    const int code = text.front().unicode();
    return isCharacter(code) ? code : None;
}

int fromEvent(const QKeyEvent& event) {
    return fromKey(event.key(), event.modifiers(), event.text());
}

bool isCharacter(int code) {
    return code >= Space && code < Extended && QChar(char16_t(code)).isPrint();
}

} // namespace suite::key
