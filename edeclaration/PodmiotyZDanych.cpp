/*
 * Fills a subject's identifier and address from one row of personal data held in the form's set.
 * podmiotyOsoba turns "filer or spouse" into a row index, 1 or 2, and podmiotyDane fetches that
 * row. The fill functions copy numbered fields into the identifier or address and report missing
 * required items through DodajUwage or WymaganaTresc. adresNieWpisany reads the same fields to
 * tell whether any address was typed at all.
 */
#include "edeclaration/PodmiotyZDanych.h"

#include "edeclaration/EDeklaracjaWspolne.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

namespace edeclaration {

namespace {

// Any KtoSklada value other than 2 counts as 1. The spouse is the other row: filer 1 gives spouse
// 2, and filer 2 gives spouse 1.
int podmiotyOsoba(const engine::FormularzDane& fd, bool malzonek) {
    int k = fd.KtoSklada();
    if (k != 2) k = 1;
    return malzonek ? 3 - k : k;
}

// Without a set, a default-constructed DaneOsobowe is returned in place of the row.
engine::DaneOsobowe podmiotyDane(const engine::FormularzDane& fd, int k) {
    if (const engine::FormularzZestawienie* z = fd.Zestawienie()) return z->aDaneOsobowe[k];
    return {};
}

} // namespace

void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& id,
                                    const engine::FormularzDane& fd, const QString& wybor, bool malzonek) {
    const engine::DaneOsobowe d = podmiotyDane(fd, podmiotyOsoba(fd, malzonek));
    // "NIP" forces 0 and "PESEL" forces 1. Otherwise the choice is read as a number from field 14,
    // so a value such as 2 raises neither of the missing-NIP or missing-PESEL notes below.
    if (wybor == QLatin1String("NIP"))
        id.nWyborNIPPESEL = 0;
    else if (wybor == QLatin1String("PESEL"))
        id.nWyborNIPPESEL = 1;
    else
        id.nWyborNIPPESEL = int(suite::numberValue(d[14]).toInt());
    id.cNIP = suite::trimBlanks(EDeklaracja::PrzygotujNIP(d[1]));
    id.cNazwisko = suite::trimBlanks(d[3]);
    id.cImiePierwsze = suite::trimBlanks(d[4]);
    // The birth date goes through PrzygotujDate, so "05.03.1980" is stored as "1980-03-05". A date
    // it cannot read becomes empty and triggers the missing-date note.
    id.cDataUrodzenia = EDeklaracja::PrzygotujDate(suite::trimBlanks(d[8]));
    id.cPESEL = suite::trimBlanks(d[13]);
    auto pusty = [](const QString& s) { return suite::trimBlanks(s).isEmpty(); };
    if (*id.nWyborNIPPESEL == 0 && pusty(id.cNIP)) e.DodajUwage(QStringLiteral("Brak podanego NIP"));
    if (*id.nWyborNIPPESEL == 1 && pusty(id.cPESEL)) e.DodajUwage(QStringLiteral("Brak podanego PESEL"));
    if (pusty(id.cNazwisko)) e.DodajUwage(QStringLiteral("Brak nazwiska"));
    if (pusty(id.cDataUrodzenia)) e.DodajUwage(QStringLiteral("Brak daty urodzenia"));
    if (pusty(id.cImiePierwsze)) e.DodajUwage(QStringLiteral("Brak pierwszego imienia"));
}

void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& id,
                                             const engine::FormularzDane& fd, const QString& wybor) {
    EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, id, fd, wybor, true);
}

void EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres, const engine::FormularzDane& fd,
                                    bool malzonek) {
    const int k = podmiotyOsoba(fd, malzonek);
    const engine::DaneOsobowe d = podmiotyDane(fd, k);
    // The wording depends on the row index, not on malzonek: row 1 names the taxpayer and row 2
    // the spouse.
    const QString kto = k == 1 ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    const QString kraj = EDeklaracja::PrzygotujKodKraju(d[24]);
    // Only a Polish address has required-field checks. A foreign address copies a subset of the
    // fields and raises no notes.
    if (kraj == QLatin1String("PL")) {
        auto a = std::make_unique<EDeklaracjaAdresPolski>();
        a->cKodKraju = kraj;
        a->cWojewodztwo = d[15];
        a->cPowiat = d[16];
        a->cGmina = d[17];
        a->cUlica = d[18];
        a->cNrDomu = d[19];
        a->cNrLokalu = d[20];
        a->cMiejscowosc = d[21];
        a->cKodPocztowy = d[22];
        // The post office field is copied only when the edition sets lPoczta.
        if (e.lPoczta) a->cPoczta = d[23];
        const QString koniec = kto + QStringLiteral(" wymaga uzupełnienia.");
        e.WymaganaTresc(a->cWojewodztwo, QStringLiteral("Pole województwa dla danych adresowych ") + koniec);
        e.WymaganaTresc(a->cPowiat, QStringLiteral("Pole powiatu dla danych adresowych ") + koniec);
        e.WymaganaTresc(a->cGmina, QStringLiteral("Pole gminy dla danych adresowych ") + koniec);
        e.WymaganaTresc(a->cNrDomu, QStringLiteral("Pole numeru domu dla danych adresowych ") + koniec);
        e.WymaganaTresc(a->cKodPocztowy, QStringLiteral("Pole kodu pocztowego dla danych adresowych ") + koniec);
        adres.oAdres = std::move(a);
    } else {
        auto a = std::make_unique<EDeklaracjaAdresZagraniczny>();
        a->cKodKraju = kraj;
        a->cKodPocztowy = d[22];
        a->cMiejscowosc = d[21];
        a->cUlica = d[18];
        a->cNrDomu = d[19];
        a->cNrLokalu = d[20];
        adres.oAdres = std::move(a);
    }
}

// Returns true only when fields 15 to 23 are all blank and the country resolves to "PL". An empty
// country counts as Poland, while "Niemcy" with blank fields gives false.
bool adresNieWpisany(const engine::FormularzDane& fd, bool malzonek) {
    const engine::DaneOsobowe d = podmiotyDane(fd, podmiotyOsoba(fd, malzonek));
    for (int i = 15; i <= 23; ++i)
        if (!suite::trimBlanks(d[i]).isEmpty()) return false;
    return EDeklaracja::PrzygotujKodKraju(d[24]) == QLatin1String("PL");
}

void EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres,
                                             const engine::FormularzDane& fd) {
    EDEKUTILS_WYPELNIJPODMIOTADRES(e, adres, fd, true);
}

} // namespace edeclaration
