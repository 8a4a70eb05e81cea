/*
 * Three layout elements that steer the cursor and the usable region. DostepnyObszar narrows the
 * available area horizontally for its children and restores it afterwards. Przesun moves the
 * cursor by an offset, and Ustaw places it at a point. Each takes absolute values or fractions of
 * the available area, and for each pair an absolute value wins over a fraction.
 */
#include "layout/Elementy.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>

namespace layout {

bool WWE_DostepnyObszar::WczytajZXml(const XmlWezel& w) {
    const bool wynik = PrzeczytajElementyZXml(w, aElementy);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("minX"), nMinX, nMinXProcent);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("maxX"), nMaxX, nMaxXProcent);
    return wynik;
}

void WWE_DostepnyObszar::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# DostepnyObszar"));
    // The area occupied so far is set aside and merged back at the end, so what the children
    // occupy is seen on its own.
    const Obszar zapisany = k.WymienObszar();
    const double x = k.aAt.x;
    Pole4 nowy = k.aDostepnyObszar;
    const double l = nowy[0], szer = nowy[2] - nowy[0];
    // Fractions are of the current width, counted from its left edge: with 10..210 and minX 25%,
    // the left edge becomes 10 + 200 × 0.25 = 60.
    if (nMinX)
        nowy[0] = *nMinX;
    else if (nMinXProcent)
        nowy[0] = l + szer * *nMinXProcent;
    if (nMaxX)
        nowy[2] = *nMaxX;
    else if (nMaxXProcent)
        nowy[2] = l + szer * *nMaxXProcent;
    // The cursor is pushed right onto a new left edge, but it is never moved left.
    k.aAt.x = std::max(nowy[0], k.aAt.x);
    const Pole4 poprzedni = k.WymienDostepnyObszar(nowy);

    DrukujElementy(k, aElementy);

    k.aAt.x = x;
    // In mode 0 the lowest y the children reached is remembered.
    if (k.nTryb == 0) nMinYElementy = k.aObszar[1];
    k.ZajmijObszar(zapisany);
    k.WymienDostepnyObszar(poprzedni);
    slad(QStringLiteral("# DostepnyObszar <"));
}

bool WWE_Przesun::WczytajZXml(const XmlWezel& w) {
    czytajLiczbeLubProcentZXML(w, QStringLiteral("x"), nX, nxProcent);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("y"), nY, nyProcent);
    return true;
}

void WWE_Przesun::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# Przesun"));
    const Pole4& a = k.aDostepnyObszar;
    if (nX)
        k.aAt.x += *nX;
    else if (nxProcent)
        k.aAt.x += (a[2] - a[0]) * *nxProcent;
    // Vertical offsets go through SkompresujPionowoRozmiar; horizontal ones do not.
    if (nY)
        k.aAt.y += k.SkompresujPionowoRozmiar(*nY);
    else if (nyProcent)
        k.aAt.y += k.SkompresujPionowoRozmiar((a[3] - a[1]) * *nyProcent);
}

bool WWE_Ustaw::WczytajZXml(const XmlWezel& w) {
    czytajLiczbeLubProcentZXML(w, QStringLiteral("x"), nX, nXProcent);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("y"), nY, nYProcent);
    return true;
}

void WWE_Ustaw::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# Ustaw"));
    const Pole4& a = k.aDostepnyObszar;
    if (nX)
        k.aAt.x = *nX;
    else if (nXProcent)
        k.aAt.x = a[0] + (a[2] - a[0]) * *nXProcent;
    // An absolute y is used as is. A fraction counts from the lower edge a[1], so 0 is the bottom
    // and 1 the top of the available area.
    if (nY)
        k.aAt.y = *nY;
    else if (nYProcent)
        k.aAt.y = a[1] + (a[3] - a[1]) * *nYProcent;
}

} // namespace layout
