// The frame through which totals windows are opened, drawn, changed and closed: it draws the
// common grid and hands every call to the module that owns the window, chosen by the open
// form's type. The captions of the open window's grid are set by the module when it opens it.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

namespace engine {
class Formularz;
class Sumator;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace calculators {

// The grid captions of the window being opened: 8 column heads, 14 row names (from the top),
// 8 column kinds. Every opening starts with them empty.
struct NazwySumatora {
    QStringList sumatornazwy;
    QStringList sumatornazwywierszy;
    QList<int> sumatortypy;
};
NazwySumatora& nazwySumatora();

// A form's totals windows: open (number, page index, field index), change (window, cell),
// close (window, strip, tab) answering the main page's field to select next.
struct ModulSumatorow {
    std::function<std::unique_ptr<engine::Sumator>(int, int, int)> zrob;
    std::function<void(engine::Sumator&, int)> zmiana;
    std::function<int(engine::Sumator&, engine::TXGrupaZakladek*, engine::ZakladkaStrony*)> zakoncz;
};
// Installs the totals windows of form type `typ`; an empty module removes them.
void rejestrujSumatory(int typ, ModulSumatorow modul);

// Opens the window numbered `n` over field `pole` of page `strona` (its index in F, from 0)
// of the shown form; null when no module serves the number.
std::unique_ptr<engine::Sumator> ZROBSUMATOR(int n, int strona, int pole);
void RysujSumator(engine::Sumator& w);
void ZMIANASUMATOR(engine::Sumator& w, int pole);
// Closes the window; the main page's field to select next (0 when no module serves it).
int ZAKONCZSUMATOR(engine::Sumator& w, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz);
// Closes the window open over page `p`, if any.
void ZAKONCZSUMATORJAKJEST(engine::Formularz& p, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz);
// The small general grid: row names at the left, one 250-wide column per sum.
void RYSUJSUMATOROGOLNYMALY(engine::Sumator& w);

} // namespace calculators
