#include "returns/pit28/Pit28Compute.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/Pit28Services.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"

#include <array>

namespace pit28 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

bool edytowanoIdentyfikacjePit28(int n) {
    return n == 1 || n == 4 || n == 5 || (n >= 7 && n <= 18) || n == 157;
}

constexpr int kPodatekNalezny[] = {118};
constexpr zeznania::PozycjeZeznania kPozycjePit28 = {
    .zeznanie = u"PIT28",
    .rodzajDlaPitD = 2,
    .gdziePitD = 1,
    .czyjePitD = 147,
    .kodPitD = 148,
    .malzonekPitD = 149,
    .podatekNalezny = kPodatekNalezny,
    .organizacja = 138,
    .kwota1Procent = 139,
    .kosztyPracy = {},
    .koszty50 = {},
    .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 7, .dataUrodzenia = 9, .wspolne = false},
};

// The first position of each rate column's row (columns in the order of RYCZALTSTAWKI).
constexpr int kPrzychod = 38;      // row 5: revenue by rate
constexpr int kPrzychodArt17 = 47; // row 6: revenue at the office's rate
constexpr int kUdzial = 56;        // row 5 shares
constexpr int kUdzialArt17 = 64;   // row 6 shares
constexpr int kOdliczenie = 81;    // deductions from row 5 revenue
constexpr int kPodstawa = 90;      // row 5 revenue after deductions, whole złoty
constexpr int kRyczalt = 100;      // lump sum on row 5 revenue

constexpr int kPierwszyMiesiac = 125, kSumaMiesiecy = 136, kGrudzien = 137;

