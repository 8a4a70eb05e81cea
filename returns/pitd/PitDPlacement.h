// Where the set's one PIT/D goes: which kinds of return it has a side for, and whether and in
// which columns the spouses' application splits each side. Pure functions of the set.
#pragma once

namespace engine {
class FormularzZestawienie;
}

namespace pitd {

// The PIT/D has a PIT-28 side: the taxpayer files PIT-28, or the spouse does in a married set.
bool AKTYWNYPITDDLAPIT28(const engine::FormularzZestawienie& z);
// The PIT/D has a PIT-36/PIT-37 side, the same way.
bool AKTYWNYPITDDLAPIT3637(const engine::FormularzZestawienie& z);
// Both spouses, settling separately, file PIT-28 / PIT-36 or PIT-37.
bool OSOBNOPITDDLAPIT28(const engine::FormularzZestawienie& z);
bool OSOBNOPITDDLAPIT3637(const engine::FormularzZestawienie& z);
// The spouses settle separately and at least one files that kind: the application applies.
bool WNIOSEKMALZONKOWPITDDLAPIT28(const engine::FormularzZestawienie& z);
bool WNIOSEKMALZONKOWPITDDLAPIT3637(const engine::FormularzZestawienie& z);
// The application columns the filers of that kind use: 1 the first (the PIT/D's person), 2 the
// second, 3 both, 0 none (not settling separately).
int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const engine::FormularzZestawienie& z);
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const engine::FormularzZestawienie& z);

} // namespace pitd
