// The 2018 PIT/D annex as a 2018 return attaches it (its own document under the prefix "zd"):
// the 2018 header, the positions each block writes, the one note it adds (the kind of expense,
// required and left empty, named by its position), the subjects by settlement mode; against
// golden documents and, where the data is complete, against the PIT/D (27) schema written for
// the tests.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/returns/pitd/PitDFixture.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaWspolne.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pitd/2018/PitD2018.h"

namespace {

using edeclaration::EDeklaracja;
using engine::FormularzDane;

struct PitD2018Annex : ::testing::Test {
    pitdtest::Env env{editions::edition2018(), editions::registerForms2018};
    std::shared_ptr<engine::FormularzZestawienie> z;

    // The PIT/D of the taxpayer with the PIT-37s of the mode, the persons filled in.
    FormularzDane& compose(int mode) {
        z = env.open(mode, {.t37 = true, .s37 = mode != 1}, 1, 3);
        edecltest::fillPeople(*z, mode != 1);
        return pitdtest::pitD(*z);
    }
    // The annex as a return attaches it.
    std::unique_ptr<EDeklaracja> annex() {
        return edecltest::attachedAlone(pitdtest::pitD(*z), QStringLiteral("zd"), namespaceUri());
    }
    static QString namespaceUri() {
        return edecltest::kMf + QString::fromLatin1(pitd::kOpisPitD2018.przestrzen);
    }
};

TEST_F(PitD2018Annex, BlocksSubjectsAndHeaderOf2018) {
    struct Case {
        const char* what;
        int mode;
        std::vector<std::pair<int, const char*>> amounts;
        const char *line1, *line2;
        QStringList positions;
        QStringList roles;
        const char* golden;
        bool valid;
        QStringList notes = {};
    };
    const QStringList c0{"P_29=0.00", "P_30=0.00", "P_31=0.00"};
    const QStringList both{"Podmiot1=Podatnik", "Podmiot2=Małżonek"};
    const QStringList one{"Podmiot1=Podatnik"};
    const Case cases[] = {
        {"joint, every block",
         2,
         {{10, "1000.00"},
          {12, "1000.00"},
          {18, "5000.00"},
          {19, "4000.00"},
          {20, "9000.00"},
          {22, "9000.00"},
          {27, "120.00"},
          {29, "120.00"},
          {31, "120.00"}},
         "  wkład  ",
         "mieszkaniowy ",
         {"P_10=1000.00", "P_11=0.00", "P_12=1000.00", "P_17=wkład mieszkaniowy", "P_18=5000.00",
          "P_19=4000.00", "P_20=9000.00", "P_21=0.00", "P_22=9000.00", "P_27=120.00", "P_29=120.00",
          "P_30=0.00", "P_31=120.00"},
         both,
         "2018/pitd27_joint.xml",
         true},
        {"separately, the spouses' columns",
         3,
         {{10, "1000.00"}, {12, "1000.00"}, {15, "400.00"}, {16, "600.00"}},
         "",
         "",
         QStringList{"P_10=1000.00", "P_11=0.00", "P_12=1000.00", "P_15=400.00", "P_16=600.00"} + c0,
         one,
         "2018/pitd27_separate.xml",
         true},
        {"separately, only 18 filled",
         3,
         {{18, "700.00"}},
         "",
         "",
         QStringList{"P_17=", "P_18=700.00", "P_19=0.00", "P_20=0.00", "P_21=0.00", "P_22=0.00"} + c0,
         one,
         "2018/pitd27_only18.xml",
         false,
         {"Rodzaj wydatków mieszkaniowych w polu 17 PIT/D wymaga uzupełnienia."}},
        {"alone, all zero", 1, {}, "", "", c0, one, "2018/pitd27_zero.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormularzDane& fd = compose(c.mode);
        for (const auto& [n, v] : c.amounts)
            fd.T(n, QString::fromLatin1(v));
        fd.TSub(17, 1, QString::fromUtf8(c.line1));
        fd.TSub(17, 2, QString::fromUtf8(c.line2));
        std::unique_ptr<EDeklaracja> a = annex();
        ASSERT_TRUE(a && a->oXMLDocument);
        EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPitD2018"));
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        EXPECT_EQ(edecltest::subjectRoles(*a), c.roles);
        EXPECT_EQ(a->aUwagi, c.notes);
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
        if (c.valid)
            edecltest::expectAnnexValidAt(*a, a->cPrzedrostek, namespaceUri(),
                                          edecltest::dataPath(QStringLiteral("2018/PITD(27)_v1-0E.xsd")));
    }
}

// A saved 2018 set reads its annex back as the 2018 class, with the 2018 header.
TEST_F(PitD2018Annex, TheProgramCreatesThe2018ClassByItsName) {
    std::unique_ptr<EDeklaracja> a = edeclaration::modelEDeklaracji(
        env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPitD2018")));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->className(), QStringLiteral("EDeklaracjaPitD2018"));
    const auto naglowek = a->nowyNaglowek();
    naglowek->Stworz();
    EXPECT_EQ(naglowek->cWariantFormularza, QStringLiteral("27"));
}

} // namespace
