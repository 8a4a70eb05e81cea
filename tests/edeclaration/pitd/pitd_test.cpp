// The PIT/D annex e-declaration: inside the PIT-37 document against a golden document, the
// annex's own document against its schema offline, the positions whose writing depends on the
// data, its subjects by settlement mode, and which return carries it.
#include "../HousingAnnexFixture.h"

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

const QString kPitD = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2019/12/19/eD/PITD/");

struct PitDAnnex : edecltest::HousingAnnexTest {
    // A PIT-37 for the taxpayer (and for the spouse when they file separately) with the PIT/D
    // of `whose` attached to it.
    void compose(int mode, int whose = 1) { composeHousing(mode, whose, 3, false); }
    // Always looks up person 1's PIT/D and dereferences it unchecked, so it fits only after
    // compose() has attached the taxpayer's PIT/D (whose 1).
    FormularzDane& annex() { return *z->ZnajdzFormularz(1, QStringLiteral("PITD")); }

    // Every return these tests build carries exactly one annex, the PIT/D; the count check does
    // not stop the test, so a wrong count is reported alongside the later checks.
    static EDeklaracja& attached(EDeklaracja& e) {
        EXPECT_EQ(e.aZalaczniki.size(), 1u);
        return *e.aZalaczniki.front();
    }
};

TEST_F(PitDAnnex, JointReturnCarriesTheAnnexAsGoldenAndItValidates) {
    compose(2);
    const std::pair<int, const char*> values[] = {
        {10, "1000.00"}, {11, "800.00"}, {12, "200.00"}, {13, "150.00"}, {18, "5000.00"}, {19, "4000.00"},
        {20, "1000.00"}, {21, "300.00"}, {22, "700.00"}, {24, "50.00"}, {27, "120.00"}, {29, "900.00"},
        {30, "600.00"}, {31, "300.00"}, {33, "40.00"},
    };
    for (const auto& [n, v] : values)
        annex().T(n, QString::fromLatin1(v));
    annex().TSub(17, 1, QStringLiteral("  wkład  "));
    annex().TSub(17, 2, QStringLiteral("mieszkaniowy "));
    EDeklaracja& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("pit37_joint_pitd.xml")));

    EDeklaracja& a = attached(e);
    EXPECT_EQ(a.cPrzedrostek, QStringLiteral("zd"));
    // The fifth written position is P_17, because P_10 to P_13 come before it.
    EXPECT_EQ(edecltest::positions(a).mid(4, 1), QStringList{QStringLiteral("P_17=wkład mieszkaniowy")});
    // The annex's standalone document uses the "zd" prefix and the PIT/D namespace, and is checked
    // offline against the named schema.
    edecltest::expectAnnexValid(a, QStringLiteral("zd"), kPitD, QStringLiteral("PITD(28)_v1-0E.xsd"));
    // The same annex is also embedded in the return, under Zalaczniki, as Zalacznik_PIT_D in its
    // own namespace.
    const suite::xml::Element inside =
        e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).firstChild(QStringLiteral("Zalacznik_PIT_D"));
    EXPECT_EQ(inside.namespaceUri(), kPitD);
    // No notes are expected, because position 17 has its kind filled in.
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

