// What both versions of the PIT/MIT page 1 draw alike: the head down to part B, and the change
// hook of page 1.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitmit {

// What the head of page 1 prints differently between the form's versions (UTF-8).
struct GlowaPitMIT {
    const char* tytul[3];
    const char* zaRok;
    double dolTla; // the lower edge of the grey body
    const char* zalacznik;
    double rozmiarTytulow; // of parts A and B
    const char *czescA, *czescB;
};

// Page 1 from the banner to part B's heading: the identifier, the office boxes, the title, the
// year and the copy count, the grey body, part A; leaves the cursor at part B's top (2145).
void glowaPitMIT(engine::PageWriter& w, engine::PageCursor& k, zeznania::UstawieniaStron u, const GlowaPitMIT& g);

// The change hook: the identifier's comb follows its choice, the data takes the change of field
// `pole` and the page repaints; `wymus` takes the field as changed whatever its text.
void ZMIANAPITMIT(int strona, int pole, bool wymus = false);

} // namespace pitmit
