/*
 * Builds the 2019 PIT-39 record out of shared parts. kPit39_2019 gives the shared PIT-39
 * computation this year's positions and rules, and ObliczFormularzDanePIT39 runs that computation
 * over the table. InicjalizujFormularzDanePIT39 declares the record's sub-fields page by page and
 * then installs the compute and open hooks. registerPit39 attaches that declaration to a PIT39
 * definition already in the registry, so it has an effect only after that definition is
 * registered.
 */
#include "returns/pit39/2019/Pit39Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit39/Pit39Record.h"
#include "returns/pit39/Pit39Compute.h"

namespace pit39 {

using zeznania::StronaRekordu;

namespace {

// A one-element list holding position 29, the tax that the 1% is taken from; the computation fills
// 29 as 27 less 28.
constexpr int kPodatekDo1Procent[] = {29};

} // namespace

// Both flags are false and the PIT/ZG width is 0, so in 2019 the foreign-tax worksheet never runs,
// 33 keeps its grosze and 53 is written as it is.
const PozycjePit39 kPit39_2019 = {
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
            .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 8, .dataUrodzenia = 10, .wspolne = false},
        },
    .pelnomocnik = 55,
    .arkuszPrzyObliczeniu = false,
    .roznicaWZlotych = false,
    .szerokoscLiczbyPitZG = 0,
};

void ObliczFormularzDanePIT39(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPit39(fd, zmieniona, sub, oblicz, kPit39_2019);
}

void InicjalizujFormularzDanePIT39(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 1 has three fields (kind, NIP, PESEL), 3 has no data, 7 has two boxes.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pole(4).pole(5).pole(6).pole(7, 2).pola(8, 29);
    // Each page's hidden window sub-fields come right after that page's own fields. Saved sets
    // depend on this declaration order, so the calls must stay in this order.
    dodajOknaStrony1(fd);
    // Page 2: 30 to 53, then the proxy on 55; 54 (the signature) has no data.
    StronaRekordu(fd, 2).pola(30, 53).pole(55);
    dodajOknaStrony2(fd);
    fd.KorzystajZ(ObliczFormularzDanePIT39, zeznania::otworzZeznanie);
}

void registerPit39(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT39"))) d->declare = InicjalizujFormularzDanePIT39;
}

} // namespace pit39
