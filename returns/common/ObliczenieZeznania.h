// The computation steps every main return shares: the same rules, only the positions differ.
// A return's compute derives from ObliczenieZeznania, hands it its PozycjeZeznania and calls
// the steps in its own order; a step whose rules differ stays in the return's own file.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/KopiePitZG.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KomunikatyKosztow.h"
#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <array>
#include <initializer_list>
#include <span>

namespace zeznania {

// Where a return keeps the filing person's identification.
struct PozycjeIdentyfikacji {
    int rok, urzad, cel;   // tax year, tax office, purpose of filing
    int pierwsza;          // surname, then the eleven lines after it (name, birth date, address)
    int dataUrodzenia;     // the filing person's birth date
    bool wspolne;          // spouses settling jointly file this one return together
    // The spouse's surname and birth date on a joint return (0: no spouse lines).
    int pierwszaMalzonka = 0, dataUrodzeniaMalzonka = 0;
    bool poczta = false;   // each person's post office follows their twelve lines
};
// PIT-37 and PIT-36 share their first page's layout.
inline constexpr PozycjeIdentyfikacji kIdentyfikacjaPit36i37 = {5, 9, 10, 12, 14, true, 24, 26};

// The positions (and annex codes) a return's shared steps work on.
struct PozycjeZeznania {
    const char16_t* zeznanie;             // the return's code as the PIT/O annex knows it
    int rodzajDlaPitD;                    // the return's kind as the PIT/D annex knows it
    int gdziePitD;                        // the set's nPitDGdzie when PIT/D goes with this return
    int czyjePitD, kodPitD, malzonekPitD; // the PIT/D attachment positions
    std::span<const int> podatekNalezny;  // the taxes the 1% is counted from
    int organizacja, kwota1Procent;       // the 1% organisation and amount
    int cel1Procent = 0;                  // the 1% request's purpose
    std::span<const int> kosztyPracy;     // employment costs under the several-employments limit
    std::span<const int> koszty50;        // 50% costs under their yearly limit
    PozycjeIdentyfikacji id;
};

class ObliczenieZeznania {
  protected:
    ObliczenieZeznania(engine::FormularzDane& fd, engine::FormularzZestawienie& z, int zmieniona, int sub,
                       const PozycjeZeznania& poz)
        : fd_(fd), z_(z), zmieniona_(zmieniona), sub_(sub), stale_(z.edition().tax), poz_(poz) {}

    template <class I> I* usluga() const { return z_.registry().service<I>(); }

    suite::Decimal W(int n) const { return fd_.W(n); }
    // The sum of the positions, each moved by `d` (the spouse's column).
    suite::Decimal suma(std::initializer_list<int> pozycje, int d = 0) const {
        suite::Decimal s;
        for (int n : pozycje)
            s += fd_.W(n + d);
        return s;
    }

    void osoby() {
        skladajacy_ = fd_.KtoSklada();
        malzonek_ = poz_.id.wspolne && z_.nSklada == 2 ? 3 - skladajacy_ : 0;
        urzedowa_ = z_.nSklada == 2 ? 1 : skladajacy_;
    }

    void celZlozenia() {
        if (fd_.Pole(poz_.id.cel) != QLatin1String("2")) fd_.T(poz_.id.cel, QStringLiteral("1"));
    }

    void obsluzOrdZu() {
        if (auto* ordzu = usluga<UslugiOrdZu>()) ordzu->OBSLUZSKLADANIEORDZU(fd_, poz_.id.cel);
    }

    void dataUrodzeniaZPesel() {
        if (zmieniona_ == 1 && sub_ == 3) sections::PRZEPISZDATEZPESELU(fd_, 1, 3, poz_.id.dataUrodzenia);
        if (malzonek_ != 0 && zmieniona_ == 2 && sub_ == 3)
            sections::PRZEPISZDATEZPESELU(fd_, 2, 3, poz_.id.dataUrodzeniaMalzonka);
    }

