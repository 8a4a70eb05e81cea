// The four pages of the PIT/O (24) annex, each one writing function that walks down the page
// as the paper form has it: run once it builds the page's fields, run by the background block
// it draws the paper form. Field slots follow the PIT/O record's page bindings. Donees (five
// sub-fields) and children (eight) are repeated blocks of fixed height.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pito {

struct PozycjePitO;

inline constexpr int kStron = 4;
inline constexpr int kPolStrony[kStron] = {40, 30, 34, 24};
inline constexpr double kWysokoscObdarowanego = 330;
inline constexpr double kWysokoscDziecka = 410;

// The wizards PIT/O page fields start: internet use (page 1) and the children (pages 2 to 4).
// Provided by the wizards' module through the registry; without it the fields are only typed.
class KreatoryPitO {
  public:
    virtual ~KreatoryPitO() = default;
    virtual void KreatorInternet() = 0;
    virtual void KreatorDzieci() = 0;
};

using UstawieniaStron = zeznania::UstawieniaStron;

// The drawing and building walk of each page; the spouse's fields can be edited where
// `u.malzonek`.
void RysujPitO(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPitO_4(engine::PageWriter& w, UstawieniaStron u);

// Donee block n at cursor.y (fields from cursor.field, bound to position 49 + n) and child
// block n (position 54 + n); each lowers the cursor by its height.
void RYSUJPITO_OBDAROWANY(engine::PageWriter& w, engine::PageCursor& k, int n, bool malzonek);
void RYSUJPITO_DZIECKO(engine::PageWriter& w, engine::PageCursor& k, int n);

// Builders of pages 1 to 4: the page with its fields, background, change and focus blocks and
// field actions; `uklad` receives the builder's notes when given.
extern const zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron];

// The change of page `strona`'s field `pole` (of every field of the page, recomputed in full,
// when `calaStrona`) passed to the open annex; false when the annex reports no change.
bool przekazZmianePitO(int strona, int pole, bool calaStrona);
// Page 1's change hook over a year's positions: the internet wizard's amount dropped when an
// internet amount is typed, the note on a kind of deduction typed while no total shows.
void zmianaStronyPierwszejPitO(const PozycjePitO& t, int strona, int pole, bool calaStrona);

// Change hooks of the pages (page number, field, whole page) and the closing note.
void ZmianaPitO(int strona, int pole, bool calaStrona);
void ZmianaPitO_2(int strona, int pole, bool calaStrona);
void ZmianaPitO_3(int strona, int pole, bool calaStrona);
void ZmianaPitO_4(int strona, int pole, bool calaStrona);
void SprawdzDzieciNaZamknieciuPITO();

} // namespace pito
