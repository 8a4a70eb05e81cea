/*
 * Recomputes a PIT-36 return's data after one field changes. ObliczFormularzDanePIT36 first adapts
 * the record to the position set, then builds an ObliczeniePit36 over the form data and its set,
 * and calls wykonaj. Stage 1 always runs: persons, annex totals copied into the income table, the
 * identification exchange, the filing purpose, and, when the form is open on screen, the add-back
 * years and contribution entries. Stages 2 and 3 run only when oblicz is true: checks, taxation
 * method, the PIT/Z options, the income table, deductions, tax, credits, the amount due or
 * overpaid, and annex counts. Each step writes positions that later steps read through W, so the
 * call order is the data flow. In the income table the spouse's figures sit kM positions after the
 * taxpayer's.
 */
#include "returns/pit36/Pit36Compute.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "forms/sections/data/KopiePitZG.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/Pit36Services.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace pit36 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

// Return code passed to the annex services and to attaching or detaching PIT/Z.
const QString kZeznanie = QStringLiteral("PIT36");

// Inherits privately, so only this class sees the shared computation helpers.
class ObliczeniePit36 : zeznania::ObliczenieZeznania {
  public:
    // otwarty_ is true only when fd is the session's active form data. The on-screen editability
    // changes and the entry of contribution amounts depend on it.
    ObliczeniePit36(const PozycjePit36& p, FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, p.zeznanie), p_(p), kM(p.malzonek),
          otwarty_(engine::session().oAktywnyFormularzDane == &fd) {}

    // Steps that other steps depend on must come first. For example, tabelaDochodow fills the
    // totals that odliczeniaOdDochodu reads, and podatek must run before odliczeniaOdPodatku.
    void wykonaj(bool oblicz) {
        // Stage 1: annexes and identification.
        osoby();
        // With celDwukrotnie set, the purpose is also handled before annexes and identification,
        // as well as again after them.
        if (p_.celDwukrotnie) celZlozenia();
        // In expert mode annex totals are not copied in, and the spouse's art. 29 field is left as
        // it is.
        if (!z_.lTrybEksperta) {
            if (malzonek_ == 0) fd_.T(p_.art29Malzonka, QString());
            zalacznikiDoTabeli();
        }
        // The purpose-specific step runs only when the changed field is the purpose position.
        if (zmieniona_ == poz_.id.cel) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymianaIdentyfikacji();
        celZlozenia();
        if (otwarty_) {
            lataDoliczenia();
            wpisDoSkladek();
        }
        // Stage 2: checks, options, PIT/Z and the income table.
        odswiezDrzewo_ = false;
        if (oblicz) {
            sprawdzIdentyfikatory();
            sumySkladek();
            sposobOpodatkowania();
            zmianaDolaczeniaPitD();
            ostrzezeniaOKosztach();
            // The PIT/Z option is handled only for persons on the return: one, or two when both
            // file.
            for (int i = 0; i < liczbaOsob_; ++i)
                opcjaPitZ(i);
            // Both columns of the income table are computed even on a one-person return. Later
            // steps leave the spouse's column out through zKolumnyMalzonka.
            for (int c = 0; c < 2; ++c)
                tabelaDochodow(c);
            // Stage 3: deductions, tax and settlement.
            dochodyDzieci();
            odliczeniaOdDochodu();
            podatek();
            odliczeniaOdPodatku();
            podatekNaleznyIZaliczki();
            sumyZaliczek();
            zwrotUlgiNaDzieci();
            doZaplatyLubNadplata();
            kwotyMiesieczne();
            jedenProcent();
            liczbyZalacznikow();
            dolaczeniePitD(urzedowa_, otwarty_);
        }
        odswiezDrzewo();
    }

  private:

    // --- Stage 1 ---

    // The shared persons, and the two columns of the income table.
    void osoby() {
        ObliczenieZeznania::osoby();
        // The filer's column comes first. skladajacy_ 1 gives {1, 2}, and 2 gives {2, 1}.
        kolejnosc_ = {skladajacy_, 3 - skladajacy_};
        liczbaOsob_ = z_.nSklada == 2 ? 2 : 1;
    }

    // Writes ile consecutive positions from pierwsza. Entries missing from sumy become zero, so an
    // empty list (no service) zeroes the whole row.
    void wstawSumy(int pierwsza, const QList<Decimal>& sumy, int ile) {
        for (int k = 0; k < ile; ++k)
            fd_.P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
    }

