/*
 * Describes the 2018 PIT-37 e-declaration as constant tables and registers its class. kPozycje
 * gives the kinds and positions of the body's entries, kDochody the rows of part C, and
 * kPrzestrzenie the XML namespaces of the header. kEDeklaracjaPit37_2018 ties them together with
 * the header strings, the class name and the tax, payment and overpayment positions, and the
 * EDeklaracjaPit37_2018 class passes it to the shared body.
 */
#include "returns/pit37/2018/edeclaration/EDeklaracjaPit37_2018.h"

#include "forms/engine/data/FormRegistry.h"

namespace pit37 {

namespace {

using R = edeclaration::PozycjaPit37::Rodzaj;
using G = edeclaration::WierszDochodowEDeklaracji::Grupa;

// Each entry gives a kind and its position, some with a second number read by that kind; the
// income entry carries no position because its rows come from kDochody.
constexpr edeclaration::PozycjaPit37 kPozycje[] = {
    {R::Wybor4, 6},
    {R::Wybor, 7},
    {R::Wybor, 8},
    {R::Dochody},
    {R::Skladki, 97},
    {R::Skladki, 98},
    {R::Kwoty2, 99, 101},
    {R::Kwoty2Wymagane, 102},
    {R::Kwoty2, 103},
    {R::KwotaCWymagana, 104},
    {R::Kwoty2Wymagane, 105},
    {R::Kwoty2, 106},
    {R::Skladki, 107},
    {R::Skladki, 108},
    {R::Kwoty2, 109, 112},
    {R::KwotaCWymagana, 113},
    {R::JednaKwotaCZ, 114, 115},
    // The child relief: the spouse's contributions after the taxpayer's unused relief.
    {R::Kwoty2, 116},
    {R::Kwoty2, 118},
    {R::Kwoty2, 117},
    {R::Kwoty2, 119},
    {R::Kwoty2Wymagane, 120},
    {R::Kwoty2Wymagane, 121},
    {R::Kwoty2, 122},
    {R::Opp, 123},
    {R::Tekst, 127},
    {R::Wybor, 128},
    {R::Naturalna, 129},
    {R::Wybor, 130},
    {R::Wybor, 131},
    {R::Wybor2, 132},
    {R::Wybor3, 133},
    {R::Tekst, 134},
    {R::Rachunek, 135},
    {R::WyborWartosci, 139, 1},
    {R::WyborWartosci, 139, 2},
};

// The first position of each part C row, 35, 42, 45, 50 and 57, then the totals at 62, as in the
// 2018 record; the pensions row at 42 uses a shorter group, matching its fewer columns.
constexpr edeclaration::WierszDochodowEDeklaracji kDochody[] = {{G::Kwoty2222C22, 35}, {G::Kwoty22C, 42},
                                                                {G::Kwoty2222C, 45},   {G::Kwoty2222C22, 50},
                                                                {G::Kwoty2222C, 57},   {G::Razem, 62}};

// The default and tns prefixes share one URI.
constexpr edeclaration::PrzestrzenNazw kPrzestrzenie[] = {
    {"xmlns", "/wzor/2018/12/10/6355/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:tns", "/wzor/2018/12/10/6355/"},
    {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/"},
    {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITD/"},
    {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITO3X/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

} // namespace

// The class name string doubles as the name a stored set is read back by and the name given at
// registration; 31 is the record's first spouse income position.
const edeclaration::OpisEDeklaracjiPit37 kEDeklaracjaPit37_2018{
    .naglowek = {"PIT-37", "PIT-37 (25)", "1-0E", "25"},
    .klasa = "EDeklaracjaPit37_2018",
    .pozycje = kPozycje,
    .dochody = kDochody,
    .malzonekDochodow = 31,
    .podatek = 113,
    .doZaplaty = 114,
    .nadplata = 115,
    .przestrzenie = kPrzestrzenie,
};

void registerPit37EDeclaration_2018(engine::FormRegistry& registry) {
    // Registered under the PIT37 form with its class name converted from Latin-1.
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPit37_2018>(registry, QStringLiteral("PIT37"),
                                                             QString::fromLatin1(kEDeklaracjaPit37_2018.klasa));
}

} // namespace pit37
