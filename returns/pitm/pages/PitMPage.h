// The single page of the PIT/M (7) annex, one writing function that walks down the page as the
// paper form has it: run once it builds the page's fields, run by the background block it draws
// the paper form. Fields 1 to 3 show position 1's sub-fields, field k position k - 2.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitm/RokPitM.h"

#include <memory>

namespace engine {
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
} // namespace engine

namespace pitm {

inline constexpr int kPolStrony = 55;

// The banner and page-number box follow the edition's page style, the wording `s`.
void RysujPitM(engine::PageWriter& w, zeznania::UstawieniaStron u, const StronaPitM& s);

// The page with its fields, background and change blocks in the wording `s`; `uklad` receives
// the builder's notes when given.
std::unique_ptr<engine::Formularz> ZrobPitM(const StronaPitM& s, engine::TXGrupaZakladek* z,
                                            engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                            engine::PageLayout* uklad = nullptr);

// Change hook: the identifier box follows its choice, the data takes the change of field `pole`
// and the page repaints.
void ZmianaPitM(int strona, int pole);

} // namespace pitm
