// The 2018 PIT/ZG annex element as each 2018 main return attaches it: the header of PIT/ZG (6),
// the subject under PIT-36 only, the sections by the return, golden documents, and each
// document valid offline against the PIT/ZG (6) schema written for the tests.
#include "PitZG2018Fixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"
#include "returns/pitzg/2018/edeclaration/EDeklaracjaPitZGRok.h"
#include "suite/xml/Xml.h"

#include <gtest/gtest.h>

using namespace zg2018;

namespace pitzg2018_xml_test {

// The namespace every annex is checked against, together with the tests' PIT/ZG (6) schema file
// that expectValid loads from the data path.
const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITZG/");

// One typed amount: the form position, its sub-field and the text put there; the golden test types
// it through type(), the section test writes it straight into the record with TSub.
struct Input {
    int position, sub;
    const char* text;
};

// Members initialise in declaration order, so env exists before set 1 is opened from it, and z is
// ready when the constructor body fills the people.
struct Annex : ::testing::Test {
    Env env;
    std::shared_ptr<FormularzZestawienie> z = env.open(1);

    Annex() { edecltest::fillPeople(*z, false); }

    // The copy's annex as the main return of code `kod` attaches it under `prefix`.
    static std::unique_ptr<edeclaration::EDeklaracja> build(FormularzDane& f, int kod, const char* prefix) {
        return edecltest::annexBuilt(f, kod, QString::fromLatin1(prefix));
    }
    // The document against the tests' PIT/ZG (6) schema, offline.
    static void expectValid(edeclaration::EDeklaracja& a) {
        // Uses the prefix the built document itself carries, so the prefixes of all cases are
        // checked under the same namespace and schema.
        edecltest::expectAnnexValidAt(a, a.cPrzedrostek, kNamespace,
                                      edecltest::dataPath(QStringLiteral("2018/PITZG(6)_v1-0E.xsd")));
    }
};

TEST_F(Annex, GoldenDocumentsOfAPitThirtyEightAndAPitThirtySixCopy) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int kod;
        const char* prefix;
        const char* golden;
    };
    // The PIT-38 case types 1500.00 at position 32 sub 2 and 300.00 at sub 3; its name expects an
    // income of 1200 (1500 − 300), tax 0 and no country.
    const Case cases[] = {
        {"PIT-38: income 1200, tax 0, no country", {{32, 2, "1500.00"}, {32, 3, "300.00"}}, 3, "zg38",
         "2018/pitzg38.xml"},
        {"PIT-36: row 4 only", {{6, 1, "Niemcy"}, {18, 1, "2000.00"}, {20, 1, "150.00"}}, 1, "zg36",
         "2018/pitzg36.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so one case's amounts never carry into the next.
        FormularzDane& f = newCopy(*z);
        for (const Input& in : c.inputs)
            type(f, in.position, in.text, in.sub);
        std::unique_ptr<edeclaration::EDeklaracja> a = build(f, c.kod, c.prefix);
        ASSERT_TRUE(a);
        expectValid(*a);
        // The saved XML must match the named golden file, after the document has passed the
        // schema.
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
    }
}

TEST_F(Annex, EachReturnTakesItsSectionAndOnlyPitThirtySixItsSubject) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int kod;
        QStringList positions;
        bool subject;
    };
    // Amounts in every section, used with code 0, where no return is named and the expected list
    // keeps every section's positions.
    const std::vector<Input> all = {{8, 1, "100.00"},  {17, 1, "30.00"}, {30, 2, "50.00"},
                                    {31, 1, "5.00"},   {33, 1, "7.00"},  {34, 2, "90.00"}};
    // Positions are listed as NAME=value; P_7 is PL when no country is typed and DE for Niemcy; in
    // the PIT-36 row the tax typed at 17 is absent and P_27 repeats the income at P_8, as the case
    // name says.
    const Case cases[] = {
        {"PIT-38: income 1200, tax 0", {{32, 2, "1200.00"}}, 3, {"P_7=PL", "P_32=1200.00", "P_33=0.00"}, false},
        {"PIT-36: a tax capped to 0 is left out", {{6, 1, "Niemcy"}, {8, 1, "100.00"}, {17, 1, "30.00"}}, 1,
         {"P_7=DE", "P_8=100.00", "P_27=100.00"}, true},
        {"PIT-36L", {{31, 1, "5.00"}}, 2, {"P_7=PL", "P_30=0.00", "P_31=5.00"}, false},
        {"PIT-39 at 34 and 35", {{34, 2, "90.00"}}, 4, {"P_7=PL", "P_34=90.00", "P_35=0.00"}, false},
        {"PIT-39 with nothing in its section", {{8, 1, "1.00"}}, 4, {"P_7=PL"}, false},
        {"no return: every section, no subject", all, 0,
         {"P_7=PL", "P_8=100.00", "P_27=100.00", "P_30=50.00", "P_31=5.00", "P_32=0.00", "P_33=7.00",
          "P_34=90.00", "P_35=0.00"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = newCopy(*z);
        // Values go straight into the record here, and one Oblicz recomputes the whole copy before
        // the annex is built.
        for (const Input& in : c.inputs)
            f.TSub(in.position, in.sub, QString::fromLatin1(in.text));
        f.Oblicz();
        std::unique_ptr<edeclaration::EDeklaracja> a = build(f, c.kod, "zg");
        ASSERT_TRUE(a);
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        // Only code 1 (PIT-36) expects a Podmiot1 element.
        EXPECT_EQ(bool(a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))), c.subject);
        EXPECT_TRUE(a->aUwagi.isEmpty()) << "the 2018 annex notes nothing: " << a->aUwagi.join(u'|').toStdString();
        expectValid(*a);
    }
}

// The subject under PIT-36 is the person identifier alone: no role, children in "etd:".
TEST_F(Annex, TheSubjectIsThePersonIdentifierAlone) {
    FormularzDane& f = newCopy(*z);
    type(f, 8, "10.00");
    std::unique_ptr<edeclaration::EDeklaracja> a = build(f, 1, "zg36");
    ASSERT_TRUE(a);
    const suite::xml::Element p = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    QStringList children;
    for (const suite::xml::Element& c : p.children())
        children << c.name() + u'=' + c.text();
    // The values are those of the taxpayer the fixture filled in, each child in the etd prefix and
    // in this order.
    EXPECT_EQ(children, (QStringList{"etd:PESEL=80031512345", "etd:ImiePierwsze=Jan", "etd:Nazwisko=Kowalski",
                                     "etd:DataUrodzenia=1980-03-15"}));
    EXPECT_FALSE(p.hasAttribute(QStringLiteral("rola")));
}

// A saved set names the annex's class; the 2018 class is its own, so the set reads it back as
// the 2018 document.
TEST_F(Annex, TheClassOfTheYearIsKnownByItsOwnName) {
    // A saved set is read back by class name, so the 2018 name must build the 2018 document.
    std::unique_ptr<engine::EDeklaracja> made = env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitZG2018"));
    auto* a = dynamic_cast<pitzg::EDeklaracjaPitZG2018*>(edeclaration::modelEDeklaracji(made.get()));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPitZG2018"));
    // The unsuffixed name must find nothing in this registry.
    EXPECT_EQ(env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitZG")), nullptr)
        << "Tx2018 registers no 2019 annex";
}

} // namespace pitzg2018_xml_test
