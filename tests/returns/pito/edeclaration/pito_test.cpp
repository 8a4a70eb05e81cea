// The PIT/O annex e-declaration: inside the PIT-37 document compared with a golden document and
// validated offline (the return against its schema, the annex against the PIT/O one); the
// positions whose writing depends on the data; the PIT-28 variant; PIT-36 carrying the annex.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "editions/2018/Edition2018.h"
#include "returns/pito/edeclaration/EDeklaracjaPitO.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pito/2019/edeclaration/EDeklaracjaPitORok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"

#include <QRegularExpression>

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Namespace URIs declared on the annex's standalone root in the golden test, so that its prefixed
// names resolve when it is validated alone against the PIT/O schema.
const QString kPitO3x = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITO3X/");
const QString kEtd = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/");

// The real returns and the real PIT/O, every other form holding plain positions.
struct PitOEnv : testsupport::ScriptedEnv {
    // All forms and e-declarations are registered before start(). Every form other than PIT-36,
    // PIT-37 and PIT/O keeps only the plain positions from declarePositions.
    PitOEnv() {
        testsupport::declarePositions(registry);
        pit37::registerPit37(registry);
        pit36::registerPit36(registry);
        pito::registerPitO(registry);
        edeclaration::registerPit37EDeclaration(registry);
        edeclaration::registerPit36EDeclaration(registry);
        edeclaration::registerPitOEDeclaration(registry);
        start();
    }
};

struct PitOAnnex : ::testing::Test {
    PitOEnv env;
    std::unique_ptr<FormularzZestawienie> z = env.set();

    // The mode goes to nSklada: 1 for the taxpayer alone, 2 for joint, 3 for spouses filing
    // separately. A spouse is filled in for any mode except 1, and the spouse gets a PIT-37 of
    // their own only in mode 3. The flags and copy count must be set before StworzFormularze
    // creates the forms. The return is filled after that, as a joint return only in mode 2.
    void compose(int mode, int copies = 1) {
        edecltest::fillPeople(*z, mode != 1);
        z->nSklada = mode;
        z->lPit37[1] = true;
        z->lPit37[2] = mode == 3;
        z->nPit37PitO[1] = copies;
        z->StworzFormularze();
        edecltest::fillReturn(*z->ZnajdzFormularz(1, QStringLiteral("PIT37")), mode == 2);
    }
    FormularzDane& annex(int copy = 1) { return *z->ZnajdzFormularz(1, QStringLiteral("PITO"), copy); }