    // The business row from the person's PIT/Z (five totals) or PIT/B copies (four).
    void wierszDzialalnosci(int osoba, int d) {
        // A PIT/Z yields five totals, the fifth being the exempt business income. PIT/B copies
        // yield four, and then the exempt cell is zeroed.
        const bool pitZ = z_.lPit36PitZ[osoba];
        QList<Decimal> sumy;
        if (pitZ) {
            if (auto* pz = usluga<UslugiPitZ>()) sumy = pz->OBLICZSUMYPITZ(z_, osoba, kZeznanie);
        } else if (auto* pb = usluga<UslugiPitB>()) {
            sumy = pb->OBLICZSUMYPITB(z_, osoba, kZeznanie);
        }
        wstawSumy(p_.dzialalnosc.przychod + d, sumy, 4);
        fd_.P(p_.dzialalnoscZwolniona + d, pitZ && sumy.size() >= 5 ? sumy[4] : Decimal());
    }

    void zalacznikiDoTabeli() {
        auto* edycja = otwarty_ ? usluga<EdycjaPolOtwartegoFormularza>() : nullptr;
        for (int i = 0; i < liczbaOsob_; ++i) {
            const int p = kolejnosc_[i], d = kM * i;
            // With a PIT/Z or PIT/B copies, the business row is refreshed only while
            // fd_.lUaktualniany is set, and PIT/BR is recalculated before it. Without either, the
            // five business positions are zeroed.
            if (z_.lPit36PitZ[p] || z_.nPit36PitB[p] > 0) {
                if (fd_.lUaktualniany) {
                    if (z_.nPit36PitBR[p] > 0)
                        if (auto* br = usluga<UslugiPitBR>()) br->przeliczPitBR(z_, p, kZeznanie);
                    wierszDzialalnosci(p, d);
                }
            } else {
                const CzworkaDochodu& b = p_.dzialalnosc;
                for (int n : {b.przychod, b.koszty, b.dochod, b.strata, p_.dzialalnoscZwolniona})
                    fd_.P(n + d, 0);
            }
            const bool pitDS = z_.nPit36PitDS[p] > 0;
            if (pitDS && fd_.lUaktualniany) {
                auto* ds = usluga<UslugiPitDS>();
                wstawSumy(p_.dzialySpecjalne.przychod + d, ds ? ds->OBLICZSUMYPITDS(z_, p, kZeznanie) : QList<Decimal>(), 4);
            }
            // On the open form, the special-departments fields from przychod to strata can be
            // typed into only while the person has no PIT/DS.
            if (edycja)
                for (int n = p_.dzialySpecjalne.przychod + d; n <= p_.dzialySpecjalne.strata + d; ++n)
                    if (const engine::FormularzDanePole* pole = fd_.Sub(n, 1))
                        edycja->ustawEdytowalne(pole->nStrona, pole->nPole, !pitDS);
        }
        // The taxpayer's foreign income goes to dochodZagraniczny, and the spouse's, when there is
        // one, to the next position.
        if (auto* zg = usluga<UslugiPitZG>()) {
            dochodZagraniczny(*zg, skladajacy_, p_.dochodZagraniczny);
            if (malzonek_ != 0) dochodZagraniczny(*zg, malzonek_, p_.dochodZagraniczny + 1);
        }
    }

    // Without PIT-36 copies the figure is 0: a copy moved to another return takes its amount along.
    void dochodZagraniczny(UslugiPitZG& zg, int osoba, int pozycja) {
        // ILEPITZG with 1 counts the person's copies. When that count is 0 the amount is zero,
        // otherwise it is the KWOTA26PITZG total. The figure is mirrored into sub 2.
        fd_.P(pozycja, zg.ILEPITZG(z_, osoba, 1) == 0 ? Decimal() : zg.KWOTA26PITZG(z_, osoba));
        fd_.PSub(pozycja, 2, W(pozycja));
    }

    void wymianaIdentyfikacji() {
        // A change made in an identification field copies the form into the set. Any other change
        // copies the set into the form.
        const bool zFormularza = edytowanoIdentyfikacji(zmieniona_);
        wymienIdentyfikacje(zFormularza, p_.kontakt);
        if (p_.zarzadca != 0) {
            QString& zarzadca = z_.aDaneOsobowe[skladajacy_][30];
            if (zFormularza)
                zarzadca = fd_.Pole(p_.zarzadca);
            else
                fd_.T(p_.zarzadca, zarzadca);
        }
        // When the form has no post-office position, a form-side edit clears the stored post
        // office (index 23) of both persons, so no stale value is kept.
        if (!zFormularza || poz_.id.poczta) return;
        // The post office is not on this form.
        z_.aDaneOsobowe[skladajacy_][23] = QString();
        if (malzonek_ != 0) z_.aDaneOsobowe[malzonek_][23] = QString();
    }

