// What the PIT/O pages of both years share: the four pages' count, the donee (five sub-fields)
// and child (eight) blocks of fixed height, the wizards the page fields start, and the change
// hooks' common steps.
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

// Donee block n at cursor.y (fields from cursor.field, bound to position 49 + n) and child
// block n (position 54 + n); each lowers the cursor by its height.
void RYSUJPITO_OBDAROWANY(engine::PageWriter& w, engine::PageCursor& k, int n, bool malzonek);
void RYSUJPITO_DZIECKO(engine::PageWriter& w, engine::PageCursor& k, int n);

// The change of page `strona`'s field `pole` (of every field of the page, recomputed in full,
// when `calaStrona`) passed to the open annex; false when the annex reports no change.
bool przekazZmianePitO(int strona, int pole, bool calaStrona);
// Page 1's change hook over a year's positions: the internet wizard's amount dropped when an
// internet amount is typed, the note on a kind of deduction typed while no total shows.
void zmianaStronyPierwszejPitO(const PozycjePitO& t, int strona, int pole, bool calaStrona);

// The closing note on the children.
void SprawdzDzieciNaZamknieciuPITO();

} // namespace pito
