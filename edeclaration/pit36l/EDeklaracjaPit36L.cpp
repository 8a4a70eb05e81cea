/*
 * Turns one PIT-36L form record into the e-declaration document, for the return's own person only.
 * Stworz writes the header and a subject reduced to the taxpayer's NIP without an address. It then
 * writes the positions, two month-by-month blocks, the bank part and the annexes, records the tax
 * amounts and ends in EDeklaracja::Stworz. dodajMiesiace and dodajRachunek are the helpers for
 * parts J and the bank. The root namespaces come from one function-local list shared by
 * przestrzenieNazw and przestrzenie.
 */
#include "edeclaration/pit36l/EDeklaracjaPit36L.h"

#include "edeclaration/pitb/EDeklaracjaPitB.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "forms/sections/data/KopiePitZG.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;

namespace {

// The form's own namespace; the list gives it to both the default prefix and "tns".
const QString kPit36LWzor = QStringLiteral("http://crd.gov.pl/wzor/2020/01/15/9021/");

} // namespace

EDeklaracjaPit36L::EDeklaracjaPit36L(engine::FormularzDane* fd) : EDeklaracjaZeznania(fd) {
    // Unlike the PIT-28 and PIT-36 constructors, this one leaves lMoznaPodpisacEPUAP as the base
    // sets it.
    lPoczta = false;
}

const QList<QPair<QString, QString>>& EDeklaracjaPit36L::przestrzenieNazw() {
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kPit36LWzor},
        {QStringLiteral("xmlns:czmt"), schematMF("2018/11/30/eD/SPRMT/")},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kPit36LWzor},
        {QStringLiteral("xmlns:zb36l"), schematMF("2020/01/14/eD/PITB36L/")},
        {QStringLiteral("xmlns:zbr36l"), schematMF("2020/01/14/eD/PITBR36L/")},
        {QStringLiteral("xmlns:zds36l"), schematMF("2020/01/14/eD/PITDS36L/")},
        {QStringLiteral("xmlns:zg36l"), schematMF("2020/01/14/eD/PITZG36L/")},
        {QStringLiteral("xmlns:zip36l"), schematMF("2020/01/14/eD/PITIP36L/")},
        {QStringLiteral("xmlns:zmt36l"), schematMF("2020/01/14/eD/PITMIT36L/")},
        {QStringLiteral("xmlns:zzi36l"), schematMF("2020/01/14/eD/PITNZI36L/")},
        {QStringLiteral("xmlns:zo3x"), schematMF("2019/12/19/eD/PITO3X/")},
        {QStringLiteral("xmlns:zpm36l"), schematMF("2020/01/14/eD/PITPM36L/")},
        {QStringLiteral("xmlns:zzu"), schematMF("2018/08/24/eD/ORDZU/")},
        {QStringLiteral("xmlns:z36l"), schematMF("2020/01/14/eD/PITZ36L/")},
    };
    return ns;
}

EDeklaracja& EDeklaracjaPit36L::Stworz() {
    engine::FormularzDane& fd = *oFD;
    StworzNaglowekZeznania();
    // The taxpayer alone, by NIP and without address, in a joint settlement too.
    StworzPodmiot({}, QStringLiteral("NIP"), false);
    identyfikatorBezPrzedrostka(oPodmiot.get());
    // The address is dropped only when a subject was created.
    if (oPodmiot) oPodmiot->oAdres.reset();

    // P_7 is written from rodzajKorekty whatever the return's purpose.
    DodajPozycje(QStringLiteral("P_7"), rodzajKorekty(7));
    DodajPozycjeWybor(QStringLiteral("P_11"), fd.W(11));
    // The choice and its year, which is then required, go out only when subitem 1 of field 12 is
    // non-zero.
    if (!fd.WSub(12, 1).isZero()) {
        DodajPozycjeWybor(QStringLiteral("P_12"), fd.WSub(12, 1));
        DodajPozycjeRok(QStringLiteral("P_12A"), fd.WSub(12, 2), true);
    }
    for (int n = 13; n <= 19; ++n)
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    // Income rows: the amounts are never negative here.
    DodajKwoty2222CNieujemne(20);
    DodajKwoty2222CNieujemne(25);
    DodajKwoty2(30);
    // The trimmed text in 31 and the amount in 32 go out as a required pair when either is filled.
    if (!fd.W(32).isZero() || !bezTresci(fd.Pole(31))) {
        DodajPozycje(QStringLiteral("P_31"), suite::trimBlanks(fd.Pole(31)), true);
        DodajKwoty2(32, 32, true);
    }
    DodajKwotySkladki(33, 34);
    DodajKwoty2(35, 45);
    DodajKwoty2(46, 46, true);
    DodajKwotyC(47, 47, true);
    DodajKwoty2(48, 48, true);
    DodajKwoty2(49, 50);
    DodajKwoty2(51, 51, true);
    DodajKwotySkladki(52, 53);
    DodajKwoty2(54);
    DodajKwoty2(55, 55, true);
    DodajKwotyC(56, 56, true);
    DodajKwotyC(57);
    DodajJednaKwoteCZ(58, 59);
    // The first block is 6 months by 4 rows, 6 apart, covering 60–83. The second is 7 by 4, 7
    // apart, covering 84–111, so 112 follows it directly.
    dodajMiesiace(60, 6, 6);
    dodajMiesiace(84, 7, 7);
    DodajKwotyC(112, 113);
    DodajKwoty2(114, 117);
    DodajKwotyC(118);
    DodajJednaKwote2Z(119, 120);
    DodajKwotyCWszystkie(121, 132);
    DodajKwotyCWszystkie(133, 144);
    DodajKwoty2(145);
    DodajOPP(146);
    DodajPozycje(QStringLiteral("P_150"), fd.PoleWszystkie(150));
    // P_151 is a 1/0 flag for a positive value in 151, not the count itself.
    DodajPozycjeNaturalna(QStringLiteral("P_151"), fd.W(151) > Decimal(0) ? Decimal(1) : Decimal(0));
    DodajPozycjeWybor(QStringLiteral("P_154"), fd.W(154));
    DodajPozycjeNaturalna(QStringLiteral("P_153"), fd.W(153));
    DodajPozycjeWybor(QStringLiteral("P_152"), fd.W(152));
    for (int n = 155; n <= 158; ++n)
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    DodajPozycjeNaturalna(QStringLiteral("P_159"), fd.W(159));
    DodajPozycjeWybor(QStringLiteral("P_160"), fd.W(160));
    DodajPozycjeNaturalna(QStringLiteral("P_161"), fd.W(161));
    // Gated on the account number: the holder is filled only when others share the account.
    if (!bezTresci(fd.Pole(164, 1))) dodajRachunek();
    DodajPozycjeWybor(QStringLiteral("P_165"), fd.W(165));

    dodajZalaczniki();

    // The tax from 51 is always recorded. The amounts from 119 and 120 are assigned only when
    // positive.
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(51), 2);
    if (fd.W(119) > Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(119), 2);
    if (fd.W(120) > Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(120), 2);
    return EDeklaracja::Stworz();
}

