/*
 * Decides, from nSklada, the per-person filing flags and nPitDKogo, which sides the set's PIT/D
 * has and how the spouses' application splits them. Each public function pairs one rule (aktywny,
 * osobno, wniosek, kolumny) with a filer test: sklada28 for PIT-28, or sklada3637 for PIT-36 or
 * PIT-37. Persons are indexed 1 and 2.
 */
#include "returns/pitd/PitDPlacement.h"

#include "forms/engine/data/FormularzZestawienie.h"

namespace pitd {

using engine::FormularzZestawienie;

namespace {

bool sklada28(const FormularzZestawienie& z, int o) {
    return z.lPit28[o];
}
bool sklada3637(const FormularzZestawienie& z, int o) {
    return z.lPit36[o] || z.lPit37[o];
}

// A spouse's flag counts only in a married set: a stale one of a single taxpayer is ignored.
bool aktywny(const FormularzZestawienie& z, bool (*sklada)(const FormularzZestawienie&, int)) {
    // Person 1 always counts; person 2 counts only when nSklada is 2 or more.
    return sklada(z, 1) || (z.nSklada >= 2 && sklada(z, 2));
}

bool osobno(const FormularzZestawienie& z, bool (*sklada)(const FormularzZestawienie&, int)) {
    // Both spouses must file that kind here, while wniosek needs only one of them.
    return z.nSklada == 3 && sklada(z, 1) && sklada(z, 2);
}

bool wniosek(const FormularzZestawienie& z, bool (*sklada)(const FormularzZestawienie&, int)) {
    return z.nSklada == 3 && (sklada(z, 1) || sklada(z, 2));
}

// The first column is the PIT/D's person's.
int kolumny(const FormularzZestawienie& z, bool (*sklada)(const FormularzZestawienie&, int)) {
    // Only when spouses settle separately (nSklada 3) is there an application; otherwise the
    // answer is 0.
    if (z.nSklada != 3) return 0;
    const bool podatnikPierwszy = z.nPitDKogo == 1;
    int k = 0;
    // For example, with nPitDKogo 2 and only person 1 filing, k is 2, the second column. When both
    // file, k is 3 whichever person is first.
    if (sklada(z, 1)) k += podatnikPierwszy ? 1 : 2;
    if (sklada(z, 2)) k += podatnikPierwszy ? 2 : 1;
    return k;
}

} // namespace

bool AKTYWNYPITDDLAPIT28(const FormularzZestawienie& z) {
    return aktywny(z, sklada28);
}
bool AKTYWNYPITDDLAPIT3637(const FormularzZestawienie& z) {
    return aktywny(z, sklada3637);
}
bool OSOBNOPITDDLAPIT28(const FormularzZestawienie& z) {
    return osobno(z, sklada28);
}
bool OSOBNOPITDDLAPIT3637(const FormularzZestawienie& z) {
    return osobno(z, sklada3637);
}
bool WNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) {
    return wniosek(z, sklada28);
}
bool WNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) {
    return wniosek(z, sklada3637);
}
int KTOWNIOSEKMALZONKOWPITDDLAPIT28(const FormularzZestawienie& z) {
    return kolumny(z, sklada28);
}
int KTOWNIOSEKMALZONKOWPITDDLAPIT3637(const FormularzZestawienie& z) {
    return kolumny(z, sklada3637);
}

} // namespace pitd
