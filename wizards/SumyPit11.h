// The information forms' data blocks and their sums written into the person's PIT-36 or PIT-37.
#pragma once

#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Value.h"

#include <QList>

namespace wizards {

// A PIT-11 block: income sources 8x7 at 0, contributions 3x2 and exempt revenue 3x2 empty.
suite::Value NowyBlokPit11();
// A PIT-40A/11A block: benefits 2x2 at 0, contributions 2x2 empty.
suite::Value NowyBlokPit40A();
// The number in cell (table, row, column), 1-based, of a block; none for an empty cell or one
// the block does not have.
std::optional<suite::Decimal> KomorkaBloku(const suite::Value& blok, int tabela, int wiersz, int kolumna);
// The block with that cell set (nothing for a cell outside its shape).
void UstawKomorkeBloku(suite::Value& blok, int tabela, int wiersz, int kolumna, const suite::Value& wartosc);

// Stores `formy` as person `nKto`'s information forms and writes their sums into the return
// that receives them (the person's own, or the joint one in the spouse's columns), then
// recomputes it. False, with nothing changed, when there is no such return or the edition
// gives no positions for it.
bool ZapiszPit11(engine::FormularzZestawienie& z, int nKto, const QList<engine::InformacjaPit11>& formy);

} // namespace wizards
