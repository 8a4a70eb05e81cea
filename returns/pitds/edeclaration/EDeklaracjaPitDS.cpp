#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

namespace {

// The creation parameter PIT-36 attaches its annexes with: only there the subject goes out.
constexpr int kParametrPit36 = 1;

QString pozycjaWiersza(const char* czesc, int n) {
    return QString::fromLatin1(czesc) + QString::number(n);
}

// A row of the copy is written when any of its text positions holds more than blanks or any
// of its amounts is not 0.
bool wierszWypelniony(const FormularzDane& k, int r, int pierwszaTekstu, int ostatniaTekstu, int ostatnia) {
    for (int n = pierwszaTekstu; n <= ostatniaTekstu; ++n)
        if (!bezTresci(k.Pole(n, r))) return true;
    for (int n = ostatniaTekstu + 1; n <= ostatnia; ++n)
        if (!k.WSub(n, r).isZero()) return true;
    return false;
}

} // namespace

// --- PIT/DS ----------------------------------------------------------------------------

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitDS::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPitDS>(opis_);
}

EDeklaracja& EDeklaracjaPitDS::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    StworzNaglowek();
    podmiotZalacznikaPoNIP(*this);
    for (const FormularzDane* k : kopieZalacznika(*oFD)) {
        wierszeB(*k);
        wierszeC(*k);
    }
    // Part D is copy 1's, which holds the totals over every copy.
    DodajKwoty2(25, 26, true);
    DodajJednaKwote2Z(27, 28);
    // Part E too; an answer other than 1 or 2 (typed in expert mode) is left out.
    if (opis_.czescE)
        for (int n = 29; n <= 30; ++n)
            DodajPozycjeWybor2(nazwaPozycji(n), oFD->W(n));
    return EDeklaracja::Stworz();
}

// Sections run alone: place, kind, number, size, revenue, costs, income.
void EDeklaracjaPitDS::wierszeB(const FormularzDane& k) {
    for (int r = 1; r <= 3; ++r) {
        if (!wierszWypelniony(k, r, 7, 9, 13)) continue;
        DodajZbiornik(QStringLiteral("P_B")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
        for (int n = 7; n <= 9; ++n)
            DodajPozycje(pozycjaWiersza("P_B", n), k.Pole(n, r), true);
        DodajPozycjeKwoteC(QStringLiteral("P_B10"), k.WSub(10, r), true);
        DodajPozycjeKwote2(QStringLiteral("P_B11"), k.WSub(11, r));
        DodajPozycjeKwote2(QStringLiteral("P_B12"), k.WSub(12, r));
        DodajPozycjeKwote2(QStringLiteral("P_B13"), k.WSub(13, r), true);
        ZamknijZbiornik();
    }
}

// Sections run with others: as part B, with the share and the amounts attributable.
void EDeklaracjaPitDS::wierszeC(const FormularzDane& k) {
    for (int r = 1; r <= 3; ++r) {
        if (!wierszWypelniony(k, r, 14, 16, 24)) continue;
        DodajZbiornik(QStringLiteral("P_C")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
        for (int n = 14; n <= 16; ++n)
            DodajPozycje(pozycjaWiersza("P_C", n), k.Pole(n, r), true);
        DodajPozycjeKwoteC(QStringLiteral("P_C17"), k.WSub(17, r), true);
        DodajPozycjeUdzial(QStringLiteral("P_C18"), k.WSub(18, r), true);
        for (int n = 19; n <= 22; ++n)
            DodajPozycjeKwote2(pozycjaWiersza("P_C", n), k.WSub(n, r));
        for (int n = 23; n <= 24; ++n)
            DodajPozycjeKwote2(pozycjaWiersza("P_C", n), k.WSub(n, r), true);
        ZamknijZbiornik();
    }
}

suite::xml::Element EDeklaracjaPitDS::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_DS"), QStringLiteral("nie jest potrzebne"),
                               xParametryTworzenia == kParametrPit36, true);
}

void registerPitDSEDeclaration(engine::FormRegistry& registry, const OpisPitDS& opis) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITDS")))
        d->eDeclaration = [&opis](FormularzDane& fd) { return std::make_unique<EDeklaracjaPitDS>(&fd, opis); };
    registry.addEDeclarationClass(QString::fromLatin1(opis.klasa),
                                  [&opis] { return std::make_unique<EDeklaracjaPitDS>(nullptr, opis); });
}

} // namespace edeclaration
