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

// Part B's totals taken from PIT/B: revenue, costs, income, loss.
constexpr int kPitBWCzesciB = 6;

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

QList<Decimal> czescB(FormularzDane& fd, int zmieniona, const PozycjePitZ& poz) {
    podzial(fd, 6, 10, 14, zmieniona);
    podzial(fd, 7, 11, 15, zmieniona);
    dochodIStrata(fd, 12, 13, fd.W(10) - fd.W(11));
    dochodIStrata(fd, 16, 17, fd.W(14) - fd.W(15));
    // The exempt activity's loss and income, after the intellectual-property income where the
    // year has it.
    int strataZwolniona = 17, zwolniony = 16;
    if (const std::optional<SekcjaIP>& ip = poz.ip) {
        fd.P(ip->strataPo, dodatnia(fd.W(17) - fd.W(ip->kwota)));
        fd.P(ip->doDoliczenia, dodatnia(fd.W(ip->kwota) - fd.W(17)));
        fd.P(ip->zwolnionyPo, fd.W(16) + fd.W(ip->doDoliczenia));
        strataZwolniona = ip->strataPo;
        zwolniony = ip->zwolnionyPo;
    }
    const auto& [przychod, koszty, dochod, strata, wolny] = poz.wynikiB;
    fd.P(przychod, fd.W(6));
    fd.P(koszty, fd.W(7));
    fd.P(dochod, fd.W(12));
    fd.P(wolny, fd.W(zwolniony));
    fd.P(strata, fd.W(13) + fd.W(strataZwolniona));
    for (int n = poz.pierwszaC; n <= poz.pierwszaC + 12; ++n)
        fd.P(n, 0);
    fd.T(poz.pierwszaC + 4, QString());
    return {fd.W(przychod), fd.W(koszty), fd.W(dochod), fd.W(strata), fd.W(wolny)};
}

// Part C from its first position c: revenue, costs, income, loss taken (c to c + 3), the year
// (c + 4), the 20 % amount (c + 5), the loss and income after the addition (c + 6, c + 7), the
// income after it (c + 8) and the results (c + 9 to c + 12).
QList<Decimal> czescC(FormularzDane& fd, const PozycjePitZ& poz) {
    const int c = poz.pierwszaC;
    dochodIStrata(fd, c + 6, c + 7, fd.W(c + 3) - fd.W(c + 5));
    fd.P(c + 8, fd.W(c + 2) + fd.W(c + 7));
    fd.P(c + 9, fd.W(c));
    fd.P(c + 10, fd.W(c + 1));
    fd.P(c + 11, fd.W(c + 8));
    fd.P(c + 12, fd.W(c + 6));
    for (int n = kPitBWCzesciB; n < c; ++n)
        fd.P(n, 0);
    return {fd.W(c + 9), fd.W(c + 10), fd.W(c + 11), fd.W(c + 12), Decimal()};
}

} // namespace

QList<Decimal> OBLICZSUMYPITZ(FormularzZestawienie& z, int osoba, const QString& zeznanie, int zmieniona,
                              bool zPitB, const PozycjePitZ& poz) {
    FormularzDane* fd =
        zeznania::osobaZestawu(osoba) ? z.ZnajdzFormularz(osoba, kKodPitZ, std::nullopt, zeznanie) : nullptr;
    if (!fd) {
        suite::NIEPOWODZENIE(QStringLiteral("Nie ma PITZ %1 -> %2").arg(osoba).arg(zeznanie));
        return {0, 0, 0, 0, 0};
    }
    const bool czescBWUzyciu = zeznanie == QLatin1String("PIT36") && z.nPit36Opcja[osoba] == 0;
    if (zPitB) {
        // Without a PIT/B copy on the return the totals are 0: a detached copy's figures go too.
        QList<Decimal> sumy;
        if (zeznania::kopiiNaZeznaniu(z, osoba, zeznanie, &FormularzZestawienie::nPit36PitB,
                                      &FormularzZestawienie::nPit36LPitB) > 0)
            if (auto* pitB = z.registry().service<zeznania::UslugiPitB>())
                sumy = pitB->OBLICZSUMYPITB(z, osoba, zeznanie);
        const int pierwsza = czescBWUzyciu ? kPitBWCzesciB : poz.pierwszaC;
        for (int k = 0; k < 4; ++k)
            fd->P(pierwsza + k, k < sumy.size() ? sumy[k] : Decimal());
    }
    return czescBWUzyciu ? czescB(*fd, zmieniona, poz) : czescC(*fd, poz);
}

void ObliczFormularzDanePITZ(FormularzDane& fd, int zmieniona, int, bool oblicz, const PozycjePitZ& poz) {
    FormularzZestawienie* z = fd.Zestawienie();
    const int osoba = fd.KtoSklada();
    if (!z || !zeznania::osobaZestawu(osoba)) return;
    zeznania::wymienIdentyfikacje(fd, *z, osoba, zmieniona >= 1 && zmieniona <= 5,
                                  {{1, 1}, {2, zeznania::kRok}, {3, 3}, {4, 4}, {5, 8}});
    if (!oblicz) return;
    OBLICZSUMYPITZ(*z, osoba, fd.cZalacznikDo.value_or(QStringLiteral("PIT36")), zmieniona, false, poz);
}

} // namespace pitz
