/*
 * Describes the 2019 PIT-37 e-declaration as constant tables read by the shared PIT-37 body: the
 * positions list kPozycje with their kinds, the income rows of part D, and the XML namespace
 * prefixes. kEDeklaracjaPit37_2019 gathers these with the header descriptor and the tax, payable
 * and overpayment positions. The body's form-data constructor delegates to the constructor taking
 * this descriptor, and registerPit37EDeclaration installs the class for the "PIT37" form.
 */
#include "returns/pit37/2019/edeclaration/EDeklaracjaPit37Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

using R = PozycjaPit37::Rodzaj;
using G = WierszDochodowEDeklaracji::Grupa;

namespace {

// The entries are not sorted by position: 127 stands before 126 and 128, and 148 appears twice,
// once with value 1 and once with value 2. Ranged kinds such as Kwoty2 give a first and last
// position, for example 36 to 39.
constexpr PozycjaPit37 kPozycje[] = {
    {R::Wybor4, 6},
    {R::Wybor, 7},
    {R::Wybor, 8},
    {R::Wybor, 11},
    {R::Kwoty2, 36, 39},
    {R::Dochody},
    {R::Skladki, 106},
    {R::Skladki, 107},
    {R::Kwoty2, 108, 110},
    {R::Kwoty2Wymagane, 111},
    {R::Kwoty2, 112},
    {R::KwotaCWymagana, 113},
    {R::Kwoty2Wymagane, 114},
    {R::Kwoty2, 115},
    {R::Skladki, 116},
    {R::Skladki, 117},
    {R::Kwoty2, 118, 121},
    {R::KwotaCWymagana, 122},
    {R::JednaKwotaCZ, 123, 124},
    {R::Kwoty2, 125},
    {R::Kwoty2, 127},
    {R::Kwoty2, 126},
    {R::Kwoty2, 128},
    {R::Kwoty2Wymagane, 129},
    {R::Kwoty2Wymagane, 130},
    {R::Kwoty2, 131},
    {R::Opp, 132},
    {R::Tekst, 136},
    {R::Wybor, 137},
    {R::Naturalna, 138},
    {R::Wybor, 139},
    {R::Wybor, 140},
    {R::Wybor2, 141},
    {R::Wybor3, 142},
    {R::Tekst, 143},
    {R::Rachunek, 144},
    {R::WyborWartosci, 148, 1},
    {R::WyborWartosci, 148, 2},
};

// The row starts 40, 47, 50, 57 and 64 match the first positions of kDochody in the 2019 record.
// The Razem row at 69 matches the first entry of that record's .razem.
constexpr WierszDochodowEDeklaracji kDochody[] = {{G::Kwoty2222C22, 40}, {G::Kwoty22C, 47},
                                                  {G::Kwoty2222C22, 50}, {G::Kwoty2222C22, 57},
                                                  {G::Kwoty2222C, 64},   {G::Razem, 69}};

// The xmlns and xmlns:tns entries share the same path.
constexpr PrzestrzenNazw kPrzestrzenie[] = {
    {"xmlns", "/wzor/2020/01/15/9019/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:tns", "/wzor/2020/01/15/9019/"},
    {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/"},
    {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITD/"},
    {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITO3X/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

} // namespace

// The values 33, 122, 123 and 124 repeat malzonekDochodow, podatekNalezny, doZaplaty and nadplata
// of kPit37_2019, so the two must be changed together.
const OpisEDeklaracjiPit37 kEDeklaracjaPit37_2019{
    .naglowek = EDeklaracjaNaglowekPit37::kOpis,
    .klasa = "EDeklaracjaPit37",
    .pozycje = kPozycje,
    .dochody = kDochody,
    .malzonekDochodow = 33,
    .podatek = 122,
    .doZaplaty = 123,
    .nadplata = 124,
    .przestrzenie = kPrzestrzenie,
};

// The body's own class is the 2019 document.
EDeklaracjaPit37::EDeklaracjaPit37(engine::FormularzDane* fd)
    : EDeklaracjaPit37(fd, kEDeklaracjaPit37_2019) {}

// Registers under the form name "PIT37" and the class name "EDeklaracjaPit37", the same string as
// .klasa.
void registerPit37EDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPit37>(registry, QStringLiteral("PIT37"),
                                           QStringLiteral("EDeklaracjaPit37"));
}

} // namespace edeclaration
