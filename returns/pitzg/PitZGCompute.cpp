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

bool ktorasNiezerowa(const FormularzDane& fd, int od, int doPozycji) {
    for (int n = od; n <= doPozycji; ++n)
        if (!fd.W(n).isZero()) return true;
    return false;
}

// A section holds amounts when one of its positions does, or when the calculator behind one of
// its incomes holds a revenue or a cost: an income netted to 0 (a loss) still goes with its
// return, which takes the revenue and the costs.
bool sekcjaZKwotami(const FormularzDane& fd, const SekcjaZeznania& s) {
    if (ktorasNiezerowa(fd, s.pierwsza(), s.ostatnia())) return true;
    for (const DochodZKalkulatora& d : s.dochody)
        if (!fd.WSub(d.dochod, 2).isZero() || !fd.WSub(d.dochod, 3).isZero()) return true;
    return false;
}

// The person's identifier kind, NIP and PESEL sit in sub-fields of position 1.
constexpr zeznania::PoleDanychOsoby kIdentyfikator[] = {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}};

} // namespace

void ObliczPitZG(const PozycjePitZG& poz, FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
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

    // A tax cell reads no more than its row's amounts; what was typed stays.
    for (const WierszC1& w : poz.wierszeC1) {
        const Decimal przychod = w.przychod ? fd.W(w.przychod) : Decimal();
        fd.Ogr(w.podatek, przychod + fd.W(w.dochod) + fd.W(w.dochodUst9));
    }
    Decimal dochody, dochodyUst9, podatki;
    for (const WierszC1& w : poz.wierszeC1) {
        dochody += fd.W(w.dochod);
        dochodyUst9 += fd.W(w.dochodUst9);
        podatki += fd.W(w.podatek);
    }
    fd.P(poz.sumaDochodow, dochody);
    fd.P(poz.sumaDochodowUst9, dochodyUst9);
    fd.P(poz.sumaPodatkow, podatki);
    for (const SekcjaZeznania& s : poz.sekcje)
        for (const DochodZKalkulatora& d : s.dochody)
            fd.NZero(d.dochod, fd.WSub(d.dochod, 2) - fd.WSub(d.dochod, 3));

    // A section nearer the top wins: PIT-36 over PIT-36L over PIT-38 over PIT-39.
    QString zeznanie;
    for (auto s = poz.sekcje.rbegin(); s != poz.sekcje.rend(); ++s)
        if (sekcjaZKwotami(fd, *s)) zeznanie = QString::fromLatin1(s->kod);
    if (ktorasNiezerowa(fd, poz.pierwszaC1(), poz.sumaPodatkow)) zeznanie = QStringLiteral("PIT36");
    fd.cInfo = zeznanie;

    // The PIT-36 reads this copy's figures as they now stand.
    if (!z->lTrybEksperta) pito::PODLICZGLOWNYDLAPITO(*z, osoba, QStringLiteral("PIT36"));
}

} // namespace pitzg
