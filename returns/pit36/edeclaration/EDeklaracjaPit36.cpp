/*
 * Builds the PIT-36 e-declaration body from a year's description. Stworz writes the return's
 * opening, then each group of the description's table through dodaj, then the annexes, and sets
 * the preview amounts before the base class finishes the document. dodaj picks the base class's
 * element writer by the group's kind and hands the advances, exemptions, refund account and person
 * counts to helpers here. osoby gives the persons handled: the return's own, plus the other one
 * when the set settles jointly (its nSklada is 2). That list decides both whose annexes are
 * attached and whose are counted. The description is held by reference, so it must outlive this
 * object.
 */
#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "forms/sections/data/KopiePitZG.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "forms/engine/window/FormExchange.h"
#include "suite/Text.h"

#include <algorithm>

namespace edeclaration {

using suite::Decimal;

namespace {

// The PIT/ZG copies of a person that go with a PIT-36, by the rule the return counts them.
QList<engine::FormularzDane*> pit36KopieZG(const engine::FormularzZestawienie& z, int osoba) {
    // Both the PIT/ZG count and the PIT/ZG annexes come from this one call, so the number written
    // matches the copies attached.
    return sections::WSZYSTKIEPITZG(z, osoba, 1);
}

} // namespace

EDeklaracjaPit36::EDeklaracjaPit36(engine::FormularzDane* fd, const OpisEDeklaracjiPit36& opis)
    : EDeklaracjaZeznania(fd), opis_(opis), przestrzenie_(przestrzenieNazw(opis)) {
    lMoznaPodpisacEPUAP = opis.podpisEPUAP;
    lPoczta = false;
}

QList<QPair<QString, QString>> EDeklaracjaPit36::przestrzenieNazw(const OpisEDeklaracjiPit36& opis) {
    return przestrzenieZTabeli(opis.przestrzenie);
}

// The return's own person, then the other one when the spouses file jointly.
QList<int> EDeklaracjaPit36::osoby() const {
    // An unset filer on the form is taken as person 1.
    const int osoba = oFD->nSklada.value_or(1);
    QList<int> wynik{osoba};
    // 3 - osoba swaps persons 1 and 2, so a return of person 2 settling jointly gives [2, 1].
    if (const engine::FormularzZestawienie* z = oFD->Zestawienie(); z && z->nSklada == 2) wynik.append(3 - osoba);
    return wynik;
}

EDeklaracja& EDeklaracjaPit36::Stworz() {
    // The order of these calls is the document's order: opening, then the groups as the table
    // lists them, then the annexes.
    StworzPoczatekZeznania();
    for (const PozycjaPit36& p : opis_.pozycje)
        dodaj(p);
    dodajZalaczniki();
    UstawKwotyPodgladu(opis_.podatek, opis_.doZaplaty, opis_.nadplata);
    return EDeklaracja::Stworz();
}

void EDeklaracjaPit36::dodaj(const PozycjaPit36& p) {
    using R = PozycjaPit36::Rodzaj;
    engine::FormularzDane& fd = *oFD;
    const int n = p.od;
    const QString nazwa = nazwaPozycji(n);
    switch (p.rodzaj) {
    case R::Wybor4: DodajPozycjeWybor4(nazwa, fd.W(n)); break;
    case R::Wybor: DodajPozycjeWybor(nazwa + QString::fromLatin1(p.przyrostek), fd.WSub(n, p.k)); break;
    case R::Wybor2: DodajPozycjeWybor2(nazwa, fd.W(n)); break;
    case R::Wybor3: DodajPozycjeWybor3(nazwa, fd.W(n)); break;
    case R::Naturalna: DodajPozycjeNaturalna(nazwa, fd.W(n)); break;
    case R::Tekst: DodajPozycje(nazwa, fd.PoleWszystkie(n)); break;
    // std::max keeps the range from running backwards: a group left with doPozycji 0 (its
    // default), such as {Kwoty2, od 45}, covers position 45 alone.
    case R::Kwoty2: DodajKwoty2(n, std::max(n, p.doPozycji)); break;
    case R::Kwoty2Wymagane: DodajKwoty2(n, std::max(n, p.doPozycji), true); break;
    case R::KwotyC: DodajKwotyC(n, std::max(n, p.doPozycji)); break;
    // Only position n is written here; doPozycji is not read.
    case R::KwotaCWymagana: DodajKwotyC(n, n, true); break;
    case R::Skladki: DodajKwotySkladki(n, p.doPozycji); break;
    case R::Para:
        // The pair is left out entirely when neither position holds an amount.
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(p.doPozycji)) break;
        DodajPozycjeKwote2(nazwa, fd.W(n), true);
        DodajPozycjeKwote2(nazwaPozycji(p.doPozycji), fd.W(p.doPozycji), true);
        break;
    case R::Czworka:
        // The four positions are two apart. For od 100 they are 100, 102, 104 and 106, and the
        // group is dropped only when all four are empty.
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(n + 2) && !CzyJestJakasKwota(n + 4) && !CzyJestJakasKwota(n + 6))
            break;
        DodajPozycjeKwote2(nazwa, fd.W(n), true);
        for (int m : {n + 2, n + 4, n + 6})
            DodajKwoty2(m);
        break;
    case R::ZWymaganaOstatnia:
        // The whole range n to doPozycji is tested at once. The positions before the last are
        // written as optional and the last as required.
        if (!CzyJestJakasKwota(n, p.doPozycji)) break;
        DodajKwoty2(n, p.doPozycji - 1);
        DodajKwoty2(p.doPozycji, p.doPozycji, true);
        break;
    case R::Zrodla: {
        // The sources are the trimmed text of value k+1 of n, written as "P_n_k". The group is
        // skipped only when that text is blank and the amount is 0.
        const QString zrodla = suite::trimBlanks(fd.Pole(n, p.k + 1));
        if (fd.W(p.doPozycji).isZero() && zrodla.isEmpty()) break;
        DodajPozycje(nazwa + QStringLiteral("_%1").arg(p.k), zrodla, true);
        DodajPozycjeKwote2(nazwaPozycji(p.doPozycji), fd.W(p.doPozycji), true);
        break;
    }
    case R::Zwolnienie:
    case R::ZwolnienieZUwaga: dodajZwolnienie(p); break;
    case R::JednaKwota2Z: DodajJednaKwote2Z(n, p.doPozycji); break;
    // This kind reads the income rows and the spouse's offset from the description, not from od.
    case R::Dochody: DodajDochody(opis_.dochody, opis_.malzonekDochodow); break;
    case R::ZaliczkiWierszami:
    case R::ZaliczkiKomorkami: dodajZaliczki(p); break;
    case R::Opp: DodajOPP(n); break;
    case R::Rachunek:
        // The account is written only when value 1 of position n+3 (the account number) holds
        // non-blank text.
        if (!suite::trimBlanks(fd.Pole(n + 3, 1)).isEmpty()) dodajRachunek(n);
        break;
    case R::OsobyZPitB:
    case R::OsobyZPitBR:
    case R::OsobyZPitDS:
    case R::OsobyZPitMIT:
    case R::KopiePitZG: DodajPozycjeNaturalna(nazwa, Decimal(ileOsob(p))); break;
    case R::OsobyZPitMITWybor2: DodajPozycjeWybor2(nazwa, Decimal(ileOsob(p))); break;
    }
}

