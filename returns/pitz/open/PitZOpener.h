// Opening the PIT/Z annex in the form window, and the refresh that locks the part that does not
// apply.
#pragma once

#include "returns/common/UstawieniaStron.h"

#include <functional>
#include <memory>

namespace engine {
class FormRegistry;
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
struct PageLayout;
} // namespace engine

namespace pitz {

inline constexpr int kTypPitZ = 11; // form type of PIT/Z in the form window

// A year's PIT/Z pages: the two builders and the field slots of each page. Page 1 holds part
// B from slot 6 to its last, page 2 part C.
struct StronyPitZ {
    using Buduj = std::unique_ptr<engine::Formularz> (*)(engine::TXGrupaZakladek*, engine::ZakladkaStrony*,
                                                        zeznania::UstawieniaStron, engine::PageLayout*);
    Buduj strony[2];
    int pol[2];
};
// Opens person `osoba`'s (0 the taxpayer, 1 the spouse) PIT/Z attached to PIT-36 (`gdzie` 0) or
// PIT-36L (any other) on a year's pages. Never adds the annex: false, with the form shown
// before closed, when the set holds none.
bool UruchomPitZ(const StronyPitZ& strony, int osoba, int gdzie);
// Outside expert mode takes the PIT/B totals and recomputes the open annex, writes it into the
// pages and makes the part that does not apply read-only: part C under a PIT-36 declaring the
// exemption this year, part B otherwise.
// The totals are those the set's registry provides; `strony` outlives the open form.
void UZUPELNIJPITZ(const StronyPitZ& strony);

// Makes the form window open PIT/Z by its form type through a year's opener `uruchom`, the
// record's open block reach it, and the computation reach the open pages' fields.
void rejestrujOtwieraczPitZ(engine::FormRegistry& registry, std::function<bool(int, int)> uruchom);

} // namespace pitz
