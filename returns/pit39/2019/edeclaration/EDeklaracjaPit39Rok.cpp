/*
 * Describes the 2019 PIT-39 e-declaration as data for the shared capital-returns body. kPozycje
 * lists which record positions go out and in what form. kEDeklaracjaPit39 adds the header, the
 * schema locations, the PIT/ZG prefix and the filing options. registerPit39EDeclaration installs
 * the template built over that description for the PIT39 form, under the class name that stored
 * sets use to read it back.
 */
#include "returns/pit39/2019/edeclaration/EDeklaracjaPit39Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

namespace {

using R = WierszKapitalowy::Rodzaj;
using G = WierszKapitalowy::Regula;

// Rows follow position order. Each row names a kind and a first position, and may add a last
// position, a rule and the rule's mask.
constexpr WierszKapitalowy kPozycje[] = {
    {R::RodzajKorekty, 7},
    // Revenue and income are required once the row holds anything.
    {R::Kwota2, 20, 24, G::GdyJakasZWymaganymi, 0b01001},
    {R::Kwota2, 25},
    {R::KwotaC, 26, 26, G::Zawsze},
    {R::Kwota2, 27, 27, G::Zawsze},
    {R::Kwota2, 28},
    {R::KwotaC, 29, 29, G::Zawsze},
    {R::Kwota2, 30, 33},
    {R::Kwota2, 34, 34, G::Zawsze},
    {R::KwotaC, 35, 46}, // lump sums by month
    {R::Kwota2, 47},
    {R::Opp, 48},
    {R::Tekst, 52},
    {R::Naturalna, 53},
};

} // namespace

const OpisEDeklaracjiKapitalowej kEDeklaracjaPit39{
    .klasa = "EDeklaracjaPit39",
    .formularz = "PIT39",
    .naglowek = {"PIT-39", "PIT-39 (10)", "1-0E", "10", "PPR", 6, 4, 5, 2},
    .wzor = "/wzor/2019/12/23/8986/",
    .przedrostekZG = "zg39",
    .przestrzenZG = "/xml/schematy/dziedzinowe/mf/2019/12/20/eD/PITZGZ39/",
    .rodzajZG = 4,
    .lMoznaPodpisacEPUAP = false,
    .lPoczta = true,
    .najpierwOswiadczenie = true,
    .pozycje = kPozycje,
    .pozycjaKwoty = 34,
};

void registerPit39EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit39>>(
        registry, QString::fromLatin1(kEDeklaracjaPit39.formularz), QString::fromLatin1(kEDeklaracjaPit39.klasa));
}

} // namespace edeclaration
