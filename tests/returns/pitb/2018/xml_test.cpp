// The 2018 PIT/B annex element: golden documents valid offline against the PIT/B (16) schema
// written for the tests; the blocks written whole or not at all with the notes of their missing
// texts; part D on copy 1 only; the subject under PIT-36 alone; every copy attached to its return.
#include "PitB2018Fixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"
#include "returns/pit36/2018/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit36l/2018/edeclaration/EDeklaracjaPit36LRok.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "returns/pitb/2018/edeclaration/EDeklaracjaPitBRok.h"
#include "suite/xml/Xml.h"

#include <gtest/gtest.h>

using namespace b2018;

namespace pitb2018_xml_test {

// Target namespace handed to the offline schema check together with the path of the tests' PIT/B
// (16) schema file.
const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITB/");

// One typed entry for copy(): the PIT/B position number and the text typed into it; for example,
// {10, "1000"} puts a revenue of 1000 into position 10.
struct Input {
    int position;
    const char* text;
};

// Each test gets its own Env and a set opened with 2, with the people filled in, so copies added
// by one test never reach another.
struct Annex : ::testing::Test {
    Env env;
    // Members initialise in declaration order, so env is built before open() runs on it; the
    // constructor body then fills the people into z.
    std::shared_ptr<FormularzZestawienie> z = env.open(2);

    Annex() { edecltest::fillPeople(*z, true); }

    // Adds one copy on the return named by zeznanie (PIT-36 unless given) and types the inputs in
    // list order. It is static so the non-fixture test can use it on its own set.
    static FormularzDane& copy(FormularzZestawienie& z, const std::vector<Input>& inputs, const char* zeznanie = "PIT36") {
        FormularzDane& f = newCopy(z, 1, zeznanie);
        for (const Input& in : inputs)
            type(f, in.position, in.text);
        return f;
    }
    // The annex document against the tests' PIT/B (16) schema, offline.
    static void expectValid(edeclaration::EDeklaracja& a) {
        // The check takes the document's own prefix, so the zb36 and zb36l documents are both
        // checked under the same namespace and schema file.
        edecltest::expectAnnexValidAt(a, a.cPrzedrostek, kNamespace,
                                      edecltest::dataPath(QStringLiteral("2018/PITB(16)_v1-0E.xsd")));
    }
};

// Figures by hand. PIT-36: 12 = 120000 − 80000.50 = 39999.50; C.1 at 50 %: 25 = 15000.00,
// 27 = 5000.00, 28 = 20000.00, 29 = 10000.00; D: 135000.00, 85000.50, 49999.50, 0.00.
// PIT-36L: 18 = 5000 − 7000 = −2000.00; D: 5000.00, 7000.00, 0.00, 2000.00.
TEST_F(Annex, GoldenDocumentsUnderPitThirtySixAndPitThirtySixL) {
    // parameter goes to annexBuilt (1 under PIT-36 and 2 under PIT-36L in these cases), prefix is
    // the prefix the document is built with, and golden names the expected file.
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        const char* zeznanie;
        int parameter;
        const char* prefix;
        const char* golden;
    };
    const Case cases[] = {
        {"PIT-36: B.1 and C.1 whole, part D, E answered",
         {{7, "Handel detaliczny"},
          {8, "123456785"},
          {9, "Bolesławiec, Rynek 1"},
          {10, "120000"},
          {11, "80000.50"},
          {19, "Kowalski i Wspólnicy sp. j."},
          {20, "50"},
          {21, "123-456-32-18"},
          {22, "987654321"},
          {23, "Lubań"},
          {24, "30000"},
          {26, "10000"},
          {56, "1"}},
         "PIT36",
         1,
         "zb36",
         "2018/pitb36.xml"},
        {"PIT-36L: B.2 at a loss",
         {{13, "Usługi informatyczne"}, {14, "12345678512347"}, {15, "Wrocław"}, {16, "5000"}, {17, "7000"}},
         "PIT36L",
         2,
         "zb36l",
         "2018/pitb36l.xml"},
    };
    // Both cases add their copy to the one fixture set z, the second on PIT-36L, so the PIT-36L
    // document is built beside an existing PIT-36 copy.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = copy(*z, c.inputs, c.zeznanie);
        // A null result means no annex was built; the assert stops the case before the
        // dereferences below.
        std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(f, c.parameter, QString::fromLatin1(c.prefix));
        ASSERT_TRUE(a);
        // Every text these blocks need is typed, so no note may appear; on failure the notes print
        // joined by '|'.
        EXPECT_TRUE(a->aUwagi.isEmpty()) << a->aUwagi.join(u'|').toStdString();
        expectValid(*a);
        // The saved document text is compared with the golden file the case names.
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
    }
}

