// The 1% amount as the user typed it, kept beside the amount the computation caps.
#pragma once

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"

namespace zeznania {

// Before a change of field `pole` on page `strona` is read: when it is the field of sub-field 1
// of `pozycja` and its shown text changed, that text, trimmed, goes into sub-field 2, so that
// the computation sees the new entry. An unchanged field leaves sub-field 2 as it was.
inline void zapamietajWpisanyJedenProcent(engine::FormularzDane& fd, int strona, int pole, int pozycja) {
    const engine::FormularzDanePole* kwota = fd.Sub(pozycja, 1);
    if (!kwota || !fd.Sub(pozycja, 2) || kwota->nStrona != strona || kwota->nPole != pole) return;
    const engine::Formularz* p = engine::session().F.value(strona - 1);
    const engine::CPole* f = p ? p->pole(pole) : nullptr;
    if (!f) return;
    const QString widoczna = f->TrescWidoczna();
    if (widoczna != f->poptresc) fd.TSub(pozycja, 2, widoczna.trimmed());
}

} // namespace zeznania
