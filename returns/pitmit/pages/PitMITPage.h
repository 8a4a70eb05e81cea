// The page of the PIT/MIT (2) annex, one writing function that walks down the page as the paper
// form has it: run once it builds the 31 fields, run by the background block it draws the paper
// form. Field slots follow the PIT/MIT record's page bindings: the five asset rows bind
// sub-field k of positions 9 and 10, each captioned 9 and 10; the month grid 11 to 22.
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

inline constexpr int kPolStrony = 31;
inline constexpr double kWysokoscSrodka = 135;

void RysujPitMIT(engine::PageWriter& w, zeznania::UstawieniaStron u);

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

// Fixed-asset block `blok` (1 to 5) at cursor.y: captions 9 and 10 whatever the cursor's
// position, fields from cursor.field bound to sub-field `blok`; the cursor ends
// kWysokoscSrodka lower.
void RYSUJPITMIT_INFO(engine::PageWriter& w, engine::PageCursor& k, int blok);

// The page with its fields, background and change blocks; `uklad` receives the builder's notes
// when given.
std::unique_ptr<engine::Formularz> ZrobPitMIT(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// The change hook: the identifier's comb follows its choice, the data takes the change of field
// `pole` and the page repaints; `wymus` takes the field as changed whatever its text.
void ZMIANAPITMIT(int strona, int pole, bool wymus = false);

} // namespace pitmit