// Each case opens its own Env and set with fillPeople(false), so the copy it adds is the only one
// on that set.
TEST(PitB2018Annex, BlocksGoOutWholeWithTheNotesOfTheirMissingTexts) {
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        QStringList positions, notes;
    };
    // Builds the expected note for a missing text; for example, note("REGON", 8) gives "REGON w
    // polu 8 PIT/B wymaga uzupełnienia.".
    const auto note = [](const char* what, int n) {
        return QString::fromUtf8(what) + QStringLiteral(" w polu ") + QString::number(n) +
               QStringLiteral(" PIT/B wymaga uzupełnienia.");
    };
    // Untyped texts of a present block still go out as empty elements such as "P_7=", amounts go
    // out as 0.00 and the share goes out with six decimals, and P_56 and P_57 left unanswered go
    // out as 2. In the C.3 case, 150 comes out capped at 100.000000 and the NIP loses its dashes
    // and blanks.
    const Case cases[] = {
        {"B.1 with only a revenue",
         {{10, "1000"}},
         {"P_3=1", "P_7=", "P_8=", "P_9=", "P_10=1000.00", "P_11=0.00", "P_12=1000.00", "P_52=1000.00", "P_53=0.00",
          "P_54=1000.00", "P_55=0.00", "P_56=2", "P_57=2"},
         {note("Rodzaj działalności", 7), note("REGON", 8), note("Miejsce prowadzenia działalności", 9)}},
        {"B.2 with only costs: a loss",
         {{17, "300"}},
         {"P_3=1", "P_13=", "P_14=", "P_15=", "P_16=0.00", "P_17=300.00", "P_18=-300.00", "P_52=0.00", "P_53=300.00",
          "P_54=0.00", "P_55=300.00", "P_56=2", "P_57=2"},
         {note("Rodzaj działalności", 13), note("REGON", 14), note("Miejsce prowadzenia działalności", 15)}},
        {"C.1 with only a name: eleven positions, no part D",
         {{19, "Spółka X"}},
         {"P_3=1", "P_19=Spółka X", "P_20=0.000000", "P_21=", "P_22=", "P_23=", "P_24=0.00", "P_25=0.00", "P_26=0.00",
          "P_27=0.00", "P_28=0.00", "P_29=0.00", "P_56=2", "P_57=2"},
         {note("NIP", 21), note("REGON", 22), note("Miejsce prowadzenia działalności", 23)}},
        {"C.3 share above 100, a NIP with dashes and blanks",
         {{41, "Spółka Y"}, {42, "150"}, {43, "123-456 32 18"}, {44, "987654321"}, {45, "Lubań"}},
         {"P_3=1", "P_41=Spółka Y", "P_42=100.000000", "P_43=1234563218", "P_44=987654321", "P_45=Lubań", "P_46=0.00",
          "P_47=0.00", "P_48=0.00", "P_49=0.00", "P_50=0.00", "P_51=0.00", "P_56=2", "P_57=2"},
         {}},
        {"a share alone makes C.2 present",
         {{31, "40"}},
         {"P_3=1", "P_30=", "P_31=40.000000", "P_32=", "P_33=", "P_34=", "P_35=0.00", "P_36=0.00", "P_37=0.00",
          "P_38=0.00", "P_39=0.00", "P_40=0.00", "P_56=2", "P_57=2"},
         {note("Nazwa spółki", 30), note("NIP", 32), note("REGON", 33), note("Miejsce prowadzenia działalności", 34)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open(1);
        edecltest::fillPeople(*z, false);
        std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(Annex::copy(*z, c.inputs), 1, QStringLiteral("zb36"));
        ASSERT_TRUE(a);
        // positions gives the elements as name=value and the whole list is compared, so an extra
        // or missing element fails just as a wrong value does.
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        EXPECT_EQ(a->aUwagi, c.notes);
    }
}

// Copy 2 carries no part D and copy 1's answers; its count is the person's.
TEST_F(Annex, OnlyCopyOneCarriesPartD) {
    // Copy 1 has revenue 700 and position 57 answered 1; copy 2 has revenue 500. The annex of copy
    // 2 shows P_3=2 copies, P_56=2 because nothing was answered on it, and P_57=1 taken from copy
    // 1.
    FormularzDane& first = copy(*z, {{10, "700"}, {57, "1"}});
    FormularzDane& second = copy(*z, {{10, "500"}});
    std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(second, 1, QStringLiteral("zb36"));
    ASSERT_TRUE(a);
    EXPECT_EQ(edecltest::onlyPositions(*a, {"P_3", "P_52", "P_53", "P_54", "P_55", "P_56", "P_57"}),
              (QStringList{"P_3=2", "P_56=2", "P_57=1"}));
    // Once copy 1 is computed again, its part D covers both copies: 700 + 500 = 1200.00 revenue
    // and no costs, so income is 1200.00 and loss is 0.00.
    first.Oblicz();
    a = edecltest::annexBuilt(first, 1, QStringLiteral("zb36"));
    ASSERT_TRUE(a);
    EXPECT_EQ(edecltest::onlyPositions(*a, {"P_3", "P_52", "P_53", "P_54", "P_55"}),
              (QStringList{"P_3=2", "P_52=1200.00", "P_53=0.00", "P_54=1200.00", "P_55=0.00"}));
}

// Under PIT-36 the subject is the person by NIP, without a role; under PIT-36L there is none.
TEST_F(Annex, TheSubjectGoesOnlyUnderPitThirtySix) {
    // One copy serves both cases: parameter 1 builds its annex as under PIT-36, and 2 builds it as
    // under PIT-36L.
    FormularzDane& f = copy(*z, {{10, "1"}});
    const struct {
        int parameter;
        QStringList children;
    } cases[] = {
        {1, {"etd:NIP=5250000007", "etd:ImiePierwsze=Jan", "etd:Nazwisko=Kowalski", "etd:DataUrodzenia=1980-03-15"}},
        {2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        // annexAlone reports whether the subject element exists, whether it has a role, and the
        // subject's children as name=value.
        const edecltest::AnnexAlone a = edecltest::annexAlone(f, c.parameter);
        EXPECT_EQ(a.subject, !c.children.isEmpty());
        EXPECT_FALSE(a.role);
        EXPECT_EQ(a.subjectChildren, c.children);
    }
}

// The 2018 returns attach every copy of each person, in copy order, the taxpayer's first; the
// 2019 returns still attach copy 1 alone.
TEST_F(Annex, EveryCopyGoesOutWithItsOwnReturn) {
    // In order, the copies are the taxpayer's two PIT-36 copies with revenues 1 and 2, one PIT-36L
    // copy with 3, then newCopy(*z, 2) on the default return with 4; the distinct revenues let
    // each attached document be told apart.
    copy(*z, {{10, "1"}});
    copy(*z, {{10, "2"}});
    copy(*z, {{10, "3"}}, "PIT36L");
    FormularzDane& spouse = newCopy(*z, 2);
    type(spouse, 10, "4");
    // The main return is built on the taxpayer's PIT-36; the assert stops the test before a null
    // form would be used.
    FormularzDane* pit36 = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    ASSERT_NE(pit36, nullptr);
    const struct {
        const char* name;
        const edeclaration::ZalacznikiDzialalnosci& zeznanie;
        QStringList prefixes, revenues;
    } cases[] = {
        {"2018 PIT-36", edeclaration::kDzialalnoscPit36_2018, {"zb36", "zb36", "zb36"}, {"1.00", "2.00", "4.00"}},
        {"2018 PIT-36L", edeclaration::kDzialalnoscPit36L_2018, {"zb36l"}, {"3.00"}},
        {"2019 PIT-36", edeclaration::kDzialalnoscPit36, {"zb36", "zb36"}, {"1.00", "4.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new main return per case, so attachments added in one case never count in the next.
        edeclaration::EDeklaracjaWspolne main(pit36);
        // The list {1, 2} and the case's annex list decide which copies are attached; under the
        // 2019 list only copy 1 goes, hence revenues 1.00 and 4.00.
        edeclaration::dodajZalacznikiDzialalnosci(main, {1, 2}, c.zeznanie);
        EXPECT_EQ(edecltest::annexPrefixes(main), c.prefixes);
        QStringList revenues;
        // Each attachment's P_10, as in "P_10=1.00", is cut after '=' to "1.00"; an attachment
        // without P_10 adds an empty string.
        for (const auto& a : main.aZalaczniki)
            revenues << edecltest::onlyPositions(*a, {"P_10"}).join(u',').section(u'=', 1);
        EXPECT_EQ(revenues, c.revenues);
    }
}

// A saved set names the annex's class; the 2018 class is its own.
TEST_F(Annex, TheClassOfTheYearIsKnownByItsOwnName) {
    // Made by the class name a saved set stores; modelEDeklaracji unwraps it, and the dynamic_cast
    // is null unless the object is the 2018 class.
    std::unique_ptr<engine::EDeklaracja> made = env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitB2018"));
    auto* a = dynamic_cast<pitb::EDeklaracjaPitB2018*>(edeclaration::modelEDeklaracji(made.get()));
    ASSERT_NE(a, nullptr);
    // The same registry makes nothing under the 2019 name, so a 2018 set cannot produce the 2019
    // annex.
    EXPECT_EQ(env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitB")), nullptr)
        << "Tx2018 registers no 2019 annex";
}

} // namespace pitb2018_xml_test
