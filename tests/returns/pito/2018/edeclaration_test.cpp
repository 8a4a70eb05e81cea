// The 2018 PIT/O annex as a 2018 return attaches it: the header of PIT/O (23), the subjects by
// settlement mode, the positions of parts B and C with the donee rows of every copy and the
// children, no notes; whole documents against golden files.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "edeclaration/EDeklaracja.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pito/2018/edeclaration/EDeklaracjaPitORok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace pito_2018_edeclaration_test {

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

// The namespace the annex is attached under; annex() passes it together with the element name
// zo3x.
const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITO/");

// The forms the 2018 program registers; the forms it does not declare yet hold plain positions.
struct Env2018 : testsupport::ScriptedEnv {
    // The declarations from the 2018 registration are saved, plain positions are declared for
    // every form, and then the saved declarations are put back. This way, only the forms the 2018
    // program leaves undeclared keep plain positions; start() runs after that.
    Env2018() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        std::map<QString, std::function<void(FormularzDane&)>> wlasne;
        for (const engine::FormDef& d : registry.forms())
            if (d.declare) wlasne[d.code] = d.declare;
        testsupport::declarePositions(registry);
        for (const auto& [kod, declare] : wlasne)
            registry.find(kod)->declare = declare;
        start();
    }
};

// A donee row writes sub 1 (name), sub 2 (country), sub 4 (taxpayer) and sub 5 (spouse); sub 3 is
// not touched.
struct Donee {
    int position;
    const char *name, *country, *taxpayer, *spouse;
};

// All eight sub fields of a child row are written in order, empty strings included.
struct Child {
    int position;
    std::array<const char*, 8> subs;
};

struct PitO2018Annex : ::testing::Test {
    Env2018 env;
    std::shared_ptr<FormularzZestawienie> z;

    // The taxpayer's PIT/O copies on return `kod` in a set of the mode, the persons filled in.
    void compose(int mode, const char* kod = "PIT37", int copies = 1) {
        z = env.set();
        z->nSklada = mode;
        const QString zeznanie = QString::fromLatin1(kod);
        if (zeznanie == QLatin1String("PIT28")) {
            z->lPit28[1] = true;
            z->nPit28PitO[1] = copies;
        } else if (zeznanie == QLatin1String("PIT36")) {
            z->lPit36[1] = true;
            z->nPit36PitO[1] = copies;
        } else {
            z->lPit37[1] = true;
            z->nPit37PitO[1] = copies;
        }
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        edecltest::fillPeople(*z, mode != 1);
    }
    // Looks up copy n of person 1's PIT/O on return kod; the tests below rely on the copy
    // existing.
    FormularzDane& copy(int n, const char* kod = "PIT37") {
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PITO"), n, QString::fromLatin1(kod));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Copy 1's annex as the return attaches it.
    std::unique_ptr<EDeklaracja> annex(const char* kod = "PIT37") {
        return edecltest::attachedAlone(copy(1, kod), QStringLiteral("zo3x"), kNamespace);
    }
    // The set's child relief allotted to each person (the sixth entry of its results).
    void allotted(const char* taxpayer, const char* spouse) {
        suite::Value::Array uz = z->aDzieciUZ.toArray();
        while (uz.size() < 6)
            uz.push_back(suite::Value());
        uz[5] = suite::Value(suite::Value::Array{suite::Value(suite::D(taxpayer)), suite::Value(suite::D(spouse))});
        z->aDzieciUZ = suite::Value(uz);
    }
    static void donees(FormularzDane& f, std::initializer_list<Donee> rows) {
        for (const Donee& d : rows) {
            f.TSub(d.position, 1, QString::fromUtf8(d.name));
            f.TSub(d.position, 2, QString::fromUtf8(d.country));
            f.TSub(d.position, 4, QString::fromUtf8(d.taxpayer));
            f.TSub(d.position, 5, QString::fromUtf8(d.spouse));
        }
    }
    static void children(FormularzDane& f, std::initializer_list<Child> rows) {
        for (const Child& c : rows)
            for (int s = 1; s <= 8; ++s)
                f.TSub(c.position, s, QString::fromUtf8(c.subs[std::size_t(s - 1)]));
    }
    static void amounts(FormularzDane& f, std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [n, v] : values)
            f.T(n, QString::fromUtf8(v));
    }
};

