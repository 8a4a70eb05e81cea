// The 2018 PIT/BR annex element: valid offline against the PITBR (3) schema written for the
// tests; 38 to 42 all or none; the research units of every copy with the post office; the
// subject under PIT-36 alone; a class name of its own for reading a saved set back.
#include "PitBR2018Fixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"

namespace pitbr2018_xml_test {

using namespace br2018;

const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITBR/");

struct Input {
    int position, sub;
    const char* text;
};

// Typed into copy 1, and into copy 2 when given; copy 1 computed last, as a full run leaves it.
FormularzDane& filled(Env& env, const std::vector<Input>& first, const std::vector<Input>& second) {
    edecltest::fillPeople(*env.z, false);
    FormularzDane& r1 = env.attach("PITBR");
    if (!second.empty()) env.attach("PITBR");
    for (const Input& in : first)
        type(r1, in.position, in.text, in.sub);
    for (const Input& in : second)
        env.copy(2).TSub(in.position, in.sub, QString::fromUtf8(in.text));
    r1.Oblicz();
    return r1;
}

// Figures by hand: 31 = 13 = 100, 38 = 31, 42 = 100; 43 capped at 0 without a PIT/B; 12 and 54
// are 0 and 59, 60 are 2 once computed.
TEST(PitBR2018Annex, PositionsInTheFormsOrderWithTheUnitsOfEveryCopy) {
    struct Case {
        const char* name;
        std::vector<Input> first, second;
        QStringList positions;
    };
    const Case cases[] = {
        {"no status, 38 to 42 all 0: none of them",
         {{9, 1, "2"}},
         {},
         {"P_9=2", "P_44=0.00", "P_59=2", "P_60=2"}},
        {"38 not 0: 42 with it",
         {{9, 1, "2"}, {13, 1, "100"}},
         {},
         {"P_9=2", "P_13=100.00", "P_31=100.00", "P_38=100.00", "P_42=100.00", "P_44=0.00", "P_59=2", "P_60=2"}},
        // 37 = 1000 allows 55's 300 without the status; the NIP goes out as digits.
        {"a partner without the status",
         {{9, 1, "2"}, {33, 1, "1000"}, {52, 1, "Spółka BR"}, {53, 1, "123-456-32-18"}, {55, 1, "300"}},
         {},
         {"P_9=2", "P_33=1000.00", "P_37=1000.00", "P_39=1000.00", "P_42=1000.00", "P_44=0.00", "P_52=Spółka BR",
          "P_53=1234563218", "P_54=2", "P_55=300.00", "P_59=2", "P_60=2"}},
        {"61 ticked: units 1 and 2 of copy 1, then unit 1 of copy 2",
         {{9, 1, "2"},
          {61, 1, "1"},
          {63, 1, "Instytut A"},
          {71, 1, "Warszawa"},
          {73, 1, "Warszawa"},
          {63, 2, "Instytut B"},
          {64, 2, "POLSKA"},
          {71, 2, "Kraków"},
          {72, 2, "30-001"},
          {73, 2, "Kraków"}},
         {{63, 1, "Instytut C"}, {71, 1, "Gdańsk"}},
         {"P_9=2", "P_44=0.00", "P_59=2", "P_60=2", "P_61=1",
          "P_F{P_F63=Instytut A,P_F64A=PL,P_F71=Warszawa,P_F73=Warszawa}",
          "P_F{P_F63=Instytut B,P_F64A=PL,P_F71=Kraków,P_F72=30-001,P_F73=Kraków}",
          "P_F{P_F63=Instytut C,P_F64A=PL,P_F71=Gdańsk}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzDane& r1 = filled(env, c.first, c.second);
        std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(r1, 1, QStringLiteral("zbr36"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPitBR2018"));
        EXPECT_TRUE(a->aUwagi.isEmpty()) << a->aUwagi.join(u'|').toStdString();
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        edecltest::expectAnnexValidAt(*a, a->cPrzedrostek, kNamespace,
                                      edecltest::dataPath(QStringLiteral("2018/PITBR(3)_v1-0E.xsd")));
        if (c.second.empty()) continue;
        std::unique_ptr<edeclaration::EDeklaracja> druga = edecltest::annexBuilt(env.copy(2), 1, QStringLiteral("zbr36"));
        ASSERT_TRUE(druga);
        EXPECT_FALSE(edecltest::positions(*druga).join(u',').contains(QStringLiteral("P_F")))
            << "the units of copy 2 go out with copy 1's annex";
    }
}

// Under PIT-36 the subject is the person by NIP, without a role; under PIT-36L there is none.
TEST(PitBR2018Annex, TheSubjectGoesOnlyUnderPitThirtySix) {
    Env env;
    FormularzDane& r1 = filled(env, {{9, 1, "2"}}, {});
    const struct {
        int parameter;
        bool subject;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        const edecltest::AnnexAlone a = edecltest::annexAlone(r1, c.parameter);
        EXPECT_EQ(a.subject, c.subject);
        EXPECT_FALSE(a.role);
        if (c.subject) {
            EXPECT_EQ(a.subjectChildren.value(0), QStringLiteral("etd:NIP=5250000007"));
        }
    }
}

} // namespace pitbr2018_xml_test
