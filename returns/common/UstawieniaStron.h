// What the pages of a main return depend on, fixed when the form is opened, and the shape of
// the return's page builders.
#pragma once

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
struct PageLayout;
} // namespace engine

namespace zeznania {

// Spouses settling jointly, and the set's switch that gives the income tables their totals
// windows.
struct UstawieniaStron {
    bool wspolnie = false;
    bool dodatkoweSumatory = false;
};

// A page with its fields and blocks; `uklad` receives the builder's notes when given.
using BudowniczyStronyZeznania = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*,
                                                                        engine::ZakladkaStrony*, UstawieniaStron,
                                                                        engine::PageLayout*);

} // namespace zeznania