// The exemption's box, then its year; nothing when the box is not ticked.
void EDeklaracjaPit36::dodajZwolnienie(const PozycjaPit36& p) {
    using R = PozycjaPit36::Rodzaj;
    engine::FormularzDane& fd = *oFD;
    // The box is read as value k of position od, and a 0 there means not ticked.
    if (fd.WSub(p.od, p.k).isZero()) return;
    DodajPozycjeWybor(nazwaPozycji(p.od) + QString::fromLatin1(p.przyrostek), fd.WSub(p.od, p.k));
    // For doPozycji 80 and kDo 2 the year is named "P_80_2".
    const QString rok = nazwaPozycji(p.doPozycji) + QStringLiteral("_%1").arg(p.kDo);
    // An empty year is a gap to fill in, not the year 0.
    if (p.rodzaj == R::ZwolnienieZUwaga && suite::trimBlanks(fd.Pole(p.doPozycji, p.kDo)).isEmpty())
        DodajUwage(QStringLiteral("Brak wartości w polu ") + rok);
    else
        DodajPozycjeRok(rok, fd.WSub(p.doPozycji, p.kDo), true);
}

// Each person's advances by month: months 1 to 6, then 7 to 12 and the year's total, in four
// columns; the spouse's only in a joint settlement.
void EDeklaracjaPit36::dodajZaliczki(const PozycjaPit36& p) {
    using R = PozycjaPit36::Rodzaj;
    engine::FormularzDane& fd = *oFD;
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    // In a joint settlement the set's nSklada is 2, and only then is the spouse's table written.
    const bool wspolnie = z && z->nSklada == 2;
    for (int b : {opis_.zaliczkiPodatnika, opis_.zaliczkiMalzonka}) {
        // This break depends on the taxpayer's table coming first in the list, so the spouse's
        // table is the one cut off.
        if (b != opis_.zaliczkiPodatnika && !wspolnie) break;
        for (int r = 1; r <= 13; ++r) {
            // Rows 1 to 6 form a block whose columns are 6 apart, taking 24 positions. Rows 7 to
            // 13 follow, with columns 7 apart. With b 200, row 1 is 200, 206, 212, 218; row 7 is
            // 224, 231, 238, 245; row 13 is 230, 237, 244, 251.
            const int first = r <= 6 ? b + (r - 1) : b + 24 + (r - 7);
            const int step = r <= 6 ? 6 : 7;
            const int kolumny[] = {first, first + step, first + 2 * step, first + 3 * step};
            // In cell mode p.k is compared with the position number c, so the one cell forced out
            // is named by position.
            if (p.rodzaj == R::ZaliczkiKomorkami) {
                for (int c : kolumny)
                    DodajPozycjeKwoteC(nazwaPozycji(c), fd.W(c), c == p.k);
                continue;
            }
            bool cos = false;
            for (int c : kolumny)
                cos = cos || !fd.W(c).isZero();
            // In row mode a row whose four cells are all 0 is left out.
            if (!cos) continue;
            DodajPozycjeKwoteC(nazwaPozycji(kolumny[0]), fd.W(kolumny[0]), true);
            for (int c = 1; c < 4; ++c)
                DodajPozycjeKwoteC(nazwaPozycji(kolumny[c]), fd.W(kolumny[c]));
        }
    }
}

