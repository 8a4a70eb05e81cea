#include "returns/pit36l/Pit36LCompute.h"

#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/LimitPodatkuZagranicznego.h"
#include "returns/common/ObliczenieZeznania.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "suite/Rounding.h"

namespace pit36l {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PIT36L");
const QString kPitZ = QStringLiteral("PITZ");
constexpr int kRodzajPitZG = 2; // PIT/ZG copies that go with PIT-36L
constexpr int kPozycjaKontaktu = 167;

constexpr int kPodatekNalezny[] = {56};
constexpr zeznania::PozycjeZeznania kPozycjePit36L = {
    .zeznanie = u"PIT36L",
    .rodzajDlaPitD = 0,
    .gdziePitD = 0,
    .czyjePitD = 0,
    .kodPitD = 0,
    .malzonekPitD = 0,
    .podatekNalezny = kPodatekNalezny,
    .organizacja = 146,
    .kwota1Procent = 147,
    .kosztyPracy = {},
    .koszty50 = {},
    .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 8, .dataUrodzenia = 10, .wspolne = false},
};

bool edytowanoIdentyfikacje(int n) {
    return n == 1 || n == 4 || n == 5 || n == 8 || n == 9 || n == 10 || n == kPozycjaKontaktu;
}

int ilePitZG(const FormularzZestawienie& z, int osoba) {
    auto* zg = z.registry().service<zeznania::UslugiPitZG>();
    return zg ? zg->ILEPITZG(z, osoba, kRodzajPitZG) : 0;
}

// An annex the set counts but does not hold counts as none.
bool mamPitZ(const FormularzZestawienie& z, int osoba) {
    return z.lPit36LPitZ[osoba] && z.ZnajdzFormularz(osoba, kPitZ, std::nullopt, kKod);
}

bool mamPitBR(const FormularzZestawienie& z, int osoba) {
    return z.nPit36LPitBR[osoba] > 0 && z.ZnajdzFormularz(osoba, QStringLiteral("PITBR"), 1, kKod);
}

bool sumyZZalacznikow(const FormularzZestawienie& z, int osoba) {
    return mamPitZ(z, osoba) || z.nPit36LPitB[osoba] > 0 || ilePitZG(z, osoba) > 0;
}

