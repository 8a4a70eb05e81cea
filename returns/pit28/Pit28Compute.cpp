#include "returns/pit28/Pit28Compute.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/Pit28Services.h"
#include "returns/pit28/PozycjePit28.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"

#include <algorithm>
#include <array>

namespace pit28 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

class ObliczeniePit28 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit28(const PozycjePit28& p, FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, p.zeznanie), p_(p) {}

    void wykonaj(bool oblicz) {
        osoby();
        if (!z_.lTrybEksperta && fd_.lUaktualniany) UZUPELNIJPIT28ZZALACZNIKOW(p_, z_, fd_.nSklada.value_or(1));
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        const bool zFormularza = edytowanoIdentyfikacje();
        wymienIdentyfikacje(zFormularza, p_.kontakt);
        zeznania::wymienDaneOsoby(fd_, z_.aDaneOsobowe[skladajacy_], p_.dalszeDane, zFormularza);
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

    // A header position typed on the form: the identifier, year, office, the identification
    // lines, the contact and the year's further header positions.
    bool edytowanoIdentyfikacje() const {
        const int n = zmieniona_;
        const zeznania::PozycjeIdentyfikacji& id = poz_.id;
        if (n == 1 || n == id.rok || n == id.urzad || n == p_.kontakt) return true;
        if (n >= id.pierwsza && n <= p_.ostatniaLiniaAdresu) return true;
        return std::ranges::any_of(p_.dalszeDane, [n](const zeznania::PoleDanychOsoby& d) { return d.pozycja == n; });
    }

    // The sum of `ile` positions from `od`.
    Decimal sumaOd(int od, int ile) const {
        Decimal s;
        for (int i = 0; i < ile; ++i)
            s += W(od + i);
        return s;
    }

    // --- Part C: revenue by row and by rate ---

    void przychody() {
        const CzescC& c = p_.c;
        const int dzialalnosc = int(std::size(kKolumnyDzialalnosci)), najem = int(std::size(kKolumnyNajmu));
        fd_.P(c.wlasna + dzialalnosc, sumaOd(c.wlasna, dzialalnosc));
        fd_.P(c.spolki + dzialalnosc, sumaOd(c.spolki, dzialalnosc));
        fd_.P(c.najem + najem, sumaOd(c.najem, najem));
        fd_.P(c.przetworzone + 1, W(c.przetworzone));
        std::array<Decimal, kStawek> kolumny{};
        kolumny[kKolumnaPrzetworzonych] += W(c.przetworzone);
        for (int i = 0; i < dzialalnosc; ++i)
            kolumny[std::size_t(kKolumnyDzialalnosci[i])] += W(c.wlasna + i) + W(c.spolki + i);
        for (int i = 0; i < najem; ++i)
            kolumny[std::size_t(kKolumnyNajmu[i])] += W(c.najem + i);
        for (int k = 0; k < kStawek; ++k)
            fd_.P(c.razem + k, kolumny[std::size_t(k)]);
        fd_.P(c.razem + kStawek, sumaOd(c.razem, kStawek));
        fd_.P(c.art17 + kStawek, sumaOd(c.art17, kStawek));
    }

    Decimal przychodOgolem() const { return W(p_.c.razem + kStawek) + W(p_.c.art17 + kStawek); }

    // Each column's share of all revenue, as "25.00%". Without revenue every share is 0, so
    // no share of an earlier computation outlives its revenue.
    void udzialy() {
        const Decimal s = przychodOgolem();
        const auto udzial = [&](int przychod) {
            const Decimal u = s.isZero() ? Decimal() : suite::ZAOKRAGLIJ(W(przychod) * 100 / s, 2);
            return suite::StrTrim(u, 2) + QLatin1Char('%');
        };
        for (int k = 0; k < kStawek; ++k) {
            fd_.T(p_.c.udzial + k, udzial(p_.c.razem + k));
            fd_.T(p_.c.udzialArt17 + k, udzial(p_.c.art17 + k));
        }
    }

    // --- Part D: deductions from revenue, each capped by what is left ---

    void odliczeniaOdPrzychodu() {
        const CzescD& d = p_.d;
        const Decimal przychod = przychodOgolem();
        fd_.Ogr(d.straty, przychod);
        fd_.Ogr(d.spoleczne, przychod - W(d.straty));
        fd_.Ogr(d.spoleczneZagranica, W(d.spoleczne));
        fd_.P(d.pitO, kwotaOdliczenPitO(skladajacy_, 0));
        fd_.Ogr(d.pitO, przychod - suma({d.straty, d.spoleczne}));
        fd_.P(d.poOdliczeniach, przychod - suma({d.straty, d.spoleczne, d.pitO}));
        fd_.P(d.odsetki, kwotaOdliczenPitD(skladajacy_, 0));
        fd_.Ogr(d.odsetki, W(d.poOdliczeniach));
        fd_.P(d.poOdsetkach, W(d.poOdliczeniach) - W(d.odsetki));
        fd_.P(d.mieszkaniowe, kwotaOdliczenPitD(skladajacy_, 1));
        fd_.Ogr(d.mieszkaniowe, W(d.poOdsetkach));
        fd_.P(d.razem, suma({d.straty, d.spoleczne, d.pitO, d.odsetki, d.mieszkaniowe}));
    }

    // --- Part E: the deductions shared out over the columns by their shares ---

    void odliczeniaWedlugStawek() {
        const CzescC& c = p_.c;
        const CzesciEFG& e = p_.efg;
        const Decimal razem = W(p_.d.razem);
        Decimal art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(e.odliczenie + k, suite::ZAOKRAGLIJ(razem * W(c.udzial + k) / 100, 2));
            fd_.Ogr(e.odliczenie + k, W(c.razem + k));
            odliczenieArt17_[k] = std::min(suite::ZAOKRAGLIJ(razem * W(c.udzialArt17 + k) / 100, 2), W(c.art17 + k));
            art17 += odliczenieArt17_[k];
        }
        fd_.P(e.odliczenieArt17, art17);
    }

    // --- Part F: the tax base per column, whole złoty ---

    void podstawa() {
        const CzesciEFG& e = p_.efg;
        Decimal razem, art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(e.podstawa + k, suite::ZAOKRAGLIJ(W(p_.c.razem + k) - W(e.odliczenie + k), 0));
            razem += W(e.podstawa + k);
            podstawaArt17_[k] = suite::ZAOKRAGLIJ(W(p_.c.art17 + k) - odliczenieArt17_[k], 0);
            art17 += podstawaArt17_[k];
        }
        fd_.P(e.podstawaArt17, art17);
        fd_.P(e.podstawaRazem, razem + W(e.podstawaArt17));
    }

    // --- Part G: the lump sum per column at its rate ---

    void ryczalt() {
        const CzesciEFG& e = p_.efg;
        Decimal art17;
        for (int k = 0; k < kStawek; ++k) {
            fd_.P(e.ryczalt + k, suite::ZAOKRAGLIJ(W(e.podstawa + k) * stawka(k) / 100, 2));
            art17 += suite::ZAOKRAGLIJ(podstawaArt17_[k] * stawka(k) / 100, 2);
        }
        fd_.P(e.ryczaltArt17, art17);
        fd_.P(e.ryczaltRazem, sumaOd(e.ryczalt, kStawek + 1));
        fd_.NZero(e.poDoliczeniach, W(e.ryczaltRazem) + W(e.doliczenia) - W(e.zagranica));
    }

    // --- Parts H and I: deductions from the lump sum, the lump sum due ---

    void odliczeniaOdRyczaltu() {
        const CzesciHK& h = p_.hk;
        const Decimal ryczalt = W(p_.efg.poDoliczeniach);
        fd_.Ogr(h.zdrowotna, ryczalt);
        fd_.Ogr(h.zdrowotnaZagranica, W(h.zdrowotna));
        fd_.P(h.pitO, kwotaOdliczenPitO(skladajacy_, 1));
        fd_.Ogr(h.pitO, ryczalt - W(h.zdrowotna));
        fd_.P(h.poOdliczeniach, ryczalt - suma({h.zdrowotna, h.pitO}));
        fd_.P(h.mieszkaniowe, kwotaOdliczenPitD(skladajacy_, 2));
        fd_.Ogr(h.mieszkaniowe, W(h.poOdliczeniach));
        fd_.P(h.nalezny, suite::ZAOKRAGLIJ(W(h.poOdliczeniach) - W(h.mieszkaniowe), 0));
    }

    // --- Parts J and K: the exemption, to pay or overpaid ---

    bool zwolnionyCalkowicie() const { return czescLZablokowana(fd_, p_); }

    void doZaplatyLubNadplata() {
        const CzesciHK& h = p_.hk;
        const QString zwolnienie = fd_.Pole(h.zwolnienie);
        if (zwolnienie != QLatin1String("1") && zwolnienie != QLatin1String("2"))
            fd_.T(h.zwolnienie, QStringLiteral("3"));
        const Decimal d = zwolnionyCalkowicie() ? Decimal() : W(h.nalezny) + W(h.dwadziesciaProcent) - W(h.wplacony);
        fd_.NZero(h.doZaplaty, d);
        fd_.NZero(h.nadplata, -d);
    }

    // --- Part L: the monthly (quarterly) lump sums in whole złoty, none when exempt ---

    void ryczaltyMiesieczne() {
        const CzescL& l = p_.l;
        if (zwolnionyCalkowicie()) {
            for (int n = l.pierwszyMiesiac; n <= l.grudzien; ++n)
                fd_.T(n, QString());
            return;
        }
        Decimal razem;
        for (int n = l.pierwszyMiesiac; n < l.sumaMiesiecy; ++n) {
            fd_.P(n, suite::ZAOKRAGLIJ(W(n), 0));
            razem += W(n);
        }
        fd_.P(l.sumaMiesiecy, razem);
        fd_.P(l.grudzien, suite::ZAOKRAGLIJ(W(l.grudzien), 0));
    }

    // --- Part O: the attached annexes ---

    // PIT/O: both persons' in a joint set, where one annex serves both. PIT-28/A and PIT-28/B:
    // the filing person's own copies, the ones its part C sums and its e-declaration attaches.
    // PIT/D and PIT-2K: only where they go with this return.
    void liczbyZalacznikow() {
        const CzescO& o = p_.o;
        const bool wspolnie = z_.nSklada == 2;
        fd_.T(o.pitO,
              QString::number(z_.nPit28PitO[skladajacy_] + (wspolnie ? z_.nPit28PitO[3 - skladajacy_] : 0)));
        fd_.T(o.pitD, flaga(pitDZTymZeznaniem()));
        fd_.T(o.pit2K, flaga(pitDZTymZeznaniem() && z_.lPit2K));
        if (o.pit28A != 0) fd_.T(o.pit28A, QString::number(z_.nPit28Pit28A[skladajacy_]));
        fd_.T(o.pit28B, QString::number(z_.nPit28Pit28B[skladajacy_]));
    }

    const PozycjePit28& p_;
    std::array<Decimal, kStawek> odliczenieArt17_{}; // row 6 deduction per column
    std::array<Decimal, kStawek> podstawaArt17_{};   // row 6 revenue after deductions, whole złoty
};

} // namespace

void ObliczPit28(const PozycjePit28& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePit28(poz, fd, *z, zmieniona, sub).wykonaj(oblicz);
}

bool czescLZablokowana(const FormularzDane& fd, const PozycjePit28& poz) {
    return fd.Pole(poz.hk.zwolnienie) == QLatin1String("1");
}

bool czescLZablokowana(const FormularzDane& fd) {
    return czescLZablokowana(fd, kPit28_2019);
}

} // namespace pit28
