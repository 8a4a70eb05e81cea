/*
 * Sums a person's PIT/B copies on one return into part D and keeps each copy's computed positions
 * current. ObliczFormularzDanePITB is the record's compute hook: it fills parts B and C of the
 * copy being edited, zeroes part D on the other copies and rewrites copy 1's part D from czescD.
 * OBLICZSUMYPITB hands the main returns positions 30 to 33, either from czescD or, in expert mode,
 * from what the copies hold.
 */
#include "returns/pitb/2019/PitBCompute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "suite/Rounding.h"

#include <algorithm>

namespace pitb {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PITB");

// As the record stores an amount: two decimals.
Decimal zapisana(Decimal v) {
    return suite::ZAOKRAGLIJ(v, 2);
}

// The difference, clamped at zero: nadwyzka(500, 800) is 0 and nadwyzka(800, 500) is 300.
Decimal nadwyzka(Decimal a, Decimal b) {
    return std::max(a - b, Decimal());
}

// Copy 1's part D; position 26 is the user's.
void wpiszCzescD(FormularzDane& fd, const edeclaration::SumyPitB& d) {
    for (int n = 22; n <= 33; ++n)
        if (n != 26) fd.P(n, d.pozycja(n));
}

} // namespace

edeclaration::SumyPitB czescD(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    edeclaration::SumyPitB sumy;
    const QList<FormularzDane*> kopie =
        zeznania::kopieZalacznika(z, osoba, kKod, zeznanie, liczbaKopii(z, osoba, zeznanie));
    if (kopie.isEmpty()) return sumy;
    Decimal przychod, koszty;
    for (const FormularzDane* f : kopie) {
        sumy.przychod += f->W(7);
        sumy.koszty += f->W(8);
        // Part D adds each copy's own revenue to the taxpayer's share in both partnerships
        // (sub-fields 1 and 2 of 15, and of 17 for costs). The partnerships' totals in 14 and 16
        // stay out.
        przychod += f->W(7) + f->WSub(15, 1) + f->WSub(15, 2);
        koszty += f->W(8) + f->WSub(17, 1) + f->WSub(17, 2);
    }
    // Maps positions 22 to 33 onto czescD's indices 0 to 11.
    const auto at = [&sumy](int n) -> Decimal& { return sumy.czescD[std::size_t(n - 22)]; };
    at(22) = zapisana(przychod);
    at(23) = zapisana(koszty);
    at(24) = nadwyzka(at(22), at(23));
    at(25) = nadwyzka(at(23), at(22));
    const FormularzDane* pierwsza = z.ZnajdzFormularz(osoba, kKod, 1, zeznanie);
    at(26) = pierwsza ? pierwsza->W(26) : Decimal();
    // Example: revenue 1000 and costs 1500 give 24 = 0 and 25 = 500. With 200 typed in 26, 27 is
    // 300, 28 is 0 and 29 is 0, so 32 and 33 report 0 and 300.
    at(27) = zapisana(nadwyzka(at(25), at(26)));
    at(28) = zapisana(nadwyzka(at(26), at(25)));
    at(29) = at(24) + at(28);
    at(30) = at(22);
    at(31) = at(23);
    at(32) = at(29);
    at(33) = at(27);
    return sumy;
}

QList<Decimal> OBLICZSUMYPITB(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    if (z.lTrybEksperta) {
        QList<Decimal> sumy{0, 0, 0, 0};
        for (const FormularzDane* f :
             zeznania::kopieZalacznika(z, osoba, kKod, zeznanie, liczbaKopii(z, osoba, zeznanie)))
            for (int k = 0; k < 4; ++k)
                sumy[k] += f->W(30 + k);
        return sumy;
    }
    const edeclaration::SumyPitB d = czescD(z, osoba, zeznanie);
    return {d.pozycja(30), d.pozycja(31), d.pozycja(32), d.pozycja(33)};
}

void ObliczFormularzDanePITB(FormularzDane& fd, int zmieniona, int, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    const QString zeznanie = fd.cZalacznikDo.value_or(QStringLiteral("PIT36"));
    // A false answer from the header step ends the computation before any position is written.
    if (!zeznania::naglowekKopii(fd, *z, osoba, zmieniona, oblicz, liczbaKopii(*z, osoba, zeznanie))) return;
    fd.NZero(9, fd.W(7) - fd.W(8));
    fd.NZero(10, fd.W(8) - fd.W(7));
    for (int s = 1; s <= 2; ++s) {
        fd.NZeroSub(18, s, fd.WSub(14, s) - fd.WSub(16, s));
        fd.NZeroSub(19, s, fd.WSub(15, s) - fd.WSub(17, s));
        fd.NZeroSub(20, s, fd.WSub(16, s) - fd.WSub(14, s));
        fd.NZeroSub(21, s, fd.WSub(17, s) - fd.WSub(15, s));
    }
    // Part D is filled on copy 1 only, and follows an edit on any copy at once.
    if (fd.nZalacznikNr.value_or(1) != 1)
        for (int n = 22; n <= 33; ++n)
            fd.P(n, 0);
    // Runs after this copy's parts B and C are written, so the sums read them as they now stand.
    if (FormularzDane* pierwsza = z->ZnajdzFormularz(osoba, kKod, 1, zeznanie))
        wpiszCzescD(*pierwsza, czescD(*z, osoba, zeznanie));
}

} // namespace pitb
