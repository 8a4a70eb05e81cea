/*
 * Produces the 2019 PIT-36L e-declaration. `przestrzenie` lists the XML namespaces, and `pozycje`
 * writes the return's positions into the body in call order. `zalaczniki` appends the annexes
 * found in the person's set. `kEDeklaracjaPit36L2019` ties these to the header data and to
 * positions 51, 119 and 120. The constructor builds the document from that descriptor, and
 * `registerPit36LEDeclaration` registers the class for PIT36L.
 */
#include "returns/pit36l/2019/edeclaration/EDeklaracjaPit36LRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/KopiePitZG.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;

namespace {

const QString kWzor = QStringLiteral("http://crd.gov.pl/wzor/2020/01/15/9021/");

// Built once on first call. The default and `tns` prefixes share the form's template namespace,
// and the other prefixes point to the annex and shared-type schemas.
const QList<QPair<QString, QString>>& przestrzenie() {
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kWzor},
        {QStringLiteral("xmlns:czmt"), schematMF("2018/11/30/eD/SPRMT/")},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kWzor},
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

void pozycje(EDeklaracjaWspolne& e, const engine::FormularzDane& fd) {
    e.DodajPozycje(QStringLiteral("P_7"), e.rodzajKorekty(7));
    e.DodajPozycjeWybor(QStringLiteral("P_11"), fd.W(11));
    // 12 and its year 12A are written only when 12's first sub-field is non-zero. Otherwise both
    // are left out.
    if (!fd.WSub(12, 1).isZero()) {
        e.DodajPozycjeWybor(QStringLiteral("P_12"), fd.WSub(12, 1));
        e.DodajPozycjeRok(QStringLiteral("P_12A"), fd.WSub(12, 2), true);
    }
    // 13 to 19 are written as choices.
    for (int n = 13; n <= 19; ++n)
        e.DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    // Income rows: the amounts are never negative here.
    e.DodajKwoty2222CNieujemne(20);
    e.DodajKwoty2222CNieujemne(25);
    e.DodajKwoty2(30);
    // 31 and 32 go out together, and only when 32 is non-zero or 31 holds text. `trimBlanks`
    // strips the description first.
    if (!fd.W(32).isZero() || !bezTresci(fd.Pole(31))) {
        e.DodajPozycje(QStringLiteral("P_31"), suite::trimBlanks(fd.Pole(31)), true);
        e.DodajKwoty2(32, 32, true);
    }
    e.DodajKwotySkladki(33, 34);
    e.DodajKwoty2(35, 45);
    e.DodajKwoty2(46, 46, true);
    e.DodajKwotyC(47, 47, true);
    e.DodajKwoty2(48, 48, true);
    e.DodajKwoty2(49, 50);
    e.DodajKwoty2(51, 51, true);
    e.DodajKwotySkladki(52, 53);
    e.DodajKwoty2(54);
    e.DodajKwoty2(55, 55, true);
    e.DodajKwotyC(56, 56, true);
    e.DodajKwotyC(57);
    e.DodajJednaKwoteCZ(58, 59);
    // Monthly blocks start at 60 and 84, the same starts as `miesiaceI` and `miesiaceII` in the
    // 2019 table.
    dodajMiesiacePit36L(e, fd, 60, 6, 6);
    dodajMiesiacePit36L(e, fd, 84, 7, 7);
    e.DodajKwotyC(112, 113);
    e.DodajKwoty2(114, 117);
    e.DodajKwotyC(118);
    e.DodajJednaKwote2Z(119, 120);
    e.DodajKwotyCWszystkie(121, 132);
    e.DodajKwotyCWszystkie(133, 144);
    e.DodajKwoty2(145);
    e.DodajOPP(146);
    e.DodajPozycje(QStringLiteral("P_150"), fd.PoleWszystkie(150));
    // Only whether PIT/B annexes exist is written: a count of 3 gives 1, and 0 gives 0.
    e.DodajPozycjeNaturalna(QStringLiteral("P_151"), fd.W(151) > Decimal(0) ? Decimal(1) : Decimal(0));
    // The calls go 154, 153, 152. The body receives them in this order.
    e.DodajPozycjeWybor(QStringLiteral("P_154"), fd.W(154));
    e.DodajPozycjeNaturalna(QStringLiteral("P_153"), fd.W(153));
    e.DodajPozycjeWybor(QStringLiteral("P_152"), fd.W(152));
    for (int n = 155; n <= 158; ++n)
        e.DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    e.DodajPozycjeNaturalna(QStringLiteral("P_159"), fd.W(159));
    e.DodajPozycjeWybor(QStringLiteral("P_160"), fd.W(160));
    e.DodajPozycjeNaturalna(QStringLiteral("P_161"), fd.W(161));
    // Gated on the account number: the holder is filled only when others share the account.
    if (!bezTresci(fd.Pole(164, 1))) {
        e.DodajPozycje(QStringLiteral("P_162"), fd.PoleWszystkie(162));
        e.DodajRachunekBanku(163, 164);
    }
    e.DodajPozycjeWybor(QStringLiteral("P_165"), fd.W(165));
}

