/*
 * Recomputes one person's PIT-36L after each change. ObliczPit36L builds an ObliczeniePit36L over
 * the year's position table, the form data and its set, and wykonaj runs the steps in a fixed
 * order, each reading what the earlier ones wrote. Annex sums for the business and special-branch
 * rows come first, then the identification exchange with the set. Only when `oblicz` is set do
 * income, tax, deductions, advances, part J, settlement, 1% and annex counts follow. The helpers
 * at the top decide whether the business row comes from PIT/Z, PIT/B or PIT/ZG copies.
 */
#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/Pit36LPozycje.h"

#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

#include <algorithm>

namespace pit36l {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PIT36L");
const QString kPitZ = QStringLiteral("PITZ");
constexpr int kRodzajPitZG = 2; // PIT/ZG copies that go with PIT-36L

// Number of PIT/ZG copies of kind 2 for person `osoba`. With no PIT/ZG service registered the
// count is 0, so those copies then add nothing to the business row.
int kopiiPitZG(const FormularzZestawienie& z, int osoba) {
    auto* zg = z.registry().service<zeznania::UslugiPitZG>();
    return zg ? zg->ILEPITZG(z, osoba, kRodzajPitZG) : 0;
}

// An annex the set counts but does not hold counts as none.
bool mamPitZ(const FormularzZestawienie& z, int osoba) {
    return z.lPit36LPitZ[osoba] && z.ZnajdzFormularz(osoba, kPitZ, std::nullopt, kKod);
}

// Same rule as mamPitZ: a positive PIT/BR count is not enough, the set must also find the PITBR
// form under this return.
bool mamPitBR(const FormularzZestawienie& z, int osoba) {
    return z.nPit36LPitBR[osoba] > 0 && z.ZnajdzFormularz(osoba, QStringLiteral("PITBR"), 1, kKod);
}

// True when any annex supplies the business sums: a held PIT/Z, at least one PIT/B, or at least
// one PIT/ZG copy. dzialalnoscZZalacznikow below uses the same test.
bool sumyZZalacznikow(const FormularzZestawienie& z, int osoba) {
    return mamPitZ(z, osoba) || z.nPit36LPitB[osoba] > 0 || kopiiPitZG(z, osoba) > 0;
}

// Holds the year's table `t_` by reference, so the table must outlive the object. fd_, z_,
// zmieniona_, poz_ and the other members used here come from the base class.
class ObliczeniePit36L : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit36L(const PozycjePit36L& t, FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, t.zeznanie), t_(t) {}

    // Annex sums are pulled only on an update pass outside expert mode, so in expert mode typed
    // business amounts stay. Identification is exchanged on every pass, before any arithmetic. The
    // tree refresh runs last on every pass, so an annex added or dropped by pitZZaZnacznikiem
    // shows up.
    void wykonaj(bool oblicz) {
        osoby();
        celZlozenia();
        if (!z_.lTrybEksperta && fd_.lUaktualniany) {
            sumyDzialalnosci();
            sumyDzialowSpecjalnych();
        }
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        identyfikacja();
        if (oblicz) {
            // The NIP check runs only when position 1 was the position just changed.
            if (zmieniona_ == 1) sections::FORMULARZDANESPRAWDZNIP(fd_, 1, 1);
            pitZZaZnacznikiem();
            dochody();
            podatek();
            odliczeniaOdPodatku();
            zaliczki();
            kwotyMiesieczne();
            rozliczenie();
            jedenProcent();
            liczbyZalacznikow();
        }
        odswiezDrzewo();
    }

  private:
    // True for position 1, the year, the office or any personal-data position. Position 0 (full
    // recompute) gives false, so a full recompute refills the form from the set.
    bool edytowanoIdentyfikacje() const {
        if (zmieniona_ == 1 || zmieniona_ == poz_.id.rok || zmieniona_ == poz_.id.urzad) return true;
        for (const auto& d : t_.daneOsobowe)
            if (zmieniona_ == d.pozycja) return true;
        return false;
    }

