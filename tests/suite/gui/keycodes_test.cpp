/*
 * Checks how the program turns Qt keystrokes into its own integer key codes, against one table of
 * cases. Characters give their Unicode number and Ctrl with a letter gives its place in the
 * alphabet. Named keys give 65536 plus a key number, with 131072 added for Shift and key::CtrlFlag
 * added for Ctrl. Strokes the program has no code for give 0. Each row goes once as separate parts
 * to key::fromKey and once packed in a QKeyEvent to key::fromEvent, so both entry points must
 * agree. Further tests pin the named constants and check key::isCharacter.
 */
#include "suite/gui/KeyCodes.h"

#include <QKeyEvent>
#include <QString>
#include <gtest/gtest.h>

namespace key = suite::key;

namespace {

// Short aliases keep each table row on one line; combining them with | yields
// Qt::KeyboardModifiers for the modifiers field.
constexpr auto NoMod = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;

// One keystroke as Qt reports it, plus the code the program must see. The text may be empty or
// differ from the key, as in the Ctrl+O and Ctrl+P rows, so the mapping cannot rely on it for Ctrl
// letters. A code of 0 means the stroke has no code.
struct Case {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int code;
};

// Numbers as the pages, dialogs and the main window test them.
const Case kCases[] = {
    // Ctrl with a letter: its place in the alphabet, whatever text the platform attaches.
    {"Ctrl+C", Qt::Key_C, Ctrl, "\x03", 3},
    {"Ctrl+N", Qt::Key_N, Ctrl, "\x0e", 14},
    {"Ctrl+O", Qt::Key_O, Ctrl, "o", 15},
    {"Ctrl+P", Qt::Key_P, Ctrl, "", 16},
    {"Ctrl+S", Qt::Key_S, Ctrl, "\x13", 19},
    {"Ctrl+Shift+S", Qt::Key_S, Ctrl | Shift, "\x13", 19},
    {"Ctrl+V", Qt::Key_V, Ctrl, "\x16", 22},
    {"Ctrl+Z", Qt::Key_Z, Ctrl, "\x1a", 26},
    // Characters.
    {"a", Qt::Key_A, NoMod, "a", 97},
    {"A", Qt::Key_A, Shift, "A", 65},
    {"space", Qt::Key_Space, NoMod, " ", 32},
    {"Shift+space", Qt::Key_Space, Shift, " ", 32},
    {"comma", Qt::Key_Comma, NoMod, ",", 44},
    {"minus", Qt::Key_Minus, NoMod, "-", 45},
    {"full stop", Qt::Key_Period, NoMod, ".", 46},
    {"0", Qt::Key_0, NoMod, "0", 48},
    {"9", Qt::Key_9, NoMod, "9", 57},
    {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 53},
    {"ą typed with AltGr as Ctrl+Alt", Qt::Key_A, Ctrl | Alt, "ą", 0x105},
    {"Ż typed with AltGr as group switch", 0x17B, Shift | Qt::GroupSwitchModifier, "Ż", 0x17B},
    {"euro", 0x20AC, NoMod, "€", 0x20AC},
    // Keys with control codes.
    {"Backspace", Qt::Key_Backspace, NoMod, "\b", 8},
    {"Tab", Qt::Key_Tab, NoMod, "\t", 9},
    {"Enter", Qt::Key_Return, NoMod, "\r", 13},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
    {"Esc", Qt::Key_Escape, NoMod, "\x1b", 27},
    {"Shift+Tab", Qt::Key_Backtab, Shift, "", 131081},
    {"Backtab without Shift flag", Qt::Key_Backtab, NoMod, "", 131081},
    // Other keys: 65536 plus the virtual-key number; Shift adds 131072.
    {"PgUp", Qt::Key_PageUp, NoMod, "", 65569},
    {"PgDn", Qt::Key_PageDown, NoMod, "", 65570},
    {"End", Qt::Key_End, NoMod, "", 65571},
    {"Home", Qt::Key_Home, NoMod, "", 65572},
    {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, "", 65572},
    {"Left", Qt::Key_Left, NoMod, "", 65573},
    {"Up", Qt::Key_Up, NoMod, "", 65574},
    {"Right", Qt::Key_Right, NoMod, "", 65575},
    {"Down", Qt::Key_Down, NoMod, "", 65576},
    {"Insert", Qt::Key_Insert, NoMod, "", 65581},
    {"Delete", Qt::Key_Delete, NoMod, "\x7f", 65582},
    {"Shift+Insert", Qt::Key_Insert, Shift, "", 196653},
    {"Shift+Left", Qt::Key_Left, Shift, "", 131072 + 65573},
    {"F1", Qt::Key_F1, NoMod, "", 65648},
    {"F2", Qt::Key_F2, NoMod, "", 65649},
    {"F3", Qt::Key_F3, NoMod, "", 65650},
    {"F4", Qt::Key_F4, NoMod, "", 65651},
    {"F5", Qt::Key_F5, NoMod, "", 65652},
    {"F10", Qt::Key_F10, NoMod, "", 65657},
    {"F12", Qt::Key_F12, NoMod, "", 65659},
    // Ctrl on a named key adds our own flag, so it never reads as the plain key.
    {"Ctrl+Left", Qt::Key_Left, Ctrl, "", key::CtrlFlag + 65573},
    {"Ctrl+Shift+End", Qt::Key_End, Ctrl | Shift, "", key::CtrlFlag + 131072 + 65571},
    {"Ctrl+Enter", Qt::Key_Return, Ctrl, "\r", key::CtrlFlag + 13},
    // No code.
    {"Alt+F4", Qt::Key_F4, Alt, "", 0},
    {"Alt+x", Qt::Key_X, Alt, "x", 0},
    {"Ctrl+1", Qt::Key_1, Ctrl, "1", 0},
    {"Ctrl+space", Qt::Key_Space, Ctrl, " ", 0},
    {"Shift alone", Qt::Key_Shift, Shift, "", 0},
    {"F13", Qt::Key_F13, NoMod, "", 0},
    {"Print", Qt::Key_Print, NoMod, "", 0},
    {"character outside the basic plane", Qt::Key_unknown, NoMod, "😀", 0},
    {"two characters from a dead key", Qt::Key_A, NoMod, "^a", 0},
    {"stray control text", Qt::Key_unknown, NoMod, "\x01", 0},
};

} // namespace

