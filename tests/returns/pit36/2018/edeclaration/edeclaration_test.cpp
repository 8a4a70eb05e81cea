// The 2018 PIT-36 e-declaration as the 2018 program ships it: the shared PIT-36 body over the
// 2018 table. Golden documents written by hand from the element table (a return of zeros, a
// joint return), the positions whose writing depends on the data, the annexes of the filing
// persons in the table's order with the counts of part T, the namespaces, the subjects against
// the bundled structures schema, the list's amounts and a saved set read back.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pit36/2018/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit36::rok2018::EDeklaracjaPit36_2018;

namespace {

// Test environment on the 2018 edition. The 2018 forms are registered into `registry` before
// `start()` runs, so the environment starts with those forms available.
struct Env2018 : testsupport::ScriptedEnv {
    Env2018() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// (position, value number, text)
using Wartosci = std::vector<std::tuple<int, int, const char*>>;

// Each test gets a fresh environment and a set `z` taken from it. Tests that loop over cases
// replace `z` with a new `env.set()`, so nothing typed or counted in one case reaches the next.
struct Pit36EDecl2018 : ::testing::Test {
    Env2018 env;
    std::unique_ptr<FormularzZestawienie> z = env.set();

    // The set in settlement `mode` (1 alone, 2 jointly, 3 separately: both persons file a
    // PIT-36), `przed` setting its annex counters; every return's year, office, purpose and way
    // of taxation.
    void compose(int mode = 1, const std::function<void(FormularzZestawienie&)>& przed = {}) {
        // The mode also decides whether `fillPeople` fills the spouse: it does for modes 2 and 3,
        // and not for mode 1.
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode != 1);
        // Person 1 always files a PIT-36. Only mode 3 adds the spouse's own PIT-36, so in mode 2
        // the spouse appears only inside person 1's return.
        z->lPit36[1] = true;
        if (mode == 3) z->lPit36[2] = true;
        // `przed` runs before `StworzFormularze`, so the counters it sets decide which annex
        // copies the set creates. Counters raised after this call promise copies that never exist
        // (see CountsFollowTheCopiesTheSetHolds).
        if (przed) przed(*z);
        z->StworzFormularze();
        // The header is filled on every PIT-36 in the set: one return in modes 1 and 2, two in
        // mode 3. Position 6 gets "2" only in joint settlement and "1" otherwise.
        for (int o = 1; o <= (mode == 3 ? 2 : 1); ++o)
            set({{5, 1, "2018"}, {6, 1, mode == 2 ? "2" : "1"}, {9, 1, "Urząd Skarbowy w Bolesławcu"}, {10, 1, "1"}},
                o);
    }
    // Dereferences the lookup directly, so it may only be called for a person who files a PIT-36
    // in the composed mode, for example `o = 2` only in mode 3.
    FormularzDane& ret(int o = 1) { return *z->ZnajdzFormularz(o, QStringLiteral("PIT36")); }
    // Each tuple is (position, value number, text). The value number picks the sub-value, such as
    // 2 for the spouse's box. The text is read as UTF-8 so that Polish letters reach the form
    // intact.
    void set(const Wartosci& values, int o = 1) {
        for (const auto& [n, sub, v] : values)
            ret(o).TSub(n, sub, QString::fromUtf8(v));
    }
    // Creates the e-declaration for person `o`'s return and finds it again through the set. The
    // `dynamic_cast` checks that the 2018 registration made the 2018 class and not the 2019 one.
    EDeklaracjaPit36_2018& build(int o = 1) {
        z->StworzEDeklaracje(&ret(o));
        auto* e = dynamic_cast<EDeklaracjaPit36_2018*>(z->ZnajdzEDeklaracje(&ret(o)));
        EXPECT_NE(e, nullptr) << "the 2018 class";
        return *e;
    }
    // Copy `copy` (any when not given) of the person's annex `code` attached to a PIT-36.
    FormularzDane* annex(int o, const char* code, std::optional<int> copy = std::nullopt) {
        // The last argument limits the search to copies attached to a PIT-36, so the same annex
        // kind attached to another return is not found. A `nullopt` copy number accepts any copy.
        return z->ZnajdzFormularz(o, QString::fromLatin1(code), copy, QStringLiteral("PIT36"));
    }
    // The person's PIT/ZG copies, each marked for the return it goes with.
    void markPitZg(int o, const QStringList& returns) {
        // The copies come in the set's order. The size assertion requires exactly one return name
        // per copy; copy `i` gets `returns[i]` in `cInfo`.
        const QList<FormularzDane*> copies = z->WybierzWszystkie(o, QStringLiteral("PITZG"));
        ASSERT_EQ(copies.size(), returns.size());
        for (qsizetype i = 0; i < copies.size(); ++i)
            copies[i]->cInfo = returns[i];
    }
};

// Inclusive range of position names. For example, `zakres(43, 49)` gives the seven names P_43 to
// P_49. The result is empty when `od` exceeds `doPozycji`.
QStringList zakres(int od, int doPozycji) {
    QStringList n;
    for (int p = od; p <= doPozycji; ++p)
        n << QStringLiteral("P_%1").arg(p);
    return n;
}

// Turns Latin-1 literals into a `QStringList` for use as position names or prefixes.
QStringList nazwy(std::initializer_list<const char*> n) {
    QStringList out;
    for (const char* s : n)
        out << QString::fromLatin1(s);
    return out;
}

// With no amounts typed, the document must match the zeros golden file byte for byte, leave no
// notes and carry no annexes.
TEST_F(Pit36EDecl2018, EveryAmountZeroMatchesTheGoldenDocument) {
    compose();
    EDeklaracjaPit36_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_EQ(e.className(), QStringLiteral("EDeklaracjaPit36_2018"));
    // The document's UTF-8 bytes are compared with the golden file named relative to the test
    // data.
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("2018/pit36_2018_zeros.xml")));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    EXPECT_TRUE(e.aZalaczniki.empty());
}

