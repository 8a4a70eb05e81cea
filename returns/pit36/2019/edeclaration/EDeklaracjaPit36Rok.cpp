/*
 * Describes the 2019 PIT-36 e-declaration as data for the shared PIT-36 body. kPozycje lists the
 * record positions outside the income table, each with the kind of element it becomes. kDochody
 * lists the income-table groups, and kPrzestrzenie the XML namespaces of the document and its
 * annexes. kEDeklaracjaPit36_2019 binds these to the header, the tax and payment positions and the
 * business annexes. The constructor and the registration only select this description; the writing
 * itself is done by EDeklaracjaPit36.
 */
#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"

#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

namespace {


using R = PozycjaPit36::Rodzaj;
using G = WierszDochodowEDeklaracji::Grupa;

// The entries keep their own order, which is not position order. For example, 50 comes before 49,
// the attachments 456 and 450 come before 447, and 461 to 463 sit between 452 and 453. Both
// exemptions, 42 and 43, point at 58. The Dochody entry has no positions and takes the table from
// kDochodow. Position 468 appears twice, as sub-fields 1 and 2 with the suffixes _1 and _2.
constexpr PozycjaPit36 kPozycje[] = {
    {R::Wybor4, 6},
    {R::Wybor, 7},
    {R::Wybor, 8},
    {R::Wybor, 11},
    // Part C: the boxes, the exemptions with their years, the rest of the boxes.
    {R::Wybor, 36},
    {R::Wybor, 37},
    {R::Wybor, 38},
    {R::Wybor, 39},
    {R::Wybor, 40},
    {R::Wybor, 41},
    {R::ZwolnienieZUwaga, 42, 58, 1, 1},
    {R::ZwolnienieZUwaga, 43, 58, 1, 2},
    {R::Wybor, 44},
    {R::Wybor, 45},
    {R::Wybor, 46},
    {R::Wybor, 47},
    {R::Wybor, 48},
    {R::Wybor, 50},
    {R::Wybor, 49},
    {R::Wybor, 51},
    {R::Wybor, 52},
    {R::Wybor, 53},
    {R::Wybor, 54},
    {R::Wybor, 55},
    {R::Wybor, 56},
    {R::Wybor, 57},
    {R::Kwoty2, 59, 62},
    {R::Dochody},
    {R::Para, 177, 179},
    {R::Para, 178, 180},
    {R::Kwoty2, 181, 184},
    {R::Zrodla, 185, 186, 1},
    {R::Zrodla, 185, 187, 2},
    {R::Skladki, 188, 190},
    {R::Skladki, 189, 191},
    {R::Kwoty2, 192, 208},
    {R::Czworka, 209},
    {R::Czworka, 210},
    {R::Kwoty2, 217, 220},
    {R::Kwoty2Wymagane, 221},
    {R::Kwoty2, 222, 223},
    {R::KwotaCWymagana, 224},
    {R::Kwoty2Wymagane, 225},
    {R::Kwoty2, 226, 228},
    {R::Kwoty2Wymagane, 229},
    {R::Skladki, 230, 232},
    {R::Skladki, 231, 233},
    {R::Kwoty2, 234, 235},
    {R::Kwoty2Wymagane, 236},
    {R::Kwoty2, 237},
    {R::KwotaCWymagana, 238},
    {R::Kwoty2, 239},
    {R::JednaKwota2Z, 240, 241},
    {R::ZaliczkiWierszami},
    {R::ZWymaganaOstatnia, 346, 350},
    {R::KwotyC, 351, 352},
    {R::Kwoty2, 353, 360},
    {R::KwotyC, 361, 362},
    {R::JednaKwota2Z, 363, 365},
    {R::Kwoty2, 364},
    {R::Kwoty2, 366},
    {R::KwotyC, 367, 438},
    {R::Kwoty2, 439},
    {R::Opp, 440},
    {R::Tekst, 444},
    // The attachments.
    {R::OsobyZPitB, 445},
    {R::OsobyZPitBR, 446},
    {R::Naturalna, 456},
    {R::Naturalna, 450},
    {R::OsobyZPitDS, 447},
    {R::Wybor, 448},
    {R::Wybor, 449},
    {R::Wybor, 451},
    {R::Wybor, 452},
    {R::Wybor2, 461},
    {R::Wybor3, 462},
    {R::Tekst, 463},
    {R::Wybor2, 453},
    {R::Wybor, 454},
    {R::KopiePitZG, 455},
    {R::OsobyZPitMITWybor2, 457},
    {R::Wybor2, 458},
    {R::Naturalna, 459},
    {R::Naturalna, 460},
    {R::Rachunek, 464},
    {R::Wybor, 468, 0, 1, 1, "_1"},
    {R::Wybor, 468, 0, 2, 1, "_2"},
};

// Eleven groups, starting at positions 63 to 116 of the taxpayer's table. malzonekDochodow below
// carries 57, the same value as the record's spouse offset.
constexpr WierszDochodowEDeklaracji kDochody[] = {
    {G::Kwoty2222C22, 63}, {G::Kwoty22C, 70},  {G::Kwoty2222C2, 73},   {G::Kwoty2222C, 79},
    {G::Kwoty2222C22, 84}, {G::Kwoty2222C, 91}, {G::Kwoty2222C22, 96}, {G::Kwoty2222, 103},
    {G::Kwoty2222, 107},   {G::Kwoty2222C, 111}, {G::Kwoty222C, 116},
};

// Pairs of prefix and schema path. The default namespace and tns share one path.
constexpr PrzestrzenNazw kPrzestrzenie[] = {
    {"xmlns", "/wzor/2020/01/21/9033/"},
    {"xmlns:czmt", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SPRMT/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/SSER/"},
    {"xmlns:tns", "/wzor/2020/01/21/9033/"},
    {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/"},
    {"xmlns:z36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITZ36/"},
    {"xmlns:zb36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITB36/"},
    {"xmlns:zbr36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITBR36/"},
    {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITD/"},
    {"xmlns:zds36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITDS36/"},
    {"xmlns:zg36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITZG36/"},
    {"xmlns:zip36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITIP36/"},
    {"xmlns:zm", "/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITM/"},
    {"xmlns:zmt36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITMIT36/"},
    {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITO3X/"},
    {"xmlns:zpm36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITPM36/"},
    {"xmlns:zzi36", "/xml/schematy/dziedzinowe/mf/2020/01/14/eD/PITNZI36/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

} // namespace

// These positions match kPit36_2019: monthly advances from 242 and 294, tax 229, amount to pay 363
// and overpayment 365.
const OpisEDeklaracjiPit36 kEDeklaracjaPit36_2019{
    .naglowek = EDeklaracjaNaglowekPit36::kOpis,
    .klasa = "EDeklaracjaPit36",
    .pozycje = kPozycje,
    .dochody = kDochody,
    .malzonekDochodow = 57,
    .zaliczkiPodatnika = 242,
    .zaliczkiMalzonka = 294,
    .podatek = 229,
    .doZaplaty = 363,
    .nadplata = 365,
    .dzialalnosc = kDzialalnoscPit36,
    .przestrzenie = kPrzestrzenie,
    .podpisEPUAP = true,
};

// Delegates to the general constructor with the 2019 description, so the factory needs only the
// form data.
EDeklaracjaPit36::EDeklaracjaPit36(engine::FormularzDane* fd) : EDeklaracjaPit36(fd, kEDeklaracjaPit36_2019) {}

void registerPit36EDeclaration(engine::FormRegistry& registry) {
    // The second name is the one a stored set is read back by, and it equals .klasa above.
    rejestrujEDeklaracje<EDeklaracjaPit36>(registry, QStringLiteral("PIT36"),
                                                    QStringLiteral("EDeklaracjaPit36"));
}

} // namespace edeclaration
