// A return body under the 2018 edition: whose data its subjects carry, and the whole document
// of a small body with subjects, positions, statement first and an annex.
#include "EDeclarationFixture.h"

#include "editions/2018/Edition2018.h"

using edeclaration::EDeklaracjaWspolne;
using engine::FormularzZestawienie;
using suite::xml::Element;

namespace {

// A return body with subjects as its arguments ask, positions 1 to 3 and one statement.
class Demo : public EDeklaracjaWspolne {
  public:
    // spouseAlways is stored and later passed as the last argument to StworzPodmioty in Stworz.
    Demo(engine::FormularzDane* fd, bool spouseAlways = false) : EDeklaracjaWspolne(fd), always_(spouseAlways) {}
    QString className() const override { return QStringLiteral("Demo"); }
    // Fills the header (PIT-28, variant 21, schema version 1-0E), builds the subjects and
    // positions 1 to 3, and sets the statement and two instructions. Only then does it run the
    // base Stworz.
    EDeklaracja& Stworz() override {
        oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowek>();
        oNaglowek->oKodFormularza = std::make_unique<edeclaration::EDeklaracjaNaglowekKodFormularza>();
        oNaglowek->oKodFormularza->Stworz(QStringLiteral("PIT-28"), QStringLiteral("PIT-28 (21)"), {}, {},
                                          QStringLiteral("1-0E"));
        oNaglowek->cWariantFormularza = QStringLiteral("21");
        StworzPodmioty({}, {}, true, {}, {}, always_);
        // Positions 1 and 2 are written with groszy; position 3 is a required whole amount.
        DodajKwoty2(1, 2);
        DodajKwotyC(3, std::nullopt, true);
        lNajpierwOswiadczeniePotemPouczenie = true;
        cOswiadczenie = QStringLiteral("Oświadczam, że dane są zgodne z prawdą.");
        cPouczenia = QStringList{QStringLiteral("Pouczenie pierwsze."), QStringLiteral("Pouczenie drugie.")};
        return EDeklaracja::Stworz();
    }
    Element StworzXML(Element oRodzic = {}) override {
        // The base builds the document first, and the namespace attributes are then set on the
        // returned root.
        Element root = EDeklaracja::StworzXML(oRodzic);
        root.setAttribute(QStringLiteral("xmlns"), QStringLiteral("http://crd.gov.pl/wzor/demo/"));
        root.setAttribute(QStringLiteral("xmlns:etd"),
                          QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"));
        return root;
    }

  private:
    bool always_;
};

struct Body2018 : ::testing::Test {
    // The fixture runs every test under the 2018 edition.
    edecltest::Env env{editions::edition2018()};

    // Builds a set in the given mode with PIT-28 for both persons and PIT-37 for person 1. It
    // creates the forms, then fills both persons' data.
    std::unique_ptr<FormularzZestawienie> persons(int mode) {
        auto z = env.set();
        z->nSklada = mode;
        z->lPit28[1] = z->lPit28[2] = true;
        z->lPit37[1] = true;
        z->StworzFormularze();
        edecltest::fillTaxpayer(*z);
        edecltest::fillPerson(z->aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"),
                              QStringLiteral("82010154321"));
        return z;
    }
};

// Returns "-" when the subject is absent, otherwise its rola attribute and surname, so a case
// checks role and person together.
QString subject(const Element& root, const char* name) {
    const Element p = root.firstChild(QString::fromLatin1(name));
    if (!p) return QStringLiteral("-");
    return p.attribute(QStringLiteral("rola")) + u':' +
           p.firstChild(QStringLiteral("OsobaFizyczna")).firstChild(QStringLiteral("Nazwisko")).text();
}

// In joint mode the spouse's own return swaps the roles. In separate mode there is no second
// subject unless spouseAlways asks for one. StworzPodmiot writes only Podmiot1, even in joint
// mode.
TEST_F(Body2018, SubjectsByModeAndPerson) {
    struct Case {
        const char* what;
        int mode, person;
        bool spouseAlways;
        bool single; // StworzPodmiot instead of StworzPodmioty
        QString first, second;
    };
    const Case cases[] = {
        {"joint, taxpayer", 2, 1, false, false, "Podatnik:Kowalski", "Małżonek:Kowalska"},
        {"joint, spouse's return", 2, 2, false, false, "Podatnik:Kowalska", "Małżonek:Kowalski"},
        {"separate", 3, 1, false, false, "Podatnik:Kowalski", "-"},
        {"separate, spouse asked for", 3, 2, true, false, "Podatnik:Kowalska", "Małżonek:Kowalski"},
        {"joint, one subject", 2, 1, false, true, "Podatnik:Kowalski", "-"},
    };
    for (const Case& c : cases) {
        auto z = persons(c.mode);
        engine::FormularzDane* fd = z->ZnajdzFormularz(c.person, QStringLiteral("PIT28"));
        ASSERT_NE(fd, nullptr) << c.what;
        // Demo's Stworz is never called here; subjects are built directly, so only their output is
        // tested.
        Demo d(fd, c.spouseAlways);
        if (c.single)
            d.StworzPodmiot();
        else
            d.StworzPodmioty({}, {}, true, {}, {}, c.spouseAlways);
        d.StworzXML();
        EXPECT_EQ(subject(d.oXMLDeklaracja, "Podmiot1"), c.first) << c.what;
        EXPECT_EQ(subject(d.oXMLDeklaracja, "Podmiot2"), c.second) << c.what;
        // Both bodies ask for the residence address.
        EXPECT_EQ(d.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))
                      .firstChild(QStringLiteral("AdresZamieszkania"))
                      .attribute(QStringLiteral("rodzajAdresu")),
                  QStringLiteral("RAD"))
            << c.what;
    }
}

// Position 1 gets three decimals and position 3 a fraction. The test expects no failure messages,
// the outline shown, and text equal to the golden file.
TEST_F(Body2018, WholeDocumentOfADemonstrationBody) {
    auto z = persons(2);
    engine::FormularzDane* fd = z->ZnajdzFormularz(1, QStringLiteral("PIT28"));
    fd->T(1, QStringLiteral("1234.567"));
    fd->T(3, QStringLiteral("1000.40"));
    Demo d(fd);
    // The annex reads the same PIT-28 form data as the body.
    d.DodajZalacznik(std::make_unique<edecltest::TestZalacznik>(z->ZnajdzFormularz(1, QStringLiteral("PIT28")),
                                                               QStringLiteral("Zalacznik_PIT_O"),
                                                               QStringLiteral("PIT/O"), false));
    d.StworzWszystko(QStringLiteral("PIT-28"), QStringLiteral("PIT28 1"));
    EXPECT_TRUE(env.failures().isEmpty()) << "no rounding message in this edition";
    QStringList outline;
    for (const Element& c : d.oXMLDeklaracja.children())
        outline << c.name();
    // Oswiadczenie comes before the instructions because of the flag set in Stworz, and Podmiot2
    // is present because mode 2 is joint.
    EXPECT_EQ(outline, (QStringList{"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Oswiadczenie",
                                    "Pouczenia1", "Pouczenia2", "Zalaczniki"}));
    EXPECT_TRUE(edecltest::matchesGolden(d.tekstDokumentu().toUtf8(), QStringLiteral("demo_2018.xml")));
}

} // namespace
