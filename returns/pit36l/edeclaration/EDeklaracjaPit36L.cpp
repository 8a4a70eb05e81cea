/*
 * Builds one person's PIT-36L e-declaration from a year's description, held by reference. Stworz
 * writes the header and the taxpayer, then the positions and annexes through the description's
 * function pointers. It sets the preview amounts last, then the base class finishes the document.
 * nowyNaglowek makes the header, which naglowekZeznania reads back.
 */
#include "returns/pit36l/edeclaration/EDeklaracjaPit36L.h"

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "forms/sections/data/KopiePitZG.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;

EDeklaracjaPit36L::EDeklaracjaPit36L(engine::FormularzDane* fd, const OpisEDeklaracjiPit36L& opis)
    : EDeklaracjaZeznania(fd), opis_(opis) {
    lPoczta = false;
}

EDeklaracja& EDeklaracjaPit36L::Stworz() {
    engine::FormularzDane& fd = *oFD;
    StworzNaglowekZeznania();
    // The taxpayer alone, by NIP and without address, in a joint settlement too.
    StworzPodmiot({}, QStringLiteral("NIP"), false);
    identyfikatorBezPrzedrostka(oPodmiot.get());
    // The address is dropped after the subject is created, so the taxpayer goes out by identifier
    // alone.
    if (oPodmiot) oPodmiot->oAdres.reset();

    opis_.pozycje(*this, fd);
    // With no set the annexes are skipped; with no filer number, person 1 is used.
    if (engine::FormularzZestawienie* z = fd.Zestawienie()) opis_.zalaczniki(*this, *z, fd.nSklada.value_or(1));

    UstawKwotyPodgladu(opis_.podatek, opis_.doZaplaty, opis_.nadplata);
    return EDeklaracja::Stworz();
}

void dodajMiesiacePit36L(EDeklaracjaWspolne& e, const engine::FormularzDane& fd, int poczatek, int miesiecy,
                         int krok) {
    for (int m = 0; m < miesiecy; ++m)
        for (int r = 0; r < 4; ++r) {
            // Example: poczatek 100 and krok 7 give 100, 107, 114, 121 for month 0, then 101, 108,
            // 115, 122.
            const int n = poczatek + m + r * krok;
            e.DodajPozycjeKwoteC(nazwaPozycji(n), fd.W(n));
        }
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit36L::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit36L>(oFD, opis_.naglowek);
}

const EDeklaracjaNaglowek* EDeklaracjaPit36L::naglowekZeznania() const {
    return dynamic_cast<const EDeklaracjaNaglowekPit36L*>(oNaglowek.get());
}

} // namespace edeclaration
