// The eight lump-sum rate columns of PIT-28 and the transfer of the annexes' revenue totals
// into its part C.
#pragma once

#include <QStringList>

namespace engine {
class FormRegistry;
class FormularzZestawienie;
} // namespace engine

namespace pit28 {

struct PozycjePit28;

inline constexpr int kStawek = 8;

// The column headings, in column order ("2,0%" ... "20%"); a fresh list on every call.
QStringList RYCZALTSTAWKI();

// Writes the sums of person `osoba`'s annex copies into the person's PIT-28 at the year's
// positions: the PIT-28/A rows (own business, rental, revenue at the office's rate) while the
// person has a PIT-28/A, the processed products always where the year's PIT-28/A carries them;
// the PIT-28/B partnership revenue while the person has a PIT-28/B; revenue at the office's
// rate from both while either exists (a rate no annex carries becomes 0). Nothing in expert
// mode or without the person's PIT-28: then what was typed stays. Neither recomputes nor
// redraws.
void UZUPELNIJPIT28ZZALACZNIKOW(const PozycjePit28& poz, engine::FormularzZestawienie& z, int osoba);

// Offers the transfer to the annexes that recompute a PIT-28 (PIT/O, PIT/D), at the year's
// positions.
void registerPit28Transfer(engine::FormRegistry& registry, const PozycjePit28& poz);

} // namespace pit28
