/*
 * Builds the 2018 PIT-36L e-declaration. przestrzenie names the document's schema namespaces,
 * pozycje writes the return's positions from the form data in the schema's order, and zalaczniki
 * appends each person's attached forms. kEDeklaracjaPit36L ties these together with the header and
 * the tax, payable and overpayment positions. Registration installs EDeklaracjaPit36L2018 for
 * "PIT36L" under the description's class name.
 */
#include "returns/pit36l/2018/edeclaration/EDeklaracjaPit36LRok.h"

#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/KopiePitZG.h"
#include "suite/Text.h"

namespace pit36l::rok2018 {

namespace {

using edeclaration::EDeklaracjaWspolne;
using edeclaration::nazwaPozycji;
using suite::Decimal;

// The form's own namespace. It serves as both the default xmlns and the tns prefix.
const QString kWzor = QStringLiteral("http://crd.gov.pl/wzor/2018/12/10/6351/");

const QList<QPair<QString, QString>>& przestrzenie() {
    using edeclaration::schematMF;
    // Built once, on the first call; every later call returns the same list by reference.
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kWzor},
        {QStringLiteral("xmlns:czmt"), schematMF("2018/11/30/eD/SPRMT/")},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kWzor},
        {QStringLiteral("xmlns:zb36l"), schematMF("2018/11/30/eD/PITB36L/")},
        {QStringLiteral("xmlns:zbr36l"), schematMF("2018/11/30/eD/PITBR36L/")},
        {QStringLiteral("xmlns:zds36l"), schematMF("2018/11/30/eD/PITDS36L/")},
        {QStringLiteral("xmlns:zg36l"), schematMF("2018/11/30/eD/PITZG36L/")},
        {QStringLiteral("xmlns:zmt36l"), schematMF("2018/11/30/eD/PITMIT36L/")},
        {QStringLiteral("xmlns:z36l"), schematMF("2018/11/30/eD/PITZ36L/")},
        {QStringLiteral("xmlns:zzu"), schematMF("2018/08/24/eD/ORDZU/")},
    };
    return ns;
}

// One income-source row from `n`: nothing when all five are 0; else revenue, costs and income
// required, the loss when not 0, the advance due in whole złoty, none of them negative.
void dodajZrodlo(EDeklaracjaWspolne& e, const engine::FormularzDane& fd, int n) {
    // Example for n = 13: 13, 14 and 15 are sent with the flag true, 16 with false, and 17 through
    // the whole-złoty variant.
    if (!e.CzyJestJakasKwota(n, n + 4)) return;
    for (int k = n; k <= n + 3; ++k)
        e.DodajPozycjeKwote2Nieujemna(nazwaPozycji(k), fd.W(k), k < n + 3);
    e.DodajPozycjeKwoteCNieujemna(nazwaPozycji(n + 4), fd.W(n + 4), true);
}

