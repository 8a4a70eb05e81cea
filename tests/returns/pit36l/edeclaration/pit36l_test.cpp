// The PIT-36L e-declaration as the program ships it: whole documents compared with golden ones,
// the positions whose writing depends on the data, the header, the subject and the reopened set.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "returns/pit36l/2019/edeclaration/EDeklaracjaPit36LRok.h"
#include "editions/2019/forms/Forms2019.h"

using edeclaration::EDeklaracjaPit36L;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Registers the edition's real 2019 forms in the registry before start(), so the documents below
// are built by the program's own PIT-36L and e-declaration code rather than by fixtures.
struct Pit36LProgramEnv : testsupport::ScriptedEnv {
    Pit36LProgramEnv() : ScriptedEnv(editions::edition2019()) {
        editions::registerForms2019(registry);
        start();
    }
};

// The set `z` is created when the fixture is constructed, so a test can set annex counts on it (as
// the PIT/ZG test does) before compose() creates the forms.
struct Pit36L : ::testing::Test {
    Pit36LProgramEnv env;
    std::unique_ptr<FormularzZestawienie> z = env.set();

    // Mode 1 settles alone; any other mode also fills the spouse's data. Only the taxpayer's
    // PIT-36L is flagged, and it is flagged before StworzFormularze so that form() can find it.
    // The year, the office and purpose 1 are then typed so the header can be written.
    void compose(int mode = 1) {
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode != 1);
        z->lPit36L[1] = true;
        z->StworzFormularze();
        form()->T(4, QStringLiteral("2019"));
        form()->T(5, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
        form()->T(6, QStringLiteral("1"));
    }
    // Looked up anew on each call, so it reflects whatever forms the set holds at that moment.
    FormularzDane* form() { return z->ZnajdzFormularz(1, QStringLiteral("PIT36L")); }

    // Creates the e-declaration from the form's current data on every call, which is why a test
    // can edit a field and call build() again to see the effect.
    EDeklaracjaPit36L& build() {
        z->StworzEDeklaracje(form());
        auto* e = dynamic_cast<EDeklaracjaPit36L*>(z->ZnajdzEDeklaracje(form()));
        EXPECT_NE(e, nullptr);
        return *e;
    }
};

// `file` names the golden document; `correction` makes the test tick the correction fields before
// building.
struct GoldenCase {
    const char* file;
    bool correction;
};

class Pit36LGolden : public Pit36L, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(Pit36LGolden, DocumentMatchesGoldenAndValidatesOffline) {
    const GoldenCase c = GetParam();
    compose();
    // A correction is purpose 2 with the second box of position 7 ticked, the same pair the
    // "second correction box" case expects to write as P_7=2.
    if (c.correction) {
        form()->T(6, QStringLiteral("2"));
        form()->TSub(7, 2, QStringLiteral("1"));
    }
    EDeklaracjaPit36L& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.file)));

    // The same document is also checked against the named schema file, without a network.
    edecltest::expectSchemaValid(e, "PIT-36L(16)_v1-0E.xsd");
}

INSTANTIATE_TEST_SUITE_P(Documents, Pit36LGolden,
                         ::testing::Values(GoldenCase{"pit36l_zeros.xml", false},
                                           GoldenCase{"pit36l_correction.xml", true}));

// A freshly composed return writes only these positions, and the list is compared in order, so the
// writer's order is part of the check.
TEST_F(Pit36L, ZerosWriteTheRequiredPositionsOnly) {
    compose();
    EDeklaracjaPit36L& e = build();
    EXPECT_EQ(edecltest::positions(e), (QStringList{"P_46=0.00", "P_47=0", "P_48=0.00", "P_51=0.00", "P_55=0.00", "P_56=0",
                                         "P_58=0", "P_119=0.00"}));
}

// `names` picks which positions are compared. `expected` follows document order, not position
// number: in "part J month by month", P_78 comes before P_61. It also holds what the writer makes
// of the data, not the typed text: 151 typed as "3" comes out as P_151=1.
struct PositionCase {
    const char* name;
    std::vector<std::pair<int, const char*>> values;  // (position, text); sub-field 1
    std::vector<std::tuple<int, int, const char*>> sub; // (position, sub-field, text)
    QStringList names;
    QStringList expected;
};

class Pit36LPositions : public Pit36L, public ::testing::WithParamInterface<PositionCase> {};

// Plain values go through T, which fills sub-field 1; sub-fields go through TSub, and both are set
// before the document is built.
TEST_P(Pit36LPositions, WrittenAsTheDataSays) {
    const PositionCase& c = GetParam();
    compose();
    for (const auto& [n, v] : c.values)
        form()->T(n, QString::fromUtf8(v));
    for (const auto& [n, s, v] : c.sub)
        form()->TSub(n, s, QString::fromUtf8(v));
    EDeklaracjaPit36L& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.name;
}

