#include "returns/pitm/edeclaration/EDeklaracjaPitM.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"

namespace edeclaration {

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitM::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/M", "PIT/M (7)", "7", "3-0E");
}

EDeklaracja& EDeklaracjaPitM::Stworz() {
    StworzNaglowek();
    StworzPodmiot();
    if (oPodmiot) oPodmiot->cRola.clear();
    // B.1 and B.2: the pensions row, three rows of sources, B.1's sum row; each row only when
    // it holds an amount.
    DodajKwoty22C(6);
    for (int n : {9, 14, 19})
        DodajKwoty2222C(n);
    DodajKwoty222C(24);
    DodajKwoty22C(28);
    for (int n : {31, 36, 41})
        DodajKwoty2222C(n);
    // B.2's sums, halves and B.3, in position order (the schema lists them so).
    DodajKwoty2(46, 46, true);
    DodajKwoty2(47);
    DodajKwoty2(48, 48, true);
    DodajKwotyC(49, 49, true);
    DodajKwoty2(50, 53, true);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPitM::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_M"), {}, true, true);
}

void registerPitMEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPitM>(registry, QStringLiteral("PITM"), QStringLiteral("EDeklaracjaPitM"));
}

} // namespace edeclaration
