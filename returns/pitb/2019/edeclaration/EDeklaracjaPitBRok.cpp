#include "returns/pitb/2019/edeclaration/EDeklaracjaPitBRok.h"

namespace edeclaration {

void registerPitBEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPitB>(registry, QStringLiteral("PITB"), QStringLiteral("EDeklaracjaPitB"));
    registerPitBREDeclaration(registry, kOpisPitBR2019);
}

} // namespace edeclaration
