/*
 * Describes the 2018 PIT-39 e-declaration as data: a table of row rules over record positions, and
 * a header with its schema paths and flags. registerPit39EDeclaration_2018 registers the capital
 * returns' e-declaration template, instantiated on that constant, under the constant's form name
 * and class name.
 */
#include "returns/pit39/2018/edeclaration/EDeklaracjaPit39Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace pit39::rok2018 {

namespace {

using R = edeclaration::WierszKapitalowy::Rodzaj;
using G = edeclaration::WierszKapitalowy::Regula;

constexpr edeclaration::WierszKapitalowy kPozycje[] = {
    // Revenue, income and loss are required once the row holds anything.
    {R::Kwota2, 20, 24, G::GdyJakasZWymaganymi, 0b11001},
    {R::Kwota2, 25},
    {R::KwotaC, 26, 26, G::Zawsze},
    {R::Kwota2, 27, 27, G::Zawsze},
    {R::Kwota2, 28},
    {R::KwotaC, 29, 29, G::Zawsze},
    {R::Kwota2, 30, 33},
    {R::KwotaC, 34, 34, G::Zawsze},
    {R::KwotaC, 35, 46}, // lump sums by month
    {R::Kwota2, 47},
    {R::Opp, 48},
    {R::Tekst, 52},
    {R::Naturalna, 53},
};

} // namespace

// The constant is passed by reference as a template argument below, so it must keep static
// storage.
const edeclaration::OpisEDeklaracjiKapitalowej kEDeklaracjaPit39{
    .klasa = "EDeklaracjaPit39",
    .formularz = "PIT39",
    .naglowek = {"PIT-39", "PIT-39 (9)", "1-0E", "9", "PPR", 6, 4, 5, 2},
    .wzor = "/wzor/2018/12/10/6350/",
    .przedrostekZG = "zg39",
    .przestrzenZG = "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITZGZ39/",
    .rodzajZG = 4,
    .lMoznaPodpisacEPUAP = false,
    .lPoczta = true,
    .najpierwOswiadczenie = true,
    .pozycje = kPozycje,
    .pozycjaKwoty = 34,
};

void registerPit39EDeclaration_2018(engine::FormRegistry& registry) {
    // Both names are stored as plain char strings and converted with fromLatin1.
    edeclaration::rejestrujEDeklaracje<edeclaration::EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit39>>(
        registry, QString::fromLatin1(kEDeklaracjaPit39.formularz), QString::fromLatin1(kEDeklaracjaPit39.klasa));
}

} // namespace pit39::rok2018
