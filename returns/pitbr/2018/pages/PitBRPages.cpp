#include "returns/pitbr/2018/pages/PitBRPages.h"

namespace pitbr {

// The paper form's own spellings stay as printed ("koszta", "wpisaź", "załacznika", "PIT-BR").
const WygladPitBR kWygladPitBR2018{
    .wersja = 3,
    .pol = {31, 19, 22, 22},
    .naglowki = 60,
    .banerPierwszaLinia = "POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI",
    .poczta = true,
    .wstep = {"Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS. Wypełniają podatnicy uzyskujący przychody z działalności gospodarczej, korzystający",
              "z odliczenia od podstawy obliczenia podatku kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową, zwanych ''kosztami",
              "kwalifikowanymi'', na zasadach określonych w art. 26e ustawy oraz podatnicy, którym przysługuje kwota do zwrotu na podstawie art. 26ea ustawy.",
              "Małżonkowie bez względu na sposób rozliczenia rocznego, (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT-BR."},
    .poz9Dalej = "    o niektórych formach wspierania działalności innowacyjnej (Dz. U. z 2018 r. poz. 141) (zaznaczyć właściwy kwadrat):",
    .poz12 = ". Podatnik jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych przepisów (wypełniają podatnicy",
    .poz12Dalej = "    którzy zaznaczyli kwadrat nr 1 w poz. 9):",
    .zeStatusem = "Posiadającego statusu",
    .razem = {"Razem koszta kwalifikowane",
              "W poz. 31 należy wpisaź sumę kwot z poz. 13, 15, 17, 19, 21, 23, 25, 27 i 29.",
              "W poz. 32 należy wpisaź sumę kwot z poz. 14, 16, 18, 20, 22, 24, 26, 28 i 30."},
    .poz43 = {"Jeżeli kwota z poz. 42 jest większa od kwoty wykazanej w poz. 54 załacznika PIT/B należy wpisać",
              "kwotę wykazaną w poz. 54 załacznika PIT/B; w przeciwnym wypadku należy wpisać kwotę",
              " z poz. 42. Kwotę z poz. 43 należy przenieść do odpowiedniej pozycji zeznania PIT-36",
              "lub PIT-36S lub PIT-36L lub PIT-36LS."},
    .badania = "Kwota odliczeń z tytułu badań naukowych prowadzonych na:",
    .sekcjaC1 = false,
    .dolStrony2 = 420,
    .poz59 = ". Badania naukowe(zaznaczyć właściwy kwadrat):",
    .notaE1 = "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 2 w poz. 9)",
    .opisE1 = "Rodzaj badań naukowych (zaznaczyć właściwy kwadrat):",
    .naglowekF = "F. DANE JEDNOSTKI NAUKOWEJ 8)",
    .notaF = "Wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 61.",
    .naglowekObjasnien = false,
    .objasnienie6 = {"Należy wypełnić również w przypadku prowadzonych badań stosowanych lub badań pzremysłowych, które funkcjonowały do dnia 30 września 2018 r."},
    .objasnienie9 =
        {"Jednostka naukowa w rozumieniu ustawy z dnia 30 kwietnia 2010 r. o zasadach finansowania nauki (Dz. U. z 2018 r. poz. 87), z którą podatnik zawarł",
         "umowę lub porozumienie, na podstawie której (ego) są prowadzone badania podstawowe. W przypadku gdy część F jest niewystarczająca do podania",
         "danych o wszystkich jednostkach naukowych, z którymi podatnik zawarł umowę lub porozumienie, należy wypełnić kolejny(e) załącznik(i) PIT/BR, podając",
         "w nim(nich) tylko identyfikator podatkowy NIP podatnika oraz brakujące dane w części F. "},
};

} // namespace pitbr
