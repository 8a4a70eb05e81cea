/*
 * Supplies the figures PIT/O and its main returns exchange, working from a year's position table
 * and from the set's per-person copy counts and filing flags. Every lookup starts from the
 * main-return code: kZeznania gives the set's members for the four listed codes, and
 * ZnajdzFormularz finds copy 1 of the person's annex or the return itself. In a joint return
 * (nSklada 2) the annex belongs to person 1, and the spouse's figure sits in the column one
 * higher.
 */
#include "returns/pito/PitOFigures.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pito/PitOPozycje.h"

namespace pito {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kPitO = QStringLiteral("PITO");

// The set's count of PIT/O copies attached to each person's return, and the return's filing
// flag: the set's own members, the same in every year.
struct ZeznaniePitO {
    const char* kod;
    // Member pointers, read as (z.*kopie)[osoba] with person 1 or 2.
    engine::Osoby<int> FormularzZestawienie::*kopie;
    engine::Osoby<bool> FormularzZestawienie::*sklada;
};
constexpr ZeznaniePitO kZeznania[] = {
    {"PIT36", &FormularzZestawienie::nPit36PitO, &FormularzZestawienie::lPit36},
    {"PIT36L", &FormularzZestawienie::nPit36LPitO, &FormularzZestawienie::lPit36L},
    {"PIT37", &FormularzZestawienie::nPit37PitO, &FormularzZestawienie::lPit37},
    {"PIT28", &FormularzZestawienie::nPit28PitO, &FormularzZestawienie::lPit28},
};

// Linear search over the four codes. Any other code gives nullptr, and callers then skip the count
// and filing checks or stop.
const ZeznaniePitO* zeznanie(const QString& kod) {
    for (const ZeznaniePitO& z : kZeznania)
        if (kod == QLatin1String(z.kod)) return &z;
    return nullptr;
}

bool otwarty(const FormularzDane* fd) {
    return engine::session().oAktywnyFormularzDane == fd;
}

} // namespace

Decimal ODLICZENIAPITO(const PozycjePitO& poz, FormularzZestawienie& z, int osoba, int rodzaj, const QString& kod) {
    if (osoba == 0) return {};
    const bool wspolnie = z.nSklada == 2;
    const int wlasciciel = wspolnie ? 1 : osoba;
    // An unlisted code skips the copy-count check and goes straight to the search. A listed code
    // whose owner has no copy gives 0 without searching.
    if (const ZeznaniePitO* zz = zeznanie(kod); zz && (z.*zz->kopie)[wlasciciel] < 1) return {};
    FormularzDane* pito = z.ZnajdzFormularz(wlasciciel, kPitO, 1, kod);
    if (!pito) return {};
    if (!otwarty(pito) && !pito->lUaktualniany) pito->Oblicz();
    int pozycja = rodzaj == 0 ? poz.b.suma : poz.c.suma;
    // Example: joint return, spouse (osoba 2), kind 0. This reads b.suma + 1 on person 1's copy 1.
    if (wspolnie) pozycja += osoba - 1;
    return pito->W(pozycja);
}

Decimal LIMITZPODATKUPITO(const PozycjePitO& poz, const FormularzZestawienie& z, int osoba, const QString& kod) {
    const FormularzDane* g = z.ZnajdzFormularz(osoba, kod);
    const ZeznanieDlaPitO* zz = poz.zeznanie(kod);
    if (!g || !zz) return {};
    const bool malzonek = g->Zestawienie() && g->Zestawienie()->nSklada == 2;
    Decimal limit;
    // Zero entries of podatek are unused slots and add nothing.
    for (int n : zz->podatek)
        if (n != 0) limit += g->W(n);
    limit -= g->W(zz->odliczonyPodatek);
    if (malzonek && zz->odliczonyPodatekMalzonka != 0) limit -= g->W(zz->odliczonyPodatekMalzonka);
    return limit;
}

Decimal LIMITNADZIECIPOLICZPITO(const PozycjePitO& poz, FormularzZestawienie& z, int osoba, const QString& kod) {
    Decimal limit = LIMITZPODATKUPITO(poz, z, osoba, kod);
    // Without copy 1 the tax limit is returned unchanged and nothing is capped.
    if (FormularzDane* pito = z.ZnajdzFormularz(osoba, kPitO, 1, kod)) {
        // The order is row 1 taxpayer, row 1 spouse, row 2 taxpayer, row 2 spouse, and each
        // position is limited by what the earlier ones left. Example: with a limit of 1000 and row
        // 1 holding 600, the spouse's row 1 is then limited by 400.
        for (int wiersz : poz.c.przedUlga)
            for (int q : {wiersz, wiersz + 1}) {
                pito->Ogr(q, limit);
                limit -= pito->W(q);
            }
    }
    return limit;
}

Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(const PozycjePitO& poz, const FormularzZestawienie& z, int osoba,
                                           const QString& kod) {
    const FormularzDane* pito = z.ZnajdzFormularz(z.nSklada == 2 ? 1 : osoba, kPitO, 1, kod);
    if (!pito) return {};
    // Separately each spouse's own annex holds the relief in its first column.
    const int u = poz.c.ulgaNaDzieci;
    // Example: joint return, osoba 2, reads u + 1 on person 1's annex.
    return z.nSklada == 3 ? pito->W(u) : pito->W(u + osoba - 1);
}

void PODLICZGLOWNYDLAPITO(FormularzZestawienie& z, int osoba, const QString& kod) {
    if (z.nSklada == 2) osoba = 1;
    const ZeznaniePitO* zz = zeznanie(kod);
    // Recomputes only for the four listed codes, persons 1 and 2, and a return the person files.
    if (!zz || osoba < 1 || osoba > 2 || !(z.*zz->sklada)[osoba]) return;
    // PIT-28 first takes its revenue from its annexes when the registry provides that service.
    // Otherwise it is recomputed as it stands.
    if (kod == QLatin1String("PIT28"))
        if (auto* pit28 = z.registry().service<UslugiPit28DlaPitO>()) pit28->UZUPELNIJPIT28ZZALACZNIKOW(z, osoba);
    FormularzDane* g = z.ZnajdzFormularz(osoba, kod);
    // The open form is left alone, which bounds the annex-return recompute chain.
    if (g && !otwarty(g)) g->Oblicz();
}

void ZBIERZZALICZNIKIPITO(const FormularzDane& kopia, QList<FormularzDane*>& lista) {
    const FormularzZestawienie* z = kopia.Zestawienie();
    const QString kod = kopia.cZalacznikDo.value_or(QString());
    const ZeznaniePitO* zz = zeznanie(kod);
    const int osoba = kopia.KtoSklada();
    if (!z || !zz || osoba < 1 || osoba > 2) return;
    // Copy numbers run from 1 to the set's count for the person, so the list follows copy order.
    for (int n = 1; n <= (z->*zz->kopie)[osoba]; ++n)
        if (FormularzDane* f = z->ZnajdzFormularz(osoba, kPitO, n, kod)) lista.append(f);
}

} // namespace pito
