/*
 * Registers the 2018 PIT/BR record over its table, then its e-declaration over the 2018
 * description.
 */
#include "returns/pitbr/2018/PitBRRok.h"

#include "returns/pitbr/PitBRRecord.h"

namespace pitbr {

void registerPitBR_2018(engine::FormRegistry& registry) {
    registerPitBR(registry, kPitBR2018);
    edeclaration::registerPitBREDeclaration(registry, kOpisPitBR2018);
}

} // namespace pitbr
