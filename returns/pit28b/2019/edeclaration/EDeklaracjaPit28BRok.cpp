/*
 * Builds the 2019 PIT-28/B annex of an e-declaration from one copy's form data: the header once,
 * then the annex count, one P_C group per partnership, the C.3 totals and part D. Both
 * partnerships use positions 7 to 35 and are told apart by sub-field: 1 is the first partnership,
 * 2 the second. The group elements are named by position, P_C7 to P_C35.
 */
#include "returns/pit28b/2019/edeclaration/EDeklaracjaPit28BRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

EDeklaracja& EDeklaracjaPit28B::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    FormularzDane& fd = *oFD;
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT-28/B", "PIT28B (16)", "16");
        oNaglowek->Stworz();
    }
    DodajKwotyC(6, 6, true);
    // A partnership with a zero share or zero revenue is left out, but a note still flags one that
    // has a name or NIP.
    for (int r = 1; r <= 2; ++r) {
        if (fd.WSub(9, r).isZero() || fd.WSub(10, r).isZero()) {
            // A partnership the user named but gave no share or revenue would vanish unseen.
            if (!suite::trimBlanks(fd.Pole(7, r)).isEmpty() || !suite::trimBlanks(fd.Pole(8, r)).isEmpty())
                DodajUwage(uwagaPominietejSpolki(fd.nZalacznikNr.value_or(1), r));
            continue;
        }
        // Each kept partnership gets its own P_C container typed G, closed before the next one
        // opens.
        DodajZbiornik(QStringLiteral("P_C")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
        DodajPozycje(QStringLiteral("P_C7"), fd.Pole(7, r), true);
        DodajPozycje(QStringLiteral("P_C8"), PrzygotujNIP(fd.Pole(8, r)), true);
        DodajPozycjeUdzial(QStringLiteral("P_C9"), fd.WSub(9, r), true);
        DodajPozycjeKwote2(QStringLiteral("P_C10"), fd.WSub(10, r), true);
        // Positions 11 to 35 of the same sub-field, as optional amounts.
        for (int p = 11; p <= 35; ++p)
            DodajPozycjeKwote2(QStringLiteral("P_C%1").arg(p), fd.WSub(p, r));
        ZamknijZbiornik();
    }
    // The C.3 totals at 36 to 47, then part D's text at 48.
    DodajKwoty2(36, 47);
    DodajTekst(48);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPit28B::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT-28_B"));
}

void registerPit28BEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit28B>(registry, QStringLiteral("PIT28B"), QStringLiteral("EDeklaracjaPit28B"));
}

} // namespace edeclaration
