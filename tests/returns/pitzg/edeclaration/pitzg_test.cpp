// The PIT/ZG and PIT/Z annex e-declarations: inside PIT-36 as golden documents, each annex's
// own document against its schema; the positions each return's section writes; the notes.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pitzg/edeclaration/EDeklaracjaPitZG.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pitz/PitZRecord.h"
#include "returns/pitzg/PitZGRecord.h"
#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"
#include "returns/pitzg/2019/edeclaration/EDeklaracjaPitZGRok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pitz/2019/PitZRecord.h"
#include "returns/pitzg/2019/PitZGRecord.h"

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

using Namespace = edecltest::AnnexNamespace;
// Each annex document's prefix, path and schema file. alone sets the prefix as cPrzedrostek, and
// the root element is then named prefix:Zalacznik_PIT_ZG.
const Namespace kZg36{"zg36", "2020/01/14/eD/PITZG36/", "PITZG36(7)_v1-0E.xsd"};
const Namespace kZg36L{"zg36l", "2020/01/14/eD/PITZG36L/", "PITZG36L(7)_v1-0E.xsd"};
const Namespace kZg38{"zg38", "2019/12/20/eD/PITZGZ38/", "PITZGZ38(7)_v1-0E.xsd"};
const Namespace kZg39{"zg39", "2019/12/20/eD/PITZGZ39/", "PITZGZ39(7)_v1-0E.xsd"};
const Namespace kZ36{"z36", "2020/01/14/eD/PITZ36/", "PITZ36(8)_v1-0E.xsd"};
const Namespace kZ36L{"z36l", "2020/01/14/eD/PITZ36L/", "PITZ36L(8)_v1-0E.xsd"};

// The real PIT-36 and both annexes with their e-declarations; other forms as the fixture has them.
struct AnnexEnv : edecltest::Env {
    // Registers the real PIT-36, PIT/Z and PIT/ZG records and the PIT-36 and annex e-declaration
    // builders on the base fixture's registry.
    AnnexEnv() {
        pit36::registerPit36(registry);
        pitz::registerPitZ(registry);
        pitzg::registerPitZG(registry);
        edeclaration::registerPit36EDeclaration(registry);
        edeclaration::registerPitZGEDeclarations(registry);
    }
};

// Each test gets a new environment and set. compose must run before copies are added, because it
// creates the forms and opens the set.
struct Annexes : ::testing::Test {
    AnnexEnv env;
    std::shared_ptr<FormularzZestawienie> z = env.set();

