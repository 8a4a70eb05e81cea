// The ORD-ZU record: the justification of a correction, one per person and main return. Its
// nine lines are kept equal to the nine hidden slots of the main return, where they outlive
// the annex while the return is no correction.
#pragma once

#include <QString>
#include <functional>
#include <span>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace ordzu {

inline constexpr int kPozycji = 13;
inline constexpr int kUzasadnienie = 13; // the nine lines, sub-fields 1 to 9
inline constexpr int kLinii = 9;

// A main return that carries ORD-ZU: its code for the openers and the forms tree, its form
// code, the position whose 2 marks the correction and where its nine slots begin.
struct Zeznanie {
    int kod;
    const char* formularz;
    int pozycjaKorekty;
    int pozycjaSlotow;
    int pierwszySlot;
};

// The year's returns registerOrdZu put in a set's registry.
struct ZeznaniaOrdZu {
    std::span<const Zeznanie> lista;
};

// The main return of a form code or of an opener's code in the registry's year; null for any
// other, or without ORD-ZU registered.
const Zeznanie* zeznanieFormularza(const engine::FormRegistry& registry, const QString& formularz);
const Zeznanie* zeznanieKodu(const engine::FormRegistry& registry, int kod);

// Declares the record on a fresh form data and installs its compute and open blocks.
void InicjalizujFormularzDaneOrdZU(engine::FormularzDane& fd);

// How the record's open block reaches the opener, which lives with the page: person counted
// from 0, main return's code.
struct OtwieranieOrdZu {
    std::function<bool(int, int)> UruchomOrdZU;
};

// Installs the declaration, the year's returns and the attaching service the main returns
// call.
void registerOrdZu(engine::FormRegistry& registry, std::span<const Zeznanie> lista);

} // namespace ordzu
