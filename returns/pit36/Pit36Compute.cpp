#include "returns/pit36/Pit36Compute.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "forms/sections/data/KopiePitZG.h"
#include "returns/common/ObliczenieZeznania.h"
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

const QString kZeznanie = QStringLiteral("PIT36");
constexpr int kM = kPrzesuniecieMalzonka;

constexpr int kPozycjaKontaktu = 471;
constexpr int kPozycjeSkladek[] = {188, 189, 190, 191, 230, 231, 232, 233};

bool edytowanoIdentyfikacjePit36(int n) {
    return n == 1 || n == 2 || n == 5 || n == 9 || (n >= 11 && n <= 36) || n == kPozycjaKontaktu;
}

bool jestPozycjaSkladek(int n) {
    return (n >= 188 && n <= 191) || (n >= 230 && n <= 233);
}

constexpr int kKosztyPracy[] = {64, 64 + kM};
constexpr int kKoszty50[] = {69, 102, 69 + kM, 102 + kM};

constexpr int kPodatekNalezny[] = {238};
constexpr zeznania::PozycjeZeznania kPozycje = {
    .zeznanie = u"PIT36",
    .rodzajDlaPitD = 0,
    .gdziePitD = 2,
    .czyjePitD = 461,
    .kodPitD = 462,
    .malzonekPitD = 463,
    .podatekNalezny = kPodatekNalezny,
    .organizacja = 440,
    .kwota1Procent = 441,
    .kosztyPracy = kKosztyPracy,
    .koszty50 = kKoszty50,
    .id = zeznania::kIdentyfikacjaPit36i37,
};

