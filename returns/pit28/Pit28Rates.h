// The eight lump-sum rate columns of PIT-28 and the transfer of the PIT-28/B totals into its
// section C.
#pragma once

#include <QStringList>

namespace engine {
class FormRegistry;
class FormularzZestawienie;
} // namespace engine

namespace pit28 {

inline constexpr int kStawek = 8;

// The column headings, in column order ("2,0%" ... "20%"); a fresh list on every call.
QStringList RYCZALTSTAWKI();

// Writes the sums of person `osoba`'s PIT-28/B copies into the person's PIT-28: partnership
// revenue into 26 to 31, revenue at the office's rate into 47 to 54 (47 and 52, rates the
// annex lacks, become 0). Nothing in expert mode, without the person's PIT-28 or without
// copies: then what was typed stays. Neither recomputes nor redraws.
void UZUPELNIJPIT28ZZALACZNIKOW(engine::FormularzZestawienie& z, int osoba);

// Offers the transfer to the annexes that recompute a PIT-28 (PIT/O, PIT/D).
void registerPit28Transfer(engine::FormRegistry& registry);

} // namespace pit28
