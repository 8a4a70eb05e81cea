/*
 * Turns one PIT-36 form record into the e-declaration document, for one person or, in a joint
 * settlement, for both spouses. Stworz writes the start of the return and part C. It then writes
 * the amount rows once per person column, the monthly tables and the annex counts, and the bank
 * part. After that come the annexes, the tax amounts and EDeklaracja::Stworz. The annex counts and
 * dodajZalaczniki share osoby(), pit36KopieZG and the same set tests, so each count matches what
 * is attached. The root namespaces come from one function-local list shared by przestrzenieNazw
 * and przestrzenie.
 */
#include "edeclaration/pit36/EDeklaracjaPit36.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "edeclaration/pitb/EDeklaracjaPitB.h"
#include "forms/sections/data/KopiePitZG.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "forms/engine/window/FormExchange.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;

namespace {

// The form's own namespace; the list gives it to both the default prefix and "tns".
const QString kPit36Wzor = QStringLiteral("http://crd.gov.pl/wzor/2020/01/21/9033/");

// The PIT/ZG copies of a person that go with a PIT-36, by the rule the return counts them.
QList<engine::FormularzDane*> pit36KopieZG(const engine::FormularzZestawienie& z, int osoba) {
    // Counting in Stworz and attaching in dodajZalaczniki both go through this helper, so they see
    // the same copies. PIT-36L passes 2 where this passes 1.
    return sections::WSZYSTKIEPITZG(z, osoba, 1);
}

} // namespace

EDeklaracjaPit36::EDeklaracjaPit36(engine::FormularzDane* fd) : EDeklaracjaZeznania(fd) {
    lMoznaPodpisacEPUAP = true;
    lPoczta = false;
}

const QList<QPair<QString, QString>>& EDeklaracjaPit36::przestrzenieNazw() {
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kPit36Wzor},
        {QStringLiteral("xmlns:czmt"), schematMF("2018/11/30/eD/SPRMT/")},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:ssr"), schematMF("2018/11/30/eD/SSER/")},
        {QStringLiteral("xmlns:tns"), kPit36Wzor},
        {QStringLiteral("xmlns:z2k"), schematMF("2018/11/30/eD/PIT2K/")},
        {QStringLiteral("xmlns:z36"), schematMF("2020/01/14/eD/PITZ36/")},
        {QStringLiteral("xmlns:zb36"), schematMF("2020/01/14/eD/PITB36/")},
        {QStringLiteral("xmlns:zbr36"), schematMF("2020/01/14/eD/PITBR36/")},
        {QStringLiteral("xmlns:zd"), schematMF("2019/12/19/eD/PITD/")},
        {QStringLiteral("xmlns:zds36"), schematMF("2020/01/14/eD/PITDS36/")},
        {QStringLiteral("xmlns:zg36"), schematMF("2020/01/14/eD/PITZG36/")},
        {QStringLiteral("xmlns:zip36"), schematMF("2020/01/14/eD/PITIP36/")},
        {QStringLiteral("xmlns:zm"), schematMF("2018/11/30/eD/PITM/")},
        {QStringLiteral("xmlns:zmt36"), schematMF("2020/01/14/eD/PITMIT36/")},
        {QStringLiteral("xmlns:zo3x"), schematMF("2019/12/19/eD/PITO3X/")},
        {QStringLiteral("xmlns:zpm36"), schematMF("2020/01/14/eD/PITPM36/")},
        {QStringLiteral("xmlns:zzi36"), schematMF("2020/01/14/eD/PITNZI36/")},
        {QStringLiteral("xmlns:zzu"), schematMF("2018/08/24/eD/ORDZU/")},
    };
    return ns;
}

// The return's own person, then the other one when the spouses file jointly.
QList<int> EDeklaracjaPit36::osoby() const {
    const int osoba = oFD->nSklada.value_or(1);
    QList<int> wynik{osoba};
    // Without a set, or when the set's nSklada is not 2, only the own person is handled.
    if (const engine::FormularzZestawienie* z = oFD->Zestawienie(); z && z->nSklada == 2) wynik.append(3 - osoba);
    return wynik;
}