    // True for the listed positions, the identification range (inclusive), the contact position,
    // and the manager position when the form has one.
    bool edytowanoIdentyfikacji(int n) const {
        return std::ranges::find(p_.identyfikacja, n) != p_.identyfikacja.end() ||
               (n >= p_.identyfikacjaOd && n <= p_.identyfikacjaDo) || n == p_.kontakt ||
               (p_.zarzadca != 0 && n == p_.zarzadca);
    }

    // The years of adding back open only while an adding-back box is ticked.
    void lataDoliczenia() {
        // Without sub boxes, each add-back box governs one year sub (1 and 2). With sub boxes, any
        // of three ticks opens all three subs.
        if (!p_.boksyWPodpolach) {
            rokZwolnienia(W(p_.doliczenie) == 1, 1);
            rokZwolnienia(W(p_.doliczenie + 1) == 1, 2);
            return;
        }
        const bool edytowalne = fd_.WSub(p_.doliczenie, 1) == 1 || fd_.WSub(p_.doliczenie, 2) == 1 ||
                                fd_.WSub(p_.doliczenieSpadku, 3) == 1;
        for (int sub = 1; sub <= 3; ++sub)
            rokZwolnienia(edytowalne, sub);
    }

    // Editability changes only on the open form. A closed year is emptied whether the form is open
    // or not.
    void rokZwolnienia(bool edytowalny, int sub) {
        if (auto* edycja = otwarty_ ? usluga<EdycjaPolOtwartegoFormularza>() : nullptr)
            if (const engine::FormularzDanePole* p = fd_.Sub(p_.lataDoliczenia, sub))
                edycja->ustawEdytowalne(p->nStrona, p->nPole, edytowalny);
        if (!edytowalny) fd_.TSub(p_.lataDoliczenia, sub, QString());
    }

    // An amount typed straight into a contribution field becomes the first row of its window.
    void wpisDoSkladek() {
        // Only a change in one of the contribution positions triggers the copy into the window.
        if (std::ranges::find(p_.skladki, zmieniona_) == p_.skladki.end()) return;
        if (auto* pola = usluga<PolaOtwartegoFormularza>()) wpisDoPierwszegoWiersza(*pola);
    }

    // --- Stage 2 ---

    void sumySkladek() {
        // Each contribution position is summed from its rows. Field access is passed only for the
        // open form.
        auto* pola = otwarty_ ? usluga<PolaOtwartegoFormularza>() : nullptr;
        for (int n : p_.skladki)
            sumaWierszy(n, pola, z_.lDodatkoweSumatory);
    }

    void sposobOpodatkowania() {
        // "1" means individual, and podatek() treats every other value as joint, halving the base.
        // On a joint return, option 1 gives "2" and anything else "3". Single parents get "4".
        QString sposob = QStringLiteral("1");
        if (z_.nSklada == 2)
            sposob = z_.nOpcjaWspolnegoRozliczania == 1 ? QStringLiteral("2") : QStringLiteral("3");
        else if (z_.lWychowujeSamotnieDzieci)
            sposob = QStringLiteral("4");
        fd_.T(p_.sposob, sposob);
    }

    // A part C box of person index i: a sub-value of the position, or the pair's own position.
    Decimal boks(int pozycja, int i) const {
        // For the spouse (i = 1) this reads sub 2 of the position in one layout, or position + 1
        // in the other.
        return p_.boksyWPodpolach ? fd_.WSub(pozycja, i + 1) : W(pozycja + i);
    }
    void ustawBoks(int pozycja, int i, bool zaznaczony) {
        if (p_.boksyWPodpolach)
            fd_.TSub(pozycja, i + 1, flaga(zaznaczony));
        else
            fd_.T(pozycja + i, flaga(zaznaczony));
    }
    // The exemption box was the one changed (either person's where they are sub-values).
    bool zmienionoZwolnienie() const {
        return zmieniona_ == p_.zwolnienie || (!p_.boksyWPodpolach && zmieniona_ == p_.zwolnienie + 1);
    }

