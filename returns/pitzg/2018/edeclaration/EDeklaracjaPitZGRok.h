// The PIT/ZG (6) annex inside a 2018 main return's e-declaration: the annex's body walking the
// 2018 positions, under a class name of its own so that a saved set reads it back as such.
#pragma once

#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"

namespace engine {
class FormRegistry;
}

namespace pitzg {

inline constexpr edeclaration::UkladPitZG::Para kParyPitZG2018[] = {{2, 30, 31}, {3, 32, 33}, {4, 34, 35}};
// The 2018 documents note nothing of the country.
inline constexpr edeclaration::UkladPitZG kUkladPitZG2018 = {"PIT/ZG (6)", "6", 8, 29, kParyPitZG2018, false};

class EDeklaracjaPitZG2018 : public edeclaration::EDeklaracjaPitZG {
  public:
    explicit EDeklaracjaPitZG2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitZG(fd, kUkladPitZG2018) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZG2018"); }
};

// Installs the annex's e-declaration ("PITZG").
void registerPitZGEDeclaration_2018(engine::FormRegistry& registry);

} // namespace pitzg