class ObliczeniePit36L : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit36L(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycjePit36L) {}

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
            if (zmieniona_ == 1) sections::FORMULARZDANESPRAWDZNIP(fd_, 1, 1);
            pitZZaPolem12();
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
    void wstawSumy(int pierwsza, const QList<Decimal>& sumy) {
        for (int k = 0; k < 4; ++k)
            fd_.P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
    }

    // Section D's business row from the PIT/Z or the PIT/B copies, with the PIT/ZG income: the
    // result is netted once, so the row shows an income or a loss, never both.
    void sumyDzialalnosci() {
        const int p = skladajacy_;
        if (!sumyZZalacznikow(z_, p)) return;
        QList<Decimal> sumy;
        if (mamPitZ(z_, p)) {
            if (auto* pz = usluga<zeznania::UslugiPitZ>()) sumy = pz->OBLICZSUMYPITZ(z_, p, kKod);
        } else if (auto* pb = usluga<zeznania::UslugiPitB>()) {
            sumy = pb->OBLICZSUMYPITB(z_, p, kKod);
        }
        sumy.resize(4);
        if (mamPitBR(z_, p))
            if (auto* br = usluga<zeznania::UslugiPitBR>()) br->przeliczPitBR(z_, p, kKod);
        const auto [przychod, koszty, podatek] = zeznania::sumyPitZG(z_, p, kPozycjePit36L.zeznanie);
        fd_.P(20, sumy[0] + przychod);
        fd_.P(21, sumy[1] + koszty);
        dochodIStrata(22, 23, sumy[2] - sumy[3] + przychod - koszty);
    }

    void sumyDzialowSpecjalnych() {
        QList<Decimal> sumy;
        if (z_.nPit36LPitDS[skladajacy_] > 0)
            if (auto* ds = usluga<zeznania::UslugiPitDS>()) sumy = ds->OBLICZSUMYPITDS(z_, skladajacy_, kKod);
        wstawSumy(25, sumy);
    }

    // Tax year, office, NIP, name, birth date and the proxy: the typed ones go into the set,
    // otherwise the set's fill the form.
    void identyfikacja() {
        const bool zFormularza = edytowanoIdentyfikacje(zmieniona_);
        auto& dane = z_.aDaneOsobowe[skladajacy_];
        const auto wymien = [&](QString& wartosc, int pozycja) {
            if (zFormularza)
                wartosc = fd_.Pole(pozycja);
            else
                fd_.T(pozycja, wartosc);
        };
        wymien(z_.cRok, poz_.id.rok);
        wymien(z_.aDaneOsobowe[urzedowa_][2], poz_.id.urzad);
        for (const auto& [element, pozycja] :
             {std::pair{1, 1}, std::pair{3, 8}, std::pair{4, 9}, std::pair{8, 10}, std::pair{26, kPozycjaKontaktu}})
            wymien(dane[element], pozycja);
    }

    // The PIT/Z follows box 12 when the user changes it; box 12 and the year 12a then follow
    // the PIT/Z.
    void pitZZaPolem12() {
        const int p = skladajacy_;
        if (!fd_.lUaktualniany && zmieniona_ == 12) {
            const bool zaznaczone = fd_.WSub(12, 1) != 0;
            if (!zaznaczone && z_.lPit36LPitZ[p]) {
                z_.OdlaczFormularz(p, kPitZ, std::nullopt, kKod);
                odswiezDrzewo_ = true;
            } else if (zaznaczone && !z_.lPit36LPitZ[p]) {
                z_.DodajFormularz(p, kPitZ, kKod);
                odswiezDrzewo_ = true;
            }
        }
        if (z_.lPit36LPitZ[p]) {
            fd_.T(12, QStringLiteral("1"));
            if (fd_.Pole(12, 2).isEmpty()) fd_.TSub(12, 2, QString::number(z_.edition().year - 1));
        } else {
            fd_.T(12, QStringLiteral("0"));
            fd_.TSub(12, 2, QString());
        }
    }

    // Sections D and E: income, losses and deductions from income.
    void dochody() {
        if (!mamPitZ(z_, skladajacy_) && z_.nPit36LPitB[skladajacy_] == 0) dochodIStrata(22, 23, W(20) - W(21));
        dochodIStrata(27, 28, W(25) - W(26));
        fd_.P(24, suite::ZAOKRAGLIJ(W(24), 0));
        fd_.P(29, suite::ZAOKRAGLIJ(W(29), 0));
        fd_.Ogr(34, W(33));
        fd_.P(35, odliczeniaPitO(skladajacy_, 0));
        fd_.NZero(36, W(22) + W(27) - suma({30, 32, 33, 35}));
        auto* br = usluga<zeznania::UslugiPitBR>();
        fd_.P(37, br ? br->ODLICZENIAPITBR(z_, skladajacy_, kKod) : Decimal());
        fd_.Ogr(38, W(36));
    }

    // Section G: the flat-rate tax and the credit for tax paid abroad.
    void podatek() {
        fd_.P(46, W(36) - W(38) + W(41));
        fd_.P(47, suite::ZAOKRAGLIJ(W(46), 0));
        fd_.P(48, W(47) * stale_.flatRate.percent / 100);
        zeznania::obliczLimitPodatkuZagranicznego(fd_, kLimitPit36L);
        fd_.NZero(51, W(48) + W(49) - W(50));
    }

    // Section H: health contributions and the PIT/O deductions share the tax; the one just
    // edited is served first.
    void odliczeniaOdPodatku() {
        fd_.P(54, odliczeniaPitO(skladajacy_, 1));
        const auto [pierwsza, druga] = zmieniona_ == 54 ? std::pair{54, 52} : std::pair{52, 54};
        fd_.Ogr(pierwsza, W(51));
        fd_.Ogr(druga, W(51) - W(pierwsza));
        fd_.Ogr(53, W(52));
        fd_.P(55, W(51) - suma({52, 54}));
        fd_.P(56, suite::ZAOKRAGLIJ(W(55), 0));
    }

    void zaliczki() {
        fd_.P(57, W(24) + W(29));
        dochodIStrata(58, 59, W(56) - W(57));
    }

    // Section J: each row's year total.
    void kwotyMiesieczne() {
        for (int r = 0; r < 4; ++r) {
            Decimal razem;
            for (int m = 0; m < 6; ++m)
                razem += W(60 + 6 * r + m) + W(84 + 7 * r + m);
            fd_.P(90 + 7 * r, razem);
        }
    }

    // Section K: to pay or overpaid.
    void rozliczenie() {
        fd_.P(112, W(104) + W(111));
        fd_.NZero(113, W(97) - W(56));
        fd_.P(114, suite::ZAOKRAGLIJ(W(114), 0));
        fd_.Ogr(116, W(115));
        fd_.NZero(117, calculators::PITX2ZAOKRAGLIJDOZLOTOWKI(W(115) - W(116)));
        dochodIStrata(119, 120, suma({56, 113, 114, 117, 118}) - W(112));
    }

    // Section Q: the annexes attached.
    void liczbyZalacznikow() {
        const int p = skladajacy_;
        fd_.T(151, QString::number(z_.nPit36LPitB[p]));
        fd_.T(153, QString::number(ilePitZG(z_, p)));
        fd_.T(154, QString::number(z_.nPit36LPitBR[p]));
        fd_.T(155, QString::number(z_.nPit36LPitDS[p]));
        fd_.T(156, flaga(z_.lPit36LPitZ[p]));
        fd_.T(158, QString::number(z_.nPit36LPitO[p]));
        fd_.T(160, QString::number(z_.nPit36LPitMIT[p]));
    }
};

} // namespace

void ObliczFormularzDanePIT36L(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePit36L(fd, *z, zmieniona, sub).wykonaj(oblicz);
}


bool dzialalnoscZZalacznikow(const FormularzDane& fd) {
    const FormularzZestawienie* z = fd.Zestawienie();
    return z && !z->lTrybEksperta && sumyZZalacznikow(*z, fd.KtoSklada());
}

bool rok12aEdytowalny(const FormularzDane& fd) {
    return fd.WSub(12, 1) == 1;
}

} // namespace pit36l