    // The exemption box (this year) and the adding-back box against the person's PIT/Z.
    void opcjaPitZ(int i) {
        // The boxes are read only while fd_.lUaktualniany is clear. Ticking neither box detaches
        // PIT/Z. Exemption alone gives option 0, and add-back alone gives option 1, and both
        // attach PIT/Z. After this the boxes are rewritten from the option, and the active one
        // stays ticked only if a PIT/Z is attached.
        const int p = kolejnosc_[i], a = p_.zwolnienie, b = p_.doliczenie, d = kM * i;
        const int zwolniona = p_.dzialalnoscZwolniona + d;
        bool zmiana = false;
        auto dolacz = [&] {
            if (!z_.lPit36PitZ[p]) {
                z_.DodajFormularz(p, QStringLiteral("PITZ"), kZeznanie);
                odswiezDrzewo_ = zmiana = true;
            }
        };
        if (!fd_.lUaktualniany) {
            const Decimal zwolnienie = boks(a, i), doliczenie = boks(b, i);
            if (zwolnienie == 0 && doliczenie == 0) {
                if (z_.lPit36PitZ[p]) {
                    z_.OdlaczFormularz(p, QStringLiteral("PITZ"), std::nullopt, kZeznanie);
                    odswiezDrzewo_ = zmiana = true;
                }
            } else if (zwolnienie == 1 && doliczenie == 0) {
                dolacz();
                z_.nPit36Opcja[p] = 0;
            } else if (zwolnienie == 0 && doliczenie == 1) {
                z_.nPit36Opcja[p] = 1;
                dolacz();
            } else {
                // Both ticked: the box ticked last wins.
                const int opcja = zmienionoZwolnienie() ? 0 : 1;
                if (opcja != z_.nPit36Opcja[p]) zmiana = true;
                z_.nPit36Opcja[p] = opcja;
                dolacz();
            }
        }
        const bool pitZ = z_.lPit36PitZ[p];
        if (z_.nPit36Opcja[p] == 0) {
            ustawBoks(a, i, pitZ);
            ustawBoks(b, i, false);
            // Option 0 clears this person's add-back years. Without a PIT/Z it also empties the
            // exempt cell.
            fd_.TSub(p_.lataDoliczenia, i + 1, QString());
            if (!pitZ) fd_.T(zwolniona, QString());
        } else {
            ustawBoks(a, i, false);
            ustawBoks(b, i, pitZ);
            fd_.T(zwolniona, QString());
            if (!pitZ) fd_.TSub(p_.lataDoliczenia, i + 1, QString());
        }
        // zmiana is set when a PIT/Z is attached or detached, or when a both-ticked option flips.
        // The business row is then reloaded from the annexes.
        if (zmiana) {
            wierszDzialalnosci(p, d);
            // The exempt-income cell is the form's for those who ticked the exemption box; with
            // the adding-back option it stays empty on every call, not just until the next one.
            if (z_.nPit36Opcja[p] != 0) fd_.T(zwolniona, QString());
        }
    }

    // Business row with no annex: v = revenue − costs. Under the add-back option all of v is
    // income. Otherwise v is split between income and exempt income. The cell being typed is
    // capped at v and the other gets the rest; for example, v 1000 with 300 typed as exempt leaves
    // 700 as income.
    void wierszDzialalnosciBezZalacznika(int d) {
        const CzworkaDochodu& b = p_.dzialalnosc;
        const int dochod = b.dochod + d, zwolniona = p_.dzialalnoscZwolniona + d;
        const Decimal v = W(b.przychod + d) - W(b.koszty + d);
        // d is 0 or kM, so d / kM picks the column and kolejnosc_ gives that column's person.
        const int p = kolejnosc_[d / kM];
        if (v > 0) {
            if (z_.nPit36Opcja[p] != 0) {
                fd_.P(zwolniona, 0);
                fd_.P(dochod, v);
            } else if (zmieniona_ == zwolniona) {
                fd_.Ogr(zwolniona, v);
                fd_.NZero(dochod, v - W(zwolniona));
            } else if (zmieniona_ == dochod) {
                fd_.Ogr(dochod, v);
                fd_.NZero(zwolniona, v - W(dochod));
            } else {
                fd_.Ogr(dochod, v);
                fd_.Ogr(zwolniona, v);
                fd_.NZero(dochod, v - W(zwolniona));
            }
        } else {
            fd_.P(dochod, 0);
            fd_.P(zwolniona, 0);
        }
        fd_.NZero(b.strata + d, -v);
    }

