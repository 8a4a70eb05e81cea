// Opening and closing the totals windows of the shown form. Form modules and the side
// calculators register how their windows are built and how their results are written back;
// the engine keeps the links between the page and its window, shows and closes it.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace engine {

class CPole;
class Formularz;
class Sumator;
class TXGrupaZakladek;
class ZakladkaStrony;

struct SumatoryFormularza {
    using Zrob = std::function<std::unique_ptr<Sumator>(int numer, int strona, int pole)>;
    using Zakoncz = std::function<void(Sumator&)>;
    using Zmiana = std::function<void(Sumator&, int)>;

    SumatoryFormularza() = default;
    SumatoryFormularza(Zrob zrob_, Zakoncz zakoncz_, Zmiana zmiana_ = {})
        : zrob(std::move(zrob_)), zakoncz(std::move(zakoncz_)), zmiana(std::move(zmiana_)) {}

    // Builds window `numer` over field `pole` of page `strona`: its grid, fields with their
    // values, change block and the field to focus (aktPole). Null when the form has no
    // window of that number.
    Zrob zrob;
    // Writes the window's results into the form data and the page.
    Zakoncz zakoncz;
    // A field of the window changed (window, its field index). When given, a window built
    // without a change block gets one that calls it.
    Zmiana zmiana;
};

// The grid captions of the window being opened: 8 column heads, 14 row names (from the top),
// 8 column kinds. Every opening starts with them empty; the module that builds the window
// fills them and the window's background draws them.
struct NazwySumatora {
    QStringList sumatornazwy;
    QStringList sumatornazwywierszy;
    QList<int> sumatortypy;
};
NazwySumatora& nazwySumatora();

// The totals windows of form type `typ` (TypFormularza); empty ones unregister.
void rejestrujSumatory(int typ, SumatoryFormularza sumatory);
// A side calculator's window, by its own number (96 to 99), whatever the form.
void rejestrujKalkulator(int numer, SumatoryFormularza sumatory);

// The numbers that name side calculators rather than a form's own windows.
constexpr bool numerKalkulatora(int numer) {
    return numer >= 96 && numer <= 99;
}

// True when the field has a totals window that may be opened.
bool sumatorOtwieralny(const CPole& f);

// Builds totals window `numer` over field `pole` of page `strona` (its number, from 1) and
// makes it FSum; null when the shown form has none of that number.
Sumator* ZROBSUMATOR(int numer, int strona, int pole);
// A field of the window changed: the module's change routine, or, when its module has none, the
// field's column summed into the total row below the grid (columns of kind 0 have no total,
// kind 3 shows two decimals, any other the sum's own).
void ZMIANASUMATOR(Sumator& okno, int pole);
// Closes the window: a refused field goes back to its previous text, the results are written
// back, the page is shown without the window. Returns the page field it was opened from
// (0 when no module closes windows of its number).
int ZAKONCZSUMATOR(Sumator& okno, TXGrupaZakladek* Z, ZakladkaStrony* Zz);
// Closes the window open over the page, if any.
void ZAKONCZSUMATORJAKJEST(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz);
// Closes the window as Esc does: its focused field is left, the window closes, and the focus
// goes back to the page field it was opened from.
void zamknijSumator(Sumator& okno, TXGrupaZakladek* Z, ZakladkaStrony* Zz);
// Opens the totals window of the page's focused field over the page and focuses its field;
// when the form builds no window of the field's number, the field stays focused.
void otworzSumator(Formularz& page, TXGrupaZakladek* Z, ZakladkaStrony* Zz);

} // namespace engine