// Amounts chosen for the shape of the document, not a computed return: the body computes
// nothing. Both persons' boxes, tables and advances; 99.50 in part K is written as 100.
TEST_F(Pit36EDecl2018, AJointReturnMatchesTheGoldenDocument) {
    // In the values below, value number 2 marks the spouse's box: for example, {37, 2} and {40, 2}
    // with its year {42, 2}. Everything else is the first value.
    compose(2);
    set({{7, 1, "1"},         {37, 2, "1"},        {38, 1, "1"},        {40, 2, "1"},       {42, 2, "2016"},
         {41, 1, "1"},        {43, 1, "50000"},    {44, 1, "1335"},     {45, 1, "48665"},   {47, 1, "4100"},
         {53, 1, "120000"},   {54, 1, "70000"},    {55, 1, "50000"},    {57, 1, "9000"},    {94, 1, "170000"},
         {95, 1, "71335"},    {96, 1, "98665"},    {97, 1, "13100"},    {98, 1, "40000"},   {99, 1, "1335"},
         {100, 1, "38665"},   {102, 1, "3000"},    {105, 1, "20000"},   {106, 1, "20000"},  {107, 1, "1500"},
         {149, 1, "60000"},   {150, 1, "1335"},    {151, 1, "58665"},   {152, 1, "4500"},   {156, 1, "100"},
         {165, 1, "5000"},    {166, 1, "3000"},    {169, 1, "93665"},   {170, 1, "55665"},  {198, 1, "149330"},
         {201, 1, "149330"},  {202, 1, "25000"},   {206, 1, "25000"},   {207, 1, "2000"},   {208, 1, "1500"},
         {213, 1, "21500"},   {215, 1, "21500"},   {216, 1, "22600"},   {218, 1, "1100"},   {219, 1, "700"},
         {225, 1, "99.50"},   {220, 1, "800"},     {255, 1, "300"},     {271, 1, "500"},    {322, 1, "50"},
         {340, 1, "1100"},    {341, 1, "1100"},    {415, 1, "0000123456"}, {416, 1, "50"},  {417, 1, "Schronisko"},
         {418, 1, "1"},       {419, 1, "tel. 600 000 000"}});
    // The same fixed golden comparison as the zeros case, here with both persons' subjects and
    // parts filled.
    EDeklaracjaPit36_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("2018/pit36_2018_joint.xml")));
}

// The 2018 PIT-36 is signed with the taxpayer's authorisation data, not through the public
// platform (the 2019 one may be); the choice is kept with the stored e-declaration.
TEST_F(Pit36EDecl2018, SignedWithAuthorisationDataOnly) {
    compose();
    EDeklaracjaPit36_2018& e = build();
    EXPECT_TRUE(e.lMoznaPodpisacDanymi);
    EXPECT_FALSE(e.lMoznaPodpisacEPUAP);
    // The 2019 class is built directly over the same return so its signing flags can be compared
    // on identical data.
    edeclaration::EDeklaracjaPit36 rok2019(&ret());
    EXPECT_TRUE(rok2019.lMoznaPodpisacEPUAP);
}

// An office not in the dictionary leaves its note; the build goes on.
TEST_F(Pit36EDecl2018, AnUnknownOfficeIsNoted) {
    compose();
    set({{9, 1, "Urząd, którego nie ma"}});
    // The office name typed at position 9 matches no dictionary entry. The build must still
    // produce a document (`oXMLDocument` set), with that one note as the only entry in `aUwagi`.
    EDeklaracjaPit36_2018& e = build();
    EXPECT_TRUE(e.oXMLDocument);
    EXPECT_EQ(e.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")});
}

// One parameterised case. `what` labels a failure, `mode` is the settlement, `values` are typed
// into person 1's return, `names` chooses which positions to read back, and `expected` lists the
// "P_n=value" strings that must appear, in document order.
struct PositionCase {
    const char* what;
    int mode;
    Wartosci values;
    QStringList names;
    QStringList expected;
};

// Reuses the fixture's compose, set and build helpers for every position case.
class Pit36Positions2018 : public Pit36EDecl2018, public ::testing::WithParamInterface<PositionCase> {};

// `onlyPositions` keeps only the elements named in `c.names`. An empty `expected` therefore means
// none of those positions were written at all.
TEST_P(Pit36Positions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose(c.mode);
    set(c.values);
    EDeklaracjaPit36_2018& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
}

// All positions of part K, P_219 to P_322, which is 104 names. This is built once at static
// initialisation and shared by the part K cases.
const QStringList kCzescK = zakres(219, 322);

// A way of taxation of 5 or 0 writes no P_6 at all. Value 4 writes P_6 and lets P_8 through, while
// P_7 (not typed) stays absent.
INSTANTIATE_TEST_SUITE_P(
    Header, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"way of taxation 5", 1, {{6, 1, "5"}}, nazwy({"P_6"}), {}},
        PositionCase{"way of taxation 0", 1, {{6, 1, "0"}}, nazwy({"P_6"}), {}},
        PositionCase{"single parent", 1, {{6, 1, "4"}, {8, 1, "1"}}, nazwy({"P_6", "P_7", "P_8"}),
                     {"P_6=4", "P_8=1"}}));

