/*
 * Computes a PIT/O copy against its set and the return it is attached to. One ObliczeniePitO is
 * built per call, and wykonaj runs its steps in a fixed order. przygotuj finds the filer, the
 * spouse, the person's annexes to other returns and this series' copies. The display-side steps
 * then set editability and swap identification with the set. Only with oblicz do the checks, the
 * double-entry note and the limits follow. Part B needs the main return found in wykonaj, and
 * column 1 runs before column 2 because the internet split reads column 1's result.
 */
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
#include "returns/pito/PitOPozycje.h"
#include "returns/pito/PitORecord.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/UtilKit.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <algorithm>

namespace pito {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

// Tail of the notes that the session's notes option gates.
const QString kWylaczInformacje = QStringLiteral("\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
// Shown when a relief position is edited with exactly one child in a return of more than one
// filer.
const QString kNotaJednoDziecko =
    QStringLiteral("Jeśli Wasz łączny dochód wynosi ponad 112,000 zł, nie przysługuje Wam odliczenie z tytułu wychowywania jednego dziecka i kwota ta powinna wynosić 0 zł.");
// Shown by pominiety when a non-zero amount is typed on a row the return does not count.
const QString kNieDlaPit36L =
    QStringLiteral("Odliczenie z tej pozycji nie pomniejsza dochodu opodatkowanego w zeznaniu PIT-36L. Podatnik płacący podatek liniowy odlicza od dochodu tylko składki na ubezpieczenia społeczne, wpłaty na IKZE i wydatki na przedsięwzięcia termomodernizacyjne (art. 30c ust. 2 ustawy).\r\n\r\nKwota pozostaje wpisana, ale nie jest uwzględniana w obliczeniach.");

// Linear search; an empty list gives false.
bool zawiera(std::span<const int> lista, int n) {
    return std::find(lista.begin(), lista.end(), n) != lista.end();
}

class ObliczeniePitO {
  public:
    // kod_ falls back to an empty code when cZalacznikDo is unset; limity_ holds the edition's
    // deduction limits.
    ObliczeniePitO(const PozycjePitO& poz, FormularzDane& fd, FormularzZestawienie& z, int zmieniona, int sub)
        : poz_(poz), b_(poz.b), c_(poz.c), fd_(fd), z_(z), zmieniona_(zmieniona), sub_(sub),
          kod_(fd.cZalacznikDo.value_or(QString())), zeznanie_(poz.zeznanie(kod_)),
          limity_(z.edition().tax.deductions) {}

    void wykonaj(bool oblicz) {
        przygotuj();
        // The main return's figures are refreshed first, outside expert mode and only while the
        // record is being updated; without a filer count, 1 is taken.
        if (!z_.lTrybEksperta && fd_.lUaktualniany) PODLICZGLOWNYDLAPITO(z_, fd_.nSklada.value_or(1), kod_);
        edytowalnosc();
        dataZPeselu();
        wymienIdentyfikacje();
        // Without oblicz, only the steps above run: editability, PESEL dates and identification.
        if (!oblicz) return;
        sprawdzIdentyfikatory();
        // Each listed position is cleared in both columns, q and q + 1; the 2019 table lists none.
        if (zeznanie_)
            for (int q : zeznanie_->zerowane)
                for (int n : {q, q + 1})
                    fd_.P(n, Decimal());
        podwojnyWpis();
        fd_.T(4, zeznania::dwaZnaki(fd_.nZalacznikNr.value_or(1)));
        // Looked up for the filer by the return code; with no such return, the parts stay as they
        // are.
        glowne_ = z_.ZnajdzFormularz(P_, kod_);
        if (!glowne_) return;
        // Copies after the first carry no parts B and C: these are emptied and nothing is
        // computed.
        if (fd_.nZalacznikNr.value_or(1) != 1) {
            wyczyscCzesciBiC();
            return;
        }
        czescB(1);
        // The spouse's column runs only in a joint settlement, after the filer's.
        if (wspolnie_) czescB(2);
        czescCiE();
    }

  private:
    Decimal W(int n) const { return fd_.W(n); }

    void przygotuj() {
        // O_ is the other person: 3 - 1 = 2 and 3 - 2 = 1.
        P_ = fd_.KtoSklada();
        O_ = 3 - P_;
        wspolnie_ = z_.nSklada == 2;
        // Only copy 1 of the filer's annexes to the table's other returns is collected; the own
        // return's code is skipped.
        for (const ZeznanieDlaPitO& z : poz_.zeznania) {
            const QString k = QString::fromLatin1(z.kod);
            if (k == kod_) continue;
            if (FormularzDane* f = z_.ZnajdzFormularz(P_, QStringLiteral("PITO"), 1, k)) inne_.append(f);
        }
        ZBIERZZALICZNIKIPITO(fd_, kopie_);
    }

    // The spouse's column of parts B and C: each taxpayer's position one higher.
    bool kolumnaMalzonka(int n) const {
        // Example: 12 gives t = 11, a donation position, so 12 is the spouse's; 35 gives 34, the
        // part B total.
        const int t = n - 1;
        return zawiera(b_.darowizny, t) || zawiera(b_.wiersze, t) ||
               zawiera(std::array{b_.internet, b_.wiersz6, b_.ikze, b_.inne, b_.suma}, t) ||
               zawiera(c_.przedUlga, t) || zawiera(c_.poUldze, t) || t == c_.ulgaNaDzieci || t == c_.suma;
    }
    // The totals and the number of children are the computation's.
    bool wyliczana(int n) const {
        // For 2019 these are 34, 35, 40, 48 and 49.
        return n == b_.suma || n == b_.suma + 1 || n == c_.liczbaDzieci || n == c_.suma || n == c_.suma + 1;
    }

    // Later copies never take parts B and C; the spouse's column only in a joint settlement.
    void edytowalnosc() {
        // Runs only for the copy open in the session, and only when the editing service is
        // registered; hidden subs are skipped. A later copy locks every part position.
        if (engine::session().oAktywnyFormularzDane != &fd_) return;
        auto* edycja = z_.registry().service<zeznania::EdycjaPolOtwartegoFormularza>();
        if (!edycja) return;
        const bool pierwsza = fd_.nZalacznikNr.value_or(1) == 1;
        for (int n = 11; n <= poz_.ostatniaCzesci(); ++n)
            for (int s = 1; s <= fd_.LiczbaSubPol(n); ++s)
                if (const engine::FormularzDanePole* p = fd_.Sub(n, s); p->nSumator != zeznania::kUkrytePole)
                    edycja->ustawEdytowalne(p->nStrona, p->nPole,
                                            pierwsza && !wyliczana(n) && (!kolumnaMalzonka(n) || wspolnie_));
    }

    void dataZPeselu() {
        // A change in sub 3 of position 1, or of position 2 with more than one filer, has the date
        // copied into position 7 or 10.
        if (zmieniona_ == 1 && sub_ == 3) sections::PRZEPISZDATEZPESELU(fd_, 1, 3, 7);
        if (z_.nSklada != 1 && zmieniona_ == 2 && sub_ == 3) sections::PRZEPISZDATEZPESELU(fd_, 2, 3, 10);
    }

    void dataZPeselu(int pozycjaId, int pozycjaDaty) { zeznania::dataUrodzeniaZPeselu(fd_, pozycjaId, pozycjaDaty); }

    // Typed identification goes into the set's personal data; otherwise the set's comes in.
    void wymienIdentyfikacje() {
        // Positions 1 to 3 and 5 to 10 are typed identification: 1 and 5 to 7 are the filer's, 2
        // and 8 to 10 the spouse's, and 3 is the year. A change there goes from the form into the
        // set; any other run writes the set's data into the form. Position 4, the annex number, is
        // left out.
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
            // A return that knows a NIP only (PIT-36L): its annex names its filer by NIP, as
            // PIT/B does, whatever identifier the person's other returns use.
            if (o == P_ && zeznanie_ && zeznanie_->tylkoNip)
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
        // The spouse's data is exchanged only with more than one filer.
        if (z_.nSklada != 1) osoba(O_, 2, 8);
        wymien(z_.cRok, 3, 1);
    }

    void sprawdzIdentyfikatory() {
        const bool inny = z_.nSklada != 1;
        // Only the identifier just changed is checked, by its kind in sub 1: 0 means a NIP, 1 a
        // PESEL.
        if (zmieniona_ == 1 && fd_.WSub(1, 1) == 0) sections::FORMULARZDANESPRAWDZNIP(fd_, 1, 2);
        if (zmieniona_ == 2 && fd_.WSub(2, 1) == 0 && inny) sections::FORMULARZDANESPRAWDZNIP(fd_, 2, 2);
        if (zmieniona_ == 1 && fd_.WSub(1, 1) == 1) sections::FORMULARZDANESPRAWDZPESEL(fd_, 1, 1, 1, 3);
        if (zmieniona_ == 2 && fd_.WSub(2, 1) == 1 && inny) sections::FORMULARZDANESPRAWDZPESEL(fd_, 2, 2, 1, 3);
    }

    // The same deduction entered in the person's annex to another return: a note, always shown.
    void podwojnyWpis() {
        // Runs only for a non-zero part position just changed, and gives one note at most, however
        // many other annexes hold the same position.
        if (zmieniona_ < 11 || zmieniona_ > poz_.ostatniaPodwojnego || W(zmieniona_).isZero()) return;
        for (const FormularzDane* f : inne_) {
            if (f->W(zmieniona_).isZero()) continue;
            suite::POWIADOMIENIE(QStringLiteral("Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O.") +
                                 QStringLiteral("\r\n\r\nTe same wydatki nie powinny być odliczane podwójnie, aczkolwiek mogą być rozbite i wprowadzone w osobnych PIT/O."));
            return;
        }
    }

    void wyczyscCzesciBiC() {
        // Every sub of each part position is emptied, the hidden ones included.
        for (int n = 11; n <= poz_.ostatniaCzesci(); ++n)
            for (int s = 1; s <= fd_.LiczbaSubPol(n); ++s)
                fd_.TSub(n, s, QString());
    }

    // --- Part B: deductions from income, column k (1 the owner, 2 the spouse) ---

    void czescB(int k) {
        // d is the column offset: 0 for the filer's positions, 1 for the spouse's, one higher.
        const int d = k - 1;
        Decimal I, R;
        if (zeznanie_) {
            const auto G = [&](const DwiePozycje& p) {
                Decimal s;
                for (int n : p)
                    if (n != 0) s += glowne_->W(n);
                return s;
            };
            I = G(zeznanie_->dochod[d]);
            // Example: PIT-37 column 1 gives I = position 71 and R = 71 less 106.
            R = zeznanie_->pozostaly[d] != 0 ? glowne_->W(zeznanie_->pozostaly[d]) : I - G(zeznanie_->odliczone[d]);
        }
        bool przekroczono = false;
        // Flags an amount typed above what is left before limiting it, for the one note below.
        const auto doReszty = [&](int q) {
            if (W(q) > R) przekroczono = true;
            fd_.Ogr(q, R);
        };

        // The donations of one article share a per cent of the income.
        const Decimal L6 = suite::ZAOKRAGLIJ(I * limity_.donationsPercentOfIncome / 100, 2);
        Decimal darowizny;
        for (int p : b_.darowizny) {
            p += d;
            if (pominiety(p)) continue;
            // Each donation is limited first by the income left, then by what the earlier
            // donations left of L6; these rows raise no overrun flag. Typed amounts of 1,500 and
            // 1,200 against L6 = 2,400 keep 1,500 and cut the second to 900.
            fd_.Ogr(p, R);
            if (zmieniona_ == p)
                fd_.OgrInfo(p, L6 - darowizny,
                            QStringLiteral("Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli ") +
                                suite::StrTrim(L6, 2) + QStringLiteral(" zł."));
            fd_.Ogr(p, L6 - darowizny);
            darowizny += W(p);
            R -= W(p);
        }
        for (int q : b_.wiersze) {
            q += d;
            if (pominiety(q)) continue;
            doReszty(q);
            R -= W(q);
        }
        if (!pominiety(b_.internet + d)) internet(k, R, przekroczono);
        for (int q : {b_.wiersz6 + d, b_.ikze + d, b_.inne + d}) {
            if (pominiety(q)) continue;
            doReszty(q);
            // Row 8 is limited by what is left but not taken from R, since no later row of part B
            // reads R.
            if (q != b_.inne + d) R -= W(q);
        }
        // At most one note per column, and only with notes switched on.
        if (engine::session().pokazujNotatki() && przekroczono)
            suite::POWIADOMIENIE(QStringLiteral("Suma kwot wszystkich odliczeń nie może przekroczyć wysokości dochodu. Program automatycznie skorygował odpowiednią kwotę.") +
                                 kWylaczInformacje);
        const int ikze = b_.ikze + d;
        // IKZE gets a second limit, the yearly one, after the income limit; the note appears only
        // when this row was edited above it.
        if (liczony(ikze)) {
            if (zmieniona_ == ikze && W(ikze) > limity_.ikzeYearly && engine::session().pokazujNotatki())
                suite::POWIADOMIENIE(zeznania::komunikatIkze(zmieniona_, limity_.ikzeYearly));
            fd_.Ogr(ikze, limity_.ikzeYearly);
        }
        // The total adds the column's rows as limited, row 8 included.
        Decimal suma;
        for (int n : b_.darowizny)
            suma += W(n + d);
        for (int n : b_.wiersze)
            suma += W(n + d);
        for (int n : {b_.internet, b_.wiersz6, b_.ikze, b_.inne})
            suma += W(n + d);
        fd_.P(b_.suma + d, suma);
    }

    // The rows a return does not deduct from its income (art. 30c ust. 2 for PIT-36L) keep what
    // was typed but count as 0, with a note when typed.
    bool liczony(int q) const { return !zeznanie_ || zeznanie_->liczy(q); }
    // Limits an uncounted row to 0 and tells the caller to skip it; the typed text stays.
    bool pominiety(int q) {
        if (liczony(q)) return false;
        fd_.Ogr(q, Decimal());
        if (zmieniona_ == q && !suite::numberValue(fd_.Pole(q)).isZero()) suite::POWIADOMIENIE(kNieDlaPit36L);
        return true;
    }

    // Row 5: the yearly internet limit is the person's, shared with the annexes to other returns.
    void internet(int k, Decimal& R, bool& przekroczono) {
        const int t = b_.internet;
        const int q = t + k - 1;
        // When filled, sub 2 of the filer's position is the person's one amount for both columns:
        // column 1 takes it all, and column 2 takes what column 1 did not keep. Example: 700, with
        // column 1 limited to 500, leaves 200 for the spouse.
        const bool doPodzialu = !suite::trimBlanks(fd_.Pole(t, 2)).isEmpty();
        if (doPodzialu)
            fd_.P(q, k == 1 ? fd_.WSub(t, 2) : fd_.WSub(t, 2) - W(t));
        else if (W(q) > R)
            przekroczono = true;
        fd_.Ogr(q, R);
        Decimal U;
        // U is what the person's annexes to other returns already use in this position.
        for (const FormularzDane* f : inne_)
            U += f->W(q);
        const Decimal M = limity_.internetYearly;
        // Only when the row itself was edited: a click runs the computation many times.
        if (zmieniona_ == q && suite::trimBlanks(fd_.Pole(q, 2)).isEmpty()) {
            QString nota = QStringLiteral("Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku podatkowym ") +
                           suite::StrTrim(M) + QStringLiteral(" zł.");
            if (!U.isZero())
                nota += QStringLiteral("\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już ") +
                        suite::StrTrim(U, 2);
            fd_.OgrInfo(q, M - U, nota);
        }
        // Limited to the yearly amount less U, then taken from what is left.
        fd_.Ogr(q, M - U);
        R -= W(q);
    }

    // --- Parts C and E: deductions from tax, the children of the set ---

    void czescCiE() {
        // T comes from LIMITNADZIECIPOLICZPITO for the filer and return, and the relief and the
        // rows after it consume it below.
        Decimal T = LIMITNADZIECIPOLICZPITO(poz_, z_, P_, kod_);
        Decimal S1, S2;
        qsizetype N = 0;
        const bool ulga = zeznanie_ && zeznanie_->ulgaNaDzieci;
        // Children count only for returns whose table entry allows the relief; otherwise N stays 0
        // and S1 and S2 stay zero.
        if (ulga) {
            z_.ObliczOdliczeniaDzieci();
            N = z_.aDzieci.size();
            dzieci(S1, S2);
        }
        // Written as two characters, or left empty with no children.
        fd_.T(c_.liczbaDzieci, N != 0 ? zeznania::dwaZnaki(N) : QString());
        const int u = c_.ulgaNaDzieci;
        for (const auto& [n, S] : {std::pair{u, S1}, std::pair{u + 1, S2}}) {
            // A filled sub 3 replaces the computed relief; sub 2 keeps the computed one, and the
            // amount is limited by it.
            fd_.P(n, suite::trimBlanks(fd_.Pole(n, 3)).isEmpty() ? S : fd_.WSub(n, 3));
            fd_.PSub(n, 2, S);
            fd_.Ogr(n, S);
        }
        if ((zmieniona_ == u || zmieniona_ == u + 1) && N == 1 && z_.nSklada != 1 &&
            engine::session().pokazujNotatki())
            suite::POWIADOMIENIE(kNotaJednoDziecko + kWylaczInformacje);
        // The spouses' common limit: the position being edited may take all of it.
        const Decimal S = S1 + S2;
        // The position just edited is limited first by the joint sum, and the other by what it
        // leaves.
        const int pierwsza = zmieniona_ == u + 1 ? u + 1 : u;
        const int druga = pierwsza == u ? u + 1 : u;
        fd_.Ogr(pierwsza, S);
        fd_.Ogr(druga, S - W(pierwsza));
        if (ulga) z_.ObliczOdliczeniaDzieci();
        // T is spent in the order 41, 42, 43, 44, 46, 47, each limited to what the earlier ones
        // left. Example: T = 1,000 with 41 at 600 leaves 400 for 42.
        for (int q : {u, c_.poUldze[0], c_.poUldze[1]})
            for (int n : {q, q + 1}) {
                fd_.Ogr(n, T);
                T -= W(n);
            }
        // Totals 48 and 49 add, per column, the two rows before the relief, the relief and the two
        // rows after it.
        for (int k = 0; k < 2; ++k)
            fd_.P(c_.suma + k, W(c_.przedUlga[0] + k) + W(c_.przedUlga[1] + k) + W(u + k) + W(c_.poUldze[0] + k) +
                                   W(c_.poUldze[1] + k));
    }

    // Children 1 to 6 on copy 1, 7 to 12 on copy 2 and so on; blocks without a child emptied.
    void dzieci(Decimal& S1, Decimal& S2) {
        namespace w = engine::wiersz_dziecka;
        // Takes a 1-based index and gives an empty value past the row's end.
        const auto element = [](const suite::Value& r, int i) {
            const suite::Value::Array& a = r.toArray();
            return i <= a.size() ? a[i - 1] : suite::Value();
        };
        // j runs over the set's children across copies, in kopie_ order; blocks past the last
        // child stay empty.
        qsizetype j = 0;
        for (FormularzDane* kopia : kopie_) {
            for (int n = kPierwszeDziecko; n < kPierwszeDziecko + kDzieci; ++n, ++j) {
                // All eight subs are emptied first, so a block whose child is gone is left blank.
                for (int s = 1; s <= 8; ++s)
                    kopia->TSub(n, s, QString());
                if (j >= z_.aDzieci.size()) continue;
                const suite::Value& r = z_.aDzieci[j];
                kopia->TSub(n, 1, element(r, w::kPesel).toText());
                kopia->TSub(n, 2, element(r, w::kImie).toText());
                kopia->TSub(n, 3, element(r, w::kNazwisko).toText());
                kopia->TSub(n, 4, element(r, w::kDataUrodzenia).toText());
                // Column 1 reads the row's entries for P_ and column 2 those for O_: with P_ = 2,
                // column 1 takes the second person's months and amounts.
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

    const PozycjePitO& poz_;
    const CzescBPitO& b_;
    const CzescCPitO& c_;
    FormularzDane& fd_;
    FormularzZestawienie& z_;
    const int zmieniona_;
    const int sub_;
    const QString kod_;
    const ZeznanieDlaPitO* zeznanie_; // null for a return the year's annex does not join
    const suite::IncomeDeductions& limity_;
    // Defaults until przygotuj reads the filer.
    int P_ = 1, O_ = 2;
    bool wspolnie_ = false;
    QList<FormularzDane*> inne_;  // copy 1 of the person's annexes to other returns
    QList<FormularzDane*> kopie_; // the copies of this series, copy 1 first
    // Set in wykonaj; parts B and C run only once it is found.
    FormularzDane* glowne_ = nullptr;
};

} // namespace

// No set means no computation; a fresh ObliczeniePitO is built per call, so no state carries over.
void ObliczFormularzDanePITO(const PozycjePitO& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    ObliczeniePitO(poz, fd, *z, zmieniona, sub).wykonaj(oblicz);
}

} // namespace pito
