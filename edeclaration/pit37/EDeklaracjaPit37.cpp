/*
 * Builds the PIT-37 e-declaration from one person's form record. Stworz opens the return's common
 * start, writes the body positions, adds the account block when an account number is filled, then
 * adds the annexes found in the set, and last records the computed tax amounts before the base
 * build finishes. The root namespaces reach the document through przestrzenie, and the header
 * comes from nowyNaglowek. registerPit37EDeclaration ties the class to the "PIT37" form.
 */
#include "edeclaration/pit37/EDeklaracjaPit37.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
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

// Tax-year data of the form: the schema host and the paths of the form's namespaces.
const QString kPit37Host = QStringLiteral("http://crd.gov.pl");

} // namespace

// Sets the two flags the base class reads for this return; the form record may be null here, as
// the default argument allows.
EDeklaracjaPit37::EDeklaracjaPit37(engine::FormularzDane* fd) : EDeklaracjaZeznania(fd) {
    lMoznaPodpisacEPUAP = true;
    lPoczta = false;
}

// Built once on first call, as a function-local static, and shared by every instance. The default
// namespace and "tns" carry the same URI.
const QList<QPair<QString, QString>>& EDeklaracjaPit37::przestrzenieNazw() {
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kPit37Host + QStringLiteral("/wzor/2020/01/15/9019/")},
        {QStringLiteral("xmlns:etd"),
         kPit37Host + QStringLiteral("/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kPit37Host + QStringLiteral("/wzor/2020/01/15/9019/")},
        {QStringLiteral("xmlns:z2k"), kPit37Host + QStringLiteral("/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/")},
        {QStringLiteral("xmlns:zd"), kPit37Host + QStringLiteral("/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITD/")},
        {QStringLiteral("xmlns:zo3x"),
         kPit37Host + QStringLiteral("/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITO3X/")},
        {QStringLiteral("xmlns:zzu"), kPit37Host + QStringLiteral("/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/")},
    };
    return ns;
}

EDeklaracja& EDeklaracjaPit37::Stworz() {
    // The form record must be set before Stworz runs: it is dereferenced without a check.
    engine::FormularzDane& fd = *oFD;
    // Opens the return's common start before any body position is added, so the body follows it.
    StworzPoczatekZeznania();

    DodajPozycjeWybor4(QStringLiteral("P_6"), fd.W(6));
    DodajPozycjeWybor(QStringLiteral("P_7"), fd.W(7));
    DodajPozycjeWybor(QStringLiteral("P_8"), fd.W(8));
    DodajPozycjeWybor(QStringLiteral("P_11"), fd.WSub(11, 1));
    DodajKwoty2(36, 39);
    // A return of one person keeps a spouse's column from a joint settlement aside: it does
    // not go out.
    const engine::FormularzZestawienie* zestaw = fd.Zestawienie();
    // Joint only when the set exists and its filer count is exactly 2; with no set, or any other
    // count, the loop writes the taxpayer's column alone.
    const bool wspolnie = zestaw && zestaw->nSklada == 2;
    // Offset 33 maps each of the taxpayer's positions to the spouse's: 40 becomes 73, 57 becomes
    // 90 and 69 becomes 102.
    for (int off : {0, 33}) {
        if (off != 0 && !wspolnie) break;
        DodajKwoty2222C22(40 + off);
        DodajKwoty22C(47 + off);
        DodajKwoty2222C22(50 + off);
        DodajKwoty2222C22(57 + off);
        DodajKwoty2222C(64 + off);
        // The taxpayer's totals row always goes out, the spouse's only when it holds an amount.
        DodajKwoty222C(69 + off, off == 0);
    }
    DodajKwotySkladki(106);
    DodajKwotySkladki(107);
    DodajKwoty2(108, 110);
    DodajKwoty2(111, 111, true);
    DodajKwoty2(112);
    DodajKwotyC(113, 113, true);
    DodajKwoty2(114, 114, true);
    DodajKwoty2(115);
    DodajKwotySkladki(116);
    DodajKwotySkladki(117);
    DodajKwoty2(118, 121);
    DodajKwotyC(122, 122, true);
    DodajJednaKwoteCZ(123, 124);
    // 127 goes out before 126 here: these four positions are written in this order, not by number.
    for (int n : {125, 127, 126, 128})
        DodajKwoty2(n);
    DodajKwoty2(129, 129, true);
    DodajKwoty2(130, 130, true);
    DodajKwoty2(131);
    DodajOPP(132);
    DodajPozycje(QStringLiteral("P_136"), fd.PoleWszystkie(136));
    DodajPozycjeWybor(QStringLiteral("P_137"), fd.W(137));
    DodajPozycjeNaturalna(QStringLiteral("P_138"), fd.W(138));
    DodajPozycjeWybor(QStringLiteral("P_139"), fd.W(139));
    DodajPozycjeWybor(QStringLiteral("P_140"), fd.W(140));
    DodajPozycjeWybor2(QStringLiteral("P_141"), fd.W(141));
    DodajPozycjeWybor3(QStringLiteral("P_142"), fd.W(142));
    DodajPozycje(QStringLiteral("P_143"), fd.PoleWszystkie(143));
    // The account block goes out only when part 1 of position 147 holds something besides blanks;
    // both parts of 148 follow either way.
    if (!suite::trimBlanks(fd.Pole(147, 1)).isEmpty()) dodajRachunek();
    DodajPozycjeWybor(QStringLiteral("P_148_1"), fd.WSub(148, 1));
    DodajPozycjeWybor(QStringLiteral("P_148_2"), fd.WSub(148, 2));

    // Annexes come after every body position of the return.
    dodajZalaczniki();

    // The computed tax is always recorded. The amount due (123) and the overpayment (124) are
    // recorded only when positive, so a zero one leaves its field untouched.
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(122), 2);
    if (fd.W(123) > Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(123), 2);
    if (fd.W(124) > Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(124), 2);
    // The base build finishes the document from everything added above.
    return EDeklaracja::Stworz();
}

