// The five pages of the PIT-28 return, each one writing function that walks down the page as
// the paper form (variant 22) has it: run once it builds the page's fields, run by the
// background block it draws the paper form. Field slots follow the PIT-28 record's page
// bindings, so page field n shows the position the record binds to (page, n).
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit28 {

struct PozycjePit28;

inline constexpr int kStron = 5;
inline constexpr int kWariant = 22;
inline constexpr int kPolStrony1 = 74;
inline constexpr int kPolStrony2 = 26;
inline constexpr int kPolStrony3 = 27;
inline constexpr int kPolStrony4 = 34;
inline constexpr int kPolStrony5 = 1;

using UstawieniaStron = zeznania::UstawieniaStron;

void RysujPit28(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_3(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_4(engine::PageWriter& w, UstawieniaStron u);
void RysujPit28_5(engine::PageWriter& w, UstawieniaStron u);

// Builders: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-28 is one person's return: the settings change nothing.
std::unique_ptr<engine::Formularz> ZROBPIT28(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPIT28_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPIT28_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPIT28_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZROBPIT28_5(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 1's change hook: applies the identifier choice; for a field (pole > 0) it opens or
// locks the typed rate cells by the person's PIT-28/B count, hands the change to the form
// data and repaints page 1 (only marks it when `wymus`).
void ZMIANAPIT28(int strona, int pole, bool wymus = false);

// Opens or locks part L (page 4, positions 125 to 135 and 137) as the computation says:
// locked when the taxpayer is exempt from all revenue.
void USTAWCZESCLPIT28();
// Rows both years' pages share: the year of an exemption beside 20% of its lump sum, the
// exemption's three choices (part J), the PIT/D's return and the spouse's identification
// (two lines of caption) with the transfer-pricing report row (part O).
void wierszDwudziestuProcent(engine::PageWriter& w, engine::PageCursor& k);
void wyborZwolnienia(engine::PageWriter& w, engine::PageCursor& k);
// Part O's row of annex counts (`liczniki`: their captions' endings) from x 235, 230 each, and
// beside them to the margin whose return the PIT/D goes with.
void liczbyZalacznikow(engine::PageWriter& w, engine::PageCursor& k, const QStringList& liczniki);
void wierszePitDISprawozdania(engine::PageWriter& w, engine::PageCursor& k, const QString& malzonek1,
                              const QString& malzonek2);
// The same over a year's table: part L lies on page 4's fields 1 to 13 in every year, the total
// (field 12) never typed.
void ustawCzescL(const PozycjePit28& poz);

} // namespace pit28
