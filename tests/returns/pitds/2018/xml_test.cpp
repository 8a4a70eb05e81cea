// The 2018 PIT/DS annex element as the 2018 PIT-36 and PIT-36L attach it (on copy 1, under their
// creation parameters 1 and 2): the header of PIT/DS (3), the subject by NIP under PIT-36 only,
// the rows of every copy, part D and part E's choices, golden documents valid offline against
// the PIT/DS (3) schema written for the tests, and no notes.
#include "PitDS2018Fixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"
#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "suite/xml/Xml.h"

namespace pitds2018_xml_test {

using namespace ds2018;

const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITDS/");

// One typed value: copy, position, row, text.
struct Input {
    int copy, position, row;
    const char* text;
};

// Copy `n` of the taxpayer's PIT/DS on PIT-36, copies added up to it.
FormularzDane& copy(Env& env, int n) {
    while (!env.z->ZnajdzFormularz(1, QStringLiteral("PITDS"), n, QStringLiteral("PIT36")))
        env.attach();
    return *env.z->ZnajdzFormularz(1, QStringLiteral("PITDS"), n, QStringLiteral("PIT36"));
}

// Typed as the pages would, each value computed, then copy 1 recomputed as on opening.
void typeAll(Env& env, const std::vector<Input>& inputs) {
    for (const Input& in : inputs)
        testsupport::type(copy(env, in.copy), in.position, in.text, in.row);
    copy(env, 1).Oblicz();
}

// Copy 1's annex as the main return of creation parameter `kod` attaches it.
std::unique_ptr<edeclaration::EDeklaracja> build(Env& env, int kod = 1) {
    auto a = edeclaration::modelEDeklaracji(copy(env, 1).StworzEDeklaracje());
    EXPECT_TRUE(a);
    if (!a) return a;
    a->cPrzedrostek = QStringLiteral("zds36");
    a->xParametryTworzenia = kod;
    a->oGlownaEDeklaracja = a.get();
    a->Stworz();
    a->StworzXML();
    return a;
}

// Against the tests' PIT/DS (3) schema, offline, prefixes declared as the main return does.
void expectValid(edeclaration::EDeklaracja& a) {
    edecltest::expectAnnexValidAt(a, a.cPrzedrostek, kNamespace,
                                  edecltest::dataPath(QStringLiteral("2018/PITDS(3)_v1-0E.xsd")));
}

// The taxpayer Jan Kowalski, NIP 525-000-00-07.
struct Annex : ::testing::Test {
    Env env;
    Annex() { edecltest::fillPeople(*env.z, false); }
};

// Copy 1 with a section of its own and part E answered yes to 29; copy 2 with a shared section at
// 50%: revenue 1000 + 400, costs 300 + 100, so income 1000 in part D.
TEST_F(Annex, TwoCopiesUnderPitThirtySixMatchGoldenAndValidate) {
    typeAll(env, {{1, 7, 1, "Bolesławiec, ul. Polna 3"}, {1, 8, 1, "Uprawy w szklarniach ogrzewanych"}, {1, 9, 1, "1"},
          {1, 10, 1, "250"}, {1, 11, 1, "1000"}, {1, 12, 1, "300"}, {1, 29, 1, "1"},
          {2, 14, 1, "Nowogrodziec 12"}, {2, 15, 1, "Pasieka"}, {2, 16, 1, "81"}, {2, 17, 1, "40"},
          {2, 18, 1, "50"}, {2, 19, 1, "800"}, {2, 21, 1, "200"}});
    std::unique_ptr<edeclaration::EDeklaracja> a = build(env);
    ASSERT_TRUE(a);
    EXPECT_EQ(edecltest::positions(*a),
              (QStringList{"P_B{P_B7=Bolesławiec, ul. Polna 3,P_B8=Uprawy w szklarniach ogrzewanych,P_B9=01,"
                           "P_B10=250,P_B11=1000.00,P_B12=300.00,P_B13=700.00}",
                           "P_C{P_C14=Nowogrodziec 12,P_C15=Pasieka,P_C16=81,P_C17=40,P_C18=50.000000,"
                           "P_C19=800.00,P_C20=400.00,P_C21=200.00,P_C22=100.00,P_C23=600.00,P_C24=300.00}",
                           "P_25=1400.00", "P_26=400.00", "P_27=1000.00", "P_29=1", "P_30=2"}));
    EXPECT_TRUE(a->aUwagi.isEmpty()) << a->aUwagi.join(u'|').toStdString();
    expectValid(*a);
    EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QStringLiteral("2018/pitds3_two_copies.xml")));
}

