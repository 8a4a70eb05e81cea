#include "returns/pit38/Pit38Compute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/ObliczenieZeznania.h"
#include "suite/Rounding.h"

namespace pit38 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

constexpr int kPozycjaKontaktu = 69;
constexpr int kPodatkiDo1Procent[] = {33, 43};

constexpr zeznania::PozycjeZeznania kPozycjePit38 = {
    .zeznanie = u"PIT38",
    .rodzajDlaPitD = 0,
    .gdziePitD = 0,
    .czyjePitD = 0,
    .kodPitD = 0,
    .malzonekPitD = 0,
    .podatekNalezny = kPodatkiDo1Procent,
    .organizacja = 62,
    .kwota1Procent = 63,
    .kosztyPracy = {},
    .koszty50 = {},
    .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 8, .dataUrodzenia = 10, .wspolne = false},
};

bool edytowanoIdentyfikacjePit38(int n) {
    return n == 1 || n == 4 || n == 5 || (n >= 8 && n <= 19) || n == kPozycjaKontaktu;
}

class ObliczeniePit38 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit38(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycjePit38) {}

    void wykonaj(bool oblicz) {
        osoby();
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymienIdentyfikacje(edytowanoIdentyfikacjePit38(zmieniona_), kPozycjaKontaktu);
        celZlozenia();
        if (oblicz) {
            sprawdzIdentyfikatory();
            kwotyPitZG(kInnePrzychody, kInneKoszty, 3);
            czescC();
            czescD();
            walutyWirtualne();
            doZaplaty();
            for (int n = 49; n <= 60; ++n)
                fd_.P(n, W(n));
            jedenProcent();
            fd_.T(67, liczbaPitZG());
        }
        odswiezDrzewo();
    }

  private:
    Decimal wiersze(int n) const { return fd_.WSub(n, 2) + fd_.WSub(n, 3); }

    // Revenue, costs, income and loss; other revenue and costs follow their window rows.
    void czescC() {
        fd_.NZero(kInnePrzychody, wiersze(kInnePrzychody));
        fd_.NZero(kInneKoszty, wiersze(kInneKoszty));
        fd_.P(24, W(20) + W(22));
        fd_.P(25, W(21) + W(23));
        dochodIStrata(26, 27, W(24) - W(25));
    }

    // Losses of earlier years up to the income, the base in whole złoty, the tax at the typed
    // rate less the tax paid abroad.
    void czescD() {
        fd_.Ogr(28, W(26));
        fd_.P(29, suite::ZAOKRAGLIJ(W(26) - W(28), 0));
        fd_.P(31, W(29) * W(30) / 100);
        fd_.NZero(33, suite::ZAOKRAGLIJ(W(31) - W(32), 0));
    }

    // Virtual currencies: costs not covered pass to the next year; no losses are deducted.
    void walutyWirtualne() {
        dochodIStrata(37, 38, W(34) - (W(35) + W(36)));
        fd_.P(39, suite::ZAOKRAGLIJ(W(37), 0));
        fd_.P(41, W(39) * W(40) / 100);
        fd_.NZero(43, suite::ZAOKRAGLIJ(W(41) - W(42), 0));
    }

    void doZaplaty() {
        fd_.P(44, W(44));
        fd_.Ogr(46, W(45));
        fd_.NZero(47, W(45) - W(46));
        fd_.NZero(48, suma({33, 43, 44, 47}));
    }
};

} // namespace

void ObliczFormularzDanePIT38(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePit38(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pit38
