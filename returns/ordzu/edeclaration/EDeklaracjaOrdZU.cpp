/*
 * Builds the ORD-ZU annex e-declaration. Stworz writes the header, then the justification as the
 * single item P_13, and then hands on to the base. The XML is placed under the Zalacznik_ORD-ZU
 * element.
 */
#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

QString tekstUzasadnienia(const engine::FormularzDane& fd) {
    QStringList linie;
    for (int i = 1; i <= 9; ++i) {
        QString t = fd.Pole(13, i);
        // "\r\n" is replaced before lone '\r' and '\n', so a Windows break becomes one blank
        // rather than two. A line holding only breaks trims to empty and is dropped.
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
        t = suite::trimBlanks(t);
        if (!t.isEmpty()) linie << t;
    }
    return linie.join(u' ');
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaOrdZU::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekZalacznika>("ORD-ZU", "ORD-ZU (3)", "3", "2-0E");
}

EDeklaracja& EDeklaracjaOrdZU::Stworz() {
    StworzNaglowek();
    if (oFD) DodajPozycje(QStringLiteral("P_13"), tekstUzasadnienia(*oFD));
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaOrdZU::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_ORD-ZU"));
}

void registerOrdZuEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaOrdZU>(registry, QStringLiteral("ORDZU"), QStringLiteral("EDeklaracjaOrdZU"));
}

} // namespace edeclaration
