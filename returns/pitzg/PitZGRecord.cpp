#include "returns/pitzg/PitZGRecord.h"

#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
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
    std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(int osoba, const QString& kod) override {
        const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
        return z ? pitzg::POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(poz_, *z, osoba, kod) : std::array<suite::Decimal, 3>{};
    }

  private:
    const PozycjePitZG& poz_;
};

} // namespace

void InicjalizujFormularzDanePITZG(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: the identifier box on fields 1 to 3, then positions 2 to 35 one field each.
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, 35);
    // The calculator's revenue (its field 1), then its costs (field 2).
    for (int pole = 1; pole <= 2; ++pole)
        for (int n : {30, 32, 34})
            fd.DodajPole(n, 1, pole, 2, kOknoDochoduZagranicznego);
    zeznania::StronaRekordu(fd, 2).pola(36, 37);
    for (int pole = 1; pole <= 2; ++pole)
        fd.DodajPole(36, 1, pole, 2, kOknoDochoduZagranicznego);
    KorzystajZPitZG(fd, kPitZG2019);
}

void KorzystajZPitZG(engine::FormularzDane& fd, const PozycjePitZG& poz) {
    fd.KorzystajZ([&poz](engine::FormularzDane& f, int zmieniona, int sub,
                         bool oblicz) { ObliczPitZG(poz, f, zmieniona, sub, oblicz); },
                  [](engine::FormularzDane& f) {
                      engine::FormularzZestawienie* z = f.Zestawienie();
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

void registerPitZG(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITZG"))) d->declare = InicjalizujFormularzDanePITZG;
    udostepnijKopiePitZG(registry, kPitZG2019);
}

} // namespace pitzg
