// The 2019 PIT/ZG (7) and PIT/Z (8) annexes inside a main return's e-declaration: the bodies
// walking the 2019 positions under the bodies' own class names ("EDeklaracjaPitZG",
// "EDeklaracjaPitZ"), as sets saved by the 2019 program hold them.
#pragma once

#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

inline constexpr UkladPitZG::Para kParyPitZG2019[] = {{2, 30, 31}, {3, 32, 33}, {3, 34, 35}, {4, 36, 37}};
inline constexpr UkladPitZG kUkladPitZG2019 = {"PIT/ZG (7)", "7", 8, 29, kParyPitZG2019, true};

inline constexpr UkladPitZ::Grupa kCzescBPitZ2019[] = {
    {6, 9, UkladPitZ::Zapis::Wszystkie},   {10, 13, UkladPitZ::Zapis::Wszystkie},
    {14, 17, UkladPitZ::Zapis::Wszystkie}, {18, 18, UkladPitZ::Zapis::Kazda},
    {19, 20, UkladPitZ::Zapis::JednaZ},    {21, 21, UkladPitZ::Zapis::Kazda},
    {22, 26, UkladPitZ::Zapis::Wszystkie}};
inline constexpr UkladPitZ::Grupa kPobraneCPitZ2019[] = {{27, 30, UkladPitZ::Zapis::Kazda}};
inline constexpr UkladPitZ::Grupa kResztaCPitZ2019[] = {
    {33, 34, UkladPitZ::Zapis::Niezerowe}, {35, 35, UkladPitZ::Zapis::Kazda}, {36, 39, UkladPitZ::Zapis::Kazda}};
inline constexpr UkladPitZ kUkladPitZ2019 = {"PIT/Z (8)", "8", kCzescBPitZ2019, kPobraneCPitZ2019, 31, 32, true,
                                             kResztaCPitZ2019};

// Installs both annexes' e-declarations ("PITZG", "PITZ").
void registerPitZGEDeclarations(engine::FormRegistry& registry);

} // namespace edeclaration