class ObliczeniePit36 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit36(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycje),
          otwarty_(engine::session().oAktywnyFormularzDane == &fd) {}

    void wykonaj(bool oblicz) {
        // Stage 1: annexes and identification.
        osoby();
        celZlozenia();
        if (!z_.lTrybEksperta) {
            if (malzonek_ == 0) fd_.T(8, QString());
            zalacznikiDoTabeli();
        }
        if (zmieniona_ == 10) obsluzOrdZu();
        dataUrodzeniaZPesel();
        wymianaIdentyfikacji();
        celZlozenia();
        if (otwarty_) {
            rokZwolnienia(42, 1);
            rokZwolnienia(43, 2);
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
            for (int i = 0; i < liczbaOsob_; ++i)
                opcjaPitZ(i);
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
        kolejnosc_ = {skladajacy_, 3 - skladajacy_};
        liczbaOsob_ = z_.nSklada == 2 ? 2 : 1;
    }

    void wstawSumy(int pierwsza, const QList<Decimal>& sumy, int ile) {
        for (int k = 0; k < ile; ++k)
            fd_.P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
    }

    // The business row from the person's PIT/Z (five totals) or PIT/B copies (four).
    void wierszDzialalnosci(int osoba, int d) {
        const bool pitZ = z_.lPit36PitZ[osoba];
        QList<Decimal> sumy;
        if (pitZ) {
            if (auto* pz = usluga<UslugiPitZ>()) sumy = pz->OBLICZSUMYPITZ(z_, osoba, kZeznanie);
        } else if (auto* pb = usluga<UslugiPitB>()) {
            sumy = pb->OBLICZSUMYPITB(z_, osoba, kZeznanie);
        }
        wstawSumy(73 + d, sumy, 4);
        fd_.P(78 + d, pitZ && sumy.size() >= 5 ? sumy[4] : Decimal());
    }

    void zalacznikiDoTabeli() {
        auto* edycja = otwarty_ ? usluga<EdycjaPolOtwartegoFormularza>() : nullptr;
        for (int i = 0; i < liczbaOsob_; ++i) {
            const int p = kolejnosc_[i], d = kM * i;
            if (z_.lPit36PitZ[p] || z_.nPit36PitB[p] > 0) {
                if (fd_.lUaktualniany) {
                    if (z_.nPit36PitBR[p] > 0)
                        if (auto* br = usluga<UslugiPitBR>()) br->przeliczPitBR(z_, p, kZeznanie);
                    wierszDzialalnosci(p, d);
                }
            } else {
                for (int n : {73, 74, 75, 76, 78})
                    fd_.P(n + d, 0);
            }
            const bool pitDS = z_.nPit36PitDS[p] > 0;
            if (pitDS && fd_.lUaktualniany) {
                auto* ds = usluga<UslugiPitDS>();
                wstawSumy(79 + d, ds ? ds->OBLICZSUMYPITDS(z_, p, kZeznanie) : QList<Decimal>(), 4);
            }
            if (edycja)
                for (int n = 79 + d; n <= 82 + d; ++n)
                    if (const engine::FormularzDanePole* pole = fd_.Sub(n, 1))
                        edycja->ustawEdytowalne(pole->nStrona, pole->nPole, !pitDS);
        }
        if (auto* zg = usluga<UslugiPitZG>()) {
            dochodZagraniczny(*zg, skladajacy_, 222);
            if (malzonek_ != 0) dochodZagraniczny(*zg, malzonek_, 223);
        }
    }

    // Without PIT-36 copies the figure is 0: a copy moved to another return takes its amount along.
    void dochodZagraniczny(UslugiPitZG& zg, int osoba, int pozycja) {
        fd_.P(pozycja, zg.ILEPITZG(z_, osoba, 1) == 0 ? Decimal() : zg.KWOTA26PITZG(z_, osoba));
        fd_.PSub(pozycja, 2, W(pozycja));
    }

    void wymianaIdentyfikacji() {
        const bool zFormularza = edytowanoIdentyfikacjePit36(zmieniona_);
        wymienIdentyfikacje(zFormularza, kPozycjaKontaktu);
        if (!zFormularza) return;
        // The post office is not on this form.
        z_.aDaneOsobowe[skladajacy_][23] = QString();
        if (malzonek_ != 0) z_.aDaneOsobowe[malzonek_][23] = QString();
    }

    void rokZwolnienia(int pole, int sub) {
        const bool edytowalny = W(pole) == 1;
        if (auto* edycja = otwarty_ ? usluga<EdycjaPolOtwartegoFormularza>() : nullptr)
            if (const engine::FormularzDanePole* p = fd_.Sub(58, sub))
                edycja->ustawEdytowalne(p->nStrona, p->nPole, edytowalny);
        if (!edytowalny) fd_.TSub(58, sub, QString());
    }

    // An amount typed straight into a contribution field becomes the first row of its window.
    void wpisDoSkladek() {
        if (!jestPozycjaSkladek(zmieniona_)) return;
        if (auto* pola = usluga<PolaOtwartegoFormularza>()) wpisDoPierwszegoWiersza(*pola);
    }

    // --- Stage 2 ---

    void sumySkladek() {
        auto* pola = otwarty_ ? usluga<PolaOtwartegoFormularza>() : nullptr;
        for (int n : kPozycjeSkladek)
            sumaWierszy(n, pola, z_.lDodatkoweSumatory);
    }

    void sposobOpodatkowania() {
        QString sposob = QStringLiteral("1");
        if (z_.nSklada == 2)
            sposob = z_.nOpcjaWspolnegoRozliczania == 1 ? QStringLiteral("2") : QStringLiteral("3");
        else if (z_.lWychowujeSamotnieDzieci)
            sposob = QStringLiteral("4");
        fd_.T(6, sposob);
    }

    // Boxes 40/41 (exemption this year) and 42/43 (adding back) against the person's PIT/Z.
    void opcjaPitZ(int i) {
        const int p = kolejnosc_[i], a = 40 + i, b = 42 + i, d = kM * i;
        bool zmiana = false;
        auto dolacz = [&] {
            if (!z_.lPit36PitZ[p]) {
                z_.DodajFormularz(p, QStringLiteral("PITZ"), kZeznanie);
                odswiezDrzewo_ = zmiana = true;
            }
        };
        if (!fd_.lUaktualniany) {
            const Decimal zwolnienie = W(a), doliczenie = W(b);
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
                const int opcja = zmieniona_ == 40 || zmieniona_ == 41 ? 0 : 1;
                if (opcja != z_.nPit36Opcja[p]) zmiana = true;
                z_.nPit36Opcja[p] = opcja;
                dolacz();
            }
        }
        const bool pitZ = z_.lPit36PitZ[p];
        if (z_.nPit36Opcja[p] == 0) {
            fd_.T(a, flaga(pitZ));
            fd_.T(b, flaga(false));
            fd_.TSub(58, i + 1, QString());
            if (!pitZ) fd_.T(78 + d, QString());
        } else {
            fd_.T(a, flaga(false));
            fd_.T(b, flaga(pitZ));
            fd_.T(78 + d, QString());
            if (!pitZ) fd_.TSub(58, i + 1, QString());
        }
        if (zmiana) {
            wierszDzialalnosci(p, d);
            // The exempt-income cell is the form's for those who ticked the exemption box; with
            // the adding-back option it stays empty on every call, not just until the next one.
            if (z_.nPit36Opcja[p] != 0) fd_.T(78 + d, QString());
        }
    }

    void wierszDzialalnosciBezZalacznika(int d) {
        const Decimal v = W(73 + d) - W(74 + d);
        const int p = kolejnosc_[d / kM];
        if (v > 0) {
            if (z_.nPit36Opcja[p] != 0) {
                fd_.P(78 + d, 0);
                fd_.P(75 + d, v);
            } else if (zmieniona_ == 78 + d) {
                fd_.Ogr(78 + d, v);
                fd_.NZero(75 + d, v - W(78 + d));
            } else if (zmieniona_ == 75 + d) {
                fd_.Ogr(75 + d, v);
                fd_.NZero(78 + d, v - W(75 + d));
            } else {
                fd_.Ogr(75 + d, v);
                fd_.Ogr(78 + d, v);
                fd_.NZero(75 + d, v - W(78 + d));
            }
        } else {
            fd_.P(75 + d, 0);
            fd_.P(78 + d, 0);
        }
        fd_.NZero(76 + d, -v);
    }

    void tabelaDochodow(int c) {
        const int d = kM * c, p = kolejnosc_[c];
        dochodIStrata(65 + d, 66 + d, W(63 + d) - W(64 + d) + W(68 + d) - W(69 + d));
        fd_.NZero(71 + d, W(70 + d));
        if (!z_.lPit36PitZ[p] && z_.nPit36PitB[p] == 0) wierszDzialalnosciBezZalacznika(d);
        dochodIStrata(81 + d, 82 + d, W(79 + d) - W(80 + d));
        dochodIStrata(86 + d, 87 + d, W(84 + d) - W(85 + d) + W(89 + d) - W(90 + d));
        dochodIStrata(93 + d, 94 + d, W(91 + d) - W(92 + d));
        dochodIStrata(98 + d, 99 + d, W(96 + d) - W(97 + d) + W(101 + d) - W(102 + d));
        dochodIStrata(105 + d, 106 + d, W(103 + d) - W(104 + d));
        dochodIStrata(109 + d, 110 + d, W(107 + d) - W(108 + d));
        dochodIStrata(113 + d, 114 + d, W(111 + d) - W(112 + d));
        fd_.P(116 + d, suma({63, 68, 70, 73, 79, 84, 89, 91, 96, 101, 103, 107, 111}, d));
        fd_.P(117 + d, suma({64, 69, 74, 80, 85, 90, 92, 97, 102, 104, 108, 112}, d));
        fd_.P(118 + d, suma({65, 71, 75, 78, 81, 86, 93, 98, 105, 109, 113}, d));
        fd_.P(119 + d, suma({67, 72, 77, 83, 88, 95, 100, 115}, d));
    }

    // --- Stage 3 ---

    Decimal pitM(int osoba, int co) const {
        auto* m = usluga<UslugiPitM>();
        return osoba != 0 && m ? m->WARTOSCIPITM(z_, osoba, co) : Decimal();
    }
    Decimal pitBR(int osoba) const {
        auto* br = usluga<UslugiPitBR>();
        return osoba != 0 && br ? br->ODLICZENIAPITBR(z_, osoba, kZeznanie) : Decimal();
    }
    void dochodyDzieci() {
        fd_.P(177, pitM(urzedowa_, 0));
        fd_.P(178, pitM(malzonek_, 0));
        fd_.P(179, pitM(urzedowa_, 1));
        fd_.P(180, pitM(malzonek_, 1));
    }

    // Part F of one person: exempt income, past losses and social contributions, each capped
    // by what the earlier ones leave.
    void czescF(Decimal dochod, int o) {
        fd_.Ogr(181 + o, dochod);
        fd_.Ogr(183 + o, dochod - W(181 + o));
        fd_.Ogr(186 + o, dochod - suma({181, 183}, o));
        fd_.Ogr(188 + o, dochod - suma({181, 183, 186}, o));
        fd_.Ogr(190 + o, W(188 + o));
        fd_.P(192 + o, dochod - suma({181, 183, 186, 188}, o));
    }

    void zrodlaStrat() {
        const QString podatnika = fd_.Pole(185, 2), malzonka = fd_.Pole(185, 3);
        QString razem;
        if (liczbaOsob_ == 2)
            razem = !suite::trimBlanks(podatnika).isEmpty() && !suite::trimBlanks(malzonka).isEmpty()
                        ? podatnika + QStringLiteral(", ") + malzonka
                        : podatnika + u' ' + malzonka;
        else
            razem = podatnika;
        fd_.TSub(185, 4, suite::trimBlanks(razem));
    }

    // The spouse's column counts only on the spouses' joint return; on a return of one person
    // its figures stay as they were, counted nowhere.
    Decimal zKolumnyMalzonka(Decimal v) const { return liczbaOsob_ == 2 ? v : Decimal(); }

    void odliczeniaOdDochodu() {
        czescF(W(118) + W(177), 0);
        czescF(zKolumnyMalzonka(W(175) + W(178)), 1);
        zrodlaStrat();
        fd_.P(194, odliczeniaPitO(urzedowa_, 0));
        fd_.P(195, odliczeniaPitO(malzonek_, 0));
        fd_.Ogr(194, W(192));
        fd_.Ogr(195, W(193));
        fd_.P(196, pitBR(urzedowa_));
        fd_.P(197, pitBR(malzonek_));
        fd_.Ogr(198, W(192) - W(194));
        fd_.Ogr(199, W(193) - W(195));
        fd_.P(202, odliczeniaPitD(urzedowa_, 0));
        fd_.Ogr(203, W(192) - suma({194, 198}));
        fd_.Ogr(204, W(193) - suma({195, 199}));
        fd_.NZero(205, suma({192, 193}) - suma({194, 195, 198, 199, 202, 203, 204}));
        fd_.P(206, odliczeniaPitD(urzedowa_, 1));
        fd_.Ogr(206, W(205));
    }

    void podatek() {
        fd_.NZero(221, W(205) - suma({206, 207, 208}) + suma({211, 212}));
        const bool indywidualnie = fd_.Pole(6) == QLatin1String("1");
        fd_.P(224, suite::ZAOKRAGLIJ(indywidualnie ? W(221) : W(221) / 2, 0));
        fd_.P(225, suite::ZAOKRAGLIJ(POLICZPIT36PODATEK(fd_), 2));
        odliczenieZagraniczne();
        fd_.NZero(229, suma({225, 226}) - W(227) - zKolumnyMalzonka(W(228)));
    }

    // The foreign-tax credit (227 and 228, window 1's columns) within its limit as the tax and
    // income are now: the tax's share of the foreign income in the total income, the foreign
    // income counting no more than the person's income. Left alone while nothing was entered
    // in the window.
    void odliczenieZagraniczne() {
        const int kolumn = fd_.Zestawienie()->nSklada == 2 ? 2 : 1;
        const Decimal lacznie = suma({118, 177}) + zKolumnyMalzonka(suma({175, 178}));
        for (int c = 0; c < kolumn; ++c) {
            const int p = 227 + c;
            if (suite::trimBlanks(fd_.Pole(p, 2)).isEmpty() && suite::trimBlanks(fd_.Pole(p, 3)).isEmpty()) continue;
            const Decimal zagraniczny = suite::min(fd_.WSub(p, 2), W(118 + kM * c));
            const Decimal limit =
                lacznie.isZero() ? Decimal() : suite::ZAOKRAGLIJ(POLICZPIT36PODATEK(fd_) * zagraniczny / lacznie, 2);
            const Decimal odliczenie = suite::min(fd_.WSub(p, 3), suite::max(Decimal(), limit));
            fd_.PSub(p, 4, odliczenie);
            fd_.P(p, odliczenie);
        }
    }

    void odliczeniaOdPodatku() {
        fd_.Ogr(230, W(229));
        fd_.Ogr(231, W(229) - W(230));
        fd_.Ogr(232, W(230));
        fd_.Ogr(233, W(231));
        fd_.P(234, odliczeniaPitO(urzedowa_, 1));
        fd_.P(235, odliczeniaPitO(malzonek_, 1));
        fd_.Ogr(234, W(229) - suma({230, 231}));
        fd_.Ogr(235, W(229) - suma({230, 231, 234}));
        fd_.NZero(236, W(229) - suma({230, 231, 234, 235}));
        fd_.P(237, odliczeniaPitD(urzedowa_, 2));
        fd_.Ogr(237, W(236));
    }

    void podatekNaleznyIZaliczki() {
        fd_.P(238, suite::ZAOKRAGLIJ(W(236) - W(237), 0));
        fd_.P(239, suma({119, 179}) + zKolumnyMalzonka(suma({176, 180})));
        const Decimal d = W(238) - W(239);
        fd_.NZero(240, d);
        fd_.NZero(241, -d);
    }

    // Part L: four rows a person, January to June and July to December apart, a year total.
    void sumyZaliczek() {
        for (const auto& [pierwszyPolrok, drugiPolrok, razem] : {std::array{242, 266, 272}, std::array{294, 318, 324}})
            for (int r = 0; r < 4; ++r) {
                Decimal s;
                for (int m = 0; m < 6; ++m)
                    s += W(pierwszyPolrok + 6 * r + m) + W(drugiPolrok + 7 * r + m);
                fd_.P(razem + 7 * r, s);
            }
    }

    void zwrotUlgiNaDzieci() {
        namespace e = engine::dzieci_uz;
        skladkiWpisaneDlaUlgi({346, 347});
        z_.ObliczOdliczeniaDzieci();
        fd_.P(346, ulga(e::kSkladki, urzedowa_));
        fd_.P(348, ulga(e::kNiewykorzystana, urzedowa_));
        // Without a spouse on the return nothing of the spouse's may linger for the e-declaration.
        fd_.P(347, malzonek_ != 0 ? ulga(e::kSkladki, malzonek_) : Decimal());
        fd_.P(349, malzonek_ != 0 ? ulga(e::kNiewykorzystana, malzonek_) : Decimal());
        if (suma({348, 349}).isZero()) {
            fd_.P(346, 0);
            fd_.P(347, 0);
        }
        fd_.P(350, ulga(e::kZwrot, urzedowa_));
    }

    void doZaplatyLubNadplata() {
        fd_.NZero(352, W(279) + zKolumnyMalzonka(W(331)) - W(238));
        fd_.P(353, suite::ZAOKRAGLIJ(W(353), 0));
        fd_.P(354, suite::ZAOKRAGLIJ(W(354), 0));
        fd_.Ogr(357, W(355));
        fd_.Ogr(358, W(356));
        fd_.P(359, suite::ZAOKRAGLIJ(std::max(Decimal(), W(355) - W(357)), 0));
        fd_.P(360, suite::ZAOKRAGLIJ(std::max(Decimal(), W(356) - W(358)), 0));
        const Decimal s = suma({238, 352, 353, 354, 359, 360, 361, 362}) - W(351);
        fd_.NZero(363, s);
        fd_.NZero(364, W(363) - W(350));
        fd_.NZero(365, -s);
        fd_.NZero(366, W(350) + W(365) - W(363));
    }

    void kwotyMiesieczne() {
        for (int n = 367; n <= 438; ++n)
            fd_.P(n, suite::ZAOKRAGLIJ(W(n), 0));
    }

    // Copies of an annex on the return: the taxpayer's, and the spouse's on a joint one.
    template <class F> int naZeznaniu(F ile) const {
        return ile(urzedowa_) + (malzonek_ != 0 ? ile(malzonek_) : 0);
    }

    void liczbyZalacznikow() {
        const auto liczba = [this](int n, int ile) { fd_.T(n, QString::number(ile)); };
        liczba(445, naZeznaniu([&](int o) { return z_.nPit36PitB[o]; }));
        liczba(451, pitDZTymZeznaniem() ? 1 : 0);
        liczba(452, pitDZTymZeznaniem() && z_.lPit2K ? 1 : 0);
        liczba(453, naZeznaniu([&](int o) { return z_.lPitM[o] ? 1 : 0; }));
        liczba(454, naZeznaniu([&](int o) { return z_.nPit36PitO[o]; }));
        liczba(455, naZeznaniu([&](int o) { return int(sections::WSZYSTKIEPITZG(z_, o, 1).size()); }));
        liczba(446, naZeznaniu([&](int o) { return z_.nPit36PitBR[o]; }));
        liczba(447, naZeznaniu([&](int o) { return z_.nPit36PitDS[o]; }));
        liczba(456, naZeznaniu([&](int o) { return z_.lPit36PitZ[o] ? 1 : 0; }));
        liczba(457, naZeznaniu([&](int o) { return z_.nPit36PitMIT[o]; }));
    }

    const bool otwarty_;              // the form is the one open on screen
    std::array<int, 2> kolejnosc_{1, 2}; // the persons of the income table's two columns
    int liczbaOsob_ = 1;              // persons on the return
};

} // namespace

void ObliczFormularzDanePIT36(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    DostosujRekordPIT36(fd);
    ObliczeniePit36(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pit36
