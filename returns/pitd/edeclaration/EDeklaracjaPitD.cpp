#include "returns/pitd/edeclaration/EDeklaracjaPitD.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

EDeklaracjaNaglowek& EDeklaracjaNaglowekPitD::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz(QStringLiteral("PIT/D"), QString::fromLatin1(opis_.kodSystemowy), QStringLiteral("PIT"), {},
                           QStringLiteral("1-0E"));
    cWariantFormularza = QString::fromLatin1(opis_.wariant);
    lCelZlozeniaWymagany = false;
    return EDeklaracjaNaglowek::Stworz();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitD::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPitD>(opis_);
}

EDeklaracja& EDeklaracjaPitD::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    StworzNaglowek();
    // The persons come from the set's personal data, never from positions 1 to 9.
    StworzPodmioty();
    DodajOdliczenia(10);
    DodajOdliczeniaMieszkaniowe(17);
    DodajKwoty2(27, 28);
    DodajOdliczenia(29, true);
    return EDeklaracja::Stworz();
}

// A deduction block: three amounts always written, four only when not zero; the whole block
// only when forced or when any of its amounts is in use.
void EDeklaracjaPitD::DodajOdliczenia(int n, bool wymuszone) {
    if (!wymuszone && !CzyJestJakasKwota(n, n + 6)) return;
    DodajKwoty2(n, n + 2, true);
    DodajKwoty2(n + 3, n + 6);
}

// The acquired-rights section: the kind of expense as one text (a note when it is missing, since
// the type refuses an empty one), five amounts always written and four only when not zero.
void EDeklaracjaPitD::DodajOdliczeniaMieszkaniowe(int n) {
    if (suite::trimBlanks(oFD->Pole(n, 1)).isEmpty() && !CzyJestJakasKwota(n + 1, n + 9)) return;
    DodajTekst(n, true);
    WymaganaTresc(
        n, QStringLiteral("Rodzaj wydatków mieszkaniowych w polu %1 PIT/D wymaga uzupełnienia.").arg(n));
    DodajKwoty2(n + 1, n + 5, true);
    DodajKwoty2(n + 6, n + 9);
}

suite::xml::Element EDeklaracjaPitD::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_D"), {}, true, true);
}

void registerPitDEDeclaration(engine::FormRegistry& registry, const OpisPitD& opis) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITD")))
        d->eDeclaration = [&opis](FormularzDane& fd) { return std::make_unique<EDeklaracjaPitD>(&fd, opis); };
    registry.addEDeclarationClass(QString::fromLatin1(opis.klasa),
                                  [&opis] { return std::make_unique<EDeklaracjaPitD>(nullptr, opis); });
}

} // namespace edeclaration
