// Sees every key press and focus change of the application: the set shortcuts Ctrl+N,
// Ctrl+O, Ctrl+S and Ctrl+P go to the document controller and the shown form's keyboard
// hook gets the key, in the edition's order; when the main window gains the focus the shown
// form's active field is focused again. The event then goes on to its target as usual.
#pragma once

#include <QObject>

namespace frame {

class ShortcutFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What one key code does: the controller's command and the form's keyboard hook, in the
// order the edition gives.
void handleKeyCode(int code);

} // namespace frame
