/*
 * Builds the PIT/ZG and PIT/Z annex bodies of a main return's e-declaration from a year's layout,
 * and registers them. Stworz makes the header once, then the subject, then the positions, and
 * xParametryTworzenia picks the part: 0 takes every section, kZPit36 the PIT-36 part, and for
 * PIT/ZG another kind takes only its own pairs. Both factories capture the layout by reference, so
 * it must outlive the registry.
 */
#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

namespace {

// Equal to the copy kind kPit36, so the parameter compares directly with each pair's kind.
constexpr int kZPit36 = 1;

} // namespace

// --- PIT/ZG ----------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPitZG::Stworz() {
    // Without form data, as when made by class name, only the base building runs.
    if (!oFD) return EDeklaracja::Stworz();
    const FormularzDane& fd = *oFD;
    // The header is made once and kept across calls.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/ZG", uklad_.kodSystemowy, uklad_.wariant);
        oNaglowek->Stworz();
    }
    StworzPodmiot({}, {}, false);
    identyfikatorBezPrzedrostka(oPodmiot.get());

    // The form's own position 7 is not read: the code follows the name as it is now.
    const QString kraj = suite::trimBlanks(fd.Pole(6));
    const QString kod = PrzygotujKodKraju(kraj);
    DodajPozycje(QStringLiteral("P_7"), kod, true);
    if (uklad_.uwagiOKraju) {
        if (kraj.isEmpty())
            DodajUwage(QStringLiteral("PIT/ZG: nie podano państwa uzyskania dochodu (wysłano kod PL)"));
        else if (kod == QLatin1String("??"))
            DodajUwage(QStringLiteral("PIT/ZG: nie rozpoznano państwa \"%1\"").arg(kraj));
    }

    const int sekcja = xParametryTworzenia;
    // Parameter 0 or PIT-36 takes C.1 from pierwszaC1 to ostatniaC1, 8 to 29 in 2019, and clears
    // the subject's role.
    if (sekcja == 0 || sekcja == kZPit36) {
        if (oPodmiot) oPodmiot->cRola.clear();
        DodajKwoty2(uklad_.pierwszaC1, uklad_.ostatniaC1);
    }
    for (const UkladPitZG::Para& p : uklad_.pary)
        if (sekcja == 0 || sekcja == p.rodzaj) DodajKwoty2Wszystkie(p.dochod, p.podatek);
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPitZG::StworzXML(suite::xml::Element oRodzic) {
    // The PIT-36 flag is true only for kZPit36; parameter 0 passes false.
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_ZG"), {}, xParametryTworzenia == kZPit36, true);
}

// --- PIT/Z -----------------------------------------------------------------------------

EDeklaracja& EDeklaracjaPitZ::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    const FormularzDane& fd = *oFD;
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowekZalacznika>("PIT/Z", uklad_.kodSystemowy, uklad_.wariant);
        oNaglowek->Stworz();
    }
    // The person's own identifier first: its missing data are noted under either return.
    StworzPodmiot({}, {}, false);
    // Part B and the subject by NIP, under PIT-36 only.
    if (xParametryTworzenia == kZPit36) {
        podmiotZalacznikaPoNIP(*this);
        grupy(uklad_.czescB);
    }
    grupy(uklad_.pobraneC);
    // The year and the amount go in together when either is nonzero; a zero year then gets a note
    // if the layout asks for one.
    if (!fd.W(uklad_.rok).isZero() || !fd.W(uklad_.kwota20).isZero()) {
        DodajPozycjeRok(nazwaPozycji(uklad_.rok), fd.W(uklad_.rok), true);
        DodajPozycjeKwote2Nieujemna(nazwaPozycji(uklad_.kwota20), fd.W(uklad_.kwota20), true);
        if (uklad_.uwagaORoku && fd.W(uklad_.rok).isZero())
            DodajUwage(QStringLiteral("PIT/Z: nie podano roku, w którym korzystano ze zwolnienia (poz. %1)")
                           .arg(uklad_.rok));
    }
    // The order is part B, withheld C, year and amount, then the rest of C.
    grupy(uklad_.resztaC);
    return EDeklaracja::Stworz();
}

// Maps each group's mode to one adder call over od to do_; Kazda and Niezerowe differ only in the
// flag passed to DodajKwoty2.
void EDeklaracjaPitZ::grupy(std::span<const UkladPitZ::Grupa> lista) {
    for (const UkladPitZ::Grupa& g : lista) {
        switch (g.zapis) {
        case UkladPitZ::Zapis::Wszystkie:
            DodajKwoty2Wszystkie(g.od, g.do_, true);
            break;
        case UkladPitZ::Zapis::Kazda:
            DodajKwoty2(g.od, g.do_, true);
            break;
        case UkladPitZ::Zapis::Niezerowe:
            DodajKwoty2(g.od, g.do_);
            break;
        case UkladPitZ::Zapis::JednaZ:
            DodajJednaKwote2Z(g.od, g.do_);
            break;
        }
    }
}

suite::xml::Element EDeklaracjaPitZ::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_Z"), {}, xParametryTworzenia == kZPit36, true);
}

void rejestrujEDeklaracjePitZG(engine::FormRegistry& registry, const UkladPitZG& uklad) {
    // The per-form factory is set only when PITZG is already registered; the class-name factory,
    // made without form data, is added either way.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZG")))
        d->eDeclaration = [&uklad](engine::FormularzDane& fd) { return std::make_unique<EDeklaracjaPitZG>(&fd, uklad); };
    registry.addEDeclarationClass(QStringLiteral("EDeklaracjaPitZG"),
                                  [&uklad] { return std::make_unique<EDeklaracjaPitZG>(nullptr, uklad); });
}

void rejestrujEDeklaracjePitZ(engine::FormRegistry& registry, const UkladPitZ& uklad) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZ")))
        d->eDeclaration = [&uklad](engine::FormularzDane& fd) { return std::make_unique<EDeklaracjaPitZ>(&fd, uklad); };
    registry.addEDeclarationClass(QStringLiteral("EDeklaracjaPitZ"),
                                  [&uklad] { return std::make_unique<EDeklaracjaPitZ>(nullptr, uklad); });
}

} // namespace edeclaration