    // The sum of the positions, each moved by `d` (the spouse's column).
    Decimal suma(std::span<const int> pozycje, int d = 0) const {
        Decimal s;
        for (int n : pozycje)
            s += W(n + d);
        return s;
    }
    using ObliczenieZeznania::suma;

    void tabelaDochodow(int c) {
        const int d = kM * c, p = kolejnosc_[c];
        // A row's balance includes a second revenue/cost pair only when przychod2 is nonzero.
        for (const WierszDochodu& w : p_.wiersze) {
            Decimal bilans = W(w.przychod + d) - W(w.koszty + d);
            if (w.przychod2 != 0) bilans += W(w.przychod2 + d) - W(w.koszty2 + d);
            dochodIStrata(w.dochod + d, w.strata + d, bilans);
        }
        fd_.NZero(p_.emeryturyDochod + d, W(p_.emerytury + d));
        // The business row is computed here only when neither PIT/Z nor PIT/B supplies it.
        if (!z_.lPit36PitZ[p] && z_.nPit36PitB[p] == 0) wierszDzialalnosciBezZalacznika(d);
        fd_.P(p_.przychody + d, suma(p_.sumaPrzychodow, d));
        fd_.P(p_.koszty + d, suma(p_.sumaKosztow, d));
        fd_.P(p_.dochody + d, suma(p_.sumaDochodow, d));
        fd_.P(p_.zaliczki + d, suma(p_.sumaZaliczek, d));
    }

    // --- Stage 3 ---

    Decimal pitM(int osoba, int co) const {
        auto* m = usluga<UslugiPitM>();
        // Yields zero for person 0 (no spouse) or when the PIT/M service is missing. co 0 selects
        // the income and co 1 the advance.
        return osoba != 0 && m ? m->WARTOSCIPITM(z_, osoba, co) : Decimal();
    }
    Decimal pitBR(int osoba) const {
        auto* br = usluga<UslugiPitBR>();
        return osoba != 0 && br ? br->ODLICZENIAPITBR(z_, osoba, kZeznanie) : Decimal();
    }
    void dochodyDzieci() {
        fd_.P(p_.dochodDzieci, pitM(urzedowa_, 0));
        fd_.P(p_.dochodDzieci + 1, pitM(malzonek_, 0));
        fd_.P(p_.zaliczkaDzieci, pitM(urzedowa_, 1));
        fd_.P(p_.zaliczkaDzieci + 1, pitM(malzonek_, 1));
    }

    // Part E of one person: each deduction capped by what the earlier ones leave of the
    // income, the foreign part of the contributions by the contributions.
    void czescE(Decimal dochod, int o) {
        Decimal odliczone;
        for (int n : p_.czescE) {
            if (o != 0 && n == p_.tylkoPodatnikaE) continue;
            fd_.Ogr(n + o, dochod - odliczone);
            odliczone += W(n + o);
        }
        fd_.Ogr(p_.zagraniczneSpoleczne + o, W(p_.czescE.back() + o));
        fd_.P(p_.poCzesciE + o, dochod - odliczone);
    }

    void zrodlaStrat() {
        // Sub 2 holds the taxpayer's text and sub 3 the spouse's. On a two-person return they are
        // joined with ", " when both are non-blank, otherwise with a space. Sub 4 gets the trimmed
        // result.
        const QString podatnika = fd_.Pole(p_.zrodlaStrat, 2), malzonka = fd_.Pole(p_.zrodlaStrat, 3);
        QString razem;
        if (liczbaOsob_ == 2)
            razem = !suite::trimBlanks(podatnika).isEmpty() && !suite::trimBlanks(malzonka).isEmpty()
                        ? podatnika + QStringLiteral(", ") + malzonka
                        : podatnika + u' ' + malzonka;
        else
            razem = podatnika;
        fd_.TSub(p_.zrodlaStrat, 4, suite::trimBlanks(razem));
    }

    // The spouse's column counts only on the spouses' joint return; on a return of one person
    // its figures stay as they were, counted nowhere.
    Decimal zKolumnyMalzonka(Decimal v) const { return liczbaOsob_ == 2 ? v : Decimal(); }

