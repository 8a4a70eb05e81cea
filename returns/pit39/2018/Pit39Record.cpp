/*
 * Defines the 2018 PIT-39 rule table that the shared computation runs on, and declares the record.
 * InicjalizujFormularzDanePIT39 sizes the record to kPozycji, binds positions to page fields and
 * totals windows, and then installs the compute and open hooks. registerPit39_2018 sets this
 * declaration as the "PIT39" form's declare hook, and does nothing when the registry has no such
 * form.
 */
#include "returns/pit39/2018/Pit39Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit39/Pit39Record.h"

namespace pit39::rok2018 {

namespace {

// The tax due that the 1% computation uses is position 29.
constexpr int kPodatekDo1Procent[] = {29};

} // namespace

const PozycjePit39 kPit39 = {
    .wspolne =
        {
            .zeznanie = u"PIT39",
            .rodzajDlaPitD = 0,
            .gdziePitD = 0,
            .czyjePitD = 0,
            .kodPitD = 0,
            .malzonekPitD = 0,
            .podatekNalezny = kPodatekDo1Procent,
            .organizacja = 48,
            .kwota1Procent = 49,
            .cel1Procent = 50,
            .kosztyPracy = {},
            .koszty50 = {},
            .id = {.rok = 4,
                   .urzad = 5,
                   .cel = 6,
                   .pierwsza = 7,
                   .dataUrodzenia = 9,
                   .wspolne = false,
                   .poczta = true},
        },
    .pelnomocnik = 55,
    .arkuszPrzyObliczeniu = true,
    .roznicaWZlotych = true,
    .szerokoscLiczbyPitZG = 10,
};

void ObliczFormularzDanePIT39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPit39(fd, zmieniona, sub, oblicz, kPit39);
}

void InicjalizujFormularzDanePIT39(engine::FormularzDane& fd) {
    // The record is sized before any field is bound.
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 1 has three fields (kind, NIP, PESEL); 4 to 29 are fields 4 to 29 and the document
    // number (2) is the last field, 30; 3 has no data.
    for (int pole = 1; pole <= 3; ++pole)
        fd.DodajPole(1, 1, pole);
    fd.DodajPole(2, 1, 30);
    // Page 1 ends up with 30 bound fields (1 to 3, then 4 to 29, then 30), matching kPolStrony1 in
    // the 2018 pages.
    for (int n = 4; n <= 29; ++n)
        fd.DodajPole(n, 1, n);
    dodajOknaStrony1(fd);
    // Page 2: 30 to 53 are fields 1 to 24, the proxy (55) field 25; 54 (the signature) has no data.
    for (int n = 30; n <= 53; ++n)
        fd.DodajPole(n, 2, n - 29);
    fd.DodajPole(55, 2, 25);
    dodajOknaStrony2(fd);
    // The hooks are installed only after every field and window is bound.
    fd.KorzystajZ(ObliczFormularzDanePIT39, zeznania::otworzZeznanie);
}

void registerPit39_2018(engine::FormRegistry& registry) {
    // A registry with no "PIT39" form leaves everything unchanged.
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT39"))) d->declare = InicjalizujFormularzDanePIT39;
}

} // namespace pit39::rok2018