// One block of part J: month by month, the four rows of a month together; rows are `krok`
// positions apart.
void EDeklaracjaPit36L::dodajMiesiace(int poczatek, int miesiecy, int krok) {
    const engine::FormularzDane& fd = *oFD;
    for (int m = 0; m < miesiecy; ++m)
        for (int r = 0; r < 4; ++r) {
            // Cell n = poczatek + m + r·krok, written month by month. For (84, 7, 7), month 0
            // gives 84, 91, 98, 105 and month 1 gives 85, 92, 99, 106. No cell is skipped or
            // required.
            const int n = poczatek + m + r * krok;
            DodajPozycjeKwoteC(nazwaPozycji(n), fd.W(n));
        }
}

void EDeklaracjaPit36L::dodajRachunek() {
    const engine::FormularzDane& fd = *oFD;
    // All parts of field 162 for the holder, then the bank and account through DodajRachunekBanku
    // over 163 and 164.
    DodajPozycje(QStringLiteral("P_162"), fd.PoleWszystkie(162));
    DodajRachunekBanku(163, 164);
}

void EDeklaracjaPit36L::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a set no annexes are attached.
    if (!z) return;
    const int osoba = fd.nSklada.value_or(1);
    const QString pit36l = QStringLiteral("PIT36L");
    // Only the own person is handled, with the PIT-36L business table.
    dodajZalacznikiDzialalnosci(*this, {osoba}, kDzialalnoscPit36L);
    // The same copies the return counts in its PIT/ZG box.
    for (engine::FormularzDane* zg : sections::WSZYSTKIEPITZG(*z, osoba, 2))
        DodajJakoZalacznik(QStringLiteral("zg36l"), zg, 2);
    if (z->nPit36LPitDS[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zds36l"), z->ZnajdzFormularz(osoba, QStringLiteral("PITDS"), 1, pit36l), 2);
    if (z->lPit36LPitZ[osoba])
        DodajJakoZalacznik(QStringLiteral("z36l"), z->ZnajdzFormularz(osoba, QStringLiteral("PITZ"), std::nullopt, pit36l), 2);
    if (z->nPit36LPitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo3x"), z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit36l));
    if (z->nPit36LPitMIT[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zmt36l"), z->ZnajdzFormularz(osoba, QStringLiteral("PITMIT"), 1, pit36l), 2);
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit36l);
    // ORD-ZU goes out only when ordZuMaUzasadnienie accepts the record tied to PIT36L.
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

const QList<QPair<QString, QString>>& EDeklaracjaPit36L::przestrzenie() const {
    return przestrzenieNazw();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit36L::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit36L>(oFD);
}

const EDeklaracjaNaglowek* EDeklaracjaPit36L::naglowekZeznania() const {
    // Null when the stored header is missing or is not the PIT-36L header.
    return dynamic_cast<const EDeklaracjaNaglowekPit36L*>(oNaglowek.get());
}

void registerPit36LEDeclaration(engine::FormRegistry& registry) {
    // The class name registered here is the one className returns.
    rejestrujEDeklaracje<EDeklaracjaPit36L>(registry, QStringLiteral("PIT36L"),
                                                     QStringLiteral("EDeklaracjaPit36L"));
}

} // namespace edeclaration
