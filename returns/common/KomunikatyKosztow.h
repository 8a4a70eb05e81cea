// The notices main returns show when a cost typed into the income table is above its limit;
// the texts are the same on every return, only the position differs.
#pragma once

#include "suite/Rounding.h"
#include "suite/TaxConstants.h"

#include <QString>

namespace zeznania {

// An amount as the notices write it: decimal comma, optionally grouped by thousands.
inline QString kwotaWKomunikacie(suite::Decimal v, bool grupuj) {
    QString t = suite::numberText(v, 2).replace(u'.', u',');
    if (grupuj)
        for (qsizetype i = t.indexOf(u',') - 3; i > 0 && t[i - 1].isDigit(); i -= 3)
            t.insert(i, u' ');
    return t;
}

// Employment costs above the limit for several employments away from home; `tekst` is the
// position's text as typed.
inline QString komunikatKosztowPracy(int pozycja, const QString& tekst, const suite::CostsOfRevenue& koszty) {
    const QString pustaLinia = QStringLiteral("\r\n\r\n");
    return QStringLiteral("Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. ") + QString::number(pozycja) +
           QStringLiteral(" powinna wynosić ") + QString(tekst).replace(u'.', u',') + u'?' + pustaLinia +
           QStringLiteral("Kwota zostanie ograniczona do ") +
           kwotaWKomunikacie(koszty.employmentMostSeveralAway, false) +
           QStringLiteral(". Jest to limit kosztów z wielu źródeł w przypadku, gdy miejsce zamieszkania jest poza miejscowością, w której znajduje się zakład pracy.") +
           pustaLinia +
           QStringLiteral("W sytuacji uzyskiwania przychodu z jednego źródła w tej samej miejscowości, co miejsce zamieszkania, limit wynosi ") +
           kwotaWKomunikacie(koszty.employmentSingle, false) + u'.' + pustaLinia +
           QStringLiteral("Dla pozostałych przypadków proszę zapoznać się z art. 22 ust. 2 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2012 r. poz. 361 z późn. zm.)");
}

// 50% costs above their yearly limit.
inline QString komunikatKosztow50(int pozycja, const suite::CostsOfRevenue& koszty) {
    return QStringLiteral("Wpisana w poz.") + QString::number(pozycja) +
           QStringLiteral(" kwota jest wyższa niż limit ") + kwotaWKomunikacie(koszty.fiftyPercentLimit, true) +
           QStringLiteral(" zł przewidziany dla 50% kosztów uzyskania przychodów, o których mowa w art. 22 ust. 9 ust. 1-3 ustawy.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Prosimy o zweryfikowanie czy wpisana kwota odpowiada faktycznie poniesionym kosztom uzyskania przychodów, o których mowa w art. 22 ust. 10 ww. ustawy");
}

// IKZE payments above the yearly limit, typed into position `pozycja`.
inline QString komunikatIkze(int pozycja, suite::Decimal limit) {
    return QStringLiteral("Kwota z poz.") + QString::number(pozycja) +
           QStringLiteral(" stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza limit ") +
           kwotaWKomunikacie(limit, true) + QStringLiteral("zł.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

} // namespace zeznania
