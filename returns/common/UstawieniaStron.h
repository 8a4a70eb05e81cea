// What the pages of a main return depend on, fixed when the form is opened, and the shape of
// the return's page builders.
#pragma once

#include "suite/Edition.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
struct PageLayout;
} // namespace engine

namespace zeznania {

// Spouses settling jointly, a spouse in the set at all (jointly or separately: the annexes'
// spouse columns), the set's switch that gives the income tables their totals windows, and the
// set's edition, whose page style the shared sections draw in.
struct UstawieniaStron {
    bool wspolnie = false;
    bool malzonek = false;
    bool dodatkoweSumatory = false;
    const suite::Edition* edycja = nullptr;

    // The edition's page style; without an edition the sections' own layout.
    const suite::PageStyle& styl() const {
        static const suite::PageStyle wlasny;
        return edycja ? edycja->pageStyle : wlasny;
    }
};

// A page builder: the page with its fields and blocks; `uklad` receives the builder's notes when
// not null. A year's pages declare their builders by it (`zeznania::StronaZeznania ZrobPit28;`).
using StronaZeznania = std::unique_ptr<engine::Formularz>(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                          UstawieniaStron u, engine::PageLayout* uklad);
// A page builder as the openers take it.
using BudowniczyStronyZeznania = StronaZeznania*;

} // namespace zeznania
