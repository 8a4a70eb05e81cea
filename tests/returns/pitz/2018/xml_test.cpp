// The 2018 PIT/Z annex element: golden documents valid offline against the PIT/Z (7) schema
// written for the tests; part B and the subject under PIT-36 only; every group whole or not at
// all; the year and the 20 % amount both or neither; the class known by its own name.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitz/2018/edeclaration/EDeklaracjaPitZRok.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>
#include <map>

namespace pitz2018_xml_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;

const QString kNamespace = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/testy/eD/PITZ/");

struct Annex : ::testing::Test, testsupport::ScriptedEnv {
    std::shared_ptr<FormularzZestawienie> z;

    Annex() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
    // The taxpayer's PIT/Z on the return, the values written as they stand.
    FormularzDane& annex(const char* zeznanie, const std::map<int, const char*>& values) {
        z = set();
        z->nSklada = 1;
        z->lPit36[1] = z->lPit36L[1] = true;
        z->StworzFormularze();
        edecltest::fillPeople(*z, false);
        engine::session().oAktywneZestawienie = z;
        FormularzDane* f = z->DodajFormularz(1, QStringLiteral("PITZ"), QString::fromLatin1(zeznanie));
        EXPECT_NE(f, nullptr);
        for (const auto& [n, v] : values)
            f->T(n, QString::fromLatin1(v));
        return *f;
    }
};

// Figures by hand. PIT-36, part B: 10 = 100000 − 40000, 11 = 30000 − 10000, 12 = 40000,
// 16 = 30000, 18 to 22 = 100000, 30000, 40000, 0, 30000. PIT-36L, part C: loss 0 less the 20 %
// amount 6000 gives 30 = 6000, 31 = 30000 + 6000, 32 to 35 = 50000, 20000, 36000, 0.
TEST_F(Annex, GoldenDocumentsOfBothReturns) {
    const struct {
        const char* name;
        const char* zeznanie;
        std::map<int, const char*> values;
        std::vector<int> typed; // computed after each, in turn
        int parameter;
        const char* prefix;
        const char* golden;
    } cases[] = {
        {"PIT-36 in the year of the exemption", "PIT36",
         {{6, "100000"}, {7, "30000"}, {8, "70000"}, {14, "40000"}, {15, "10000"}}, {14, 15}, 1, "z36",
         "2018/pitz36.xml"},
        {"PIT-36L adding back", "PIT36L",
         {{23, "50000"}, {24, "20000"}, {25, "30000"}, {27, "2015"}, {28, "6000"}}, {28}, 2, "z36l",
         "2018/pitz36l.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = annex(c.zeznanie, c.values);
        for (int n : c.typed)
            f.Oblicz(n);
        std::unique_ptr<edeclaration::EDeklaracja> a = edecltest::annexBuilt(f, c.parameter, QString::fromLatin1(c.prefix));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->aUwagi.isEmpty()) << a->aUwagi.join(u'|').toStdString();
        edecltest::expectAnnexValidAt(*a, a->cPrzedrostek, kNamespace,
                                      edecltest::dataPath(QStringLiteral("2018/PITZ(7)_v1-0E.xsd")));
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
    }
}

TEST_F(Annex, WhatEachReturnTakes) {
    const struct {
        const char* name;
        const char* zeznanie;
        std::map<int, const char*> values;
        int parameter;
        QStringList positions;
        bool subject;
    } cases[] = {
        {"PIT-36L: no part B, no subject; a group with one value writes its zeros", "PIT36L",
         {{6, "100"}, {23, "10"}}, 2, {"P_23=10.00", "P_24=0.00", "P_25=0.00", "P_26=0.00"}, false},
        {"PIT-36: part B's group whole", "PIT36", {{10, "5"}}, 1,
         {"P_10=5.00", "P_11=0.00", "P_12=0.00", "P_13=0.00"}, true},
        {"year 0 and 20 % amount 0: neither", "PIT36L", {{29, "1"}}, 2, {"P_29=1.00", "P_30=0.00"}, false},
        {"year 2015 and 20 % amount 0: both", "PIT36L", {{27, "2015"}}, 2, {"P_27=2015", "P_28=0.00"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormularzDane& f = annex(c.zeznanie, c.values);
        const edecltest::AnnexAlone a = edecltest::annexAlone(f, c.parameter);
        EXPECT_EQ(a.positions, c.positions);
        EXPECT_EQ(a.subject, c.subject);
        EXPECT_FALSE(a.role);
    }
}

// A saved set names the annex's class; the 2018 class is its own.
TEST_F(Annex, TheClassOfTheYearIsKnownByItsOwnName) {
    std::unique_ptr<engine::EDeklaracja> made = registry.createEDeclaration(QStringLiteral("EDeklaracjaPitZ2018"));
    auto* a = dynamic_cast<pitz::EDeklaracjaPitZ2018*>(edeclaration::modelEDeklaracji(made.get()));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(registry.createEDeclaration(QStringLiteral("EDeklaracjaPitZ")), nullptr)
        << "Tx2018 registers no 2019 annex";
}

} // namespace pitz2018_xml_test