const QStringList kRow{"P_20", "P_21", "P_22", "P_23", "P_24"};
const QStringList kMonths{"P_121", "P_122", "P_123", "P_124", "P_125", "P_126",
                          "P_127", "P_128", "P_129", "P_130", "P_131", "P_132"};
// In document order the account's name and country come before the number's sub-fields 2 and 1.
const QStringList kAccount{"P_162", "P_163A", "P_164_2", "P_164_1"};

// Accounts are written without spaces. A Polish one gains the PL prefix ("12 1020 3040" becomes
// PL1210203040), a named country is written as its code (NIEMCY as DE), and a holder with no
// account number writes nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pit36LPositions,
    ::testing::Values(
        PositionCase{"income row", {{20, "1000.00"}, {21, "1500.00"}, {23, "500.00"}}, {}, kRow,
                     {"P_20=1000.00", "P_21=1500.00", "P_22=0.00", "P_23=500.00", "P_24=0"}},
        PositionCase{"negative income as zero", {{20, "1000.00"}, {22, "-500.00"}}, {}, kRow,
                     {"P_20=1000.00", "P_22=0.00", "P_24=0"}},
        PositionCase{"overpaid advances", {{59, "300"}}, {}, {"P_58", "P_59"}, {"P_59=300"}},
        PositionCase{"overpayment", {{120, "12.50"}}, {}, {"P_119", "P_120"}, {"P_120=12.50"}},
        PositionCase{"one month of part L writes all", {{125, "40"}}, {}, kMonths,
                     {"P_121=0", "P_122=0", "P_123=0", "P_124=0", "P_125=40", "P_126=0", "P_127=0", "P_128=0",
                      "P_129=0", "P_130=0", "P_131=0", "P_132=0"}},
        PositionCase{"part J month by month", {{60, "1"}, {66, "2"}, {61, "3"}, {78, "4"}}, {},
                     {"P_60", "P_61", "P_66", "P_78"}, {"P_60=1", "P_66=2", "P_78=4", "P_61=3"}},
        PositionCase{"annex counts in their order",
                     {{151, "3"}, {152, "1"}, {153, "3"}, {154, "1"}, {155, "1"}}, {},
                     {"P_151", "P_152", "P_153", "P_154", "P_155"},
                     {"P_151=1", "P_154=1", "P_153=3", "P_152=1", "P_155=1"}},
        PositionCase{"Polish account", {}, {{164, 1, "12 1020 3040"}}, kAccount, {"P_164_1=PL1210203040"}},
        PositionCase{"foreign account", {{163, "NIEMCY"}}, {{164, 1, "DE89 3704 0044"}, {164, 2, "COBADEFF"}},
                     kAccount, {"P_163A=DE", "P_164_2=COBADEFF", "P_164_1=DE8937040044"}},
        PositionCase{"short account", {{162, "Jan Kowalski"}}, {{164, 1, "123 456"}}, kAccount,
                     {"P_162=Jan Kowalski", "P_164_1=123456"}},
        PositionCase{"holder without account", {{162, "Jan Kowalski"}}, {}, kAccount, {}},
        PositionCase{"KRS without amount", {{146, "0000123456"}}, {}, {"P_146", "P_147", "P_148", "P_149"}, {}},
        PositionCase{"second correction box", {{6, "2"}}, {{7, 2, "1"}}, {"P_7"}, {"P_7=2"}},
        PositionCase{"first correction box", {{6, "2"}}, {{7, 1, "1"}}, {"P_7"}, {"P_7=1"}},
        PositionCase{"exemption without year", {}, {{12, 1, "1"}}, {"P_12", "P_12A"}, {"P_12=1", "P_12A=0"}}));

