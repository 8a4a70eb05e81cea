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

constexpr int kDataA1 = 5, kDataA2 = 8;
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

    zeznania::wymienDwieOsoby(fd, z->aDaneOsobowe[K], S != 0 ? &z->aDaneOsobowe[S] : nullptr, kOsobaA1, kOsobaA2,
                              kDataA1, kDataA2, zmieniona, sub, zmieniona != 0);
    if (!oblicz) return;
    zeznania::sprawdzDwieOsoby(fd, S != 0, kDataA1, kDataA2, zmieniona);
    poprawki(fd);
}

} // namespace pit2k
