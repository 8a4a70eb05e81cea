// The 2018 PIT-37 e-declaration as the 2018 program ships it: the PIT-37 body over the 2018
// table. A return of zeros against a golden document written from the element table, the
// positions whose writing depends on the data, the refund account, the annexes that go with
// the return, the subjects against the bundled structures schema, and a saved set read back.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pit37/2018/edeclaration/EDeklaracjaPit37_2018.h"

#include "tests/support/GuiEnvironment.h"

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit37::EDeklaracjaPit37_2018;

namespace {

struct Env2018 : testsupport::ScriptedEnv {
    Env2018() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

struct Pit37EDecl2018 : ::testing::Test {
    Env2018 env;
    std::unique_ptr<FormularzZestawienie> z = env.set();

    // Person 1's return in settlement `mode`, its year, office, purpose and way of taxation.
    void compose(int mode = 1, const std::function<void(FormularzZestawienie&)>& przed = {}) {
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode != 1);
        z->lPit37[1] = true;
        if (przed) przed(*z);
        z->StworzFormularze();
        set({{5, "2018"}, {6, mode == 2 ? "2" : "1"}, {9, "Urząd Skarbowy w Bolesławcu"}, {10, "1"}});
    }
    FormularzDane& ret() { return *z->ZnajdzFormularz(1, QStringLiteral("PIT37")); }
    void set(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [n, v] : values)
            ret().T(n, QString::fromUtf8(v));
    }
    EDeklaracjaPit37_2018& build() {
        z->StworzEDeklaracje(&ret());
        auto* e = dynamic_cast<EDeklaracjaPit37_2018*>(z->ZnajdzEDeklaracje(&ret()));
        EXPECT_NE(e, nullptr);
        return *e;
    }
};

TEST_F(Pit37EDecl2018, EveryAmountZeroMatchesTheGoldenDocument) {
    compose();
    EDeklaracjaPit37_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_EQ(e.className(), QStringLiteral("EDeklaracjaPit37_2018"));
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("2018/pit37_2018_zeros.xml")));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