EDeklaracja& EDeklaracjaPit36::Stworz() {
    engine::FormularzDane& fd = *oFD;
    StworzPoczatekZeznania();

    DodajPozycjeWybor4(QStringLiteral("P_6"), fd.W(6));
    DodajPozycjeWybor(QStringLiteral("P_7"), fd.W(7));
    DodajPozycjeWybor(QStringLiteral("P_8"), fd.W(8));
    DodajPozycjeWybor(QStringLiteral("P_11"), fd.WSub(11, 1));
    dodajCzescC();
    DodajKwoty2(59, 62);
    // A return of one person keeps a spouse's column from a joint settlement aside: it does
    // not go out.
    const engine::FormularzZestawienie* zestaw = fd.Zestawienie();
    const bool wspolnie = zestaw && zestaw->nSklada == 2;
    // The second pass repeats the same row shapes 57 positions on, so the block starting at 63
    // starts at 120 for the spouse. The break skips it unless the set is joint.
    for (int off : {0, 57}) {
        if (off != 0 && !wspolnie) break;
        DodajKwoty2222C22(63 + off);
        DodajKwoty22C(70 + off);
        DodajKwoty2222C2(73 + off);
        DodajKwoty2222C(79 + off);
        DodajKwoty2222C22(84 + off);
        DodajKwoty2222C(91 + off);
        DodajKwoty2222C22(96 + off);
        DodajKwoty2222(103 + off);
        DodajKwoty2222(107 + off);
        DodajKwoty2222C(111 + off);
        DodajKwoty222C(116 + off);
    }
    // 177 pairs with 179 and 178 with 180. A pair goes out with both amounts required when either
    // has an amount, and is skipped otherwise.
    for (int n : {177, 178}) {
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(n + 2)) continue;
        DodajPozycjeKwote2(nazwaPozycji(n), fd.W(n), true);
        DodajPozycjeKwote2(nazwaPozycji(n + 2), fd.W(n + 2), true);
    }
    DodajKwoty2(181, 184);
    // k = 0 pairs text part 2 of field 185 with amount 186 as P_185_1 and P_186. k = 1 pairs part
    // 3 with 187 as P_185_2 and P_187. A pair is skipped only when its amount is zero and its
    // trimmed text is empty.
    for (int k : {0, 1}) {
        const QString zrodla = suite::trimBlanks(fd.Pole(185, 2 + k));
        if (fd.W(186 + k).isZero() && zrodla.isEmpty()) continue;
        DodajPozycje(QStringLiteral("P_185_") + QString::number(1 + k), zrodla, true);
        DodajPozycjeKwote2(nazwaPozycji(186 + k), fd.W(186 + k), true);
    }
    DodajKwotySkladki(188, 190);
    DodajKwotySkladki(189, 191);
    DodajKwoty2(192, 208);
    // Each group is a position and the three that sit 2, 4 and 6 after it: 209, 211, 213, 215 and
    // 210, 212, 214, 216. A group with no amount is skipped; otherwise its first position is
    // required.
    for (int n : {209, 210}) {
        if (!CzyJestJakasKwota(n) && !CzyJestJakasKwota(n + 2) && !CzyJestJakasKwota(n + 4) && !CzyJestJakasKwota(n + 6))
            continue;
        DodajPozycjeKwote2(nazwaPozycji(n), fd.W(n), true);
        DodajKwoty2(n + 2);
        DodajKwoty2(n + 4);
        DodajKwoty2(n + 6);
    }
    DodajKwoty2(217, 220);
    DodajKwoty2(221, 221, true);
    DodajKwoty2(222, 223);
    DodajKwotyC(224, 224, true);
    DodajKwoty2(225, 225, true);
    DodajKwoty2(226, 228);
    DodajKwoty2(229, 229, true);
    DodajKwotySkladki(230, 232);
    DodajKwotySkladki(231, 233);
    DodajKwoty2(234, 235);
    DodajKwoty2(236, 236, true);
    DodajKwoty2(237);
    DodajKwotyC(238, 238, true);
    DodajKwoty2(239);
    DodajJednaKwote2Z(240, 241);
    // One table spans 52 positions (b to b+51), so the own table covers 242–293 and the spouse's
    // table follows at 294 only in a joint settlement.
    dodajMiesiace(242);
    if (wspolnie) dodajMiesiace(294);
    // 346–350 go out only when some amount is there; 350 is then required.
    if (CzyJestJakasKwota(346, 350)) {
        DodajKwoty2(346, 349);
        DodajKwoty2(350, 350, true);
    }
    DodajKwotyC(351, 352);
    DodajKwoty2(353, 360);
    DodajKwotyC(361, 362);
    DodajJednaKwote2Z(363, 365);
    DodajKwoty2(364);
    DodajKwoty2(366);
    DodajKwotyCWszystkie(367, 438, false);
    DodajKwoty2(439);
    DodajOPP(440);
    DodajPozycje(QStringLiteral("P_444"), fd.PoleWszystkie(444));

    // Counted over the annexes that will be attached, not taken from the form's box.
    engine::FormularzZestawienie* z = fd.Zestawienie();
    const QList<int> handled = osoby();
    // Counts the handled persons that pass the test. When the set is missing the `z &&` check
    // keeps the test from running, so the lambdas below that dereference z are never called with a
    // null set and every count is 0.
    auto ile = [&](auto&& warunek) {
        int n = 0;
        for (int o : handled)
            if (z && warunek(o)) ++n;
        return n;
    };
    // A person counts when kopiaDoZalaczenia finds a copy under kDzialalnoscPit36, the table
    // dodajZalacznikiDzialalnosci is given when attaching.
    const auto dzialalnosc = [&](const char* kod) {
        return Decimal(ile([&](int o) {
            return kopiaDoZalaczenia(*z, o, QString::fromLatin1(kod), kDzialalnoscPit36) != nullptr;
        }));
    };
    DodajPozycjeNaturalna(QStringLiteral("P_445"), dzialalnosc("PITB"));
    DodajPozycjeNaturalna(QStringLiteral("P_446"), dzialalnosc("PITBR"));
    DodajPozycjeNaturalna(QStringLiteral("P_456"), fd.W(456));
    DodajPozycjeNaturalna(QStringLiteral("P_450"), fd.W(450));
    // The same test on nPit36PitDS that dodajZalaczniki uses to attach PIT/DS, so the box gives
    // the number of persons whose PIT/DS goes out.
    DodajPozycjeNaturalna(QStringLiteral("P_447"), Decimal(ile([&](int o) { return z->nPit36PitDS[o] > 0; })));
    DodajPozycjeWybor(QStringLiteral("P_448"), fd.W(448));
    DodajPozycjeWybor(QStringLiteral("P_449"), fd.W(449));
    DodajPozycjeWybor(QStringLiteral("P_451"), fd.W(451));
    DodajPozycjeWybor(QStringLiteral("P_452"), fd.W(452));
    DodajPozycjeWybor2(QStringLiteral("P_461"), fd.W(461));
    DodajPozycjeWybor3(QStringLiteral("P_462"), fd.W(462));
    DodajPozycje(QStringLiteral("P_463"), fd.PoleWszystkie(463));
    DodajPozycjeWybor2(QStringLiteral("P_453"), fd.W(453));
    DodajPozycjeWybor(QStringLiteral("P_454"), fd.W(454));
    // Every copy goes out as its own annex, so the count is of copies, as the return counts them.
    int kopieZG = 0;
    for (int o : handled)
        if (z) kopieZG += int(pit36KopieZG(*z, o).size());
    DodajPozycjeNaturalna(QStringLiteral("P_455"), Decimal(kopieZG));
    // Counted per person with the same nPit36PitMIT test that attaches PIT/MIT.
    DodajPozycjeWybor2(QStringLiteral("P_457"), Decimal(ile([&](int o) { return z->nPit36PitMIT[o] > 0; })));
    DodajPozycjeWybor2(QStringLiteral("P_458"), fd.W(458));
    DodajPozycjeNaturalna(QStringLiteral("P_459"), fd.W(459));
    DodajPozycjeNaturalna(QStringLiteral("P_460"), fd.W(460));
    // The bank part is gated on the trimmed account number, the first part of field 467.
    if (!suite::trimBlanks(fd.Pole(467, 1)).isEmpty()) dodajRachunek();
    DodajPozycjeWybor(QStringLiteral("P_468_1"), fd.WSub(468, 1));
    DodajPozycjeWybor(QStringLiteral("P_468_2"), fd.WSub(468, 2));

    dodajZalaczniki();

    // The tax from 229 is always recorded. The amounts from 363 and 365 are assigned only when
    // positive.
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(229), 2);
    if (fd.W(363) > Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(363), 2);
    if (fd.W(365) > Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(365), 2);
    return EDeklaracja::Stworz();
}