// The rows each writes by what it holds, part D by income or loss, the share within 0 to 100.
TEST_F(Annex, RowsPartDAndTheShareByTheData) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        QStringList positions;
    };
    const Case cases[] = {
        {"two copies, one B row each: copy 1's first",
         {{2, 7, 1, "Druga"}, {2, 9, 1, "21"}, {1, 7, 1, "Pierwsza"}, {1, 9, 1, "22"}},
         {"P_B{P_B7=Pierwsza,P_B8=,P_B9=22,P_B10=0,P_B13=0.00}", "P_B{P_B7=Druga,P_B8=,P_B9=21,P_B10=0,P_B13=0.00}",
          "P_25=0.00", "P_26=0.00", "P_27=0.00", "P_29=2", "P_30=2"}},
        {"a B row with only its place",
         {{1, 7, 2, "Wieś"}},
         {"P_B{P_B7=Wieś,P_B8=,P_B9=,P_B10=0,P_B13=0.00}", "P_25=0.00", "P_26=0.00", "P_27=0.00", "P_29=2",
          "P_30=2"}},
        {"a C row with only a branch number",
         {{1, 16, 3, "7"}},
         {"P_C{P_C14=,P_C15=,P_C16=07,P_C17=0,P_C18=0.000000,P_C23=0.00,P_C24=0.00}", "P_25=0.00", "P_26=0.00",
          "P_27=0.00", "P_29=2", "P_30=2"}},
        // 300 - 120 = 180 income; 100 - 250 = 150 loss.
        {"income", {{1, 11, 1, "300"}, {1, 12, 1, "120"}},
         {"P_B{P_B7=,P_B8=,P_B9=,P_B10=0,P_B11=300.00,P_B12=120.00,P_B13=180.00}", "P_25=300.00", "P_26=120.00",
          "P_27=180.00", "P_29=2", "P_30=2"}},
        {"loss", {{1, 11, 1, "100"}, {1, 12, 1, "250"}},
         {"P_B{P_B7=,P_B8=,P_B9=,P_B10=0,P_B11=100.00,P_B12=250.00,P_B13=-150.00}", "P_25=100.00", "P_26=250.00",
          "P_28=150.00", "P_29=2", "P_30=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env fresh;
        edecltest::fillPeople(*fresh.z, false);
        typeAll(fresh, c.inputs);
        std::unique_ptr<edeclaration::EDeklaracja> a = build(fresh);
        ASSERT_TRUE(a);
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        EXPECT_TRUE(a->aUwagi.isEmpty()) << "the 2018 annex notes nothing: " << a->aUwagi.join(u'|').toStdString();
    }
}

// A share typed above 100 or below 0 goes out within the bounds; an answer neither 1 nor 2,
// left by expert mode, is left out.
TEST_F(Annex, ShareBoundsAndAnswersOutsideTheChoices) {
    const struct {
        const char *udzial, *odpowiedz;
        const char *p18;
        QStringList partE;
    } cases[] = {{"150", "3", "100.000000", {"P_30=2"}}, {"-5", "0", "0.000000", {"P_30=2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.udzial);
        FormularzDane& fd = copy(env, 1);
        env.z->lTrybEksperta = true;
        fd.TSub(14, 1, QStringLiteral("Wieś"));
        fd.TSub(18, 1, QString::fromLatin1(c.udzial));
        fd.TSub(29, 1, QString::fromLatin1(c.odpowiedz));
        fd.TSub(30, 1, QStringLiteral("2"));
        std::unique_ptr<edeclaration::EDeklaracja> a = build(env);
        ASSERT_TRUE(a);
        EXPECT_EQ(edecltest::onlyPositions(*a, {"P_29", "P_30"}), c.partE);
        const QStringList p = edecltest::positions(*a);
        ASSERT_FALSE(p.isEmpty());
        EXPECT_TRUE(p.first().contains(QStringLiteral("P_C18=") + QString::fromLatin1(c.p18))) << p.first().toStdString();
    }
}

// The header of PIT/DS (3); the subject is the person by NIP with no role under PIT-36, none
// under PIT-36L.
TEST_F(Annex, HeaderAndSubjectByTheReturn) {
    typeAll(env, {{1, 7, 1, "Wieś"}, {1, 8, 1, "Pasieka"}, {1, 9, 1, "81"}, {1, 11, 1, "10"}});
    for (int kod : {1, 2}) {
        SCOPED_TRACE(kod);
        std::unique_ptr<edeclaration::EDeklaracja> a = build(env, kod);
        ASSERT_TRUE(a);
        const suite::xml::Element kodFormularza =
            a->oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("KodFormularza"));
        EXPECT_EQ(kodFormularza.attribute(QStringLiteral("kodSystemowy")), QStringLiteral("PIT/DS (3)"));
        EXPECT_EQ(a->oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"))
                      .firstChild(QStringLiteral("WariantFormularza"))
                      .text(),
                  QStringLiteral("3"));
        const suite::xml::Element p = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
        EXPECT_EQ(bool(p), kod == 1);
        if (p) {
            EXPECT_FALSE(p.hasAttribute(QStringLiteral("rola")));
            EXPECT_EQ(p.children().value(0).name() + u'=' + p.children().value(0).text(),
                      QStringLiteral("etd:NIP=5250000007"));
        }
        expectValid(*a);
    }
}

// A saved set names the annex's class; the 2018 class is its own, so the set reads it back as
// the 2018 document.
TEST_F(Annex, TheClassOfTheYearIsKnownByItsOwnName) {
    std::unique_ptr<engine::EDeklaracja> made =
        env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitDS2018"));
    auto* a = edeclaration::modelEDeklaracji(made.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPitDS2018"));
    EXPECT_EQ(env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitDS")), nullptr)
        << "Tx2018 registers no 2019 annex";
}

} // namespace pitds2018_xml_test