// EXPECT_EQ keeps the loop going after a mismatch, and the streamed label names each failing row,
// so one wrong mapping does not hide the others.
TEST(KeyCodes, KeystrokesGiveTheProgramsCodes) {
    for (const Case& c : kCases)
        EXPECT_EQ(key::fromKey(c.qtKey, c.modifiers, c.text), c.code) << c.what;
}

// The event carries the same key, modifiers and text as the row, so any difference from the
// previous test comes from how fromEvent reads the event, not from the data.
TEST(KeyCodes, EventGivesTheSameCodeAsItsParts) {
    for (const Case& c : kCases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
        EXPECT_EQ(key::fromEvent(event), c.code) << c.what;
    }
}

// Pins the public constants to the numbers compared elsewhere. For example, key::ShiftInsert is
// 131072 + 65536 + 45 = 196653, and key::ctrl('N') is 14, the place of N in the alphabet.
TEST(KeyCodes, NamedCodesHaveTheDocumentedNumbers) {
    const std::pair<int, int> named[] = {
        {key::CtrlC, 3},    {key::Backspace, 8},  {key::Tab, 9},           {key::Enter, 13},
        {key::CtrlN, 14},   {key::CtrlO, 15},     {key::CtrlP, 16},        {key::CtrlS, 19},
        {key::CtrlV, 22},   {key::Esc, 27},       {key::Space, 32},        {key::End, 65571},
        {key::Home, 65572}, {key::Left, 65573},   {key::Up, 65574},        {key::Right, 65575},
        {key::Down, 65576}, {key::Delete, 65582}, {key::ShiftTab, 131081}, {key::ShiftInsert, 196653},
        {key::F1, 65648},   {key::F2, 65649},     {key::F5, 65652},        {key::F10, 65657},
        {key::F12, 65659},  {key::ctrl('N'), 14}, {key::ctrl('S'), 19},
    };
    for (const auto& [constant, number] : named)
        EXPECT_EQ(constant, number);
}

// Only printable characters count. 31 and 127 are control codes and 0xD800 is a surrogate half, so
// all three are rejected, as are named-key and Ctrl codes such as key::Home and key::CtrlS.
TEST(KeyCodes, CharacterCodesAreTellable) {
    const std::pair<int, bool> cases[] = {
        {32, true},   {'a', true},     {0x105, true},      {0x20AC, true},         {31, false},
        {127, false}, {0xD800, false}, {key::Home, false}, {key::ShiftTab, false}, {key::CtrlS, false},
        {0, false},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(key::isCharacter(code), character) << code;
}
