/*
 * Describes the 2018 PIT-38 e-declaration as data: the rows of record positions that go into the
 * body, the header, the form schema path and the PIT/ZG attachment prefix and namespace. The
 * generic capital-returns class, instantiated on this description, does the writing. Registration
 * binds that class to the "PIT38" form under the class name "EDeklaracjaPit38".
 */
#include "returns/pit38/2018/edeclaration/EDeklaracjaPit38Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace pit38::rok2018 {

namespace {

using R = edeclaration::WierszKapitalowy::Rodzaj;
using G = edeclaration::WierszKapitalowy::Regula;

// Rows follow the record's position order from 19 to 56, each naming a kind and a first and last
// position; a range such as 38 to 49 covers the twelve monthly lump sums, and 55 and 56 close it
// with the proxy's text and the PIT/ZG count.
constexpr edeclaration::WierszKapitalowy kPozycje[] = {
    {R::Kwota2, 19, 20, G::RazemGdyJakas},
    {R::Kwota2, 21, 22, G::RazemGdyJakas},
    {R::Kwota2, 23, 24, G::Zawsze},
    {R::JednaZDwoch, 25, 26}, // the income, or the loss when there is one
    {R::Kwota2, 27},
    {R::KwotaC, 28, 28, G::Zawsze},
    {R::Procent, 29, 29, G::Zawsze},
    {R::Kwota2, 30, 30, G::Zawsze},
    {R::Kwota2, 31},
    {R::KwotaC, 32},
    {R::Kwota2, 33, 36},
    {R::Kwota2, 37, 37, G::Zawsze},
    {R::KwotaC, 38, 49, G::RazemGdyJakas}, // lump sums by month
    {R::Kwota2, 50},
    {R::Opp, 51},
    {R::Tekst, 55},
    {R::Naturalna, 56},
};

} // namespace

// pozycjaKwoty 37 is the amount to pay, which page 2 shows as the sum of 32, 33 and 36.
const edeclaration::OpisEDeklaracjiKapitalowej kEDeklaracjaPit38{
    .klasa = "EDeklaracjaPit38",
    .formularz = "PIT38",
    .naglowek = {"PIT-38", "PIT-38 (13)", "1-0E", "13", "PPW", 6, 4, 5, 2},
    .wzor = "/wzor/2018/12/10/6356/",
    .przedrostekZG = "zg38",
    .przestrzenZG = "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITZGZ38/",
    .rodzajZG = 3,
    .lMoznaPodpisacEPUAP = true,
    .lPoczta = false,
    .najpierwOswiadczenie = false,
    .pozycje = kPozycje,
    .pozycjaKwoty = 37,
};

// Both names come from the description itself, so the form and class names cannot drift from it.
void registerPit38EDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracje<edeclaration::EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit38>>(
        registry, QString::fromLatin1(kEDeklaracjaPit38.formularz), QString::fromLatin1(kEDeklaracjaPit38.klasa));
}

} // namespace pit38::rok2018
