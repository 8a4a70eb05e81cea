/*
 * Builds the PIT/ZG and PIT/Z annexes that a main return creates inside its own e-declaration.
 * Each Stworz makes its annex header on first call, sets up the subject, and writes only the
 * sections its creation parameter picks. StworzXML wraps the result as an annex element, which
 * carries the subject only under PIT-36 (parameter 1). registerPitZGEDeclarations ties both
 * classes to their forms.
 */
#include "edeclaration/pitzg/EDeklaracjaPitZG.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

namespace {

// The creation parameter that names PIT-36 as the main return.
constexpr int kZPit36 = 1;

} // namespace

// --- PIT/ZG ----------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPitZG::Stworz() {
    // Without a form record no position is written; the base build still runs.
    if (!oFD) return EDeklaracja::Stworz();
    const FormularzDane& fd = *oFD;
    // The header is made once; a later Stworz keeps the existing one.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/ZG", uklad_.kodSystemowy, uklad_.wariant);
        oNaglowek->Stworz();
    }
    StworzPodmiot({}, {}, false);
    identyfikatorBezPrzedrostka(oPodmiot.get());

    // The form's own position 7 is not read: the code follows the name as it is now.
    const QString kraj = suite::trimBlanks(fd.Pole(6));
    // An empty or unrecognised country still goes out as whatever code PrzygotujKodKraju returns;
    // the notes below only report it.
    const QString kod = PrzygotujKodKraju(kraj);
    DodajPozycje(QStringLiteral("P_7"), kod, true);
    if (uklad_.uwagiOKraju) {
        if (kraj.isEmpty())
            DodajUwage(QStringLiteral("PIT/ZG: nie podano państwa uzyskania dochodu (wysłano kod PL)"));
        else if (kod == QLatin1String("??"))
            DodajUwage(QStringLiteral("PIT/ZG: nie rozpoznano państwa \"%1\"").arg(kraj));
    }

    const int sekcja = xParametryTworzenia;
    // Parameter 0 writes every section. Under PIT-36 the subject also loses its role, and part C1
    // is written from pierwszaC1 to ostatniaC1.
    if (sekcja == 0 || sekcja == kZPit36) {
        if (oPodmiot) oPodmiot->cRola.clear();
        DodajKwoty2(uklad_.pierwszaC1, uklad_.ostatniaC1);
    }
    // Each income/tax pair goes out only under its own kind, or under 0: under parameter 2, only
    // pairs with rodzaj 2 are written.
    for (const UkladPitZG::Para& p : uklad_.pary)
        if (sekcja == 0 || sekcja == p.rodzaj) DodajKwoty2Wszystkie(p.dochod, p.podatek);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPitZG::StworzXML(suite::xml::Element oRodzic) {
    // The subject is included only under PIT-36.
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_ZG"), {}, xParametryTworzenia == kZPit36, true);
}

// --- PIT/Z -----------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPitZ::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    const FormularzDane& fd = *oFD;
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/Z", "PIT/Z (8)", "8");
        oNaglowek->Stworz();
    }
    // The person's own identifier first: its missing data are noted under either return.
    StworzPodmiot({}, {}, false);
    // Part B is written only under PIT-36.
    if (xParametryTworzenia == kZPit36) czescB();
    DodajKwoty2(27, 30, true);
    // The year/amount pair goes out when either is non-zero. If the amount is filled but the year
    // is zero, the year still goes out and a note is added.
    if (!fd.W(31).isZero() || !fd.W(32).isZero()) {
        DodajPozycjeRok(QStringLiteral("P_31"), fd.W(31), true);
        DodajPozycjeKwote2Nieujemna(QStringLiteral("P_32"), fd.W(32), true);
        if (fd.W(31).isZero())
            DodajUwage(QStringLiteral("PIT/Z: nie podano roku, w którym korzystano ze zwolnienia (poz. 31)"));
    }
    DodajKwoty2(33, 34);
    DodajKwoty2(35, std::nullopt, true);
    DodajKwoty2(36, 39, true);
    return EDeklaracja::Stworz();
}

// Part B and the subject by NIP, under PIT-36 only.
void EDeklaracjaPitZ::czescB() {
    // Sets the annex's subject to the person by NIP before part B's rows.
    podmiotZalacznikaPoNIP(*this);
    // Three blocks of four rows: 6–9, 10–13 and 14–17.
    for (int od : {6, 10, 14})
        DodajKwoty2Wszystkie(od, od + 3, true);
    DodajKwoty2(18, std::nullopt, true);
    DodajJednaKwote2Z(19, 20);
    DodajKwoty2(21, std::nullopt, true);
    DodajKwoty2Wszystkie(22, 26, true);
}

suite::xml::Element EDeklaracjaPitZ::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_Z"), {}, xParametryTworzenia == kZPit36, true);
}

void registerPitZGEDeclarations(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPitZG>(registry, QStringLiteral("PITZG"), QStringLiteral("EDeklaracjaPitZG"));
    rejestrujEDeklaracje<EDeklaracjaPitZ>(registry, QStringLiteral("PITZ"), QStringLiteral("EDeklaracjaPitZ"));
}

} // namespace edeclaration