    // Builds the PIT-37 e-declaration and expects exactly one attachment, the PIT/O. Every caller
    // rebuilds it, so each build reflects the current annex values.
    EDeklaracja& build() {
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
        z->StworzEDeklaracje(f);
        auto* e = dynamic_cast<EDeklaracja*>(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        EXPECT_EQ(e->aZalaczniki.size(), 1u);
        return *e;
    }
    static EDeklaracja& attached(EDeklaracja& e) { return *e.aZalaczniki.front(); }
};

// A joint couple's annex with every part in use: part B rows, an other deduction, part C, two
// donees, two children (one without PESEL), and a second copy with one more donee.
void fillAnnex(FormularzZestawienie& z, FormularzDane& a, FormularzDane& second) {
    // Part B and C amounts plus the totals 34, 35, 48 and 49 are set directly, without computing,
    // so the output matches the golden document exactly.
    const std::pair<int, const char*> values[] = {
        {4, " 1"},     {11, "500.00"}, {12, "250.00"}, {21, "1200.00"}, {25, "760.00"}, {29, "3000.00"},
        {32, "100.00"}, {34, "5560.00"}, {35, "250.00"}, {36, "300.00"}, {40, " 2"},     {41, "1112.04"},
        {42, "1000.00"}, {48, "1412.04"}, {49, "1000.00"},
    };
    for (const auto& [n, v] : values)
        a.T(n, QString::fromUtf8(v));
    a.TSub(31, 1, QStringLiteral("Ulga"));
    a.TSub(31, 2, QStringLiteral("abolicyjna"));
    // Sub-fields 1 to 5 of a donee row are name, country, an unused field, then the taxpayer's and
    // the spouse's amounts, the last two as the later donee test reads them.
    const std::pair<int, std::array<const char*, 5>> donees[] = {
        {50, {"Fundacja Pomocy", "Polska", "", "500.00", "250.00"}},
        {51, {"Stiftung Hilfe", "Niemcy", "", "", ""}},
    };
    for (const auto& [n, d] : donees)
        for (int s = 1; s <= 5; ++s)
            a.TSub(n, s, QString::fromUtf8(d[std::size_t(s - 1)]));
    const std::array<const char*, 8> children[] = {
        {"15210112345", "Ala", "Kowalska", "01012015", "12", "12", "556.02", "500.00"},
        {"", "Olek", "Kowalski", "15.03.2017", " 6", "", "556.02", ""},
    };
    for (int i = 0; i < 2; ++i)
        for (int s = 1; s <= 8; ++s)
            a.TSub(55 + i, s, QString::fromUtf8(children[i][std::size_t(s - 1)]));
    // The second copy adds one donee with a negative amount and an upper-case country.
    second.TSub(50, 1, QStringLiteral("Parafia"));
    second.TSub(50, 2, QStringLiteral("POLSKA"));
    second.TSub(50, 4, QStringLiteral("-5.00"));
    // The set's entry at index 5 is replaced with the two amounts also typed at 41 and 42, so the
    // set's figures agree with the annex.
    suite::Value::Array uz = z.aDzieciUZ.toArray();
    uz[5] = suite::Value(suite::Value::Array{suite::Value(suite::D("1112.04")), suite::Value(suite::D("1000.00"))});
    z.aDzieciUZ = suite::Value(uz);
}

// Two copies of a joint annex. The whole return must match the golden document and validate
// against its own schema.
TEST_F(PitOAnnex, JointReturnCarriesTheAnnexAsGoldenAndBothValidate) {
    compose(2, 2);
    fillAnnex(*z, annex(1), annex(2));
    EDeklaracja& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("pit37_joint_pito.xml")));

    // Cleared before validating, so the check after validation proves no schema was fetched from
    // the network.
    suite::xml::resetRefusedUrls();
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();

    // The annex's own document, its prefixes declared, against the PIT/O schema.
    EDeklaracja& a = attached(e);
    ASSERT_TRUE(a.oXMLDocument);
    suite::xml::Element own = a.oXMLDocument->documentElement();
    own.setAttribute(QStringLiteral("xmlns:zo3x"), kPitO3x);
    own.setAttribute(QStringLiteral("xmlns:etd"), kEtd);
    QStringList errors;
    EXPECT_TRUE(a.oXMLDocument->validate(edeclaration::KatalogSchematow() + QStringLiteral("/PITO3X(24)_v1-0E.xsd"),
                                         &errors))
        << errors.join(u'\n').toStdString();
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";

    // The annex element inside the return must carry the PIT/O namespace, be the same element the
    // attachment built, and differ in nothing from its standalone document.
    const suite::xml::Element inside =
        e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).firstChild(QStringLiteral("Zalacznik_PIT_O"));
    EXPECT_EQ(inside.namespaceUri(), kPitO3x);
    EXPECT_EQ(inside, a.oXMLDeklaracja);
    EXPECT_EQ(edecltest::diffElements(own, inside).toStdString(), "");
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

