/*
 * Recomputes the PIT-37 data of one form whenever a field changes, driven by the position table
 * PozycjePit37. ObliczFormularzDanePIT37 first adjusts the record to the current settlement mode.
 * It then runs one temporary ObliczeniePit37, whose wykonaj always refreshes identification data
 * and, when asked, recomputes the income table, deductions, tax, result, child-relief refund, 1%
 * and attachment counts. Each step reads positions written by earlier ones in the same form data,
 * so the order in wykonaj has to be kept.
 */
#include "returns/pit37/Pit37Compute.h"
#include "returns/pit37/Pit37Pozycje.h"
#include "returns/pit37/Pit37Record.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "forms/sections/data/TaxScale.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/pit37/Pit37Services.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Value.h"


namespace pit37 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

class ObliczeniePit37 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit37(const PozycjePit37& p, FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, p.zeznanie), p_(p) {}

    // The order carries data between steps. sposobOpodatkowania sets the mode that indywidualnie
    // reads. tabelaDochodow fills the totals that the deductions use, the tax must exist before
    // its deductions, and the due tax feeds doZaplatyLubNadplata, whose overpayment feeds the
    // refund total. odswiezDrzewo runs even when oblicz is false.
    void wykonaj(bool oblicz) {
        osoby();
        celZlozenia();
        // Outside expert mode, a return without a spouse has its art29Malzonka position cleared to
        // an empty string.
        if (!z_.lTrybEksperta && malzonek_ == 0) fd_.T(p_.art29Malzonka, QString());
        if (zmieniona_ == p_.zeznanie.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        kopiujIdentyfikacje();
        celZlozeniaIKorekta();
        if (oblicz) {
            sprawdzIdentyfikatory();
            sumySkladek();
            sposobOpodatkowania();
            zmianaDolaczeniaPitD();
            ostrzezeniaOKosztach();
            tabelaDochodow();
            odliczeniaOdDochodu();
            podstawaIPodatek();
            odliczeniaOdPodatkuIPodatekNalezny();
            doZaplatyLubNadplata();
            zwrotUlgiNaDzieci();
            jedenProcent();
            liczbyZalacznikow();
            dolaczeniePitD(skladajacy_, engine::session().oAktywnyFormularzDane == &fd_);
        }
        odswiezDrzewo();
    }

  private:
    // --- Entry and identification ---

    bool jestPozycjaIdentyfikacji(int n) const {
        // Positions 1, 2, the year, the tax office, the contact position and the whole inclusive
        // span from the first identification position to 11 past the spouse's first count as
        // identification. For example, if pierwszaMalzonka were 40, positions up to 51 would
        // count.
        const zeznania::PozycjeIdentyfikacji& id = p_.zeznanie.id;
        return n == 1 || n == 2 || n == id.rok || n == id.urzad ||
               (n >= id.pierwsza && n <= id.pierwszaMalzonka + 11) || n == p_.kontakt;
    }

    void celZlozeniaIKorekta() {
        celZlozenia();
        // A value of 0 for rodzajKorekty means the record has no such position. Otherwise both of
        // its sub-fields are set to "0" whenever the purpose is anything but "2".
        if (p_.rodzajKorekty != 0 && fd_.Pole(p_.zeznanie.id.cel) != QLatin1String("2")) {
            fd_.TSub(p_.rodzajKorekty, 1, QStringLiteral("0"));
            fd_.TSub(p_.rodzajKorekty, 2, QStringLiteral("0"));
        }
    }

    void kopiujIdentyfikacje() { wymienIdentyfikacje(jestPozycjaIdentyfikacji(zmieniona_), p_.kontakt); }

    void sposobOpodatkowania() {
        QString sposob = QStringLiteral("1");
        // Raising children alone wins over joint filing. When nSklada is 2, option 1 gives "2" and
        // any other option gives "3", and everything else is "1", the value that indywidualnie
        // tests for.
        if (z_.lWychowujeSamotnieDzieci)
            sposob = QStringLiteral("4");
        else if (z_.nSklada == 2)
            sposob = z_.nOpcjaWspolnegoRozliczania == 1 ? QStringLiteral("2") : QStringLiteral("3");
        fd_.T(p_.sposob, sposob);
    }

    // --- Contributions kept in totals windows ---

    void sumySkladek() {
        // The open-form field service is used only when this form data is the active form.
        // Otherwise pola stays null and only the sums are kept.
        auto* pola = engine::session().oAktywnyFormularzDane == &fd_ ? usluga<PolaOtwartegoFormularza>() : nullptr;
        const int spoleczne = p_.skladkiSpoleczne, zdrowotne = p_.skladkiZdrowotne;
        const bool skladki = zmieniona_ == spoleczne || zmieniona_ == spoleczne + 1 || zmieniona_ == zdrowotne ||
                             zmieniona_ == zdrowotne + 1;
        if (skladki && pola) wpisDoPierwszegoWiersza(*pola);
        for (int n : {spoleczne, spoleczne + 1, zdrowotne, zdrowotne + 1})
            sumaWierszy(n, pola, z_.lDodatkoweSumatory);
    }

    // --- Income table ---

    Decimal Wp(int n, int o) const { return n != 0 ? W(n + o) : Decimal(); }

    // o is the column offset, 0 for the taxpayer and malzonekDochodow for the spouse. Wp returns
    // zero for a position of 0, so a row without a second revenue/cost pair adds nothing. For
    // example, revenue 1000 and costs 300 with no second pair give a balance of 700.
    void tabelaDochodowOsoby(int o) {
        Decimal przychod, koszty, dochod, zaliczka;
        for (const WierszDochodu& w : p_.dochody) {
            const Decimal bilans = (Wp(w.przychod, o) - Wp(w.koszty, o)) + (Wp(w.przychod2, o) - Wp(w.koszty2, o));
            if (w.strata != 0)
                dochodIStrata(w.dochod + o, w.strata + o, bilans);
            else
                fd_.NZero(w.dochod + o, bilans);
            przychod += Wp(w.przychod, o) + Wp(w.przychod2, o);
            koszty += Wp(w.koszty, o) + Wp(w.koszty2, o);
            // The income is read back after being written just above, so the total uses the value
            // as stored, possibly split into income and loss.
            dochod += W(w.dochod + o);
            zaliczka += W(w.zaliczka + o);
        }
        fd_.P(p_.razem.przychod + o, przychod);
        fd_.P(p_.razem.koszty + o, koszty);
        fd_.P(p_.razem.dochod + o, dochod);
        fd_.P(p_.razem.zaliczka + o, zaliczka);
    }

    void tabelaDochodow() {
        tabelaDochodowOsoby(0);
        // The spouse's column is always computed, and zKolumnyMalzonka decides later whether it
        // counts.
        tabelaDochodowOsoby(p_.malzonekDochodow);
    }

    // --- Deductions and tax ---

    // The spouse's column counts only on the spouses' joint return; on a return of one person
    // its figures stay as they were, counted nowhere.
    Decimal zKolumnyMalzonka(Decimal v) const { return malzonek_ != 0 ? v : Decimal(); }

    void odliczeniaOdDochodu() {
        const int dochodPodatnika = p_.razem.dochod;
        const int skladki = p_.skladkiSpoleczne, pitO = p_.odliczeniaPitO;
        const Decimal dochodMalzonka = zKolumnyMalzonka(W(dochodPodatnika + p_.malzonekDochodow));
        const Decimal dochod = W(dochodPodatnika) + dochodMalzonka;
        // Each cap reads values already capped. Contributions are capped at the person's own
        // income, PIT/O at income minus those contributions, and the interest relief at the
        // combined income minus all four.
        fd_.Ogr(skladki, W(dochodPodatnika));
        fd_.Ogr(skladki + 1, dochodMalzonka);
        fd_.P(pitO, kwotaOdliczenPitO(skladajacy_, 0));
        fd_.P(pitO + 1, kwotaOdliczenPitO(malzonek_, 0));
        fd_.Ogr(pitO, W(dochodPodatnika) - W(skladki));
        fd_.Ogr(pitO + 1, dochodMalzonka - W(skladki + 1));
        const Decimal odliczone = suma({skladki, skladki + 1, pitO, pitO + 1});
        fd_.P(p_.ulgaOdsetkowa, kwotaOdliczenPitD(skladajacy_, 0));
        fd_.Ogr(p_.ulgaOdsetkowa, dochod - odliczone);
        // For example, incomes of 50000 and 30000 on a joint return with 4000 in deductions and
        // 1000 of interest relief give 75000 here. The housing relief is then capped at that
        // figure.
        fd_.P(p_.poOdliczeniach, dochod - odliczone - W(p_.ulgaOdsetkowa));
        fd_.P(p_.mieszkanioweOdDochodu, kwotaOdliczenPitD(skladajacy_, 1));
        fd_.Ogr(p_.mieszkanioweOdDochodu, W(p_.poOdliczeniach));
    }

    bool indywidualnie() const { return fd_.Pole(p_.sposob) == QLatin1String("1"); }

    void podstawaIPodatek() {
        const Decimal podstawa = W(p_.poOdliczeniach) - W(p_.mieszkanioweOdDochodu);
        // The base is halved unless the return is individual, then rounded to whole złoty. For
        // example, 80000.40 on a joint return becomes 40000.20 and then 40000. The tax from the
        // scale on that base is doubled afterwards.
        fd_.P(p_.podstawa, suite::ZAOKRAGLIJ(indywidualnie() ? podstawa : podstawa / 2, 0));
        Decimal podatek = sections::OBLICZPODATEKWGSKALI(stale_.scale, W(p_.podstawa));
        // With this flag the tax is rounded to grosze before doubling, so the final rounding to 2
        // places acts on twice an already rounded figure.
        if (p_.zaokraglijPrzedPodwojeniem) podatek = suite::ZAOKRAGLIJ(podatek, 2);
        fd_.P(p_.podatek, suite::ZAOKRAGLIJ(indywidualnie() ? podatek : 2 * podatek, 2));
    }

    void odliczeniaOdPodatkuIPodatekNalezny() {
        const int zdrowotne = p_.skladkiZdrowotne, pitO = p_.odliczeniaPitOOdPodatku;
        const Decimal pulap = W(p_.podatek) + W(p_.doliczenia);
        // The field just edited is capped against the full ceiling, and the other column gets what
        // remains. For example, with a ceiling of 1000, typing 800 as the taxpayer while the
        // spouse holds 500 cuts the spouse to 200. Editing the spouse's field falls into the else
        // branch, which caps the spouse first.
        if (zmieniona_ == zdrowotne) {
            fd_.Ogr(zdrowotne, pulap);
            fd_.Ogr(zdrowotne + 1, pulap - W(zdrowotne));
        } else {
            fd_.Ogr(zdrowotne + 1, pulap);
            fd_.Ogr(zdrowotne, pulap - W(zdrowotne + 1));
        }
        fd_.P(pitO, kwotaOdliczenPitO(skladajacy_, 1));
        fd_.P(pitO + 1, kwotaOdliczenPitO(malzonek_, 1));
        const Decimal skladki = suma({zdrowotne, zdrowotne + 1});
        // PIT/O deductions follow the same scheme against the ceiling left after the health
        // contributions.
        if (zmieniona_ == pitO) {
            fd_.Ogr(pitO, pulap - skladki);
            fd_.Ogr(pitO + 1, pulap - skladki - W(pitO));
        } else {
            fd_.Ogr(pitO + 1, pulap - skladki);
            fd_.Ogr(pitO, pulap - skladki - W(pitO + 1));
        }
        fd_.P(p_.poOdliczeniachOdPodatku, pulap - skladki - suma({pitO, pitO + 1}));
        fd_.P(p_.mieszkanioweOdPodatku, kwotaOdliczenPitD(skladajacy_, 2));
        fd_.Ogr(p_.mieszkanioweOdPodatku, W(p_.poOdliczeniachOdPodatku));
        fd_.P(p_.podatekNalezny,
              suite::ZAOKRAGLIJ(W(p_.poOdliczeniachOdPodatku) - W(p_.mieszkanioweOdPodatku), 0));
    }

    // --- Result, child relief refund, 1% ---

    void doZaplatyLubNadplata() {
        const int zaliczki = p_.razem.zaliczka;
        // The spouse's advances count only on a joint return. The same difference goes to the
        // amount due and, with its sign reversed, to the overpayment.
        const Decimal d = W(p_.podatekNalezny) - (W(zaliczki) + zKolumnyMalzonka(W(zaliczki + p_.malzonekDochodow)));
        fd_.NZero(p_.doZaplaty, d);
        fd_.NZero(p_.nadplata, -d);
    }

    void zwrotUlgiNaDzieci() {
        ObliczenieZeznania::zwrotUlgiNaDzieci(p_.skladkiUlgi, p_.niewykorzystanaUlga, p_.zwrotUlgi,
                                              skladajacy_);
        // The total refund reads the overpayment, so it must run after doZaplatyLubNadplata.
        fd_.P(p_.lacznyZwrot, W(p_.nadplata) + W(p_.zwrotUlgi));
    }

    void liczbyZalacznikow() {
        // The return's own PIT/O, which carries both spouses' columns; one left with the spouse
        // from a separate return is neither counted by the return nor sent with it.
        fd_.T(p_.liczbaPitO, QString::number(z_.nPit37PitO[skladajacy_]));
        fd_.T(p_.liczbaPitD, flaga(pitDZTymZeznaniem()));
        // The PIT-2K flag is set only when PIT/D goes with this return and lPit2K holds.
        fd_.T(p_.liczbaPit2K, flaga(pitDZTymZeznaniem() && z_.lPit2K));
    }

    const PozycjePit37& p_;
};

} // namespace

void ObliczFormularzDanePIT37(const PozycjePit37& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    // Form data without a Zestawienie is left untouched.
    if (!z) return;
    // The contribution windows follow the settlement mode, which may have changed since.
    DostosujRekordPIT37(poz, fd);
    ObliczeniePit37(poz, fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pit37
