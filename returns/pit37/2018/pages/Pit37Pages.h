// The four pages of the 2018 PIT-37 (variant 25), each one writing function that walks down
// the page as the 2018 paper form has it: run once it builds the page's fields, run by the
// background block it draws the form. Field slots follow the 2018 record's page bindings: page
// 2's field n shows position n + 34, page 3's n + 103.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit37::rok2018 {

inline constexpr int kStron = 4;
inline constexpr int kWariant = 25;
inline constexpr int kPolStrony1 = 37;
inline constexpr int kPolStrony2 = 69;
inline constexpr int kPolStrony3 = 24;
inline constexpr int kPolStrony4 = 17;

using zeznania::UstawieniaStron;

void RysujPit37(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit37_4(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block (pages 2 and 3 also
// the focus rule of the contributions); `uklad` receives the builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPit37_2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit37_2018_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit37_2018_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit37_2018_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

inline constexpr zeznania::BudowniczyStronyZeznania kBudowniczowie[kStron] = {ZrobPit37_2018, ZrobPit37_2018_2,
                                                                             ZrobPit37_2018_3, ZrobPit37_2018_4};

// The child-relief rows of the open page 3 (positions 116 to 120); true when they switched.
bool UstawPolaDzieciPit37_2018();

} // namespace pit37::rok2018
