// The 2019 PIT/O (24) inside a main return's e-declaration: the annex's document over the 2019
// positions, "PIT/OD (24)" with PIT-36, PIT-36L and PIT-37 and "PPE/OD (24)" with PIT-28, under
// the class names sets saved by the 2019 program hold.
#pragma once

#include "returns/pito/edeclaration/EDeklaracjaPitO.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

inline constexpr UkladPitO kUkladPitO2019 = {.wariantFormularza = "24",
                                             .poObdarowanych = 21,
                                             .rodzajB = 31,
                                             .sumaB = 34,
                                             .sumaBObowiazkowa = true,
                                             .liczbaDzieci = 40,
                                             .rodzajC = 45,
                                             .sumaC = 48,
                                             .kwotyObdarowanego = {3, 4}};

inline constexpr WariantPitO kPitO3x{"PIT/OD (24)", 20, 35, &kUkladPitO2019};
inline constexpr WariantPitO kPitO28{"PPE/OD (24)", 17, 34, &kUkladPitO2019};

class EDeklaracjaPitO3x : public EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO3x(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitO(fd, kPitO3x) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitO3x"); }
};

class EDeklaracjaPitO28 : public EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO28(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitO(fd, kPitO28) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitO28"); }
};

// Installs the PIT/O e-declaration: the variant follows the return the copy is attached to.
void registerPitOEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
