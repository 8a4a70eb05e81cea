#include "returns/pit2k/Pit2KCompute.h"

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pit2k/Pit2KRecord.h"

#include <array>

namespace pit2k {

using engine::FormularzDane;
using suite::Decimal;
using zeznania::PoleDanychOsoby;

namespace {

// A.1 (the PIT/D's person): identifier kind, NIP, PESEL, surname, first name, birth date and
// the representative; A.2 (the other person) the same without the representative.
constexpr std::array<PoleDanychOsoby, 7> kOsobaA1{
    {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {3, 1, 3}, {4, 1, 4}, {5, 1, 8}, {kPelnomocnik, 1, 26}}};
constexpr std::array<PoleDanychOsoby, 6> kOsobaA2{
    {{2, 1, 14}, {2, 2, 1}, {2, 3, 13}, {6, 1, 3}, {7, 1, 4}, {8, 1, 8}}};

constexpr int kRozpoczecie = 12, kZakonczenie = 13, kKredyt = 14;

// The relief covers investments permitted from 1990 and credits of 2002 to 2006.
constexpr int kPierwszyRokBudowy = 1990, kPierwszyRokKredytu = 2002, kOstatniRokKredytu = 2006;

void rok(FormularzDane& fd, int n, int wartosc) {
    fd.T(n, QString::number(wartosc));
}

void poprawki(FormularzDane& fd) {
    bool zaznaczony = false;
    for (int s = 1; s <= kRodzajow; ++s)
        zaznaczony = zaznaczony || !fd.WSub(kRodzaj, s).isZero();
    if (!zaznaczony) fd.TSub(kRodzaj, 1, QStringLiteral("1"));

    const Decimal start = fd.W(kRozpoczecie);
    if (!start.isZero() && start < Decimal(kPierwszyRokBudowy)) rok(fd, kRozpoczecie, kPierwszyRokBudowy);
    // An empty completion year means the investment is not finished: it stays empty.
    const Decimal koniec = fd.W(kZakonczenie);
    if (!start.isZero() && !koniec.isZero() && koniec < fd.W(kRozpoczecie))
        fd.T(kZakonczenie, fd.Pole(kRozpoczecie));
    if (!fd.W(kZakonczenie).isZero() && fd.W(kZakonczenie) < Decimal(kPierwszyRokKredytu))
        rok(fd, kZakonczenie, kPierwszyRokKredytu);

    const Decimal kredyt = fd.W(kKredyt);
    if (!kredyt.isZero() && kredyt < Decimal(kPierwszyRokKredytu)) rok(fd, kKredyt, kPierwszyRokKredytu);
    if (!kredyt.isZero() && kredyt > Decimal(kOstatniRokKredytu)) rok(fd, kKredyt, kOstatniRokKredytu);
}

} // namespace

void ObliczFormularzDanePIT2K(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // A.1 is the PIT/D's person, as on PIT/D; A.2 only where the set has a spouse.
    const int K = z->nSklada == 1 ? 1 : fd.KtoSklada();
    const int S = z->nSklada == 1 ? 0 : 3 - K;

    if (zmieniona == 1 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 1, 3, 5);
    if (S != 0 && zmieniona == 2 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 2, 3, 8);
    const bool zFormularza = zmieniona != 0;
    if (zmieniona == 1) zeznania::dataUrodzeniaZPeselu(fd, 1, 5);
    if (S != 0 && zmieniona == 2) zeznania::dataUrodzeniaZPeselu(fd, 2, 8);
    zeznania::wymienDaneOsoby(fd, z->aDaneOsobowe[K], kOsobaA1, zFormularza);
    if (S != 0) zeznania::wymienDaneOsoby(fd, z->aDaneOsobowe[S], kOsobaA2, zFormularza);
    if (!oblicz) return;

    const bool nip1 = fd.WSub(1, 1).isZero(), pesel1 = fd.WSub(1, 1) == Decimal(1);
    const bool nip2 = fd.WSub(2, 1).isZero(), pesel2 = fd.WSub(2, 1) == Decimal(1);
    if (zmieniona == 1 && nip1) sections::FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (S != 0 && zmieniona == 2 && nip2) sections::FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if ((zmieniona == 1 || zmieniona == 5) && pesel1) sections::FORMULARZDANESPRAWDZPESEL(fd, 5, 1, 1, 3);
    if (S != 0 && (zmieniona == 2 || zmieniona == 8) && pesel2)
        sections::FORMULARZDANESPRAWDZPESEL(fd, 8, 2, 1, 3);
    poprawki(fd);
}

} // namespace pit2k
