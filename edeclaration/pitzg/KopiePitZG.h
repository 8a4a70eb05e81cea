// Which PIT/ZG copies go out with a main return: the annex module provides the one rule it
// keeps for the returns' computations too, so a return counts and attaches the same copies.
#pragma once

#include <QList>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace edeclaration {

class KopiePitZG {
  public:
    virtual ~KopiePitZG() = default;
    // The person's copies of kind `rodzaj` (0 all, 1 PIT-36, 2 PIT-36L, 3 PIT-38, 4 PIT-39) in
    // copy order.
    virtual QList<engine::FormularzDane*> WSZYSTKIEPITZG(const engine::FormularzZestawienie& z, int osoba,
                                                         int rodzaj) const = 0;
};

} // namespace edeclaration
