// The 2018 PIT/MIT annex inside a 2018 return document (a small stand-in body attaching copy 1
// as PIT-36 and PIT-36L do): every copy's assets in copy and asset order, the asset's positions
// by its data, the subject under PIT-36 only and without a role, a note for an asset without its
// required name (the only note);
// valid offline against the PITMIT (1) schemas written for the tests, and read back by class.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaWspolne.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

namespace {

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

// A return body that only attaches the person's PIT/MIT copy 1 as its annex.
class ZeznanieZMit : public edeclaration::EDeklaracjaWspolne {
  public:
    ZeznanieZMit(FormularzDane* zeznanie, FormularzDane* mit, QString przedrostek, int parametr)
        : EDeklaracjaWspolne(zeznanie), mit_(mit), przedrostek_(std::move(przedrostek)), parametr_(parametr) {}
    QString className() const override { return QStringLiteral("ZeznanieZMit"); }
    EDeklaracja& Stworz() override {
        DodajJakoZalacznik(przedrostek_, mit_, parametr_);
        return EDeklaracja::Stworz();
    }

  private:
    FormularzDane* mit_;
    QString przedrostek_;
    int parametr_;
};

struct MitAnnexEnv : testsupport::ScriptedEnv {
    MitAnnexEnv() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// An asset's positions typed into a copy: (position, text).
using Srodek = std::vector<std::pair<int, const char*>>;

struct PitMIT2018Annex : ::testing::Test {
    MitAnnexEnv env;
    std::shared_ptr<FormularzZestawienie> z;

    // The taxpayer (NIP 5250000007) with PIT-36 and PIT-36L and `kopie` copies on return
    // `zeznanie`, each copy its assets by number.
    void compose(const QString& zeznanie, const std::vector<std::map<int, Srodek>>& kopie) {
        z = env.set();
        z->nSklada = 1;
        edecltest::fillTaxpayer(*z);
        z->aDaneOsobowe[1][14] = QStringLiteral("0");
        z->aDaneOsobowe[1][1] = QStringLiteral("5250000007");
        z->lPit36[1] = true;
        z->lPit36L[1] = true;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        for (const auto& srodki : kopie) {
            FormularzDane* k = z->DodajFormularz(1, QStringLiteral("PITMIT"), zeznanie);
            ASSERT_NE(k, nullptr);
            for (const auto& [nr, pozycje] : srodki)
                for (const auto& [n, v] : pozycje)
                    k->TSub(n, nr, QString::fromUtf8(v));
        }
    }
    // The annex as the return attaches it: copy 1 under "zmt36" (1) or "zmt36l" (2).
    EDeklaracja& build(ZeznanieZMit*& glowna, const QString& zeznanie) {
        const bool pit36 = zeznanie == QLatin1String("PIT36");
        glowna_ = std::make_unique<ZeznanieZMit>(z->ZnajdzFormularz(1, zeznanie),
                                                 z->ZnajdzFormularz(1, QStringLiteral("PITMIT"), 1, zeznanie),
                                                 pit36 ? QStringLiteral("zmt36") : QStringLiteral("zmt36l"), pit36 ? 1 : 2);
        glowna = glowna_.get();
        glowna_->Stworz();
        EXPECT_EQ(glowna_->aZalaczniki.size(), 1u);
        return *glowna_->aZalaczniki.front();
    }
    // The annex's own document against the tests' schema of its return, offline.
    static void expectValid(EDeklaracja& a, const QString& zeznanie) {
        const bool pit36 = zeznanie == QLatin1String("PIT36");
        const QString prefix = pit36 ? QStringLiteral("zmt36") : QStringLiteral("zmt36l");
        const QString ns = edecltest::kMf + (pit36 ? QStringLiteral("2018/11/30/eD/PITMIT36/")
                                                   : QStringLiteral("2018/11/30/eD/PITMIT36L/"));
        suite::xml::Element own = a.oXMLDocument->documentElement();
        own.setAttribute(QStringLiteral("xmlns:") + prefix, ns);
        own.setAttribute(QStringLiteral("xmlns:etd"), edecltest::kMf + QStringLiteral("2018/08/24/eD/DefinicjeTypy/"));
        suite::xml::resetRefusedUrls();
        suite::xml::useCatalog(edeclaration::KatalogSchematow() + QStringLiteral("/catalog.xml"));
        QStringList errors;
        const QString schema = pit36 ? QStringLiteral("2018/PITMIT36(1)_v1-0E.xsd") : QStringLiteral("2018/PITMIT36L(1)_v1-0E.xsd");
        EXPECT_TRUE(a.oXMLDocument->validate(edecltest::dataPath(schema), &errors)) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
    }

