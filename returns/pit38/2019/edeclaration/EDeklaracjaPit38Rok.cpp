/*
 * Describes the 2019 PIT-38 e-declaration, "PIT-38 (14)", as data: the rows of record positions
 * written into the body, the header, the 2019 form schema path and the PIT/ZG namespace. The
 * generic capital-returns class, instantiated on this description, writes it. Registration binds
 * that class to the "PIT38" form under the name "EDeklaracjaPit38".
 */
#include "returns/pit38/2019/edeclaration/EDeklaracjaPit38Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

namespace {

using R = WierszKapitalowy::Rodzaj;
using G = WierszKapitalowy::Regula;

// Against 2018 it opens with a row for 7, the two-box position, and adds the virtual-currency rows
// 34 to 43, which repeat the capital part's tax pattern (base, rate, tax, abroad, due) for 39 to
// 43; the other rows are the 2018 ones moved up by the extra positions.
constexpr WierszKapitalowy kPozycje[] = {
    {R::RodzajKorekty, 7},
    {R::Kwota2, 20, 21, G::RazemGdyJakas},
    {R::Kwota2, 22, 23, G::RazemGdyJakas},
    {R::Kwota2, 24, 25, G::Zawsze},
    {R::JednaZDwoch, 26, 27}, // the income, or the loss when there is one
    {R::Kwota2, 28},
    {R::KwotaC, 29, 29, G::Zawsze},
    {R::Procent, 30, 30, G::Zawsze},
    {R::Kwota2, 31, 31, G::Zawsze},
    {R::Kwota2, 32},
    {R::KwotaC, 33},
    {R::Kwota2, 34, 38}, // virtual currencies
    {R::KwotaC, 39, 39, G::Zawsze},
    {R::Procent, 40, 40, G::Zawsze},
    {R::Kwota2, 41, 41, G::Zawsze},
    {R::Kwota2, 42},
    {R::KwotaC, 43},
    {R::Kwota2, 44, 47},
    {R::Kwota2, 48, 48, G::Zawsze},
    {R::KwotaC, 49, 60}, // lump sums by month
    {R::Kwota2, 61},
    {R::Opp, 62},
    {R::Tekst, 66},
    {R::Naturalna, 67},
};

} // namespace

// pozycjaKwoty 48 is the record's doZaplaty.razem, the amount to pay.
const OpisEDeklaracjiKapitalowej kEDeklaracjaPit38{
    .klasa = "EDeklaracjaPit38",
    .formularz = "PIT38",
    .naglowek = {"PIT-38", "PIT-38 (14)", "1-0E", "14", "PPW", 6, 4, 5, 2},
    .wzor = "/wzor/2019/12/23/8985/",
    .przedrostekZG = "zg38",
    .przestrzenZG = "/xml/schematy/dziedzinowe/mf/2019/12/20/eD/PITZGZ38/",
    .rodzajZG = 3,
    .lMoznaPodpisacEPUAP = true,
    .lPoczta = false,
    .najpierwOswiadczenie = false,
    .pozycje = kPozycje,
    .pozycjaKwoty = 48,
};

// Takes the form and class names from the description, as the 2018 registration does.
void registerPit38EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit38>>(
        registry, QString::fromLatin1(kEDeklaracjaPit38.formularz), QString::fromLatin1(kEDeklaracjaPit38.klasa));
}

} // namespace edeclaration
