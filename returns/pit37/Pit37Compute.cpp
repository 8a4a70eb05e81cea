#include "returns/pit37/Pit37Compute.h"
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

#include <initializer_list>

namespace pit37 {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

bool jestPozycjaIdentyfikacji(int n) {
    return n == 1 || n == 2 || n == 5 || n == 9 || (n >= 12 && n <= 35) || n == 151;
}

constexpr int kKosztyPracy[] = {41, 74};
constexpr int kKoszty50[] = {46, 56, 63, 79, 89, 96};

constexpr int kPodatekNalezny[] = {122};
constexpr zeznania::PozycjeZeznania kPozycje = {
    .zeznanie = u"PIT37",
    .rodzajDlaPitD = 1,
    .gdziePitD = 3,
    .czyjePitD = 141,
    .kodPitD = 142,
    .malzonekPitD = 143,
    .podatekNalezny = kPodatekNalezny,
    .organizacja = 132,
    .kwota1Procent = 133,
    .kosztyPracy = kKosztyPracy,
    .koszty50 = kKoszty50,
    .id = zeznania::kIdentyfikacjaPit36i37,
};

class ObliczeniePit37 : zeznania::ObliczenieZeznania {
  public:
    ObliczeniePit37(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : ObliczenieZeznania(fd, z, zmieniona, sub, kPozycje) {}

    void wykonaj(bool oblicz) {
        osoby();
        celZlozenia();
        if (!z_.lTrybEksperta && malzonek_ == 0) fd_.T(8, QString());
        if (zmieniona_ == 10) obsluzOrdZu();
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

    void celZlozeniaIKorekta() {
        celZlozenia();
        if (fd_.Pole(10) != QLatin1String("2")) {
            fd_.TSub(11, 1, QStringLiteral("0"));
            fd_.TSub(11, 2, QStringLiteral("0"));
        }
    }

    void kopiujIdentyfikacje() { wymienIdentyfikacje(jestPozycjaIdentyfikacji(zmieniona_), 151); }

    void sposobOpodatkowania() {
        QString sposob = QStringLiteral("1");
        if (z_.lWychowujeSamotnieDzieci)
            sposob = QStringLiteral("4");
        else if (z_.nSklada == 2)
            sposob = z_.nOpcjaWspolnegoRozliczania == 1 ? QStringLiteral("2") : QStringLiteral("3");
        fd_.T(6, sposob);
    }

    // --- Contributions kept in totals windows ---

    void sumySkladek() {
        auto* pola = engine::session().oAktywnyFormularzDane == &fd_ ? usluga<PolaOtwartegoFormularza>() : nullptr;
        const bool skladki = zmieniona_ == 106 || zmieniona_ == 107 || zmieniona_ == 116 || zmieniona_ == 117;
        if (skladki && pola) wpisDoPierwszegoWiersza(*pola);
        for (int n : {106, 107, 116, 117})
            sumaWierszy(n, pola, z_.lDodatkoweSumatory);
    }

    // --- Income table ---

    void tabelaDochodowOsoby(int o) {
        dochodIStrata(42 + o, 43 + o, (W(40 + o) - W(41 + o)) + (W(45 + o) - W(46 + o)));
        fd_.NZero(48 + o, W(47 + o));
        dochodIStrata(52 + o, 53 + o, (W(50 + o) - W(51 + o)) + (W(55 + o) - W(56 + o)));
        dochodIStrata(59 + o, 60 + o, (W(57 + o) - W(58 + o)) + (W(62 + o) - W(63 + o)));
        dochodIStrata(66 + o, 67 + o, W(64 + o) - W(65 + o));
        fd_.P(69 + o, suma({40 + o, 45 + o, 47 + o, 50 + o, 55 + o, 57 + o, 62 + o, 64 + o}));
        fd_.P(70 + o, suma({41 + o, 46 + o, 51 + o, 56 + o, 58 + o, 63 + o, 65 + o}));
        fd_.P(71 + o, suma({42 + o, 48 + o, 52 + o, 59 + o, 66 + o}));
        fd_.P(72 + o, suma({44 + o, 49 + o, 54 + o, 61 + o, 68 + o}));
    }

    void tabelaDochodow() {
        tabelaDochodowOsoby(0);
        tabelaDochodowOsoby(33);
    }

    // --- Deductions and tax ---

    // The spouse's column counts only on the spouses' joint return; on a return of one person
    // its figures stay as they were, counted nowhere.
    Decimal zKolumnyMalzonka(Decimal v) const { return malzonek_ != 0 ? v : Decimal(); }

    void odliczeniaOdDochodu() {
        const Decimal dochodMalzonka = zKolumnyMalzonka(W(104));
        const Decimal dochod = W(71) + dochodMalzonka;
        fd_.Ogr(106, W(71));
        fd_.Ogr(107, dochodMalzonka);
        fd_.P(108, odliczeniaPitO(skladajacy_, 0));
        fd_.P(109, odliczeniaPitO(malzonek_, 0));
        fd_.Ogr(108, W(71) - W(106));
        fd_.Ogr(109, dochodMalzonka - W(107));
        fd_.P(110, odliczeniaPitD(skladajacy_, 0));
        fd_.Ogr(110, dochod - suma({106, 107, 108, 109}));
        fd_.P(111, dochod - suma({106, 107, 108, 109, 110}));
        fd_.P(112, odliczeniaPitD(skladajacy_, 1));
        fd_.Ogr(112, W(111));
    }

    bool indywidualnie() const { return fd_.Pole(6) == QLatin1String("1"); }

    void podstawaIPodatek() {
        const Decimal podstawa = W(111) - W(112);
        fd_.P(113, suite::ZAOKRAGLIJ(indywidualnie() ? podstawa : podstawa / 2, 0));
        const Decimal podatek = suite::ZAOKRAGLIJ(sections::OBLICZPODATEKWGSKALI(stale_.scale, W(113)), 2);
        fd_.P(114, suite::ZAOKRAGLIJ(indywidualnie() ? podatek : 2 * podatek, 2));
    }

    void odliczeniaOdPodatkuIPodatekNalezny() {
        const Decimal pulap = W(114) + W(115);
        if (zmieniona_ == 116) {
            fd_.Ogr(116, pulap);
            fd_.Ogr(117, pulap - W(116));
        } else {
            fd_.Ogr(117, pulap);
            fd_.Ogr(116, pulap - W(117));
        }
        fd_.P(118, odliczeniaPitO(skladajacy_, 1));
        fd_.P(119, odliczeniaPitO(malzonek_, 1));
        if (zmieniona_ == 118) {
            fd_.Ogr(118, pulap - suma({116, 117}));
            fd_.Ogr(119, pulap - suma({116, 117, 118}));
        } else {
            fd_.Ogr(119, pulap - suma({116, 117}));
            fd_.Ogr(118, pulap - suma({116, 117, 119}));
        }
        fd_.P(120, pulap - suma({116, 117, 118, 119}));
        fd_.P(121, odliczeniaPitD(skladajacy_, 2));
        fd_.Ogr(121, W(120));
        fd_.P(122, suite::ZAOKRAGLIJ(W(120) - W(121), 0));
    }

    // --- Result, child relief refund, 1% ---

    void doZaplatyLubNadplata() {
        const Decimal d = W(122) - (W(72) + zKolumnyMalzonka(W(105)));
        fd_.NZero(123, d);
        fd_.NZero(124, -d);
    }

    void zwrotUlgiNaDzieci() {
        namespace e = engine::dzieci_uz;
        skladkiWpisaneDlaUlgi({125, 126});
        z_.ObliczOdliczeniaDzieci();
        fd_.P(125, ulga(e::kSkladki, skladajacy_));
        fd_.P(127, ulga(e::kNiewykorzystana, skladajacy_));
        fd_.P(126, malzonek_ != 0 ? ulga(e::kSkladki, malzonek_) : Decimal());
        fd_.P(128, malzonek_ != 0 ? ulga(e::kNiewykorzystana, malzonek_) : Decimal());
        if ((W(127) + W(128)).isZero()) {
            fd_.P(125, 0);
            fd_.P(126, 0);
        }
        fd_.P(129, ulga(e::kZwrot, skladajacy_));
        fd_.P(130, W(124) + W(129));
    }

    void liczbyZalacznikow() {
        int pitO = z_.nPit37PitO[skladajacy_];
        if (malzonek_ > 0) pitO += z_.nPit37PitO[malzonek_];
        fd_.T(137, QString::number(pitO));
        fd_.T(140, flaga(pitDZTymZeznaniem()));
        fd_.T(139, flaga(pitDZTymZeznaniem() && z_.lPit2K));
    }

};

} // namespace

void ObliczFormularzDanePIT37(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // The contribution windows follow the settlement mode, which may have changed since.
    DostosujRekordPIT37(fd);
    ObliczeniePit37(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pit37
