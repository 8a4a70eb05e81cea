#include "returns/pitd/PitDCompute.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pitd/PitDPlacement.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pito/PitOFigures.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Value.h"

#include <array>

namespace pitd {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;
using zeznania::PoleDanychOsoby;

namespace {

// Identification A.1 (the PIT/D's person) and A.2 (the other person): identifier kind, NIP,
// PESEL, surname, first name, birth date.
constexpr std::array<PoleDanychOsoby, 6> kOsobaA1{{{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {4, 1, 3}, {5, 1, 4}, {6, 1, 8}}};
constexpr std::array<PoleDanychOsoby, 6> kOsobaA2{{{2, 1, 14}, {2, 2, 1}, {2, 3, 13}, {7, 1, 3}, {8, 1, 4}, {9, 1, 8}}};

constexpr int kDataA1 = 6, kDataA2 = 9;
constexpr int kOszczednosci = 27; // the savings deduction, capped by the year's limit

// Split between two parts of `suma`: the part typed (`wpisana`) is capped by the sum and the
// other takes the rest.
void podzial(FormularzDane& fd, int wpisana, int reszta, Decimal suma) {
    fd.Ogr(wpisana, suma);
    fd.P(reszta, suma - fd.W(wpisana));
}

// One side's application columns `pierwsza`, `pierwsza` + 1 from that side's part.
void kolumnyWniosku(FormularzDane& fd, int zmieniona, bool dotyczy, int kolumny, int pierwsza, Decimal czesc) {
    const int druga = pierwsza + 1;
    if (!dotyczy) {
        fd.P(pierwsza, 0);
        fd.P(druga, 0);
        return;
    }
    switch (kolumny) {
    case 1:
        fd.P(pierwsza, czesc);
        fd.P(druga, 0);
        break;
    case 2:
        fd.P(pierwsza, 0);
        fd.P(druga, czesc);
        break;
    case 3:
        if (zmieniona == pierwsza)
            podzial(fd, pierwsza, druga, czesc);
        else
            podzial(fd, druga, pierwsza, czesc);
        break;
    default:
        break;
    }
}

void przelicz(FormularzZestawienie& z, int osoba, const QString& kod) {
    FormularzDane* g = z.ZnajdzFormularz(osoba, kod);
    if (g && g != engine::session().oAktywnyFormularzDane) g->Oblicz();
}

} // namespace

void ObliczFormularzDanePITDOdliczenia(FormularzDane& fd, int zmieniona, bool aktywny28, bool aktywny3637,
                                       bool wniosek28, bool wniosek3637, int kolumny28, int kolumny3637, int N) {
    // A cap left by an earlier split (another total, another side) would cut the new figures.
    for (int n = N + 1; n <= N + 6; ++n)
        fd.Sub(n)->cOgraniczenie.clear();
    const Decimal suma = fd.W(N);
    if (aktywny28 && aktywny3637) {
        if (zmieniona == N + 1)
            podzial(fd, N + 1, N + 2, suma);
        else
            podzial(fd, N + 2, N + 1, suma);
    } else if (aktywny28) {
        fd.P(N + 1, suma);
        fd.P(N + 2, 0);
    } else {
        fd.P(N + 1, 0);
        fd.P(N + 2, suma);
    }
    kolumnyWniosku(fd, zmieniona, aktywny28 && wniosek28, kolumny28, N + 3, fd.W(N + 1));
    kolumnyWniosku(fd, zmieniona, aktywny3637 && wniosek3637, kolumny3637, N + 5, fd.W(N + 2));
}

QString limitOszczednosci(Decimal limit, const TabelaPitD& t) {
    QString tekst = suite::numberText(limit, 0);
    for (qsizetype i = tekst.size() - 3; i > 0; i -= 3)
        tekst.insert(i, QLatin1Char(t.separatorTysiecy));
    return tekst;
}

void ObliczFormularzDanePITD(FormularzDane& fd, int zmieniona, int sub, bool oblicz, const TabelaPitD& t) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    // A.1 is the PIT/D's person, so the "podatnik" columns and A.1 name the same one.
    const int K = z->nSklada == 1 ? 1 : fd.KtoSklada();
    const int S = z->nSklada == 1 ? 0 : 3 - K;
    const bool aktywny28 = AKTYWNYPITDDLAPIT28(*z), wniosek28 = WNIOSEKMALZONKOWPITDDLAPIT28(*z);
    const int kolumny28 = KTOWNIOSEKMALZONKOWPITDDLAPIT28(*z);
    const bool aktywny3637 = AKTYWNYPITDDLAPIT3637(*z), wniosek3637 = WNIOSEKMALZONKOWPITDDLAPIT3637(*z);
    const int kolumny3637 = KTOWNIOSEKMALZONKOWPITDDLAPIT3637(*z);

