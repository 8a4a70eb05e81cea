#include "returns/pitbr/PitBRCompute.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "suite/Text.h"

#include <algorithm>

namespace pitbr {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKodBR = QStringLiteral("PITBR");

class ObliczeniePitBR {
  public:
    ObliczeniePitBR(FormularzDane& fd, FormularzZestawienie& z, int zmieniona, const TabelaPitBR& t)
        : fd_(fd), z_(z), t_(t), zmieniona_(zmieniona), osoba_(fd.KtoSklada()),
          zeznanie_(fd.cZalacznikDo.value_or(QStringLiteral("PIT36"))), ile_(liczbaKopii(z, osoba_, zeznanie_)),
          pierwsza_(z.ZnajdzFormularz(fd.nSklada, kKodBR, 1, zeznanie_)) {}

    void wykonaj(bool pelny) {
        if (pelny) fd_.T(5, zeznania::dwaZnaki(ile_));
        if (engine::session().oAktywnyFormularzDane == &fd_) przelaczniki();
        if (fd_.nZalacznikNr.value_or(1) > 1) {
            zeznania::wymienIdentyfikacje(fd_, z_, osoba_, zmieniona_ == 1, {{1, 1}});
            fd_.T(4, z_.cRok);
            return;
        }
        const bool zFormularza = zmieniona_ == 1 || zmieniona_ == 4 || (zmieniona_ >= 6 && zmieniona_ <= 8);
        zeznania::wymienIdentyfikacje(fd_, z_, osoba_, zFormularza,
                                      {{1, 1}, {4, zeznania::kRok}, {6, 3}, {7, 4}, {8, 8}});
        if (!pelny) return;
        if (zmieniona_ == 1) sections::FORMULARZDANESPRAWDZNIP(fd_, 1);
        if (W(9) != 1) {
            fd_.P(9, 2);
            fd_.P(12, 0);
        }
        sumy();
        if (!z_.lTrybEksperta) fd_.Ogr(43, limitPitB());
        wybory();
        kopie();
    }

  private:
    Decimal W(int n) const { return fd_.W(n); }
    Decimal pierwszej(int n) const { return pierwsza_ ? pierwsza_->W(n) : Decimal(); }

    // Which fields of the open copy take input. What a closed field held is emptied, except in
    // expert mode, where every field takes input and what is typed stays until a full run. The
    // sums take no input: a full run rewrites them, so what is typed there would be lost.
    void przelaczniki() {
        auto* edycja = z_.registry().service<zeznania::EdycjaPolOtwartegoFormularza>();
        const auto ustaw = [&](int n, int s, bool otwarte) {
            if (const engine::FormularzDanePole* p = fd_.Sub(n, s); p && edycja)
                edycja->ustawEdytowalne(p->nStrona, p->nPole, otwarte);
        };
        const bool pierwsza = fd_.nZalacznikNr.value_or(1) == 1;
        const Decimal status = pierwszej(9);
        bool otwarte = pierwsza;
        for (int n = 6; n <= 62; ++n) {
            if (pierwsza) {
                if (n == 10 || n == 48) otwarte = status == 1;
                if (n == 12 || n == 52) otwarte = true;
                if (n == 61) otwarte = status == 2;
            }
            ustaw(n, 1, otwarte && !liczona(n));
            if (!otwarte && !z_.lTrybEksperta) fd_.T(n, QString());
        }
        const bool jednostki = pierwszej(61) == 1;
        for (int n = 63; n <= t_.ostatniaJednostki; ++n)
            for (int s = 1; s <= 3; ++s)
                ustaw(n, s, jednostki);
    }

    static bool liczona(int n) {
        for (int s : {31, 32, 37, 38, 39, 42, 43})
            if (n == s) return true;
        return false;
    }

    Decimal suma(std::initializer_list<int> pozycje) const {
        Decimal s;
        for (int n : pozycje)
            s += W(n);
        return s;
    }

    void sumy() {
        fd_.P(31, suma({13, 15, 17, 19, 21, 23, 25, 27, 29}));
        fd_.P(32, suma({14, 16, 18, 20, 22, 24, 26, 28, 30}));
        fd_.P(37, suma({33, 34, 35, 36}));
        fd_.P(38, W(31));
        fd_.P(39, W(32) + W(37));
        fd_.P(42, suma({38, 39, 40, 41}));
        fd_.P(43, W(42));
    }

