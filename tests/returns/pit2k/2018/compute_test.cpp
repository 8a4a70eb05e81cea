// The 2018 PIT-2K as registerForms2018 ships it: the kind ticked by default and the years held
// inside the relief's limits, part A.1 holding the PIT/D's filer; and its annex as a 2018 return
// attaches it, against golden documents and the carried PIT-2K (8) schema.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/returns/pitd/PitDFixture.h"
#include "tests/support/MainReturnTests.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaWspolne.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace {

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using pitdtest::pit2K;
using testsupport::Entry;
using testsupport::type;

struct Env2018 : pitdtest::Env {
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
    std::shared_ptr<engine::FormularzZestawienie> open(int mode, int kogo = 1) {
        return Env::open(mode, {.t37 = true, .s37 = mode != 1}, kogo, 3, true);
    }
};

// The entries typed one by one, each followed by the computation.
TEST(Pit2K2018Compute, KindAndYearsAreHeldInsideTheRelief) {
    struct Pole {
        int pozycja;
        const char* tekst;
        int sub = 1;
    };
    struct Case {
        const char* name;
        std::vector<Entry> wpisane;
        std::vector<Pole> oczekiwane;
    };
    const Case cases[] = {
        {"no kind ticked", {}, {{9, "1", 1}, {12, ""}, {13, ""}, {14, ""}}},
        {"kind 3 ticked stays alone", {{9, "1", 3}, {9, "0", 1}}, {{9, "0", 1}, {9, "1", 3}}},
        {"start 1985", {{12, "1985"}}, {{12, "1990"}, {13, ""}}},
        {"start 2003, end 2001", {{12, "2003"}, {13, "2001"}}, {{12, "2003"}, {13, "2003"}}},
        // The end stays empty while the investment goes on.
        {"start 1995, no end", {{12, "1995"}}, {{12, "1995"}, {13, ""}}},
        {"end 1999", {{13, "1999"}}, {{13, "2002"}}},
        {"loan year 2001", {{14, "2001"}}, {{14, "2002"}}},
        {"loan year 2007", {{14, "2007"}}, {{14, "2006"}}},
        {"loan year 2004", {{14, "2004"}}, {{14, "2004"}}},
        {"no loan year", {{15, "100000.00"}}, {{14, ""}, {15, "100000.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.open(1);
        FormularzDane& fd = pit2K(*z);
        for (const Entry& e : c.wpisane)
            type(fd, e.position, e.value, e.sub);
        fd.Oblicz();
        for (const Pole& p : c.oczekiwane)
            EXPECT_EQ(fd.Pole(p.pozycja, p.sub), QString::fromLatin1(p.tekst)) << p.pozycja << "/" << p.sub;
    }
}

// A.1 holds the PIT/D's filer and the representative kept with that person, A.2 the other one.
TEST(Pit2K2018Compute, PartA1HoldsTheFiler) {
    for (int kogo : {1, 2}) {
        SCOPED_TRACE(kogo);
        Env2018 env;
        auto z = env.open(3, kogo);
        z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
        z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
        z->aDaneOsobowe[kogo][26] = QStringLiteral("Jan Nowak");
        FormularzDane& fd = pit2K(*z);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(3), kogo == 1 ? QStringLiteral("Kowalski") : QStringLiteral("Kowalska"));
        EXPECT_EQ(fd.Pole(6), kogo == 1 ? QStringLiteral("Kowalska") : QStringLiteral("Kowalski"));
        EXPECT_EQ(fd.Pole(16), QStringLiteral("Jan Nowak"));
    }
}

const QString kPit2K = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PIT2K/");

// The annex as a return attaches it, after the statement is computed: its own document under
// "z2k". An empty statement gets kind 1, zero amounts and an empty loan year, which the year type
// refuses: a note names its position; a filled one validates without notes.
TEST(Pit2K2018Annex, EmptyAndFilledStatements) {
    struct Case {
        const char* what;
        int mode;
        std::vector<Entry> wpisane;
        QStringList positions, roles;
        const char* golden;
        bool valid;
        QStringList notes = {};
    };
    const Case cases[] = {
        {"alone, empty",
         1,
         {},
         {"P_9=1", "P_10=0.00", "P_11=0.00", "P_14=", "P_15=0.00"},
         {"Podmiot1=Podatnik"},
         "2018/pit2k8_empty.xml",
         false,
         {"Rok udzielenia kredytu mieszkaniowego w polu 14 PIT-2K wymaga uzupełnienia."}},
        {"joint, filled",
         2,
         {{9, "1", 3},
          {9, "0", 1},
          {10, "150000.00"},
          {11, "120000.50"},
          {12, "2003"},
          {13, "2005"},
          {14, "2004"},
          {15, "200000.00"}},
         {"P_9=3", "P_10=150000.00", "P_11=120000.50", "P_12=2003", "P_13=2005", "P_14=2004",
          "P_15=200000.00"},
         {"Podmiot1=Podatnik", "Podmiot2=Małżonek"},
         "2018/pit2k8_joint.xml",
         true},
        {"separately",
         3,
         {{14, "2006"}},
         {"P_9=1", "P_10=0.00", "P_11=0.00", "P_14=2006", "P_15=0.00"},
         {"Podmiot1=Podatnik"},
         "2018/pit2k8_separate.xml",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env2018 env;
        auto z = env.open(c.mode);
        edecltest::fillPeople(*z, c.mode != 1);
        FormularzDane& fd = pit2K(*z);
        fd.Oblicz(); // as opening it does, taking the persons from the set
        for (const Entry& e : c.wpisane)
            type(fd, e.position, e.value, e.sub);
        fd.Oblicz();
        std::unique_ptr<EDeklaracja> a = edecltest::attachedAlone(fd, QStringLiteral("z2k"), kPit2K);
        ASSERT_TRUE(a && a->oXMLDocument);
        EXPECT_EQ(edecltest::positions(*a), c.positions);
        EXPECT_EQ(edecltest::subjectRoles(*a), c.roles);
        EXPECT_EQ(a->aUwagi, c.notes);
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
        if (c.valid)
            edecltest::expectAnnexValid(*a, a->cPrzedrostek, kPit2K, QStringLiteral("PIT2K(8)_v3-0E.xsd"));
    }
}

} // namespace
