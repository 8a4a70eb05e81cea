// The PIT-28/A (18) annex inside a 2018 PIT-28 e-declaration (the return's own e-declaration a
// stand-in over the person's PIT-28): golden documents valid offline against the PIT-28/A (18)
// schema written for the tests; the row rules for signs and zeros; the note of an empty kind of
// activity on the return; the class known by its name.
#include "Pit28AFixture.h"

#include "tests/edeclaration/EDeclarationFixture.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaWspolne.h"
#include "returns/pit28a/edeclaration/EDeklaracjaPit28A.h"
#include "suite/xml/Xml.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using pit28atest::Env28A;
using pit28atest::kopia;

const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PIT28A/");
const QString kBrakRodzaju = QStringLiteral("Rodzaj działalności w polu 6 PIT-28/A wymaga uzupełnienia.");

struct Wpis {
    int position, sub;
    const char* text;
};

struct Zalacznik {
    std::unique_ptr<edeclaration::EDeklaracjaWspolne> zeznanie;
    edeclaration::EDeklaracja* annex = nullptr;
};

// Copy 1 with `wpisy` typed, attached as "z28a" to an e-declaration over the taxpayer's PIT-28.
Zalacznik zalacz(engine::FormularzZestawienie& z, const std::vector<Wpis>& wpisy) {
    FormularzDane& a = kopia(z, 1);
    for (const Wpis& w : wpisy)
        testsupport::type(a, w.position, w.text, w.sub);
    Zalacznik out;
    out.zeznanie = std::make_unique<edeclaration::EDeklaracjaWspolne>(z.ZnajdzFormularz(1, QStringLiteral("PIT28")));
    EXPECT_TRUE(out.zeznanie->DodajJakoZalacznik(QStringLiteral("z28a"), &a));
    if (!out.zeznanie->aZalaczniki.empty()) out.annex = out.zeznanie->aZalaczniki.front().get();
    return out;
}

TEST(Pit28AAnnex, GoldenDocuments) {
    struct Case {
        const char* name;
        std::vector<Wpis> wpisy;
        const char* golden;
    };
    const Case cases[] = {
        {"only B.1: its lines joined, no amount",
         {{6, 1, "Handel artykułami spożywczymi"}, {7, 1, "Bolesławiec"}, {7, 2, " ul. Polna 3 "}},
         "2018/pit28a_b1.xml"},
        // Row 1: 100 at 10% (11); −50 at 3,0% (8) counts as 0. Row 2: −20 at 8,5% (14) keeps its
        // sign. Row 3: 5 (16). Row 4: 1500 at 20% (24); −3 at 2,0% (17) counts as 0.
        {"rows: empty lines leave single blanks, signs by row",
         {{6, 1, "a"}, {6, 3, "b"}, {8, 1, "-50"}, {11, 1, "100"}, {14, 1, "-20"}, {16, 1, "5"}, {17, 1, "-3"},
          {24, 1, "1500"}},
         "2018/pit28a_rows.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env28A env;
        auto z = env.set();
        Zalacznik z28a = zalacz(*z, c.wpisy);
        ASSERT_NE(z28a.annex, nullptr);
        EXPECT_TRUE(z28a.zeznanie->aUwagi.isEmpty()) << z28a.zeznanie->aUwagi.join(u'|').toStdString();
        edecltest::expectAnnexValidAt(*z28a.annex, QStringLiteral("z28a"), kNamespace,
                                      edecltest::dataPath(QStringLiteral("2018/PIT28A(18)_v1-0E.xsd")));
        EXPECT_TRUE(edecltest::matchesGolden(z28a.annex->oXMLDocument->save(), QString::fromLatin1(c.golden)));
    }
}

// A row goes out only when one of its amounts is not 0; in rows 1 and 4 only the amounts above
// 0. An empty kind of activity is written empty and noted on the return.
TEST(Pit28AAnnex, RowsAndTheRequiredKind) {
    struct Case {
        const char* name;
        std::vector<Wpis> wpisy;
        QStringList positions, notes;
    };
    const Case cases[] = {
        {"nothing typed", {}, {"P_6="}, {kBrakRodzaju}},
        {"a row of negatives only", {{6, 1, "x"}, {9, 1, "-1"}, {23, 1, "-2"}}, {"P_6=x"}, {}},
        {"rental at 12,5% alone", {{6, 2, "najem"}, {15, 1, "1234.5"}}, {"P_6=najem", "P_15=1234.50"}, {}},
        {"place without kind", {{7, 4, "Lubań"}, {12, 1, "0.01"}}, {"P_6=", "P_7=Lubań", "P_12=0.01"}, {kBrakRodzaju}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env28A env;
        auto z = env.set();
        Zalacznik z28a = zalacz(*z, c.wpisy);
        ASSERT_NE(z28a.annex, nullptr);
        EXPECT_EQ(edecltest::positions(*z28a.annex), c.positions);
        EXPECT_EQ(z28a.zeznanie->aUwagi, c.notes);
    }
}

// A saved set names the annex's class.
TEST(Pit28AAnnex, TheClassIsKnownByItsName) {
    Env28A env;
    std::unique_ptr<engine::EDeklaracja> made = env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPit28A"));
    EXPECT_NE(dynamic_cast<pit28a::EDeklaracjaPit28A*>(edeclaration::modelEDeklaracji(made.get())), nullptr);
}

} // namespace
