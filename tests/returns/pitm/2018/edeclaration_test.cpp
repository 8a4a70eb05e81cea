// The 2018 PIT/M annex as the 2018 program writes it for PIT-36 ("zm"): golden documents as the
// computation leaves the annex, valid offline against the form's schema (the same form (7) as
// for 2019), B.2's sums and halves in position order, the subject without a role, and the 2018
// rules for e-declarations: no rounding message, no notes.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace {

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

const QString kPitMNs = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITM/");

struct AnnexEnv : testsupport::ScriptedEnv {
    AnnexEnv() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

struct PitM2018Annex : ::testing::Test {
    AnnexEnv env;
    std::shared_ptr<FormularzZestawienie> z;

    // The taxpayer alone with PIT-36 and PIT/M, the open set.
    FormularzDane& compose(bool ekspert = false) {
        z = env.set();
        z->nSklada = 1;
        z->lTrybEksperta = ekspert;
        edecltest::fillTaxpayer(*z);
        z->lPit36[1] = true;
        z->lPitM[1] = true;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return *z->ZnajdzFormularz(1, QStringLiteral("PITM"));
    }
    // The annex as PIT-36 attaches it, built from its form data; valid against the schema.
    std::unique_ptr<EDeklaracja> annex(FormularzDane& fd) {
        fd.Oblicz();
        auto a = edeclaration::modelEDeklaracji(fd.StworzEDeklaracje());
        EXPECT_TRUE(a);
        if (!a) return a;
        a->cPrzedrostek = QStringLiteral("zm");
        a->Stworz();
        a->StworzXML();
        edecltest::expectAnnexValid(*a, QStringLiteral("zm"), kPitMNs, QStringLiteral("PITM(7)_v3-0E.xsd"));
        return a;
    }
};

TEST_F(PitM2018Annex, GoldenDocuments) {
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> amounts;
        const char* golden;
    } cases[] = {
        {"all amounts zero", {}, "pitm_2018_zeros.xml"},
        {"costs alone in B.1's rental row", {{10, "500.00"}}, "pitm_2018_costs.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormularzDane& fd = compose();
        for (const auto& [n, v] : c.amounts)
            testsupport::type(fd, n, v);
        auto a = annex(fd);
        ASSERT_TRUE(a);
        EXPECT_TRUE(edecltest::matchesGolden(a->oXMLDocument->save(), QString::fromLatin1(c.golden)));
        const suite::xml::Element podmiot = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
        ASSERT_TRUE(podmiot);
        EXPECT_FALSE(podmiot.hasAttribute(QStringLiteral("rola")));
    }
}

// In expert mode an advance total typed with groszy goes out whole, without the message 2019
// shows, and the annex holds no notes.
TEST_F(PitM2018Annex, AnAdvanceTotalWithGroszyGoesOutWholeWithoutMessage) {
    FormularzDane& fd = compose(true);
    testsupport::type(fd, 49, "100.40");
    ASSERT_EQ(fd.Pole(49), QStringLiteral("100.40"));
    env.dialogs->shown.clear();
    auto a = annex(fd);
    ASSERT_TRUE(a);
    EXPECT_EQ(edecltest::positions(*a), (QStringList{"P_46=0.00", "P_48=0.00", "P_49=100", "P_50=0.00", "P_51=0.00",
                                                     "P_52=0.00", "P_53=0.00"}));
    EXPECT_TRUE(env.dialogs->shown.empty());
    EXPECT_TRUE(a->aUwagi.isEmpty());
}

} // namespace
