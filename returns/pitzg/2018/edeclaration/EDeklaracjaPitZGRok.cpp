/*
 * Registers EDeklaracjaPitZG2018 as the "PITZG" annex e-declaration, under the same class name its
 * className() returns.
 */
#include "returns/pitzg/2018/edeclaration/EDeklaracjaPitZGRok.h"

#include "forms/engine/data/FormRegistry.h"

namespace pitzg {

void registerPitZGEDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPitZG2018>(registry, QStringLiteral("PITZG"),
                                                             QStringLiteral("EDeklaracjaPitZG2018"));
}

} // namespace pitzg