    // Sets the mode, fills the people (both when mode is 2), marks PIT-36 for person 1, creates
    // the forms, and makes the set the session's open set, in that order.
    void compose(int mode) {
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode == 2);
        z->lPit36[1] = true;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
    }
    FormularzDane& zgCopy(int person = 1) { return *z->DodajFormularz(person, QStringLiteral("PITZG")); }
    // For PIT36L the person's lPit36L flag is set before the PIT/Z is added, and the third
    // argument names the return the PIT/Z goes with.
    FormularzDane& pitZ(int person, const char* zeznanie = "PIT36") {
        if (QLatin1String(zeznanie) == QLatin1String("PIT36L")) z->lPit36L[person] = true;
        return *z->DodajFormularz(person, QStringLiteral("PITZ"), QString::fromLatin1(zeznanie));
    }
    // Builds the PIT-36 e-declaration within the set and looks it up again by its form.
    EDeklaracja& buildPit36() {
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
        z->StworzEDeklaracje(f);
        auto* e = dynamic_cast<EDeklaracja*>(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The annex as a return with that section builds it, standing alone.
    std::unique_ptr<EDeklaracja> alone(FormularzDane& f, int section, const Namespace& ns) {
        // The document is released from made only after the cast succeeds. On failure made still
        // owns it and frees it, and an empty pointer is returned.
        std::unique_ptr<engine::EDeklaracja> made = f.StworzEDeklaracje();
        auto* e = dynamic_cast<EDeklaracja*>(made.get());
        EXPECT_NE(e, nullptr);
        if (!e) return {};
        made.release();
        std::unique_ptr<EDeklaracja> a(e);
        // The prefix and section are set before Stworz and StworzXML, since they choose the
        // namespace and which return's section is written.
        a->cPrzedrostek = QString::fromLatin1(ns.prefix);
        a->xParametryTworzenia = section;
        a->Stworz();
        a->StworzXML();
        return a;
    }
};

// Two PIT/ZG copies and a PIT/Z as the computations leave them, inside a PIT-36.
TEST_F(Annexes, PitThirtySixCarriesItsAnnexesAsGoldenAndEachValidates) {
    compose(1);
    FormularzDane& first = zgCopy();
    for (const auto& [n, v] : {std::pair{6, "Niemcy"}, {8, "1000.00"}, {10, "200.00"}, {24, "300.00"}})
        testsupport::type(first, n, v);
    FormularzDane& second = zgCopy();
    testsupport::type(second, 6, " polska ");
    testsupport::type(second, 12, "50.00");
    FormularzDane* pit36 = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    testsupport::type(*pit36, 40, "1");
    // The PIT/Z that goes with PIT-36 for person 1.
    FormularzDane& z36 = *z->ZnajdzFormularz(1, QStringLiteral("PITZ"), std::nullopt, QStringLiteral("PIT36"));
    for (const auto& [n, v] : {std::pair{6, "1000.00"}, {7, "400.00"}, {14, "600.00"}, {15, "100.00"}, {18, "50.00"}})
        testsupport::type(z36, n, v);

    EDeklaracja& e = buildPit36();
    // Three annexes: the PIT/Z first, then the two PIT/ZG copies in copy order, and none of them
    // carries attributes.
    ASSERT_EQ(e.aZalaczniki.size(), 3u);
    const suite::xml::Element zalaczniki = e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki"));
    QStringList names;
    for (const suite::xml::Element& a : zalaczniki.children()) {
        names << a.name();
        EXPECT_TRUE(a.attributes().isEmpty()) << "copies carry no number";
    }
    EXPECT_EQ(names, (QStringList{"z36:Zalacznik_PIT_Z", "zg36:Zalacznik_PIT_ZG", "zg36:Zalacznik_PIT_ZG"}));
    EXPECT_EQ(zalaczniki.children()[1].namespaceUri(), kZg36.uri());

    const std::pair<const Namespace*, const char*> golden[] = {
        {&kZ36, "pitz36.xml"}, {&kZg36, "pitzg36_first.xml"}, {&kZg36, "pitzg36_second.xml"}};
    // Each annex must pass its own schema, match its element inside the PIT-36's Zalaczniki
    // exactly, and equal its golden file. The whole PIT-36 is then checked against its schema.
    for (int i = 0; i < 3; ++i) {
        EDeklaracja& a = *e.aZalaczniki[std::size_t(i)];
        edecltest::expectAnnexValid(a, *golden[i].first);
        EXPECT_EQ(edecltest::diffElements(a.oXMLDocument->documentElement(), zalaczniki.children()[i]).toStdString(), "");
        EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QString::fromLatin1(golden[i].second)));
    }
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
}

