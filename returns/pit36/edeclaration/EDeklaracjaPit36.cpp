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

namespace tabela2019 {

using R = PozycjaPit36::Rodzaj;
using G = WierszDochodowEDeklaracji::Grupa;

constexpr PozycjaPit36 kPozycje[] = {
    {R::Wybor4, 6},
    {R::Wybor, 7},
    {R::Wybor, 8},
    {R::Wybor, 11},
    // Part C: the boxes, the exemptions with their years, the rest of the boxes.
    {R::Wybor, 36},
    {R::Wybor, 37},
    {R::Wybor, 38},
    {R::Wybor, 39},
    {R::Wybor, 40},
    {R::Wybor, 41},
    {R::ZwolnienieZUwaga, 42, 58, 1, 1},
    {R::ZwolnienieZUwaga, 43, 58, 1, 2},
    {R::Wybor, 44},
    {R::Wybor, 45},
    {R::Wybor, 46},
    {R::Wybor, 47},
    {R::Wybor, 48},
    {R::Wybor, 50},
    {R::Wybor, 49},
    {R::Wybor, 51},
    {R::Wybor, 52},
    {R::Wybor, 53},
    {R::Wybor, 54},
    {R::Wybor, 55},
    {R::Wybor, 56},
    {R::Wybor, 57},
    {R::Kwoty2, 59, 62},
    {R::Dochody},
    {R::Para, 177, 179},
    {R::Para, 178, 180},
    {R::Kwoty2, 181, 184},
    {R::Zrodla, 185, 186, 1},
    {R::Zrodla, 185, 187, 2},
    {R::Skladki, 188, 190},
    {R::Skladki, 189, 191},
    {R::Kwoty2, 192, 208},
    {R::Czworka, 209},
    {R::Czworka, 210},
    {R::Kwoty2, 217, 220},
    {R::Kwoty2Wymagane, 221},
    {R::Kwoty2, 222, 223},
    {R::KwotaCWymagana, 224},
    {R::Kwoty2Wymagane, 225},
    {R::Kwoty2, 226, 228},
    {R::Kwoty2Wymagane, 229},
    {R::Skladki, 230, 232},
    {R::Skladki, 231, 233},
    {R::Kwoty2, 234, 235},
    {R::Kwoty2Wymagane, 236},
    {R::Kwoty2, 237},
    {R::KwotaCWymagana, 238},
    {R::Kwoty2, 239},
    {R::JednaKwota2Z, 240, 241},
    {R::ZaliczkiWierszami},
    {R::ZWymaganaOstatnia, 346, 350},
    {R::KwotyC, 351, 352},
    {R::Kwoty2, 353, 360},
    {R::KwotyC, 361, 362},
    {R::JednaKwota2Z, 363, 365},
    {R::Kwoty2, 364},
    {R::Kwoty2, 366},
    {R::KwotyC, 367, 438},
    {R::Kwoty2, 439},
    {R::Opp, 440},
    {R::Tekst, 444},
    // The attachments.
    {R::OsobyZPitB, 445},
    {R::OsobyZPitBR, 446},
    {R::Naturalna, 456},
    {R::Naturalna, 450},
    {R::OsobyZPitDS, 447},
    {R::Wybor, 448},
    {R::Wybor, 449},
    {R::Wybor, 451},
    {R::Wybor, 452},
    {R::Wybor2, 461},
    {R::Wybor3, 462},
    {R::Tekst, 463},
    {R::Wybor2, 453},
    {R::Wybor, 454},
    {R::KopiePitZG, 455},
    {R::OsobyZPitMITWybor2, 457},
    {R::Wybor2, 458},
    {R::Naturalna, 459},
    {R::Naturalna, 460},
    {R::Rachunek, 464},
    {R::Wybor, 468, 0, 1, 1, "_1"},
    {R::Wybor, 468, 0, 2, 1, "_2"},
};

constexpr WierszDochodowEDeklaracji kDochody[] = {
    {G::Kwoty2222C22, 63}, {G::Kwoty22C, 70},  {G::Kwoty2222C2, 73},   {G::Kwoty2222C, 79},
    {G::Kwoty2222C22, 84}, {G::Kwoty2222C, 91}, {G::Kwoty2222C22, 96}, {G::Kwoty2222, 103},
    {G::Kwoty2222, 107},   {G::Kwoty2222C, 111}, {G::Kwoty222C, 116},
};

constexpr PrzestrzenNazw kPrzestrzenie[] = {
    {"xmlns", "/wzor/2020/01/21/9033/"},
    {"xmlns:czmt", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SPRMT/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SSER/"},
    {"xmlns:tns", "/wzor/2020/01/21/9033/"},
    {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/"},
    {"xmlns:z36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITZ36/"},
    {"xmlns:zb36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITB36/"},
    {"xmlns:zbr36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITBR36/"},
    {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITD/"},
    {"xmlns:zds36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITDS36/"},
    {"xmlns:zg36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITZG36/"},
    {"xmlns:zip36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITIP36/"},
    {"xmlns:zm", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITM/"},
    {"xmlns:zmt36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITMIT36/"},
    {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITO3X/"},
    {"xmlns:zpm36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITPM36/"},
    {"xmlns:zzi36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITNZI36/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

} // namespace tabela2019

// The PIT/ZG copies of a person that go with a PIT-36, by the rule the return counts them.
QList<engine::FormularzDane*> pit36KopieZG(const engine::FormularzZestawienie& z, int osoba) {
    return sections::WSZYSTKIEPITZG(z, osoba, 1);
}

} // namespace

const OpisEDeklaracjiPit36 kEDeklaracjaPit36_2019{
    .naglowek = EDeklaracjaNaglowekPit36::kOpis,
    .klasa = "EDeklaracjaPit36",
    .pozycje = tabela2019::kPozycje,
    .dochody = tabela2019::kDochody,
    .malzonekDochodow = 57,
    .zaliczkiPodatnika = 242,
    .zaliczkiMalzonka = 294,
    .podatek = 229,
    .doZaplaty = 363,
    .nadplata = 365,
    .dzialalnosc = kDzialalnoscPit36,
    .przestrzenie = tabela2019::kPrzestrzenie,
    .podpisEPUAP = true,
};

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
    const int osoba = oFD->nSklada.value_or(1);
    QList<int> wynik{osoba};
    if (const engine::FormularzZestawienie* z = oFD->Zestawienie(); z && z->nSklada == 2) wynik.append(3 - osoba);
    return wynik;
}

EDeklaracja& EDeklaracjaPit36::Stworz() {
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
    case R::Kwoty2: DodajKwoty2(n, std::max(n, p.doPozycji)); break;
    case R::Kwoty2Wymagane: DodajKwoty2(n, std::max(n, p.doPozycji), true); break;
    case R::KwotyC: DodajKwotyC(n, std::max(n, p.doPozycji)); break;
    case R::KwotaCWymagana: DodajKwotyC(n, n, true); break;
    case R::Skladki: DodajKwotySkladki(n, p.doPozycji); break;
    case R::Para:
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(p.doPozycji)) break;
        DodajPozycjeKwote2(nazwa, fd.W(n), true);
        DodajPozycjeKwote2(nazwaPozycji(p.doPozycji), fd.W(p.doPozycji), true);
        break;
    case R::Czworka:
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(n + 2) && !CzyJestJakasKwota(n + 4) && !CzyJestJakasKwota(n + 6))
            break;
        DodajPozycjeKwote2(nazwa, fd.W(n), true);
        for (int m : {n + 2, n + 4, n + 6})
            DodajKwoty2(m);
        break;
    case R::ZWymaganaOstatnia:
        if (!CzyJestJakasKwota(n, p.doPozycji)) break;
        DodajKwoty2(n, p.doPozycji - 1);
        DodajKwoty2(p.doPozycji, p.doPozycji, true);
        break;
    case R::Zrodla: {
        const QString zrodla = suite::trimBlanks(fd.Pole(n, p.k + 1));
        if (fd.W(p.doPozycji).isZero() && zrodla.isEmpty()) break;
        DodajPozycje(nazwa + QStringLiteral("_%1").arg(p.k), zrodla, true);
        DodajPozycjeKwote2(nazwaPozycji(p.doPozycji), fd.W(p.doPozycji), true);
        break;
    }
    case R::Zwolnienie:
    case R::ZwolnienieZUwaga: dodajZwolnienie(p); break;
    case R::JednaKwota2Z: DodajJednaKwote2Z(n, p.doPozycji); break;
    case R::Dochody: DodajDochody(opis_.dochody, opis_.malzonekDochodow); break;
    case R::ZaliczkiWierszami:
    case R::ZaliczkiKomorkami: dodajZaliczki(p); break;
    case R::Opp: DodajOPP(n); break;
    case R::Rachunek:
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
    if (fd.WSub(p.od, p.k).isZero()) return;
    DodajPozycjeWybor(nazwaPozycji(p.od) + QString::fromLatin1(p.przyrostek), fd.WSub(p.od, p.k));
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
    const bool wspolnie = z && z->nSklada == 2;
    for (int b : {opis_.zaliczkiPodatnika, opis_.zaliczkiMalzonka}) {
        if (b != opis_.zaliczkiPodatnika && !wspolnie) break;
        for (int r = 1; r <= 13; ++r) {
            const int first = r <= 6 ? b + (r - 1) : b + 24 + (r - 7);
            const int step = r <= 6 ? 6 : 7;
            const int kolumny[] = {first, first + step, first + 2 * step, first + 3 * step};
            if (p.rodzaj == R::ZaliczkiKomorkami) {
                for (int c : kolumny)
                    DodajPozycjeKwoteC(nazwaPozycji(c), fd.W(c), c == p.k);
                continue;
            }
            bool cos = false;
            for (int c : kolumny)
                cos = cos || !fd.W(c).isZero();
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
    if (!z) return 0;
    int n = 0;
    for (int o : osoby()) {
        switch (p.rodzaj) {
        case R::OsobyZPitB: n += kopiaDoZalaczenia(*z, o, QStringLiteral("PITB"), opis_.dzialalnosc) != nullptr; break;
        case R::OsobyZPitBR: n += kopiaDoZalaczenia(*z, o, QStringLiteral("PITBR"), opis_.dzialalnosc) != nullptr; break;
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
    DodajPozycjeWybor(QStringLiteral("P_%1_1").arg(n), fd.WSub(n, 1));
    DodajPozycjeWybor(QStringLiteral("P_%1_2").arg(n), fd.WSub(n, 2));
    DodajTekst(n + 1, true);
    if (!suite::trimBlanks(fd.Pole(n + 2)).isEmpty() || !suite::trimBlanks(fd.Pole(n + 3, 2)).isEmpty()) {
        DodajPozycje(QStringLiteral("P_%1A").arg(n + 2), PrzygotujKodKraju(fd.Pole(n + 2)), true);
        DodajPozycje(QStringLiteral("P_%1_2").arg(n + 3), fd.Pole(n + 3, 2), true);
    }
    DodajPozycje(QStringLiteral("P_%1_1").arg(n + 3), numerRachunku(fd.Pole(n + 3, 1)), true);
}

void EDeklaracjaPit36::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.nSklada.value_or(1);
    const QList<int> handled = osoby();
    const QString pit36 = QStringLiteral("PIT36");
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
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    for (int o : handled)
        if (z->lPitM[o]) DodajJakoZalacznik(QStringLiteral("zm"), z->ZnajdzFormularz(o, QStringLiteral("PITM")));
    if (z->nPit36PitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo3x"), z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit36));
    for (int o : handled)
        for (engine::FormularzDane* zg : pit36KopieZG(*z, o))
            DodajJakoZalacznik(QStringLiteral("zg36"), zg, 1);
    for (int o : handled)
        if (z->nPit36PitMIT[o] > 0)
            DodajJakoZalacznik(QStringLiteral("zmt36"), z->ZnajdzFormularz(o, QStringLiteral("PITMIT"), 1, pit36), 1);
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit36);
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit36::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekZeznania>(oFD, opis_.naglowek);
}

const EDeklaracjaNaglowek* EDeklaracjaPit36::naglowekZeznania() const {
    return dynamic_cast<const EDeklaracjaNaglowekZeznania*>(oNaglowek.get());
}

void registerPit36EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit36>(registry, QStringLiteral("PIT36"),
                                                    QStringLiteral("EDeklaracjaPit36"));
}

} // namespace edeclaration
