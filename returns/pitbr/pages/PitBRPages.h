// The four pages of the PIT/BR annex (2019: variant 4, 2018: 3), each one writing function that walks down the page as
// the paper form has it: run once it builds the page's fields, run by the background block it
// draws the paper form. Field slots follow the PIT/BR record's page bindings. The research-unit
// block stands once on page 3 and twice on page 4, each binding its own sub-field of positions
// 63 to 72.
//
// The fields are built with the editability of a fresh copy; which of them take input after a
// computation is the computation's to say (it reaches the shown pages through the registry).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitbr {

inline constexpr int kStron = 4;
inline constexpr int kPolStrony[kStron] = {31, 19, 21, 20};
inline constexpr double kWysokoscJednostki = 480;

// What a year's paper form differs in: the variant, the size of the part headings, the research
// unit's post office and the texts worded otherwise. The walks are one for both years.
struct WygladPitBR {
    int wersja;                       // variant in the page-number box
    std::array<int, kStron> pol;      // field slots of each page
    double naglowki;                  // size of part and section headings
    const char* banerPierwszaLinia;   // the banner's first line where the form words it apart
    bool poczta;                      // the research unit's post office (position 73)
    std::array<const char*, 4> wstep; // page 1's introduction
    const char* poz9Dalej;            // second line of 9's caption
    const char* poz12;                // 12's caption and its second line
    const char* poz12Dalej;
    const char* zeStatusem;                // head of B.1's right column
    std::array<const char*, 3> razem;      // B.1's totals row
    std::array<const char*, 4> poz43;      // 43's caption after its first line
    const char* badania;                   // head of the research rows, pages 2 and 3
    bool sekcjaC1;                         // page 2: section C.1 with its note above 48
    double dolStrony2;                     // lower edge of page 2's shade
    const char* poz59;                     // 59's caption
    const char* notaE1;                    // E.1's note and caption
    const char* opisE1;
    const char* naglowekF;                 // part F's heading and note on page 3
    const char* notaF;
    bool naglowekObjasnien;                // "Objaśnienia" above the notes
    std::vector<const char*> objasnienie6; // notes 6) and 9), the others are the same
    std::vector<const char*> objasnienie9;
};

// The drawing and building walk of each page, in the style of the settings' edition.
void RysujPitBR(engine::PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g);
void RysujPitBR_2(engine::PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g);
void RysujPitBR_3(engine::PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g);
void RysujPitBR_4(engine::PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g);

// Research unit `jednostka` (1 to 3) at cursor.y, fields from cursor.field, bound to sub-field
// `jednostka` of positions 63 to 72 (73 with the post office): captions numbered from 63
// whatever the cursor's position; the cursor ends kWysokoscJednostki lower with its fields past
// the block.
void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(engine::PageWriter& w, engine::PageCursor& k, int jednostka,
                                      const WygladPitBR& g);

// Page `strona` (1 to 4) of the year of `g`: the page with its fields, background and change
// blocks; `uklad` receives the builder's notes when given.
std::unique_ptr<engine::Formularz> zrobStronePitBR(int strona, const WygladPitBR& g, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad);

// Page `Strona` of the year of `G` in the shape of a page builder.
template <int Strona, const WygladPitBR& G>
std::unique_ptr<engine::Formularz> zrobStronePitBR(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                   zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitBR(Strona, G, z, zz, u, uklad);
}

// Change hooks: the data takes the change of field `pole` and the hook's own page repaints;
// `wymus` takes the field without its checks and only marks the page for repainting.
void ZmianaPitBR(int strona, int pole, bool wymus = false);
void ZmianaPitBR_2(int strona, int pole, bool wymus = false);
void ZmianaPitBR_3(int strona, int pole);
void ZmianaPitBR_4(int strona, int pole);

} // namespace pitbr
