// The PIT/Z (7) annex inside a 2018 PIT-36 or PIT-36L e-declaration: the annex's body walking
// the 2018 groups, every group all or none, under a class name of its own so that a saved set
// reads it back as such.
#pragma once

#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"

namespace engine {
class FormRegistry;
}

namespace pitz {

inline constexpr edeclaration::UkladPitZ::Grupa kCzescBPitZ2018[] = {
    {6, 9, edeclaration::UkladPitZ::Zapis::Wszystkie},
    {10, 13, edeclaration::UkladPitZ::Zapis::Wszystkie},
    {14, 17, edeclaration::UkladPitZ::Zapis::Wszystkie},
    {18, 22, edeclaration::UkladPitZ::Zapis::Wszystkie}};
inline constexpr edeclaration::UkladPitZ::Grupa kPobraneCPitZ2018[] = {{23, 26, edeclaration::UkladPitZ::Zapis::Wszystkie}};
inline constexpr edeclaration::UkladPitZ::Grupa kResztaCPitZ2018[] = {
    {29, 30, edeclaration::UkladPitZ::Zapis::Wszystkie}, {31, 35, edeclaration::UkladPitZ::Zapis::Wszystkie}};
inline constexpr edeclaration::UkladPitZ kUkladPitZ2018 = {
    "PIT/Z (7)", "7", kCzescBPitZ2018, kPobraneCPitZ2018, 27, 28, false, kResztaCPitZ2018};

class EDeklaracjaPitZ2018 : public edeclaration::EDeklaracjaPitZ {
  public:
    explicit EDeklaracjaPitZ2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaPitZ(fd, kUkladPitZ2018) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitZ2018"); }
};

} // namespace pitz