// The taxpayer's box is written as P_n and the spouse's as P_nA. A year typed in 42 is written
// only when 40 is ticked: as P_42_1 for the taxpayer or P_42_2 for the spouse. When 40 is ticked
// without a year, P_42_1 is written as 0.
INSTANTIATE_TEST_SUITE_P(
    PartC, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"the taxpayer's and the spouse's boxes in pairs",
                     2,
                     {{37, 1, "1"}, {37, 2, "1"}, {38, 2, "1"}, {39, 1, "1"}, {41, 2, "1"}},
                     nazwy({"P_37", "P_37A", "P_38", "P_38A", "P_39", "P_39A", "P_41", "P_41A"}),
                     {"P_37=1", "P_37A=1", "P_38A=1", "P_39=1", "P_41A=1"}},
        PositionCase{"40 not ticked: no year even when typed",
                     1,
                     {{42, 1, "2016"}},
                     nazwy({"P_40", "P_42_1", "P_40A", "P_42_2"}),
                     {}},
        PositionCase{"40 ticked without a year", 1, {{40, 1, "1"}}, nazwy({"P_40", "P_42_1", "P_40A", "P_42_2"}),
                     {"P_40=1", "P_42_1=0"}},
        PositionCase{"40 ticked with its year",
                     1,
                     {{40, 1, "1"}, {42, 1, "2016"}},
                     nazwy({"P_40", "P_42_1", "P_40A", "P_42_2"}),
                     {"P_40=1", "P_42_1=2016"}},
        PositionCase{"the spouse's 40a with its year after the taxpayer's",
                     2,
                     {{40, 1, "1"}, {42, 1, "2015"}, {40, 2, "1"}, {42, 2, "2016"}},
                     nazwy({"P_40", "P_42_1", "P_40A", "P_42_2", "P_41"}),
                     {"P_40=1", "P_42_1=2015", "P_40A=1", "P_42_2=2016"}}));

// As soon as any cell of a row holds a value, the row's other required cells are written as zero.
// For example, 44=150 also brings P_43 and P_45 at 0.00 and P_47 at 0. Tax cells are in whole
// złoty, so 12.50 gives 13 and 99.49 gives 99. The spouse's table from P_98 on is written only
// jointly.
INSTANTIATE_TEST_SUITE_P(
    PartD, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"only costs in row 1", 1, {{44, 1, "150"}}, zakres(43, 49),
                     {"P_43=0.00", "P_44=150.00", "P_45=0.00", "P_47=0"}},
        PositionCase{"only the 50% costs revenue in row 1", 1, {{48, 1, "10"}}, zakres(43, 49),
                     {"P_43=0.00", "P_45=0.00", "P_47=0", "P_48=10.00"}},
        PositionCase{"pensions", 1, {{50, 1, "100"}}, zakres(50, 52), {"P_50=100.00", "P_51=0.00", "P_52=0"}},
        PositionCase{"business: the income after box 39 alone", 1, {{58, 1, "10"}}, zakres(53, 58),
                     {"P_53=0.00", "P_55=0.00", "P_57=0", "P_58=10.00"}},
        PositionCase{"rows 4 to 6 each by itself", 1, {{64, 1, "100"}}, zakres(59, 73),
                     {"P_64=100.00", "P_66=0.00", "P_68=0"}},
        PositionCase{"sale of things: four columns", 1, {{84, 1, "30"}}, zakres(81, 88),
                     {"P_81=0.00", "P_83=0.00", "P_84=30.00"}},
        PositionCase{"the totals", 1, {{95, 1, "5"}}, zakres(94, 97),
                     {"P_94=0.00", "P_95=5.00", "P_96=0.00", "P_97=0"}},
        PositionCase{"the whole złoty rounded", 1, {{43, 1, "100"}, {47, 1, "12.50"}, {97, 1, "99.49"}},
                     nazwy({"P_47", "P_97"}), {"P_47=13", "P_97=99"}},
        PositionCase{"the spouse's table 55 further on, jointly", 2, {{99, 1, "150"}}, zakres(98, 104),
                     {"P_98=0.00", "P_99=150.00", "P_100=0.00", "P_102=0"}},
        PositionCase{"no spouse's table on a return filed alone", 1, {{98, 1, "100"}, {149, 1, "100"}},
                     zakres(98, 152), {}},
        PositionCase{"children's income: 153 with 155", 1, {{155, 1, "200"}}, zakres(153, 156),
                     {"P_153=0.00", "P_155=200.00"}},
        PositionCase{"children's income: 154 with 156, after 153 and 155", 2,
                     {{153, 1, "300"}, {154, 1, "400"}}, zakres(153, 156),
                     {"P_153=300.00", "P_155=0.00", "P_154=400.00", "P_156=0.00"}}));

