// The PIT/D annex inside a PIT-28, PIT-36 or PIT-37 e-declaration: the set's one PIT/D, its
// filer as "Podatnik" and, when spouses settle jointly, the other as "Małżonek". One body for
// every year; a year's header, class name and namespace come from its `OpisPitD`.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"
#include "returns/pitd/edeclaration/OpisPitD.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPitD : public EDeklaracjaNaglowek {
  public:
    explicit EDeklaracjaNaglowekPitD(const OpisPitD& opis) : opis_(opis) {}
    EDeklaracjaNaglowek& Stworz() override;

  private:
    const OpisPitD& opis_;
};

class EDeklaracjaPitD : public EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitD(engine::FormularzDane* fd, const OpisPitD& opis)
        : EDeklaracjaWspolne(fd), opis_(opis) {}

    QString className() const override { return QString::fromLatin1(opis_.klasa); }
    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview.
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void DodajOdliczenia(int n, bool wymuszone = false);
    void DodajOdliczeniaMieszkaniowe(int n);

    const OpisPitD& opis_;
};

// Installs the PIT/D e-declaration on the "PITD" form and its class for reading, for the year
// of `opis`.
void registerPitDEDeclaration(engine::FormRegistry& registry, const OpisPitD& opis);

} // namespace edeclaration
