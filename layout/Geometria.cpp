/*
 * Implements the layout geometry context: construction, the reset before each pass, and scaling
 * between layout and printer units by the ratio of actual to layout size. It also applies vertical
 * compression about a base line and grows the occupied area. The swap accessors return the
 * previous state, so a caller can set a value for nested elements and restore it afterward. Reset
 * puts the position at the top-left of the margin rectangle, since y grows upward, and empties the
 * occupied area.
 */
#include "layout/Geometria.h"

#include "layout/Kontekst.h"
#include "layout/Slad.h"

#include <algorithm>

namespace layout {

KontekstWygladuWydruku::KontekstWygladuWydruku(const KontekstWydruku* kontekst, Rozmiar rozmiar,
                                               Punkt margines, Rozmiar faktycznyRozmiar)
    : aRozmiar(rozmiar), aMargines(margines), aFaktycznyRozmiar(faktycznyRozmiar) {
    // Without a given print context, the context makes and owns an empty one, so oKontekstWydruku
    // is never null for its lifetime.
    if (!kontekst) {
        wlasnyKontekst_ = std::make_unique<KontekstWydruku>();
        kontekst = wlasnyKontekst_.get();
    }
    oKontekstWydruku = kontekst;
    // The constructor's reset leaves the mode NIL, so drukowanie() is false until a pass sets mode
    // 1.
    Reset();
}

KontekstWygladuWydruku::~KontekstWygladuWydruku() = default;

void KontekstWygladuWydruku::Reset(std::optional<int> tryb) {
    nTryb = tryb;
    // Any mode other than 0, including NIL, is traced as printing.
    slad(QStringLiteral("R---E---S---E---T (") + (tryb == 0 ? QStringLiteral("zmierz") : QStringLiteral("drukuj")) +
         QStringLiteral(")"));
    // The top is the margin y plus the layout height, because layout y grows upward.
    aAt = {aMargines.x, aMargines.y + aRozmiar.h};
    aDostepnyObszar = {aMargines.x, aMargines.y, aMargines.x + aRozmiar.w, aMargines.y + aRozmiar.h};
    if (sladWlaczony())
        for (int i = 0; i < 4; ++i)
            slad(QStringLiteral(" aDostepnyObszar[%1] = ").arg(i + 1) + sladLiczby(aDostepnyObszar[size_t(i)]));
    aObszar = {};
}

// Every ratio is formed first and the value multiplied by it afterwards.
Punkt KontekstWygladuWydruku::TransformujPolozenie(Punkt p) const {
    // Positions drop the margin before scaling; sizes only scale. Example: layout width 1000,
    // actual width 2000, margin 50: x = 300 maps to 250 × 2 = 500.
    return {(p.x - aMargines.x) * (aFaktycznyRozmiar.w / aRozmiar.w),
            (p.y - aMargines.y) * (aFaktycznyRozmiar.h / aRozmiar.h)};
}
double KontekstWygladuWydruku::TransformujPolozenie(double x) const {
    return (x - aMargines.x) * (aFaktycznyRozmiar.w / aRozmiar.w);
}
Rozmiar KontekstWygladuWydruku::TransformujRozmiar(Rozmiar r) const {
    return {r.w * (aFaktycznyRozmiar.w / aRozmiar.w), r.h * (aFaktycznyRozmiar.h / aRozmiar.h)};
}
double KontekstWygladuWydruku::TransformujRozmiar(double h) const { return TransformujWysokosc(h); }
double KontekstWygladuWydruku::TransformujSzerokosc(double w) const { return w * (aFaktycznyRozmiar.w / aRozmiar.w); }
double KontekstWygladuWydruku::TransformujWysokosc(double h) const { return h * (aFaktycznyRozmiar.h / aRozmiar.h); }

// NIL entries stay NIL, so a partly occupied area maps back without inventing edges.
Obszar KontekstWygladuWydruku::OdtransformujObszar(const Obszar& a) const {
    Obszar o;
    const double rx = aRozmiar.w / aFaktycznyRozmiar.w;
    const double ry = aRozmiar.h / aFaktycznyRozmiar.h;
    if (a[0]) o[0] = *a[0] * rx + aMargines.x;
    if (a[1]) o[1] = *a[1] * ry + aMargines.y;
    if (a[2]) o[2] = *a[2] * rx + aMargines.x;
    if (a[3]) o[3] = *a[3] * ry + aMargines.y;
    return o;
}
Punkt KontekstWygladuWydruku::OdtransformujPolozenie(Punkt p) const {
    return {p.x * (aRozmiar.w / aFaktycznyRozmiar.w) + aMargines.x,
            p.y * (aRozmiar.h / aFaktycznyRozmiar.h) + aMargines.y};
}
double KontekstWygladuWydruku::OdtransformujPolozenie(double x) const {
    return x * (aRozmiar.w / aFaktycznyRozmiar.w) + aMargines.x;
}
Rozmiar KontekstWygladuWydruku::OdtransformujRozmiar(Rozmiar r) const {
    return {r.w * (aRozmiar.w / aFaktycznyRozmiar.w), r.h * (aRozmiar.h / aFaktycznyRozmiar.h)};
}
double KontekstWygladuWydruku::OdtransformujRozmiar(double h) const { return OdtransformujWysokosc(h); }
double KontekstWygladuWydruku::OdtransformujSzerokosc(double w) const { return w * (aRozmiar.w / aFaktycznyRozmiar.w); }
double KontekstWygladuWydruku::OdtransformujWysokosc(double h) const { return h * (aRozmiar.h / aFaktycznyRozmiar.h); }

double KontekstWygladuWydruku::SkompresujPionowoPolozenie(double y) const {
    // Compression is taken about nKompresjaPionowaOd. With base 500 and factor 0.5, y = 300 maps
    // to 500 + (−200 × 0.5) = 400, and the base itself stays fixed.
    return nKompresjaPionowaOd + (y - nKompresjaPionowaOd) * nKompresjaPionowa;
}
double KontekstWygladuWydruku::SkompresujPionowoRozmiar(double h) const { return h * nKompresjaPionowa; }

void KontekstWygladuWydruku::ZajmijObszar(const Obszar& a) {
    // The area grows as a union: left and bottom take the minimum, right and top the maximum. NIL
    // entries of the argument are ignored, and an edge still NIL takes the new value as it is.
    for (size_t i = 0; i < 4; ++i) {
        if (!a[i]) continue;
        if (!aObszar[i])
            aObszar[i] = a[i];
        else
            aObszar[i] = i < 2 ? std::min(*aObszar[i], *a[i]) : std::max(*aObszar[i], *a[i]);
    }
}

// The point is the bottom-left corner, since right and top are reached by adding the size.
void KontekstWygladuWydruku::ZajmijObszar(Punkt p, Rozmiar r) { ZajmijObszar(Obszar{p.x, p.y, p.x + r.w, p.y + r.h}); }

Obszar KontekstWygladuWydruku::WymienObszar(const std::optional<Obszar>& nowy) {
    Obszar stary = aObszar;
    // Without a new area the occupied area becomes empty, so nested elements can collect their own
    // area before the old one is restored.
    aObszar = nowy ? *nowy : Obszar{};
    return stary;
}

Pole4 KontekstWygladuWydruku::WymienDostepnyObszar(const std::optional<Pole4>& nowy) {
    Pole4 stary = aDostepnyObszar;
    // Without a new area the available area stays as it is and is only read.
    if (nowy) aDostepnyObszar = *nowy;
    return stary;
}

std::array<double, 2> KontekstWygladuWydruku::WymienKompresjePionowa(const std::optional<std::array<double, 2>>& nowa) {
    std::array<double, 2> stara{nKompresjaPionowaOd, nKompresjaPionowa};
    if (nowa) {
        nKompresjaPionowaOd = (*nowa)[0];
        nKompresjaPionowa = (*nowa)[1];
    }
    return stara;
}

Liczba KontekstWygladuWydruku::WymienDolnaGranice(Liczba nowa) {
    Liczba stara = nDolnaGranica;
    // A NIL argument leaves the boundary unchanged, so this call cannot clear it.
    if (nowa) nDolnaGranica = nowa;
    return stara;
}

} // namespace layout
