/*
 * Turns one PIT-28 form record into the e-declaration document. Stworz writes the return's header
 * and subject, then the positions in call order through the table-driven DodajWiersz runs and the
 * inherited adders, then the annexes found in the set. It records the tax amounts and ends in
 * EDeklaracja::Stworz. The root namespaces come from one function-local list shared by
 * przestrzenieNazw and przestrzenie. The header class and the registration under "PIT28" tie the
 * document to this form.
 */
#include "edeclaration/pit28/EDeklaracjaPit28.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/NumberText.h"
#include "suite/Text.h"

namespace edeclaration {

using suite::Decimal;

namespace {

// The form's own namespace; the list below gives it to both the default prefix and "tns".
const QString kPit28Wzor = QStringLiteral("http://crd.gov.pl/wzor/2020/01/09/8995/");

} // namespace

EDeklaracjaPit28::EDeklaracjaPit28(engine::FormularzDane* fd) : EDeklaracjaZeznania(fd) {
    lMoznaPodpisacEPUAP = true;
    lPoczta = false;
}

const QList<QPair<QString, QString>>& EDeklaracjaPit28::przestrzenieNazw() {
    // Built once, on the first call, and returned by reference. The list keeps its entries in the
    // order shown.
    static const QList<QPair<QString, QString>> ns{
        {QStringLiteral("xmlns"), kPit28Wzor},
        {QStringLiteral("xmlns:czmt"), schematMF("2018/11/30/eD/SPRMT/")},
        {QStringLiteral("xmlns:etd"), schematMF("2018/08/24/eD/DefinicjeTypy/")},
        {QStringLiteral("xmlns:tns"), kPit28Wzor},
        {QStringLiteral("xmlns:z28b"), schematMF("2020/01/03/eD/PIT28B/")},
        {QStringLiteral("xmlns:z2k"), schematMF("2018/11/30/eD/PIT2K/")},
        {QStringLiteral("xmlns:zd"), schematMF("2019/12/19/eD/PITD/")},
        {QStringLiteral("xmlns:zo28"), schematMF("2020/01/03/eD/PITO28/")},
        {QStringLiteral("xmlns:zzu"), schematMF("2018/08/24/eD/ORDZU/")},
    };
    return ns;
}

// A run covers cells pierwsza to pierwsza+komorek-1, and each is written through the row's single
// adder. Cell k is required when k is the row's zawszeWymagana, or when `wymagane` is set and the
// row has such a cell at all, so a row with -1 is never required. Example: kKwoty2z7 at 36 with
// wymagane covers 36 and 37. Cell 37 is index 1, its own required cell, and 36 is required through
// `wymagane`.
void EDeklaracjaPit28::DodajWiersz(const WierszPit28& wiersz, int pierwsza, bool wymagane) {
    const engine::FormularzDane& fd = *oFD;
    if (wiersz.pomijajZerowy) {
        bool cos = false;
        // The scan stops at the first non-zero cell. When every cell is zero, a row that skips
        // zeros writes nothing, even its required cell.
        for (int k = 0; k < wiersz.komorek && !cos; ++k)
            cos = !fd.W(pierwsza + k).isZero();
        if (!cos) return;
    }
    for (int k = 0; k < wiersz.komorek; ++k) {
        const int n = pierwsza + k;
        const bool obowiazkowe = k == wiersz.zawszeWymagana || (wymagane && wiersz.zawszeWymagana >= 0);
        switch (wiersz.dodawanie) {
        case WierszPit28::Dodawanie::Kwota2Nieujemna:
            DodajPozycjeKwote2Nieujemna(nazwaPozycji(n), fd.W(n), obowiazkowe);
            break;
        case WierszPit28::Dodawanie::Procent:
            DodajPozycjeProcent(nazwaPozycji(n), fd.W(n), obowiazkowe);
            break;
        case WierszPit28::Dodawanie::KwotaCNieujemna:
            DodajPozycjeKwoteCNieujemna(nazwaPozycji(n), fd.W(n), obowiazkowe);
            break;
        }
    }
}

// Every run here follows on from the one before. kKwoty7 at 19 covers 19–25 and at 26 covers
// 26–32, kKwoty3z7 covers 33–35, kKwoty2z7 covers 36–37, kKwoty9 covers 38–46 and 47–55, and
// kProcenty8 covers 56–63 and 64–71.
EDeklaracja& EDeklaracjaPit28::Stworz() {
    engine::FormularzDane& fd = *oFD;
    StworzNaglowekZeznania();
    StworzPodmiot();

    // The kind of correction, for a correction only.
    if (fd.Pole(6, 1) == QLatin1String("2")) DodajPozycje(QStringLiteral("P_6A"), rodzajKorekty(6, 2));
    DodajWiersz(kKwoty7, 19);
    DodajWiersz(kKwoty7, 26);
    DodajWiersz(kKwoty3z7, 33);
    DodajWiersz(kKwoty2z7, 36, true);
    DodajWiersz(kKwoty9, 38);
    DodajWiersz(kKwoty9, 47);
    DodajWiersz(kProcenty8, 56);
    DodajWiersz(kProcenty8, 64);
    // The sum of all sixteen percentage cells written by the two kProcenty8 runs (56–71) goes out
    // as P_UDZ.
    Decimal udzialy;
    for (int n = 56; n <= 71; ++n)
        udzialy += fd.W(n);
    DodajPozycjeProcent(QStringLiteral("P_UDZ"), udzialy);
    DodajKwoty2(72, 75);
    DodajKwoty2(76, 76, true);
    DodajKwoty2(77, 80);
    DodajKwoty2(81, 89);
    DodajKwotyC(90, 98);
    DodajKwotyC(99, 99, true);
    DodajKwoty2(100, 108);
    DodajKwoty2(109, 109, true);
    DodajKwoty2(110, 111);
    DodajKwoty2(112, 112, true);
    // Positions 113 and 114 go out only together, when CzyJestJakasKwota reports an amount in
    // either; 113 is then required.
    if (CzyJestJakasKwota(113, 114)) {
        DodajKwoty2(113, 113, true);
        DodajKwoty2(114);
    }
    DodajKwoty2(115);
    DodajKwoty2(116, 116, true);
    DodajKwoty2(117);
    DodajKwotyC(118, 118, true);
    // The year in 119 and the amount in 120 go out as a required pair, or not at all.
    if (CzyJestJakasKwota(119, 120)) {
        DodajPozycjeRok(QStringLiteral("P_119"), fd.W(119), true);
        DodajPozycjeKwoteCNieujemna(QStringLiteral("P_120"), fd.W(120), true);
    }
    DodajPozycjeWybor3(QStringLiteral("P_121"), fd.W(121));
    DodajPozycjeKwoteCNieujemna(QStringLiteral("P_122"), fd.W(122));
    // With an amount in 123 or 124 the pair goes through DodajJednaKwoteCZ; otherwise P_123 alone
    // is written as required.
    if (CzyJestJakasKwota(123, 124))
        DodajJednaKwoteCZ(123, 124);
    else
        DodajPozycjeKwoteCNieujemna(QStringLiteral("P_123"), fd.W(123), true);
    // kKwotyRoku covers 125–137, with 136 (index 11) as its required cell. The whole run is
    // dropped when all thirteen are zero, and DodajOPP starts right after it at 138.
    DodajWiersz(kKwotyRoku, 125);
    DodajOPP(138);
    DodajPozycje(QStringLiteral("P_142"), fd.PoleWszystkie(142));
    for (int n : {143, 144, 145})
        DodajPozycjeWybor(nazwaPozycji(n), fd.W(n));
    DodajPozycjeWybor2(QStringLiteral("P_147"), fd.W(147));
    DodajPozycjeWybor3(QStringLiteral("P_148"), fd.W(148));
    DodajPozycje(QStringLiteral("P_149"), fd.PoleWszystkie(149));
    DodajPozycjeNaturalna(QStringLiteral("P_146"), fd.W(146));
    DodajPozycjeNaturalna(QStringLiteral("P_150"), fd.W(150));
    DodajPozycjeWybor(QStringLiteral("P_151"), fd.W(151));
    DodajPozycjeWybor(QStringLiteral("P_152_1"), fd.WSub(152, 1));
    DodajPozycjeWybor(QStringLiteral("P_152_2"), fd.WSub(152, 2));
    // The bank part is written only when the first part of field 155 has content.
    if (!bezTresci(fd.Pole(155, 1))) dodajRachunek();

    dodajZalaczniki();

    // The tax in 118 is always recorded. The amounts from 123 and 124 are assigned only when
    // positive, so a zero or negative value leaves those members as they were.
    cWyliczonyPodatek = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(118), 2);
    if (fd.W(123) > Decimal(0)) cKwotaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(123), 2);
    if (fd.W(124) > Decimal(0)) cNadwyzkaPodatku = engine::MAGICZNALICZBAWYSWIETLANIA(fd.W(124), 2);
    return EDeklaracja::Stworz();
}

