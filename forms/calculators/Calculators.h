// What the totals windows share beyond the engine's opening and closing: the background every
// window draws (the grid of a form's window by its type, or a side calculator's own layout),
// and the four side calculators, opened by their numbers over any form.
#pragma once

namespace engine {
class Sumator;
} // namespace engine

namespace calculators {

// The side calculators' numbers.
inline constexpr int kPitX2 = 99;
inline constexpr int kPitX2_98 = 98;
inline constexpr int kPitX1 = 97;
inline constexpr int kDochodZagranica = 96;

// Every window's background: the form's light colour, then the calculator's layout or the
// grid of the shown form's type with the captions of engine::nazwySumatora().
void RysujSumator(engine::Sumator& w);
// The small general grid: row names at the left, one 250-wide column per sum.
void RYSUJSUMATOROGOLNYMALY(engine::Sumator& w);

// Makes the engine open the four side calculators by their numbers.
void registerCalculators();

} // namespace calculators
