// The 2019 PIT-36L (form variant 16): its record and table over the shared computation.
#pragma once

#include "returns/common/LimitPodatkuZagranicznego.h"

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pit36l {

inline constexpr int kPozycji = 167;

inline constexpr int kPodatekZagranica = 50; // the foreign-tax credit, its worksheet rows after it

// The foreign-tax worksheet and the credit in 50: income 22 and 27, the tax of 48.
inline constexpr zeznania::PozycjeLimituZagranicznego kLimitPit36L = {
    .zeznanie = u"PIT36L", .odliczenie = kPodatekZagranica, .dochody = {22, 27}, .podatek = 48};

struct PozycjePit36L;
extern const PozycjePit36L kPit36L_2019;

// Keeps the purpose of filing, the ORD-ZU annex and the identification in step; takes in the
// business annexes' totals on a full recompute; then, unless `oblicz` is false (expert mode),
// follows box 12 with the PIT/Z, computes sections D to K and the 1% and counts the annexes.
void ObliczFormularzDanePIT36L(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Declares the 2019 record on a fresh form data and installs its compute and open hooks.
// PIT-36L's windows take no additional totals, so it installs no hook for that option.
void InicjalizujFormularzDanePIT36L(engine::FormularzDane& fd);

// Installs the 2019 declaration in the registry (after registerFormTables).
void registerPit36L(engine::FormRegistry& registry);

} // namespace pit36l
