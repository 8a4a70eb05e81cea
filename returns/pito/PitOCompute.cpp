#include "returns/pito/PitOCompute.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KomunikatyKosztow.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/PitORecord.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/UtilKit.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <algorithm>
#include <array>

namespace pito {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kWylaczInformacje = QStringLiteral("\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
const QString kNotaJednoDziecko =
    QStringLiteral("Jeśli Wasz łączny dochód wynosi ponad 112,000 zł, nie przysługuje Wam odliczenie z "
                   "tytułu wychowywania jednego dziecka i kwota ta powinna wynosić 0 zł.");

const QString kNieDlaPit36L =
    QStringLiteral("Odliczenie z tej pozycji nie pomniejsza dochodu opodatkowanego w zeznaniu PIT-36L. "
                   "Podatnik płacący podatek liniowy odlicza od dochodu tylko składki na ubezpieczenia "
                   "społeczne, wpłaty na IKZE i wydatki na przedsięwzięcia termomodernizacyjne (art. 30c "
                   "ust. 2 ustawy).\r\n\r\nKwota pozostaje wpisana, ale nie jest uwzględniana w obliczeniach.");

constexpr std::array kKolumnaMalzonka{12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 33, 35, 37, 39, 42, 44, 47, 49};

bool kolumnaMalzonka(int n) {
    return std::find(kKolumnaMalzonka.begin(), kKolumnaMalzonka.end(), n) != kKolumnaMalzonka.end();
}

class ObliczeniePitO {
  public:
    ObliczeniePitO(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : fd_(fd), z_(z), zmieniona_(zmieniona), sub_(sub), kod_(fd.cZalacznikDo.value_or(QString())),
          limity_(z.edition().tax.deductions) {}

    void wykonaj(bool oblicz) {
        przygotuj();
        if (!z_.lTrybEksperta && fd_.lUaktualniany) PODLICZGLOWNYDLAPITO(z_, fd_.nSklada.value_or(1), kod_);
        edytowalnosc();
        dataZPeselu();
        wymienIdentyfikacje();
        if (!oblicz) return;
        sprawdzIdentyfikatory();
        podwojnyWpis();
        fd_.T(4, zeznania::dwaZnaki(fd_.nZalacznikNr.value_or(1)));
        glowne_ = z_.ZnajdzFormularz(P_, kod_);
        if (!glowne_) return;
        if (fd_.nZalacznikNr.value_or(1) != 1) {
            wyczyscCzesciBiC();
            return;
        }
        czescB(1);
        if (wspolnie_) czescB(2);
        czescCiE();
    }

  private:
    Decimal W(int n) const { return fd_.W(n); }

    void przygotuj() {
        P_ = fd_.KtoSklada();
        O_ = 3 - P_;
        wspolnie_ = z_.nSklada == 2;
        for (const char* kod : {"PIT28", "PIT36", "PIT36L", "PIT37"}) {
            const QString k = QString::fromLatin1(kod);
            if (k == kod_) continue;
            if (FormularzDane* f = z_.ZnajdzFormularz(P_, QStringLiteral("PITO"), 1, k)) inne_.append(f);
        }
        ZBIERZZALICZNIKIPITO(fd_, kopie_);
    }

    // Later copies never take parts B and C; the spouse's column only in a joint settlement;
    // the totals and the number of children are the computation's.
    static bool wyliczana(int n) { return n == 34 || n == 35 || n == 40 || n == 48 || n == 49; }

    void edytowalnosc() {
        if (engine::session().oAktywnyFormularzDane != &fd_) return;
        auto* edycja = z_.registry().service<zeznania::EdycjaPolOtwartegoFormularza>();
        if (!edycja) return;
        const bool pierwsza = fd_.nZalacznikNr.value_or(1) == 1;
        for (int n = 11; n <= 49; ++n)
            for (int s = 1; s <= fd_.LiczbaSubPol(n); ++s)
                if (const engine::FormularzDanePole* p = fd_.Sub(n, s); p->nSumator != zeznania::kUkrytePole)
                    edycja->ustawEdytowalne(p->nStrona, p->nPole,
                                            pierwsza && !wyliczana(n) && (!kolumnaMalzonka(n) || wspolnie_));
    }

    void dataZPeselu() {
        if (zmieniona_ == 1 && sub_ == 3) sections::PRZEPISZDATEZPESELU(fd_, 1, 3, 7);
        if (z_.nSklada != 1 && zmieniona_ == 2 && sub_ == 3) sections::PRZEPISZDATEZPESELU(fd_, 2, 3, 10);
    }

    void dataZPeselu(int pozycjaId, int pozycjaDaty) { zeznania::dataUrodzeniaZPeselu(fd_, pozycjaId, pozycjaDaty); }

    // Typed identification goes into the set's personal data; otherwise the set's comes in.
    void wymienIdentyfikacje() {
        const bool zFormularza = zmieniona_ == 1 || zmieniona_ == 2 || zmieniona_ == 3 ||
                                 (zmieniona_ >= 5 && zmieniona_ <= 10);
        if (zFormularza) {
            if (zmieniona_ == 1) dataZPeselu(1, 7);
            if (z_.nSklada != 1 && zmieniona_ == 2) dataZPeselu(2, 10);
        }
        const auto wymien = [&](QString& dane, int pozycja, int sub) {
            if (zFormularza)
                dane = fd_.Pole(pozycja, sub);
            else
                fd_.TSub(pozycja, sub, dane);
        };
        const auto osoba = [&](int o, int pozycjaId, int pierwszaDanych) {
            engine::DaneOsobowe& d = z_.aDaneOsobowe[o];
            // PIT-36L carries a NIP only: its annex names its filer by NIP, as PIT/B does,
            // whatever identifier the person's other returns use.
            if (o == P_ && tylkoNip())
                fd_.TSub(pozycjaId, 1, QStringLiteral("0"));
            else
                wymien(d[14], pozycjaId, 1);
            wymien(d[1], pozycjaId, 2);
            wymien(d[13], pozycjaId, 3);
            wymien(d[3], pierwszaDanych, 1);
            wymien(d[4], pierwszaDanych + 1, 1);
            wymien(d[8], pierwszaDanych + 2, 1);
        };
        osoba(P_, 1, 5);
        if (z_.nSklada != 1) osoba(O_, 2, 8);
        wymien(z_.cRok, 3, 1);
    }

    bool tylkoNip() const { return kod_ == QLatin1String("PIT36L"); }

    void sprawdzIdentyfikatory() {
        const bool inny = z_.nSklada != 1;
        if (zmieniona_ == 1 && fd_.WSub(1, 1) == 0) sections::FORMULARZDANESPRAWDZNIP(fd_, 1, 2);
        if (zmieniona_ == 2 && fd_.WSub(2, 1) == 0 && inny) sections::FORMULARZDANESPRAWDZNIP(fd_, 2, 2);
        if (zmieniona_ == 1 && fd_.WSub(1, 1) == 1) sections::FORMULARZDANESPRAWDZPESEL(fd_, 1, 1, 1, 3);
        if (zmieniona_ == 2 && fd_.WSub(2, 1) == 1 && inny) sections::FORMULARZDANESPRAWDZPESEL(fd_, 2, 2, 1, 3);
    }

    // The same deduction entered in the person's annex to another return: a note, always shown.
    void podwojnyWpis() {
        if (zmieniona_ < 11 || zmieniona_ > 47 || W(zmieniona_).isZero()) return;
        for (const FormularzDane* f : inne_) {
            if (f->W(zmieniona_).isZero()) continue;
            suite::POWIADOMIENIE(QStringLiteral("Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O.") +
                                 QStringLiteral("\r\n\r\nTe same wydatki nie powinny być odliczane podwójnie, "
                                                "aczkolwiek mogą być rozbite i wprowadzone w osobnych PIT/O."));
            return;
        }
    }

    void wyczyscCzesciBiC() {
        for (int n = 11; n <= 49; ++n)
            for (int s = 1; s <= fd_.LiczbaSubPol(n); ++s)
                fd_.TSub(n, s, QString());
    }

    // --- Part B: deductions from income, column k (1 the owner, 2 the spouse) ---

    void czescB(int k) {
        const int d = k - 1;
        Decimal I, R;
        const auto G = [&](int n) { return glowne_->W(n); };
        if (kod_ == QLatin1String("PIT36")) {
            I = k == 1 ? G(177) + G(118) : G(178) + G(175);
            R = k == 1 ? G(192) : G(193);
        } else if (kod_ == QLatin1String("PIT36L") && k == 1) {
            I = G(22) + G(27);
            R = I - (G(32) + G(33));
        } else if (kod_ == QLatin1String("PIT37")) {
            I = k == 1 ? G(71) : G(104);
            R = I - (k == 1 ? G(106) : G(107));
        } else if (kod_ == QLatin1String("PIT28") && k == 1) {
            I = G(46) + G(55);
            R = I - (G(72) + G(73));
        }
        bool przekroczono = false;
        const auto doReszty = [&](int q) {
            if (W(q) > R) przekroczono = true;
            fd_.Ogr(q, R);
        };

        // Rows 1a to 1d, the donations of one article, share 6% of the income.
        const Decimal L6 = suite::ZAOKRAGLIJ(I * limity_.donationsPercentOfIncome / 100, 2);
        Decimal darowizny;
        for (int p : {11 + d, 13 + d, 15 + d, 17 + d}) {
            if (pominiety(p)) continue;
            fd_.Ogr(p, R);
            if (zmieniona_ == p)
                fd_.OgrInfo(p, L6 - darowizny,
                            QStringLiteral("Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% "
                                           "dochodu czyli ") +
                                suite::StrTrim(L6, 2) + QStringLiteral(" zł."));
            fd_.Ogr(p, L6 - darowizny);
            darowizny += W(p);
            R -= W(p);
        }
        for (int q : {19 + d, 21 + d, 23 + d}) {
            if (pominiety(q)) continue;
            doReszty(q);
            R -= W(q);
        }
        if (!pominiety(25 + d)) internet(k, R, przekroczono);
        for (int q : {27 + d, 29 + d, 32 + d}) {
            if (pominiety(q)) continue;
            doReszty(q);
            if (q != 32 + d) R -= W(q);
        }
        if (engine::session().POKAZUJ_INFORMACJE && przekroczono)
            suite::POWIADOMIENIE(QStringLiteral("Suma kwot wszystkich odliczeń nie może przekroczyć wysokości "
                                                "dochodu. Program automatycznie skorygował odpowiednią kwotę.") +
                                 kWylaczInformacje);
        const int ikze = 29 + d;
        if (zmieniona_ == ikze && W(ikze) > limity_.ikzeYearly && engine::session().POKAZUJ_INFORMACJE)
            suite::POWIADOMIENIE(QStringLiteral("Kwota z poz.") + suite::StrTrim(zmieniona_) +
                                 QStringLiteral(" stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza "
                                                "limit ") +
                                 zeznania::kwotaWKomunikacie(limity_.ikzeYearly, true) + QStringLiteral("zł.") + kWylaczInformacje);
        fd_.Ogr(ikze, limity_.ikzeYearly);
        Decimal suma;
        for (int n : {11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 32})
            suma += W(n + d);
        fd_.P(34 + d, suma);
    }

    // A flat-tax payer's income is lowered only by the social contributions (on PIT-36L
    // itself), IKZE and the thermo-modernisation relief (art. 30c ust. 2): any other row of
    // an annex to PIT-36L keeps what was typed but counts as 0, with a note when typed.
    bool pominiety(int q) {
        if (!tylkoNip() || q == 27 || q == 29) return false;
        fd_.Ogr(q, Decimal());
        if (zmieniona_ == q && !suite::numberValue(fd_.Pole(q)).isZero())
            suite::POWIADOMIENIE(kNieDlaPit36L);
        return true;
    }

    // Row 5: the yearly internet limit is the person's, shared with the annexes to other returns.
    void internet(int k, Decimal& R, bool& przekroczono) {
        const int q = 25 + k - 1;
        const bool doPodzialu = !suite::trimBlanks(fd_.Pole(25, 2)).isEmpty();
        if (doPodzialu)
            fd_.P(q, k == 1 ? fd_.WSub(25, 2) : fd_.WSub(25, 2) - W(25));
        else if (W(q) > R)
            przekroczono = true;
        fd_.Ogr(q, R);
        Decimal U;
        for (const FormularzDane* f : inne_)
            U += f->W(q);
        const Decimal M = limity_.internetYearly;
        // Only when the row itself was edited: a click runs the computation many times.
        if (zmieniona_ == q && suite::trimBlanks(fd_.Pole(q, 2)).isEmpty()) {
            QString nota = QStringLiteral("Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w "
                                          "roku podatkowym ") +
                           suite::StrTrim(M) + QStringLiteral(" zł.");
            if (!U.isZero())
                nota += QStringLiteral("\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już ") +
                        suite::StrTrim(U, 2);
            fd_.OgrInfo(q, M - U, nota);
        }
        fd_.Ogr(q, M - U);
        R -= W(q);
    }

    // --- Parts C and E: deductions from tax, the children of the set ---

    void czescCiE() {
        Decimal T = LIMITNADZIECIPOLICZPITO(z_, P_, kod_);
        Decimal S1, S2;
        qsizetype N = 0;
        if (kod_ != QLatin1String("PIT28")) {
            z_.ObliczOdliczeniaDzieci();
            N = z_.aDzieci.size();
            dzieci(S1, S2);
        }
        fd_.T(40, N != 0 ? zeznania::dwaZnaki(N) : QString());
        for (const auto& [n, S] : {std::pair{41, S1}, std::pair{42, S2}}) {
            fd_.P(n, suite::trimBlanks(fd_.Pole(n, 3)).isEmpty() ? S : fd_.WSub(n, 3));
            fd_.PSub(n, 2, S);
            fd_.Ogr(n, S);
        }
        if ((zmieniona_ == 41 || zmieniona_ == 42) && N == 1 && z_.nSklada != 1 &&
            engine::session().POKAZUJ_INFORMACJE)
            suite::POWIADOMIENIE(kNotaJednoDziecko + kWylaczInformacje);
        // The spouses' common limit: the position being edited may take all of it.
        const Decimal S = S1 + S2;
        const int pierwsza = zmieniona_ == 42 ? 42 : 41;
        const int druga = pierwsza == 41 ? 42 : 41;
        fd_.Ogr(pierwsza, S);
        fd_.Ogr(druga, S - W(pierwsza));
        if (kod_ != QLatin1String("PIT28")) z_.ObliczOdliczeniaDzieci();
        for (int q : {41, 42, 43, 44, 46, 47}) {
            fd_.Ogr(q, T);
            T -= W(q);
        }
        fd_.P(48, W(36) + W(38) + W(41) + W(43) + W(46));
        fd_.P(49, W(37) + W(39) + W(42) + W(44) + W(47));
    }

    // Children 1 to 6 on copy 1, 7 to 12 on copy 2 and so on; blocks without a child emptied.
    void dzieci(Decimal& S1, Decimal& S2) {
        namespace w = engine::wiersz_dziecka;
        const auto element = [](const suite::Value& r, int i) {
            const suite::Value::Array& a = r.toArray();
            return i <= a.size() ? a[i - 1] : suite::Value();
        };
        qsizetype j = 0;
        for (FormularzDane* kopia : kopie_) {
            for (int n = kPierwszeDziecko; n < kPierwszeDziecko + kDzieci; ++n, ++j) {
                for (int s = 1; s <= 8; ++s)
                    kopia->TSub(n, s, QString());
                if (j >= z_.aDzieci.size()) continue;
                const suite::Value& r = z_.aDzieci[j];
                kopia->TSub(n, 1, element(r, w::kPesel).toText());
                kopia->TSub(n, 2, element(r, w::kImie).toText());
                kopia->TSub(n, 3, element(r, w::kNazwisko).toText());
                kopia->TSub(n, 4, element(r, w::kDataUrodzenia).toText());
                for (int k = 1; k <= (wspolnie_ ? 2 : 1); ++k) {
                    const int p = k == 1 ? P_ : O_;
                    qsizetype miesiace = 0;
                    // Held here: the loop would otherwise walk the array of a temporary gone.
                    const suite::Value zaznaczone = element(r, w::kMiesiacePodatnika + p - 1);
                    for (const suite::Value& m : zaznaczone.toArray())
                        if (m.isLogical() && m.toLogical()) ++miesiace;
                    kopia->TSub(n, 4 + k, zeznania::dwaZnaki(miesiace));
                    kopia->PSub(n, 6 + k, element(r, w::kPrzyznanaPodatnikowi + p - 1).toNumber());
                    (k == 1 ? S1 : S2) += element(r, w::kOdliczonaPodatnikowi + p - 1).toNumber();
                }
            }
        }
    }

    FormularzDane& fd_;
    FormularzZestawienie& z_;
    const int zmieniona_;
    const int sub_;
    const QString kod_;
    const suite::IncomeDeductions& limity_;
    int P_ = 1, O_ = 2;
    bool wspolnie_ = false;
    QList<FormularzDane*> inne_;  // copy 1 of the person's annexes to other returns
    QList<FormularzDane*> kopie_; // the copies of this series, copy 1 first
    FormularzDane* glowne_ = nullptr;
};

} // namespace

void ObliczFormularzDanePITO(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePitO(fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pito
