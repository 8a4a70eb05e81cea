/*
 * Computes a PIT-38 over one year's table of positions. ObliczPit38 builds an ObliczeniePit38 on
 * the form data and its statement and runs wykonaj. The bookkeeping steps (persons, ORD-ZU, PESEL,
 * identification, purpose) always run. The arithmetic runs only when oblicz is true. The steps run
 * in order because each reads positions the one before has written: income, then taxation, virtual
 * currencies, the amount to pay, the 1% and the PIT/ZG count. stawkiNowegoZeznania fills the rate
 * positions on a new return.
 */
#include "returns/pit38/Pit38Compute.h"

#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Rounding.h"

namespace pit38 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

class ObliczeniePit38 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit38(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub, const PozycjePit38& t)
        : ObliczenieZeznania(fd, z, zmieniona, sub, t.wspolne), t_(t) {}

    void wykonaj(bool oblicz) {
        osoby();
        // The ORD-ZU step runs only when the change was at the purpose-of-filing position.
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymienIdentyfikacje(edytowanoIdentyfikacje(), t_.kontakt);
        celZlozenia();
        if (oblicz) {
            sprawdzIdentyfikatory();
            kwotyPitZG(t_.dochody.przychodInne, t_.dochody.kosztyInne, 3);
            czescDochodow();
            opodatkowanie(t_.podatek, t_.dochody.dochod);
            if (t_.waluty) walutyWirtualne(*t_.waluty);
            doZaplaty();
            for (int n = t_.pierwszyMiesiac; n < t_.pierwszyMiesiac + 12; ++n)
                fd_.P(n, W(n));
            jedenProcent();
            const QString liczba = liczbaPitZG();
            // When the table sets a width, the count is padded on the left. For example, width 3
            // turns "2" into "  2".
            fd_.T(t_.liczbaPitZG, t_.szerokoscLiczbyPitZG ? liczba.rightJustified(t_.szerokoscLiczbyPitZG) : liczba);
        }
        odswiezDrzewo();
    }

  private:
    // Identification counts as edited for position 1, the year, the office, the twelve positions
    // from id.pierwsza, or the contact position.
    bool edytowanoIdentyfikacje() const {
        const int n = zmieniona_;
        const zeznania::PozycjeIdentyfikacji& id = poz_.id;
        return n == 1 || n == id.rok || n == id.urzad || (n >= id.pierwsza && n < id.pierwsza + 12) ||
               n == t_.kontakt;
    }

    // A totals-window position is the sum of its sub-fields 2 and 3.
    Decimal wiersze(int n) const { return fd_.WSub(n, 2) + fd_.WSub(n, 3); }

    // Revenue, costs, income and loss; other revenue and costs follow their window rows.
    void czescDochodow() {
        const CzescDochodow& c = t_.dochody;
        // The other revenue and costs are taken from their window rows before the totals at 509
        // and 510 add them to the PIT-8C amounts.
        fd_.NZero(c.przychodInne, wiersze(c.przychodInne));
        fd_.NZero(c.kosztyInne, wiersze(c.kosztyInne));
        fd_.P(c.przychod, W(c.przychodPit8C) + W(c.przychodInne));
        fd_.P(c.koszty, W(c.kosztyPit8C) + W(c.kosztyInne));
        dochodIStrata(c.dochod, c.strata, W(c.przychod) - W(c.koszty));
    }

    // Losses of earlier years up to the income, the base in whole złoty, the tax at the typed
    // rate less the tax paid abroad.
    void opodatkowanie(const Opodatkowanie& o, int dochod) {
        Decimal podstawa = W(dochod);
        // A zero straty means the table has no losses position, and the base stays the whole
        // income.
        if (o.straty) {
            fd_.Ogr(o.straty, W(dochod));
            podstawa -= W(o.straty);
        }
        // The base is rounded to 0 decimals before the tax. For example, a base of 1000 at a typed
        // rate of 19 gives a tax of 1000 * 19 / 100 = 190.
        fd_.P(o.podstawa, suite::ZAOKRAGLIJ(podstawa, 0));
        fd_.P(o.podatek, W(o.podstawa) * W(o.stawka) / 100);
        // Only tables with arkuszPrzyObliczeniu run the foreign-tax worksheet here, before the tax
        // due reads the foreign tax.
        if (t_.arkuszPrzyObliczeniu) zeznania::obliczLimitPodatkuZagranicznego(fd_, limitPodatku(t_));
        fd_.NZero(o.nalezny, suite::ZAOKRAGLIJ(W(o.podatek) - W(o.zagranica), 0));
    }

    // Virtual currencies: costs not covered pass to the next year; no losses are deducted.
    void walutyWirtualne(const WalutyWirtualne& v) {
        // Income is revenue less both cost kinds. For example, 1000 - (700 + 500) = -200 goes to
        // dochodIStrata with the next-year costs as its second position.
        dochodIStrata(v.dochod, v.kosztyNaNastepnyRok, W(v.przychod) - (W(v.koszty) + W(v.kosztyLatUbieglych)));
        opodatkowanie(v.podatek, v.dochod);
    }

    void doZaplaty() {
        const KwotaDoZaplaty& k = t_.doZaplaty;
        // The uncollected lump-sum tax is taken in whole złoty, halves up (art. 63 § 1 of the tax
        // ordinance), as its caption asks.
        fd_.P(k.niepobrany, calculators::PITX2ZAOKRAGLIJDOZLOTOWKI(W(k.niepobrany)));
        fd_.Ogr(k.zaplaconyZagranica, W(k.ryczaltZagranica));
        const Decimal roznica = W(k.ryczaltZagranica) - W(k.zaplaconyZagranica);
        // roznicaWZlotych chooses whether the difference is rounded to whole złoty or kept as it
        // is.
        fd_.NZero(k.roznica, t_.roznicaWZlotych ? calculators::PITX2ZAOKRAGLIJDOZLOTOWKI(roznica) : roznica);
        Decimal razem = W(t_.podatek.nalezny) + W(k.niepobrany) + W(k.roznica);
        // Tables without a virtual-currency part add only the main tax due, the uncollected tax
        // and the difference.
        if (t_.waluty) razem += W(t_.waluty->podatek.nalezny);
        fd_.NZero(k.razem, razem);
    }

    const PozycjePit38& t_;
};

} // namespace

void ObliczPit38(FormularzDane& fd, int zmieniona, int sub, bool oblicz, const PozycjePit38& t) {
    // Without a statement the call does nothing and reports nothing.
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePit38(fd, *z, zmieniona, sub, t).wykonaj(oblicz);
}

void stawkiNowegoZeznania(FormularzDane& fd, const PozycjePit38& t) {
    const FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // The statutory rate comes from the statement's edition as short text. The same text goes into
    // both rate positions.
    const QString stawka = z->edition().tax.flatRate.capitalGainsPercent.toShortText();
    fd.T(t.podatek.stawka, stawka);
    if (t.waluty) fd.T(t.waluty->podatek.stawka, stawka);
}

} // namespace pit38
