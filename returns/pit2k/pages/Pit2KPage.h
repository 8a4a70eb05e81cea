// The one page of PIT-2K, one writing function that walks down the paper form: run once it
// builds the 23 fields, run by the background block it draws the form. Only whether the
// spouse's fields take input varies.
#pragma once

#include "returns/common/UstawieniaStron.h"
#include "returns/pit2k/Pit2KTable.h"

#include "forms/engine/page/PageWriter.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pit2k {

inline constexpr int kPolStrony = 23;
inline constexpr int kPierwszyZnak = 13; // slots 13 to 16: the kind marks of position 9

// The spouse's identifier and identification take input where the set has a spouse
// (`u.malzonek`); the year's look from `t`.
void RysujPit2K(engine::PageWriter& w, zeznania::UstawieniaStron u, const TabelaPit2K& t);

// The page of the year of `t` with its fields, background and change blocks; `uklad` receives
// the builder's notes when given.
std::unique_ptr<engine::Formularz> zrobStronePit2K(const TabelaPit2K& t, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad = nullptr);

// Change hook: the identifier boxes follow their choice, a clicked kind mark becomes the only
// one set, the data takes the change and the page repaints (only marked for it when forced).
void ZmianaPit2K(int strona, int pole, bool wymus = false);

} // namespace pit2k