// A source typed as the second value of 161 becomes P_161_1 with P_162 at zero. The spouse's loss
// in 163 brings an empty P_161_2. When both 217 and 218 hold amounts only P_218 is written; 217
// appears alone only when 218 is empty.
INSTANTIATE_TEST_SUITE_P(
    PartsEToI, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"a source of losses without an amount", 1, {{161, 2, "działalność gospodarcza"}},
                     nazwy({"P_161_1", "P_162", "P_161_2", "P_163"}),
                     {"P_161_1=działalność gospodarcza", "P_162=0.00"}},
        PositionCase{"the spouse's loss without a source", 2, {{163, 1, "500"}},
                     nazwy({"P_161_1", "P_162", "P_161_2", "P_163"}), {"P_161_2=", "P_163=500.00"}},
        PositionCase{"the joined text of 161 is no element", 1, {{161, 1, "tekst"}, {161, 4, "tekst"}},
                     nazwy({"P_161_1", "P_162", "P_161_2", "P_163"}), {}},
        PositionCase{"social contributions: 165 with 167", 1, {{167, 1, "40"}}, zakres(165, 168),
                     {"P_165=0.00", "P_167=40.00"}},
        PositionCase{"part G by rows", 1, {{190, 1, "10"}, {193, 1, "20"}}, zakres(186, 197),
                     {"P_186=0.00", "P_190=10.00", "P_187=0.00", "P_193=20.00"}},
        PositionCase{"health contributions: 208 with 210", 2, {{210, 1, "7"}}, zakres(207, 210),
                     {"P_208=0.00", "P_210=7.00"}},
        PositionCase{"218 wins over 217", 1, {{217, 1, "40"}, {218, 1, "12"}}, nazwy({"P_217", "P_218"}),
                     {"P_218=12.00"}},
        PositionCase{"217 alone", 1, {{217, 1, "40"}}, nazwy({"P_217", "P_218"}), {"P_217=40.00"}}));

// Part K is in whole złoty, and P_248 is written as 0 in every case. The order in the expected
// lists is document order, not position order: P_237 comes before P_220. The spouse's columns from
// P_271 appear only in joint settlement.
INSTANTIATE_TEST_SUITE_P(
    PartK, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"a cell alone, not its row's first; 248 always", 1, {{225, 1, "100"}}, kCzescK,
                     {"P_225=100", "P_248=0"}},
        PositionCase{"row after row, each row's columns in turn",
                     1,
                     {{219, 1, "700"}, {220, 1, "800"}, {237, 1, "1"}, {243, 1, "5"}, {264, 1, "7"}, {270, 1, "9"}},
                     kCzescK,
                     {"P_219=700", "P_237=1", "P_220=800", "P_243=5", "P_264=7", "P_248=0", "P_270=9"}},
        PositionCase{"the spouse's advances jointly", 2,
                     {{271, 1, "500"}, {289, 1, "3"}, {301, 1, "4"}, {322, 1, "50"}}, kCzescK,
                     {"P_248=0", "P_271=500", "P_289=3", "P_301=4", "P_322=50"}},
        PositionCase{"no spouse's advances on a return filed alone", 1, {{271, 1, "500"}, {322, 1, "50"}}, kCzescK,
                     {"P_248=0"}}));

// The 1% pair needs both 415 and 416; a 415 of spaces alone counts as missing, and then none of
// 415 to 418 is written. 340 wins over 338 as in part I. The amounts of parts N to P are whole
// złoty, so 10.40 gives 10.
INSTANTIATE_TEST_SUITE_P(
    PartsLToS, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"part L with its last amount", 1, {{325, 1, "20"}}, zakres(323, 327),
                     {"P_325=20.00", "P_327=0.00"}},
        PositionCase{"340 wins over 338", 1, {{338, 1, "40"}, {340, 1, "12"}}, nazwy({"P_338", "P_340"}),
                     {"P_340=12.00"}},
        PositionCase{"338 to pay", 1, {{338, 1, "250"}}, nazwy({"P_338", "P_340"}), {"P_338=250.00"}},
        PositionCase{"parts N to P in whole złoty", 1, {{342, 1, "10.40"}, {413, 1, "5"}}, zakres(342, 413),
                     {"P_342=10", "P_413=5"}},
        PositionCase{"415 without 416", 1, {{415, 1, "0000123456"}, {417, 1, "Schronisko"}, {418, 1, "1"}},
                     zakres(415, 418), {}},
        PositionCase{"416 without 415", 1, {{415, 1, "  "}, {416, 1, "10"}}, zakres(415, 418), {}},
        PositionCase{"the 1% with its amount",
                     1,
                     {{415, 1, "0000123456"}, {416, 1, "28.04"}, {417, 1, "Schronisko"}, {418, 1, "1"}},
                     zakres(415, 418),
                     {"P_415=0000123456", "P_416=28.04", "P_417=Schronisko", "P_418=1"}},
        PositionCase{"the supplementary information trimmed", 1, {{419, 1, "  tel. 600 000 000 "}},
                     nazwy({"P_419"}), {"P_419=tel. 600 000 000"}}));

