/*
 * Builds the 2019 PIT-38 record: the table kPit38_2019 the shared ObliczPit38 runs on, now with a
 * virtual-currency part (34 to 43), the declaration of its 69 positions over three pages, and the
 * registry hooks. Against 2018 the capital positions move up by one, with income at 20 to 27, the
 * tax at 28 to 33 and the amount to pay at 44 to 48. The compute and open hooks are installed
 * last, after every position has its fields.
 */
#include "returns/pit38/2019/Pit38Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit38/Pit38Compute.h"

namespace pit38 {

using zeznania::StronaRekordu;

namespace {

// Both tax-due positions bound the 1% amount: 33 for the capital income and 43 for the virtual
// currencies.
constexpr int kPodatkiDo1Procent[] = {33, 43};

// The virtual-currency part: revenue 34, costs 35, costs from past years 36, income 37 and costs
// carried to the next year 38, then its own tax rows 39 to 43, with straty 0 where the capital
// part has 28.
constexpr WalutyWirtualne kWaluty = {
    .przychod = 34,
    .koszty = 35,
    .kosztyLatUbieglych = 36,
    .dochod = 37,
    .kosztyNaNastepnyRok = 38,
    .podatek = {.straty = 0, .podstawa = 39, .stawka = 40, .podatek = 41, .zagranica = 42, .nalezny = 43},
};

// Adds `ile` fields bound to window `okno`, k from 1 to `ile`; for example wiersze(fd, 44, 97, 2)
// gives 44 two rows in window 97.
void wiersze(engine::FormularzDane& fd, int pozycja, int okno, int ile) {
    for (int k = 1; k <= ile; ++k)
        fd.DodajPole(pozycja, 1, k, 2, okno);
}

} // namespace

// Besides the shifted positions, szerokoscLiczbyPitZG is 0 and both arkuszPrzyObliczeniu and
// roznicaWZlotych are false, where 2018 has 10 and true.
const PozycjePit38 kPit38_2019 = {
    .wspolne =
        {
            .zeznanie = u"PIT38",
            .rodzajDlaPitD = 0,
            .gdziePitD = 0,
            .czyjePitD = 0,
            .kodPitD = 0,
            .malzonekPitD = 0,
            .podatekNalezny = kPodatkiDo1Procent,
            .organizacja = 62,
            .kwota1Procent = 63,
            .cel1Procent = 64,
            .kosztyPracy = {},
            .koszty50 = {},
            .id = {.rok = 4, .urzad = 5, .cel = 6, .pierwsza = 8, .dataUrodzenia = 10, .wspolne = false},
        },
    .kontakt = 69,
    .dochody = {.przychodPit8C = 20,
                .kosztyPit8C = 21,
                .przychodInne = kInnePrzychody,
                .kosztyInne = kInneKoszty,
                .przychod = 24,
                .koszty = 25,
                .dochod = 26,
                .strata = 27},
    .podatek = {.straty = 28, .podstawa = 29, .stawka = 30, .podatek = 31, .zagranica = 32, .nalezny = 33},
    .waluty = &kWaluty,
    .doZaplaty = {.niepobrany = 44, .ryczaltZagranica = 45, .zaplaconyZagranica = 46, .roznica = 47, .razem = 48},
    .pierwszyMiesiac = 49,
    .liczbaPitZG = 67,
    .szerokoscLiczbyPitZG = 0,
    .arkuszPrzyObliczeniu = false,
    .roznicaWZlotych = false,
};

void ObliczFormularzDanePIT38(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    ObliczPit38(fd, zmieniona, sub, oblicz, kPit38_2019);
}

void InicjalizujFormularzDanePIT38(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 1 has three fields (kind, NIP, PESEL), 3 has no data, 7 has two boxes.
    StronaRekordu(fd, 1).pole(1, 3).pole(2).pole(4).pole(5).pole(6).pole(7, 2).pola(8, 33);
    // Window 2's rows, 22 and 23 alternating: typed from PIT-8C, then from the PIT/ZG copies.
    for (int k = 1; k <= 2; ++k)
        for (int pozycja : {kInnePrzychody, kInneKoszty})
            fd.DodajPole(pozycja, 1, k, 2, 2);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    // Position 32, the tax paid abroad, gets five rows in window 1.
    wiersze(fd, 32, 1, 5);
    // Page 2 takes 34 to 66 as one run, with no per-range decimal settings as in 2018.
    StronaRekordu(fd, 2).pola(34, 66);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(63, 1, 1, 2, zeznania::kUkrytePole);
    // Windows 97 and 99 hold the calculator rows: 44 gets two rows, 45 twelve.
    wiersze(fd, 44, 97, 2);
    wiersze(fd, 45, 99, 12);
    // Page 3 holds 67 to 69, from the PIT/ZG count to the contact position.
    StronaRekordu(fd, 3).pola(67, 69);
    fd.KorzystajZ(ObliczFormularzDanePIT38, zeznania::otworzZeznanie);
}

void registerPit38(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT38"))) {
        d->declare = InicjalizujFormularzDanePIT38;
        // Seeds a new return with the rates from kPit38_2019, covering both rate positions, 30 and
        // 40.
        d->initialValues = [](engine::FormularzDane& fd) { stawkiNowegoZeznania(fd, kPit38_2019); };
    }
}

} // namespace pit38