    // Order matters because each cap uses what is left. PIT/O is capped by the part E result, the
    // PIT/BR relief by that minus PIT/O, and the extra reduction by what remains. The
    // taxpayer-only interest relief and the housing relief come from PIT/D.
    void odliczeniaOdDochodu() {
        const int e = p_.poCzesciE, o = p_.pitO, u = p_.ulgaBR, dodatkowe = p_.dodatkoweObnizenie;
        czescE(W(p_.dochody) + W(p_.dochodDzieci), 0);
        czescE(zKolumnyMalzonka(W(p_.dochody + kM) + W(p_.dochodDzieci + 1)), 1);
        zrodlaStrat();
        fd_.P(o, kwotaOdliczenPitO(urzedowa_, 0));
        fd_.P(o + 1, kwotaOdliczenPitO(malzonek_, 0));
        fd_.Ogr(o, W(e));
        fd_.Ogr(o + 1, W(e + 1));
        fd_.P(p_.pitBR, pitBR(urzedowa_));
        fd_.P(p_.pitBR + 1, pitBR(malzonek_));
        fd_.Ogr(u, W(e) - W(o));
        fd_.Ogr(u + 1, W(e + 1) - W(o + 1));
        fd_.P(p_.ulgaOdsetkowa, kwotaOdliczenPitD(urzedowa_, 0));
        fd_.Ogr(dodatkowe, W(e) - suma({o, u}));
        fd_.Ogr(dodatkowe + 1, W(e + 1) - suma({o, u}, 1));
        // Both persons' part E results minus every deduction above give the combined income after
        // deductions.
        fd_.NZero(p_.poOdliczeniach, suma({e, e + 1}) - suma({o, o + 1, u, u + 1, p_.ulgaOdsetkowa, dodatkowe,
                                                              dodatkowe + 1}));
        fd_.P(p_.mieszkanioweOdDochodu, kwotaOdliczenPitD(urzedowa_, 1));
        fd_.Ogr(p_.mieszkanioweOdDochodu, W(p_.poOdliczeniach));
    }

    void podatek() {
        // Taxable income is income after deductions, minus the housing relief and both persons'
        // SSE exemptions, plus both persons' add-backs.
        fd_.NZero(p_.doOpodatkowania,
                  W(p_.poOdliczeniach) - suma({p_.mieszkanioweOdDochodu, p_.zwolnioneSSE, p_.zwolnioneSSE + 1}) +
                      suma({p_.doliczeniaDoDochodu, p_.doliczeniaDoDochodu + 1}));
        const bool indywidualnie = fd_.Pole(p_.sposob) == QLatin1String("1");
        // The base is the full taxable income when the method is "1", otherwise half of it,
        // rounded to 0 places. The tax is rounded to 2 places.
        fd_.P(p_.podstawa, suite::ZAOKRAGLIJ(indywidualnie ? W(p_.doOpodatkowania) : W(p_.doOpodatkowania) / 2, 0));
        fd_.P(p_.podatek, suite::ZAOKRAGLIJ(POLICZPIT36PODATEK(p_, fd_), 2));
        odliczenieZagraniczne();
        // The spouse's foreign-tax credit counts only on a joint return.
        fd_.NZero(p_.poPodatkuZagranicznym, suma({p_.podatek, p_.doliczeniaDoPodatku}) - W(p_.podatekZagraniczny) -
                                                zKolumnyMalzonka(W(p_.podatekZagraniczny + 1)));
    }

    // The foreign-tax credit (window 1's columns) within its limit as the tax and income are
    // now: the tax's share of the foreign income in the total income, the foreign income
    // counting no more than the person's income. Left alone while nothing was entered in the
    // window.
    void odliczenieZagraniczne() {
        // lacznie is the income and children's income of the taxpayer, plus the spouse's on a
        // joint return. Each column is skipped while subs 2 and 3 are both blank.
        const int kolumn = fd_.Zestawienie()->nSklada == 2 ? 2 : 1;
        const Decimal lacznie = suma({p_.dochody, p_.dochodDzieci}) +
                                zKolumnyMalzonka(suma({p_.dochody + kM, p_.dochodDzieci + 1}));
        for (int c = 0; c < kolumn; ++c) {
            const int p = p_.podatekZagraniczny + c;
            if (suite::trimBlanks(fd_.Pole(p, 2)).isEmpty() && suite::trimBlanks(fd_.Pole(p, 3)).isEmpty()) continue;
            // Example: tax 20000, foreign income 30000 out of 100000 in total gives a limit of
            // 6000. With 8000 paid abroad the credit is 6000, written to sub 4 and to the
            // position. A zero total gives a limit of 0.
            const Decimal zagraniczny = suite::min(fd_.WSub(p, 2), W(p_.dochody + kM * c));
            const Decimal limit = lacznie.isZero()
                                      ? Decimal()
                                      : suite::ZAOKRAGLIJ(POLICZPIT36PODATEK(p_, fd_) * zagraniczny / lacznie, 2);
            const Decimal odliczenie = suite::min(fd_.WSub(p, 3), suite::max(Decimal(), limit));
            fd_.PSub(p, 4, odliczenie);
            fd_.P(p, odliczenie);
        }
    }

