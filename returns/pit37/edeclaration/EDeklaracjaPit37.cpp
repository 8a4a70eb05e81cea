/*
 * Turns one person's PIT-37 form data into the e-declaration by walking the year's description
 * `opis_`. Stworz writes the return's common opening, then each element group of `opis_.pozycje`
 * in table order through dodaj, then the annexes through dodajZalaczniki, and last the preview
 * amounts, before the base class finishes the document. The header comes from nowyNaglowek over
 * the description's header part. The root's namespaces are worked out once, in the constructor.
 * `opis_` is held by reference, so the description must outlive the object.
 */
#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormExchange.h"
#include "suite/Text.h"

namespace edeclaration {

using R = PozycjaPit37::Rodzaj;

// The namespace list is built here once and kept; przestrzenie() hands out this cached copy.
EDeklaracjaPit37::EDeklaracjaPit37(engine::FormularzDane* fd, const OpisEDeklaracjiPit37& opis)
    : EDeklaracjaZeznania(fd), opis_(opis), przestrzenie_(przestrzenieNazw(opis)) {
    lMoznaPodpisacEPUAP = true;
    lPoczta = false;
}

QList<QPair<QString, QString>> EDeklaracjaPit37::przestrzenieNazw(const OpisEDeklaracjiPit37& opis) {
    return przestrzenieZTabeli(opis.przestrzenie);
}

// The order of the calls is the order of the elements in the document: opening, body groups,
// annexes.
EDeklaracja& EDeklaracjaPit37::Stworz() {
    StworzPoczatekZeznania();
    for (const PozycjaPit37& p : opis_.pozycje)
        dodaj(p);
    dodajZalaczniki();

    UstawKwotyPodgladu(opis_.podatek, opis_.doZaplaty, opis_.nadplata);
    return EDeklaracja::Stworz();
}

// Each group is named P_n after its first position `od`. `doPozycji` of 0 means no last position,
// so Kwoty2 gets nullopt. For WyborWartosci it is instead the sub-value index: od 50, doPozycji 2
// gives "P_50_2" from WSub(50, 2). Rachunek is written only when the account number, sub-field 1
// of position n + 3, is not blank after trimming.
void EDeklaracjaPit37::dodaj(const PozycjaPit37& p) {
    engine::FormularzDane& fd = *oFD;
    const int n = p.od;
    const QString nazwa = QStringLiteral("P_%1").arg(n);
    const std::optional<int> ostatnia = p.doPozycji ? std::optional<int>(p.doPozycji) : std::nullopt;
    switch (p.rodzaj) {
    case R::Wybor4: DodajPozycjeWybor4(nazwa, fd.W(n)); break;
    case R::Wybor: DodajPozycjeWybor(nazwa, fd.W(n)); break;
    case R::Wybor2: DodajPozycjeWybor2(nazwa, fd.W(n)); break;
    case R::Wybor3: DodajPozycjeWybor3(nazwa, fd.W(n)); break;
    case R::WyborWartosci:
        DodajPozycjeWybor(nazwa + QStringLiteral("_%1").arg(p.doPozycji), fd.WSub(n, p.doPozycji));
        break;
    case R::Naturalna: DodajPozycjeNaturalna(nazwa, fd.W(n)); break;
    case R::Tekst: DodajPozycje(nazwa, fd.PoleWszystkie(n)); break;
    case R::Kwoty2: DodajKwoty2(n, ostatnia); break;
    case R::Kwoty2Wymagane: DodajKwoty2(n, ostatnia, true); break;
    case R::KwotaCWymagana: DodajKwotyC(n, n, true); break;
    case R::Skladki: DodajKwotySkladki(n); break;
    case R::JednaKwotaCZ: DodajJednaKwoteCZ(n, p.doPozycji); break;
    case R::Opp: DodajOPP(n); break;
    case R::Dochody: DodajDochody(opis_.dochody, opis_.malzonekDochodow); break;
    case R::Rachunek:
        if (!suite::trimBlanks(fd.Pole(n + 3, 1)).isEmpty()) dodajRachunek(n);
        break;
    }
}

// Reads four consecutive positions: n (sub-fields 1 and 2, the two owner marks), n + 1 (holder), n
// + 2 (country) and n + 3 (sub-field 1 IBAN, sub-field 2 SWIFT). With n = 80 it writes P_80_1,
// P_80_2, the text of 81, P_82A only when 82 is not blank, then P_83_2 before P_83_1.
void EDeklaracjaPit37::dodajRachunek(int n) {
    engine::FormularzDane& fd = *oFD;
    DodajPozycjeWybor(QStringLiteral("P_%1_1").arg(n), fd.WSub(n, 1));
    DodajPozycjeWybor(QStringLiteral("P_%1_2").arg(n), fd.WSub(n, 2));
    DodajTekst(n + 1);
    if (!suite::trimBlanks(fd.Pole(n + 2)).isEmpty())
        DodajPozycje(QStringLiteral("P_%1A").arg(n + 2), PrzygotujKodKraju(fd.Pole(n + 2)));
    DodajPozycje(QStringLiteral("P_%1_2").arg(n + 3), fd.Pole(n + 3, 2));
    DodajPozycje(QStringLiteral("P_%1_1").arg(n + 3), numerRachunku(fd.Pole(n + 3, 1)), true);
}

// Without a set there is nothing to attach. The person defaults to 1 when the form data names
// none. PIT/O is attached when the set counts at least one for that person.
void EDeklaracjaPit37::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.nSklada.value_or(1);
    if (z->nPit37PitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo3x"),
                           z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, QStringLiteral("PIT37")));
    // PIT/D goes out once, with the return it is attached to: a joint PIT-37 carries it only
    // when it is attached to PIT-37, whichever spouse it belongs to.
    if (z->lPitD && z->nPitDGdzie == 3 && (z->nSklada == 2 || z->nPitDKogo == osoba)) {
        // PIT/D and PIT-2K are always looked up for person 1. PIT-2K is attached only when the
        // PIT/D was.
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    // ORD-ZU goes out only when it holds a justification.
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT37"));
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit37::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekZeznania>(oFD, opis_.naglowek);
}

// Gives null when the header is not a return header.
const EDeklaracjaNaglowek* EDeklaracjaPit37::naglowekZeznania() const {
    return dynamic_cast<const EDeklaracjaNaglowekZeznania*>(oNaglowek.get());
}

} // namespace edeclaration