TEST_F(PitDAnnex, PositionsFollowTheBlocksInUse) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> amounts;
        const char* line1;
        const char* line2;
        QStringList expected;
        bool noteP17;
    };
    // P_29 to P_31 are written as 0.00 in every case, even in an empty annex, so each expected
    // list ends with them.
    const QStringList c0{"P_29=0.00", "P_30=0.00", "P_31=0.00"};
    // In the expected lists, P_13 brings in P_10 to P_12 as zeros. Any amount in P_18 to P_22
    // brings in the whole block with an empty P_17 and raises both notes. The kind alone, trimmed,
    // writes the block with no note. P_26, P_28 and P_35 appear only when they are not zero, in
    // number order.
    const Case cases[] = {
        {"empty", {}, "", "", c0, false},
        {"position 13 alone", {{13, "25.00"}}, "", "",
         QStringList{"P_10=0.00", "P_11=0.00", "P_12=0.00", "P_13=25.00"} + c0, false},
        {"an amount without its kind", {{19, "400.00"}}, "", "",
         QStringList{"P_17=", "P_18=0.00", "P_19=400.00", "P_20=0.00", "P_21=0.00", "P_22=0.00"} + c0, true},
        {"the kind alone, first line only", {}, " remont ", "",
         QStringList{"P_17=remont", "P_18=0.00", "P_19=0.00", "P_20=0.00", "P_21=0.00", "P_22=0.00"} + c0, false},
        {"optional amounts only when not zero", {{26, "10.00"}, {28, "5.00"}, {35, "7.00"}}, "", "",
         QStringList{"P_17=", "P_18=0.00", "P_19=0.00", "P_20=0.00", "P_21=0.00", "P_22=0.00", "P_26=10.00",
                     "P_28=5.00"} + c0 + QStringList{"P_35=7.00"}, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh set, so amounts typed in one case cannot leak into the
        // next.
        z = env.set();
        compose(1);
        for (const auto& [n, v] : c.amounts)
            annex().T(n, QString::fromLatin1(v));
        // Empty lines are typed as well, so each case sets both lines of position 17 explicitly.
        annex().TSub(17, 1, QString::fromUtf8(c.line1));
        annex().TSub(17, 2, QString::fromUtf8(c.line2));
        EDeklaracja& e = build();
        EXPECT_EQ(edecltest::positions(attached(e)), c.expected) << c.what;
        // The model's note, and the one that tells which form's position it is.
        EXPECT_EQ(e.aUwagi.contains(QStringLiteral("Brak wartości w polu P_17")), c.noteP17)
            << c.what << ": " << e.aUwagi.join(u'|').toStdString();
        EXPECT_EQ(e.aUwagi.contains(
                      QStringLiteral("Rodzaj wydatków mieszkaniowych w polu 17 PIT/D wymaga uzupełnienia.")),
                  c.noteP17)
            << c.what << ": " << e.aUwagi.join(u'|').toStdString();
    }
}

TEST_F(PitDAnnex, SubjectsFollowTheSettlementMode) {
    struct Case {
        const char* what;
        int mode, whose, person;
        QStringList roles;
        QString firstPesel;
    };
    // A joint return names both spouses as subjects. A separate return built for person 2 with the
    // spouse's PIT/D names one subject, and Podmiot1 then carries the spouse's PESEL.
    const Case cases[] = {
        {"joint", 2, 1, 1, {"Podmiot1=Podatnik", "Podmiot2=Małżonek"}, "80031512345"},
        {"separately, the spouse's PIT/D", 3, 2, 2, {"Podmiot1=Podatnik"}, "82041512346"},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(c.mode, c.whose);
        EDeklaracja& a = attached(build(c.person));
        EXPECT_EQ(roles(a), c.roles) << c.what;
        // Podmiot1's flattened positions are joined with commas and searched for the PESEL as a
        // substring.
        EXPECT_TRUE(edecltest::flatPositions(a.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))).join(u',').contains(c.firstPesel))
            << c.what;
    }
}

// A joint PIT-36 carries the PIT/D only when the PIT/D goes with PIT-36.
TEST_F(PitDAnnex, JointPit36CarriesItOnlyWhenItGoesWithPit36) {
    for (const int where : {2, 3}) {
        z = env.set();
        edecltest::fillTaxpayer(*z);
        edecltest::fillPerson(z->aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"),
                              QStringLiteral("82041512346"));
        // nSklada 2 is the joint mode here, and the second person's data is filled for it.
        z->nSklada = 2;
        z->lPit36[1] = true;
        z->lPitD = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = where;
        z->StworzFormularze();
        // The PIT-36 must exist before build(1, "PIT36") is asked for person 1's PIT-36 return.
        ASSERT_NE(z->ZnajdzFormularz(1, QStringLiteral("PIT36")), nullptr);
        QStringList prefixes;
        for (const auto& a : build(1, "PIT36").aZalaczniki)
            prefixes << a->cPrzedrostek;
        // The PIT/D is recognised among the carried annexes by its "zd" prefix.
        EXPECT_EQ(prefixes.contains(QStringLiteral("zd")), where == 2) << where;
    }
}

} // namespace