// Typed counts are written in the table's order, not by number. The two values of 435 are trimmed
// and joined with one space. PIT/D codes 433=3 and 434=4 fall out of range and are dropped.
// Positions 421, 422, 429 and 430 come only from the set's annexes, so typed values there write
// nothing when the set holds no annex.
INSTANTIATE_TEST_SUITE_P(
    PartT, Pit36Positions2018,
    ::testing::Values(
        PositionCase{"the typed counts in the table's order",
                     1,
                     {{420, 1, "2"},
                      {423, 1, "1"},
                      {432, 1, "1"},
                      {424, 1, "3"},
                      {425, 1, "1"},
                      {426, 1, "1"},
                      {433, 1, "2"},
                      {434, 1, "2"},
                      {435, 1, " Anna Kowalska "},
                      {435, 2, "US Lubań"},
                      {427, 1, "1"},
                      {428, 1, "1"},
                      {431, 1, "1"}},
                     zakres(420, 435),
                     {"P_420=2", "P_423=1", "P_432=1", "P_424=3", "P_425=1", "P_426=1", "P_433=2", "P_434=2",
                      "P_435=Anna Kowalska US Lubań", "P_427=1", "P_428=1", "P_431=1"}},
        PositionCase{"PIT/D codes out of range", 1, {{433, 1, "3"}, {434, 1, "4"}}, nazwy({"P_433", "P_434"}), {}},
        PositionCase{"the counts of the set, not the typed ones, without annexes",
                     1,
                     {{421, 1, "1"}, {422, 1, "1"}, {429, 1, "2"}, {430, 1, "1"}},
                     zakres(420, 435),
                     {}}));

// The annexes, in the table's order, and the counts of part T, from what the set holds.
QStringList prefixes(const edeclaration::EDeklaracja& e) { return edecltest::annexPrefixes(e); }

// Joint settlement, two PIT/B copies of the taxpayer and one of the spouse: three annexes, the
// taxpayer's first, each its own element under "Zalaczniki" in the PIT/B namespace.
TEST_F(Pit36EDecl2018, EveryPitBCopyOfBothPersonsTheTaxpayersFirst) {
    // Two PIT/B copies for the taxpayer and one for the spouse, set before the forms are made so
    // all three copies exist.
    compose(2, [](FormularzZestawienie& s) {
        s.nPit36PitB[1] = 2;
        s.nPit36PitB[2] = 1;
    });
    EDeklaracjaPit36_2018& e = build();
    // Three PIT/B annexes come out in person order. The next three checks match them by pointer:
    // copies 1 and 2 of person 1, then copy 1 of person 2.
    ASSERT_EQ(prefixes(e), (QStringList{"zb36", "zb36", "zb36"}));
    EXPECT_EQ(e.aZalaczniki[0]->oFD, annex(1, "PITB", 1));
    EXPECT_EQ(e.aZalaczniki[1]->oFD, annex(1, "PITB", 2));
    EXPECT_EQ(e.aZalaczniki[2]->oFD, annex(2, "PITB", 1));
    ASSERT_TRUE(e.oXMLDocument);
    // Each written annex is recorded as its element name, its namespace and the first name inside
    // its own `Podmiot1`. This shows that each copy carries its own person's subject.
    QStringList written;
    for (const suite::xml::Element& a : e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
        written << a.name() + u'@' + a.namespaceUri() + u'=' +
                       a.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("ImiePierwsze")).text();
    // The qualified name and namespace every PIT/B annex element is expected to carry.
    const QString b =
        QStringLiteral("zb36:Zalacznik_PIT_B@") + edecltest::kMf + QStringLiteral("2018/11/30/eD/PITB36/");
    EXPECT_EQ(written,
              (QStringList{b + QStringLiteral("=Jan"), b + QStringLiteral("=Jan"), b + QStringLiteral("=Anna")}));
}

// Every kind at once in a joint return: the table's order, each person's in turn (the own
// person's first), the PIT/O and ORD-ZU only the own person's; a PIT/ZG of the PIT-38 stays off.
TEST_F(Pit36EDecl2018, AJointReturnCarriesEveryKindInTheTablesOrder) {
    // Every counter and flag at once, set before the forms are made. The PIT/D belongs to person 2
    // (`nPitDKogo`) with `nPitDGdzie` 2, and there are three PIT/ZG copies for person 1 and one
    // for person 2.
    compose(2, [](FormularzZestawienie& s) {
        s.nPit36PitB[1] = 1;
        s.nPit36PitB[2] = 1;
        s.nPit36PitBR[1] = 1;
        s.nPit36PitBR[2] = 1;
        s.lPit36PitZ[2] = true;
        s.nPit36PitDS[1] = 1;
        s.lPitD = true;
        s.lPit2K = true;
        s.nPitDKogo = 2;
        s.nPitDGdzie = 2;
        s.lPitM[1] = true;
        s.lPitM[2] = true;
        s.nPit36PitO[1] = 1;
        s.nPitZG[1] = 3;
        s.nPitZG[2] = 1;
        s.nPit36PitMIT[2] = 1;
        s.lPit36OrdZU[1] = true;
    });
    // Person 1's second PIT/ZG copy is marked for the PIT-38, so only copies 0 and 2 may go out
    // with this return. The checks on annexes 11 and 12 confirm this.
    markPitZg(1, {QStringLiteral("PIT36"), QStringLiteral("PIT38"), QStringLiteral("PIT36")});
    markPitZg(2, {QStringLiteral("PIT36")});
    // The ORD-ZU gets a justification at position 13; without one it would not be an annex (see
    // AnOrdZuWithoutJustificationIsNoAnnex).
    FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT36"));
    ASSERT_NE(ordzu, nullptr);
    ordzu->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    EDeklaracjaPit36_2018& e = build();
    // Sixteen annexes in the table's order. Within a kind, person 1's copies come before person
    // 2's. There is a single `zo3x` and a single `zzu` because only the own person's PIT/O and
    // ORD-ZU go out.
    ASSERT_EQ(prefixes(e), (QStringList{"zb36", "zb36", "zbr36", "zbr36", "z36", "zds36", "zd", "z2k", "zm", "zm",
                                        "zo3x", "zg36", "zg36", "zg36", "zmt36", "zzu"}));
    // Collects the filing person of each annex so the person order can be checked beside the
    // prefix order.
    QList<std::optional<int>> whose;
    for (const auto& a : e.aZalaczniki)
        whose << a->oFD->nSklada;
    const std::optional<int> none;
    // The PIT/D and PIT-2K entries hold no person (`none`). The three PIT/ZG entries read 1, 1, 2:
    // person 1's two copies for the PIT-36, then the spouse's one.
    EXPECT_EQ(whose, (QList<std::optional<int>>{1, 2, 1, 2, 2, 1, none, none, 1, 2, 1, 1, 1, 2, 2, 1}));
    const QList<FormularzDane*> zg = z->WybierzWszystkie(1, QStringLiteral("PITZG"));
    EXPECT_EQ(e.aZalaczniki[11]->oFD, zg.value(0));
    EXPECT_EQ(e.aZalaczniki[12]->oFD, zg.value(2));
    // Two persons with a PIT/BR, one with a PIT/DS, one with a PIT/MIT; each PIT/ZG copy going
    // out is counted, so two persons' copies count 3.
    EXPECT_EQ(edecltest::onlyPositions(e, nazwy({"P_421", "P_422", "P_429", "P_430"})),
              (QStringList{"P_421=2", "P_422=1", "P_429=3", "P_430=1"}));
}

