/*
 * Computes a PIT/DS record. Each copy works out its own rows. Part D holds income, costs and the
 * difference split into a non-negative amount or a loss; it is summed by OBLICZSUMYPITDS over
 * every copy the same person attaches to the same main return and written into copy 1, which is
 * looked up again on every computation. liczbaKopii gives the number of copies the main return
 * asks for, and computation stops when naglowekKopii returns false.
 */
#include "returns/pitds/PitDSCompute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/pitds/PitDSRecord.h"

namespace pitds {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKodDS = QStringLiteral("PITDS");

void wpiszCzescD(FormularzDane& fd, const QList<Decimal>& sumy) {
    for (int k = 0; k < 4; ++k)
        fd.P(25 + k, sumy.value(k));
}

// Part E goes out with copy 1, where a question left unanswered counts as answered no.
void czescE(FormularzDane& fd) {
    // A record with no copy number counts as copy 1.
    const bool pierwsza = fd.nZalacznikNr.value_or(1) == 1;
    for (int n = 29; n <= 30; ++n)
        if (!pierwsza)
            fd.P(n, 0);
        else if (fd.W(n).isZero())
            fd.P(n, 2);
}

} // namespace

int liczbaKopii(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    return zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &FormularzZestawienie::nPit36PitDS,
                                     &FormularzZestawienie::nPit36LPitDS);
}

QString numerDzialu(Decimal numer) {
    const std::int64_t n = numer.toInt();
    // For example, 5 gives "05" and 123 gives "123"; zero or below gives empty text.
    if (n <= 0) return {};
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QList<Decimal> OBLICZSUMYPITDS(const FormularzZestawienie& z, int osoba, const QString& zeznanie) {
    Decimal przychod, koszty;
    for (const FormularzDane* f :
         zeznania::kopieZalacznika(z, osoba, kKodDS, zeznanie, liczbaKopii(z, osoba, zeznanie)))
        for (int w = 1; w <= kWierszy; ++w) {
            przychod += f->WSub(11, w) + f->WSub(20, w);
            koszty += f->WSub(12, w) + f->WSub(22, w);
        }
    const Decimal d = przychod - koszty;
    // Example: income 1000 and costs 1500 give {1000, 1500, 0, 500}. A non-negative difference
    // goes to the third entry; otherwise its absolute value goes to the fourth.
    return {przychod, koszty, d >= Decimal() ? d : Decimal(), d < Decimal() ? -d : Decimal()};
}

void ObliczFormularzDanePITDS(FormularzDane& fd, int zmieniona, int sub, bool oblicz, const TabelaPitDS& t) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    // A record not marked as attached to any return is treated as attached to PIT-36.
    const QString zeznanie = fd.cZalacznikDo.value_or(QStringLiteral("PIT36"));
    if (!zeznania::naglowekKopii(fd, *z, osoba, zmieniona, oblicz, liczbaKopii(*z, osoba, zeznanie))) return;
    for (int w = 1; w <= kWierszy; ++w) {
        // Position 9 is rewritten in its two-digit form on each pass, and position 13 is income 11
        // less costs 12.
        fd.TSub(9, w, numerDzialu(fd.WSub(9, w)));
        fd.PSub(13, w, fd.WSub(11, w) - fd.WSub(12, w));
    }
    for (int w = 1; w <= kWierszy; ++w) {
        fd.TSub(16, w, numerDzialu(fd.WSub(16, w)));
        // The attributable amounts follow the share only when the row's figures change, so a
        // figure typed over them stays.
        if (sub == w) {
            // Example: position 19 of 10000 with a share of 50 in position 18 gives position 20 =
            // 5000.
            if (zmieniona == 18 || zmieniona == 19) fd.PSub(20, w, fd.WSub(19, w) * fd.WSub(18, w) / Decimal(100));
            if (zmieniona == 18 || zmieniona == 21) fd.PSub(22, w, fd.WSub(21, w) * fd.WSub(18, w) / Decimal(100));
        }
        fd.PSub(23, w, fd.WSub(19, w) - fd.WSub(21, w));
        fd.PSub(24, w, fd.WSub(20, w) - fd.WSub(22, w));
    }
    // Part D is filled on copy 1 only, and follows an edit on any copy at once.
    if (fd.nZalacznikNr.value_or(1) != 1)
        for (int n = 25; n <= 28; ++n)
            fd.P(n, 0);
    // Copy 1 is found by person, code and return, so its part D is refreshed when any copy is
    // edited; when there is no copy 1, no totals are written.
    if (FormularzDane* pierwsza = z->ZnajdzFormularz(osoba, kKodDS, 1, zeznanie))
        wpiszCzescD(*pierwsza, OBLICZSUMYPITDS(*z, osoba, zeznanie));
    if (t.czescE) czescE(fd);
}

} // namespace pitds
