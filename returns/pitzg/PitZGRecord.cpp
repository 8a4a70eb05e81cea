/*
 * Wires a year's positions into each PIT/ZG form data and into the registry. Each declared record
 * gets a compute hook that runs ObliczPitZG on the year's table, and an open block that finds the
 * opener in its set's registry at open time. One query object, shared by both service interfaces,
 * answers the main returns and the calculators. Like the compute hook, it holds the table by
 * reference, so the table must outlive them.
 */
#include "returns/pitzg/PitZGRecord.h"

#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit36/Pit36Services.h"
#include "returns/pitzg/PitZGCompute.h"
#include "returns/pitzg/PitZGKopie.h"

namespace pitzg {

namespace {

// The returns ask about the set they compute; the calculators work on the open set's shown form.
class UslugiPitZGZestawu : public pit36::UslugiPitZG, public calculators::UslugiPitZGDlaKalkulatorow {
  public:
    explicit UslugiPitZGZestawu(const PozycjePitZG& poz) : poz_(poz) {}
    int ILEPITZG(const engine::FormularzZestawienie& z, int osoba, int rodzaj) override {
        return pitzg::ILEPITZG(z, osoba, rodzaj);
    }
    suite::Decimal KWOTA26PITZG(const engine::FormularzZestawienie& z, int osoba) override {
        return pitzg::KWOTA26PITZG(poz_, z, osoba);
    }
    std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const engine::FormularzZestawienie& z, int osoba,
                                                                      const QString& kod) override {
        return pitzg::POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(poz_, z, osoba, kod);
    }
    // The calculators' overload takes no set: it reads the session's active set and gives three
    // zeros when none is open.
    std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(int osoba, const QString& kod) override {
        const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
        return z ? pitzg::POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(poz_, *z, osoba, kod) : std::array<suite::Decimal, 3>{};
    }

  private:
    const PozycjePitZG& poz_;
};

} // namespace

void KorzystajZPitZG(engine::FormularzDane& fd, const PozycjePitZG& poz) {
    fd.KorzystajZ([&poz](engine::FormularzDane& f, int zmieniona, int sub,
                         bool oblicz) { ObliczPitZG(poz, f, zmieniona, sub, oblicz); },
                  [](engine::FormularzDane& f) {
                      engine::FormularzZestawienie* z = f.Zestawienie();
                      // Without a set, or before an opener is provided, nothing opens.
                      const OtwieraniePitZG* o = z ? z->registry().service<OtwieraniePitZG>() : nullptr;
                      if (o && o->UruchomPitZG)
                          o->UruchomPitZG(f.nSklada.value_or(1) - 1, f.nZalacznikNr.value_or(1) - 1);
                  });
}

void udostepnijKopiePitZG(engine::FormRegistry& registry, const PozycjePitZG& poz) {
    auto uslugi = std::make_shared<UslugiPitZGZestawu>(poz);
    registry.provide<pit36::UslugiPitZG>(uslugi);
    registry.provide<calculators::UslugiPitZGDlaKalkulatorow>(uslugi);
}

} // namespace pitzg