class ObliczeniePit28 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit28(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycjePit28) {}

    void wykonaj(bool oblicz) {
        osoby();
        if (!z_.lTrybEksperta && fd_.lUaktualniany) UZUPELNIJPIT28ZZALACZNIKOW(z_, fd_.nSklada.value_or(1));
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymienIdentyfikacje(edytowanoIdentyfikacjePit28(zmieniona_), 157);
        celZlozenia();
        if (oblicz) {
            sprawdzIdentyfikatory();
            zmianaDolaczeniaPitD();
            przychody();
            udzialy();
            odliczeniaOdPrzychodu();
            odliczeniaWedlugStawek();
            podstawa();
            ryczalt();
            odliczeniaOdRyczaltu();
            doZaplatyLubNadplata();
            ryczaltyMiesieczne();
            jedenProcent();
            liczbyZalacznikow();
            dolaczeniePitD(skladajacy_, engine::session().oAktywnyFormularzDane == &fd_);
        }
        odswiezDrzewo();
    }

  private:
    Decimal stawka(int k) const { return stale_.lumpSum.percent[std::size_t(k)]; }

    // --- Section C: revenue by row and by rate ---

    void przychody() {
        fd_.P(25, suma({19, 20, 21, 22, 23, 24}));
        fd_.P(32, suma({26, 27, 28, 29, 30, 31}));
        fd_.P(35, suma({33, 34}));
        fd_.P(37, W(36));
        fd_.P(38, W(36));
        fd_.P(39, suma({19, 26}));
        fd_.P(40, suma({20, 27}));
        fd_.P(41, suma({21, 28, 33}));
        fd_.P(42, suma({22, 29}));
        fd_.P(43, W(34));
        fd_.P(44, suma({23, 30}));
        fd_.P(45, suma({24, 31}));
        fd_.P(46, suma({38, 39, 40, 41, 42, 43, 44, 45}));
        fd_.P(55, suma({47, 48, 49, 50, 51, 52, 53, 54}));
    }

    // Each column's share of all revenue, as "25.00%". Without revenue every share is 0, so
    // no share of an earlier computation outlives its revenue.
    void udzialy() {
        const Decimal s = W(46) + W(55);
        const auto udzial = [&](int przychod) {
            const Decimal u = s.isZero() ? Decimal() : suite::ZAOKRAGLIJ(W(przychod) * 100 / s, 2);
            return suite::StrTrim(u, 2) + QLatin1Char('%');
        };
        for (int k = 0; k < kStawek; ++k) {
            fd_.T(kUdzial + k, udzial(kPrzychod + k));
            fd_.T(kUdzialArt17 + k, udzial(kPrzychodArt17 + k));
        }
    }

    // --- Section D: deductions from revenue, each capped by what is left ---

    void odliczeniaOdPrzychodu() {
        const Decimal przychod = W(46) + W(55);
        fd_.Ogr(72, przychod);
        fd_.Ogr(73, przychod - W(72));
        fd_.Ogr(74, W(73));
        fd_.P(75, odliczeniaPitO(skladajacy_, 0));
        fd_.Ogr(75, przychod - suma({72, 73}));
        fd_.P(76, przychod - suma({72, 73, 75}));
        fd_.P(77, odliczeniaPitD(skladajacy_, 0));
        fd_.Ogr(77, W(76));
        fd_.P(78, W(76) - W(77));
        fd_.P(79, odliczeniaPitD(skladajacy_, 1));
        fd_.Ogr(79, W(78));
        fd_.P(80, suma({72, 73, 75, 77, 79}));
    }

    // --- Section E: the deductions shared out over the columns by their shares ---

    void odliczeniaWedlugStawek() {
        Decimal art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(kOdliczenie + k, suite::ZAOKRAGLIJ(W(80) * W(kUdzial + k) / 100, 2));
            fd_.Ogr(kOdliczenie + k, W(kPrzychod + k));
            odliczenieArt17_[k] =
                std::min(suite::ZAOKRAGLIJ(W(80) * W(kUdzialArt17 + k) / 100, 2), W(kPrzychodArt17 + k));
            art17 += odliczenieArt17_[k];
        }
        fd_.P(89, art17);
    }

    // --- Section F: the tax base per column, whole złoty ---

    void podstawa() {
        Decimal razem, art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(kPodstawa + k, suite::ZAOKRAGLIJ(W(kPrzychod + k) - W(kOdliczenie + k), 0));
            razem += W(kPodstawa + k);
            podstawaArt17_[k] = suite::ZAOKRAGLIJ(W(kPrzychodArt17 + k) - odliczenieArt17_[k], 0);
            art17 += podstawaArt17_[k];
        }
        fd_.P(98, art17);
        fd_.P(99, razem + W(98));
    }

    // --- Section G: the lump sum per column at its rate ---

    void ryczalt() {
        Decimal art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(kRyczalt + k, suite::ZAOKRAGLIJ(W(kPodstawa + k) * stawka(k) / 100, 2));
            art17 += suite::ZAOKRAGLIJ(podstawaArt17_[k] * stawka(k) / 100, 2);
        }
        fd_.P(108, art17);
        fd_.P(109, suma({100, 101, 102, 103, 104, 105, 106, 107, 108}));
        fd_.NZero(112, W(109) + W(110) - W(111));
    }

    // --- Sections H and I: deductions from the lump sum, the lump sum due ---

    void odliczeniaOdRyczaltu() {
        fd_.Ogr(113, W(112));
        fd_.Ogr(114, W(113));
        fd_.P(115, odliczeniaPitO(skladajacy_, 1));
        fd_.Ogr(115, W(112) - W(113));
        fd_.P(116, W(112) - suma({113, 115}));
        fd_.P(117, odliczeniaPitD(skladajacy_, 2));
        fd_.Ogr(117, W(116));
        fd_.P(118, suite::ZAOKRAGLIJ(W(116) - W(117), 0));
    }

    // --- Sections J and K: the exemption, to pay or overpaid ---

    bool zwolnionyCalkowicie() const { return czescLZablokowana(fd_); }

    void doZaplatyLubNadplata() {
        const QString zwolnienie = fd_.Pole(121);
        if (zwolnienie != QLatin1String("1") && zwolnienie != QLatin1String("2")) fd_.T(121, QStringLiteral("3"));
        const Decimal d = zwolnionyCalkowicie() ? Decimal() : W(118) + W(120) - W(122);
        fd_.NZero(123, d);
        fd_.NZero(124, -d);
    }

    // --- Section L: the monthly (quarterly) lump sums in whole złoty, none when exempt ---

    void ryczaltyMiesieczne() {
        if (zwolnionyCalkowicie()) {
            for (int n = kPierwszyMiesiac; n <= kGrudzien; ++n)
                fd_.T(n, QString());
            return;
        }
        Decimal razem;
        for (int n = kPierwszyMiesiac; n < kSumaMiesiecy; ++n) {
            fd_.P(n, suite::ZAOKRAGLIJ(W(n), 0));
            razem += W(n);
        }
        fd_.P(kSumaMiesiecy, razem);
        fd_.P(kGrudzien, suite::ZAOKRAGLIJ(W(kGrudzien), 0));
    }

    // --- Section O: the attached annexes ---

    // PIT/O: both persons' in a joint set, where one annex serves both. PIT-28/B: the filing
    // person's own copies, those the transfer sums and the e-declaration attaches.
    void liczbyZalacznikow() {
        int pitO = z_.nPit28PitO[skladajacy_];
        if (z_.nSklada == 2) pitO += z_.nPit28PitO[3 - skladajacy_];
        fd_.T(143, QString::number(pitO));
        fd_.T(144, flaga(pitDZTymZeznaniem()));
        fd_.T(145, flaga(pitDZTymZeznaniem() && z_.lPit2K));
        fd_.T(146, QString::number(z_.nPit28Pit28B[skladajacy_]));
    }

    std::array<Decimal, kStawek> odliczenieArt17_{}; // row 6 deduction per column
    std::array<Decimal, kStawek> podstawaArt17_{};   // row 6 revenue after deductions, whole złoty
};

} // namespace

void ObliczFormularzDanePIT28(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePit28(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

bool czescLZablokowana(const FormularzDane& fd) {
    return fd.Pole(121) == QLatin1String("1");
}

} // namespace pit28