// Counted over the annexes that will be attached, not taken from the form's boxes.
int EDeklaracjaPit36::ileOsob(const PozycjaPit36& p) const {
    using R = PozycjaPit36::Rodzaj;
    const engine::FormularzZestawienie* z = oFD->Zestawienie();
    // Without a set there is nothing to count.
    if (!z) return 0;
    int n = 0;
    for (int o : osoby()) {
        switch (p.rodzaj) {
        // PIT/B and PIT/BR count a person only when kopiaDoZalaczenia finds a copy to attach for
        // them.
        case R::OsobyZPitB: n += kopiaDoZalaczenia(*z, o, QStringLiteral("PITB"), opis_.dzialalnosc) != nullptr; break;
        case R::OsobyZPitBR: n += kopiaDoZalaczenia(*z, o, QStringLiteral("PITBR"), opis_.dzialalnosc) != nullptr; break;
        // PIT/DS and PIT/MIT count a person when the set's counter for that person is above 0.
        // dodajZalaczniki uses the same test to attach them.
        case R::OsobyZPitDS: n += z->nPit36PitDS[o] > 0; break;
        case R::OsobyZPitMIT:
        case R::OsobyZPitMITWybor2: n += z->nPit36PitMIT[o] > 0; break;
        // Every copy goes out as its own annex, so the count is of copies.
        case R::KopiePitZG: n += int(pit36KopieZG(*z, o).size()); break;
        default: break;
        }
    }
    return n;
}