    // The person's PIT/B income on the same return; 0 without a PIT/B there.
    Decimal limitPitB() const {
        if (zeznania::kopiiNaZeznaniu(z_, osoba_, zeznanie_, &FormularzZestawienie::nPit36PitB,
                                      &FormularzZestawienie::nPit36LPitB) <= 0)
            return 0;
        auto* uslugi = z_.registry().service<zeznania::UslugiPitB>();
        const QList<Decimal> sumyPitB = uslugi ? uslugi->OBLICZSUMYPITB(z_, osoba_, zeznanie_) : QList<Decimal>();
        return sumyPitB.size() > 2 ? sumyPitB[2] : Decimal();
    }

    void tak2(int n) {
        if (W(n) != 1) fd_.P(n, 2);
    }

    void wybory() {
        if (suite::trimBlanks(fd_.Pole(52)).isEmpty())
            fd_.P(54, 0);
        else
            tak2(54);
        tak2(59);
        tak2(60);
        if (W(9) != 2) {
            fd_.P(61, 0);
            fd_.P(62, 0);
        }
    }

    // The passes over every copy: what copy 1's choices close is emptied, the deductions by
    // activity share one allowance, and later copies keep only their header and units.
    void kopie() {
        const QList<FormularzDane*> kopie = zeznania::kopieZalacznika(z_, osoba_, kKodBR, zeznanie_, ile_);
        const bool centrum = pierwszej(9) == 1, jednostki = pierwszej(61) == 1;
        // A partner of a centre keeps the partnership's deductions (55 to 58) without a status
        // of his own: only the person's own, closed with the status, are emptied.
        if (!centrum)
            for (FormularzDane* f : kopie)
                for (int n = 48; n <= 51; ++n)
                    f->T(n, QString());
        if (!jednostki)
            for (FormularzDane* f : kopie)
                for (int n = 63; n <= t_.ostatniaJednostki; ++n)
                    for (int s = 1; s <= 3; ++s)
                        f->TSub(n, s, QString());
        // An allowance below 0 allows nothing, and a row below 0 (from a file) deducts nothing
        // and frees no room for the rows after it: no deduction is stored negative.
        Decimal pozostalo = std::max(pierwszej(37) + pierwszej(41) - pierwszej(47), Decimal());
        for (FormularzDane* f : kopie)
            for (int n : {48, 49, 50, 51, 55, 56, 57, 58}) {
                f->P(n, std::clamp(f->W(n), Decimal(), pozostalo));
                pozostalo -= f->W(n);
            }
        for (FormularzDane* f : kopie)
            if (f->nZalacznikNr.value_or(1) > 1)
                for (int n = 9; n <= 62; ++n)
                    f->T(n, QString());
    }

    FormularzDane& fd_;
    FormularzZestawienie& z_;
    const TabelaPitBR& t_;
    const int zmieniona_;
    const int osoba_;
    const QString zeznanie_;
    const int ile_;
    const FormularzDane* pierwsza_;
};

} // namespace

int liczbaKopii(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    return zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &FormularzZestawienie::nPit36PitBR,
                                     &FormularzZestawienie::nPit36LPitBR);
}

void ObliczFormularzDanePitBR(FormularzDane& fd, int zmieniona, int, bool pelny, const TabelaPitBR& t) {
    if (FormularzZestawienie* z = fd.Zestawienie(); z && zeznania::osobaZestawu(fd.KtoSklada()))
        ObliczeniePitBR(fd, *z, zmieniona, t).wykonaj(pelny);
}

void przeliczPitBR(FormularzZestawienie& z, int osoba, const QString& zeznanie, const TabelaPitBR& t) {
    if (!zeznania::osobaZestawu(osoba)) return;
    if (FormularzDane* f = z.ZnajdzFormularz(osoba, kKodBR, 1, zeznanie))
        ObliczFormularzDanePitBR(*f, 0, 1, true, t);
}

Decimal ODLICZENIAPITBR(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    if (!zeznania::osobaZestawu(osoba)) return {};
    const FormularzDane* f = z.ZnajdzFormularz(osoba, kKodBR, 1, zeznanie);
    return f ? f->W(43) : Decimal();
}

} // namespace pitbr