// An office not in the dictionary: a note, and no office code at all rather than "0", which no
// office has.
TEST_F(Pit37EDecl2018, AnUnknownOfficeIsNotedAndWritesNoCode) {
    compose();
    set({{9, "Urząd, którego nie ma"}});
    EDeklaracjaPit37_2018& e = build();
    EXPECT_EQ(e.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")});
    EXPECT_EQ(edecltest::flatPositions(e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"))),
              (QStringList{"KodFormularza=PIT-37", "WariantFormularza=25", "CelZlozenia=1", "Rok=2018"}));
}

struct PositionCase {
    const char* what;
    std::vector<std::pair<int, const char*>> values;
    QStringList names;
    QStringList expected;
};

QStringList nazwy(std::initializer_list<const char*> n) {
    QStringList out;
    for (const char* s : n)
        out << QString::fromLatin1(s);
    return out;
}

class Pit37Positions2018 : public Pit37EDecl2018, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(Pit37Positions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose();
    set(c.values);
    EDeklaracjaPit37_2018& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit37Positions2018,
    ::testing::Values(
        PositionCase{"the overpayment alone, even beside an amount to pay",
                     {{114, "12"}, {115, "40"}},
                     nazwy({"P_114", "P_115"}),
                     {"P_115=40"}},
        PositionCase{"a row with only its costs",
                     {{36, "150"}},
                     nazwy({"P_35", "P_36", "P_37", "P_38", "P_39", "P_40", "P_41"}),
                     {"P_35=0.00", "P_36=150.00", "P_37=0.00", "P_39=0"}},
        PositionCase{"no way of taxation", {{6, "0"}}, nazwy({"P_6"}), {}},
        PositionCase{"a way of taxation out of range", {{6, "5"}}, nazwy({"P_6"}), {}},
        PositionCase{"the child relief: the taxpayer's unused relief before the spouse's contributions",
                     {{116, "300"}, {117, "200"}, {118, "100"}, {119, "50"}},
                     nazwy({"P_116", "P_117", "P_118", "P_119"}),
                     {"P_116=300.00", "P_118=100.00", "P_117=200.00", "P_119=50.00"}},
        PositionCase{"contributions only when not 0", {{97, "500"}, {108, "0"}},
                     nazwy({"P_97", "P_98", "P_107", "P_108"}), {"P_97=500.00"}},
        PositionCase{"attachments and the PIT/D codes",
                     {{128, "1"}, {129, "3"}, {132, "2"}, {133, "3"}, {134, "Anna Kowalska"}},
                     nazwy({"P_128", "P_129", "P_130", "P_131", "P_132", "P_133", "P_134"}),
                     {"P_128=1", "P_129=3", "P_132=2", "P_133=3", "P_134=Anna Kowalska"}},
        PositionCase{"the 1% with its amount",
                     {{123, "0000123456"}, {124, "12.30"}, {125, "Schronisko"}, {126, "1"}},
                     nazwy({"P_123", "P_124", "P_125", "P_126"}),
                     {"P_123=0000123456", "P_124=12.30", "P_125=Schronisko", "P_126=1"}}));

struct AccountCase {
    const char* what;
    const char* numer;
    const char* kraj;
    QStringList expected;
};

class Pit37Account2018 : public Pit37EDecl2018, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(Pit37Account2018, WrittenWhenTheNumberIsGiven) {
    const AccountCase& c = GetParam();
    compose();
    ret().TSub(135, 1, QStringLiteral("1"));
    ret().T(136, QStringLiteral("Jan Kowalski"));
    ret().T(137, QString::fromUtf8(c.kraj));
    ret().TSub(138, 1, QString::fromUtf8(c.numer));
    ret().TSub(139, 2, QStringLiteral("1"));
    EDeklaracjaPit37_2018& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, nazwy({"P_135_1", "P_135_2", "P_136", "P_137A", "P_138_2", "P_138_1",
                                                 "P_139_1", "P_139_2"})),
              c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit37Account2018,
    ::testing::Values(
        AccountCase{"ten digits in groups", "12 3456 7890", "",
                    {"P_135_1=1", "P_136=Jan Kowalski", "P_138_1=PL1234567890", "P_139_2=1"}},
        AccountCase{"two letters first", "DE89 3704 0044 0532 0130 00", "polska",
                    {"P_135_1=1", "P_136=Jan Kowalski", "P_137A=PL", "P_138_1=DE89370400440532013000", "P_139_2=1"}},
        AccountCase{"under ten characters", "12 345", "",
                    {"P_135_1=1", "P_136=Jan Kowalski", "P_138_1=12345", "P_139_2=1"}},
        AccountCase{"no number", "", "polska", {"P_139_2=1"}}));

// The PIT/D the set keeps for the spouse goes with the spouse's return, not with the
// taxpayer's filed alone; neither does the PIT-2K that would follow it.
TEST_F(Pit37EDecl2018, ThePitDOfTheSpouseStaysOffTheTaxpayersReturn) {
    compose(3, [](FormularzZestawienie& s) {
        s.lPit37[2] = true;
        s.lPitD = true;
        s.lPit2K = true;
        s.nPitDKogo = 2;
        s.nPitDGdzie = 3;
    });
    EXPECT_EQ(edecltest::annexPrefixes(build()), QStringList{});
}

// A joint return carries the taxpayer's PIT/O, then the PIT/D attached to PIT-37 (the spouse's
// too) and the PIT-2K.
TEST_F(Pit37EDecl2018, AJointReturnCarriesItsAnnexesInOrder) {
    compose(2, [](FormularzZestawienie& s) {
        s.nPit37PitO[1] = 1;
        s.lPitD = true;
        s.lPit2K = true;
        s.nPitDKogo = 2;
        s.nPitDGdzie = 3;
    });
    EDeklaracjaPit37_2018& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zo3x", "zd", "z2k"}));
    EXPECT_EQ(e.aZalaczniki[0]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37")));
}

// The list shows the tax, the amount to pay and the overpayment from 113 to 115.
TEST_F(Pit37EDecl2018, TheListShowsTheTaxAndTheAmountToPay) {
    compose();
    set({{113, "4604"}, {114, "1604"}});
    EDeklaracjaPit37_2018& e = build();
    EXPECT_EQ(e.cWyliczonyPodatek, QStringLiteral("4 604.00"));
    EXPECT_EQ(e.cKwotaPodatku, QStringLiteral("1 604.00"));
    EXPECT_EQ(e.cNadwyzkaPodatku, QString());
}

// Saved and read back, the set holds the same document under the 2018 class.
TEST_F(Pit37EDecl2018, ASavedSetReadsBackTheSameDocument) {
    compose(2);
    set({{35, "30000"}, {36, "1335"}, {37, "28665"}, {39, "3000"}});
    EDeklaracjaPit37_2018& e = build();
    std::unique_ptr<FormularzZestawienie> into = env.set();
    edeclaration::EDeklaracja* back = edecltest::expectReadBackSame(*z, *into, e);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(dynamic_cast<EDeklaracjaPit37_2018*>(back), nullptr);
}

} // namespace

namespace {

// Both subjects of a joint return, the spouse's under its own prefixes, are what the published
// structures define: checked offline against a test schema over them.
TEST_F(Pit37EDecl2018, TheSubjectsFollowThePublishedStructures) {
    compose(2);
    EDeklaracjaPit37_2018& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    ASSERT_FALSE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")).isNull());
    edecltest::expectValidAt(e, edecltest::dataPath(QStringLiteral("2018/PIT-37(25)_podmioty_test.xsd")));
}

// The spouse's address on a joint return that also carries the PIT/O, PIT/D and PIT-2K, whose
// subjects name the spouse again. The form lets positions 26-34 stay empty when box 6.2 is
// ticked: with nothing of the address typed (a country of Poland is no address) the spouse's
// subject is the person alone, as in the published samples, and no note asks for the
// spouse's address. Partly typed (street, house number, town), the address goes out and what
// it lacks of voivodeship, county, commune and postcode is noted, each note once for the whole
// document, however many subjects name the spouse.
struct SpouseAddressCase {
    const char* what;
    std::vector<std::pair<int, const char*>> typed; // the spouse's personal-data items
    QStringList subject;                            // Podmiot2's children
    QStringList notes;                              // the document's notes naming the spouse
    bool againstSchema;                             // valid against the subjects' test schema
};

class Pit37SpouseAddress2018 : public Pit37EDecl2018, public ::testing::WithParamInterface<SpouseAddressCase> {};

TEST_P(Pit37SpouseAddress2018, WrittenOnlyWhenTyped) {
    const SpouseAddressCase& c = GetParam();
    compose(2, [&c](FormularzZestawienie& s) {
        for (int item = 15; item <= 24; ++item)
            s.aDaneOsobowe[2][item].clear();
        for (const auto& [item, text] : c.typed)
            s.aDaneOsobowe[2][item] = QString::fromUtf8(text);
        s.nPit37PitO[1] = 1;
        s.lPitD = s.lPit2K = true;
        s.nPitDKogo = 1;
        s.nPitDGdzie = 3;
    });
    EDeklaracjaPit37_2018& e = build();
    ASSERT_EQ(edecltest::annexPrefixes(e), (QStringList{"zo3x", "zd", "z2k"})) << c.what;
    const QStringList subject = edecltest::childNames(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")));
    EXPECT_EQ(subject, c.subject) << c.what;
    EXPECT_EQ(e.aUwagi.filter(QStringLiteral("małżonka")), c.notes) << c.what;
    QStringList once = e.aUwagi;
    EXPECT_EQ(once.removeDuplicates(), 0) << c.what << ": " << e.aUwagi.join(u'|').toStdString();
    if (c.againstSchema)
        edecltest::expectValidAt(e, edecltest::dataPath(QStringLiteral("2018/PIT-37(25)_podmioty_test.xsd")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit37SpouseAddress2018,
    ::testing::Values(
        SpouseAddressCase{"nothing typed", {}, {"OsobaFizyczna"}, {}, true},
        SpouseAddressCase{"the country alone, Poland", {{24, " Polska "}}, {"OsobaFizyczna"}, {}, true},
        SpouseAddressCase{
            "street, house number and town",
            {{18, "Kwiatowa"}, {19, "12"}, {21, "Bolesławiec"}},
            {"OsobaFizyczna", "AdresZamieszkania"},
            {"Pole województwa dla danych adresowych małżonka wymaga uzupełnienia.",
             "Pole powiatu dla danych adresowych małżonka wymaga uzupełnienia.",
             "Pole gminy dla danych adresowych małżonka wymaga uzupełnienia.",
             "Pole kodu pocztowego dla danych adresowych małżonka wymaga uzupełnienia."},
            false}));

} // namespace