// Spouses jointly, two copies of three donees each and every part in use: the donees of copy 1
// first, the amounts of copy 1 only, the child relief with both persons' allotments.
TEST_F(PitO2018Annex, JointAnnexOfTwoCopiesAsGolden) {
    compose(2, "PIT37", 2);
    FormularzDane& a = copy(1);
    FormularzDane& b = copy(2);
    amounts(a, {{4, " 1"},
                {11, "500.00"},
                {12, "250.00"},
                {15, "100.00"},
                {18, "50.00"},
                {19, "1200.00"},
                {23, "760.00"},
                {27, "3000.00"},
                {30, "100.00"},
                {32, "5660.00"},
                {33, "300.00"},
                {34, "300.00"},
                {38, " 2"},
                {39, "1112.04"},
                {40, "1000.00"},
                {46, "1412.04"},
                {47, "1000.00"}});
    a.TSub(29, 1, QStringLiteral("Ulga"));
    a.TSub(29, 2, QStringLiteral("abolicyjna"));
    a.TSub(43, 2, QStringLiteral("tylko drugi wiersz"));
    // The donee rows include negative amounts and a row with only the spouse's amount; copy 2
    // below has an upper-case country and rows with only a name.
    donees(a, {{50, "Fundacja Pomocy", "Polska", "500.00", "250.00"},
               {51, "Stiftung Hilfe", "Niemcy", "-100.00", "-100.00"},
               {52, "", "", "", "80.00"}});
    donees(b, {{50, "Parafia", "POLSKA", "40.00", ""},
               {51, "Kościół", "Atlantyda", "10.00", ""},
               {52, "Schronisko", "", "", ""}});
    children(a, {{55, {"15210112345", "Ala", "Kowalska", "01.01.2015", "12", "12", "556.02", "500.00"}},
                 {56, {"", "Olek", "Kowalski", "15.03.2017", " 6", "", "556.02", ""}}});
    // Copy 2 also gets a child row and its own amounts for 11 and 46, which the golden file must
    // not contain.
    children(b, {{55, {"", "Ewa", "", "", "", "", "", ""}}});
    // Copy 2's own amounts never reach the document.
    amounts(b, {{11, "999.00"}, {46, "999.00"}});
    // The allotments match fields 39 and 40 of copy 1.
    allotted("1112.04", "1000.00");

    std::unique_ptr<EDeklaracja> e = annex();
    ASSERT_TRUE(e && e->oXMLDocument);
    EXPECT_EQ(e->className(), QStringLiteral("EDeklaracjaPitO3x2018"));
    EXPECT_TRUE(edecltest::matchesGolden(e->oXMLDocument->save(), QStringLiteral("2018/pito23_joint.xml")));
    EXPECT_TRUE(e->aUwagi.isEmpty()) << e->aUwagi.join(u'|').toStdString();
}

