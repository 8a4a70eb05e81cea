/*
 * Builds the 2018 PIT-38 record: the position table kPit38 that the shared ObliczPit38 runs on,
 * the declaration of every position's sub-fields on a fresh form data, and the registry hooks.
 * InicjalizujFormularzDanePIT38 sets the field count first and installs ObliczFormularzDanePIT38
 * and the open hook last, so the computation only ever sees a fully declared record.
 * registerPit38_2018 changes nothing unless the registry already holds a "PIT38" definition.
 */
#include "returns/pit38/2018/Pit38Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"

namespace pit38::rok2018 {

using zeznania::StronaRekordu;

namespace {

// The positions whose amounts bound the 1% amount; in 2018 only 32, the tax due.
constexpr int kPodatkiDo1Procent[] = {32};

// Adds `ile` fields to position `pozycja`, all bound to window `okno`, passing k from 1 to `ile`
// as the third argument; for example wiersze(fd, 34, 99, 12) gives 34 twelve rows in window 99.
void wiersze(engine::FormularzDane& fd, int pozycja, int okno, int ile) {
    for (int k = 1; k <= ile; ++k)
        fd.DodajPole(pozycja, 1, k, 2, okno);
}

} // namespace

// The zero PIT-D members and empty cost lists leave those shared parts unused, and a null `waluty`
// means the 2018 form has no virtual-currency part; pierwszyMiesiac 38 starts the twelve monthly
// lump sums, 38 to 49.
const PozycjePit38 kPit38 = {
    .wspolne =
        {
            .zeznanie = u"PIT38",
            .rodzajDlaPitD = 0,
            .gdziePitD = 0,
            .czyjePitD = 0,
            .kodPitD = 0,
            .malzonekPitD = 0,
            .podatekNalezny = kPodatkiDo1Procent,
            .organizacja = 51,
            .kwota1Procent = 52,
            .cel1Procent = 53,
            .kosztyPracy = {},
            .koszty50 = {},
            .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 7, .dataUrodzenia = 9, .wspolne = false},
        },
    .kontakt = 58,
    .dochody = {.przychodPit8C = 19,
                .kosztyPit8C = 20,
                .przychodInne = 21,
                .kosztyInne = 22,
                .przychod = 23,
                .koszty = 24,
                .dochod = 25,
                .strata = 26},
    .podatek = {.straty = 27, .podstawa = 28, .stawka = 29, .podatek = 30, .zagranica = 31, .nalezny = 32},
    .waluty = nullptr,
    .doZaplaty = {.niepobrany = 33, .ryczaltZagranica = 34, .zaplaconyZagranica = 35, .roznica = 36, .razem = 37},
    .pierwszyMiesiac = 38,
    .liczbaPitZG = 56,
    .szerokoscLiczbyPitZG = 10,
    .arkuszPrzyObliczeniu = true,
    .roznicaWZlotych = true,
};

void ObliczFormularzDanePIT38(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPit38(fd, zmieniona, sub, oblicz, kPit38);
}

void InicjalizujFormularzDanePIT38(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 1 has three fields (kind, NIP, PESEL), 3 has no data.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pola(4, 32);
    // Window 2's rows, 21 and 22 alternating: typed from PIT-8C, then from the PIT/ZG copies.
    for (int k = 1; k <= 2; ++k)
        for (int pozycja : {kPit38.dochody.przychodInne, kPit38.dochody.kosztyInne})
            fd.DodajPole(pozycja, 1, k, 2, 2);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    // Position 31, the tax paid abroad, gets five rows in window 1, the window page 1 opens for it
    // through oknoZagranicy.
    wiersze(fd, 31, 1, 5);
    // Page 2: the monthly lump sums are whole złoty; 57 (the signature) has no field.
    StronaRekordu(fd, 2).pola(33, 37).miejsc(0).pola(38, 49).miejsc(2).pola(50, 56).pole(58);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(52, 1, 1, 2, zeznania::kUkrytePole);
    // Windows 97 and 99 are the ones page 2's rows open through `.sumator`: 33 gets two rows in
    // 97, 34 gets twelve in 99.
    wiersze(fd, 33, 97, 2);
    wiersze(fd, 34, 99, 12);
    // Must stay last, after every position has its fields.
    fd.KorzystajZ(ObliczFormularzDanePIT38, zeznania::otworzZeznanie);
}

void registerPit38_2018(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT38"))) {
        d->declare = InicjalizujFormularzDanePIT38;
        // Runs apart from `declare`, seeding a new return with the rates taken from kPit38.
        d->initialValues = [](engine::FormularzDane& fd) { stawkiNowegoZeznania(fd, kPit38); };
    }
}

} // namespace pit38::rok2018
