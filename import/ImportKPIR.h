// The ledger road's import proper: one partner's year of a firm that keeps the
// revenue-and-expense ledger, into PIT/B and PIT-36 or PIT-36L of the open set. Everything is
// read first (partner, advances, firm, ledger, rental register, inventories); the set changes
// only when all of it could be read.
#pragma once

#include "import/Importowanie.h"

namespace importowanie {

WynikImportu ImportKPIR(const KontekstImportu& k);

} // namespace importowanie
