// What the PIT/B module computes of a person's copies on one return and the annex's
// e-declaration writes: part B's revenue and costs over every copy, and part D. The module
// provides it through the registry, so the annex agrees with itself and with the module.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <array>

namespace engine {
class FormularzZestawienie;
} // namespace engine

namespace edeclaration {

struct SumyPitB {
    suite::Decimal przychod, koszty;            // part B, positions 7 and 8 of every copy
    std::array<suite::Decimal, 12> czescD = {}; // part D: element i is position 22 + i

    suite::Decimal pozycja(int n) const { return czescD[std::size_t(n - 22)]; }
};

class UslugaSumPitB {
  public:
    virtual ~UslugaSumPitB() = default;
    // The sums of the person's copies on the return ("PIT36", any other PIT-36L).
    virtual SumyPitB sumy(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) const = 0;
};

} // namespace edeclaration
