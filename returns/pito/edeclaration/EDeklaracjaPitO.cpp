/*
 * Builds the PIT/O annex of an e-declaration from the open copy's form data. The header writes the
 * PIT/O code, the variant's system code and the layout's form variant. The body writes this copy's
 * part B and part C positions in document order, using the year's UkladPitO to know where each
 * position stands. It then adds the donee and child rows gathered from every copy of the same
 * person on the same return. Stworz must fill the subjects and positions before it calls the base
 * Stworz, and StworzXML emits the result as an annex element.
 */
#include "returns/pito/edeclaration/EDeklaracjaPitO.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Text.h"
#include "suite/Value.h"

namespace edeclaration {

using engine::FormularzDane;
using suite::Decimal;

// A new form-code object replaces any earlier one on each call. The purpose field is marked not
// required before the base header builds itself from these members.
EDeklaracjaNaglowek& EDeklaracjaNaglowekPitO::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz(QStringLiteral("PIT/O"), QString::fromLatin1(wariant_.kodSystemowy), {}, {},
                           QStringLiteral("1-0E"));
    cWariantFormularza = QString::fromLatin1(wariant_.uklad->wariantFormularza);
    lCelZlozeniaWymagany = false;
    return EDeklaracjaNaglowek::Stworz();
}


std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitO::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPitO>(wariant_);
}

EDeklaracja& EDeklaracjaPitO::Stworz() {
    // Without form data only the base building runs, and no subjects or positions are written.
    if (!oFD) return EDeklaracja::Stworz();
    const FormularzDane& fd = *oFD;
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    StworzNaglowek();
    // The annex to PIT-36L names its filer by NIP, as the return does.
    const QString wybor = fd.cZalacznikDo == QStringLiteral("PIT36L") ? QStringLiteral("NIP") : QString();
    // The last argument is false when there is no set or when the set's nSklada is 1.
    StworzPodmioty({}, {}, true, wybor, {}, z && z->nSklada != 1);
    // Every copy of the person's series on this return, in the set's order.
    const QList<FormularzDane*> kopie =
        z ? z->WybierzWszystkie(fd.nSklada, QStringLiteral("PITO"), std::nullopt, fd.cZalacznikDo)
          : QList<FormularzDane*>{};

    // The calls below must keep this order, because each DodajKwoty2 range ends just before the
    // next block. With rodzajB = r, for example, amounts run from poObdarowanych to r - 1, and
    // rodzaj then writes r, r + 1 and r + 2. When there is no set, `kopie` is empty, so no donee
    // or child rows are written.
    const UkladPitO& u = *wariant_.uklad;
    DodajPozycjeWybor(QStringLiteral("P_4"), fd.W(4));
    DodajKwoty2(11, wariant_.ostatniaPierwszychKwot);
    obdarowani(kopie);
    DodajKwoty2(u.poObdarowanych, u.rodzajB - 1);
    rodzaj(u.rodzajB);
    // sumaBObowiazkowa decides whether the part B total is written even when it is zero.
    DodajKwoty2(u.sumaB, wariant_.ostatniaSumyB, u.sumaBObowiazkowa);
    // The range starts two past sumaB because the totals at sumaB and sumaB + 1 were written on
    // the line above.
    DodajKwoty2(u.sumaB + 2, u.liczbaDzieci - 1);
    ulgaNaDzieci(kopie);
    // ulgaNaDzieci has consumed liczbaDzieci to liczbaDzieci + 2, so the amounts resume three past
    // it.
    DodajKwoty2(u.liczbaDzieci + 3, u.rodzajC - 1);
    rodzaj(u.rodzajC);
    // The part C total is forced out; the spouse's total at sumaC + 1 goes through the
    // one-argument form.
    DodajKwoty2(u.sumaC, u.sumaC, true);
    DodajKwoty2(u.sumaC + 1);
    return EDeklaracja::Stworz();
}

// The other deduction or relief: its kind, all lines joined, and its two amounts, when any is
// given.
void EDeklaracjaPitO::rodzaj(int n) {
    const FormularzDane& fd = *oFD;
    // The line is skipped only when the kind's first line is blank and both amounts are zero. A
    // blank kind with an amount of 50 still writes the kind text and both amounts.
    if (bezTresci(fd.Pole(n, 1)) && fd.W(n + 1).isZero() && fd.W(n + 2).isZero()) return;
    DodajTekst(n, true);
    DodajKwoty2(n + 1, n + 2);
}