// Every case adds one more copy to the same set. Section 1 (PIT-36) writes only non-zero amounts
// and the subject. Sections 2 to 4 (PIT-36L, PIT-38, PIT-39) write their own positions, zeros
// included, next to P_7. The second PIT-38 case shows 70 - 20 = 50 reaching P_34.
TEST_F(Annexes, EachReturnTakesItsOwnSectionOfAPitZGCopy) {
    struct Input {
        int position, sub;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int section;
        const Namespace* ns;
        QStringList expected;
        bool subject;
    };
    const Case cases[] = {
        {"PIT-38, one income", {{32, 2, "1000.00"}}, 3, &kZg38, {"P_7=PL", "P_32=1000.00", "P_33=0.00"}, false},
        {"PIT-38, the other income",
         {{34, 2, "70.00"}, {34, 3, "20.00"}, {35, 1, "5.00"}},
         3,
         &kZg38,
         {"P_7=PL", "P_34=50.00", "P_35=5.00"},
         false},
        {"PIT-36, only amounts not 0, nothing of the other sections",
         {{6, 1, "Niemcy"}, {8, 1, "1000.00"}, {10, 1, "200.00"}, {33, 1, "7.00"}},
         1,
         &kZg36,
         {"P_7=DE", "P_8=1000.00", "P_10=200.00", "P_27=1000.00", "P_29=200.00"},
         true},
        {"PIT-36L", {{31, 1, "5.00"}}, 2, &kZg36L, {"P_7=PL", "P_30=0.00", "P_31=5.00"}, false},
        {"PIT-39 with nothing in its section", {{8, 1, "1.00"}}, 4, &kZg39, {"P_7=PL"}, false},
        {"PIT-39", {{36, 2, "90.00"}, {37, 1, "9.00"}}, 4, &kZg39, {"P_7=PL", "P_36=90.00", "P_37=9.00"}, false},
    };
    compose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = zgCopy();
        for (const Input& in : c.inputs)
            testsupport::type(f, in.position, in.text, in.sub);
        std::unique_ptr<EDeklaracja> a = alone(f, c.section, *c.ns);
        ASSERT_TRUE(a);
        EXPECT_EQ(edecltest::positions(*a), c.expected);
        EXPECT_EQ(bool(a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))), c.subject);
        EXPECT_EQ(a->oXMLDeklaracja.name(), QString::fromLatin1(c.ns->prefix) + QStringLiteral(":Zalacznik_PIT_ZG"));
        edecltest::expectAnnexValid(*a, *c.ns);
    }
}

// Under section 1 the spouse's subject holds exactly PESEL, first name, surname and birth date in
// that order, with the date as year-month-day and no rola attribute.
TEST_F(Annexes, PitZGSubjectIsThePersonIdentifierAlone) {
    compose(2);
    FormularzDane& spouse = zgCopy(2);
    testsupport::type(spouse, 8, "10.00");
    std::unique_ptr<EDeklaracja> a = alone(spouse, 1, kZg36);
    const suite::xml::Element p = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    QStringList children;
    for (const suite::xml::Element& c : p.children())
        children << c.name() + u'=' + c.text();
    EXPECT_EQ(children, (QStringList{"etd:PESEL=82041512346", "etd:ImiePierwsze=Anna", "etd:Nazwisko=Kowalska",
                                     "etd:DataUrodzenia=1980-03-15"}));
    EXPECT_FALSE(p.hasAttribute(QStringLiteral("rola")));
}

TEST_F(Annexes, CountryMissingOrUnknownIsNotedAndTheDocumentUnchanged) {
    struct Case {
        const char* country;
        const char* code;
        bool noted;
    };
    const Case cases[] = {{"", "PL", true}, {"Atlantyda", "??", true}, {"POLSKA", "PL", false}, {"Niemcy", "DE", false}};
    compose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        FormularzDane& f = zgCopy();
        testsupport::type(f, 6, c.country);
        f.T(7, QStringLiteral("XX")); // the form's own code is not read
        std::unique_ptr<EDeklaracja> a = alone(f, 3, kZg38);
        EXPECT_EQ(edecltest::positions(*a), QStringList{QStringLiteral("P_7=") + QString::fromLatin1(c.code)});
        const bool noted = !a->aUwagi.filter(QStringLiteral("PIT/ZG")).isEmpty();
        EXPECT_EQ(noted, c.noted) << a->aUwagi.join(u'|').toStdString();
    }
}

