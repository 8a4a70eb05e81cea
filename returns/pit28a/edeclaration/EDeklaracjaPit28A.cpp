/*
 * Builds the PIT-28/A annex of an e-declaration. Positions are added in order: the kind of
 * activity, the place, then the amount rows. The attachment header is built once and kept for
 * later calls. Without form data, Stworz falls back to the base class alone.
 */
#include "returns/pit28a/edeclaration/EDeklaracjaPit28A.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"

namespace pit28a {

using edeclaration::EDeklaracja;

EDeklaracja& EDeklaracjaPit28A::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    if (!oNaglowek) {
        oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowekZalacznika>("PIT-28/A", "PIT28A (18)", "18");
        oNaglowek->Stworz();
    }
    // Position 6 is added and also marked required, so an empty kind of activity yields the given
    // message.
    DodajTekst(6, true);
    WymaganaTresc(6, QStringLiteral("Rodzaj działalności w polu 6 PIT-28/A wymaga uzupełnienia."));
    DodajTekst(7);
    // The rows are: 8 to 13 (six amounts), then 14, 15 and 16 one by one, then 17 to 24 (eight
    // amounts).
    DodajKwot6(8);
    // Rental and processed products keep their sign.
    for (int n = 14; n <= 16; ++n)
        DodajKwoty2(n);
    DodajKwot8(17);
    return EDeklaracja::Stworz();
}

void EDeklaracjaPit28A::DodajKwot6(int n) {
    dodajWiersz(n, 6);
}

void EDeklaracjaPit28A::DodajKwot8(int n) {
    dodajWiersz(n, 8);
}

void EDeklaracjaPit28A::dodajWiersz(int n, int ile) {
    // For example, DodajKwot6(8) checks positions 8 to 13 and writes none of them when none holds
    // an amount.
    if (!CzyJestJakasKwota(n, n + ile - 1)) return;
    for (int p = n; p < n + ile; ++p)
        DodajPozycjeKwote2Nieujemna(edeclaration::nazwaPozycji(p), oFD->W(p));
}

suite::xml::Element EDeklaracjaPit28A::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT-28_A"));
}

void registerPit28AEDeclaration(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPit28A>(registry, QStringLiteral("PIT28A"),
                                                          QStringLiteral("EDeklaracjaPit28A"));
}

} // namespace pit28a
