// The 2018 PIT/O (23) inside a 2018 main return's e-declaration: the annex's document over the
// 2018 positions, under class names of their own so that a saved set reads them back as such.
#pragma once

#include "returns/pito/edeclaration/EDeklaracjaPitO.h"

namespace engine {
class FormRegistry;
}

namespace pito {

// Parts B and C two positions lower than 2019's from row 2 of part B on; both variants write
// the same positions, the totals of part B only when not zero; a donee holding only the
// spouse's amount is written.
inline constexpr edeclaration::UkladPitO kUkladPitO2018 = {.wariantFormularza = "23",
                                                           .poObdarowanych = 19,
                                                           .rodzajB = 29,
                                                           .sumaB = 32,
                                                           .sumaBObowiazkowa = false,
                                                           .liczbaDzieci = 38,
                                                           .rodzajC = 43,
                                                           .sumaC = 46,
                                                           .kwotyObdarowanego = {4, 5}};
inline constexpr edeclaration::WariantPitO kPitO3x2018{"PIT/OD (23)", 18, 33, &kUkladPitO2018};
inline constexpr edeclaration::WariantPitO kPitO28_2018{"PPE/OD (23)", 18, 33, &kUkladPitO2018};

class EDeklaracjaPitO3x2018 : public edeclaration::EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO3x2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitO(fd, kPitO3x2018) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitO3x2018"); }
};

class EDeklaracjaPitO28_2018 : public edeclaration::EDeklaracjaPitO {
  public:
    explicit EDeklaracjaPitO28_2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitO(fd, kPitO28_2018) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitO28_2018"); }
};

// Installs the annex's e-declaration ("PITO"): the variant follows the return the copy joins.
void registerPitOEDeclaration_2018(engine::FormRegistry& registry);

} // namespace pito
