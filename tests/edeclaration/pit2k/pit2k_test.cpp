// The PIT-2K annex e-declaration: inside the PIT-37 document right after its PIT/D against a
// golden document, the annex's own document against its schema offline, an empty credit year,
// its subjects by settlement mode, and which return carries it.
#include "../HousingAnnexFixture.h"

using edeclaration::EDeklaracja;
using engine::FormularzDane;

namespace {

const QString kPit2K = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/");

struct Pit2KAnnex : edecltest::HousingAnnexTest {
    // Each person's PIT-37, the PIT/D of `whose` on return `where` (3 PIT-37, 2 PIT-36), and
    // PIT-2K when asked, holding the statement of the example.
    void compose(int mode, int whose = 1, int where = 3, bool pit2k = true) {
        composeHousing(mode, whose, where, pit2k);
        z->ZnajdzFormularz(1, QStringLiteral("PITD"))->T(10, QStringLiteral("1000.00"));
        if (FormularzDane* s = statement()) {
            s->TSub(9, 3, QStringLiteral("1"));
            s->T(10, QStringLiteral("12345.67"));
            s->T(12, QStringLiteral("2004"));
            s->T(14, QStringLiteral("2003"));
        }
    }
    FormularzDane* statement() { return z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K")); }

    static EDeklaracja* annex(EDeklaracja& e) {
        for (const auto& a : e.aZalaczniki)
            if (a->cPrzedrostek == QLatin1String("z2k")) return a.get();
        return nullptr;
    }
};

TEST_F(Pit2KAnnex, JointReturnCarriesItAfterPitDAsGoldenAndItValidates) {
    compose(2);
    EDeklaracja& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("pit37_joint_pit2k.xml")));
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zd", "z2k"}));

    EDeklaracja* a = annex(e);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(edecltest::positions(*a),
              (QStringList{"P_9=3", "P_10=12345.67", "P_11=0.00", "P_12=2004", "P_14=2003", "P_15=0.00"}));
    EXPECT_EQ(roles(*a), (QStringList{"Podmiot1=Podatnik", "Podmiot2=Małżonek"}));
    EXPECT_EQ(a->oXMLDeklaracja.firstChild(QStringLiteral("Pouczenie")).text(),
              QStringLiteral(
                  "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie "
                  "grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."));
    edecltest::expectAnnexValid(*a, QStringLiteral("z2k"), kPit2K, QStringLiteral("PIT2K(8)_v3-0E.xsd"));
    const QList<suite::xml::Element> inside =
        e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children();
    ASSERT_EQ(inside.size(), 2);
    EXPECT_EQ(inside[1].localName(), QStringLiteral("Zalacznik_PIT-2K"));
    EXPECT_EQ(inside[1].namespaceUri(), kPit2K);
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

// An empty credit year is no year 0: the required position stays empty and the user is told,
// by the model's note and by one naming the form's position.
TEST_F(Pit2KAnnex, AnEmptyCreditYearIsLeftEmptyWithANote) {
    compose(1);
    statement()->T(14, QString());
    EDeklaracja& e = build();
    ASSERT_NE(annex(e), nullptr);
    EXPECT_TRUE(edecltest::positions(*annex(e)).contains(QStringLiteral("P_14=")));
    EXPECT_EQ(e.aUwagi,
              (QStringList{"Brak wartości w polu P_14",
                           "Rok udzielenia kredytu mieszkaniowego w polu 14 PIT-2K wymaga uzupełnienia."}));
}

TEST_F(Pit2KAnnex, SubjectsAreThePitDFilerAndOnlyJointlyTheOther) {
    struct Case {
        const char* what;
        int mode, whose;
        QStringList roles;
        const char* firstPesel;
    };
    const Case cases[] = {
        {"alone", 1, 1, {"Podmiot1=Podatnik"}, "80031512345"},
        {"separately, the spouse's PIT/D", 3, 2, {"Podmiot1=Podatnik"}, "82041512346"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        z = env.set();
        compose(c.mode, c.whose);
        EDeklaracja* a = annex(build(c.whose));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(roles(*a), c.roles);
        EXPECT_TRUE(edecltest::flatPositions(a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1")))
                        .join(u',')
                        .contains(QString::fromLatin1(c.firstPesel)));
    }
}

// PIT-2K goes wherever its PIT/D goes, and nowhere without it.
TEST_F(Pit2KAnnex, ItGoesOnlyWithThePitD) {
    struct Case {
        const char* what;
        int mode, whose, where;
        bool pit2k;
        int person;
        const char* form;
        QStringList prefixes;
    };
    const Case cases[] = {
        {"PIT/D on PIT-36, PIT-37 carries neither", 1, 1, 2, true, 1, "PIT37", {}},
        {"separately, the other spouse's return", 3, 2, 3, true, 1, "PIT37", {}},
        {"no PIT-2K in the set", 1, 1, 3, false, 1, "PIT37", {"zd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        z = env.set();
        compose(c.mode, c.whose, c.where, c.pit2k);
        EXPECT_EQ(edecltest::annexPrefixes(build(c.person, c.form)), c.prefixes);
    }

    z = env.set();
    edecltest::fillTaxpayer(*z);
    z->nSklada = 1;
    z->lPit36[1] = true;
    z->lPitD = z->lPit2K = true;
    z->nPitDKogo = 1;
    z->nPitDGdzie = 2;
    z->StworzFormularze();
    const QStringList pit36 = edecltest::annexPrefixes(build(1, "PIT36"));
    const qsizetype zd = pit36.indexOf(QStringLiteral("zd"));
    ASSERT_GE(zd, 0);
    EXPECT_EQ(pit36.value(zd + 1), QStringLiteral("z2k")) << "PIT-36 carries it right after PIT/D";
}

} // namespace
