// Editing a focused field in place, key by key: which characters a field takes by its type,
// where they go, how the caret moves, what Backspace and Delete remove, and how choice marks
// change. Only the field's text and the caret change here; the page runs the change block and
// draws, as the result asks.
#pragma once

#include <QString>

namespace engine {

class CPole;

enum class SkutekEdycji {
    Nic,     // nothing changed, nothing to draw
    Pole,    // draw the field again
    Wybor,   // a choice mark changed: the change block, then the field
    WyborS21 // a text choice was marked changed: the change block, the field, then the page if asked
};

// The key `key` (a key code) on field `f` with the caret at `kursor` (1 before the first
// character, length + 1 after the last) and the selection's other end at `kotwica` (0: nothing
// selected). The caret is kept within the text. The selection keys act as in a line edit:
// Ctrl+A selects the text, Shift with Home, End, Left or Right stretches the selection, the
// same keys without Shift drop it, Backspace and Delete remove it, and a character typed
// replaces it (a character the field does not take leaves it as it was).
SkutekEdycji edytujPole(CPole& f, int& kursor, int& kotwica, int key);
// The same with nothing selected.
SkutekEdycji edytujPole(CPole& f, int& kursor, int key);

// The selected characters [od, do) as caret places; empty when none are.
struct Zaznaczenie {
    int od = 0;
    int doZnaku = 0;
    bool puste() const { return od >= doZnaku; }
};
Zaznaczenie zaznaczenie(const CPole& f, int kursor, int kotwica);

// Insert mode types the character before the caret; overwrite mode (digits and hyphens,
// dates, month-years) replaces the character at the caret.
bool trybNadpisywania(int typ);

// The text that typing `text` into the field, emptied first, would leave in it: the field's
// characters and length rules applied one character at a time.
QString wpisanyTekst(const CPole& f, const QString& text);

// Whether a text pasted into the field reads as typed. A number field refuses a text from which
// typing would drop anything but blanks ("-12.5" where no sign is taken, "1.234,56" or
// "12,345.67" with their thousands separators): dropping characters would make another amount.
// "1 234,56" is taken. Other fields take any text.
bool wklejeniePrzyjete(const CPole& f, const QString& text);

} // namespace engine