    // Always writes four consecutive positions from `pierwsza`. Where the list is short, a default
    // Decimal is written: with 2 sums, pierwsza+2 and pierwsza+3 get it, and an empty list writes
    // it to all four.
    void wstawSumy(int pierwsza, const QList<Decimal>& sumy) {
        for (int k = 0; k < 4; ++k)
            fd_.P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
    }

    // Section D's business row from the PIT/Z or the PIT/B copies, with the PIT/ZG income: the
    // result is netted once, so the row shows an income or a loss, never both.
    void sumyDzialalnosci() {
        const int p = skladajacy_;
        // With no annex the row is left as typed, and dochody later nets it from revenue and
        // costs.
        if (!sumyZZalacznikow(z_, p)) return;
        QList<Decimal> sumy;
        // PIT/Z takes precedence over PIT/B when both exist. A missing service leaves `sumy`
        // empty.
        if (mamPitZ(z_, p)) {
            if (auto* pz = usluga<zeznania::UslugiPitZ>()) sumy = pz->OBLICZSUMYPITZ(z_, p, kKod);
        } else if (auto* pb = usluga<zeznania::UslugiPitB>()) {
            sumy = pb->OBLICZSUMYPITB(z_, p, kKod);
        }
        // Pads missing entries with default Decimals, so indexes 0 to 3 below are in range even
        // when no service answered.
        sumy.resize(4);
        // PIT/BR is recalculated here when attached; its deduction is read later in dochody.
        if (mamPitBR(z_, p))
            if (auto* br = usluga<zeznania::UslugiPitBR>()) br->przeliczPitBR(z_, p, kKod);
        const auto [przychod, koszty, podatek] = zeznania::sumyPitZG(z_, p, poz_.zeznanie);
        const auto& d = t_.dzialalnosc;
        fd_.P(d.przychod, sumy[0] + przychod);
        fd_.P(d.koszty, sumy[1] + koszty);
        // Example: annex income 10,000 and loss 2,000 with PIT/ZG revenue 5,000 and costs 1,000
        // give 10,000 - 2,000 + 5,000 - 1,000 = 12,000 for dochodIStrata.
        dochodIStrata(d.dochod, d.strata, sumy[2] - sumy[3] + przychod - koszty);
    }

    // With no PIT/DS copy or no service, `sumy` stays empty and wstawSumy writes a default Decimal
    // to all four special-branch positions.
    void sumyDzialowSpecjalnych() {
        QList<Decimal> sumy;
        if (z_.nPit36LPitDS[skladajacy_] > 0)
            if (auto* ds = usluga<zeznania::UslugiPitDS>()) sumy = ds->OBLICZSUMYPITDS(z_, skladajacy_, kKod);
        wstawSumy(t_.dzialySpecjalne.przychod, sumy);
    }

    // Tax year, office, NIP, name, birth date and the proxy: the typed ones go into the set,
    // otherwise the set's fill the form.
    void identyfikacja() {
        // Decides the direction for every item: true copies form to set, false copies set to form.
        const bool zFormularza = edytowanoIdentyfikacje();
        auto& dane = z_.aDaneOsobowe[skladajacy_];
        const auto wymien = [&](QString& wartosc, int pozycja) {
            if (zFormularza)
                wartosc = fd_.Pole(pozycja);
            else
                fd_.T(pozycja, wartosc);
        };
        wymien(z_.cRok, poz_.id.rok);
        // The office is stored in element 2 of the office record (urzedowa_), not in the filer's
        // data.
        wymien(z_.aDaneOsobowe[urzedowa_][2], poz_.id.urzad);
        wymien(dane[1], 1);
        for (const auto& [element, pozycja] : t_.daneOsobowe)
            wymien(dane[element], pozycja);
    }

