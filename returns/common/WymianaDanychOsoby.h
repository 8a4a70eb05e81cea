// A form's identification kept in step with a person's data in the set: each sub-field bound
// to one item of the person's data, exchanged one way or the other by one table.
#pragma once

#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/OneBased.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "suite/Text.h"

#include <array>
#include <span>

namespace zeznania {

// One sub-field of the form and the item of the person's data it shows.
struct PoleDanychOsoby {
    int pozycja, sub, element;
};

// The form is the source when `zFormularza` (one of its identification positions was typed):
// the person's data takes the sub-fields; otherwise the sub-fields take the person's data.
inline void wymienDaneOsoby(engine::FormularzDane& fd, engine::DaneOsobowe& dane,
                            std::span<const PoleDanychOsoby> pola, bool zFormularza) {
    for (const PoleDanychOsoby& p : pola) {
        if (zFormularza)
            dane[p.element] = fd.Pole(p.pozycja, p.sub);
        else
            fd.TSub(p.pozycja, p.sub, dane[p.element]);
    }
}

// The birth date of a PESEL typed with the PESEL kind chosen (identifier position: sub-field 1
// the kind, 3 the PESEL), over the entered one.
inline void dataUrodzeniaZPeselu(engine::FormularzDane& fd, int pozycjaId, int pozycjaDaty) {
    const QString pesel = suite::trimBlanks(fd.Pole(pozycjaId, 3));
    if (fd.WSub(pozycjaId, 1) == 1 && !pesel.isEmpty() && sections::peselMaIstniejacaDate(pesel))
        fd.T(pozycjaDaty, sections::ZROBDATEZPESELU(pesel));
}

// A form about two persons, the first at identifier position 1 and the second at 2 (`drugi`
// false when the set has none), with their birth dates at `data1` and `data2`: a typed PESEL's
// birth date comes in, then the identification is exchanged with the persons' data.
inline void wymienDwieOsoby(engine::FormularzDane& fd, engine::DaneOsobowe& pierwsza, engine::DaneOsobowe* druga,
                            std::span<const PoleDanychOsoby> pola1, std::span<const PoleDanychOsoby> pola2,
                            int data1, int data2, int zmieniona, int sub, bool zFormularza) {
    if (zmieniona == 1 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 1, 3, data1);
    if (druga && zmieniona == 2 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 2, 3, data2);
    if (zFormularza) {
        if (zmieniona == 1) dataUrodzeniaZPeselu(fd, 1, data1);
        if (druga && zmieniona == 2) dataUrodzeniaZPeselu(fd, 2, data2);
    }
    wymienDaneOsoby(fd, pierwsza, pola1, zFormularza);
    if (druga) wymienDaneOsoby(fd, *druga, pola2, zFormularza);
}

// The checks of the two persons' typed identifiers: the NIP, or the PESEL against its birth date.
inline void sprawdzDwieOsoby(engine::FormularzDane& fd, bool druga, int data1, int data2, int zmieniona) {
    const bool nip1 = fd.WSub(1, 1).isZero(), pesel1 = fd.WSub(1, 1) == suite::Decimal(1);
    const bool nip2 = fd.WSub(2, 1).isZero(), pesel2 = fd.WSub(2, 1) == suite::Decimal(1);
    if (zmieniona == 1 && nip1) sections::FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (druga && zmieniona == 2 && nip2) sections::FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if ((zmieniona == 1 || zmieniona == data1) && pesel1) sections::FORMULARZDANESPRAWDZPESEL(fd, data1, 1, 1, 3);
    if (druga && (zmieniona == 2 || zmieniona == data2) && pesel2)
        sections::FORMULARZDANESPRAWDZPESEL(fd, data2, 2, 1, 3);
}

// Part A of a one-person form: the identifier at 1 (kind, NIP, PESEL), the year at 2, surname,
// first name and birth date at 3 to 5. A typed 1 to 5 goes into the person's data and the set's
// year (a PESEL typed with the PESEL chosen bringing its birth date); otherwise the set's come
// in. With `sprawdz` (not in expert mode) a typed NIP, or a PESEL against its birth date, is
// checked. False, with nothing done, for a form without a set or a person.
inline bool identyfikacjaJednejOsoby(engine::FormularzDane& fd, int zmieniona, int sub, bool sprawdz) {
    static constexpr std::array<PoleDanychOsoby, 6> kOsoba{
        {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {3, 1, 3}, {4, 1, 4}, {5, 1, 8}}};
    engine::FormularzZestawienie* z = fd.Zestawienie();
    const int osoba = fd.KtoSklada();
    if (!z || osoba < 1 || osoba > 2) return false;
    if (zmieniona == 1 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 1, 3, 5);
    const bool zFormularza = zmieniona >= 1 && zmieniona <= 5;
    if (zFormularza) {
        if (zmieniona == 1) dataUrodzeniaZPeselu(fd, 1, 5);
        z->cRok = fd.Pole(2);
    } else {
        fd.T(2, z->cRok);
    }
    wymienDaneOsoby(fd, z->aDaneOsobowe[osoba], kOsoba, zFormularza);
    if (!sprawdz) return true;
    if (zmieniona == 1 && fd.WSub(1, 1) == 0) sections::FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if ((zmieniona == 1 || zmieniona == 5) && fd.WSub(1, 1) == 1) sections::FORMULARZDANESPRAWDZPESEL(fd, 5, 1, 1, 3);
    return true;
}

} // namespace zeznania
