// The import proper of a lump-sum taxpayer: the partner's personal data, the firm's yearly
// revenue by rate into the full owner's target (or, for a partner, a PIT-28/B partnership
// block) and the monthly or quarterly lump-sum amounts after contributions into PIT-28.
//
// Every table is read before anything is written, so a failure leaves the set as it was.
#pragma once

#include "import/Importowanie.h"
#include "import/TabelaImportuRyczaltu.h"

namespace importowanie {

// Over the firm's files (import/EwidencjaRyczaltu.h, import/TabeleFirmy.h) and the open set,
// with the table the set's forms provide.
WynikImportu ImportRyczaltu(const KontekstImportu& k);

} // namespace importowanie
