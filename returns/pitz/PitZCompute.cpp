#include "returns/pitz/PitZCompute.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "suite/Dialogs.h"

#include <algorithm>

namespace pitz {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKodPitZ = QStringLiteral("PITZ");

Decimal dodatnia(Decimal v) {
    return std::max(v, Decimal());
}

// A total split in two: the position just typed keeps its value (read no higher than the
// total), the other takes the rest. Both limits follow the total on every run, so a limit
// left from an earlier total never clamps a later entry.
void podzial(FormularzDane& fd, int suma, int pierwsza, int druga, int zmieniona) {
    const Decimal calosc = fd.W(suma);
    fd.Ogr(pierwsza, calosc);
    fd.Ogr(druga, calosc);
    if (zmieniona == pierwsza)
        fd.P(druga, calosc - fd.W(pierwsza));
    else
        fd.P(pierwsza, calosc - fd.W(druga));
}

// Income and loss of revenue less costs: one of the two, the other 0.
void dochodIStrata(FormularzDane& fd, int dochod, int strata, Decimal roznica) {
    fd.NZero(dochod, roznica);
    fd.NZero(strata, -roznica);
}

QList<Decimal> czescB(FormularzDane& fd, int zmieniona) {
    podzial(fd, 6, 10, 14, zmieniona);
    podzial(fd, 7, 11, 15, zmieniona);
    dochodIStrata(fd, 12, 13, fd.W(10) - fd.W(11));
    dochodIStrata(fd, 16, 17, fd.W(14) - fd.W(15));
    fd.P(19, dodatnia(fd.W(17) - fd.W(18)));
    fd.P(20, dodatnia(fd.W(18) - fd.W(17)));
    fd.P(21, fd.W(16) + fd.W(20));
    fd.P(22, fd.W(6));
    fd.P(23, fd.W(7));
    fd.P(24, fd.W(12));
    fd.P(25, fd.W(21));
    fd.P(26, fd.W(13) + fd.W(19));
    for (int n = 27; n <= 39; ++n)
        fd.P(n, 0);
    fd.T(31, QString());
    return {fd.W(22), fd.W(23), fd.W(24), fd.W(26), fd.W(25)};
}

QList<Decimal> czescC(FormularzDane& fd) {
    dochodIStrata(fd, 33, 34, fd.W(30) - fd.W(32));
    fd.P(35, fd.W(29) + fd.W(34));
    fd.P(36, fd.W(27));
    fd.P(37, fd.W(28));
    fd.P(38, fd.W(35));
    fd.P(39, fd.W(33));
    for (int n = 6; n <= 26; ++n)
        fd.P(n, 0);
    return {fd.W(36), fd.W(37), fd.W(38), fd.W(39), Decimal()};
}

} // namespace

QList<Decimal> OBLICZSUMYPITZ(FormularzZestawienie& z, int osoba, const QString& zeznanie, int zmieniona,
                              bool zPitB) {
    FormularzDane* fd =
        zeznania::osobaZestawu(osoba) ? z.ZnajdzFormularz(osoba, kKodPitZ, std::nullopt, zeznanie) : nullptr;
    if (!fd) {
        suite::NIEPOWODZENIE(QStringLiteral("Nie ma PITZ %1 -> %2").arg(osoba).arg(zeznanie));
        return {0, 0, 0, 0, 0};
    }
    const bool czescBWUzyciu = zeznanie == QLatin1String("PIT36") && z.nPit36Opcja[osoba] == 0;
    if (zPitB && zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &FormularzZestawienie::nPit36PitB,
                                           &FormularzZestawienie::nPit36LPitB) > 0) {
        if (auto* pitB = z.registry().service<zeznania::UslugiPitB>()) {
            const QList<Decimal> sumy = pitB->OBLICZSUMYPITB(z, osoba, zeznanie);
            const int pierwsza = czescBWUzyciu ? 6 : 27;
            for (int k = 0; k < 4; ++k)
                fd->P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
        }
    }
    return czescBWUzyciu ? czescB(*fd, zmieniona) : czescC(*fd);
}

void ObliczFormularzDanePITZ(FormularzDane& fd, int zmieniona, int, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    const int osoba = fd.KtoSklada();
    if (!z || !zeznania::osobaZestawu(osoba)) return;
    zeznania::wymienIdentyfikacje(fd, *z, osoba, zmieniona >= 1 && zmieniona <= 5,
                                  {{1, 1}, {2, zeznania::kRok}, {3, 3}, {4, 4}, {5, 8}});
    if (!oblicz) return;
    OBLICZSUMYPITZ(*z, osoba, fd.cZalacznikDo.value_or(QStringLiteral("PIT36")), zmieniona, false);
}

} // namespace pitz