    void dataZPeselu(int pozycjaId, int pozycjaDaty) { dataUrodzeniaZPeselu(fd_, pozycjaId, pozycjaDaty); }

    // The identification exchanged with the set's personal data: read from the form when
    // `zFormularza` (a position of it was typed), written into it otherwise. The tax year, the
    // tax office, the contact position (0 for a return without one); then each person's identifier (position 1 or 2, its
    // kind, NIP and PESEL) and twelve lines of name, birth date and address (the spouse's of a
    // joint return from its own first line), and each person's post office after them where
    // the form has it.
    void wymienIdentyfikacje(bool zFormularza, int pozycjaKontaktu) {
        if (zFormularza) {
            if (zmieniona_ == 1) dataZPeselu(1, poz_.id.dataUrodzenia);
            if (malzonek_ != 0 && zmieniona_ == 2) dataZPeselu(2, poz_.id.dataUrodzeniaMalzonka);
            z_.cRok = fd_.Pole(poz_.id.rok);
        } else {
            fd_.T(poz_.id.rok, z_.cRok);
        }
        const auto wymien = [&](QString& dane, int pozycja, int sub) {
            if (zFormularza)
                dane = fd_.Pole(pozycja, sub);
            else
                fd_.TSub(pozycja, sub, dane);
        };
        wymien(z_.aDaneOsobowe[urzedowa_][2], poz_.id.urzad, 1);
        if (pozycjaKontaktu != 0) wymien(z_.aDaneOsobowe[skladajacy_][26], pozycjaKontaktu, 1);
        constexpr int kDaneAdresu[] = {3, 4, 8, 24, 15, 16, 17, 18, 19, 20, 21, 22};
        for (const auto& [osoba, pozycjaId, pierwszaAdresu] :
             {std::array{skladajacy_, 1, poz_.id.pierwsza}, std::array{malzonek_, 2, poz_.id.pierwszaMalzonka}}) {
            if (osoba == 0) continue;
            auto& dane = z_.aDaneOsobowe[osoba];
            wymien(dane[14], pozycjaId, 1);
            wymien(dane[1], pozycjaId, 2);
            wymien(dane[13], pozycjaId, 3);
            for (int i = 0; i < 12; ++i)
                wymien(dane[kDaneAdresu[i]], pierwszaAdresu + i, 1);
            if (poz_.id.poczta) wymien(dane[23], pierwszaAdresu + 12, 1);
        }
    }

    void sprawdzIdentyfikatory() {
        const bool nipPodatnika = fd_.WSub(1, 1) == 0, peselPodatnika = fd_.WSub(1, 1) == 1;
        const bool nipMalzonka = fd_.WSub(2, 1) == 0, peselMalzonka = fd_.WSub(2, 1) == 1;
        if (zmieniona_ == 1 && nipPodatnika) sections::FORMULARZDANESPRAWDZNIP(fd_, 1, 2);
        if (zmieniona_ == 2 && nipMalzonka && malzonek_ != 0) sections::FORMULARZDANESPRAWDZNIP(fd_, 2, 2);
        if ((zmieniona_ == 1 || zmieniona_ == poz_.id.dataUrodzenia) && peselPodatnika)
            sections::FORMULARZDANESPRAWDZPESEL(fd_, poz_.id.dataUrodzenia, 1, 1, 3);
        if ((zmieniona_ == 2 || zmieniona_ == poz_.id.dataUrodzeniaMalzonka) && peselMalzonka && malzonek_ != 0)
            sections::FORMULARZDANESPRAWDZPESEL(fd_, poz_.id.dataUrodzeniaMalzonka, 2, 1, 3);
    }

