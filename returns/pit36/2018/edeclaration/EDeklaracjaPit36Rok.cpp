/*
 * Describes how the 2018 PIT-36 record turns into its e-declaration. kPozycje lists the record's
 * positions in output order, each with the kind of writing it needs; kDochody gives the income
 * table's row groups; kPrzestrzenie the XML namespace prefixes. kEDeklaracjaPit36 bundles these
 * with the header and the key positions, and the registration binds EDeklaracjaPit36_2018 to
 * "PIT36" under the class name held in the descriptor.
 */
#include "returns/pit36/2018/edeclaration/EDeklaracjaPit36Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace pit36::rok2018 {

namespace {

using R = edeclaration::PozycjaPit36::Rodzaj;
using G = edeclaration::WierszDochodowEDeklaracji::Grupa;

// Part C holds the taxpayer's and the spouse's boxes side by side: value 1 goes out as "P_n",
// value 2 as "P_nA".
constexpr edeclaration::PozycjaPit36 kPozycje[] = {
    {R::Wybor4, 6},
    {R::Wybor, 7},
    {R::Wybor, 8},
    {R::Wybor, 37},
    {R::Wybor, 37, 0, 2, 1, "A"},
    {R::Wybor, 38},
    {R::Wybor, 38, 0, 2, 1, "A"},
    {R::Wybor, 39},
    {R::Wybor, 39, 0, 2, 1, "A"},
    {R::Zwolnienie, 40, 42, 1, 1},
    {R::Zwolnienie, 40, 42, 2, 2, "A"},
    {R::Wybor, 41},
    {R::Wybor, 41, 0, 2, 1, "A"},
    {R::Dochody},
    {R::Para, 153, 155},
    {R::Para, 154, 156},
    {R::Kwoty2, 157, 160},
    {R::Zrodla, 161, 162, 1},
    {R::Zrodla, 161, 163, 2},
    {R::Skladki, 165, 167},
    {R::Skladki, 166, 168},
    {R::Kwoty2, 169, 185},
    {R::Czworka, 186},
    {R::Czworka, 187},
    {R::Kwoty2, 194, 197},
    {R::Kwoty2Wymagane, 198},
    {R::Kwoty2, 199, 200},
    {R::KwotaCWymagana, 201},
    {R::Kwoty2Wymagane, 202},
    {R::Kwoty2, 203, 205},
    {R::Kwoty2Wymagane, 206},
    {R::Skladki, 207, 209},
    {R::Skladki, 208, 210},
    {R::Kwoty2, 211, 212},
    {R::Kwoty2Wymagane, 213},
    {R::Kwoty2, 214},
    {R::KwotaCWymagana, 215},
    {R::Kwoty2, 216},
    {R::JednaKwota2Z, 217, 218},
    // The advances: every cell on its own; the taxpayer's December advance always.
    {R::ZaliczkiKomorkami, 0, 0, 248},
    {R::ZWymaganaOstatnia, 323, 327},
    {R::KwotyC, 328, 329},
    {R::Kwoty2, 330, 337},
    {R::JednaKwota2Z, 338, 340},
    {R::Kwoty2, 339},
    {R::Kwoty2, 341},
    {R::KwotyC, 342, 413},
    {R::Kwoty2, 414},
    {R::Opp, 415},
    {R::Tekst, 419},
    // The attachments.
    {R::Naturalna, 420},
    {R::OsobyZPitBR, 421},
    {R::Naturalna, 423},
    {R::Naturalna, 432},
    {R::OsobyZPitDS, 422},
    {R::Naturalna, 424},
    {R::Wybor, 425},
    {R::Wybor, 426},
    {R::Wybor2, 433},
    {R::Wybor3, 434},
    {R::Tekst, 435},
    {R::Naturalna, 427},
    {R::Wybor, 428},
    {R::KopiePitZG, 429},
    {R::OsobyZPitMIT, 430},
    {R::Naturalna, 431},
};

// Each row names its column group and its first position. The starts 43, 50, 53, 59, 64, 69, 74,
// 81, 85 and 89 are those of the income rows and sums in kPit36_2018; 94 is its revenue total. A
// row moved in the record must move here too.
constexpr edeclaration::WierszDochodowEDeklaracji kDochody[] = {
    {G::Kwoty2222C22, 43}, {G::Kwoty22C, 50},   {G::Kwoty2222C2, 53}, {G::Kwoty2222C, 59},
    {G::Kwoty2222C, 64},   {G::Kwoty2222C, 69}, {G::Kwoty2222C22, 74}, {G::Kwoty2222, 81},
    {G::Kwoty2222, 85},    {G::Kwoty2222C, 89}, {G::Kwoty222C, 94},
};

// The form's own address is the pattern published on 12 December 2018; the annexes' are the
// 2018 schemas.
constexpr edeclaration::PrzestrzenNazw kPrzestrzenie[] = {
    {"xmlns", "/wzor/2018/12/12/6359/"},
    {"xmlns:czmt", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SPRMT/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SSER/"},
    {"xmlns:tns", "/wzor/2018/12/12/6359/"},
    {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/"},
    {"xmlns:z36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITZ36/"},
    {"xmlns:zb36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITB36/"},
    {"xmlns:zbr36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITBR36/"},
    {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITD/"},
    {"xmlns:zds36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITDS36/"},
    {"xmlns:zg36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITZG36/"},
    {"xmlns:zm", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITM/"},
    {"xmlns:zmt36", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITMIT36/"},
    {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITO3X/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

} // namespace

// Several values repeat the record table and must stay equal to it: 55 is
// kPrzesuniecieMalzonka2018, 219 and 271 are the first taxpayer and spouse cells of
// .zaliczkiMiesieczne, and 215, 338 and 340 are the tax due, to pay and overpayment positions.
const edeclaration::OpisEDeklaracjiPit36 kEDeklaracjaPit36{
    .naglowek = {"PIT-36", "PIT-36 (26)", "1-0E", "26"},
    .klasa = "EDeklaracjaPit36_2018",
    .pozycje = kPozycje,
    .dochody = kDochody,
    .malzonekDochodow = 55,
    .zaliczkiPodatnika = 219,
    .zaliczkiMalzonka = 271,
    .podatek = 215,
    .doZaplaty = 338,
    .nadplata = 340,
    .dzialalnosc = edeclaration::kDzialalnoscPit36_2018,
    .przestrzenie = kPrzestrzenie,
    // Signed with the taxpayer's authorisation data only.
    .podpisEPUAP = false,
};

// The registration key is the descriptor's klasa text, the same name under which a stored set is
// read back, so klasa and the stored name must match.
void registerPit36EDeclaration_2018(engine::FormRegistry& registry) {
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPit36_2018>(registry, QStringLiteral("PIT36"),
                                                              QString::fromLatin1(kEDeklaracjaPit36.klasa));
}

} // namespace pit36::rok2018