void EDeklaracjaPit36::dodajCzescC() {
    engine::FormularzDane& fd = *oFD;
    // Positions 36–41 are plain choices, always written.
    for (int n = 36; n <= 41; ++n)
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    for (int k : {0, 1}) {
        const int n = 42 + k;
        // A zero choice in 42 or 43 drops both the choice and its year.
        if (fd.W(n).isZero()) continue;
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
        // An empty year is a gap to fill in, not the year 0.
        const QString nazwa = QStringLiteral("P_58_") + QString::number(1 + k);
        // P_58_1 goes with 42 and P_58_2 with 43, from parts 1 and 2 of field 58. An empty part
        // adds a note naming the position instead of writing it.
        if (suite::trimBlanks(fd.Pole(58, 1 + k)).isEmpty())
            DodajUwage(QStringLiteral("Brak wartości w polu ") + nazwa);
        else
            DodajPozycjeRok(nazwa, fd.WSub(58, 1 + k), true);
    }
    // The list writes P_50 before P_49; the rest run in number order.
    for (int n : {44, 45, 46, 47, 48, 50, 49, 51, 52, 53, 54, 55, 56, 57})
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
}

// One person's monthly table: months 1 to 6, then 7 to 12 and the year's total, four columns.
void EDeklaracjaPit36::dodajMiesiace(int b) {
    engine::FormularzDane& fd = *oFD;
    for (int r = 1; r <= 13; ++r) {
        // Rows 1–6 start at b to b+5 with columns 6 apart, and rows 7–13 start at b+24 to b+30
        // with columns 7 apart. For b = 242, row 1 is 242, 248, 254, 260; row 7 is 266, 273, 280,
        // 287; row 13 is 272, 279, 286, 293.
        const int first = r <= 6 ? b + (r - 1) : b + 24 + (r - 7);
        const int step = r <= 6 ? 6 : 7;
        const int kolumny[] = {first, first + step, first + 2 * step, first + 3 * step};
        bool cos = false;
        for (int n : kolumny)
            cos = cos || !fd.W(n).isZero();
        // A row with all four columns zero is left out. Otherwise its first column is required and
        // the other three are not.
        if (!cos) continue;
        DodajPozycjeKwoteC(nazwaPozycji(kolumny[0]), fd.W(kolumny[0]), true);
        for (int c = 1; c < 4; ++c)
            DodajPozycjeKwoteC(nazwaPozycji(kolumny[c]), fd.W(kolumny[c]));
    }
}

