// The 2018 PIT/B (16) record: 57 positions of one sub-field, 1 to 29 on page 1 (field = position)
// and 30 to 57 on page 2 (field = position − 29). The order of the sub-fields is the file format.
//
// A set holds one record per copy: person, main return ("PIT36" or "PIT36L") and copy number.
// Copy 1 carries part D, the person's totals over every copy on that return, and part E.
#pragma once

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pitb {

inline constexpr int kPozycji2018 = 57;
inline constexpr int kPierwszaPozycjaStrony2_2018 = 30;

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDanePITB2018(engine::FormularzDane& fd);

// Installs the declaration, the totals the 2018 main returns take, and the e-declaration
// (after registerFormTables).
void registerPitB_2018(engine::FormRegistry& registry);

} // namespace pitb
