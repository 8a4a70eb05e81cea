/*
 * Registers the 2018 annex with the shared PIT/DS code in order: record and totals, then opener,
 * then e-declaration, each given the 2018 table or description.
 */
#include "returns/pitds/2018/PitDSRok.h"

#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/open/PitDSOpener.h"

namespace pitds {

void registerPitDS_2018(engine::FormRegistry& registry) {
    registerPitDS(registry, kPitDS2018);
    registerPitDSOpener(registry, kPitDS2018);
    edeclaration::registerPitDSEDeclaration(registry, kOpisPitDS2018);
}

} // namespace pitds
