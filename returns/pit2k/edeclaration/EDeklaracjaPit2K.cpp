/*
 * Builds the PIT-2K annex of an e-declaration from its form data: a header with form code and
 * variant 8, the persons, the investment kinds, the amounts and the years, then the
 * Zalacznik_PIT-2K XML element. Stworz adds the positions in form order and lets the base class
 * finish.
 */
#include "returns/pit2k/edeclaration/EDeklaracjaPit2K.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

EDeklaracjaNaglowek& EDeklaracjaNaglowekPit2K::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz(QStringLiteral("PIT-2K"), QStringLiteral("PIT-2K (8)"), QStringLiteral("PIT"), {},
                           QStringLiteral("3-0E"));
    cWariantFormularza = QStringLiteral("8");
    // The annex does not require a purpose of filing.
    lCelZlozeniaWymagany = false;
    return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit2K::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit2K>();
}

EDeklaracja& EDeklaracjaPit2K::Stworz() {
    // Without form data, only the base class runs.
    if (!oFD) return EDeklaracja::Stworz();
    StworzNaglowek();
    cPouczenie =
        QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");
    // The persons come from the set's personal data, never from positions 1 to 8.
    StworzPodmioty();
    // This runs after StworzPodmioty, which creates the subjects whose identifiers it strips.
    identyfikatorBezPrzedrostka(oPodmiot.get());
    identyfikatorBezPrzedrostka(oPodmiot2.get());
    for (int rodzaj = 1; rodzaj <= 4; ++rodzaj)
        if (oFD->WSub(9, rodzaj) == suite::Decimal(1))
            DodajPozycje(QStringLiteral("P_9"), QString::number(rodzaj));
    DodajKwoty2(10, 11, true);
    DodajPozycjeRok(QStringLiteral("P_12"), oFD->W(12));
    DodajPozycjeRok(QStringLiteral("P_13"), oFD->W(13));
    // The credit year is required: an empty one is left empty with a note, never sent as 0.
    const suite::Decimal kredyt = oFD->W(14);
    if (kredyt.isZero())
        DodajPozycje(QStringLiteral("P_14"), QString(), true);
    else
        DodajPozycjeRok(QStringLiteral("P_14"), kredyt, true);
    WymaganaWartoscNiezerowa(
        14, QStringLiteral("Rok udzielenia kredytu mieszkaniowego w polu 14 PIT-2K wymaga uzupełnienia."));
    DodajKwoty2(15, 15, true);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPit2K::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT-2K"), {}, true, true);
}

void registerPit2KEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit2K>(registry, QStringLiteral("PIT2K"), QStringLiteral("EDeklaracjaPit2K"));
}

} // namespace edeclaration
