/*
 * Applies one key to a field's text, caret and selection anchor, and returns what the page must
 * redraw. edytujPole first clamps the caret and resolves the selection through zaznaczenie. For
 * types below 20 it then handles the selection keys, and when a selection exists it removes it or
 * replaces it with a character through wpisz. Otherwise it handles choice marks for types 20 to
 * 23, plain typing through wpisz, caret movement, and Backspace and Delete. Overwrite types put
 * blanks in place of removed characters instead of shortening the text. wpisanyTekst replays a
 * text through edytujPole on a copy, and wklejeniePrzyjete uses that replay to judge a paste.
 */
#include "forms/engine/page/FieldEditing.h"

#include "forms/engine/page/CPole.h"
#include "suite/gui/KeyCodes.h"

#include <algorithm>

namespace engine {

namespace {

// Key codes are Unicode here, so Polish letters count as printable too.
bool drukowalny(int key) {
    return suite::key::isCharacter(key);
}

bool cyfra(int key) {
    return key >= '0' && key <= '9';
}

bool wyborDwustanowy(int typ) {
    return typ == 22 || typ == 23;
}

// Types 20, 22 and 23 move no caret: Left and Right change the mark.
bool znacznik(int typ) {
    return typ == 20 || wyborDwustanowy(typ);
}

void przelacz(CPole& f) {
    // A zero value becomes "1" and any other value becomes "0", so the text is always left as one
    // of the two.
    f.tresc = f.wartosc().isZero() ? QStringLiteral("1") : QStringLiteral("0");
}

enum class Wpisanie {
    Zatrzymane, // the length rule stopped the key before anything
    Odrzucone,  // not a character the field takes
    Wpisane
};

// Typing one printable character.
Wpisanie wpisz(CPole& f, int& k, int key) {
    QString& t = f.tresc;
    const int typ = f.typ;
    const int n = int(t.size());
    // Only a full text stops the key here, and dl below 1 means no limit. Overwrite types always
    // pass because they replace rather than grow; they are cut to dl afterwards.
    if (!(n < f.dl || f.dl < 1 || trybNadpisywania(typ))) return Wpisanie::Zatrzymane;
    bool przyjety = true;
    QChar c{char16_t(key)};
    // Types 1 to 7 and 9 to 19 take digits only, with the exceptions below. Other types below 20
    // take any printable character.
    if ((typ >= 1 && typ <= 7) || (typ >= 9 && typ <= 19)) {
        if (!cyfra(key)) przyjety = false;
        if (key == '-') {
            if (typ == 2) przyjety = true;
            // In types 6 and 7 a minus replaces the whole text with "-" and puts the caret after
            // it, wherever the caret was.
            if (typ == 6 || typ == 7) {
                t = QStringLiteral("-");
                k = 2;
                return Wpisanie::Wpisane;
            }
        }
        // The separator is stored as a point, and a second one is refused. For example, "12.5"
        // followed by ',' is rejected.
        if ((typ == 3 || typ == 7 || typ == 9) && (key == '.' || key == ',')) {
            c = u'.';
            przyjety = !t.contains(u'.');
        }
        // These types take no further digit once the text holds 50 characters, even when dl sets
        // no limit.
        if ((typ == 1 || typ == 3 || typ == 6 || typ == 7 || typ == 9) && cyfra(key) && n >= 50)
            przyjety = false;
    }
    if (!przyjety) return Wpisanie::Odrzucone;
    const int m = int(t.size());
    if (trybNadpisywania(typ)) {
        // A caret past the end appends. Otherwise the character at index k-1 is replaced: "12-34"
        // with k = 3 and '5' gives "12534" and k = 4.
        if (k > m)
            t += c;
        else
            t = t.left(k - 1) + c + t.mid(k);
        ++k;
        if (f.dl >= 1) t.truncate(f.dl);
        // Cutting to dl can leave the caret past the end, so it is clamped to length + 1.
        k = std::min(k, int(t.size()) + 1);
    } else {
        // min keeps a caret beyond the end inserting at the end.
        t.insert(std::min(k, m + 1) - 1, c);
        ++k;
    }
    return Wpisanie::Wpisane;
}

} // namespace

bool trybNadpisywania(int typ) {
    return typ == 2 || typ == 4 || typ == 5;
}

Zaznaczenie zaznaczenie(const CPole& f, int kursor, int kotwica) {
    const int koniec = int(f.tresc.size()) + 1;
    // A kotwica of 0 is always out of range, so it always gives an empty selection. For example,
    // kursor 5 and kotwica 2 give od 2 and doZnaku 5, which is the characters at indices 1 to 3.
    if (kotwica < 1 || kotwica > koniec || kursor < 1 || kursor > koniec || f.typ >= 20) return {};
    return {std::min(kursor, kotwica), std::max(kursor, kotwica)};
}

SkutekEdycji edytujPole(CPole& f, int& kursor, int key) {
    int kotwica = 0;
    return edytujPole(f, kursor, kotwica, key);
}

SkutekEdycji edytujPole(CPole& f, int& kursor, int& kotwica, int key) {
    namespace klawisz = suite::key;
    QString& t = f.tresc;
    const int typ = f.typ;
    // The caret is clamped first so that every later index stays within the text, even if the text
    // changed since the caret was set.
    kursor = std::clamp(kursor, 1, int(t.size()) + 1);
    int& k = kursor;
    const Zaznaczenie z = zaznaczenie(f, k, kotwica);
    // An anchor that yields no selection is dropped, so the caller sees 0 rather than a stale end.
    if (z.puste()) kotwica = 0;

    if (typ < 20) {
        const int koniec = int(t.size()) + 1;
        // The caret moved to `dokad`, the selection stretched with it or dropped.
        const auto przesun = [&](int dokad, bool zaznaczaj) {
            // The anchor is set only when a selection starts, so repeated Shift keys stretch it
            // from the same end. Coming back onto the anchor clears it.
            if (zaznaczaj && kotwica == 0) kotwica = k;
            if (!zaznaczaj) kotwica = 0;
            k = std::clamp(dokad, 1, koniec);
            if (kotwica == k) kotwica = 0;
            return SkutekEdycji::Pole;
        };
        if (key == klawisz::ctrl('A')) {
            // With the anchor at 1 and the caret at the end, the whole text is selected. On an
            // empty text both are 1, so the selection drops.
            kotwica = 1;
            return przesun(koniec, true);
        }
        if (key == klawisz::ShiftFlag + klawisz::Home) return przesun(1, true);
        if (key == klawisz::ShiftFlag + klawisz::End) return przesun(koniec, true);
        if (key == klawisz::ShiftFlag + klawisz::Left) return przesun(k - 1, true);
        if (key == klawisz::ShiftFlag + klawisz::Right) return przesun(k + 1, true);
        if (!z.puste()) {
            // An arrow drops the selection at its end on that side.
            if (key == klawisz::Left) return przesun(z.od, false);
            if (key == klawisz::Right) return przesun(z.doZnaku, false);
            // The text is saved so that a refused character can bring back the removed selection.
            const QString przed = t;
            const QString bez = t.left(z.od - 1) + t.mid(z.doZnaku - 1);
            if (key == klawisz::Backspace || key == klawisz::Delete) {
                t = bez;
                kotwica = 0;
                k = z.od;
                return SkutekEdycji::Pole;
            }
            if (drukowalny(key)) {
                t = bez;
                int nowy = z.od;
                // wpisz works on the text without the selection, so the length rule sees the freed
                // room. The caret starts where the selection began.
                if (wpisz(f, nowy, key) != Wpisanie::Wpisane) {
                    t = przed; // not a character the field takes: the selection stays
                    return SkutekEdycji::Nic;
                }
                k = nowy;
                kotwica = 0;
                return SkutekEdycji::Pole;
            }
        }
    }
    // Any key that reaches this point ends the selection, including keys on types 20 and above.
    kotwica = 0;

    if (key == klawisz::Space && wyborDwustanowy(typ)) {
        przelacz(f);
        return SkutekEdycji::Wybor;
    }
    if (key == klawisz::Space && typ == 20) {
        t = QStringLiteral("-1");
        return SkutekEdycji::Wybor;
    }
    // Type 21 only records the entry in poptresc and poptrescwpisana; tresc and the caret stay as
    // they are.
    if (drukowalny(key) && typ == 21) {
        f.poptresc = QStringLiteral("a");
        f.poptrescwpisana = QStringLiteral("a");
        return SkutekEdycji::WyborS21;
    }

    const int n = int(t.size());
    // A refused character still returns Pole; only the length stop returns Nic.
    if (drukowalny(key) && typ < 20)
        return wpisz(f, k, key) == Wpisanie::Zatrzymane ? SkutekEdycji::Nic : SkutekEdycji::Pole;
    if (key == klawisz::Left || key == klawisz::Right) {
        const int krok = key == klawisz::Left ? -1 : 1;
        if (wyborDwustanowy(typ)) {
            przelacz(f);
            return SkutekEdycji::Wybor;
        }
        if (typ == 20) {
            // The value cycles through 1..dl. Left from 1 wraps to dl and Right from dl wraps to
            // 1: with dl 3 and text "3", Right gives "1".
            long long v = f.wartosc().toInt() + krok;
            if (krok < 0 && v < 1) v = f.dl;
            if (krok > 0 && v > f.dl) v = 1;
            t = QString::number(v);
            return SkutekEdycji::Wybor;
        }
        k = std::clamp(k + krok, 1, n + 1);
        return SkutekEdycji::Pole;
    }
    // Types 20, 22 and 23 ignore Home, End, Backspace, Delete and everything else below.
    if (znacznik(typ)) return SkutekEdycji::Nic;
    if (key == klawisz::Home) {
        k = 1;
        return SkutekEdycji::Pole;
    }
    if (key == klawisz::End) {
        k = n + 1;
        return SkutekEdycji::Pole;
    }
    if (key == klawisz::Backspace) {
        if (k == 1) return SkutekEdycji::Nic;
        // Before the last character, Backspace blanks the character before the caret instead of
        // removing it: "1234" with k = 3 gives "1 34" and k = 2. Past the end it removes the
        // character.
        if (trybNadpisywania(typ) && k <= n)
            t = t.left(k - 2) + u' ' + t.mid(k - 1);
        else
            t.remove(k - 2, 1);
        --k;
        return SkutekEdycji::Pole;
    }
    if (key == klawisz::Delete) {
        if (trybNadpisywania(typ)) {
            // On the first box Delete does nothing.
            if (k <= 1) return SkutekEdycji::Nic;
            // Delete blanks the character at the caret, or cuts the text there when the caret is
            // on or past the last character. "1234" with k = 2 gives "1 34"; with k = 4 it gives
            // "123".
            t = k >= n ? t.left(k - 1) : t.left(k - 1) + u' ' + t.mid(k);
            return SkutekEdycji::Pole;
        }
        if (k > n) return SkutekEdycji::Nic;
        t.remove(k - 1, 1);
        return SkutekEdycji::Pole;
    }
    return SkutekEdycji::Nic;
}

QString wpisanyTekst(const CPole& f, const QString& text) {
    // The replay runs on an emptied copy from caret 1, so f is never changed. Characters that
    // drukowalny refuses are skipped.
    CPole kopia = f;
    kopia.tresc.clear();
    int k = 1;
    for (QChar c : text)
        if (drukowalny(c.unicode())) edytujPole(kopia, k, c.unicode());
    return kopia.tresc;
}

bool wklejeniePrzyjete(const CPole& f, const QString& text) {
    // Only number types are checked. For example, "1 234,56" counts 7 non-blank characters with
    // one separator, and typing it into a type that takes separators gives "1234.56", also 7
    // characters, so it is taken.
    const bool liczbowe = f.typ == 1 || f.typ == 3 || f.typ == 6 || f.typ == 7 || (f.typ >= 9 && f.typ <= 19);
    if (!liczbowe) return true;
    qsizetype znakow = 0, separatorow = 0;
    for (QChar c : text) {
        if (c.isSpace()) continue;
        ++znakow;
        if (c == u'.' || c == u',') ++separatorow;
    }
    // Comparing lengths catches any character that typing dropped, and a second separator is
    // refused even before that.
    return separatorow <= 1 && wpisanyTekst(f, text).size() == znakow;
}

} // namespace engine
