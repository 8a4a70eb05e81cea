/*
 * Prints block elements: a plain block, a conditional block and a block that squeezes its content
 * vertically. Each one runs its children through drukujBlok, which saves the context's area,
 * available area and x, prints the children and restores them, so a block leaves only its new y
 * behind. The measuring pass (nTryb 0) stores the content's lowest y in nMinYElementy and the
 * squeeze factor; the printing pass (nTryb 1) reuses them, so the two passes must run in that
 * order on the same objects.
 */
#include "layout/Elementy.h"
#include "layout/Kontekst.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>

namespace layout {

bool WWE_Blok::WczytajZXml(const XmlWezel& w) { return PrzeczytajElementyZXml(w, aElementy); }

void WWE_Blok::drukujBlok(KontekstWygladuWydruku& k, bool publikujGranice) {
    const Obszar zapisany = k.WymienObszar();
    const Pole4 dostepny = k.WymienDostepnyObszar();
    slad(QStringLiteral("# Blok"));
    const Liczba granica = k.nDolnaGranica;
    // Only the plain block publishes its measured bottom as the children's lower bound, and the
    // previous bound is put back at the end; the conditional and squeezing blocks pass false.
    if (publikujGranice) k.WymienDolnaGranice(nMinYElementy);
    const double x = k.aAt.x;

    DrukujElementy(k, aElementy);

    k.aAt.x = x;
    if (k.nTryb == 0) {
        // In the measuring pass the stored bottom is kept at or above the area's lower edge when
        // one is set.
        if (k.aObszar[1]) k.aAt.y = std::min(k.aAt.y, *k.aObszar[1]);
        nMinYElementy = k.aAt.y;
        slad(QStringLiteral("  minYElemeny: ") + sladLiczby(k.aAt.y));
    } else if (k.nTryb == 1 && nMinYElementy) {
        // The printing pass moves y to the measured bottom as the current squeeze maps it, not to
        // where the children ended.
        k.aAt.y = k.SkompresujPionowoPolozenie(*nMinYElementy);
    }
    k.ZajmijObszar(zapisany);
    k.WymienDostepnyObszar(dostepny);
    if (publikujGranice) k.nDolnaGranica = granica;
    slad(QStringLiteral("# Blok <"));
}

void WWE_Blok::Drukuj(KontekstWygladuWydruku& k) { drukujBlok(k, true); }

bool WWE_Jesli::WczytajZXml(const XmlWezel& w) {
    const bool wynik = WWE_Blok::WczytajZXml(w);
    cJestID = w.getAtribute(QStringLiteral("jest"));
    return wynik;
}

void WWE_Jesli::Drukuj(KontekstWygladuWydruku& k) {
    // Without an id the condition never holds, so nothing is measured or printed.
    if (czyPustyTekst(cJestID)) return;
    slad(QStringLiteral("# Jesli : ") + cJestID);
    if (k.oKontekstWydruku->CzyJest(cJestID)) drukujBlok(k, false);
    slad(QStringLiteral("# Jesli <"));
}

bool WWE_KompresujPionowo::WczytajZXml(const XmlWezel& w) {
    const bool wynik = WWE_Blok::WczytajZXml(w);
    czytajLiczbeZXML(w, QStringLiteral("minY"), nMinY);
    return wynik;
}

void WWE_KompresujPionowo::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# KompresujPionowo"));
    const double start = k.aAt.y;
    const bool druk = k.drukowanie();
    std::array<double, 2> poprzednia{};
    // Only while printing, this element installs a squeeze that starts at its top with the factor
    // from the measuring pass (1 before any measure), keeping the enclosing squeeze to restore.
    if (druk) poprzednia = k.WymienKompresjePionowa(std::array<double, 2>{start, nZmierzonaKompresja.value_or(1.0)});

    drukujBlok(k, false);

    if (k.nTryb == 0) {
        const double dol = k.aAt.y;
        nZmierzonaKompresja = 1.0;
        slad(QStringLiteral("  dol ") + sladLiczby(dol) + QStringLiteral(" / minY ") + sladLiczby(nMinY));
        // Example: start 1000, content ends at 400, minY 700 gives f = (700-1000)/(400-1000) =
        // 0.5, and y becomes 1000 + (-600)*0.5 = 700, the limit.
        if (dol < nMinY && start > dol) {
            // A limit above the start would stretch or mirror the content: the factor stays
            // within 0..1 and the element ends where its squeezed content ends.
            const double f = std::clamp((nMinY - start) / (dol - start), 0.0, 1.0);
            nZmierzonaKompresja = f;
            k.aAt.y = start + (dol - start) * f;
            slad(QStringLiteral("  kompresja ") + sladLiczby(f));
        }
    }
    // Restoring the enclosing squeeze keeps a nested squeeze from reaching the elements after it.
    if (druk) k.WymienKompresjePionowa(poprzednia);
    slad(QStringLiteral("# KompresujPionowo <"));
}

} // namespace layout
