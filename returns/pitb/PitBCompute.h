// What both years' PIT/B computations share: the count of a person's copies on a return.
#pragma once

#include <QString>

namespace engine {
class FormularzZestawienie;
} // namespace engine

namespace pitb {

// Copies of the person's PIT/B on the return ("PIT36", any other PIT-36L).
int liczbaKopii(const engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);

} // namespace pitb