// A counter that promises a copy the set does not hold: no annex and no count.
TEST_F(Pit36EDecl2018, CountsFollowTheCopiesTheSetHolds) {
    // The set holds one PIT/BR copy and one PIT/ZG copy for person 1 only.
    compose(2, [](FormularzZestawienie& s) {
        s.nPit36PitBR[1] = 1;
        s.nPitZG[1] = 1;
    });
    markPitZg(1, {QStringLiteral("PIT36")});
    // These counters are raised after `StworzFormularze`, so no copies stand behind them. The
    // result must still show one `zbr36` and one `zg36`, with P_421 and P_429 at 1.
    z->nPit36PitBR[2] = 1;
    z->nPitZG[2] = 1;
    z->nPitZG[1] += 1;
    EDeklaracjaPit36_2018& e = build();
    EXPECT_EQ(prefixes(e), (QStringList{"zbr36", "zg36"}));
    EXPECT_EQ(edecltest::onlyPositions(e, nazwy({"P_421", "P_429"})), (QStringList{"P_421=1", "P_429=1"}));
}

// The spouse filing separately: her own annexes alone, each count at most 1.
TEST_F(Pit36EDecl2018, TheSpouseFilingSeparatelyCarriesOnlyHerAnnexes) {
    // Mode 3 with identical counters for both persons, so each person's annexes exist but belong
    // to different returns.
    compose(3, [](FormularzZestawienie& s) {
        for (int o : {1, 2}) {
            s.nPit36PitB[o] = 1;
            s.nPit36PitBR[o] = 1;
            s.nPit36PitDS[o] = 1;
            s.nPit36PitO[o] = 1;
            s.nPitZG[o] = 1;
            s.nPit36PitMIT[o] = 1;
        }
    });
    markPitZg(1, {QStringLiteral("PIT36")});
    markPitZg(2, {QStringLiteral("PIT36")});
    // Builds the spouse's own return. Every annex must then belong to person 2, with no ORD-ZU,
    // PIT/D or PIT-2K among them.
    EDeklaracjaPit36_2018& e = build(2);
    EXPECT_EQ(prefixes(e), (QStringList{"zb36", "zbr36", "zds36", "zo3x", "zg36", "zmt36"}));
    for (const auto& a : e.aZalaczniki)
        EXPECT_EQ(a->oFD->nSklada, 2) << a->cPrzedrostek.toStdString();
    // A return filed separately has no second subject.
    EXPECT_TRUE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")).isNull());
    EXPECT_EQ(edecltest::onlyPositions(e, nazwy({"P_421", "P_422", "P_429", "P_430"})),
              (QStringList{"P_421=1", "P_422=1", "P_429=1", "P_430=1"}));
}

// The PIT/D and the PIT-2K that follows it go with the PIT-36 the PIT/D is attached to: in joint
// settlement whoever's it is, filed alone only the own person's; never with another return.
TEST_F(Pit36EDecl2018, ThePitDGoesOnlyWithTheReturnItIsAttachedTo) {
    // Fields: `mode` is the settlement, `whose` the PIT/D owner (`nPitDKogo`), `where` its
    // `nPitDGdzie` value, `own` the person whose return is built, and `pit2k` whether a PIT-2K
    // follows.
    struct Case {
        int mode, whose, where, own;
        bool pit2k;
        QStringList expected;
    };
    // Traced: jointly, the spouse's PIT/D with `where` 2 goes out with person 1's return. `where`
    // 3 gives nothing. Filed separately, the taxpayer's PIT/D appears only on return 1, and the
    // spouse's never on return 1. Without the PIT-2K flag only `zd` remains.
    const Case cases[] = {
        {2, 2, 2, 1, true, {"zd", "z2k"}},
        {2, 1, 3, 1, true, {}},
        {1, 1, 2, 1, true, {"zd", "z2k"}},
        {1, 1, 2, 1, false, {"zd"}},
        {3, 2, 2, 1, true, {}},
        {3, 1, 2, 1, true, {"zd", "z2k"}},
        {3, 1, 2, 2, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.whose << c.where << c.own << c.pit2k);
        // A new set for each case, so the PIT/D flags of one case cannot reach the next.
        z = env.set();
        compose(c.mode, [&c](FormularzZestawienie& s) {
            s.lPitD = true;
            s.lPit2K = c.pit2k;
            s.nPitDKogo = c.whose;
            s.nPitDGdzie = c.where;
        });
        EXPECT_EQ(prefixes(build(c.own)), c.expected);
    }
}

