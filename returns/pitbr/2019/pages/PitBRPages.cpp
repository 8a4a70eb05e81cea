/*
 * Supplies the 2019 paper form's look for the PIT/BR pages and the page builders bound to it.
 * Every entry point here forwards to the year-independent walks and builders with
 * kWygladPitBR2019, so a text or flag changed in that table changes what the four pages draw.
 */
#include "returns/pitbr/2019/pages/PitBRPages.h"

#include "forms/engine/page/Formularz.h"

namespace pitbr {

// Designated initializers must follow WygladPitBR's member order, so a new member needs its place
// here too; every member is set. .pol repeats kPolStrony, the record positions each page binds:
// page 1 binds 1, 2 and 4 to 32, which makes 31, and page 2 binds 33 to 51, which makes 19. With
// .poczta false the research units stop at position 72. The builders and the copy description keep
// references to this table, and its static storage keeps them valid for the whole run.
const WygladPitBR kWygladPitBR2019{
    .wersja = 4,
    .pol = {kPolStrony[0], kPolStrony[1], kPolStrony[2], kPolStrony[3]},
    .naglowki = 56,
    .banerPierwszaLinia = nullptr,
    .poczta = false,
    .wstep = {"Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS. Wypełniają podatnicy uzyskujący przychody z działalności gospodarczej, korzystający",
              "z odliczenia od podstawy obliczenia podatku kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową, zwanych \"kosztami",
              "kwalifikowanymi\", na zasadach określonych w art. 26e ustawy oraz podatnicy, którym przysługuje kwota do zwrotu na podstawie art. 26ea ustawy.",
              "Małżonkowie bez względu na sposób rozliczenia rocznego, (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/BR."},
    .poz9Dalej = "    o niektórych formach wspierania działalności innowacyjnej (Dz. U. z 2019 r. poz. 1402) (zaznaczyć właściwy kwadrat):",
    .poz12 = ". Podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych przepisów (wypełniają",
    .poz12Dalej = "    podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9):",
    .zeStatusem = "Posiadającego status",
    .razem = {"Razem koszty kwalifikowane",
              "W poz. 31 należy wpisać sumę kwot z poz. 13, 15, 17, 19, 21, 23, 25, 27 i 29.",
              "W poz. 32 należy wpisać sumę kwot z poz. 14, 16, 18, 20, 22, 24, 26, 28 i 30."},
    .poz43 = {"Jeżeli kwota z poz. 42 jest większa od kwoty wykazanej w poz. 32 załącznika PIT/B należy wpisać",
              "kwotę wykazaną w poz. 32 załącznika PIT/B; w przeciwnym wypadku należy wpisać kwotę",
              "z poz. 42. Kwotę z poz. 43 należy przenieść do odpowiedniej pozycji zeznania PIT-36",
              "lub PIT-36S lub PIT-36L lub PIT-36LS."},
    .badania = "Kwota odliczeń z tytułu badań naukowych:",
    .sekcjaC1 = true,
    .dolStrony2 = 280,
    .poz59 = ". Badania naukowe (zaznaczyć właściwy kwadrat):",
    .notaE1 = "(wypełniają podatnicy, którzy zaznaczyli kwadrat nr 2 w poz. 9 oraz kwadrat nr 1 w poz. 59)",
    .opisE1 = "Rodzaj badań naukowych (zaznaczyć właściwy kwadrat lub właściwe kwadraty):",
    .naglowekF = "F. DANE JEDNOSTKI NAUKOWEJ 9)",
    .notaF = "Wypełniają podatnicy, którzy zaznaczyli poz. 61.",
    .naglowekObjasnien = true,
    .objasnienie6 = {"Należy wypełnić również w przypadku prowadzonych badań stosowanych lub badań przemysłowych, które funkcjonowały do dnia 30 września 2018 r."},
    .objasnienie9 =
        {"Jednostka naukowa w rozumieniu ustawy z dnia 30 kwietnia 2010 r. o zasadach finansowania nauki (Dz. U. z 2018 r. poz. 87), w brzmieniu obowiązującym",
         "do dnia 30 września 2018 r. z którą podatnik zawarł umowę lub porozumienie, na podstawie której (ego) są prowadzone badania podstawowe. W przypadku",
         "gdy część F jest niewystarczająca do podania danych o wszystkich jednostkach naukowych, z którymi podatnik zawarł umowę lub porozumienie, należy",
         "wypełnić kolejny(e) załącznik(i) PIT/BR, podając w nim(nich) tylko identyfikator podatkowy NIP podatnika oraz brakujące dane w części F.",
         "Przez jednostkę naukową rozumie się również podmiot, o którym mowa w art 7 ust. 1 pkt 1, 2 i 4-8 ustawy z dnia 20 lipca 2018 r. - Prawo o szkolnictwie",
         "wyższym i nauce (Dz. U. poz. 1668, z późn. zm.)."},
};

// Keeps the three-argument form for callers that hold no look; `jednostka` 1 to 3 picks the unit's
// sub-field, as in the walk that takes a look.
void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(engine::PageWriter& w, engine::PageCursor& k, int jednostka) {
    RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, jednostka, kWygladPitBR2019);
}

// Page 1 in the 2019 look. The four builders differ only in the page number they pass, which
// zrobStronePitBR maps to that page's walk and change hook.
std::unique_ptr<engine::Formularz> ZrobPitBR(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitBR(1, kWygladPitBR2019, z, zz, u, uklad);
}

// Page 2: parts B.2 to C.1, positions 33 to 51.
std::unique_ptr<engine::Formularz> ZrobPitBR_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitBR(2, kWygladPitBR2019, z, zz, u, uklad);
}

// Page 3: the partnership, part E and research unit 1.
std::unique_ptr<engine::Formularz> ZrobPitBR_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitBR(3, kWygladPitBR2019, z, zz, u, uklad);
}

// Page 4: research units 2 and 3.
std::unique_ptr<engine::Formularz> ZrobPitBR_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStronePitBR(4, kWygladPitBR2019, z, zz, u, uklad);
}

} // namespace pitbr