void pozycje(EDeklaracjaWspolne& e, const engine::FormularzDane& fd) {
    // Mark 10 is sent in every case, unlike 11.
    e.DodajPozycjeWybor(QStringLiteral("P_10"), fd.W(10));
    // A year typed while 11 is not ticked does not go out.
    if (!fd.W(11).isZero()) {
        e.DodajPozycjeWybor(QStringLiteral("P_11"), fd.W(11));
        e.DodajPozycjeRok(QStringLiteral("P_12_1"), fd.WSub(12, 1), true);
    }
    // Item 11a is sub-field 2 of position 11 and is sent whether or not 11 is ticked.
    e.DodajPozycjeWybor(QStringLiteral("P_11A"), fd.WSub(11, 2));
    // The business row (13 to 17) and the special agricultural sections row (18 to 22), as in the
    // table's dzialalnosc and dzialySpecjalne.
    dodajZrodlo(e, fd, 13);
    dodajZrodlo(e, fd, 18);
    e.DodajKwoty2(23);
    // Position 24 is the text naming the sources of past losses, and 25 is their amount. Both go
    // out together when either the amount is non-zero or the text has content.
    if (!fd.W(25).isZero() || !edeclaration::bezTresci(fd.Pole(24))) {
        e.DodajPozycje(QStringLiteral("P_24"), suite::trimBlanks(fd.Pole(24)), true);
        e.DodajKwoty2(25, 25, true);
    }
    // The document has no element for the deceased entrepreneur's loss: the user is told that
    // the base is lower than the amounts sent show.
    if (!fd.W(26).isZero())
        e.DodajUwage(
            QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę (poz. 26 PIT-36L) obniża podstawę opodatkowania, ale nie jest przesyłana w e-deklaracji."));
    e.DodajKwotySkladki(27, 28);
    e.DodajKwoty2(29, 40);
    // Ranges passed true are the required ones, sent even at zero, just as dodajZrodlo does for
    // revenue, costs and income.
    e.DodajKwoty2(41, 41, true);
    e.DodajKwotyC(42, 42, true);
    e.DodajKwoty2(43, 43, true);
    // The C variants send whole złoty, so 44 and 45 go without grosze, while 43 and 46 around them
    // keep two decimals.
    e.DodajKwotyC(44, 45);
    e.DodajKwoty2(46, 46, true);
    e.DodajKwotySkladki(47, 48);
    e.DodajKwoty2(49, 50);
    e.DodajKwoty2(51, 51, true);
    e.DodajKwotyC(52, 52, true);
    e.DodajKwotyC(53);
    e.DodajJednaKwote2Z(54, 55);
    // The two monthly blocks start at the table's miesiaceI (56) and miesiaceII (80).
    edeclaration::dodajMiesiacePit36L(e, fd, 56, 6, 6);
    edeclaration::dodajMiesiacePit36L(e, fd, 80, 7, 7);
    e.DodajKwotyC(108, 109);
    e.DodajKwoty2(110, 113);
    e.DodajJednaKwote2Z(114, 115);
    e.DodajKwotyCWszystkie(116, 139);
    e.DodajKwoty2(140);
    // 141 is the organisation position; 142 and 143 are the table's 1% amount and purpose.
    e.DodajOPP(141);
    e.DodajTekst(145);
    // Attachment counts (146 PIT/B, 148 PIT/ZG) go out as natural numbers, and the presence marks
    // (147, 149, 150, 152) as choices.
    e.DodajPozycjeNaturalna(QStringLiteral("P_146"), fd.W(146));
    // As the form's schema orders them: PIT/BR before PIT/Z.
    e.DodajPozycjeWybor(QStringLiteral("P_149"), fd.W(149));
    e.DodajPozycjeWybor(QStringLiteral("P_147"), fd.W(147));
    e.DodajPozycjeNaturalna(QStringLiteral("P_148"), fd.W(148));
    e.DodajPozycjeWybor(QStringLiteral("P_150"), fd.W(150));
    e.DodajPozycjeNaturalna(QStringLiteral("P_151"), fd.W(151));
    e.DodajPozycjeWybor(QStringLiteral("P_152"), fd.W(152));
    e.DodajPozycjeWybor(QStringLiteral("P_153"), fd.W(153));
}

// Attachments for person osoba. PIT/B goes through the 2018 parameter, which attaches every copy.
// PIT/Z is attached only when the summary flags it, and every PIT/ZG copy is attached. PIT/DS and
// PIT/MIT are attached only when their count is above 0. ORD-ZU is attached only when it carries a
// justification.
void zalaczniki(EDeklaracjaWspolne& e, engine::FormularzZestawienie& z, int osoba) {
    const QString pit36l = QStringLiteral("PIT36L");
    edeclaration::dodajZalacznikiDzialalnosci(e, {osoba}, edeclaration::kDzialalnoscPit36L_2018);
    if (z.lPit36LPitZ[osoba])
        e.DodajJakoZalacznik(QStringLiteral("z36l"), z.ZnajdzFormularz(osoba, QStringLiteral("PITZ"), std::nullopt, pit36l),
                             2);
    for (engine::FormularzDane* zg : sections::WSZYSTKIEPITZG(z, osoba, 2))
        e.DodajJakoZalacznik(QStringLiteral("zg36l"), zg, 2);
    if (z.nPit36LPitDS[osoba] > 0)
        e.DodajJakoZalacznik(QStringLiteral("zds36l"), z.ZnajdzFormularz(osoba, QStringLiteral("PITDS"), 1, pit36l), 2);
    if (z.nPit36LPitMIT[osoba] > 0)
        e.DodajJakoZalacznik(QStringLiteral("zmt36l"), z.ZnajdzFormularz(osoba, QStringLiteral("PITMIT"), 1, pit36l),
                             2);
    engine::FormularzDane* ordzu = z.ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit36l);
    if (edeclaration::ordZuMaUzasadnienie(ordzu)) e.DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

} // namespace

// The tax, payable and overpayment positions (52, 114, 115) are the same ones the 2018 table gives
// for podatekNalezny, doZaplaty and nadplata.
const edeclaration::OpisEDeklaracjiPit36L kEDeklaracjaPit36L{
    .klasa = "EDeklaracjaPit36L",
    .naglowek = {"PIT-36L", "PIT36L (15)", "1-0E", "15", "PPL", 6, 4, 5, 2},
    .przestrzenie = przestrzenie,
    .pozycje = pozycje,
    .zalaczniki = zalaczniki,
    .podatek = 52,
    .doZaplaty = 114,
    .nadplata = 115,
};

void registerPit36LEDeclaration_2018(engine::FormRegistry& registry) {
    // The class name is taken from the description, so the registered name and the one a stored
    // set is read back under cannot drift apart.
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPit36L2018>(registry, QStringLiteral("PIT36L"),
                                                              QString::fromLatin1(kEDeklaracjaPit36L.klasa));
}

} // namespace pit36l::rok2018
