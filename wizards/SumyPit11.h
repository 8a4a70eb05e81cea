// The information forms' data blocks and their sums written into the person's PIT-36 or PIT-37.
#pragma once

#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/Value.h"

#include <QList>

namespace wizards {

// A PIT-11 block of the edition's shape: the income sources' amounts at 0, the contributions
// and (where the edition has them) the exempt revenues empty. The 2019 shape by default.
suite::Value NowyBlokPit11(const suite::WizardStyle::Pit11& ksztalt = {});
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
// gives no positions for it. The edition's notices on the sums go to `komunikaty`.
bool ZapiszPit11(engine::FormularzZestawienie& z, int nKto, const QList<engine::InformacjaPit11>& formy,
                 QStringList* komunikaty = nullptr);

} // namespace wizards