// Only PIT-36 (section 1) writes part B and the subject. Part C is always written, a negative 20 %
// amount becomes 0.00, and a 20 % amount without a year writes P_31=0.
TEST_F(Annexes, PitZWritesItsPartsByTheReturnAndTheRulesOfEachPosition) {
    struct Case {
        const char* name;
        const char* zeznanie;
        int section;
        const Namespace* ns;
        std::vector<std::pair<int, const char*>> values;
        QStringList expected;
    };
    const QStringList cZero{"P_27=0.00", "P_28=0.00", "P_29=0.00", "P_30=0.00", "P_35=0.00",
                            "P_36=0.00", "P_37=0.00", "P_38=0.00", "P_39=0.00"};
    const Case cases[] = {
        {"PIT-36L: no part B whatever it holds",
         "PIT36L",
         2,
         &kZ36L,
         {{6, "5.00"}, {18, "5.00"}, {20, "5.00"}, {27, "100.00"}, {36, "100.00"}},
         {"P_27=100.00", "P_28=0.00", "P_29=0.00", "P_30=0.00", "P_35=0.00", "P_36=100.00", "P_37=0.00",
          "P_38=0.00", "P_39=0.00"}},
        {"PIT-36 with part B at 0", "PIT36", 1, &kZ36, {}, QStringList{"P_18=0.00", "P_19=0.00", "P_21=0.00"} + cZero},
        {"PIT-36, part B in use: part C at 0.00, no year",
         "PIT36",
         1,
         &kZ36,
         {{6, "1000.00"}, {7, "400.00"}, {8, "600.00"}, {14, "1000.00"}, {15, "400.00"}, {16, "600.00"},
          {19, "30.00"}, {20, "20.00"}, {21, "620.00"}, {22, "1000.00"}, {23, "400.00"}, {25, "620.00"}},
         QStringList{"P_6=1000.00",  "P_7=400.00",  "P_8=600.00",  "P_9=0.00",    "P_14=1000.00", "P_15=400.00",
                     "P_16=600.00",  "P_17=0.00",   "P_18=0.00",   "P_20=20.00",  "P_21=620.00",  "P_22=1000.00",
                     "P_23=400.00",  "P_24=0.00",   "P_25=620.00", "P_26=0.00"} +
             cZero},
        {"a year missing beside the 20 %, and a negative 20 %",
         "PIT36L",
         2,
         &kZ36L,
         {{32, "-100.00"}},
         {"P_27=0.00", "P_28=0.00", "P_29=0.00", "P_30=0.00", "P_31=0", "P_32=0.00", "P_35=0.00", "P_36=0.00",
          "P_37=0.00", "P_38=0.00", "P_39=0.00"}},
        {"year and 20 %, loss after adding",
         "PIT36L",
         2,
         &kZ36L,
         {{31, "2016"}, {32, "100.00"}, {33, "7.00"}},
         {"P_27=0.00", "P_28=0.00", "P_29=0.00", "P_30=0.00", "P_31=2016", "P_32=100.00", "P_33=7.00",
          "P_35=0.00", "P_36=0.00", "P_37=0.00", "P_38=0.00", "P_39=0.00"}},
    };
    compose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new set, so earlier PIT/Z forms do not stay behind.
        z = env.set();
        compose(1);
        FormularzDane& f = pitZ(1, c.zeznanie);
        for (const auto& [n, v] : c.values)
            f.T(n, QString::fromLatin1(v));
        std::unique_ptr<EDeklaracja> a = alone(f, c.section, *c.ns);
        EXPECT_EQ(edecltest::positions(*a), c.expected);
        EXPECT_EQ(bool(a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))), c.section == 1);
        const bool noted = !a->aUwagi.filter(QStringLiteral("PIT/Z:")).isEmpty();
        // A note starting "PIT/Z:" must appear exactly when P_31=0 is expected.
        EXPECT_EQ(noted, c.expected.contains(QStringLiteral("P_31=0")));
        if (!noted) edecltest::expectAnnexValid(*a, *c.ns); // a year of 0 is no year: the note says so
    }
}

// The spouse's PIT/Z is added first, yet the joint PIT-36 lists the own person's PIT/Z before it.
TEST_F(Annexes, JointPitThirtySixCarriesEachSpousesPitZOwnPersonFirst) {
    compose(2);
    pitZ(2).T(27, QStringLiteral("1.00"));
    pitZ(1).T(27, QStringLiteral("2.00"));
    EDeklaracja& e = buildPit36();
    QStringList surnames;
    for (const auto& a : e.aZalaczniki)
        if (a->cPrzedrostek == QLatin1String("z36"))
            surnames << a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("Nazwisko")).text();
    EXPECT_EQ(surnames, (QStringList{"Kowalski", "Kowalska"}));
    // Under PIT-36 the subject is identified by NIP, whatever the person chose.
    EXPECT_TRUE(e.aZalaczniki.front()->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("NIP")));
}

} // namespace
