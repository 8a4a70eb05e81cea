/*
 * Describes the 2019 PIT-28 e-declaration as constant data that the module's generic
 * EDeklaracjaPit28 body reads: which record positions become which kinds of elements, which
 * annexes go under which prefixes, the namespace declarations, the header and the template path.
 * The row table follows the printed form's order rather than position order, so 146 comes after
 * 149. Positions 56 to 71 are read twice: as two rows of eight percentages, and again as one
 * sixteen-cell share row. Registration ties form type PIT28 to the body built over this
 * description.
 */
#include "returns/pit28/2019/edeclaration/EDeklaracjaPit28Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

using WP = WierszPit28::Rodzaj;
using ZP = ZalacznikPit28::Rodzaj;

namespace {

// PIT-28 (22): the header's purpose, then parts C to R in the form's order.
constexpr WierszPit28 kWiersze2019[] = {
    {.pierwsza = 6, .rodzaj = WP::RodzajKorekty},
    {.pierwsza = 19, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 26, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 33, .komorek = 3, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 2, .pomijajZerowy = true},
    {.pierwsza = 36, .komorek = 2, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 1, .pomijajZerowy = true,
     .wszystkieWymagane = true},
    {.pierwsza = 38, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 47, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 56, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 64, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 56, .komorek = 16, .rodzaj = WP::Udzial},
    {.pierwsza = 72, .komorek = 4},
    {.pierwsza = 76, .zawszeWymagana = 0},
    {.pierwsza = 77, .komorek = 4},
    {.pierwsza = 81, .komorek = 9},
    {.pierwsza = 90, .komorek = 9, .rodzaj = WP::KwotaC},
    {.pierwsza = 99, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 100, .komorek = 9},
    {.pierwsza = 109, .zawszeWymagana = 0},
    {.pierwsza = 110, .komorek = 2},
    {.pierwsza = 112, .zawszeWymagana = 0},
    {.pierwsza = 113, .komorek = 2, .zawszeWymagana = 0, .pomijajZerowy = true},
    {.pierwsza = 115},
    {.pierwsza = 116, .zawszeWymagana = 0},
    {.pierwsza = 117},
    {.pierwsza = 118, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 119, .komorek = 2, .rodzaj = WP::RokIKwotaC},
    {.pierwsza = 121, .rodzaj = WP::Wybor3},
    {.pierwsza = 122, .rodzaj = WP::KwotaCNieujemna},
    {.pierwsza = 123, .komorek = 2, .rodzaj = WP::JednaKwotaCZ},
    {.pierwsza = 125, .komorek = 13, .rodzaj = WP::KwotaCNieujemna, .zawszeWymagana = 11, .pomijajZerowy = true},
    {.pierwsza = 138, .rodzaj = WP::Opp},
    {.pierwsza = 142, .rodzaj = WP::Tekst},
    {.pierwsza = 143, .komorek = 3, .rodzaj = WP::Wybor},
    {.pierwsza = 147, .rodzaj = WP::Wybor2},
    {.pierwsza = 148, .rodzaj = WP::Wybor3},
    {.pierwsza = 149, .rodzaj = WP::Tekst},
    {.pierwsza = 146, .rodzaj = WP::Naturalna},
    {.pierwsza = 150, .rodzaj = WP::Naturalna},
    {.pierwsza = 151, .rodzaj = WP::Wybor},
    {.pierwsza = 152, .komorek = 2, .rodzaj = WP::WyborPodpol},
    {.pierwsza = 153, .rodzaj = WP::Rachunek},
};

// Each annex kind with the prefix its elements are written under; PIT/D carries two. There is no
// PIT-28/A entry, in line with the record's pit28A position of 0. Every prefix used here has its
// declaration in kPrzestrzenie2019.
constexpr ZalacznikPit28 kZalaczniki2019[] = {
    {ZP::PitO, "zo28"}, {ZP::PitD, "zd", "z2k"}, {ZP::Pit28B, "z28b"}, {ZP::OrdZu, "zzu"}};

// Pairs of an xmlns attribute and the path part of its namespace; czmt and etd are declared
// although no annex uses them as a prefix.
constexpr std::pair<const char*, const char*> kPrzestrzenie2019[] = {
    {"xmlns:czmt", "2018/11/30/eD/SPRMT/"},   {"xmlns:etd", "2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:z28b", "2020/01/03/eD/PIT28B/"},  {"xmlns:z2k", "2018/11/30/eD/PIT2K/"},
    {"xmlns:zd", "2019/12/19/eD/PITD/"},      {"xmlns:zo28", "2020/01/03/eD/PITO28/"},
    {"xmlns:zzu", "2018/08/24/eD/ORDZU/"},
};

} // namespace

// The tax, amount-to-pay and overpayment positions 118, 123 and 124 are the same as nalezny,
// doZaplaty and nadplata in kPit28_2019, so the two tables have to change together if the form's
// numbering moves.
const OpisEDeklaracjiPit28 kEDeklaracjaPit28_2019{
    .klasa = "EDeklaracjaPit28",
    .naglowek = {"PIT-28", "PIT-28 (22)", "1-0E", "22", "PPE", 6, 4, 5, 2},
    .wiersze = kWiersze2019,
    .zalaczniki = kZalaczniki2019,
    .wzor = "/wzor/2020/01/09/8995/",
    .przestrzenieMF = kPrzestrzenie2019,
    .lPoczta = false,
    .podatek = 118,
    .doZaplaty = 123,
    .nadplata = 124,
};

// The body's own class is the 2019 document.
EDeklaracjaPit28::EDeklaracjaPit28(engine::FormularzDane* fd) : EDeklaracjaPit28(fd, kEDeklaracjaPit28_2019) {}

void registerPit28EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit28>(registry, QStringLiteral("PIT28"), QStringLiteral("EDeklaracjaPit28"));
}

} // namespace edeclaration
