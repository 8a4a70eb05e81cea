/*
 * Describes the PIT-28 (21) e-declaration as constant data for the module's shared PIT-28 body: a
 * row table in the document's order, the annexes with their prefixes, the namespace list, the
 * header and the positions of tax, amount to pay and overpayment. EDeklaracjaPit28Roku takes the
 * description as a template argument, so every table it points to is a namespace-scope constant
 * with static storage. The rows follow the record's layout: for example part E's nine cells from
 * 82 and part F's from 91 are one per rate plus the art. 17 row, and 57 is listed twice, once as
 * eight percentages and once as sixteen shares. Registration binds that instantiation to "PIT28"
 * under the description's class name.
 */
#include "returns/pit28/2018/edeclaration/EDeklaracjaPit28_2018.h"

#include "forms/engine/data/FormRegistry.h"

namespace pit28::rok2018 {

namespace {

using WP = edeclaration::WierszPit28::Rodzaj;
using ZP = edeclaration::ZalacznikPit28::Rodzaj;

// Parts C to P in the document's order (149 to 151 before 147, 148 and 152).
constexpr edeclaration::WierszPit28 kWiersze[] = {
    {.pierwsza = 20, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 27, .komorek = 7, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 6},
    {.pierwsza = 34, .komorek = 3, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 2, .pomijajZerowy = true},
    {.pierwsza = 37, .komorek = 2, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 1, .pomijajZerowy = true,
     .wszystkieWymagane = true},
    {.pierwsza = 39, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 48, .komorek = 9, .rodzaj = WP::Kwota2Nieujemna, .zawszeWymagana = 8},
    {.pierwsza = 57, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 65, .komorek = 8, .rodzaj = WP::Procent},
    {.pierwsza = 57, .komorek = 16, .rodzaj = WP::Udzial},
    {.pierwsza = 73, .komorek = 4},
    {.pierwsza = 77, .zawszeWymagana = 0},
    {.pierwsza = 78, .komorek = 4},
    {.pierwsza = 82, .komorek = 9},
    {.pierwsza = 91, .komorek = 9, .rodzaj = WP::KwotaC},
    {.pierwsza = 100, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 101, .komorek = 9},
    {.pierwsza = 110, .zawszeWymagana = 0},
    {.pierwsza = 111, .komorek = 2},
    {.pierwsza = 113, .zawszeWymagana = 0},
    {.pierwsza = 114, .komorek = 2, .zawszeWymagana = 0, .pomijajZerowy = true},
    {.pierwsza = 116},
    {.pierwsza = 117, .zawszeWymagana = 0},
    {.pierwsza = 118},
    {.pierwsza = 119, .rodzaj = WP::KwotaC, .zawszeWymagana = 0},
    {.pierwsza = 120, .komorek = 2, .rodzaj = WP::RokIKwotaC},
    {.pierwsza = 122, .rodzaj = WP::Wybor3},
    {.pierwsza = 123, .rodzaj = WP::KwotaCNieujemna},
    {.pierwsza = 124, .komorek = 2, .rodzaj = WP::JednaKwotaCZ},
    {.pierwsza = 126, .komorek = 13, .rodzaj = WP::KwotaCNieujemna, .zawszeWymagana = 11, .pomijajZerowy = true},
    {.pierwsza = 139, .rodzaj = WP::Opp},
    {.pierwsza = 143, .rodzaj = WP::Tekst},
    {.pierwsza = 144, .komorek = 3, .rodzaj = WP::Wybor},
    {.pierwsza = 149, .rodzaj = WP::Wybor2},
    {.pierwsza = 150, .rodzaj = WP::Wybor3},
    {.pierwsza = 151, .rodzaj = WP::Tekst},
    {.pierwsza = 147, .rodzaj = WP::Wybor},
    {.pierwsza = 148, .rodzaj = WP::Naturalna},
    {.pierwsza = 152, .rodzaj = WP::Naturalna},
    {.pierwsza = 153, .rodzaj = WP::Wybor},
};

// Each annex kind with its namespace prefix; PIT/D carries a second prefix, z2k, and every prefix
// named here has an entry in kPrzestrzenie below.
constexpr edeclaration::ZalacznikPit28 kZalaczniki[] = {
    {ZP::PitO, "zo28"}, {ZP::PitD, "zd", "z2k"}, {ZP::Pit28A, "z28a"}, {ZP::Pit28B, "z28b"}, {ZP::OrdZu, "zzu"}};

// Prefix and namespace path pairs, kept as plain const char* so the array stays constexpr; czmt
// and etd belong to no annex in kZalaczniki.
constexpr std::pair<const char*, const char*> kPrzestrzenie[] = {
    {"xmlns:czmt", "2018/11/30/eD/SPRMT/"},  {"xmlns:etd", "2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:z28a", "2018/12/17/eD/PIT28A/"}, {"xmlns:z28b", "2018/12/17/eD/PIT28B/"},
    {"xmlns:z2k", "2018/11/30/eD/PIT2K/"},   {"xmlns:zd", "2018/11/30/eD/PITD/"},
    {"xmlns:zo28", "2018/12/17/eD/PITO28/"}, {"xmlns:zzu", "2018/08/24/eD/ORDZU/"},
};

} // namespace

// The tax, amount-to-pay and overpayment positions (119, 124, 125) are the same as the record's
// .hk.nalezny, .doZaplaty and .nadplata in kPit28_2018.
const edeclaration::OpisEDeklaracjiPit28 kEDeklaracjaPit28{
    .klasa = "EDeklaracjaPit28_2018",
    .naglowek = {"PIT-28", "PIT-28 (21)", "1-0E", "21", "PPE", 6, 4, 5, 2},
    .wiersze = kWiersze,
    .zalaczniki = kZalaczniki,
    .wzor = "/wzor/2018/12/19/6467/",
    .przestrzenieMF = kPrzestrzenie,
    .lPoczta = true,
    .podatek = 119,
    .doZaplaty = 124,
    .nadplata = 125,
};

} // namespace pit28::rok2018

namespace pit28 {

void registerPit28EDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracje<rok2018::EDeklaracjaPit28>(
        registry, QStringLiteral("PIT28"), QString::fromLatin1(rok2018::kEDeklaracjaPit28.klasa));
}

} // namespace pit28
