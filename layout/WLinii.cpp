/*
 * A line element: its children are laid out side by side, each starting at the same y, and the
 * line is as deep as its deepest child. In mode 0 that depth is stored in nMinYElementy and later
 * applied in mode 1. The occupied area, available area, x and lower bound are restored on exit.
 */
#include "layout/Elementy.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>

namespace layout {

bool WWE_WLinii::WczytajZXml(const XmlWezel& w) { return PrzeczytajElementyZXml(w, aElementy); }

void WWE_WLinii::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# WLinii"));
    const double x = k.aAt.x;
    const Obszar zapisany = k.WymienObszar();
    const Pole4 dostepny = k.WymienDostepnyObszar();
    const double startY = k.aAt.y;
    double minY = startY;
    slad(QStringLiteral("  start ") + sladLiczby(startY));
    const Liczba granica = k.nDolnaGranica;
    k.WymienDolnaGranice(nMinYElementy);

    // After each child the lowest y so far is kept, and the cursor goes back to the top of the
    // line.
    DrukujElementy(k, aElementy, [&] {
        minY = std::min(minY, k.aAt.y);
        k.aAt.y = startY;
        slad(QStringLiteral("  min ") + sladLiczby(minY));
    });

    if (k.nTryb == 0) {
        nMinYElementy = minY;
        k.aAt.y = minY;
        slad(QStringLiteral("  glebokosc ") + sladLiczby(minY));
    } else if (k.nTryb == 1 && nMinYElementy) {
        k.aAt.y = k.SkompresujPionowoPolozenie(*nMinYElementy);
    }
    k.ZajmijObszar(zapisany);
    k.WymienDostepnyObszar(dostepny);
    k.aAt.x = x;
    k.nDolnaGranica = granica;
    slad(QStringLiteral("# WLinii <"));
}

} // namespace layout
