// Key codes: every keystroke becomes one number, which the form pages, dialogs and the main
// window's shortcuts test.
// - A character gives its code: Unicode, so Polish letters come through as themselves (only the
//   basic plane; other characters give no code, their numbers would clash with the keys below).
// - Ctrl with a letter A to Z gives the letter's place in the alphabet (Ctrl+N 14), Shift or not.
// - Backspace, Tab, Enter and Esc give their control codes (8, 9, 13, 27).
// - Other keys give Extended plus the key's Windows virtual-key number (Home 65572, F1 65648).
// - On the keys of the last two groups Shift adds ShiftFlag (Shift+Tab 131081, Shift+Insert
//   196653) and Ctrl adds CtrlFlag. CtrlFlag is a value of our own, chosen as the next free bit,
//   so that Ctrl+arrow and the like never read as the plain key.
// Alt combinations, Ctrl with anything but a letter or a named key, and keys with no code here
// give None. Ctrl+Alt counts as AltGr, which types characters on Polish keyboards.
#pragma once

#include <QStringView>
#include <Qt>

class QKeyEvent;

namespace suite::key {

constexpr int None = 0;
constexpr int Extended = 65536;
constexpr int ShiftFlag = 131072;
constexpr int CtrlFlag = 262144;

constexpr int CtrlC = 3;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int CtrlN = 14;
constexpr int CtrlO = 15;
constexpr int CtrlP = 16;
constexpr int CtrlS = 19;
constexpr int CtrlV = 22;
constexpr int Esc = 27;
constexpr int Space = 32;

constexpr int PageUp = Extended + 0x21;
constexpr int PageDown = Extended + 0x22;
constexpr int End = Extended + 0x23;
constexpr int Home = Extended + 0x24;
constexpr int Left = Extended + 0x25;
constexpr int Up = Extended + 0x26;
constexpr int Right = Extended + 0x27;
constexpr int Down = Extended + 0x28;
constexpr int Insert = Extended + 0x2D;
constexpr int Delete = Extended + 0x2E;
constexpr int F1 = Extended + 0x70;
constexpr int F2 = F1 + 1;
constexpr int F3 = F1 + 2;
constexpr int F4 = F1 + 3;
constexpr int F5 = F1 + 4;
constexpr int F6 = F1 + 5;
constexpr int F7 = F1 + 6;
constexpr int F8 = F1 + 7;
constexpr int F9 = F1 + 8;
constexpr int F10 = F1 + 9;
constexpr int F11 = F1 + 10;
constexpr int F12 = F1 + 11;

constexpr int ShiftTab = ShiftFlag + Tab;
constexpr int ShiftInsert = ShiftFlag + Insert;

// Code of Ctrl with a letter 'A' to 'Z'.
constexpr int ctrl(char letter) {
    return letter - 'A' + 1;
}

// The code of a keystroke given as Qt reports it.
int fromKey(int qtKey, Qt::KeyboardModifiers modifiers, QStringView text);
int fromEvent(const QKeyEvent& event);

// True when the code stands for a printable character; the character is QChar(code).
bool isCharacter(int code);

} // namespace suite::key
