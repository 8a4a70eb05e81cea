/*
 * Runs the DSF-1 computation for one change. The entry point builds an ObliczenieDsf1 over the
 * form data and its set. It keeps the persons, the ORD-ZU annex, the PESEL birth date, the
 * identification and the purpose of filing in step, and only when asked to compute does it check
 * identifiers and work out the levy. The position table turns off every PIT/D, 1% and cost step of
 * the shared computation.
 */
#include "returns/dsf1/Dsf1Compute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/ObliczenieZeznania.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"

namespace dsf1 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

// A change at 1, 3, 4 or 6 to 17 makes the form the source of the identification. Any other
// position, 0 included, lets the set's data flow in.
bool edytowanoIdentyfikacjeDsf1(int n) {
    return n == 1 || n == 3 || n == 4 || (n >= 6 && n <= 17);
}

// Only the identification steps run on DSF-1: no PIT/D, 1% or costs positions.
constexpr zeznania::PozycjeZeznania kPozycjeDsf1 = {
    .zeznanie = u"DSF1",
    .rodzajDlaPitD = 0,
    .gdziePitD = 0,
    .czyjePitD = 0,
    .kodPitD = 0,
    .malzonekPitD = 0,
    .podatekNalezny = {},
    .organizacja = 0,
    .kwota1Procent = 0,
    .kosztyPracy = {},
    .koszty50 = {},
    .id = {.rok = 3, .urzad = 4, .cel = 5, .pierwsza = 6, .dataUrodzenia = 8, .wspolne = false},
};

class ObliczenieDsf1 : zeznania::ObliczenieZeznania {
  public:
    ObliczenieDsf1(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycjeDsf1) {}

    // The steps before the `oblicz` test also run in expert mode, so the identification stays in
    // step there too.
    void wykonaj(bool oblicz) {
        osoby();
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymienIdentyfikacje(edytowanoIdentyfikacjeDsf1(zmieniona_), 0);
        celZlozenia();
        if (!oblicz) return;
        sprawdzIdentyfikatory();
        danina();
    }

  private:
    // Example: 18 = 1 500 000, 19 = 100 000 and 20 = 0 give 21 = 1 400 000. Then 22 is 21 less the
    // levy threshold, floored at 0 and rounded to whole złoty, 23 is 22 times the percent over
    // 100, and 25 is 23 less 24, floored at 0 and rounded. When 21 is below the threshold, 22, 23
    // and 25 all come out 0.
    void danina() {
        const auto& d = stale_.solidarityLevy;
        fd_.NZero(21, W(18) - (W(19) + W(20)));
        fd_.P(22, suite::ZAOKRAGLIJ(std::max(W(21) - d.threshold, Decimal()), 0));
        fd_.P(23, W(22) * d.percent / 100);
        fd_.P(25, suite::ZAOKRAGLIJ(std::max(W(23) - W(24), Decimal()), 0));
    }
};

} // namespace

void ObliczFormularzDaneDsf1(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    // Nothing is computed for a form without a set.
    if (!z) return;
    ObliczenieDsf1(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace dsf1
