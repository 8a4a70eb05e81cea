#include "returns/pitzg/PitZGCompute.h"

#include "edeclaration/EDeklaracja.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pito/PitOFigures.h"
#include "suite/Text.h"


namespace pitzg {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

// Section C.1 rows: the income cells summed into 27 and 28, and the tax cell capped at them.
struct WierszC1 {
    int dochod27, dochod27Ust9, podatek;
};
constexpr WierszC1 kWierszeC1[] = {{8, 9, 10}, {12, 13, 14}, {15, 16, 17}, {18, 19, 20}, {21, 22, 23}, {24, 25, 26}};

bool ktorasNiezerowa(const FormularzDane& fd, int od, int doPozycji) {
    for (int n = od; n <= doPozycji; ++n)
        if (!fd.W(n).isZero()) return true;
    return false;
}

// The person's identifier kind, NIP and PESEL sit in sub-fields of position 1.
constexpr zeznania::PoleDanychOsoby kIdentyfikator[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}};

} // namespace

void ObliczFormularzDanePITZG(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    if (!zeznania::osobaZestawu(osoba)) return;
    // A PESEL typed, or chosen as the identifier, gives the birth date it encodes.
    if (zmieniona == 1 && (sub == 3 || fd.WSub(1, 1) == 1)) sections::PRZEPISZDATEZPESELU(fd, 1, 3, 5);
    const bool zFormularza = zmieniona >= 1 && zmieniona <= 5;
    zeznania::wymienDaneOsoby(fd, z->aDaneOsobowe[osoba], kIdentyfikator, zFormularza);
    zeznania::wymienIdentyfikacje(fd, *z, osoba, zFormularza, {{2, zeznania::kRok}, {3, 3}, {4, 4}, {5, 8}});
    if (!oblicz) return;

    const bool pesel = fd.WSub(1, 1) == 1;
    if (zmieniona == 1 && !pesel) sections::FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if ((zmieniona == 1 || zmieniona == 5) && pesel) sections::FORMULARZDANESPRAWDZPESEL(fd, 5, 1, 1, 3);

    const QString kraj = suite::trimBlanks(fd.Pole(6));
    fd.T(7, kraj.isEmpty() ? QString() : edeclaration::EDeklaracja::PrzygotujKodKraju(kraj));

    // A tax cell reads no more than its row's income; what was typed stays.
    for (const WierszC1& w : kWierszeC1) {
        const Decimal przychod = w.dochod27 == 12 ? fd.W(11) : Decimal();
        fd.Ogr(w.podatek, przychod + fd.W(w.dochod27) + fd.W(w.dochod27Ust9));
    }
    Decimal dochody27, dochody27Ust9, podatki;
    for (const WierszC1& w : kWierszeC1) {
        dochody27 += fd.W(w.dochod27);
        dochody27Ust9 += fd.W(w.dochod27Ust9);
        podatki += fd.W(w.podatek);
    }
    fd.P(27, dochody27);
    fd.P(28, dochody27Ust9);
    fd.P(29, podatki);
    for (int n : {30, 32, 34, 36})
        fd.NZero(n, fd.WSub(n, 2) - fd.WSub(n, 3));

    // A later match wins: PIT-36 over PIT-36L over PIT-38 over PIT-39.
    QString zeznanie;
    if (ktorasNiezerowa(fd, 36, 37)) zeznanie = QStringLiteral("PIT39");
    if (ktorasNiezerowa(fd, 32, 35)) zeznanie = QStringLiteral("PIT38");
    if (ktorasNiezerowa(fd, 30, 31)) zeznanie = QStringLiteral("PIT36L");
    if (ktorasNiezerowa(fd, 8, 29)) zeznanie = QStringLiteral("PIT36");
    fd.cInfo = zeznanie;

    // The PIT-36 reads this copy's figures as they now stand.
    if (!z->lTrybEksperta) pito::PODLICZGLOWNYDLAPITO(*z, osoba, QStringLiteral("PIT36"));
}

} // namespace pitzg
