/*
 * Counts a person's PIT/B copies on one return by handing the shared copy counter the set's PIT-36
 * and PIT-36L count members.
 */
#include "returns/pitb/PitBCompute.h"

#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"

namespace pitb {

using engine::FormularzZestawienie;

int liczbaKopii(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    return zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &FormularzZestawienie::nPit36PitB,
                                     &FormularzZestawienie::nPit36LPitB);
}

} // namespace pitb