// Nothing filled: the header, the subjects by settlement mode and the tax-deduction total; the
// PIT-28 variant writes the same under its own system code.
TEST_F(PitO2018Annex, EmptyAnnexOfEachReturnAndMode) {
    struct Case {
        const char* what;
        int mode;
        const char* kod;
        const char* className;
        const char* kodSystemowy;
        QStringList roles;
        const char* golden;
    };
    const QStringList one{"Podmiot1=Podatnik"};
    const QStringList both{"Podmiot1=Podatnik", "Podmiot2=Małżonek"};
    // The PIT-28 variant uses its own class and system code. The separate-mode case checks only
    // its structure and has no golden file.
    const Case cases[] = {
        {"alone, PIT-37", 1, "PIT37", "EDeklaracjaPitO3x2018", "PIT/OD (23)", one, "2018/pito23_empty.xml"},
        {"alone, PIT-28", 1, "PIT28", "EDeklaracjaPitO28_2018", "PPE/OD (23)", one, "2018/pito23_empty28.xml"},
        {"separately, PIT-36", 3, "PIT36", "EDeklaracjaPitO3x2018", "PIT/OD (23)", both, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compose(c.mode, c.kod);
        std::unique_ptr<EDeklaracja> e = annex(c.kod);
        ASSERT_TRUE(e && e->oXMLDocument);
        EXPECT_EQ(e->className(), QString::fromLatin1(c.className));
        // P_46 is written as 0.00 even when nothing is filled, so it is the only position of an
        // empty annex.
        EXPECT_EQ(edecltest::positions(*e), QStringList{"P_46=0.00"});
        EXPECT_EQ(edecltest::subjectRoles(*e), c.roles);
        const suite::xml::Element n = e->oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
        EXPECT_EQ(edecltest::flatPositions(n), (QStringList{"KodFormularza=PIT/O", "WariantFormularza=23"}));
        EXPECT_EQ(n.firstChild(QStringLiteral("KodFormularza")).attributes(),
                  (QList<QPair<QString, QString>>{{"kodSystemowy", QString::fromLatin1(c.kodSystemowy)},
                                                  {"wersjaSchemy", "1-0E"}}));
        if (c.golden) {
            EXPECT_TRUE(edecltest::matchesGolden(e->oXMLDocument->save(), QString::fromLatin1(c.golden)));
        }
        EXPECT_TRUE(e->aUwagi.isEmpty()) << e->aUwagi.join(u'|').toStdString();
    }
}

// What each block writes by the data: the PIT-28 variant writes what PIT-36 writes; the
// children block only with a number of children or a relief, the spouse's relief only jointly.
TEST_F(PitO2018Annex, BlocksWrittenByTheData) {
    struct Case {
        const char* what;
        int mode;
        const char* kod;
        std::vector<std::pair<int, const char*>> amounts;
        std::vector<Child> children;
        const char *kind1, *kind2;
        QStringList positions;
    };
    // A child row with subs 1, 2, 5 and 7 filled; alaRow is the element expected for it, with
    // P_E1, P_E5, P_E7 and P_E9=1.
    const Child ala{55, {"15210112345", "Ala", "", "", "12", "", "556.02", ""}};
    const QStringList alaRow{"P_E{P_E1=15210112345,P_E5=12,P_E7=556.02,P_E9=1}"};
    const Case cases[] = {
        {"PIT-36: the first amounts up to 18, totals of B only when not zero",
         1,
         "PIT36",
         {{17, "10.00"}, {18, "20.00"}, {25, "30.00"}, {32, "40.00"}, {37, "5.00"}, {41, "6.00"}, {42, "7.00"}},
         {},
         "",
         "",
         {"P_17=10.00", "P_18=20.00", "P_25=30.00", "P_32=40.00", "P_37=5.00", "P_41=6.00", "P_42=7.00",
          "P_46=0.00"}},
        {"PIT-28: the same positions",
         1,
         "PIT28",
         {{17, "10.00"}, {18, "20.00"}, {25, "30.00"}, {32, "40.00"}, {37, "5.00"}, {41, "6.00"}, {42, "7.00"}},
         {},
         "",
         "",
         {"P_17=10.00", "P_18=20.00", "P_25=30.00", "P_32=40.00", "P_37=5.00", "P_41=6.00", "P_42=7.00",
          "P_46=0.00"}},
        {"filled child rows without a number of children or a relief",
         1,
         "PIT37",
         {},
         {ala},
         "",
         "",
         {"P_46=0.00"}},
        {"separately: the taxpayer's relief only, both subjects",
         3,
         "PIT37",
         {{38, " 1"}, {39, "556.02"}, {40, "500.00"}},
         {ala},
         "",
         "",
         QStringList{"P_38=1", "P_38A=556.02", "P_39=556.02"} + alaRow + QStringList{"P_46=0.00"}},
        {"jointly: the spouse's relief after the taxpayer's",
         2,
         "PIT37",
         {{38, " 1"}, {40, "500.00"}},
         {ala},
         "",
         "",
         QStringList{"P_38=1", "P_38A=556.02", "P_39=0.00", "P_38B=500.00", "P_40=500.00"} + alaRow +
             QStringList{"P_46=0.00"}},
        {"the kind of the other deduction: its lines joined", 1, "PIT37", {}, {}, "A", "B",
         {"P_29=A B", "P_46=0.00"}},
        {"its second line alone writes nothing; an amount of the other relief writes its kind, empty", 1,
         "PIT37", {{45, "15.00"}}, {}, "", "B", {"P_43=", "P_45=15.00", "P_46=0.00"}},
    };
    // Every case composes a new set on the same fixture. Both lines of the kind of field 29 are
    // written, even when empty, and the allotments are 556.02 and 500.00 each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compose(c.mode, c.kod);
        FormularzDane& f = copy(1, c.kod);
        for (const auto& [n, v] : c.amounts)
            f.T(n, QString::fromUtf8(v));
        for (const Child& ch : c.children)
            children(f, {ch});
        f.TSub(29, 1, QString::fromUtf8(c.kind1));
        f.TSub(29, 2, QString::fromUtf8(c.kind2));
        allotted("556.02", "500.00");
        std::unique_ptr<EDeklaracja> e = annex(c.kod);
        ASSERT_TRUE(e && e->oXMLDocument);
        EXPECT_EQ(edecltest::positions(*e), c.positions);
        // Mode 1 writes one subject; the other modes write two.
        EXPECT_EQ(edecltest::subjectRoles(*e).size(), c.mode == 1 ? 1 : 2);
    }
}

} // namespace pito_2018_edeclaration_test