// An ORD-ZU goes out only with its justification.
TEST_F(Pit36EDecl2018, AnOrdZuWithoutJustificationIsNoAnnex) {
    // One case with an empty justification and one with text. `*text` is false only for the empty
    // literal, which selects the empty expectation.
    for (const char* text : {"", "Korekta przychodu."}) {
        SCOPED_TRACE(text);
        z = env.set();
        compose(1, [](FormularzZestawienie& s) { s.lPit36OrdZU[1] = true; });
        FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT36"));
        ASSERT_NE(ordzu, nullptr);
        ordzu->TSub(13, 1, QString::fromUtf8(text));
        // Only the case with a justification yields the single `zzu` annex.
        EXPECT_EQ(prefixes(build()), *text ? QStringList{QStringLiteral("zzu")} : QStringList{});
    }
}

// Exactly the sixteen declarations, in order, whatever the return carries.
TEST_F(Pit36EDecl2018, TheRootDeclaresTheSixteenNamespaces) {
    compose();
    EDeklaracjaPit36_2018& e = build();
    const QString form = QStringLiteral("http://crd.gov.pl/wzor/2018/12/12/6359/");
    const auto mf = [](const char* path) { return edecltest::kMf + QString::fromLatin1(path); };
    // The root's namespace declarations are compared as an ordered list, so an extra, missing or
    // reordered declaration fails. This holds even though this return carries no annexes.
    EXPECT_EQ(edecltest::rootDeclarations(e.cDokument), (QStringList{
                            QStringLiteral("xmlns=") + form,
                            QStringLiteral("xmlns:czmt=") + mf("2018/11/30/eD/SPRMT/"),
                            QStringLiteral("xmlns:etd=") + mf("2018/08/24/eD/DefinicjeTypy/"),
                            QStringLiteral("xmlns:ssr=") + mf("2018/11/30/eD/SSER/"),
                            QStringLiteral("xmlns:tns=") + form,
                            QStringLiteral("xmlns:z2k=") + mf("2018/11/30/eD/PIT2K/"),
                            QStringLiteral("xmlns:z36=") + mf("2018/11/30/eD/PITZ36/"),
                            QStringLiteral("xmlns:zb36=") + mf("2018/11/30/eD/PITB36/"),
                            QStringLiteral("xmlns:zbr36=") + mf("2018/11/30/eD/PITBR36/"),
                            QStringLiteral("xmlns:zd=") + mf("2018/11/30/eD/PITD/"),
                            QStringLiteral("xmlns:zds36=") + mf("2018/11/30/eD/PITDS36/"),
                            QStringLiteral("xmlns:zg36=") + mf("2018/11/30/eD/PITZG36/"),
                            QStringLiteral("xmlns:zm=") + mf("2018/11/30/eD/PITM/"),
                            QStringLiteral("xmlns:zmt36=") + mf("2018/11/30/eD/PITMIT36/"),
                            QStringLiteral("xmlns:zo3x=") + mf("2018/11/30/eD/PITO3X/"),
                            QStringLiteral("xmlns:zzu=") + mf("2018/08/24/eD/ORDZU/"),
                        }));
}

// The header's form code with its attributes in order; a correction's purpose.
TEST_F(Pit36EDecl2018, TheHeaderNamesTheFormAndThePurpose) {
    // Purpose 2 at position 10 must appear as the text of `CelZlozenia`.
    compose();
    set({{10, 1, "2"}});
    EDeklaracjaPit36_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    const suite::xml::Element h = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    using Para = QPair<QString, QString>;
    // Attributes are compared as an ordered list of name and value pairs, so their order in the
    // element counts too.
    EXPECT_EQ(h.firstChild(QStringLiteral("KodFormularza")).attributes(),
              (QList<Para>{{"kodPodatku", "PIT"}, {"kodSystemowy", "PIT-36 (26)"}, {"rodzajZobowiazania", "Z"},
                           {"wersjaSchemy", "1-0E"}}));
    const suite::xml::Element cel = h.firstChild(QStringLiteral("CelZlozenia"));
    EXPECT_EQ(cel.text(), QStringLiteral("2"));
    // The element names its source position with the `poz` attribute.
    EXPECT_EQ(cel.attribute(QStringLiteral("poz")), QStringLiteral("P_10"));
}

