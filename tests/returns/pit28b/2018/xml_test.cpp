// The 2018 PIT-28/B annex element as registerForms2018 ships it: a golden document valid offline
// against the PIT-28/B (15) schema written for the tests; a partnership block written whole or
// not at all, its zero amounts left out; the share bounded, the NIP as digits.
#include "Pit28B2018Fixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"
#include "suite/xml/Xml.h"

#include <gtest/gtest.h>
#include <vector>

using namespace b28_2018;

namespace pit28b2018_xml_test {

const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PIT28B/");
const QString kPrefix = QStringLiteral("z28b");

struct Input {
    int position;
    const char* text;
    bool typed = true; // false: put into the record without a computation (the page would refuse it)
};

FormularzDane& filled(FormularzZestawienie& z, const std::vector<Input>& inputs) {
    FormularzDane& f = copy(z, 1);
    for (const Input& in : inputs) {
        if (in.typed)
            type(f, in.position, in.text);
        else
            f.T(in.position, QString::fromUtf8(in.text));
    }
    return f;
}

// One copy, C.1 only: share 50 of 1000.00 at 3,0% gives 10 = 11 = 1000.00 and 23 = 24 = 65 =
// 500.00 (by hand); the NIP typed with dashes goes out as digits.
TEST(Pit28B2018Annex, GoldenDocumentValidAgainstTheSchema) {
    Env env;
    auto z = env.withCopies(1, 1);
    edecltest::fillTaxpayer(*z);
    FormularzDane& f = filled(*z, {{7, "Alfa sp.j."}, {8, "123-456-32-18"}, {9, "50"}, {11, "1000"}});
    std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(f, 0, kPrefix);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPit28B2018"));
    EXPECT_TRUE(a->aUwagi.isEmpty()) << a->aUwagi.join(u'|').toStdString();
    edecltest::expectAnnexValidAt(*a, kPrefix, kNamespace,
                                  edecltest::dataPath(QStringLiteral("2018/PIT28B(15)_v1-0E.xsd")));
    EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QStringLiteral("2018/pit28b15_c1.xml")));
}

TEST(Pit28B2018Annex, BlocksWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        QStringList positions, notes;
    };
    const Case cases[] = {
        {"a share without revenue: the block left out, name and NIP too",
         {{7, "Alfa sp.j."}, {8, "1234563218"}, {9, "50"}},
         {"P_6=1"},
         {"PIT-28/B nr 1: spółka z części C.1 nie ma udziału lub przychodu i nie zostanie wysłana."}},
        {"a share above 100 goes out and counts as 100: 100 × 100 / 100 = 100.00",
         {{9, "150", false}, {11, "100"}},
         {"P_6=1", "P_7=", "P_8=", "P_9=100.000000", "P_10=100.00", "P_11=100.00", "P_23=100.00", "P_24=100.00",
          "P_65=100.00"},
         {}},
        {"C.2 alone, a NIP with blanks: 500.00 × 20 / 100 = 100.00 in row 2 at 20%",
         {{36, "Beta s.c."}, {37, "123 456 32 18"}, {38, "20"}, {51, "500"}},
         {"P_6=1", "P_36=Beta s.c.", "P_37=1234563218", "P_38=20.000000", "P_39=500.00", "P_51=500.00",
          "P_52=100.00", "P_64=100.00", "P_76=100.00"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.withCopies(1, 1);
        FormularzDane& f = filled(*z, c.inputs);
        std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(f, 0, kPrefix);
        ASSERT_TRUE(a);
        EXPECT_EQ(edecltest::flatPositions(a->oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe"))),
                  c.positions);
        EXPECT_EQ(a->aUwagi, c.notes);
    }
}

} // namespace pit28b2018_xml_test
