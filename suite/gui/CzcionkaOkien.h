// The windows' font, chosen by the program rather than by the machine's font configuration, so
// that a window lays out the same wherever it runs: Liberation Sans (Debian fonts-liberation2,
// in the install list) at 9 points, the size Qt gives widgets where no desktop sets one.
// Header only: the test programs that show windows set it too, whatever they link.
#pragma once

#include <QApplication>
#include <QFont>

namespace suite {

inline QFont czcionkaOkien() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    return f;
}

// Makes it the font of every window made from now on; call it before the first. On a machine
// without the family Qt shows a substitute.
inline void ustawCzcionkeOkien() {
    QApplication::setFont(czcionkaOkien());
}

} // namespace suite
