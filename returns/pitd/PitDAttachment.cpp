/*
 * Keeps the set's single PIT/D attached to one main return and shows that choice on each return's
 * who, code and spouse positions. OBSLUZZMIANEPOLDOLACZENIAPITD turns an edit of the who or code
 * position into new values of nPitDKogo and nPitDGdzie, but only to a return kind the chosen
 * person actually files. A change of person goes through PITDBEDZIETERAZDOLACZONYDO, which also
 * swaps the record's application columns. OBSLUZZMIANEPOLDOLACZENIAFORMULARZA works the other way:
 * it writes the three positions from the set and locks the spouse sub-fields on the open form.
 */
#include "returns/pitd/PitDAttachment.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pitd/PitDRecord.h"
#include "suite/Dialogs.h"
#include "suite/Rounding.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <utility>

namespace pitd {

using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// The return's kind as the set's nPitDGdzie counts it.
int rodzajZeznania(const QString& kod) {
    if (kod == QLatin1String("PIT28")) return 1;
    if (kod == QLatin1String("PIT36")) return 2;
    if (kod == QLatin1String("PIT37")) return 3;
    // Any other form code gives 0, which sklada always treats as not filed.
    return 0;
}

// Kinds 1, 2 and 3 are PIT-28, PIT-36 and PIT-37; any other kind is false, including 0 from an
// unknown code.
bool sklada(const FormularzZestawienie& z, int osoba, int rodzaj) {
    switch (rodzaj) {
    case 1:
        return z.lPit28[osoba];
    case 2:
        return z.lPit36[osoba];
    case 3:
        return z.lPit37[osoba];
    default:
        return false;
    }
}

// The spouse position's sub-fields as their number lays them out: identifier, names, office.
QList<QString> podpolaMalzonka(const FormularzDane& fd, const FormularzZestawienie& z, int inna, int ile) {
    const QString id = sections::NIPLUBPESEL(fd, inna);
    const auto& dane = z.aDaneOsobowe[inna];
    const QString nazwisko = dane[3] + QLatin1Char(' ') + dane[4];
    const QString urzad = dane[2];
    // The layout follows the sub-field count. With 1, all three parts share one field, separated
    // by spaces. With 2, identifier and names share the first field and the office takes the
    // second. With 3 or more, each part gets its own field and the extras are blank; for example,
    // 4 gives {id, names, office, ""}.
    if (ile == 1) return {id + QLatin1Char(' ') + nazwisko + QLatin1Char(' ') + urzad};
    if (ile == 2) return {id + QLatin1Char(' ') + nazwisko, urzad};
    QList<QString> wynik{id, nazwisko, urzad};
    while (wynik.size() < ile)
        wynik.append(QString());
    return wynik;
}

void wpiszPodpola(FormularzDane& fd, int pozycja, const QList<QString>& teksty) {
    // Sub-fields are 1-based and each one is written. Texts beyond the list's end are blank, so an
    // empty list clears the whole position.
    for (int s = 1; s <= fd.LiczbaSubPol(pozycja); ++s)
        fd.TSub(pozycja, s, s <= teksty.size() ? teksty[s - 1] : QString());
}

// These are the column pairs N+3/N+4 and N+5/N+6 of the three blocks. For block 10 they are 13/14
// and 15/16, for block 20 they are 23/24 and 25/26, and for block 29 they are 32/33 and 34/35.
constexpr std::pair<int, int> kKolumnyWnioskow[] = {{13, 14}, {15, 16}, {23, 24}, {25, 26}, {32, 33}, {34, 35}};

} // namespace

