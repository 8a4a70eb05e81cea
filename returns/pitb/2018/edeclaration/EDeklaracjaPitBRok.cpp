/*
 * Builds the PIT/B annex of a 2018 e-declaration from one copy's record. Stworz lays down the
 * annex header once and picks the subject by the main return. It then adds position 3, the two
 * activity blocks, the three partnership blocks, part D's amounts 52 to 55 and part E's two
 * choices, and the base class finishes. Each block helper adds nothing for a block whose positions
 * are all empty; otherwise it adds the block whole and raises a message for each of its empty
 * required texts.
 */
#include "returns/pitb/2018/edeclaration/EDeklaracjaPitBRok.h"

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/pitb/2018/PitBCompute.h"

namespace pitb {

using edeclaration::EDeklaracja;
using suite::Decimal;

namespace {

QString poz(int n) {
    return QString::number(n);
}

} // namespace

// A position counts as holding text when the shared emptiness check rejects its content.
bool EDeklaracjaPitB2018::maTekst(int n) const {
    return !edeclaration::bezTresci(oFD->Pole(n));
}

EDeklaracja& EDeklaracjaPitB2018::Stworz() {
    // With no form data there is nothing to read, so only the base class builds.
    if (!oFD) return EDeklaracja::Stworz();
    // The header is made and built on the first call only and reused on later ones.
    if (!oNaglowek) {
        oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowekZalacznika>("PIT/B", "PIT/B (16)", "16");
        oNaglowek->Stworz();
    }
    // Under PIT-36 the subject is taken from the NIP; under any other parameter an empty subject
    // is created instead.
    if (xParametryTworzenia == edeclaration::kParametrPit36)
        edeclaration::podmiotZalacznikaPoNIP(*this);
    else
        StworzPodmiot({}, {}, false);

    DodajPozycjeNaturalna(QStringLiteral("P_3"), oFD->W(3), true);
    DodajDzialalnoscGospodarcza(7).DodajDzialalnoscGospodarcza(13);
    for (int n : kSpolki2018)
        DodajZUdzialowWSpolce(n);
    DodajKwoty2Wszystkie(52, 55);
    DodajPozycjeWybor2(QStringLiteral("P_56"), oFD->W(56));
    DodajPozycjeWybor2(QStringLiteral("P_57"), oFD->W(57));
    return EDeklaracja::Stworz();
}

EDeklaracjaPitB2018& EDeklaracjaPitB2018::DodajDzialalnoscGospodarcza(int n) {
    // A block is skipped only when all six positions are empty: for n 13 that means texts 13 to 15
    // and amounts 16 to 18.
    if (!maTekst(n) && !maTekst(n + 1) && !maTekst(n + 2) && !CzyJestJakasKwota(n + 3, n + 5)) return *this;
    DodajTeksty(n, n + 2, true);
    // Each missing text gets its own message naming its field, so one half-filled block can raise
    // up to three messages.
    WymaganaTresc(n, QStringLiteral("Rodzaj działalności w polu ") + poz(n) + QStringLiteral(" PIT/B wymaga uzupełnienia."));
    WymaganaTresc(n + 1, QStringLiteral("REGON w polu ") + poz(n + 1) + QStringLiteral(" PIT/B wymaga uzupełnienia."));
    WymaganaTresc(n + 2, QStringLiteral("Miejsce prowadzenia działalności w polu ") + poz(n + 2) +
                             QStringLiteral(" PIT/B wymaga uzupełnienia."));
    DodajKwoty2(n + 3, n + 5, true);
    return *this;
}

EDeklaracjaPitB2018& EDeklaracjaPitB2018::DodajZUdzialowWSpolce(int n) {
    // The share counts only when non-zero. For n 19 the block covers name 19, share 20, NIP 21,
    // REGON 22, place 23 and amounts 24 to 29.
    if (!maTekst(n) && !maTekst(n + 2) && !maTekst(n + 3) && !maTekst(n + 4) && oFD->W(n + 1).isZero() &&
        !CzyJestJakasKwota(n + 5, n + 10))
        return *this;
    DodajTekst(n, true);
    // The share and the amounts raise no required-text message, unlike the four texts below.
    DodajUdzial(n + 1, true);
    DodajNIP(n + 2, true);
    DodajTeksty(n + 3, n + 4, true);
    WymaganaTresc(n, QStringLiteral("Nazwa spółki w polu ") + poz(n) + QStringLiteral(" PIT/B wymaga uzupełnienia."));
    WymaganaTresc(n + 2, QStringLiteral("NIP w polu ") + poz(n + 2) + QStringLiteral(" PIT/B wymaga uzupełnienia."));
    WymaganaTresc(n + 3, QStringLiteral("REGON w polu ") + poz(n + 3) + QStringLiteral(" PIT/B wymaga uzupełnienia."));
    WymaganaTresc(n + 4, QStringLiteral("Miejsce prowadzenia działalności w polu ") + poz(n + 4) +
                             QStringLiteral(" PIT/B wymaga uzupełnienia."));
    DodajKwoty2(n + 5, n + 10, true);
    return *this;
}

suite::xml::Element EDeklaracjaPitB2018::StworzXML(suite::xml::Element oRodzic) {
    // The subject is written only under PIT-36, matching the branch in Stworz.
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_B"), {},
                               xParametryTworzenia == edeclaration::kParametrPit36, true);
}

} // namespace pitb