void EDeklaracjaPit36::dodajRachunek(int n) {
    engine::FormularzDane& fd = *oFD;
    // For n = 150 this writes P_150_1 and P_150_2, the text of 151, P_152A and P_153_2 when either
    // is given, and P_153_1 last.
    DodajPozycjeWybor(QStringLiteral("P_%1_1").arg(n), fd.WSub(n, 1));
    DodajPozycjeWybor(QStringLiteral("P_%1_2").arg(n), fd.WSub(n, 2));
    DodajTekst(n + 1, true);
    // The country code and value 2 of n+3 are written together, as soon as either one is
    // non-blank.
    if (!suite::trimBlanks(fd.Pole(n + 2)).isEmpty() || !suite::trimBlanks(fd.Pole(n + 3, 2)).isEmpty()) {
        DodajPozycje(QStringLiteral("P_%1A").arg(n + 2), PrzygotujKodKraju(fd.Pole(n + 2)), true);
        DodajPozycje(QStringLiteral("P_%1_2").arg(n + 3), fd.Pole(n + 3, 2), true);
    }
    DodajPozycje(QStringLiteral("P_%1_1").arg(n + 3), numerRachunku(fd.Pole(n + 3, 1)), true);
}

void EDeklaracjaPit36::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a set no annex is looked up.
    if (!z) return;
    const int osoba = fd.nSklada.value_or(1);
    const QList<int> handled = osoby();
    const QString pit36 = QStringLiteral("PIT36");
    // The business annexes go first, by the shared rule in the description; the rest follow in the
    // order of the calls below.
    dodajZalacznikiDzialalnosci(*this, handled, opis_.dzialalnosc);
    for (int o : handled)
        if (z->lPit36PitZ[o])
            DodajJakoZalacznik(QStringLiteral("z36"), z->ZnajdzFormularz(o, QStringLiteral("PITZ"), std::nullopt, pit36), 1);
    for (int o : handled)
        if (z->nPit36PitDS[o] > 0)
            DodajJakoZalacznik(QStringLiteral("zds36"), z->ZnajdzFormularz(o, QStringLiteral("PITDS"), 1, pit36), 1);
    // PIT/D goes out once, with the return it is attached to: a joint PIT-36 carries it only
    // when it is attached to PIT-36, whichever spouse it belongs to.
    if (z->lPitD && z->nPitDGdzie == 2 && (z->nSklada == 2 || z->nPitDKogo == osoba)) {
        // PIT-2K is attached only when the PIT/D was attached. Both are looked up under person 1,
        // whoever filed.
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    for (int o : handled)
        if (z->lPitM[o]) DodajJakoZalacznik(QStringLiteral("zm"), z->ZnajdzFormularz(o, QStringLiteral("PITM")));
    // PIT/O is taken for the return's own person only, never the spouse.
    if (z->nPit36PitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo3x"), z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit36));
    for (int o : handled)
        for (engine::FormularzDane* zg : pit36KopieZG(*z, o))
            DodajJakoZalacznik(QStringLiteral("zg36"), zg, 1);
    for (int o : handled)
        if (z->nPit36PitMIT[o] > 0)
            DodajJakoZalacznik(QStringLiteral("zmt36"), z->ZnajdzFormularz(o, QStringLiteral("PITMIT"), 1, pit36), 1);
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit36);
    // ORD-ZU is looked up for the own person and is attached only when ordZuMaUzasadnienie holds
    // for the copy found.
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit36::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekZeznania>(oFD, opis_.naglowek);
}

const EDeklaracjaNaglowek* EDeklaracjaPit36::naglowekZeznania() const {
    // This gives null when no header is held, or when the one held is not an
    // EDeklaracjaNaglowekZeznania.
    return dynamic_cast<const EDeklaracjaNaglowekZeznania*>(oNaglowek.get());
}

} // namespace edeclaration
