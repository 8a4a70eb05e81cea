/*
 * Builds the 2018 PIT-28/B annex of an e-declaration from one copy's form data: the header once,
 * the annex count at position 6, each partnership at its own offset, then the C.3 totals.
 */
#include "returns/pit28b/2018/edeclaration/EDeklaracjaPit28BRok.h"

#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/pit28b/2018/Pit28BRok.h"
#include "suite/Text.h"

namespace pit28b {

edeclaration::EDeklaracja& EDeklaracjaPit28B2018::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    engine::FormularzDane& fd = *oFD;
    if (!oNaglowek) {
        oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowekZalacznika>("PIT-28/B", "PIT28B (15)", "15");
        oNaglowek->Stworz();
    }
    DodajKwotyC(6, 6, true);
    int czesc = 0;
    for (const BlokSpolki& b : kPit28B2018.bloki) {
        ++czesc;
        const int o = b.przesuniecie;
        // A partnership with a zero share or zero revenue is left out. If it still has a name or
        // NIP, a note names the copy and the partnership (1 or 2).
        if (fd.W(9 + o).isZero() || fd.W(10 + o).isZero()) {
            if (!suite::trimBlanks(fd.Pole(7 + o)).isEmpty() || !suite::trimBlanks(fd.Pole(8 + o)).isEmpty())
                DodajUwage(edeclaration::uwagaPominietejSpolki(fd.nZalacznikNr.value_or(1), czesc));
            continue;
        }
        DodajTekst(7 + o, true);
        DodajNIP(8 + o, true);
        DodajUdzial(9 + o, true);
        DodajKwoty2(10 + o, 10 + o, true);
        // Positions 11 to 35 of the block, e.g. 40 to 64 for the second partnership.
        DodajKwoty2(11 + o, 35 + o);
    }
    // C.3: the twelve totals, positions 65 to 76.
    DodajKwoty2(kPit28B2018.sumy, kPit28B2018.sumy + 11);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPit28B2018::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT-28_B"));
}

} // namespace pit28b