    static QString flaga(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

    // PIT/D, and PIT-2K with it, go with one return: the one the set names, and unless both
    // spouses file that return together, the return of the person they belong to. Only that
    // return counts them, as only its e-declaration attaches them.
    bool pitDZTymZeznaniem() const {
        return z_.lPitD && z_.nPitDGdzie == poz_.gdziePitD &&
               ((poz_.id.wspolne && z_.nSklada == 2) || z_.nPitDKogo == skladajacy_);
    }

    // An amount typed straight into the changed contribution field becomes the first row of
    // its totals window.
    void wpisDoPierwszegoWiersza(PolaOtwartegoFormularza& pola) {
        if (const engine::FormularzDanePole* pole = fd_.Sub(zmieniona_, sub_))
            if (auto tekst = pola.wpisanoDoPierwszegoWiersza(pole->nStrona, pole->nPole))
                fd_.PSub(zmieniona_, 2, suite::numberValue(*tekst));
    }

    // A contribution position is the sum of its window's rows; its field takes typed entry
    // while the first row is all there is and the set's additional windows are off. `pola` is
    // null unless the form is the one open.
    void sumaWierszy(int n, PolaOtwartegoFormularza* pola, bool dodatkoweSumatory) {
        suite::Decimal s;
        for (int k = 2; k <= fd_.LiczbaSubPolWUzyciu(n); ++k)
            s += fd_.WSub(n, k);
        fd_.P(n, s);
        if (const engine::FormularzDanePole* pole = fd_.Sub(n, 1); pola && pole)
            pola->ustawBlokujSumator(pole->nStrona, pole->nPole, s == fd_.WSub(n, 2) && !dodatkoweSumatory);
    }

    void zmianaDolaczeniaPitD() {
        if (fd_.lUaktualniany) return;
        if (auto* pitd = usluga<UslugiPitD>())
            if (pitd->OBSLUZZMIANEPOLDOLACZENIAPITD(fd_, skladajacy_, zmieniona_, poz_.czyjePitD,
                                                    poz_.kodPitD))
                odswiezDrzewo_ = true;
    }

    void dolaczeniePitD(int osoba, bool otwarty) {
        if (auto* pitd = usluga<UslugiPitD>())
            pitd->OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(fd_, osoba, poz_.czyjePitD, poz_.kodPitD,
                                                      poz_.malzonekPitD, otwarty);
    }

    void ostrzezeniaOKosztach() {
        for (int n : poz_.kosztyPracy)
            if (zmieniona_ == n && W(n) > stale_.costs.employmentMostSeveralAway)
                suite::POWIADOMIENIE(komunikatKosztowPracy(n, fd_.Pole(n), stale_.costs));
        for (int n : poz_.koszty50)
            if (zmieniona_ == n && W(n) > stale_.costs.fiftyPercentLimit)
                suite::POWIADOMIENIE(komunikatKosztow50(n, stale_.costs));
    }

    // Income on the positive side, loss on the other; 0 on both for a zero balance.
    void dochodIStrata(int dochod, int strata, suite::Decimal bilans) {
        fd_.NZero(dochod, bilans);
        fd_.NZero(strata, -bilans);
    }

    suite::Decimal kwotaOdliczenPitO(int osoba, int rodzaj) const {
        auto* pito = usluga<UslugiPitO>();
        return osoba != 0 && pito ? pito->ODLICZENIAPITO(z_, osoba, rodzaj, QString::fromUtf16(poz_.zeznanie))
                                  : suite::Decimal();
    }

    suite::Decimal kwotaOdliczenPitD(int osoba, int rodzaj) const {
        auto* pitd = usluga<UslugiPitD>();
        return pitd ? pitd->ODLICZENIAPITD(z_, osoba, rodzaj, poz_.rodzajDlaPitD) : suite::Decimal();
    }

    // A contribution typed for the child relief's refund (positions `pozycje`, the taxpayer's
    // and the spouse's) is kept in the position's second sub-field, which the relief reads: the
    // first shows the relief's own figure after every computation.
    void skladkiWpisaneDlaUlgi(std::initializer_list<int> pozycje) {
        for (int n : pozycje)
            if (zmieniona_ == n && sub_ == 1 && fd_.LiczbaSubPol(n) >= 2)
                fd_.TSub(n, 2, suite::trimBlanks(fd_.Pole(n, 1)));
    }

    // One element of the child relief's per-person table; 0 past its end.
    suite::Decimal ulga(int element, int osoba) const {
        const suite::Value::Array& uz = z_.aDzieciUZ.toArray();
        if (element > uz.size()) return suite::Decimal();
        const suite::Value::Array& para = uz[element - 1].toArray();
        return osoba >= 1 && osoba <= para.size() ? para[osoba - 1].toNumber() : suite::Decimal();
    }

    // The child relief's refund for `osoba`: the contributions and the unused relief of the
    // taxpayer's column and of the spouse's beside it (positions `skladki`, `niewykorzystana`
    // and the next ones), the contributions kept only while some relief is unused.
    void zwrotUlgiNaDzieci(int skladki, int niewykorzystana, int zwrot, int osoba) {
        namespace e = engine::dzieci_uz;
        skladkiWpisaneDlaUlgi({skladki, skladki + 1});
        z_.ObliczOdliczeniaDzieci();
        fd_.P(skladki, ulga(e::kSkladki, osoba));
        fd_.P(niewykorzystana, ulga(e::kNiewykorzystana, osoba));
        // Without a spouse on the return nothing of the spouse's may linger for the e-declaration.
        fd_.P(skladki + 1, malzonek_ != 0 ? ulga(e::kSkladki, malzonek_) : suite::Decimal());
        fd_.P(niewykorzystana + 1, malzonek_ != 0 ? ulga(e::kNiewykorzystana, malzonek_) : suite::Decimal());
        if (suma({niewykorzystana, niewykorzystana + 1}).isZero()) {
            fd_.P(skladki, 0);
            fd_.P(skladki + 1, 0);
        }
        fd_.P(zwrot, ulga(e::kZwrot, osoba));
    }

    void jedenProcent() {
        const int kwota = poz_.kwota1Procent;
        suite::Decimal podatek;
        for (int n : poz_.podatekNalezny)
            podatek += W(n);
        const suite::Decimal limit = podatek * stale_.publicBenefit.percentOfTax / 100;
        if (suite::trimBlanks(fd_.Pole(poz_.organizacja)).isEmpty())
            fd_.P(kwota, 0);
        else if (fd_.Pole(kwota, 2).isEmpty())
            fd_.P(kwota, limit);
        else
            fd_.P(kwota, fd_.WSub(kwota, 2));
        fd_.Ogr(kwota, limit);
        fd_.P(kwota, suite::ZAOKRAGLIJWDOL(W(kwota), 1));
    }

    // The revenue and costs of the person's PIT/ZG copies that go with this return, into
    // sub-field `sub` of positions `przychod` and `koszty`.
    void kwotyPitZG(int przychod, int koszty, int sub) {
        const auto [p, k, podatek] = sumyPitZG(z_, skladajacy_, poz_.zeznanie);
        fd_.PSub(przychod, sub, p);
        fd_.PSub(koszty, sub, k);
    }

    // The number of the person's PIT/ZG copies that go with this return, as text.
    QString liczbaPitZG() const {
        auto* zg = usluga<UslugiPitZG>();
        const int rodzaj = engine::rodzajKopiiPitZG(QString::fromUtf16(poz_.zeznanie));
        return QString::number(zg ? zg->ILEPITZG(z_, skladajacy_, rodzaj) : 0);
    }

    // The forms tree is rebuilt once, after every step, when an annex came or went.
    void odswiezDrzewo() {
        if (odswiezDrzewo_)
            if (auto* drzewo = usluga<DrzewoFormularzy>()) drzewo->stworzMenu();
    }

    engine::FormularzDane& fd_;
    engine::FormularzZestawienie& z_;
    const int zmieniona_;
    const int sub_;
    const suite::TaxConstants& stale_;
    const PozycjeZeznania& poz_;
    int skladajacy_ = 1;         // whose return this is
    int malzonek_ = 0;           // the spouse on a joint return, 0 for none
    int urzedowa_ = 1;           // under whom the shared tax office is kept
    bool odswiezDrzewo_ = false; // an annex was attached or detached
};

} // namespace zeznania