// Donee rows: any of name, country or the year's amounts makes a row; the country code comes
// from the country's name.
void EDeklaracjaPitO::obdarowani(const QList<FormularzDane*>& kopie) {
    // These two sub-fields of the layout decide whether a row exists, while the written amounts
    // come from sub-fields 4 and 5.
    const std::array<int, 2> kwoty = wariant_.uklad->kwotyObdarowanego;
    for (const FormularzDane* k : kopie) {
        // Each copy holds five donee positions, 50 to 54, and each filled one becomes its own P_D
        // container of type G.
        for (int n = 50; n < 55; ++n) {
            if (bezTresci(k->Pole(n, 1)) && bezTresci(k->Pole(n, 2)) && k->WSub(n, kwoty[0]).isZero() &&
                k->WSub(n, kwoty[1]).isZero())
                continue;
            DodajZbiornik(QStringLiteral("P_D")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            DodajPozycje(QStringLiteral("P_D1"), k->Pole(n, 1), true);
            DodajPozycje(QStringLiteral("P_D3"), PrzygotujKodKraju(k->Pole(n, 2)), true);
            DodajPozycjeKwote2Nieujemna(QStringLiteral("P_D4"), k->WSub(n, 4), true);
            DodajPozycjeKwote2Nieujemna(QStringLiteral("P_D5"), k->WSub(n, 5));
            ZamknijZbiornik();
        }
    }
}

// The child relief: the number of children, each spouse's relief beside the amount allotted
// by the set's child relief, and the child rows of the series.
void EDeklaracjaPitO::ulgaNaDzieci(const QList<FormularzDane*>& kopie) {
    const FormularzDane& fd = *oFD;
    const int d = wariant_.uklad->liczbaDzieci;
    // Nothing at all is written, not even the children rows, when all three child positions are
    // zero.
    if (fd.W(d).isZero() && fd.W(d + 1).isZero() && fd.W(d + 2).isZero()) return;
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    // Without nSklada the copy counts as person 1.
    const int osoba = fd.nSklada.value_or(1);
    // The allotted amount is element o - 1 of the array at index 5 of aDzieciUZ. It is zero when
    // there is no set, o is outside 1 to 2, the outer array has fewer than 6 elements, or the pair
    // is shorter than o. For example, with [300, 200] at index 5 and person 2, this person gets
    // 200 and the other person (3 - 2 = 1) gets 300.
    const auto przyznana = [z](int o) {
        if (!z || o < 1 || o > 2) return Decimal();
        const suite::Value::Array& uz = z->aDzieciUZ.toArray();
        if (uz.size() < 6) return Decimal();
        const suite::Value::Array& para = uz[5].toArray();
        return o <= para.size() ? para[o - 1].toNumber() : Decimal();
    };
    const QString p = nazwaPozycji(d);
    DodajPozycjeNaturalna(p, fd.W(d), true);
    // The first column appears when either the copy's own relief or the allotted amount is
    // non-zero.
    if (!fd.W(d + 1).isZero() || !przyznana(osoba).isZero()) {
        DodajPozycjeKwote2(p + u'A', przyznana(osoba), true);
        DodajKwoty2(d + 1, d + 1, true);
    }
    // The second column exists only in a two-filer set. The other person is 3 - osoba, which maps
    // 1 to 2 and 2 to 1.
    if (z && z->nSklada == 2 && (!fd.W(d + 2).isZero() || !przyznana(3 - osoba).isZero())) {
        DodajPozycjeKwote2(p + u'B', przyznana(3 - osoba), true);
        DodajKwoty2(d + 2, d + 2, true);
    }
    for (const FormularzDane* k : kopie) {
        // Each copy holds six child positions, 55 to 60 inclusive. A row counts when any of its
        // first four sub-fields has text.
        for (int n = 55; n <= 60; ++n) {
            if (bezTresci(k->Pole(n, 1)) && bezTresci(k->Pole(n, 2)) && bezTresci(k->Pole(n, 3)) && bezTresci(k->Pole(n, 4)))
                continue;
            DodajZbiornik(QStringLiteral("P_E")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            // A filled sub-field 1 stands alone; only when it is blank are sub-fields 2, 3 and the
            // prepared date from sub-field 4 written.
            if (!bezTresci(k->Pole(n, 1))) {
                DodajPozycje(QStringLiteral("P_E1"), k->Pole(n, 1), true);
            } else {
                DodajPozycje(QStringLiteral("P_E2"), k->Pole(n, 2), true);
                DodajPozycje(QStringLiteral("P_E3"), k->Pole(n, 3), true);
                DodajPozycje(QStringLiteral("P_E4"), PrzygotujDate(k->Pole(n, 4)), true);
            }
            // Each non-zero month count in sub-field 5 or 6 writes P_E5 or P_E6 with the text of
            // sub-field 7 or 8 as P_E7 or P_E8. For example, kol 1 pairs sub-field 6 with
            // sub-field 8.
            for (int kol = 0; kol < 2; ++kol) {
                if (k->WSub(n, 5 + kol).isZero()) continue;
                DodajPozycjeNaturalna(QStringLiteral("P_E") + QString::number(5 + kol), k->WSub(n, 5 + kol));
                DodajPozycje(QStringLiteral("P_E") + QString::number(7 + kol), k->Pole(n, 7 + kol), true);
            }
            // P_E9 is written as "1" in every child row that is emitted.
            DodajPozycje(QStringLiteral("P_E9"), QStringLiteral("1"), true);
            ZamknijZbiornik();
        }
    }
}

suite::xml::Element EDeklaracjaPitO::StworzXML(suite::xml::Element oRodzic) {
    // The annex is written under the element Zalacznik_PIT_O.
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_O"), {}, true, true);
}

} // namespace edeclaration