// With nothing entered, only the required totals 34, 35 and 48 are written, each as 0.00. Setting
// position 4 to " 1" adds P_4=1, with the padding dropped.
TEST_F(PitOAnnex, EmptyAnnexWritesTheRequiredTotalsOnly) {
    compose(1);
    EXPECT_EQ(edecltest::positions(attached(build())), (QStringList{"P_34=0.00", "P_35=0.00", "P_48=0.00"}));
    annex().T(4, QStringLiteral(" 1"));
    EDeklaracja& b = attached(build());
    EXPECT_EQ(edecltest::positions(b), (QStringList{"P_4=1", "P_34=0.00", "P_35=0.00", "P_48=0.00"}));
    const suite::xml::Element n = b.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    EXPECT_EQ(edecltest::flatPositions(n), (QStringList{"KodFormularza=PIT/O", "WariantFormularza=24"}));
    EXPECT_EQ(n.firstChild(QStringLiteral("KodFormularza")).attributes(),
              (QList<QPair<QString, QString>>{{"kodSystemowy", "PIT/OD (24)"}, {"wersjaSchemy", "1-0E"}}));
    // A single filer's annex has no second subject.
    EXPECT_FALSE(b.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2"))) << "the taxpayer alone";
}

// The PIT-28 annex is built directly from the form. Its prefix is assigned by hand before Stworz
// and then StworzXML run in that order. Of the seven positions set, 18, 19, 20 and 35 are left
// out, while 34 and 48 are written as the 0.00 they hold.
TEST_F(PitOAnnex, PitTwentyEightVariantLeavesOutTheSpouseTotalAndDonationRows) {
    compose(3);
    FormularzDane& a = annex();
    for (int n : {4, 11, 17, 18, 19, 20, 35})
        a.T(n, QStringLiteral("10.00"));
    a.cZalacznikDo = QStringLiteral("PIT28");
    std::unique_ptr<engine::EDeklaracja> made = a.StworzEDeklaracje();
    auto* o = dynamic_cast<edeclaration::EDeklaracjaPitO28*>(made.get());
    ASSERT_NE(o, nullptr);
    o->cPrzedrostek = QStringLiteral("zo28");
    o->Stworz();
    o->StworzXML();
    EXPECT_EQ(edecltest::positions(*o), (QStringList{"P_4=1", "P_11=10.00", "P_17=10.00", "P_34=0.00", "P_48=0.00"}));
    EXPECT_EQ(o->oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"))
                  .firstChild(QStringLiteral("KodFormularza"))
                  .attribute(QStringLiteral("kodSystemowy")),
              QStringLiteral("PPE/OD (24)"));
    EXPECT_EQ(o->oXMLDeklaracja.name(), QStringLiteral("zo28:Zalacznik_PIT_O"));
    EXPECT_TRUE(o->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2"))) << "spouses filing separately";
}

// Three copies. Donee rows are written copy by copy, and the empty second copy adds none.
TEST_F(PitOAnnex, DoneeRowsOfEveryCopyInOrder) {
    compose(1, 3);
    annex(1).TSub(50, 1, QStringLiteral("A"));
    annex(1).TSub(50, 2, QStringLiteral(" polska "));
    annex(1).TSub(51, 2, QStringLiteral("Atlantyda"));
    annex(1).TSub(51, 4, QStringLiteral("-20.00"));
    // Row 52 only has the spouse's amount set, so no P_D row is written for it.
    annex(1).TSub(52, 5, QStringLiteral("30.00")); // a spouse amount alone makes no row
    annex(3).TSub(50, 1, QStringLiteral("C"));
    annex(3).TSub(50, 4, QStringLiteral("15.00"));
    annex(3).TSub(50, 5, QStringLiteral("-1.00"));
    EDeklaracja& a = attached(build());
    const QStringList p = edecltest::positions(a);
    EXPECT_EQ(p.filter(QStringLiteral("P_D{")),
              (QStringList{"P_D{P_D1=A,P_D3=PL,P_D4=0.00}", "P_D{P_D1=,P_D3=??,P_D4=0.00}",
                           "P_D{P_D1=C,P_D3=PL,P_D4=15.00}"}));
}

TEST_F(PitOAnnex, ChildReliefAndChildRows) {
    struct Case {
        const char* name;
        int mode;
        std::array<const char*, 3> relief; // positions 40, 41, 42
        QStringList expected;
    };
    // Joint: both relief amounts appear, each preceded by a 0.00 entry (P_40A, P_40B). In the
    // rows, " 3" is written as 3, 15032017 as 2017-03-15, and a bare year as an empty P_E4.
    // Separately: the spouse's 42 is not written. No relief: no P_40 to P_42 and no child rows.
    const Case cases[] = {
        {"joint",
         2,
         {" 2", "100.00", "50.00"},
         {"P_40=2", "P_40A=0.00", "P_41=100.00", "P_40B=0.00", "P_42=50.00",
          "P_E{P_E1=15210112345,P_E5=12,P_E7=556.02,P_E6=3,P_E8=1.50,P_E9=1}",
          "P_E{P_E2=Olek,P_E3=Kowalski,P_E4=2017-03-15,P_E9=1}", "P_E{P_E2=Ela,P_E3=Nowak,P_E4=,P_E9=1}"}},
        {"separately: no spouse's relief", 3, {" 1", "", "50.00"}, {"P_40=1", "P_E{", "P_E{", "P_E{"}},
        {"no relief: no rows", 1, {"", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set for each case, so no values or copies carry over from the previous case.
        z = env.set();
        compose(c.mode);
        FormularzDane& a = annex();
        for (int i = 0; i < 3; ++i)
            a.T(40 + i, QString::fromLatin1(c.relief[std::size_t(i)]));
        const std::array<const char*, 8> rows[] = {
            {"15210112345", "Ala", "", "", "12", " 3", "556.02", "1.50"},
            {"", "Olek", "Kowalski", "15032017", "", "", "", ""},
            {"", "Ela", "Nowak", "2017", "", "", "", ""},
        };
        for (int i = 0; i < 3; ++i)
            for (int s = 1; s <= 8; ++s)
                a.TSub(55 + i, s, QString::fromUtf8(rows[i][std::size_t(s - 1)]));
        QStringList got = edecltest::positions(attached(build())).filter(QRegularExpression(QStringLiteral("^P_4[0-2]|^P_E")));
        // When filing separately only the number of child rows is compared, so their contents are
        // cut down to the row marker.
        if (c.mode == 3)
            for (QString& g : got)
                if (g.startsWith(QLatin1String("P_E{"))) g = QStringLiteral("P_E{");
        EXPECT_EQ(got, c.expected);
    }
}

// An other-deduction amount without its kind still writes P_31, empty, ahead of P_32, and shows a
// note that the declaration may be wrong.
TEST_F(PitOAnnex, KindOfOtherDeductionRequiredBesideItsAmounts) {
    compose(1);
    annex().T(32, QStringLiteral("100"));
    EDeklaracja& a = attached(build());
    EXPECT_EQ(edecltest::positions(a).mid(0, 2), (QStringList{"P_31=", "P_32=100.00"}));
    EXPECT_TRUE(env.dialogs->shown.size() >= 1);
    bool failure = false;
    for (const auto& s : env.dialogs->shown)
        failure |= s.text == QStringLiteral("Pole P_31 jest puste. Deklaracja może być nieprawidłowa.");
    EXPECT_TRUE(failure);
}

// The annex can also be carried by PIT-36. It is found through PIT36 as its parent, is built as
// the 3x variant under the zo3x prefix, and carries the P_19 typed into it.
TEST_F(PitOAnnex, PitThirtySixCarriesTheAnnexToo) {
    z->nSklada = 1;
    edecltest::fillTaxpayer(*z);
    z->lPit36[1] = true;
    z->nPit36PitO[1] = 1;
    z->StworzFormularze();
    FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT36"))->T(19, QStringLiteral("70.00"));
    z->StworzEDeklaracje(f);
    auto* e = dynamic_cast<EDeklaracja*>(z->ZnajdzEDeklaracje(f));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->aZalaczniki.size(), 1u);
    EXPECT_NE(dynamic_cast<edeclaration::EDeklaracjaPitO3x*>(e->aZalaczniki.front().get()), nullptr);
    const suite::xml::Element a =
        e->oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).firstChild(QStringLiteral("Zalacznik_PIT_O"));
    EXPECT_EQ(a.name(), QStringLiteral("zo3x:Zalacznik_PIT_O"));
    EXPECT_EQ(a.firstChild(QStringLiteral("PozycjeSzczegolowe")).firstChild(QStringLiteral("P_19")).text(),
              QStringLiteral("70.00"));
}

// The variant follows the return the copy joins, in every edition's set.
TEST(PitOVariant, PitTwentyEightCopiesTakeTheirOwnClass) {
    struct Case {
        const suite::Edition& edition;
        const char* ret;
        const char* className;
    };
    const Case cases[] = {
        {editions::edition2018(), "PIT28", "EDeklaracjaPitO28"},
        {editions::edition2018(), "PIT36", "EDeklaracjaPitO3x"},
        {editions::edition2018(), "PIT37", "EDeklaracjaPitO3x"},
        {editions::edition2019(), "PIT28", "EDeklaracjaPitO28"},
        {editions::edition2019(), "PIT36L", "EDeklaracjaPitO3x"},
    };
    // Each case starts a fresh environment for its edition with only the positions and the PIT/O
    // e-declaration registered, so the return the copy joins alone decides the class.
    for (const Case& c : cases) {
        testsupport::ScriptedEnv env(c.edition);
        testsupport::declarePositions(env.registry);
        edeclaration::registerPitOEDeclaration(env.registry);
        env.start();
        auto z = env.set();
        FormularzDane* o = z->DodajFormularz(1, QStringLiteral("PITO"), QString::fromLatin1(c.ret));
        ASSERT_NE(o, nullptr) << c.edition.year << " " << c.ret;
        std::unique_ptr<engine::EDeklaracja> made = o->StworzEDeklaracje();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), c.className) << c.edition.year << " " << c.ret;
        EXPECT_EQ(made->cNazwa, "Pit/O");
    }
}

} // namespace
