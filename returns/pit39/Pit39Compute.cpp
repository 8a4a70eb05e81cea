/*
 * Computes a PIT-39 record of any year from a PozycjePit39 table. ObliczPit39 returns at once when
 * the form has no summary; otherwise a temporary ObliczeniePit39 runs the shared
 * ObliczenieZeznania steps in a fixed order. These steps are the persons, ORD-ZU handling when the
 * purpose position changed, the birth date from PESEL, the identification exchange and the purpose
 * of filing. Only when oblicz is set does it go on to the identifier checks, parts C, D and E, the
 * monthly lump sums, the 1% and the PIT/ZG count. The tree is refreshed in every case.
 */
#include "returns/pit39/Pit39Compute.h"

#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/ObliczenieZeznania.h"
#include "suite/Rounding.h"

namespace pit39 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

class ObliczeniePit39 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit39(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub, const PozycjePit39& t)
        : ObliczenieZeznania(fd, z, zmieniona, sub, t.wspolne), t_(t) {}

    void wykonaj(bool oblicz) {
        osoby();
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymienIdentyfikacje(edytowanoIdentyfikacje(), t_.pelnomocnik);
        celZlozenia();
        if (oblicz) {
            sprawdzIdentyfikatory();
            kwotyPitZG(kPrzychod, kKoszty, 3);
            czescC();
            czescD();
            czescE();
            for (int n = 35; n <= 46; ++n)
                fd_.P(n, W(n));
            jedenProcent();
            const QString liczba = liczbaPitZG();
            fd_.T(53, t_.szerokoscLiczbyPitZG ? liczba.rightJustified(t_.szerokoscLiczbyPitZG) : liczba);
        }
        odswiezDrzewo();
    }

  private:
    bool edytowanoIdentyfikacje() const {
        const int n = zmieniona_;
        const zeznania::PozycjeIdentyfikacji& id = poz_.id;
        // The identification spans 13 positions with a post office and 12 without, counted from
        // id.pierwsza. For example, with pierwsza 8 and no post office, changes at 8 to 19 count
        // and a change at 20 does not.
        const int linie = id.poczta ? 13 : 12;
        return n == 1 || n == id.rok || n == id.urzad || (n >= id.pierwsza && n < id.pierwsza + linie) ||
               n == t_.pelnomocnik;
    }

    // Revenue and costs follow their window rows. Depreciation adds to the income, not to the
    // loss; a return with income shows no loss, even where the costs exceed the revenue.
    void czescC() {
        fd_.NZero(kPrzychod, fd_.WSub(kPrzychod, 2) + fd_.WSub(kPrzychod, 3));
        fd_.NZero(kKoszty, fd_.WSub(kKoszty, 2) + fd_.WSub(kKoszty, 3));
        fd_.NZero(23, W(20) - W(21) + W(22));
        // Take revenue 100000, costs 150000 and depreciation 30000. Then 23 comes from -20000,
        // which is not above zero, so 24 is 150000 - 100000 = 50000; depreciation does not shrink
        // the loss.
        fd_.NZero(24, W(23) > 0 ? Decimal() : W(21) - W(20));
    }

    // Exempt income up to the income, the base in whole złoty, the tax less the tax paid abroad.
    void czescD() {
        fd_.Ogr(25, W(23));
        fd_.P(26, suite::ZAOKRAGLIJ(W(23) - W(25), 0));
        fd_.P(27, suite::ZAOKRAGLIJ(W(26) * stale_.flatRate.realEstateSalePercent / 100, 2));
        // With the worksheet off, 28 keeps what was typed or what totals window 1 left, and is
        // only rounded to whole złoty below.
        if (t_.arkuszPrzyObliczeniu) zeznania::obliczLimitPodatkuZagranicznego(fd_, kLimitPit39);
        fd_.P(28, suite::ZAOKRAGLIJ(W(28), 0));
        fd_.NZero(29, suite::ZAOKRAGLIJ(W(27) - W(28), 0));
    }

    void czescE() {
        fd_.P(kRyczaltNiepobrany, W(kRyczaltNiepobrany));
        fd_.Ogr(32, W(kRyczaltZagraniczny));
        const Decimal roznica = W(kRyczaltZagraniczny) - W(32);
        // With roznicaWZlotych false, 33 keeps grosze. For example, 31 of 120.40 less a capped 32
        // of 100 gives 20.40.
        fd_.NZero(33, t_.roznicaWZlotych ? calculators::PITX2ZAOKRAGLIJDOZLOTOWKI(roznica) : roznica);
        // The amount due adds tax 29, the uncollected lump sum 30 and the difference 33.
        fd_.NZero(34, suma({29, kRyczaltNiepobrany, 33}));
    }

    // Held by reference. The yearly tables are namespace-level constants, so they outlive each
    // temporary computation.
    const PozycjePit39& t_;
};

} // namespace

void ObliczPit39(FormularzDane& fd, int zmieniona, int sub, bool oblicz, const PozycjePit39& t) {
    FormularzZestawienie* z = fd.Zestawienie();
    // Without a summary nothing runs at all, not even the identification steps.
    if (!z) return;
    ObliczeniePit39(fd, *z, zmieniona, sub, t).wykonaj(oblicz);
}

} // namespace pit39
