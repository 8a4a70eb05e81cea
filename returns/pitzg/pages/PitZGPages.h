// The two pages of the PIT/ZG (7) annex, each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Every copy shows the same pages; which sections take input is the
// opener's business. Field slots follow the PIT/ZG record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <memory>
#include <span>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitzg {

inline constexpr int kStron = 2;
inline constexpr int kPolStrony[kStron] = {37, 2};

// The typed fields of a section, by the return it is settled in: page, first and last field.
struct PolaSekcji {
    const char* kod;
    int strona, pierwsze, ostatnie;
};
inline constexpr PolaSekcji kSekcjeStron[] = {
    {"PIT36", 1, 10, 28}, {"PIT36L", 1, 32, 33}, {"PIT38", 1, 34, 37}, {"PIT39", 2, 1, 2}};

void RysujPitZG(engine::PageWriter& w, zeznania::UstawieniaStron u);
void RysujPitZG_2(engine::PageWriter& w, zeznania::UstawieniaStron u);

// Builders: the page with its fields, background and change blocks; `uklad` receives the
// builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitZG(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u,
                                             engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPitZG_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u,
                                               engine::PageLayout* uklad = nullptr);

// Change hooks. Page 1's takes a change of field `pole` on page `strona`, whichever page that
// is (the foreign-income calculator reports through it), switches the sections and repaints
// page 1; page 2's repaints page 2. `wymus` takes the field as changed whatever its text.
void ZMIANAPITZG(int strona, int pole, bool wymus = false);
void ZMIANAPITZG_2(int strona, int pole, bool wymus = false);
// Opens the shown copy's sections whose return the copy may go with and the person files.
void ZMIANAPITZG_CALOSC();

// What the hooks do on a year's pages of `sekcje`: the identifier box follows a change on page
// 1, the copy takes the change of field `pole` on page `strona`, the sections are switched and
// page `rysowana` repainted.
void zmianaSekcjiPitZG(std::span<const PolaSekcji> sekcje, int strona, int pole, bool wymus, int rysowana);
void przelaczSekcjePitZG(std::span<const PolaSekcji> sekcje);

} // namespace pitzg