bool OBSLUZZMIANEPOLDOLACZENIAPITD(FormularzDane& fd, int osoba, int zmieniona, int pozycjaCzyje, int pozycjaKod) {
    FormularzZestawienie* z = fd.Zestawienie();
    // Only edits of the who or code position count, and only when the set has a PIT/D and its
    // record exists.
    if (!z || (zmieniona != pozycjaCzyje && zmieniona != pozycjaKod) || !z->lPitD) return false;
    if (!rekordPitD(*z)) return false;
    // Persons are 1 and 2, so 3 - osoba is always the other one.
    const int inna = 3 - osoba;
    bool przeniesiono = false;
    if (zmieniona == pozycjaCzyje && z->nSklada == 3) {
        // "2", after trimming, hands the PIT/D to the other person; any other text, including
        // empty, keeps it with this return's person.
        const int nowa = suite::trimBlanks(fd.Pole(pozycjaCzyje)) == QLatin1String("2") ? inna : osoba;
        if (z->nPitDKogo != nowa) {
            int gdzie = 0;
            // The first kind the new person files wins, checked in the order PIT-28, PIT-36,
            // PIT-37. For example, someone filing PIT-36 and PIT-37 gets 2. If they file none of
            // these, nothing changes.
            for (int rodzaj : {1, 2, 3})
                if (gdzie == 0 && sklada(*z, nowa, rodzaj)) gdzie = rodzaj;
            if (gdzie == 0) return false;
            z->nPitDGdzie = gdzie;
            PITDBEDZIETERAZDOLACZONYDO(*z, nowa);
            przeniesiono = true;
        }
    }
    if (zmieniona == pozycjaKod) {
        // An empty or zero code means this return's own kind. A code the PIT/D's person doesn't
        // file, such as 5, leaves the set as it was.
        int kod = int(suite::numberValue(fd.Pole(pozycjaKod)).toInt());
        if (kod == 0) kod = rodzajZeznania(fd.cFormularz);
        if (sklada(*z, z->nPitDKogo, kod)) {
            z->nPitDGdzie = kod;
            przeniesiono = true;
        }
    }
    return przeniesiono;
}

void PITDBEDZIETERAZDOLACZONYDO(FormularzZestawienie& z, int osoba) {
    FormularzDane* pitd = rekordPitD(z);
    // Returning when the person is unchanged stops the column pairs from being swapped a second
    // time, which would hand amounts back to the wrong spouse.
    if (!pitd || z.nPitDKogo == osoba) return;
    z.nPitDKogo = osoba;
    // After the swap, the first column of each pair again belongs to the PIT/D's person.
    for (const auto& [pierwsza, druga] : kKolumnyWnioskow)
        pitd->ZamienZawartosc(pierwsza, druga);
}

void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(FormularzDane& fd, int osoba, int pozycjaCzyje, int pozycjaKod,
                                         int pozycjaMalzonka, bool otwarty) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // The set says there is a PIT/D but holds none: nothing to show or move.
    if (z->lPitD && !rekordPitD(*z)) return;
    const int inna = 3 - osoba;
    // The positions are filled only when the PIT/D goes elsewhere. For example, if this is a
    // PIT-37 (3) and nPitDGdzie is 2, the positions show who "1" and code "2".
    if (z->lPitD && (z->nPitDKogo == inna || z->nPitDGdzie != rodzajZeznania(fd.cFormularz))) {
        fd.T(pozycjaCzyje, z->nPitDKogo == osoba ? QStringLiteral("1") : QStringLiteral("2"));
        fd.T(pozycjaKod, QString::number(z->nPitDGdzie));
        // Only when the PIT/D goes to the spouse does the spouse position carry their identifier,
        // names and office, laid out for its sub-field count.
        if (z->nPitDKogo == inna)
            wpiszPodpola(fd, pozycjaMalzonka, podpolaMalzonka(fd, *z, inna, fd.LiczbaSubPol(pozycjaMalzonka)));
        else
            wpiszPodpola(fd, pozycjaMalzonka, {});
    } else {
        // The notice is shown only on the open form, when who is marked but code is empty, meaning
        // the PIT/D stays with this return. The positions are then cleared anyway.
        if (otwarty && !suite::trimBlanks(fd.Pole(pozycjaCzyje)).isEmpty() &&
            suite::trimBlanks(fd.Pole(pozycjaKod)).isEmpty())
            suite::POWIADOMIENIE(QStringLiteral("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone."));
        fd.T(pozycjaCzyje, QString());
        fd.T(pozycjaKod, QString());
        wpiszPodpola(fd, pozycjaMalzonka, {});
    }
    if (!otwarty) return;
    // The spouse sub-fields are set from the set, so they are made read-only. Without the editing
    // service this step is skipped.
    if (auto* edycja = z->registry().service<zeznania::EdycjaPolOtwartegoFormularza>())
        for (int s = 1; s <= fd.LiczbaSubPol(pozycjaMalzonka); ++s)
            if (const engine::FormularzDanePole* p = fd.Sub(pozycjaMalzonka, s))
                edycja->ustawEdytowalne(p->nStrona, p->nPole, false);
}

} // namespace pitd