// A recognised office leaves aUwagi empty. The second half renames the office and builds again,
// expecting a notice that the office code was not recognised.
TEST_F(Pit36L, HeaderNamesTheFormAndTheOffice) {
    compose();
    EDeklaracjaPit36L& e = build();
    const suite::xml::Element h = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    const suite::xml::Element kod = h.firstChild(QStringLiteral("KodFormularza"));
    EXPECT_EQ(kod.text(), QStringLiteral("PIT-36L"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodPodatku")), QStringLiteral("PPL"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodSystemowy")), QStringLiteral("PIT36L (16)"));
    EXPECT_EQ(kod.attribute(QStringLiteral("rodzajZobowiazania")), QStringLiteral("Z"));
    EXPECT_EQ(kod.attribute(QStringLiteral("wersjaSchemy")), QStringLiteral("1-0E"));
    EXPECT_EQ(h.firstChild(QStringLiteral("WariantFormularza")).text(), QStringLiteral("16"));
    EXPECT_EQ(h.firstChild(QStringLiteral("CelZlozenia")).attribute(QStringLiteral("poz")), QStringLiteral("P_6"));
    EXPECT_EQ(h.firstChild(QStringLiteral("Rok")).text(), QStringLiteral("2019"));
    EXPECT_NE(h.firstChild(QStringLiteral("KodUrzedu")).text(), QStringLiteral("0"));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();

    form()->T(5, QStringLiteral("Urząd, którego nie ma"));
    EDeklaracjaPit36L& unknown = build();
    EXPECT_TRUE(unknown.aUwagi.contains(QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")));
}

// Mode 2 fills the spouse too, yet the document keeps a single Podmiot1, identified by NIP and
// carrying no address element.
TEST_F(Pit36L, JointSetStillHasOnlyTheTaxpayerByNipWithoutAddress) {
    compose(2);
    EDeklaracjaPit36L& e = build();
    EXPECT_TRUE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")).isNull());
    const suite::xml::Element p = e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.attribute(QStringLiteral("rola")), QStringLiteral("Podatnik"));
    QStringList children;
    for (const suite::xml::Element& c : p.children())
        children << c.name();
    EXPECT_EQ(children, QStringList{QStringLiteral("OsobaFizyczna")});
    QStringList ids;
    for (const suite::xml::Element& c : p.firstChild(QStringLiteral("OsobaFizyczna")).children())
        ids << c.name();
    EXPECT_EQ(ids.value(0), QStringLiteral("etd:NIP"));
}

} // namespace

namespace {

// PIT/ZG copies go out by whom they belong to, in copy order; of PIT/B only copy 1.
TEST_F(Pit36L, AttachesThePitZgCopiesOfThisReturnAndPitBCopyOne) {
    // These counts are set before compose(), so StworzFormularze creates three PIT/ZG copies and
    // two PIT/B copies.
    z->nPitZG[1] = 3;
    z->nPit36LPitB[1] = 2;
    compose();
    auto zg = [&](int copy) { return z->ZnajdzFormularz(1, QStringLiteral("PITZG"), copy); };
    ASSERT_TRUE(zg(1) && zg(2) && zg(3));
    // cInfo names the return each PIT/ZG copy belongs to. Copy 2 belongs to PIT-36, so only copies
    // 1 and 3 are attached, after PIT/B copy 1 with its own prefix.
    zg(1)->cInfo = QStringLiteral("PIT36L");
    zg(2)->cInfo = QStringLiteral("PIT36");
    zg(3)->cInfo = QStringLiteral("PIT36L");
    EDeklaracjaPit36L& e = build();
    QList<const FormularzDane*> attached;
    QStringList prefixes;
    for (const auto& a : e.aZalaczniki) {
        prefixes << a->cPrzedrostek;
        attached << a->oFD;
    }
    EXPECT_EQ(prefixes, (QStringList{"zb36l", "zg36l", "zg36l"}));
    ASSERT_EQ(attached.size(), 3);
    EXPECT_EQ(attached[0], z->ZnajdzFormularz(1, QStringLiteral("PITB"), 1));
    EXPECT_EQ(attached[1], zg(1));
    EXPECT_EQ(attached[2], zg(3));
}

} // namespace

// The list's amounts: the tax due (51), and the amount to pay (119) or the overpayment (120)
// only when above 0; shown with two decimals and the thousands spaced.
TEST_F(Pit36L, TheListShowsTheTaxAndTheAmountToPayOrOverpaid) {
    // The typed amounts for positions 51, 119 and 120, followed by the text the list is expected
    // to show for each.
    struct Case {
        const char *tax, *toPay, *overpaid;
        const char *shownTax, *shownPay, *shownOver;
    };
    const Case cases[] = {
        {"1900", "250", "0", "1900.00", "250.00", ""},
        {"1900", "0", "300", "1900.00", "", "300.00"},
        {"0", "0", "0", "0.00", "", ""},
    };
    // Removes both plain and no-break spaces, so the thousands spacing does not take part in the
    // comparison.
    const auto bezOdstepow = [](QString t) { return t.remove(u' ').remove(QChar(0xA0)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownPay);
        // Each case gets a new set, which replaces the previous one, so no typed value carries
        // over between cases.
        z = env.set();
        compose();
        // The amounts are typed straight into 51, 119 and 120. A zero to pay or overpaid shows as
        // empty text, while a zero tax still shows 0.00.
        form()->T(51, QString::fromLatin1(c.tax));
        form()->T(119, QString::fromLatin1(c.toPay));
        form()->T(120, QString::fromLatin1(c.overpaid));
        EDeklaracjaPit36L& e = build();
        EXPECT_EQ(bezOdstepow(e.cWyliczonyPodatek), QString::fromLatin1(c.shownTax));
        EXPECT_EQ(bezOdstepow(e.cKwotaPodatku), QString::fromLatin1(c.shownPay));
        EXPECT_EQ(bezOdstepow(e.cNadwyzkaPodatku), QString::fromLatin1(c.shownOver));
    }
}