    void odliczeniaOdPodatku() {
        // The taxpayer's health contribution is capped by the tax after the foreign credit, and
        // the spouse's by what is left. Each foreign part is capped by its person's amount. PIT/O
        // tax reliefs and the PIT/D housing relief are capped the same way, in order.
        const int po = p_.poPodatkuZagranicznym, z = p_.zdrowotne, o = p_.pitOOdPodatku;
        fd_.Ogr(z, W(po));
        fd_.Ogr(z + 1, W(po) - W(z));
        fd_.Ogr(p_.zagraniczneZdrowotne, W(z));
        fd_.Ogr(p_.zagraniczneZdrowotne + 1, W(z + 1));
        fd_.P(o, kwotaOdliczenPitO(urzedowa_, 1));
        fd_.P(o + 1, kwotaOdliczenPitO(malzonek_, 1));
        fd_.Ogr(o, W(po) - suma({z, z + 1}));
        fd_.Ogr(o + 1, W(po) - suma({z, z + 1, o}));
        fd_.NZero(p_.poOdliczeniachOdPodatku, W(po) - suma({z, z + 1, o, o + 1}));
        fd_.P(p_.mieszkanioweOdPodatku, kwotaOdliczenPitD(urzedowa_, 2));
        fd_.Ogr(p_.mieszkanioweOdPodatku, W(p_.poOdliczeniachOdPodatku));
    }

    void podatekNaleznyIZaliczki() {
        // The tax due is rounded to whole units. The difference from the year's advances feeds
        // both the amount to pay and the overpayment.
        fd_.P(p_.podatekNalezny, suite::ZAOKRAGLIJ(W(p_.poOdliczeniachOdPodatku) - W(p_.mieszkanioweOdPodatku), 0));
        fd_.P(p_.sumaZaliczekRoku, suma({p_.zaliczki, p_.zaliczkaDzieci}) +
                                       zKolumnyMalzonka(suma({p_.zaliczki + kM, p_.zaliczkaDzieci + 1})));
        const Decimal d = W(p_.podatekNalezny) - W(p_.sumaZaliczekRoku);
        fd_.NZero(p_.doZaplatyJ, d);
        fd_.NZero(p_.nadplataJ, -d);
    }

    // Part K: four rows a person, January to June and July to December apart, a year total.
    void sumyZaliczek() {
        for (const ZaliczkiMiesieczne& z : p_.zaliczkiMiesieczne)
            for (int r = 0; r < 4; ++r) {
                Decimal s;
                for (int m = 0; m < 6; ++m)
                    s += W(z.pierwszyPolrok + 6 * r + m) + W(z.drugiPolrok + 7 * r + m);
                fd_.P(z.razem + 7 * r, s);
            }
    }

    void zwrotUlgiNaDzieci() {
        ObliczenieZeznania::zwrotUlgiNaDzieci(p_.ulgaSkladki, p_.ulgaNiewykorzystana, p_.ulgaZwrot,
                                              urzedowa_);
    }

