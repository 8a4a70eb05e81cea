#include "returns/pitb/2018/PitBCompute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/pitb/PitBCompute.h"

#include <algorithm>

namespace pitb {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PITB");

// Revenue and costs of a copy: activities B.1 and B.2, then the taxpayer's part of C.1 to C.3.
constexpr int kPrzychody[] = {10, 16, 25, 36, 47};
constexpr int kKoszty[] = {11, 17, 27, 38, 49};

// Part D: total revenue, costs, income and loss.
constexpr int kCzescD = 52;
// Part E: the two documentation questions, 2 ("nie") while unanswered.
constexpr int kCzescE[] = {56, 57};

void wpiszCzescD(FormularzDane& fd, const QList<Decimal>& sumy) {
    for (int i = 0; i < 4; ++i)
        fd.P(kCzescD + i, sumy.value(i));
}

} // namespace

QList<Decimal> OBLICZSUMYPITB2018(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    Decimal przychod, koszty;
    for (const FormularzDane* f :
         zeznania::kopieZalacznika(z, osoba, kKod, zeznanie, liczbaKopii(z, osoba, zeznanie))) {
        for (int n : kPrzychody)
            przychod += f->W(n);
        for (int n : kKoszty)
            koszty += f->W(n);
    }
    const Decimal dochod = przychod - koszty;
    return {przychod, koszty, std::max(dochod, Decimal()), std::max(-dochod, Decimal())};
}

void ObliczFormularzDanePITB2018(FormularzDane& fd, int zmieniona, int, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    const QString zeznanie = fd.cZalacznikDo.value_or(QStringLiteral("PIT36"));
    if (!zeznania::naglowekKopii(fd, *z, osoba, zmieniona, oblicz, liczbaKopii(*z, osoba, zeznanie))) return;
    // A loss stays negative.
    fd.P(12, fd.W(10) - fd.W(11));
    fd.P(18, fd.W(16) - fd.W(17));
    // The taxpayer's parts follow the partnership's amounts only when one of their inputs was
    // edited, so a part typed over stays until then.
    for (int n : kSpolki2018) {
        const int udzial = n + 1, przychod = n + 5, koszty = n + 7;
        for (int kwota : {przychod, koszty})
            if (zmieniona == kwota || zmieniona == udzial) fd.P(kwota + 1, fd.W(kwota) * fd.W(udzial) / 100);
        fd.P(n + 9, fd.W(przychod) - fd.W(koszty));
        fd.P(n + 10, fd.W(przychod + 1) - fd.W(koszty + 1));
    }
    const bool pierwszaKopia = fd.nZalacznikNr.value_or(1) == 1;
    if (!pierwszaKopia) wpiszCzescD(fd, {0, 0, 0, 0});
    FormularzDane* pierwsza = z->ZnajdzFormularz(osoba, kKod, 1, zeznanie);
    // Copy 1's part D follows an edit on any copy at once, so its annex carries every copy.
    if (pierwsza) wpiszCzescD(*pierwsza, OBLICZSUMYPITB2018(*z, osoba, zeznanie));
    for (int n : kCzescE) {
        if (pierwszaKopia) {
            if (fd.W(n).isZero()) fd.P(n, 2);
        } else if (pierwsza) {
            fd.P(n, pierwsza->W(n));
        }
    }
}

} // namespace pitb