// Adds the annexes for `osoba`: business annexes first, then each PIT/ZG copy, PIT/DS, PIT/Z,
// PIT/O and PIT/MIT. ORD-ZU comes last.
void zalaczniki(EDeklaracjaWspolne& e, engine::FormularzZestawienie& zz, int osoba) {
    engine::FormularzZestawienie* z = &zz;
    const QString pit36l = QStringLiteral("PIT36L");
    dodajZalacznikiDzialalnosci(e, {osoba}, kDzialalnoscPit36L);
    // The same copies the return counts in its PIT/ZG box.
    for (engine::FormularzDane* zg : sections::WSZYSTKIEPITZG(*z, osoba, 2))
        e.DodajJakoZalacznik(QStringLiteral("zg36l"), zg, 2);
    // Each single annex is looked up only when the set's count or flag for this person says it
    // exists. PIT/Z and ORD-ZU are searched with no copy number.
    if (z->nPit36LPitDS[osoba] > 0)
        e.DodajJakoZalacznik(QStringLiteral("zds36l"),
                             z->ZnajdzFormularz(osoba, QStringLiteral("PITDS"), 1, pit36l), 2);
    if (z->lPit36LPitZ[osoba])
        e.DodajJakoZalacznik(QStringLiteral("z36l"),
                             z->ZnajdzFormularz(osoba, QStringLiteral("PITZ"), std::nullopt, pit36l), 2);
    if (z->nPit36LPitO[osoba] > 0)
        e.DodajJakoZalacznik(QStringLiteral("zo3x"),
                             z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit36l));
    if (z->nPit36LPitMIT[osoba] > 0)
        e.DodajJakoZalacznik(QStringLiteral("zmt36l"),
                             z->ZnajdzFormularz(osoba, QStringLiteral("PITMIT"), 1, pit36l), 2);
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit36l);
    // ORD-ZU is attached only when it carries a justification.
    if (ordZuMaUzasadnienie(ordzu)) e.DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

} // namespace

// `podatek` 51, `doZaplaty` 119 and `nadplata` 120 are record positions of the 2019 layout.
const OpisEDeklaracjiPit36L kEDeklaracjaPit36L2019{
    .klasa = "EDeklaracjaPit36L",
    .naglowek = {"PIT-36L", "PIT36L (16)", "1-0E", "16", "PPL", 6, 4, 5, 2},
    .przestrzenie = przestrzenie,
    .pozycje = pozycje,
    .zalaczniki = zalaczniki,
    .podatek = 51,
    .doZaplaty = 119,
    .nadplata = 120,
};

// The body's own class is the 2019 document.
EDeklaracjaPit36L::EDeklaracjaPit36L(engine::FormularzDane* fd)
    : EDeklaracjaPit36L(fd, kEDeklaracjaPit36L2019) {}

// Registers the class under the PIT36L form and the name "EDeklaracjaPit36L", the same name as the
// descriptor's `klasa`.
void registerPit36LEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit36L>(registry, QStringLiteral("PIT36L"),
                                            QStringLiteral("EDeklaracjaPit36L"));
}

} // namespace edeclaration