// The list shows the tax due, the amount to pay only above 0, and the overpayment.
TEST_F(Pit36EDecl2018, TheListShowsTheTaxTheAmountToPayAndTheOverpayment) {
    struct Case {
        const char *tax, *pay, *over;
        const char *shownTax, *shownPay, *shownOver;
    };
    // Traced: tax 4604 is shown as "4 604.00", with a space between thousands and two decimals. A
    // payment of -20 is not above zero and shows empty. An overpayment of 250 shows "250.00", and
    // an empty overpayment stays empty.
    const Case cases[] = {
        {"4604", "1604", "", "4 604.00", "1 604.00", ""},
        {"0", "-20", "250", "0.00", "", "250.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        // A new set for each case so the previous case's amounts are gone.
        z = env.set();
        compose();
        set({{215, 1, c.tax}, {338, 1, c.pay}, {340, 1, c.over}});
        EDeklaracjaPit36_2018& e = build();
        EXPECT_EQ(e.cWyliczonyPodatek, QString::fromUtf8(c.shownTax));
        EXPECT_EQ(e.cKwotaPodatku, QString::fromUtf8(c.shownPay));
        EXPECT_EQ(e.cNadwyzkaPodatku, QString::fromUtf8(c.shownOver));
    }
}

// Saved and read back, the set holds the same document under the 2018 class.
TEST_F(Pit36EDecl2018, ASavedSetReadsBackTheSameDocument) {
    compose(2);
    set({{43, 1, "30000"}, {44, 1, "1335"}, {45, 1, "28665"}, {47, 1, "3000"}, {271, 1, "500"}});
    EDeklaracjaPit36_2018& e = build();
    // A second, empty set to read the saved data into.
    std::unique_ptr<FormularzZestawienie> into = env.set();
    // Saves `z`, reads it into `into` and compares the documents. The returned e-declaration is
    // checked for null before its class is inspected.
    edeclaration::EDeklaracja* back = edecltest::expectReadBackSame(*z, *into, e);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->className(), QStringLiteral("EDeklaracjaPit36_2018"));
    EXPECT_NE(dynamic_cast<EDeklaracjaPit36_2018*>(back), nullptr);
}

// Both subjects of a joint return, the spouse's under its own prefixes, are what the published
// structures define: checked offline against a test schema over them.
TEST_F(Pit36EDecl2018, TheSubjectsFollowThePublishedStructures) {
    // A joint return, so `Podmiot2` must exist before the subjects are validated.
    compose(2);
    EDeklaracjaPit36_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    ASSERT_FALSE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")).isNull());
    // The subjects are checked against the test schema in the bundled data directory; no network
    // is used.
    edecltest::expectValidAt(e, edecltest::dataPath(QStringLiteral("2018/PIT-36(26)_podmioty_test.xsd")));
}

// A spouse whose address nobody typed: the joint return names the spouse by the person alone and
// asks for none of the address, as the PIT-37 does; a saved set gives the same document back.
TEST_F(Pit36EDecl2018, ASpouseWithoutAnAddressIsThePersonAlone) {
    // Items 15 to 24 of the spouse's personal data are cleared before the forms are made, so no
    // address can reach the return.
    compose(2, [](FormularzZestawienie& s) {
        for (int item = 15; item <= 24; ++item)
            s.aDaneOsobowe[2][item].clear();
    });
    EDeklaracjaPit36_2018& e = build();
    // Only the `OsobaFizyczna` child may remain under the second subject.
    const QStringList subject = edecltest::childNames(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")));
    EXPECT_EQ(subject, QStringList{QStringLiteral("OsobaFizyczna")});
    // No note may mention the spouse ("małżonka") about the missing data.
    EXPECT_EQ(e.aUwagi.filter(QStringLiteral("małżonka")), QStringList{});
    edecltest::expectValidAt(e, edecltest::dataPath(QStringLiteral("2018/PIT-36(26)_podmioty_test.xsd")));
    std::unique_ptr<FormularzZestawienie> into = env.set();
    edeclaration::EDeklaracja* back = edecltest::expectReadBackSame(*z, *into, e);
    ASSERT_NE(back, nullptr);
    // After reading back, the spouse's subject still has no address object.
    EXPECT_EQ(back->oPodmiot2->oAdres, nullptr);
}

// The 2019 registration keeps its own class; only the 2018 one builds the 2018 class.
TEST(Pit36EDeclEditions, The2019ProgramKeepsItsOwnClass) {
    // A plain environment with the 2019 PIT-36 and its e-declaration registered and no 2018 forms,
    // to show which class that registration builds.
    edecltest::Env env;
    pit36::registerPit36(env.registry);
    edeclaration::registerPit36EDeclaration(env.registry);
    std::unique_ptr<FormularzZestawienie> z = env.set();
    z->nSklada = 1;
    edecltest::fillPeople(*z, false);
    z->lPit36[1] = true;
    z->StworzFormularze();
    FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    ASSERT_NE(f, nullptr);
    // Position 5 is set to 2019 with `T`, which needs no value number.
    f->T(5, QStringLiteral("2019"));
    z->StworzEDeklaracje(f);
    // `modelEDeklaracji` gives the model behind the stored e-declaration. It is checked for null
    // before its class is inspected.
    edeclaration::EDeklaracja* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->className(), QStringLiteral("EDeklaracjaPit36"));
    EXPECT_NE(dynamic_cast<edeclaration::EDeklaracjaPit36*>(e), nullptr);
    // The 2019 object must not also be the 2018 class.
    EXPECT_EQ(dynamic_cast<EDeklaracjaPit36_2018*>(e), nullptr);
}

} // namespace