// Part R: the holder, the bank's country as a code, the SWIFT code before the account number.
void EDeklaracjaPit28::dodajRachunek() {
    const engine::FormularzDane& fd = *oFD;
    // The holder's text from field 153, then the bank and account through DodajRachunekBanku over
    // 154 and 155.
    DodajPozycje(QStringLiteral("P_153"), fd.Pole(153));
    DodajRachunekBanku(154, 155);
}

void EDeklaracjaPit28::dodajZalaczniki() {
    const engine::FormularzDane& fd = *oFD;
    engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without a set there is nothing to look annexes up in, so none are attached.
    if (!z) return;
    // A record with no nSklada is treated as person 1.
    const int osoba = fd.nSklada.value_or(1);
    const QString pit28 = QStringLiteral("PIT28");
    // Only the first PIT/O copy tied to PIT28 is attached, and only when the set counts one for
    // this person.
    if (z->nPit28PitO[osoba] > 0)
        DodajJakoZalacznik(QStringLiteral("zo28"), z->ZnajdzFormularz(osoba, QStringLiteral("PITO"), 1, pit28));
    // PIT/D goes out once, with the return it is attached to, whatever the settlement mode.
    if (z->lPitD && z->nPitDGdzie == 1 && z->nPitDKogo == osoba) {
        // PIT/D and PIT-2K are looked up under person 1 whatever `osoba` is. PIT-2K is attached
        // only when the PIT/D attach succeeds.
        if (DodajJakoZalacznik(QStringLiteral("zd"), z->ZnajdzFormularz(1, QStringLiteral("PITD"))))
            DodajJakoZalacznik(QStringLiteral("z2k"), z->ZnajdzFormularz(1, QStringLiteral("PIT2K")));
    }
    // Copies are numbered from 1; a count of zero attaches none.
    for (int kopia = 1; kopia <= z->nPit28Pit28B[osoba]; ++kopia)
        DodajJakoZalacznik(QStringLiteral("z28b"), z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), kopia));
    engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, pit28);
    // ORD-ZU goes out only when ordZuMaUzasadnienie accepts the found record.
    if (ordZuMaUzasadnienie(ordzu)) DodajJakoZalacznik(QStringLiteral("zzu"), ordzu);
}

const QList<QPair<QString, QString>>& EDeklaracjaPit28::przestrzenie() const {
    return przestrzenieNazw();
}

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPit28::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPit28>(oFD);
}

const EDeklaracjaNaglowek* EDeklaracjaPit28::naglowekZeznania() const {
    // Null when the stored header is missing or is not the PIT-28 header.
    return dynamic_cast<const EDeklaracjaNaglowekPit28*>(oNaglowek.get());
}

void registerPit28EDeclaration(engine::FormRegistry& registry) {
    // The class name registered here is the one className returns.
    rejestrujEDeklaracje<EDeklaracjaPit28>(registry, QStringLiteral("PIT28"),
                                                    QStringLiteral("EDeklaracjaPit28"));
}

} // namespace edeclaration