    std::unique_ptr<ZeznanieZMit> glowna_;
};

// Copy 1 with assets 1 and 3, copy 2 with asset 2: three containers in that order.
TEST_F(PitMIT2018Annex, EveryCopysAssetsUnderPit36) {
    compose(QStringLiteral("PIT36"),
            {{{1, {{9, "Ciągnik rolniczy"}, {10, "120000"}, {13, "1000"}}},
              {3, {{9, "Przyczepa"}, {10, "30000"}, {11, "1"}, {12, "35000"}, {24, "500"}}}},
             {{2, {{9, "Kombajn zbożowy"}, {10, "250000"}, {18, "2000"}}}}});
    ZeznanieZMit* glowna = nullptr;
    EDeklaracja& a = build(glowna, QStringLiteral("PIT36"));
    EXPECT_EQ(a.cPrzedrostek, QStringLiteral("zmt36"));
    expectValid(a, QStringLiteral("PIT36"));
    EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QStringLiteral("2018/pitmit36.xml")));
    const suite::xml::Element podmiot = a.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    ASSERT_TRUE(podmiot);
    EXPECT_FALSE(podmiot.hasAttribute(QStringLiteral("rola")));
}

// What one asset holds decides what its container holds, or whether there is one.
TEST_F(PitMIT2018Annex, AnAssetsPositionsByItsData) {
    const struct {
        const char* what;
        Srodek srodek;
        QStringList expected;
        QStringList notes = {};
    } cases[] = {
        // Asset 2 of copy 1: block B.2 of the page.
        {"only a revenue month",
         {{17, "700"}},
         {"P_B{P_B9=,P_B17=700}"},
         {"PIT/MIT nr 1: nazwa środka trwałego w polu 9 części B.2 wymaga uzupełnienia."}},
        {"mark not 1 with a changed value", {{9, "Ciągnik"}, {11, "0"}, {12, "5000"}}, {"P_B{P_B9=Ciągnik}"}},
        {"revenue of 0 and below",
         {{9, "Ciągnik"}, {13, "-100"}, {14, "0"}, {15, "10"}},
         {"P_B{P_B9=Ciągnik,P_B15=10}"}},
        {"a mark 0 alone", {{11, "0"}}, {}},
        {"a changed value without its mark", {{12, "5000"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        compose(QStringLiteral("PIT36L"), {{{2, c.srodek}}});
        env.dialogs->shown.clear();
        ZeznanieZMit* glowna = nullptr;
        EDeklaracja& a = build(glowna, QStringLiteral("PIT36L"));
        EXPECT_EQ(edecltest::positions(a), c.expected);
        EXPECT_FALSE(a.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))) << "no subject under PIT-36L";
        EXPECT_EQ(glowna->aUwagi, c.notes);
        EXPECT_TRUE(env.dialogs->shown.empty());
    }
}

// Each nameless asset is named by its copy and block: copy 2's asset 4 stands in block B.4 of
// copy 2; a named asset adds nothing.
TEST_F(PitMIT2018Annex, ANamelessAssetIsNamedByCopyAndBlock) {
    compose(QStringLiteral("PIT36L"), {{{1, {{9, "Ciągnik"}, {10, "1000"}}}}, {{4, {{10, "2000"}}}}});
    ZeznanieZMit* glowna = nullptr;
    EDeklaracja& a = build(glowna, QStringLiteral("PIT36L"));
    EXPECT_EQ(edecltest::positions(a),
              (QStringList{"P_B{P_B9=Ciągnik,P_B10=1000}", "P_B{P_B9=,P_B10=2000}"}));
    EXPECT_EQ(glowna->aUwagi,
              QStringList{"PIT/MIT nr 2: nazwa środka trwałego w polu 9 części B.4 wymaga uzupełnienia."});
}

// The annex under PIT-36L validates; a stored set reads it back in its own class.
TEST_F(PitMIT2018Annex, UnderPit36LValidAndReadBack) {
    compose(QStringLiteral("PIT36L"), {{{4, {{9, "Kombajn zbożowy"}, {10, "250000"}, {11, "1"}, {12, "1"}}}}});
    ZeznanieZMit* glowna = nullptr;
    EDeklaracja& a = build(glowna, QStringLiteral("PIT36L"));
    EXPECT_EQ(edecltest::positions(a), (QStringList{"P_B{P_B9=Kombajn zbożowy,P_B10=250000,P_B11=1,P_B12=1}"}));
    expectValid(a, QStringLiteral("PIT36L"));
    auto back = env.registry.createEDeclaration(a.className());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->className(), QStringLiteral("EDeklaracjaPitMIT2018"));
}

} // namespace