    const bool zFormularza = zmieniona >= 1 && zmieniona <= 29;
    if (zFormularza)
        z->cRok = fd.Pole(3);
    else
        fd.T(3, z->cRok);
    zeznania::wymienDwieOsoby(fd, z->aDaneOsobowe[K], S != 0 ? &z->aDaneOsobowe[S] : nullptr, kOsobaA1, kOsobaA2,
                              kDataA1, kDataA2, zmieniona, sub, zFormularza);
    if (!oblicz) return;
    zeznania::sprawdzDwieOsoby(fd, S != 0, kDataA1, kDataA2, zmieniona);

    const auto blok = [&](int N) {
        ObliczFormularzDanePITDOdliczenia(fd, zmieniona, aktywny28, aktywny3637, wniosek28, wniosek3637,
                                          kolumny28, kolumny3637, N);
    };
    blok(kOdsetki);
    fd.P(kOdDochodu, fd.W(18) + fd.W(19));
    blok(kOdDochodu);
    const Decimal limit = z->edition().tax.housing.savingsYearly;
    // The cap an earlier run left would hide an amount just typed above the limit from the
    // notice; on any other run it stays, so the notice is not repeated.
    if (zmieniona == kOszczednosci) fd.Sub(kOszczednosci)->cOgraniczenie.clear();
    fd.OgrInfo(27, limit, QString::fromUtf8(t.informacjaOszczednosci).arg(limitOszczednosci(limit, t)));
    fd.Ogr(27, limit);
    fd.P(kOdPodatku, fd.W(27) + fd.W(28));
    blok(kOdPodatku);
}

Decimal ODLICZENIAPITD(FormularzZestawienie& z, int osoba, int rodzaj, int rodzajZeznania) {
    if (!z.lPitD) return {};
    const FormularzDane* fd = rekordPitD(z);
    if (!fd) return {};
    // From here on the person is the application column: 1 the PIT/D's person.
    if (z.nPitDKogo != 1) osoba = 3 - osoba;
    int przesuniecie = 0;
    if (rodzajZeznania == 2) {
        if (AKTYWNYPITDDLAPIT28(z)) przesuniecie = WNIOSEKMALZONKOWPITDDLAPIT28(z) ? 2 + osoba : 1;
    } else if (AKTYWNYPITDDLAPIT3637(z)) {
        przesuniecie = WNIOSEKMALZONKOWPITDDLAPIT3637(z) ? 4 + osoba : 2;
    }
    if (przesuniecie == 0) return {};
    const int N = rodzaj == 0 ? kOdsetki : rodzaj == 1 ? kOdDochodu : kOdPodatku;
    return fd->W(N + przesuniecie);
}

void PODLICZDLAPITD(FormularzZestawienie& z) {
    const int osob = z.nSklada == 3 ? 2 : 1;
    for (int p = 1; p <= osob; ++p) {
        if (z.lPit36[p]) przelicz(z, p, QStringLiteral("PIT36"));
        if (z.lPit37[p]) przelicz(z, p, QStringLiteral("PIT37"));
        if (z.lPit28[p]) {
            if (auto* pit28 = z.registry().service<pito::UslugiPit28DlaPitO>()) pit28->UZUPELNIJPIT28ZZALACZNIKOW(z, p);
            przelicz(z, p, QStringLiteral("PIT28"));
        }
    }
}

} // namespace pitd
