/*
 * Installs on a declared PIT-28 record a compute hook that runs ObliczPit28 over the year's
 * positions, plus the shared return open hook.
 */
#include "returns/pit28/Pit28Record.h"

#include "forms/engine/data/FormularzDane.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Compute.h"

namespace pit28 {

void KorzystajZPit28(engine::FormularzDane& fd, const PozycjePit28& poz) {
    fd.KorzystajZ([&poz](engine::FormularzDane& f, int zmieniona, int sub,
                         bool oblicz) { ObliczPit28(poz, f, zmieniona, sub, oblicz); },
                  zeznania::otworzZeznanie);
}

} // namespace pit28