// Writes the account block. The country code (146) goes out only when filled, through
// PrzygotujKodKraju, and the account number goes out last, through numerRachunku.
void EDeklaracjaPit37::dodajRachunek() {
    engine::FormularzDane& fd = *oFD;
    DodajPozycjeWybor(QStringLiteral("P_144_1"), fd.WSub(144, 1));
    DodajPozycjeWybor(QStringLiteral("P_144_2"), fd.WSub(144, 2));
    DodajTekst(145);
    if (!suite::trimBlanks(fd.Pole(146)).isEmpty())
        DodajPozycje(QStringLiteral("P_146A"), PrzygotujKodKraju(fd.Pole(146)));
    DodajPozycje(QStringLiteral("P_147_2"), fd.Pole(147, 2));
    DodajPozycje(QStringLiteral("P_147_1"), numerRachunku(fd.Pole(147, 1)), true);
}

void EDeklaracjaPit37::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // A form with no filer index is treated as person 1.
    const int osoba = fd.nSklada.value_or(1);
    // The PIT/O copy 1 attached to PIT37 goes out only when the set counts one or more for this
    // person.
    if (z->nPit37PitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo3x"),
                           z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, QStringLiteral("PIT37")));
    // PIT/D goes out once, with the return it is attached to: a joint PIT-37 carries it only
    // when it is attached to PIT-37, whichever spouse it belongs to.
    if (z->lPitD && z->nPitDGdzie == 3 && (z->nSklada == 2 || z->nPitDKogo == osoba)) {
        // PIT-2K follows only when PIT/D was attached; both are looked up under person 1, whatever
        // osoba is.
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    // ORD-ZU goes out only when ordZuMaUzasadnienie accepts the copy found for this person and
    // return.
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT37"));
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

const QList<QPair<QString, QString>>& EDeklaracjaPit37::przestrzenie() const {
    return przestrzenieNazw();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit37::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit37>(oFD);
}

const EDeklaracjaNaglowek* EDeklaracjaPit37::naglowekZeznania() const {
    // Null when there is no header or it is of another class.
    return dynamic_cast<const EDeklaracjaNaglowekPit37*>(oNaglowek.get());
}

// Ties the "PIT37" form to this class, and the class name to the reader of saved sets.
void registerPit37EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit37>(registry, QStringLiteral("PIT37"),
                                                    QStringLiteral("EDeklaracjaPit37"));
}

} // namespace edeclaration