    // The PIT/Z follows its mark when the user changes it; the mark and the year of the
    // exemption then follow the PIT/Z.
    void pitZZaZnacznikiem() {
        const int p = skladajacy_;
        const auto [znacznik, subZnacznika] = t_.znacznikPitZ;
        // Only a user change to the mark on a non-updating pass attaches or detaches the PIT/Z. On
        // every other pass the mark is just rewritten from the set's flag below.
        if (!fd_.lUaktualniany && zmieniona_ == znacznik) {
            const bool zaznaczone = fd_.WSub(znacznik, subZnacznika) != 0;
            if (!zaznaczone && z_.lPit36LPitZ[p]) {
                z_.OdlaczFormularz(p, kPitZ, std::nullopt, kKod);
                // Flags the tree for the refresh at the end of wykonaj.
                odswiezDrzewo_ = true;
            } else if (zaznaczone && !z_.lPit36LPitZ[p]) {
                z_.DodajFormularz(p, kPitZ, kKod);
                odswiezDrzewo_ = true;
            }
        }
        const auto [rok, subRoku] = t_.rokPitZ;
        if (z_.lPit36LPitZ[p]) {
            fd_.TSub(znacznik, subZnacznika, QStringLiteral("1"));
            if (suite::trimBlanks(fd_.Pole(rok, subRoku)).isEmpty()) {
                // Example: with rokPitZDomyslny 0 and an edition year of 2019, an empty year field
                // gets 2018.
                const int domyslny = t_.rokPitZDomyslny ? t_.rokPitZDomyslny : z_.edition().year - 1;
                fd_.TSub(rok, subRoku, QString::number(domyslny));
            }
        } else {
            fd_.TSub(znacznik, subZnacznika, QStringLiteral("0"));
            fd_.TSub(rok, subRoku, QString());
            // A pozycja of 0 means the year has no second field, so nothing is cleared.
            if (t_.rokPitZ2.pozycja) fd_.TSub(t_.rokPitZ2.pozycja, t_.rokPitZ2.sub, QString());
        }
    }

    // The IKZE deduction under its yearly limit; the message is decided on the amount typed.
    void limitIkze() {
        if (!t_.ikze) return;
        const suite::Decimal limit = stale_.deductions.ikzeYearly;
        // The message is shown only when the IKZE itself was just changed, its amount exceeds the
        // limit and notes are shown. The limit on the next line is applied on every pass.
        if (zmieniona_ == t_.ikze && suite::numberValue(fd_.Pole(t_.ikze)) > limit &&
            engine::session().pokazujNotatki())
            suite::POWIADOMIENIE(zeznania::komunikatIkze(t_.ikze, limit));
        fd_.Ogr(t_.ikze, limit);
    }

    // Each deduction from income within the income left, the one just typed served first.
    void odliczeniaDoDochodu() {
        if (!t_.odliczeniaDoDochodu) return;
        const auto& o = t_.odliczeniaOdDochodu;
        // Runs only when the table enables it and the change was one of the deductions; other
        // changes leave the deductions as they are.
        if (std::find(o.begin(), o.end(), zmieniona_) == o.end()) return;
        // Example: income 10,000 and a just-typed deduction of 7,000 keep 7,000, leaving 3,000 for
        // the others in table order.
        Decimal reszta = W(t_.dzialalnosc.dochod) + W(t_.dzialySpecjalne.dochod);
        // The IKZE keeps its yearly limit where that is below the income left.
        const auto ogranicz = [&](int q) {
            // For the IKZE the cap is the lower of the income left and its yearly limit.
            fd_.Ogr(q, q == t_.ikze ? std::min(reszta, stale_.deductions.ikzeYearly) : reszta);
            reszta -= W(q);
        };
        ogranicz(zmieniona_);
        for (int q : o)
            if (q != zmieniona_) ogranicz(q);
    }

    // Limits each position to what the ones before it leave of `razem`, the one just typed first.
    void wKolejnosci(std::span<const int> pozycje, Decimal razem) {
        // Example: `razem` 1,000, list {a, b, c} and b just typed as 800. b is capped at 1,000 and
        // keeps 800, a is capped at 200, and c at what a leaves.
        const bool zmienionaNaLiscie = std::find(pozycje.begin(), pozycje.end(), zmieniona_) != pozycje.end();
        if (zmienionaNaLiscie) {
            fd_.Ogr(zmieniona_, razem);
            razem -= W(zmieniona_);
        }
        for (int q : pozycje) {
            // Skips the changed position, which was already served above.
            if (zmienionaNaLiscie && q == zmieniona_) continue;
            fd_.Ogr(q, razem);
            razem -= W(q);
        }
    }

