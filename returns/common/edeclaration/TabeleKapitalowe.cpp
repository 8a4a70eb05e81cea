// The tables of the capital returns' e-declarations for the tax year 2019.
#include "returns/common/edeclaration/EDeklaracjaKapitalowa.h"

namespace edeclaration {

namespace {

using R = WierszKapitalowy::Rodzaj;
using G = WierszKapitalowy::Regula;

// Entries are {kind, od, doPozycji, rule, required bits}, and omitted fields mean `od` alone,
// GdyNieZero and no required bits. For example {R::Kwota2, 34, 38} writes positions 34 to 38, each
// only when not 0.
constexpr WierszKapitalowy kPozycjePit38[] = {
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

// The 0b01001 mask sets bits 0 and 3, so positions 20 and 23 of 20..24 are required once any
// position in that range holds an amount.
constexpr WierszKapitalowy kPozycjePit39[] = {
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

// The sign of position 48 picks tax to pay or excess in the preview. rodzajZG 3 selects which
// PIT/ZG copies go with the return and is also passed as the annex's parameter.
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
    .pozycje = kPozycjePit38,
    .pozycjaKwoty = 48,
};

// Differs from PIT-38 in its codes and namespaces, annex kind 4, post instead of ePUAP signing,
// the statement before the instruction, and the amount at 34.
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
    .pozycje = kPozycjePit39,
    .pozycjaKwoty = 34,
};

// Each registration instantiates the template on its own table. The stored class name therefore
// leads back to the same descriptor, and both registration strings come from that table.
void registerCapitalEDeclarations(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit38>>(
        registry, QString::fromLatin1(kEDeklaracjaPit38.formularz), QString::fromLatin1(kEDeklaracjaPit38.klasa));
    rejestrujEDeklaracje<EDeklaracjaKapitalowaFormularza<kEDeklaracjaPit39>>(
        registry, QString::fromLatin1(kEDeklaracjaPit39.formularz), QString::fromLatin1(kEDeklaracjaPit39.klasa));
}

} // namespace edeclaration
