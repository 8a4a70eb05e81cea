// The steps the side calculators share: their window and amount fields, where the main
// field lies, storing the shown texts as the position's further sub-fields, the change
// test, and the close that writes the data into the pages and recomputes the return.
#pragma once

#include "suite/Decimal.h"
#include "suite/Edition.h"

#include <QString>
#include <memory>
#include <optional>

namespace engine {
class FormularzDane;
class Sumator;
} // namespace engine

namespace calculators::wspolne {

// The flat-rate tax on foreign revenue, and the limit of the foreign tax deducted: 19%.
inline constexpr suite::Decimal kStawka19 = suite::Decimal::fromRaw(19'000'000);

// Form types the frame and the calculators know.
inline constexpr int kPit36 = 1, kPit37 = 2, kPitD = 3, kPit36L = 12, kPit38 = 13, kPit39 = 18;

// The shown form's type (0 when none) and its data (null when none).
int typFormularza();
engine::FormularzDane* daneFormularza();

// The edition of the shown form's set; none when no form is shown.
const suite::Edition* edycja();
// The shown form's entry in its edition's calculator table; none for a form they do not serve.
const suite::CalculatorRefs::Form* odnosniki();

// The band on top of every calculator window that holds its title, page units.
inline constexpr double kPasekTytulu = 50;

// A calculator window of `pol` fields in one row of the engine's grid, left edge `x`, its grid
// `szerokosc` × `wysokosc` page units under the title band; its background is the frame's. It
// lies under the row of field `pole` of page `strona`, from which it was opened, or over that
// row where the page has no room below: the field and its caption stay in sight.
std::unique_ptr<engine::Sumator> okno(int pol, double x, int strona, int pole, double szerokosc, double wysokosc);
// The title of calculator window `w`: the calculator's name and the position it was opened from.
QString tytul(const engine::Sumator& w);
// Amount field `n` of the window: text area at `tekst` of `szerokosc` × 50, frame 10 to the
// left and 20 wider.
void poleKwoty(engine::Sumator& w, int n, double x, double y, double szerokosc, const QString& tresc,
               bool edytowalne = true);

// Sub-field `sub` of P := v, when the record declared it.
void wpiszPodpole(engine::FormularzDane& fd, int P, int sub, suite::Decimal v);
// Sub-fields 2 onwards of P := the texts fields 1 onwards show (those the record declared).
void zapiszKomorki(engine::FormularzDane& fd, const engine::Sumator& w, int P);

// The change test: false for no field or a shown text equal to the previous one; otherwise
// the shown text becomes the previous one. Clears the window's repaint flag first.
bool zmienione(engine::Sumator& w, int pole);
// Repaints the window's changed fields.
void przerysuj(engine::Sumator& w, int pole);
// The change hook's pattern: when field `pole` shows a new text, `przelicz` recalculates the
// window and stores it back, then the changed fields are repainted.
template <class Przelicz> void poZmianie(engine::Sumator& w, int pole, Przelicz przelicz) {
    if (!zmienione(w, pole)) return;
    przelicz();
    przerysuj(w, pole);
}

// The close after the results are stored: the data into the pages, then the change hook of
// page `stronaHaka`, forced, for field `pole` of the window's main page.
void przeliczZeznanie(const engine::Sumator& w, int stronaHaka, int pole = 1);
// The page whose change hook recomputes the shown return after PIT/X1 or PIT/X2 closes; 0 for
// a form they do not serve.
int stronaHakaZeznania();

} // namespace calculators::wspolne