    Decimal sumaPozycji(std::span<const int> pozycje) const {
        Decimal s;
        for (int n : pozycje)
            s += W(n);
        return s;
    }

    // Sections D and E: income, losses and deductions from income.
    void dochody() {
        const auto& d = t_.dzialalnosc;
        const auto& ds = t_.dzialySpecjalne;
        // Only when neither PIT/Z nor PIT/B supplies the row. With only PIT/ZG copies, the row
        // sumyDzialalnosci wrote is netted again here from its revenue and costs.
        if (!mamPitZ(z_, skladajacy_) && z_.nPit36LPitB[skladajacy_] == 0)
            dochodIStrata(d.dochod, d.strata, W(d.przychod) - W(d.koszty));
        dochodIStrata(ds.dochod, ds.strata, W(ds.przychod) - W(ds.koszty));
        // Advances are rounded to 0 decimal places.
        fd_.P(d.zaliczka, suite::ZAOKRAGLIJ(W(d.zaliczka), 0));
        fd_.P(ds.zaliczka, suite::ZAOKRAGLIJ(W(ds.zaliczka), 0));
        limitIkze();
        odliczeniaDoDochodu();
        // Foreign contributions cannot exceed the social contributions.
        fd_.Ogr(t_.skladkiZagraniczne, W(t_.skladkiSpoleczne));
        if (t_.odliczeniaPitO) fd_.P(t_.odliczeniaPitO, kwotaOdliczenPitO(skladajacy_, 0));
        fd_.NZero(t_.poOdliczeniach, W(d.dochod) + W(ds.dochod) - sumaPozycji(t_.odliczeniaOdDochodu));
        auto* br = usluga<zeznania::UslugiPitBR>();
        fd_.P(t_.kosztyBR, br ? br->ODLICZENIAPITBR(z_, skladajacy_, kKod) : Decimal());
        // The R&D deduction cannot exceed the income after deductions.
        fd_.Ogr(t_.odliczenieBR, W(t_.poOdliczeniach));
    }

    // Section G: the flat-rate tax and the credit for tax paid abroad.
    void podatek() {
        fd_.P(t_.doOpodatkowania, W(t_.poOdliczeniach) - W(t_.odliczenieBR) + W(t_.zwiekszenia));
        // Example: 50,000.40 to tax is rounded to a base of 50,000. With a rate of 10 percent, the
        // next line gives 50,000 × 10 / 100 = 5,000.
        fd_.P(t_.podstawa, suite::ZAOKRAGLIJ(W(t_.doOpodatkowania), 0));
        fd_.P(t_.podatek, W(t_.podstawa) * stale_.flatRate.percent / 100);
        zeznania::obliczLimitPodatkuZagranicznego(fd_, t_.limitZagraniczny);
        fd_.NZero(t_.poOdliczeniuZagranicznego,
                  W(t_.podatek) + W(t_.doliczenia) - W(t_.limitZagraniczny.odliczenie));
    }

    // Section H: the deductions share the tax; the one just edited is served first.
    void odliczeniaOdPodatku() {
        if (t_.odliczeniaPitOOdPodatku) fd_.P(t_.odliczeniaPitOOdPodatku, kwotaOdliczenPitO(skladajacy_, 1));
        // The deductions share the tax left after the foreign credit, with the one just typed
        // served first.
        wKolejnosci(t_.odliczeniaOdPodatku, W(t_.poOdliczeniuZagranicznego));
        fd_.Ogr(t_.skladkiZdrowotneZagraniczne, W(t_.skladkiZdrowotne));
        fd_.P(t_.poOdliczeniuOdPodatku, W(t_.poOdliczeniuZagranicznego) - sumaPozycji(t_.odliczeniaOdPodatku));
        fd_.P(t_.podatekNalezny, suite::ZAOKRAGLIJ(W(t_.poOdliczeniuOdPodatku), 0));
    }

    void zaliczki() {
        fd_.P(t_.sumaZaliczek, W(t_.dzialalnosc.zaliczka) + W(t_.dzialySpecjalne.zaliczka));
        // The tax due minus the advances: a positive result is the amount to pay, otherwise the
        // excess.
        dochodIStrata(t_.doplata, t_.nadwyzka, W(t_.podatekNalezny) - W(t_.sumaZaliczek));
    }

