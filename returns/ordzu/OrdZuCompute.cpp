#include "returns/ordzu/OrdZuCompute.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "suite/Text.h"

namespace ordzu {

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;

// Where a subject's data sit on ORD-ZU: its identifier position and its surname position
// (first name and birth date follow).
struct Podmiot {
    int identyfikator;
    int nazwisko;
};
constexpr Podmiot kPierwszy{1, 5};
constexpr Podmiot kDrugi{2, 9};

// The birth date of the subject's PESEL, when the PESEL was typed or is the chosen identifier.
void dataZPeselu(FormularzDane& fd, const Podmiot& p, int sub) {
    if (suite::trimBlanks(fd.Pole(p.identyfikator, 3)).isEmpty()) return;
    if (sub == 3 || fd.WSub(p.identyfikator, 1) == suite::Decimal(1))
        sections::PRZEPISZDATEZPESELU(fd, p.identyfikator, 3, p.nazwisko + 2);
}

// Typed identification goes into the person's data, otherwise the person's data come in.
void wymien(FormularzDane& fd, engine::DaneOsobowe& d, const Podmiot& p, bool zFormularza) {
    const zeznania::PoleDanychOsoby pola[] = {{p.identyfikator, 1, 14}, {p.identyfikator, 2, 1},
                                              {p.identyfikator, 3, 13}, {p.nazwisko, 1, 3},
                                              {p.nazwisko + 1, 1, 4},   {p.nazwisko + 2, 1, 8}};
    zeznania::wymienDaneOsoby(fd, d, pola, zFormularza);
}

// Lines typed on ORD-ZU go into the main return's slots, otherwise the slots come in.
void uzasadnienie(FormularzDane& fd, FormularzZestawienie& z, int osoba, int zmieniona) {
    const QString kod = fd.cZalacznikDo.value_or(QString());
    const Zeznanie* zeznanie = zeznanieFormularza(z.registry(), kod);
    FormularzDane* glowne = zeznanie ? z.ZnajdzFormularz(osoba, kod) : nullptr;
    if (!glowne) return;
    for (int i = 0; i < kLinii; ++i) {
        const int slot = zeznanie->pierwszySlot + i;
        if (zmieniona == kUzasadnienie)
            glowne->TSub(zeznanie->pozycjaSlotow, slot, fd.Pole(kUzasadnienie, i + 1));
        else
            fd.TSub(kUzasadnienie, i + 1, glowne->Pole(zeznanie->pozycjaSlotow, slot));
    }
}

} // namespace

void ObliczFormularzDaneOrdZU(FormularzDane& fd, int zmieniona, int sub, bool) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int pierwsza = fd.KtoSklada();
    // Only spouses settling jointly have a second subject; in the other modes nothing typed
    // there is kept.
    const bool drugi = z->nSklada == 2;
    if (zmieniona == kPierwszy.identyfikator) dataZPeselu(fd, kPierwszy, sub);
    if (drugi && zmieniona == kDrugi.identyfikator) dataZPeselu(fd, kDrugi, sub);

    const bool zFormularza = zmieniona >= 1 && zmieniona <= 12;
    wymien(fd, z->aDaneOsobowe[pierwsza], kPierwszy, zFormularza);
    if (drugi) {
        wymien(fd, z->aDaneOsobowe[3 - pierwsza], kDrugi, zFormularza);
    } else if (!zFormularza) {
        fd.TSub(kDrugi.identyfikator, 2, {});
        fd.TSub(kDrugi.identyfikator, 3, {});
        for (int n = 9; n <= 12; ++n)
            fd.T(n, {});
    }
    uzasadnienie(fd, *z, pierwsza, zmieniona);
}

} // namespace ordzu