    void doZaplatyLubNadplata() {
        // Unpaid advances: the taxpayer's overdue advance, plus the spouse's on a joint return,
        // against the tax due.
        fd_.NZero(p_.niezaplaconeZaliczki,
                  W(p_.zaleglaZaliczka) + zKolumnyMalzonka(W(p_.zaleglaZaliczkaMalzonka)) - W(p_.podatekNalezny));
        for (int n : p_.zaokraglane)
            fd_.P(n, suite::ZAOKRAGLIJ(W(n), 0));
        // Each person's lump-sum deduction is capped by their lump-sum tax. The amount payable is
        // the non-negative rest, rounded to whole units.
        const int r = p_.ryczalt, o = p_.ryczaltOdliczony, z = p_.ryczaltDoZaplaty;
        fd_.Ogr(o, W(r));
        fd_.Ogr(o + 1, W(r + 1));
        fd_.P(z, suite::ZAOKRAGLIJ(std::max(Decimal(), W(r) - W(o)), 0));
        fd_.P(z + 1, suite::ZAOKRAGLIJ(std::max(Decimal(), W(r + 1) - W(o + 1)), 0));
        // s adds up everything payable, less odliczenieOdKwoty. Its sign decides between the
        // amount to pay and the overpayment, and both are then set against the child-relief
        // refund.
        const Decimal s = suma({p_.podatekNalezny, p_.niezaplaconeZaliczki, z, z + 1}) + suma(p_.zaokraglane) +
                          suma(p_.inneDoZaplaty) - W(p_.odliczenieOdKwoty);
        fd_.NZero(p_.doZaplaty, s);
        fd_.NZero(p_.doZaplatyPoZwrocie, W(p_.doZaplaty) - W(p_.ulgaZwrot));
        fd_.NZero(p_.nadplata, -s);
        fd_.NZero(p_.zwrot, W(p_.ulgaZwrot) + W(p_.nadplata) - W(p_.doZaplaty));
    }

    // Every position from calkowiteOd to calkowiteDo, inclusive, is rounded to whole units.
    void kwotyMiesieczne() {
        for (int n = p_.calkowiteOd; n <= p_.calkowiteDo; ++n)
            fd_.P(n, suite::ZAOKRAGLIJ(W(n), 0));
    }

    // Copies of an annex on the return: the taxpayer's, and the spouse's on a joint one.
    template <class F> int naZeznaniu(F ile) const {
        // Taxpayer with 2 PIT/B and spouse with 1 gives 3 on a joint return. Without a spouse only
        // the taxpayer's copies count.
        return ile(urzedowa_) + (malzonek_ != 0 ? ile(malzonek_) : 0);
    }

    void liczbyZalacznikow() {
        const auto liczba = [this](int n, int ile) { fd_.T(n, QString::number(ile)); };
        liczba(p_.liczbaPitB, naZeznaniu([&](int o) { return z_.nPit36PitB[o]; }));
        // PIT/D counts 1 or 0, and PIT-2K counts only when the PIT/D goes with this return.
        liczba(p_.liczbaPitD, pitDZTymZeznaniem() ? 1 : 0);
        liczba(p_.liczbaPit2K, pitDZTymZeznaniem() && z_.lPit2K ? 1 : 0);
        liczba(p_.liczbaPitM, naZeznaniu([&](int o) { return z_.lPitM[o] ? 1 : 0; }));
        // One PIT/O a return, with both spouses' columns: one left with the spouse from a
        // separate return is neither counted nor sent.
        liczba(p_.liczbaPitO, z_.nPit36PitO[urzedowa_]);
        liczba(p_.liczbaPitZG, naZeznaniu([&](int o) { return int(sections::WSZYSTKIEPITZG(z_, o, 1).size()); }));
        liczba(p_.liczbaPitBR, naZeznaniu([&](int o) { return z_.nPit36PitBR[o]; }));
        liczba(p_.liczbaPitDS, naZeznaniu([&](int o) { return z_.nPit36PitDS[o]; }));
        liczba(p_.liczbaPitZ, naZeznaniu([&](int o) { return z_.lPit36PitZ[o] ? 1 : 0; }));
        liczba(p_.liczbaPitMIT, naZeznaniu([&](int o) { return z_.nPit36PitMIT[o]; }));
    }

    // Held by reference. The caller's position set outlives the object, which exists only as a
    // temporary inside ObliczFormularzDanePIT36.
    const PozycjePit36& p_;
    const int kM;                     // the spouse's income-table offset
    const bool otwarty_;              // the form is the one open on screen
    std::array<int, 2> kolejnosc_{1, 2}; // the persons of the income table's two columns
    int liczbaOsob_ = 1;              // persons on the return
};

} // namespace

// Does nothing when the form data has no set. Otherwise the record is adapted to the position set
// before the computation reads it.
void ObliczFormularzDanePIT36(const PozycjePit36& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    poz.dostosujRekord(fd);
    ObliczeniePit36(poz, fd, *z, zmieniona, sub).wykonaj(oblicz);
}

// Runs the full computation as if position poz.zmianaZZewnatrz, sub 1, had been changed.
void ObliczPoZmianieZZewnatrz(const PozycjePit36& poz, FormularzDane& fd) {
    ObliczFormularzDanePIT36(poz, fd, poz.zmianaZZewnatrz, 1, true);
}

} // namespace pit36
