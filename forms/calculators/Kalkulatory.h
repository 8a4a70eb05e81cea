// The four side calculators, each a set of functions the engine calls by the calculator's
// number: open over a field of the shown form, change of one of its fields, close (results
// written back, the return recomputed through its page's change hook), and its background.
// Every calculator keeps its inputs as the further sub-fields of the position it writes, so
// they come back at the next opening and are saved with the set.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace engine {
class FormularzDane;
class Sumator;
} // namespace engine

namespace calculators {

// PIT/X1: flat-rate tax the payer did not collect, two rows summed into one position.
std::unique_ptr<engine::Sumator> ZROBSUMATORPITX1(int numer, int strona, int pole);
void ZMIANASUMATORPITX1(engine::Sumator& w, int pole);
void ZAKONCZSUMATORPITX1(engine::Sumator& w);
void SUMATORPITX1RYSUJ(engine::Sumator& w);
void PITX1ZAPAMIETAJIPRZELICZDOGLOWNEGO(engine::Sumator& w, int P);

// PIT/X2: foreign revenue under art. 30a, the flat-rate tax and the deductible foreign tax
// within the 19% limit.
std::unique_ptr<engine::Sumator> ZROBSUMATORPITX2(int numer, int strona, int pole);
void ZMIANASUMATORPITX2(engine::Sumator& w, int pole);
void ZAKONCZSUMATORPITX2(engine::Sumator& w);
void SUMATORPITX2RYSUJ(engine::Sumator& w);
void PITX2PRZELICZ(engine::Sumator& w, int pole);

// PIT/X2_98: foreign revenue under art. 30b on PIT-38, with the tax paid abroad from PIT/ZG.
std::unique_ptr<engine::Sumator> ZROBSUMATORPITX2_98(int numer, int strona, int pole);
void ZMIANASUMATORPITX2_98(engine::Sumator& w, int pole);
void ZAKONCZSUMATORPITX2_98(engine::Sumator& w);
void SUMATORPITX2_98RYSUJ(engine::Sumator& w);
void PITX2_98PRZELICZ(engine::Sumator& w, int pole);

// Foreign income of a PIT/ZG position: revenue less costs, never below 0.
std::unique_ptr<engine::Sumator> ZROBSUMATORDOCHODZAGRANICA(int numer, int strona, int pole);
void ZMIANASUMATORDOCHODZAGRANICA(engine::Sumator& w, int pole);
void ZAKONCZSUMATORDOCHODZAGRANICA(engine::Sumator& w);
void SUMATORDOCHODZAGRANICARYSUJ(engine::Sumator& w);

// What PIT/X2_98 asks of the PIT/ZG annexes, provided through the set's registry by the
// module that owns them; without it the tax paid abroad reads 0.
class UslugiPitZGDlaKalkulatorow {
  public:
    virtual ~UslugiPitZGDlaKalkulatorow() = default;
    // Sums over the person's (1 or 2) PIT/ZG copies that go with the return `kod` ("PIT36L",
    // "PIT38", "PIT39"): revenue, costs, tax paid abroad.
    virtual std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(int osoba, const QString& kod) = 0;
};

// The PIT/ZG first page's change hook, provided by the annex's pages: the foreign-income window
// closes through it (a forced change of field `pole` on page `strona`), so that the sections
// follow the return the copy now goes with. Without it the plain hook of page 1 runs.
struct HakStronyPitZG {
    std::function<void(int strona, int pole)> zmiana;
};

} // namespace calculators
