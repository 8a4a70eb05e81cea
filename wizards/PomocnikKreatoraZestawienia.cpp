/*
 * Builds the set-composition tree the wizard shows. Each WierszSkladu row names a return, an annex
 * or an option of the FormularzZestawienie and carries an action that changes the set's flags,
 * counts or options. UaktualnijWiersze rebuilds the whole tree from the set for its mode, calling
 * one Dodaj* builder per return family. While building, it also corrects set fields the rows
 * depend on: PIT/M, PIT/D's owner and placement, and PIT/ZG. wybierz finds a row by its
 * slash-separated ID path, runs its action on the set and rebuilds, so no row outlives a click.
 * The static uporzadkuj tidies a set without showing it: it drops returns the mode forbids, zeroes
 * annexes of unfiled returns and then runs a throwaway rebuild for its corrections.
 */
#include "wizards/PomocnikKreatoraZestawienia.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"

namespace wizards {

namespace {

using engine::FormularzZestawienie;
using Z = FormularzZestawienie;

// Stored in each row's nIkona. A present and an absent entry of the same kind get different
// values.
enum Ikona {
    kIkonaSposobu = 3,
    kIkonaZlozone = 4,
    kIkonaZalacznik = 5,
    kIkonaPodatnik = 6,
    kIkonaMalzonek = 7,
    kIkonaNiezlozone = 8,
    kIkonaBrakZalacznika = 9,
    kIkonaOpcja = 10,
};

// These are the tooltip words: remove, add and change.
const QString kUsun = QString::fromUtf8("usuń");
const QString kDodaj = QStringLiteral("dodaj");
const QString kZmien = QString::fromUtf8("zmień");

QString u(const char* tekst) { return QString::fromUtf8(tekst); }

} // namespace

WierszSkladu::WierszSkladu(QString id, QString tresc, QString tooltip, int ikona, Akcja akcja)
    : cID(std::move(id)), cTresc(std::move(tresc)), cTooltip(std::move(tooltip)), nIkona(ikona),
      bWykonaj(std::move(akcja)) {}

// A blank or whitespace-only tooltip leaves the bare text. Otherwise the tooltip is appended in
// brackets, e.g. "PIT-28" with "usuń" gives "PIT-28 [usuń]".
QString WierszSkladu::podpis() const {
    const QString t = cTooltip.trimmed();
    return t.isEmpty() ? cTresc : cTresc + QStringLiteral(" [") + cTooltip + ']';
}

WierszSkladu& PomocnikKreatoraZestawienia::nowyWiersz(WierszSkladu* rodzic, const QString& id, const QString& tresc,
                                                      const QString& tooltip, int ikona, WierszSkladu::Akcja akcja) {
    // A reference into a list holds only until a sibling of the row (or of a row above it) is
    // added: every builder finishes a row's children before adding its next sibling.
    Lista& lista = rodzic ? rodzic->aDzieci : wiersze_;
    // With everyActionWord false, a "dodaj" or "usuń" tooltip is dropped, while "zmień" and any
    // other tooltip are kept.
    const bool slowo = zestaw_.edition().texts.setComposition.everyActionWord || (tooltip != kDodaj && tooltip != kUsun);
    lista.emplace_back(id, tresc, slowo ? tooltip : QString(), ikona, std::move(akcja));
    return lista.back();
}

WierszSkladu* PomocnikKreatoraZestawienia::zeznanie(WierszSkladu* rodzic, const char* id, const char* tresc,
                                                   FlagiOsob f, int osoba) {
    // The action sets the opposite of the state seen at build time instead of reading the set
    // again. This works because every click rebuilds the rows.
    const bool jest = (zestaw_.*f)[osoba];
    WierszSkladu& w = nowyWiersz(rodzic, QString::fromLatin1(id), QString::fromLatin1(tresc), jest ? kUsun : kDodaj,
                                 jest ? kIkonaZlozone : kIkonaNiezlozone,
                                 [f, osoba, jest](Z& s) { (s.*f)[osoba] = !jest; });
    // Only a filed return hands back its row, so callers add annex rows only under returns that
    // are present.
    return jest ? &w : nullptr;
}

void PomocnikKreatoraZestawienia::kopie(WierszSkladu* rodzic, const char* id, const char* tresc, LicznikiOsob licznik,
                                        int osoba, LicznikiOsob razem) {
    // A count above 1, set elsewhere, shows as present; the rows never set more than 1.
    const bool jest = (zestaw_.*licznik)[osoba] > 0;
    nowyWiersz(rodzic, QString::fromLatin1(id), QString::fromLatin1(tresc), jest ? kUsun : kDodaj,
               jest ? kIkonaZalacznik : kIkonaBrakZalacznika, [licznik, razem, osoba, jest](Z& s) {
                   (s.*licznik)[osoba] = jest ? 0 : 1;
                   // Removing also zeroes the dependent count when one is given. For example,
                   // removing PIT/B clears PIT/BR, whose row is built only while PIT/B is present.
                   if (jest && razem) (s.*razem)[osoba] = 0;
               });
}

void PomocnikKreatoraZestawienia::flaga(WierszSkladu* rodzic, const char* id, const char* tresc, FlagiOsob f,
                                        int osoba) {
    const bool jest = (zestaw_.*f)[osoba];
    nowyWiersz(rodzic, QString::fromLatin1(id), QString::fromLatin1(tresc), jest ? kUsun : kDodaj,
               jest ? kIkonaZalacznik : kIkonaBrakZalacznika, [f, osoba, jest](Z& s) { (s.*f)[osoba] = !jest; });
}

// Option rows always keep the "zmień" tooltip and switch a setting instead of adding or removing a
// form.
void PomocnikKreatoraZestawienia::opcja(WierszSkladu* rodzic, const char* id, const QString& tresc,
                                        WierszSkladu::Akcja akcja) {
    nowyWiersz(rodzic, QString::fromLatin1(id), tresc, kZmien, kIkonaOpcja, std::move(akcja));
}

void PomocnikKreatoraZestawienia::DodajPit28(int osoba, WierszSkladu* rodzic) {
    if (WierszSkladu* r = zeznanie(rodzic, "PIT28", "PIT-28", &Z::lPit28, osoba)) {
        // PIT-28/A is offered only when the form registry knows its code.
        if (znany("PIT28A")) kopie(r, "PIT28A", "PIT-28/A", &Z::nPit28Pit28A, osoba);
        kopie(r, "PIT28B", "PIT-28/B", &Z::nPit28Pit28B, osoba);
        kopie(r, "PITO", "PIT/O", &Z::nPit28PitO, osoba);
    }
}

void PomocnikKreatoraZestawienia::DodajPit36L(int osoba, WierszSkladu* rodzic) {
    const Z& z = zestaw_;
    if (WierszSkladu* r = zeznanie(rodzic, "PIT36L", "PIT-36L", &Z::lPit36L, osoba)) {
        kopie(r, "PITB", "PIT/B", &Z::nPit36LPitB, osoba, &Z::nPit36LPitBR);
        // PIT/BR is offered only under a present PIT/B; the PIT/B row's removal clears it too.
        if (z.nPit36LPitB[osoba] > 0) kopie(r, "PITBR", "PIT/BR", &Z::nPit36LPitBR, osoba);
        kopie(r, "PITMIT", "PIT/MIT", &Z::nPit36LPitMIT, osoba);
        // PIT/O is offered under PIT-36L only when the registry lists PIT-36L among the returns it
        // attaches to.
        if (dolacza("PITO", "PIT36L")) kopie(r, "PITO", "PIT/O", &Z::nPit36LPitO, osoba);
        kopie(r, "PITDS", "PIT/DS", &Z::nPit36LPitDS, osoba);
        flaga(r, "PITZ", "PIT/Z", &Z::lPit36LPitZ, osoba);
    }
}

void PomocnikKreatoraZestawienia::DodajPit38(int osoba, WierszSkladu* rodzic) {
    zeznanie(rodzic, "PIT38", "PIT-38", &Z::lPit38, osoba);
}

void PomocnikKreatoraZestawienia::DodajPit39(int osoba, WierszSkladu* rodzic) {
    zeznanie(rodzic, "PIT39", "PIT-39", &Z::lPit39, osoba);
}

void PomocnikKreatoraZestawienia::DodajDsf1(int osoba, WierszSkladu* rodzic) {
    // DSF-1 appears only when the registry knows it.
    if (znany("DSF1")) zeznanie(rodzic, "DSF1", "DSF-1", &Z::lDsf1, osoba);
}

void PomocnikKreatoraZestawienia::DodajPit3637(int osoba, WierszSkladu* rodzic, bool wspolnie) {
    Z& z = zestaw_;
    // A joint call covers persons osoba and osoba + 1, e.g. 1 and 2, while the return itself stays
    // in osoba's element.
    const int ostatnia = wspolnie ? osoba + 1 : osoba;
    if (z.lPit36[osoba]) {
        WierszSkladu* r = zeznanie(rodzic, "PIT36", "PIT-36", &Z::lPit36, osoba);
        // Jointly, PIT/O is one annex of the common return, kept at the taxpayer's index.
        // Separately, it is added per person inside the loop.
        if (wspolnie) kopie(r, "PITO", "PIT/O", &Z::nPit36PitO, osoba);
        for (int k = osoba; k <= ostatnia; ++k) {
            WierszSkladu* w = r;
            // Jointly, each person's annexes sit under their own Podatnik/Małżonek row inside
            // PIT-36. These rows carry no action.
            if (wspolnie)
                w = k == osoba ? &nowyWiersz(r, QStringLiteral("PODATNIK"), QStringLiteral("Podatnik"), {},
                                             kIkonaPodatnik, {})
                               : &nowyWiersz(r, QStringLiteral("MALZONEK"), u("Małżonek"), {}, kIkonaMalzonek, {});
            kopie(w, "PITB", "PIT/B", &Z::nPit36PitB, k, &Z::nPit36PitBR);
            if (z.nPit36PitB[k] > 0) kopie(w, "PITBR", "PIT/BR", &Z::nPit36PitBR, k);
            kopie(w, "PITMIT", "PIT/MIT", &Z::nPit36PitMIT, k);
            kopie(w, "PITDS", "PIT/DS", &Z::nPit36PitDS, k);
            flaga(w, "PITZ", "PIT/Z", &Z::lPit36PitZ, k);
            flaga(w, "PITM", "PIT/M", &Z::lPitM, k);
            if (!wspolnie) kopie(w, "PITO", "PIT/O", &Z::nPit36PitO, k);
        }
        // While PIT-36 is filed, no PIT-37 row is built.
        return;
    }
    // PIT/M goes only with PIT-36.
    for (int k = osoba; k <= ostatnia; ++k)
        z.lPitM[k] = false;
    // While PIT-37 is filed, no PIT-36 row is built.
    if (z.lPit37[osoba]) {
        WierszSkladu* r = zeznanie(rodzic, "PIT37", "PIT-37", &Z::lPit37, osoba);
        kopie(r, "PITO", "PIT/O", &Z::nPit37PitO, osoba);
        return;
    }
    // With neither return filed, both are offered as additions.
    zeznanie(rodzic, "PIT36", "PIT-36", &Z::lPit36, osoba);
    zeznanie(rodzic, "PIT37", "PIT-37", &Z::lPit37, osoba);
}

void PomocnikKreatoraZestawienia::DodajPitD(WierszSkladu* rodzic) {
    Z& z = zestaw_;
    const auto skladaZeznanie = [&z](int k) { return z.lPit28[k] || z.lPit36[k] || z.lPit37[k]; };
    const bool podatnik = skladaZeznanie(1);
    // The spouse counts only when filing separately; in joint mode the returns sit in the
    // taxpayer's element.
    const bool malzonek = z.nSklada == 3 && skladaZeznanie(2);
    // With nobody filing PIT-28, PIT-36 or PIT-37, PIT/D and PIT/2K are switched off in the set
    // itself, not only hidden.
    if (!podatnik && !malzonek) {
        z.lPitD = false;
        z.lPit2K = false;
        return;
    }
    if (!z.lPitD) {
        nowyWiersz(rodzic, QStringLiteral("PITD"), QStringLiteral("PIT/D"), kDodaj, kIkonaBrakZalacznika,
                   [](Z& s) { s.lPitD = true; });
        return;
    }
    // Removing PIT/D keeps PIT-2K's choice for when PIT/D comes back.
    WierszSkladu& d = nowyWiersz(rodzic, QStringLiteral("PITD"), QStringLiteral("PIT/D"), kUsun, kIkonaZalacznik,
                                 [](Z& s) { s.lPitD = false; });
    // nPitDKogo picks whose returns carry PIT/D: 1 is the taxpayer and 2 the spouse. Only
    // separately filing spouses who both file get a switch, and there any value other than 2
    // becomes 1. In every other case it is set to the only filer.
    if (z.nSklada == 3 && podatnik && malzonek) {
        if (z.nPitDKogo == 2) {
            opcja(&d, "PITDKOGO", u("Dołącz do zeznania małżonka"), [](Z& s) { s.nPitDKogo = 1; });
        } else {
            z.nPitDKogo = 1;
            opcja(&d, "PITDKOGO", u("Dołącz do zeznania podatnika"), [](Z& s) { s.nPitDKogo = 2; });
        }
    } else if (z.nSklada == 3) {
        z.nPitDKogo = malzonek ? 2 : 1;
    } else {
        z.nPitDKogo = 1;
    }
    const int k = z.nPitDKogo;
    // k always files at least one of the three here, since nPitDKogo was just set to a filer.
    const int ile = int(z.lPit28[k]) + int(z.lPit36[k]) + int(z.lPit37[k]);
    // nPitDGdzie values 1, 2 and 3 mean PIT-28, PIT-36 and PIT-37. A value pointing at an unfiled
    // return moves on to the next filed one. For example, with PIT-28 and PIT-37 filed, a value of
    // 2 becomes 3 because PIT-36 is absent.
    if (ile > 1) {
        if (!z.lPit28[k] && z.nPitDGdzie == 1) z.nPitDGdzie = 2;
        if (!z.lPit36[k] && z.nPitDGdzie == 2) z.nPitDGdzie = 3;
        if (!z.lPit37[k] && z.nPitDGdzie == 3) z.nPitDGdzie = z.lPit28[k] ? 1 : 2;
        // A click moves to the next value in the cycle 1, 2, 3, 1, and the next rebuild skips any
        // unfiled return.
        if (z.nPitDGdzie == 1)
            opcja(&d, "PITDGDZIE", u("Dołączony do PIT-28"), [](Z& s) { s.nPitDGdzie = 2; });
        else if (z.nPitDGdzie == 2)
            opcja(&d, "PITDGDZIE", u("Dołączony do PIT-36"), [](Z& s) { s.nPitDGdzie = 3; });
        else
            opcja(&d, "PITDGDZIE", u("Dołączony do PIT-37"), [](Z& s) { s.nPitDGdzie = 1; });
    } else {
        // With one return, PIT/D goes to that return.
        if (z.lPit28[k]) z.nPitDGdzie = 1;
        if (z.lPit36[k]) z.nPitDGdzie = 2;
        if (z.lPit37[k]) z.nPitDGdzie = 3;
    }
    // PIT/2K is a child of PIT/D, so it is shown only while PIT/D is present.
    nowyWiersz(&d, QStringLiteral("PIT2K"), QStringLiteral("PIT/2K"), z.lPit2K ? kUsun : kDodaj,
               z.lPit2K ? kIkonaZalacznik : kIkonaBrakZalacznika, [jest = z.lPit2K](Z& s) { s.lPit2K = !jest; });
}

void PomocnikKreatoraZestawienia::DodajPitZG(int osoba, WierszSkladu* rodzic) {
    Z& z = zestaw_;
    // Jointly, the taxpayer's PIT-36 makes PIT/ZG possible for both persons.
    const bool mozliwy = z.lPit36[osoba] || z.lPit36L[osoba] || z.lPit38[osoba] || z.lPit39[osoba] ||
                         (z.nSklada == 2 && z.lPit36[1]);
    if (!mozliwy) {
        // The PIT/ZG count is cleared in the set when none of the person's returns can carry it.
        z.nPitZG[osoba] = 0;
        return;
    }
    if (z.nPitZG[osoba] <= 0) {
        nowyWiersz(rodzic, QStringLiteral("PITZG"), QStringLiteral("PIT/ZG"), kDodaj, kIkonaBrakZalacznika,
                   [osoba](Z& s) { s.nPitZG[osoba] = 1; });
        return;
    }
    WierszSkladu& w = nowyWiersz(rodzic, QStringLiteral("PITZG"), QStringLiteral("PIT/ZG"), kUsun, kIkonaZalacznik,
                                 [osoba](Z& s) { s.nPitZG[osoba] = 0; });
    // nPitZGGdzie is 0 for PIT-36L and 1 for PIT-38. Only a person with both returns gets the
    // switch, and there any value other than 1 becomes 0. With one of them it is set to that one,
    // and with neither it is left as it is.
    if (z.lPit36L[osoba] && z.lPit38[osoba]) {
        if (z.nPitZGGdzie[osoba] == 1) {
            opcja(&w, "PITZGGDZIE", u("Preferuj dołączanie do PIT-38"), [osoba](Z& s) { s.nPitZGGdzie[osoba] = 0; });
        } else {
            z.nPitZGGdzie[osoba] = 0;
            opcja(&w, "PITZGGDZIE", u("Preferuj dołączanie do PIT-36L"), [osoba](Z& s) { s.nPitZGGdzie[osoba] = 1; });
        }
    } else if (z.lPit36L[osoba]) {
        z.nPitZGGdzie[osoba] = 0;
    } else if (z.lPit38[osoba]) {
        z.nPitZGGdzie[osoba] = 1;
    }
}

void PomocnikKreatoraZestawienia::UaktualnijWiersze() {
    Z& z = zestaw_;
    wiersze_.clear();
    // The list is emptied first, so a mode outside 1–3 leaves no rows.
    if (z.nSklada < 1 || z.nSklada > 3) return;

    // The settlement mode and its one option; a click moves to the next mode, 1, 2, 3, 1.
    static const char* const kTryby[] = {"Zestawienie składane przez jedną osobę",
                                         "Zestawienie składane przez małżeństwo wspólnie",
                                         "Zestawienie składane przez małżeństwo indywidualnie"};
    // Worked: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1.
    WierszSkladu& tryb = nowyWiersz(nullptr, QStringLiteral("SKLADA"), u(kTryby[z.nSklada - 1]), kZmien,
                                    kIkonaSposobu, [](Z& s) { s.nSklada = s.nSklada % 3 + 1; });
    if (z.nSklada == 1) {
        const bool samotnie = z.lWychowujeSamotnieDzieci;
        nowyWiersz(&tryb, QStringLiteral("SAMOTNIEDZIECI"),
                   samotnie ? u("Osoba wychowująca samotnie dzieci") : u("Osoba nie wychowująca samotnie dzieci"),
                   kZmien, kIkonaOpcja, [samotnie](Z& s) { s.lWychowujeSamotnieDzieci = !samotnie; });
    } else if (z.nSklada == 2) {
        // Option 1 shows the edition's on-request text, and the click swaps 1 and 2.
        const bool naWniosek = z.nOpcjaWspolnegoRozliczania == 1;
        const suite::SetCompositionTexts& teksty = z.edition().texts.setComposition;
        nowyWiersz(&tryb, QStringLiteral("WSPOLNIEJAK"), naWniosek ? teksty.jointOnRequest : teksty.jointSecondOption,
                   kZmien, kIkonaOpcja, [naWniosek](Z& s) { s.nOpcjaWspolnegoRozliczania = naWniosek ? 2 : 1; });
    }

    // These are per-person header rows at the top level. They carry no action, so wybierz refuses
    // them.
    const auto podatnik = [this]() -> WierszSkladu& {
        return nowyWiersz(nullptr, QStringLiteral("PODATNIK"), QStringLiteral("Podatnik"), {}, kIkonaPodatnik, {});
    };
    const auto malzonek = [this]() -> WierszSkladu& {
        return nowyWiersz(nullptr, QStringLiteral("MALZONEK"), u("Małżonek"), {}, kIkonaMalzonek, {});
    };
    switch (z.nSklada) {
    case 1:
        DodajPit28(1, nullptr);
        DodajPit3637(1, nullptr, false);
        DodajPit36L(1, nullptr);
        DodajPit38(1, nullptr);
        DodajPit39(1, nullptr);
        DodajDsf1(1, nullptr);
        DodajPitD(nullptr);
        DodajPitZG(1, nullptr);
        break;
    // Joint mode: PIT-28 and the common PIT-36/PIT-37 stay at the top level for the taxpayer, and
    // PIT-36L is not offered. Only PIT-38, PIT-39, DSF-1 and PIT/ZG are split per person.
    case 2:
        DodajPit28(1, nullptr);
        DodajPit3637(1, nullptr, true);
        for (int osoba = 1; osoba <= 2; ++osoba) {
            WierszSkladu* w = osoba == 1 ? &podatnik() : &malzonek();
            DodajPit38(osoba, w);
            DodajPit39(osoba, w);
            DodajDsf1(osoba, w);
            DodajPitZG(osoba, w);
        }
        DodajPitD(nullptr);
        break;
    // Mode 3: every return family is listed under each person's header, and PIT/D comes at the top
    // level after both.
    default:
        for (int osoba = 1; osoba <= 2; ++osoba) {
            WierszSkladu* w = osoba == 1 ? &podatnik() : &malzonek();
            DodajPit28(osoba, w);
            DodajPit3637(osoba, w, false);
            DodajPit36L(osoba, w);
            DodajPit38(osoba, w);
            DodajPit39(osoba, w);
            DodajDsf1(osoba, w);
            DodajPitZG(osoba, w);
        }
        DodajPitD(nullptr);
        break;
    }
}

bool PomocnikKreatoraZestawienia::znany(const char* kod) const {
    return zestaw_.registry().find(QString::fromLatin1(kod)) != nullptr;
}

bool PomocnikKreatoraZestawienia::dolacza(const char* zalacznik, const char* doZeznania) const {
    const engine::FormDef* f = zestaw_.registry().find(QString::fromLatin1(zalacznik));
    return f && f->returns.contains(QString::fromLatin1(doZeznania));
}

// Walks the path one ID per level, e.g. "PODATNIK/PIT38" finds PIT-38 under the taxpayer's header.
// When an ID repeats within one list, the last match wins, and any ID not found gives null.
const WierszSkladu* PomocnikKreatoraZestawienia::wiersz(const QString& sciezka) const {
    const Lista* lista = &wiersze_;
    const WierszSkladu* znaleziony = nullptr;
    for (const QString& id : sciezka.split('/')) {
        znaleziony = nullptr;
        for (const WierszSkladu& w : *lista)
            if (w.cID == id) znaleziony = &w;
        if (!znaleziony) return nullptr;
        lista = &znaleziony->aDzieci;
    }
    return znaleziony;
}

bool PomocnikKreatoraZestawienia::wybierz(const QString& sciezka) {
    const WierszSkladu* w = wiersz(sciezka);
    // A header row has no action, so a path to one returns false without touching the set.
    if (!w || !w->bWykonaj) return false;
    // A copy: the rebuild throws the row away.
    const WierszSkladu::Akcja akcja = w->bWykonaj;
    akcja(zestaw_);
    UaktualnijWiersze();
    return true;
}

void PomocnikKreatoraZestawienia::uporzadkuj(Z& z) {
    // What the rows offer each person: joint spouses file the joint PIT-36 or PIT-37 and PIT-28
    // in the taxpayer's element only, and PIT-36L not at all.
    const auto wolno = [&z](int osoba, FlagiOsob f) {
        switch (z.nSklada) {
        case 1: return osoba == 1;
        case 2:
            if (f == &Z::lPit36L) return false;
            if (f == &Z::lPit28 || f == &Z::lPit36 || f == &Z::lPit37) return osoba == 1;
            return true;
        case 3: return true;
        default: return false;
        }
    };
    for (FlagiOsob f : {&Z::lPit28, &Z::lPit36, &Z::lPit36L, &Z::lPit37, &Z::lPit38, &Z::lPit39, &Z::lDsf1})
        for (int osoba = 1; osoba <= 2; ++osoba)
            if (!wolno(osoba, f)) (z.*f)[osoba] = false;
    // The single-parent flag applies only to a single person.
    if (z.nSklada != 1) z.lWychowujeSamotnieDzieci = false;

    // Annexes whose return is not filed: their rows are gone, their counts would still make forms.
    const bool wspolnie = z.nSklada == 2;
    for (int osoba = 1; osoba <= 2; ++osoba) {
        // A joint PIT-36 holds both persons' annexes in the taxpayer's element of lPit36.
        const bool pit36 = z.lPit36[osoba] || (wspolnie && z.lPit36[1]);
        if (!z.lPit28[osoba]) z.nPit28Pit28A[osoba] = z.nPit28Pit28B[osoba] = z.nPit28PitO[osoba] = 0;
        if (!pit36) {
            z.nPit36PitB[osoba] = z.nPit36PitBR[osoba] = z.nPit36PitMIT[osoba] = z.nPit36PitDS[osoba] = 0;
            z.lPit36PitZ[osoba] = z.lPitM[osoba] = false;
        }
        // PIT-36's PIT/O follows the return's own element. Jointly it lives at index 1 only, so
        // the spouse's count is zeroed.
        if (!z.lPit36[osoba]) z.nPit36PitO[osoba] = 0;
        if (!z.lPit37[osoba]) z.nPit37PitO[osoba] = 0;
        // PIT/BR without PIT/B is dropped, as the PIT/B row's removal drops both.
        if (z.nPit36PitB[osoba] == 0) z.nPit36PitBR[osoba] = 0;
        if (!z.lPit36L[osoba]) {
            z.nPit36LPitB[osoba] = z.nPit36LPitBR[osoba] = z.nPit36LPitMIT[osoba] = z.nPit36LPitO[osoba] =
                z.nPit36LPitDS[osoba] = 0;
            z.lPit36LPitZ[osoba] = false;
        }
        if (z.nPit36LPitB[osoba] == 0) z.nPit36LPitBR[osoba] = 0;
    }
    // The rows' own corrections (PIT/D, PIT/ZG and their placements) for the mode as it is.
    PomocnikKreatoraZestawienia(z).UaktualnijWiersze();
}

} // namespace wizards