    // Part J's row r total: the six months of each half.
    int razemWiersza(int r) const { return t_.miesiaceII + 6 + 7 * r; }

    // Part J layout: first-half rows are 6 positions apart from miesiaceI, second-half rows 7
    // apart from miesiaceII, the seventh slot holding the row total. Example for row 1:
    // miesiaceI+6 to +11 and miesiaceII+7 to +12, total at miesiaceII+13.
    void kwotyMiesieczne() {
        for (int r = 0; r < 4; ++r) {
            Decimal razem;
            for (int m = 0; m < 6; ++m)
                razem += W(t_.miesiaceI + 6 * r + m) + W(t_.miesiaceII + 7 * r + m);
            fd_.P(razemWiersza(r), razem);
        }
    }

    // Section K: to pay or overpaid.
    void rozliczenie() {
        // Payments are the totals of rows 2 and 3; row 1's total is set against the tax due on the
        // next line.
        fd_.P(t_.wplaty, W(razemWiersza(2)) + W(razemWiersza(3)));
        fd_.NZero(t_.roznica30g, W(razemWiersza(1)) - W(t_.podatekNalezny));
        fd_.P(t_.ryczaltNiepobrany, suite::ZAOKRAGLIJ(W(t_.ryczaltNiepobrany), 0));
        fd_.Ogr(t_.ryczaltZaplacony, W(t_.ryczaltZagraniczny));
        fd_.NZero(t_.ryczaltRoznica,
                  calculators::PITX2ZAOKRAGLIJDOZLOTOWKI(W(t_.ryczaltZagraniczny) - W(t_.ryczaltZaplacony)));
        // The tax due, the row 1 difference, the untaken and the foreign flat-rate differences and
        // the table's other amounts, minus payments, then split into to pay or overpaid.
        dochodIStrata(t_.doZaplaty, t_.nadplata,
                      suma({t_.podatekNalezny, t_.roznica30g, t_.ryczaltNiepobrany, t_.ryczaltRoznica}) +
                          sumaPozycji(t_.inneDoZaplaty) - W(t_.wplaty));
    }

    // Section Q: the annexes attached.
    void liczbyZalacznikow() {
        const int p = skladajacy_;
        // A position of 0 means the year's form has no such count, so it is skipped.
        const auto wpisz = [&](int pozycja, const QString& liczba) {
            if (pozycja) fd_.T(pozycja, liczba);
        };
        wpisz(t_.liczbaPitB, QString::number(z_.nPit36LPitB[p]));
        wpisz(t_.liczbaPitZG, QString::number(kopiiPitZG(z_, p)));
        wpisz(t_.liczbaPitBR, QString::number(z_.nPit36LPitBR[p]));
        wpisz(t_.liczbaPitDS, QString::number(z_.nPit36LPitDS[p]));
        // PIT/Z is written through flaga from the set's flag, not as a count.
        wpisz(t_.liczbaPitZ, flaga(z_.lPit36LPitZ[p]));
        wpisz(t_.liczbaPitO, QString::number(z_.nPit36LPitO[p]));
        wpisz(t_.liczbaPitMIT, QString::number(z_.nPit36LPitMIT[p]));
    }

    const PozycjePit36L& t_;
};

} // namespace

void ObliczPit36L(const PozycjePit36L& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    // Without a set nothing is computed.
    if (!z) return;
    ObliczeniePit36L(poz, fd, *z, zmieniona, sub).wykonaj(oblicz);
}

// False with no set or in expert mode; otherwise the same annex test as the computation.
bool dzialalnoscZZalacznikow(const FormularzDane& fd) {
    const FormularzZestawienie* z = fd.Zestawienie();
    return z && !z->lTrybEksperta && sumyZZalacznikow(*z, fd.KtoSklada());
}

// True only when box 12's sub-field 1 reads exactly 1.
bool rok12aEdytowalny(const FormularzDane& fd) {
    return fd.WSub(12, 1) == 1;
}

} // namespace pit36l
