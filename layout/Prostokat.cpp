/*
 * A rectangle element: a box with an optional fixed or fractional size, an inner indent, a frame
 * and gray shading, holding child elements. It works over two passes. The measuring pass records
 * the area its children occupy (aZmierzonyProstokat) and their lowest y (nMinYElementy). The
 * printing pass draws the frame and shading from those records and moves the cursor below the box.
 * The occupied area, available area and lower bound are saved on entry and restored on exit.
 */
#include "layout/Druk.h"
#include "layout/Elementy.h"
#include "layout/Slad.h"
#include "layout/Xml.h"

#include <algorithm>

namespace layout {

bool WWE_Prostokat::WczytajZXml(const XmlWezel& w) {
    const bool wynik = PrzeczytajElementyZXml(w, aElementy);
    static const TablicaSlow wyrownanie{
        {0, {QStringLiteral("lewo")}}, {1, {QStringLiteral("prawo")}}, {2, {QStringLiteral("srodek")}}};
    // The words map to 0 (left), 1 (right) and 2 (centre), the codes Drukuj tests.
    zmapujWartoscZXML(w, QStringLiteral("wyrownanie"), nWyrownanie, wyrownanie);
    czytajLiczbeZXML(w, QStringLiteral("wciecie"), nWciecie);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("szerokosc"), nSzerokosc, nSzerokoscProcent);
    czytajLiczbeLubProcentZXML(w, QStringLiteral("wysokosc"), nWysokosc, nWysokoscProcent);
    Liczba odrzucona; // a plain number is no shading
    czytajLiczbeLubProcentZXML(w, QStringLiteral("wypelnienie"), odrzucona, nWypelnienieProcent);
    czytajLogicznaZXML(w, QStringLiteral("ramka"), lRamka);
    return wynik;
}

void WWE_Prostokat::Drukuj(KontekstWygladuWydruku& k) {
    slad(QStringLiteral("# Prostokat"));
    const Obszar zapisany = k.WymienObszar();
    const Pole4 dostepny = k.WymienDostepnyObszar();
    const Liczba granica = k.WymienDolnaGranice(nMinYElementy);
    const bool druk = k.drukowanie();
    PrzestrzenDruku* p = k.oDrukarka ? k.oDrukarka->przestrzen : nullptr;

    Liczba f = nWypelnienieProcent;
    // With shading turned off in the print options the fraction is forced to 0, so only the frame,
    // if any, is drawn.
    if (k.oDrukarka && !k.oDrukarka->zacieniowanie) f = 0.0;
    const double x0 = k.aAt.x;

    if (nSzerokosc || nSzerokoscProcent) {
        const double w = nSzerokosc ? *nSzerokosc : (k.aDostepnyObszar[2] - k.aDostepnyObszar[0]) * *nSzerokoscProcent;
        // With right alignment the cursor x is the box's right edge, and with centre alignment its
        // middle: for w = 40 at x = 100 the box spans 60..100 or 80..120.
        if (nWyrownanie == 1)
            k.aAt.x -= w;
        else if (nWyrownanie == 2)
            k.aAt.x -= w / 2;
        k.aDostepnyObszar[0] = k.aAt.x;
        k.aDostepnyObszar[2] = k.aAt.x + w;
        slad(QStringLiteral("  szerokosc : ") + sladLiczby(w));
        k.ZajmijObszar(Obszar{k.aDostepnyObszar[0], std::nullopt, k.aDostepnyObszar[2], std::nullopt});
    }
    if (nWysokosc || nWysokoscProcent) {
        const double h = nWysokosc ? *nWysokosc : (k.aDostepnyObszar[3] - k.aDostepnyObszar[1]) * *nWysokoscProcent;
        // The box hangs down from the cursor: its top is the current y and its bottom lies the
        // compressed height below.
        k.aDostepnyObszar[3] = k.aAt.y;
        k.aDostepnyObszar[1] = k.aAt.y - k.SkompresujPionowoRozmiar(h);
        k.ZajmijObszar(Obszar{std::nullopt, k.aDostepnyObszar[1], std::nullopt, k.aDostepnyObszar[3]});
    }

    if (druk && aZmierzonyProstokat) {
        const Obszar& m = *aZmierzonyProstokat;
        // Drawing needs all four sides measured; if any side is open, both the frame and the
        // shading are skipped.
        if (m[0] && m[1] && m[2] && m[3]) {
            const Punkt p1 = k.TransformujPolozenie(Punkt{*m[0], k.SkompresujPionowoPolozenie(*m[1])});
            const Punkt p2 = k.TransformujPolozenie(Punkt{*m[2], k.SkompresujPionowoPolozenie(*m[3])});
            const bool cien = f && *f != 0;
            QRgb kolor = 0;
            if (cien) {
                // The gray level falls as the fraction grows: f = 0.25 gives 255 × 0.75, truncated
                // to 191, then clamped to 0..255.
                const int g = std::clamp(int(255.0 * (1.0 - *f)), 0, 255);
                kolor = qRgb(g, g, g);
            }
            // With neither frame nor shading nothing is drawn, but the children are still laid
            // out.
            if (lRamka && cien)
                DRUKUJPROSTR(p, p1, p2, kolor);
            else if (lRamka)
                DRUKUJPROST(p, p1, p2);
            else if (cien)
                DRUKUJPROSTW(p, p1, p2, kolor);
        }
    }

    const double i = nWciecie;
    const double ci = k.SkompresujPionowoRozmiar(i);
    k.aAt.x += i;
    k.aAt.y -= ci;
    // An empty occupied area gets the indented cursor y as its top and bottom, so the box has a
    // vertical extent even without children.
    if (!k.aObszar[3]) k.aObszar[3] = k.aAt.y;
    k.aDostepnyObszar[0] += i;
    k.aDostepnyObszar[1] += ci;
    k.aDostepnyObszar[2] -= i;
    k.aDostepnyObszar[3] -= ci;
    if (!k.aObszar[1]) k.aObszar[1] = k.aAt.y;

    DrukujElementy(k, aElementy);

    // The children's own lowest y is taken before the indent is added back around them.
    if (!druk) nMinYElementy = k.aObszar[1];
    // The occupied area is widened by the indent on every side that is present, so the measured
    // rectangle encloses the padding.
    if (k.aObszar[0]) *k.aObszar[0] -= i;
    if (k.aObszar[1]) *k.aObszar[1] -= ci;
    if (k.aObszar[2]) *k.aObszar[2] += i;
    if (k.aObszar[3]) *k.aObszar[3] += ci;
    if (!druk) aZmierzonyProstokat = k.aObszar;

    k.aAt.x = x0;
    // Measuring leaves the cursor at the bottom of the widened area. Printing places it at the
    // recorded lowest y less the indent, so both passes end at the bottom of the box.
    if (!druk) {
        if (k.aObszar[1]) k.aAt.y = *k.aObszar[1];
    } else if (nMinYElementy) {
        k.aAt.y = k.SkompresujPionowoPolozenie(*nMinYElementy - i);
    }

    k.ZajmijObszar(zapisany);
    k.WymienDostepnyObszar(dostepny);
    k.nDolnaGranica = granica;
    slad(QStringLiteral("# Prostokat <"));
}

} // namespace layout
