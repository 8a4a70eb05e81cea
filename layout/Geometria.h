// Geometry of one print run of a layout: the pass, the position, the available and occupied
// areas, the lower boundary and the vertical compression, and the mapping of layout units
// onto printer units. Layout units have y growing upward. It draws nothing itself.
#pragma once

#include <array>
#include <memory>
#include <optional>

namespace layout {

class KontekstWydruku;
struct Drukarka;

using Liczba = std::optional<double>; // a number or NIL
struct Punkt {
    double x = 0;
    double y = 0;
};
struct Rozmiar {
    double w = 0;
    double h = 0;
};
// {left, bottom, right, top}
using Pole4 = std::array<double, 4>;
// The occupied area: entries stay NIL until something is taken.
using Obszar = std::array<Liczba, 4>;

class KontekstWygladuWydruku {
public:
    // A null print context is replaced by a fresh empty one owned by this context.
    KontekstWygladuWydruku(const KontekstWydruku* kontekst, Rozmiar rozmiar, Punkt margines,
                           Rozmiar faktycznyRozmiar);
    ~KontekstWygladuWydruku();
    KontekstWygladuWydruku(const KontekstWygladuWydruku&) = delete;
    KontekstWygladuWydruku& operator=(const KontekstWygladuWydruku&) = delete;

    void Reset(std::optional<int> tryb = std::nullopt);

    Punkt TransformujPolozenie(Punkt p) const;
    double TransformujPolozenie(double x) const;
    Rozmiar TransformujRozmiar(Rozmiar r) const;
    double TransformujRozmiar(double h) const;
    double TransformujSzerokosc(double w) const;
    double TransformujWysokosc(double h) const;
    Obszar OdtransformujObszar(const Obszar& a) const;
    Punkt OdtransformujPolozenie(Punkt p) const;
    double OdtransformujPolozenie(double x) const;
    Rozmiar OdtransformujRozmiar(Rozmiar r) const;
    double OdtransformujRozmiar(double h) const;
    double OdtransformujSzerokosc(double w) const;
    double OdtransformujWysokosc(double h) const;

    double SkompresujPionowoPolozenie(double y) const;
    double SkompresujPionowoRozmiar(double h) const;

    void ZajmijObszar(const Obszar& a);
    void ZajmijObszar(Punkt p, Rozmiar r);

    // Each returns the previous value; without an argument only the occupied area changes
    // (it becomes empty), the others are only read.
    Obszar WymienObszar(const std::optional<Obszar>& nowy = std::nullopt);
    Pole4 WymienDostepnyObszar(const std::optional<Pole4>& nowy = std::nullopt);
    std::array<double, 2> WymienKompresjePionowa(const std::optional<std::array<double, 2>>& nowa = std::nullopt);
    Liczba WymienDolnaGranice(Liczba nowa);
    Liczba WymienDolnaGranice() { return nDolnaGranica; }

    bool drukowanie() const { return nTryb == 1; }

    std::optional<int> nTryb;
    double nKompresjaPionowaOd = 0.0;
    double nKompresjaPionowa = 1.0;
    Rozmiar aRozmiar;
    Punkt aMargines;
    Rozmiar aFaktycznyRozmiar;
    const KontekstWydruku* oKontekstWydruku = nullptr;
    Pole4 aDostepnyObszar{};
    Punkt aAt;
    Obszar aObszar;
    Liczba nDolnaGranica;

    // printkit's program-wide state for this run (the print space, mode, shading); the
    // elements draw through it. Null while only geometry is computed.
    Drukarka* oDrukarka = nullptr;

private:
    std::unique_ptr<KontekstWydruku> wlasnyKontekst_;
};

} // namespace layout
