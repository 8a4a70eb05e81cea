// The ORD-ZU annex in a PIT-37 correction with the real PIT/O, on the forms as the program
// registers them: the header, the one text of the nine lines, the annex left out without text,
// its place as the last annex, and its own document against its schema.
#include "returns/ordzu/edeclaration/EDeklaracjaOrdZU.h"
#include "editions/2019/forms/Forms2019.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/GuiEnvironment.h"

#include <optional>

using edeclaration::EDeklaracja;
using engine::FormularzDane;

namespace {

// The namespace the ORD-ZU annex element and its own document must carry.
const QString kNs = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/");

struct ProgramForms : testsupport::ScriptedEnv {
    ProgramForms() {
        // The 2019 forms are registered before start, so the set sees them as the program does.
        editions::registerForms2019(registry);
        start();
    }
};

struct OrdZuAnnex : ::testing::Test {
    ProgramForms env;
    std::unique_ptr<engine::FormularzZestawienie> z;

    // The taxpayer's PIT-37 with its PIT/O, marked as a correction; its ORD-ZU holding `linie`.
    EDeklaracja& zbuduj(const QStringList& linie) {
        // Each call makes a fresh set, replacing the one from the call before.
        z = env.set();
        edecltest::fillTaxpayer(*z);
        z->lPit37[1] = true;
        // One PIT/O is attached to the taxpayer's PIT-37.
        z->nPit37PitO[1] = 1;
        z->StworzFormularze();
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
        edecltest::fillReturn(*f, false);
        // With an amount in position 11 the PIT/O carries data, so it is sent as the first annex.
        z->ZnajdzFormularz(1, QStringLiteral("PITO"))->T(11, QStringLiteral("120.00"));
        f->T(10, QStringLiteral("2"));
        // Position 10 set to 2 marks the correction, and computing it attaches the ORD-ZU.
        f->Oblicz(10);
        FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT37"));
        EXPECT_NE(o, nullptr) << "the correction attaches ORD-ZU";
        // The lines go into position 13's sub-fields from 1; when no ORD-ZU was attached, nothing
        // is written.
        for (int i = 0; o && i < linie.size(); ++i)
            o->TSub(13, i + 1, linie[i]);
        z->StworzEDeklaracje(f);
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    static std::optional<suite::xml::Element> ordzu(const EDeklaracja& e) {
        // Only the direct children of Zalaczniki are searched, and the first one named
        // Zalacznik_ORD-ZU is returned.
        const QList<suite::xml::Element> zal = e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children();
        for (const suite::xml::Element& a : zal)
            if (a.localName() == QLatin1String("Zalacznik_ORD-ZU")) return a;
        return std::nullopt;
    }
};

TEST_F(OrdZuAnnex, NineLinesGoOutAsOneTextOrNotAtAll) {
    struct Case {
        const char* nazwa;
        QStringList linie;
        std::optional<QString> p13;
    };
    // Lines are trimmed, blank ones dropped and the rest joined with single spaces; line breaks
    // inside a line become spaces too.
    const Case cases[] = {
        {"lines trimmed and blanks skipped", {"  a  ", "", "b"}, QStringLiteral("a b")},
        {"a line feed at the end is removed", {"Korekta\n", "kosztów."}, QStringLiteral("Korekta kosztów.")},
        {"a line break inside a line parts words", {"pierwsza\r\ndruga"}, QStringLiteral("pierwsza druga")},
        {"one line anywhere attaches the whole", {"", "", "", "", "", "", "", "", "ostatnia"}, QStringLiteral("ostatnia")},
        {"nine blank lines attach nothing", {" ", "", "   ", "", "", "", "", "", " "}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        EDeklaracja& e = zbuduj(c.linie);
        const std::optional<suite::xml::Element> a = ordzu(e);
        ASSERT_EQ(a.has_value(), c.p13.has_value());
        if (!a) {
            // Without text the annex is also absent from the attached declarations, none of which
            // may have the prefix zzu.
            for (const auto& z : e.aZalaczniki)
                EXPECT_NE(z->cPrzedrostek, QStringLiteral("zzu"));
            continue;
        }
        // The nine lines become one P_13 value and no other position.
        EXPECT_EQ(edecltest::flatPositions(a->firstChild(QStringLiteral("PozycjeSzczegolowe"))),
                  QStringList{QStringLiteral("P_13=") + *c.p13});
    }
}

TEST_F(OrdZuAnnex, HeaderPlaceAndOwnDocument) {
    EDeklaracja& e = zbuduj({"Korekta kosztów", "", "uzyskania przychodu."});
    // PIT/O and ORD-ZU, in that order.
    ASSERT_EQ(e.aZalaczniki.size(), 2u);
    EXPECT_EQ(e.aZalaczniki.back()->cPrzedrostek, QStringLiteral("zzu"));
    const QList<suite::xml::Element> zal = e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children();
    ASSERT_FALSE(zal.isEmpty());
    EXPECT_EQ(zal.back().localName(), QStringLiteral("Zalacznik_ORD-ZU")) << "the last annex";
    EXPECT_EQ(zal.back().namespaceUri(), kNs);

    const suite::xml::Element naglowek = zal.back().firstChild(QStringLiteral("Naglowek"));
    const suite::xml::Element kod = naglowek.firstChild(QStringLiteral("KodFormularza"));
    EXPECT_EQ(kod.text(), QStringLiteral("ORD-ZU"));
    // Exactly two attributes, so nothing beyond the system code and schema version is written.
    EXPECT_EQ(kod.attributes().size(), 2);
    EXPECT_EQ(kod.attribute(QStringLiteral("kodSystemowy")), QStringLiteral("ORD-ZU (3)"));
    EXPECT_EQ(kod.attribute(QStringLiteral("wersjaSchemy")), QStringLiteral("2-0E"));
    EXPECT_EQ(naglowek.firstChild(QStringLiteral("WariantFormularza")).text(), QStringLiteral("3"));
    QStringList dzieci;
    for (const suite::xml::Element& d : zal.back().children())
        dzieci << d.localName();
    // No subject element is written, only the header and the positions.
    EXPECT_EQ(dzieci, (QStringList{"Naglowek", "PozycjeSzczegolowe"})) << "no subject";

    EDeklaracja& a = *e.aZalaczniki.back();
    edecltest::expectAnnexValid(a, QStringLiteral("zzu"), kNs, QStringLiteral("ORDZU(3)_v2-0E.xsd"));
    EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QStringLiteral("ordzu.xml")));
    QString komunikat;
    // The whole declaration, annexes included, must pass its schema; komunikat gets the message if
    // it does not.
    EXPECT_TRUE(e.SprawdzSchemat(true, &komunikat)) << komunikat.toStdString();
}

} // namespace