void EDeklaracjaPit36::dodajRachunek() {
    engine::FormularzDane& fd = *oFD;
    DodajPozycjeWybor(QStringLiteral("P_464_1"), fd.WSub(464, 1));
    DodajPozycjeWybor(QStringLiteral("P_464_2"), fd.WSub(464, 2));
    DodajTekst(465, true);
    // The country code and part 2 of field 467 go out as a required pair when either has trimmed
    // content.
    if (!suite::trimBlanks(fd.Pole(466)).isEmpty() || !suite::trimBlanks(fd.Pole(467, 2)).isEmpty()) {
        DodajPozycje(QStringLiteral("P_466A"), PrzygotujKodKraju(fd.Pole(466)), true);
        DodajPozycje(QStringLiteral("P_467_2"), fd.Pole(467, 2), true);
    }
    // The account number is always required once the part is written; Stworz calls this only when
    // it is non-empty.
    DodajPozycje(QStringLiteral("P_467_1"), numerRachunku(fd.Pole(467, 1)), true);
}

void EDeklaracjaPit36::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a set nothing is looked up, so no annexes are attached.
    if (!z) return;
    const int osoba = fd.nSklada.value_or(1);
    const QList<int> handled = osoby();
    const QString pit36 = QStringLiteral("PIT36");
    // Business annexes for every handled person, by the same table Stworz counts with.
    dodajZalacznikiDzialalnosci(*this, handled, kDzialalnoscPit36);
    for (int o : handled)
        if (z->lPit36PitZ[o])
            DodajJakoZalacznik(QStringLiteral("z36"), z->ZnajdzFormularz(o, QStringLiteral("PITZ"), std::nullopt, pit36), 1);
    for (int o : handled)
        if (z->nPit36PitDS[o] > 0)
            DodajJakoZalacznik(QStringLiteral("zds36"), z->ZnajdzFormularz(o, QStringLiteral("PITDS"), 1, pit36), 1);
    // PIT/D goes out once, with the return it is attached to: a joint PIT-36 carries it only
    // when it is attached to PIT-36, whichever spouse it belongs to.
    if (z->lPitD && z->nPitDGdzie == 2 && (z->nSklada == 2 || z->nPitDKogo == osoba)) {
        // PIT/D and PIT-2K are looked up under person 1 whatever `osoba` is. PIT-2K follows only
        // when PIT/D was attached.
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    for (int o : handled)
        if (z->lPitM[o]) DodajJakoZalacznik(QStringLiteral("zm"), z->ZnajdzFormularz(o, QStringLiteral("PITM")));
    // PIT/O and ORD-ZU are taken for the return's own person only, even in a joint settlement.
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

const QList<QPair<QString, QString>>& EDeklaracjaPit36::przestrzenie() const {
    return przestrzenieNazw();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit36::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit36>(oFD);
}

const EDeklaracjaNaglowek* EDeklaracjaPit36::naglowekZeznania() const {
    // Null when the stored header is missing or is not the PIT-36 header.
    return dynamic_cast<const EDeklaracjaNaglowekPit36*>(oNaglowek.get());
}

void registerPit36EDeclaration(engine::FormRegistry& registry) {
    // The class name registered here is the one className returns.
    rejestrujEDeklaracje<EDeklaracjaPit36>(registry, QStringLiteral("PIT36"),
                                                    QStringLiteral("EDeklaracjaPit36"));
}

} // namespace edeclaration
