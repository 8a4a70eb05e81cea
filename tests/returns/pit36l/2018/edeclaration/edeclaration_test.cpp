// The 2018 PIT-36L e-declaration as the 2018 program ships it: the PIT-36L body over the 2018
// description, its annexes the 2018 program's own. The positions whose writing depends on the
// data, the header, the subject, the root's namespaces and the annexes in order.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/pit36l/2018/edeclaration/EDeklaracjaPit36L2018.h"

#include <QMap>

namespace {

using edeclaration::EDeklaracjaPit36L;
using engine::FormularzDane;

// Registers the 2018 forms into the scripted environment's registry before calling start(), so the
// environment starts with those forms already known.
struct Pit36L2018Env : testsupport::ScriptedEnv {
    Pit36L2018Env() : ScriptedEnv(editions::edition2018()) {
        editions::registerForms2018(registry);
        start();
    }
};

// Each test gets its own environment and a fresh set z from env.set(). compose() creates the
// forms, set() types into the PIT-36L, and build() makes the e-declaration from it. Every call to
// build() creates the document again from the form's current data.
struct Pit36LEDecl2018 : ::testing::Test {
    Pit36L2018Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();

    // Annex counts and flags must be set on z before this call, so they are in place when
    // StworzFormularze runs. The closing set() goes through form(), which finds the PIT-36L only
    // after StworzFormularze has made it. Position 4 gets the year, 5 the office and 6 the purpose
    // "1".
    void compose() {
        z->nSklada = 1;
        edecltest::fillTaxpayer(*z);
        z->lPit36L[1] = true;
        z->StworzFormularze();
        set({{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}});
    }
    // Looks the form up again on every call rather than keeping a pointer, so after z is replaced
    // by a new set it finds the new set's form.
    FormularzDane* form() { return z->ZnajdzFormularz(1, QStringLiteral("PIT36L")); }
    // Writes each text with T as UTF-8. Unlike testsupport::type, which the loss test needs for
    // its computed 31, this sets the value directly.
    void set(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [n, v] : values)
            form()->T(n, QString::fromUtf8(v));
    }
    // The document against the tests' PIT-36L (15) schema, offline.
    void expectValid(EDeklaracjaPit36L& e) {
        // The schema comes from the tests' own data directory, so validation needs no network.
        edecltest::expectValidAt(e, edecltest::dataPath(QStringLiteral("2018/PIT-36L(15)_v1-0E.xsd")));
    }
    // StworzEDeklaracje builds the document, and ZnajdzEDeklaracje fetches it for the same form.
    // The dynamic_cast checks that the set made the 2018 class and not only the common base.
    EDeklaracjaPit36L& build() {
        z->StworzEDeklaracje(form());
        auto* e = dynamic_cast<pit36l::rok2018::EDeklaracjaPit36L2018*>(z->ZnajdzEDeklaracje(form()));
        EXPECT_NE(e, nullptr) << "the 2018 class";
        return *e;
    }
};

// Gives the element names P_od through P_doPozycji inclusive. For example, nazwy(13, 15) gives
// P_13, P_14 and P_15; if od is above doPozycji the list is empty.
QStringList nazwy(int od, int doPozycji) {
    QStringList n;
    for (int p = od; p <= doPozycji; ++p)
        n << QStringLiteral("P_%1").arg(p);
    return n;
}

// names limits what onlyPositions reports, and expected lists the "P_n=text" pairs the document
// carries among those names. A name in names but missing from expected therefore asserts that the
// element was not written at all.
struct PositionCase {
    const char* what;
    std::vector<std::tuple<int, int, const char*>> values; // position, sub-field, text
    QStringList names;
    QStringList expected;
};

class Pit36LPositions2018 : public Pit36LEDecl2018, public ::testing::WithParamInterface<PositionCase> {};

// Types each value with TSub into its position and sub-field, compares the chosen positions, then
// checks the whole document against the schema.
TEST_P(Pit36LPositions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose();
    for (const auto& [n, sub, v] : c.values)
        form()->TSub(n, sub, QString::fromUtf8(v));
    EDeklaracjaPit36L& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
    expectValid(e);
}

// Nothing entered: the required positions alone, as the golden document written from the
// element table has them.
TEST_F(Pit36LEDecl2018, NothingEnteredMatchesTheGoldenDocument) {
    // Only the header positions typed in compose are set, so the document has just what the
    // element table requires.
    compose();
    EDeklaracjaPit36L& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("2018/pit36l15_zeros.xml")));
    expectValid(e);
}

// Every annex the 2018 program has for the return, in the table's order, each the 2018
// program's own; the whole document valid.
TEST_F(Pit36LEDecl2018, EveryAnnexInOrderAndTheDocumentValid) {
    // Two PIT/B copies, one each of the other annexes, and the ORD-ZU. These are set before
    // compose so that StworzFormularze creates them.
    z->nPit36LPitB[1] = 2;
    z->nPit36LPitBR[1] = 1;
    z->lPit36LPitZ[1] = true;
    z->nPitZG[1] = 1;
    z->nPit36LPitDS[1] = 1;
    z->nPit36LPitMIT[1] = 1;
    z->lPit36LOrdZU[1] = true;
    compose();
    // Only PIT/ZG copies whose cInfo names the PIT-36L are attached, as the test further down
    // shows with a copy marked PIT38.
    z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 1)->cInfo = QStringLiteral("PIT36L");
    set({{6, "2"}});
    // The ORD-ZU is looked up by the return it belongs to, "PIT36L", with no copy number.
    FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT36L"));
    ASSERT_NE(ordzu, nullptr);
    // Typed on ORD-ZU, so the return keeps it too.
    ordzu->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    // Runs the ORD-ZU's own computation for position 13, sub-field 1, as typing there would.
    ordzu->bOblicz(*ordzu, 13, 1, true);
    EDeklaracjaPit36L& e = build();
    // Both PIT/B copies give a zb36l each, and the ORD-ZU comes last as zzu.
    EXPECT_EQ(edecltest::annexPrefixes(e),
              (QStringList{"zb36l", "zb36l", "zbr36l", "z36l", "zg36l", "zds36l", "zmt36l", "zzu"}));
    expectValid(e);
}

// Gives P_116 through P_139, 24 months, each "=0" except P_120, which is "=40". This matches the
// case that types 40 into 120 alone and expects every month to be written.
QStringList wszystkieMiesiace() {
    QStringList out;
    for (int n = 116; n <= 139; ++n)
        out << QStringLiteral("P_%1=%2").arg(n).arg(n == 120 ? 40 : 0);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit36LPositions2018,
    ::testing::Values(
        PositionCase{"both income rows 0", {}, nazwy(13, 22), {}},
        PositionCase{"one amount in row 1", {{13, 1, "1000"}}, nazwy(13, 22),
                     {"P_13=1000.00", "P_14=0.00", "P_15=0.00", "P_17=0"}},
        PositionCase{"the loss when not 0", {{19, 1, "300"}, {21, 1, "300"}}, nazwy(13, 22),
                     {"P_18=0.00", "P_19=300.00", "P_20=0.00", "P_21=300.00", "P_22=0"}},
        PositionCase{"a negative income amount", {{13, 1, "100"}, {15, 1, "-500"}}, nazwy(13, 17),
                     {"P_13=100.00", "P_14=0.00", "P_15=0.00", "P_17=0"}},
        PositionCase{"negative 23 and 29 keep their sign", {{23, 1, "-5"}, {29, 1, "-7.50"}}, {"P_23", "P_29"},
                     {"P_23=-5.00", "P_29=-7.50"}},
        PositionCase{"55 at 0 gives 54, also when 0", {}, {"P_54", "P_55"}, {"P_54=0.00"}},
        PositionCase{"55 not 0 alone", {{54, 1, "10"}, {55, 1, "20"}}, {"P_54", "P_55"}, {"P_55=20.00"}},
        PositionCase{"115 at 0 gives 114", {}, {"P_114", "P_115"}, {"P_114=0.00"}},
        PositionCase{"115 not 0 alone", {{115, 1, "3"}}, {"P_114", "P_115"}, {"P_115=3.00"}},
        PositionCase{"one month of part L writes all 24", {{120, 1, "40"}}, nazwy(116, 139), wszystkieMiesiace()},
        PositionCase{"11 at 0 with a year typed", {{12, 1, "2014"}}, {"P_11", "P_12_1"}, {}},
        PositionCase{"11 ticked", {{11, 1, "1"}, {12, 1, "2014"}}, {"P_11", "P_12_1"}, {"P_11=1", "P_12_1=2014"}},
        PositionCase{"141 without 142", {{141, 1, "0000123456"}, {143, 1, "Schronisko"}}, nazwy(141, 144), {}},
        PositionCase{"the 1% with its amount",
                     {{141, 1, "0000123456"}, {142, 1, "3.70"}, {143, 1, "Schronisko"}, {144, 1, "1"}},
                     nazwy(141, 144), {"P_141=0000123456", "P_142=3.70", "P_143=Schronisko", "P_144=1"}},
        PositionCase{"whole złoty", {{42, 1, "1000.40"}, {44, 1, "12.50"}, {53, 1, "99.49"}}, {"P_42", "P_44", "P_53"},
                     {"P_42=1000", "P_44=13", "P_53=99"}},
        PositionCase{"the counts, PIT/BR before PIT/Z",
                     {{146, 1, "2"}, {147, 1, "1"}, {148, 1, "3"}, {149, 1, "1"}, {153, 1, "1"}}, nazwy(146, 153),
                     {"P_146=2", "P_149=1", "P_147=1", "P_148=3", "P_153=1"}}));

// What the document cannot carry is told in its notes. 13 = 10 000 and 26 = 500 typed, the
// form computed: 15 = 13 - 14 = 10 000.00 and 31 = 15 + 20 - (23 + 25 + 26 + 27 + 29 + 30) =
// 10 000 - 500 = 9 500.00; the loss itself has no element between them.
TEST_F(Pit36LEDecl2018, ADeceasedsLossLowersTheBaseAndIsNoted) {
    // The only note expected when 26 is non-zero; with no loss, aUwagi must be empty.
    const QString strata =
        QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę (poz. 26 PIT-36L) "
                       "obniża podstawę opodatkowania, ale nie jest przesyłana w e-deklaracji.");
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        QStringList names, expected, notes;
    } cases[] = {
        {"a deceased's loss",
         {{13, "10000"}, {26, "500"}},
         nazwy(13, 31),
         {"P_13=10000.00", "P_14=0.00", "P_15=10000.00", "P_17=0", "P_31=9500.00"},
         {strata}},
        {"no loss", {{13, "10000"}}, {"P_26", "P_31"}, {"P_31=10000.00"}, {}},
    };
    // z is replaced so each case starts from an empty set. testsupport::type makes the form
    // compute, which is why 15 and 31 carry computed figures here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        z = env.set();
        compose();
        for (const auto& [n, v] : c.typed)
            testsupport::type(*form(), n, v);
        EDeklaracjaPit36L& e = build();
        EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected);
        EXPECT_EQ(e.aUwagi, c.notes);
    }
}

// The office typed in compose is recognised, so KodUrzedu holds a real code and no note is raised.
TEST_F(Pit36LEDecl2018, HeaderNamesTheFormAndTheOffice) {
    compose();
    EDeklaracjaPit36L& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    const suite::xml::Element h = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    const suite::xml::Element kod = h.firstChild(QStringLiteral("KodFormularza"));
    EXPECT_EQ(kod.text(), QStringLiteral("PIT-36L"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodPodatku")), QStringLiteral("PPL"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodSystemowy")), QStringLiteral("PIT36L (15)"));
    EXPECT_EQ(kod.attribute(QStringLiteral("wersjaSchemy")), QStringLiteral("1-0E"));
    EXPECT_EQ(h.firstChild(QStringLiteral("WariantFormularza")).text(), QStringLiteral("15"));
    EXPECT_EQ(h.firstChild(QStringLiteral("CelZlozenia")).attribute(QStringLiteral("poz")), QStringLiteral("P_6"));
    EXPECT_EQ(h.firstChild(QStringLiteral("Rok")).text(), QStringLiteral("2018"));
    EXPECT_NE(h.firstChild(QStringLiteral("KodUrzedu")).text(), QStringLiteral("0"));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    EXPECT_EQ(e.oXMLDeklaracja.firstChild(QStringLiteral("Pouczenia")).text(), QStringLiteral("1"));

    set({{5, "Urząd, którego nie ma"}});
    // A second build after 5 is changed to an office that is not known. The header then leaves out
    // KodUrzedu entirely and the notes say so.
    EDeklaracjaPit36L& unknown = build();
    EXPECT_FALSE(unknown.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("KodUrzedu")))
        << "no office code at all rather than 0";
    EXPECT_TRUE(unknown.aUwagi.contains(QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")));
}

// The taxpayer alone, by NIP, without address; "OsobaFizyczna" unprefixed, its children "etd:".
TEST_F(Pit36LEDecl2018, TheTaxpayerByNipWithoutAddress) {
    // With nSklada at 1 there is no Podmiot2.
    compose();
    EDeklaracjaPit36L& e = build();
    EXPECT_TRUE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2")).isNull());
    const suite::xml::Element p = e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.attribute(QStringLiteral("rola")), QStringLiteral("Podatnik"));
    QStringList children;
    for (const suite::xml::Element& c : p.children())
        children << c.name();
    EXPECT_EQ(children, QStringList{QStringLiteral("OsobaFizyczna")});
    QStringList ids;
    for (const suite::xml::Element& c : p.firstChild(QStringLiteral("OsobaFizyczna")).children())
        ids << c.name();
    // NIP comes first among the identifying children of OsobaFizyczna.
    EXPECT_EQ(ids.value(0), QStringLiteral("etd:NIP"));
}

// Exactly the eleven declarations, in order, on the 2018 hosts' paths.
TEST_F(Pit36LEDecl2018, TheRootDeclaresTheElevenNamespaces) {
    // Each declaration is split at its first '='. section(u'=', 1) keeps everything after that
    // '=', so a URI containing '=' would stay whole.
    compose();
    EDeklaracjaPit36L& e = build();
    QStringList nazwyAtrybutow;
    QMap<QString, QString> uri;
    for (const QString& d : edecltest::rootDeclarations(e.cDokument)) {
        nazwyAtrybutow << d.section(u'=', 0, 0);
        uri[d.section(u'=', 0, 0)] = d.section(u'=', 1);
    }
    // The names and their order are compared exactly: the default namespace first, then the
    // prefixed ones.
    EXPECT_EQ(nazwyAtrybutow, (QStringList{"xmlns", "xmlns:czmt", "xmlns:etd", "xmlns:tns", "xmlns:zb36l", "xmlns:zbr36l",
                                           "xmlns:zds36l", "xmlns:zg36l", "xmlns:zmt36l", "xmlns:z36l", "xmlns:zzu"}));
    EXPECT_EQ(uri[QStringLiteral("xmlns")], QStringLiteral("http://crd.gov.pl/wzor/2018/12/10/6351/"));
    EXPECT_EQ(uri[QStringLiteral("xmlns:tns")], QStringLiteral("http://crd.gov.pl/wzor/2018/12/10/6351/"));
    EXPECT_EQ(uri[QStringLiteral("xmlns:zg36l")],
              QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITZG36L/"));
    EXPECT_EQ(uri[QStringLiteral("xmlns:zzu")],
              QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"));
}

// Every PIT/B copy in copy order, the PIT/ZG copies of this return only.
TEST_F(Pit36LEDecl2018, AttachesEveryPitBCopyAndThePitZgCopiesOfThisReturn) {
    // Two PIT/ZG copies, only the second marked for the PIT-36L, plus two PIT/B copies.
    z->nPitZG[1] = 2;
    z->nPit36LPitB[1] = 2;
    compose();
    auto zg = [&](int copy) { return z->ZnajdzFormularz(1, QStringLiteral("PITZG"), copy); };
    ASSERT_TRUE(zg(1) && zg(2));
    zg(1)->cInfo = QStringLiteral("PIT38");
    zg(2)->cInfo = QStringLiteral("PIT36L");
    EDeklaracjaPit36L& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zb36l", "zb36l", "zg36l"}));
    ASSERT_EQ(e.aZalaczniki.size(), 3);
    // The annexes point at the very form objects of the set, in copy order.
    EXPECT_EQ(e.aZalaczniki[0]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITB"), 1));
    EXPECT_EQ(e.aZalaczniki[1]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITB"), 2));
    EXPECT_EQ(e.aZalaczniki[2]->oFD, zg(2));
}

// The list's amounts: the tax due, and the amount to pay when above 0.
TEST_F(Pit36LEDecl2018, TheListShowsTheTaxAndTheAmountToPay) {
    // 52 = 1900 is the tax due, and 114 = 250 is the amount to pay.
    compose();
    set({{52, "1900"}, {114, "250"}});
    EDeklaracjaPit36L& e = build();
    // Shown with the thousands spaced.
    const auto bezOdstepow = [](QString t) { return t.remove(u' ').remove(QChar(0xA0)); };
    EXPECT_EQ(bezOdstepow(e.cWyliczonyPodatek), QStringLiteral("1900.00"));
    EXPECT_EQ(bezOdstepow(e.cKwotaPodatku), QStringLiteral("250.00"));
    // Only an amount to pay is set, so the overpayment text stays empty.
    EXPECT_TRUE(e.cNadwyzkaPodatku.isEmpty());
}

// A stored set names the class "EDeklaracjaPit36L": the 2018 program reads it back as its own.
TEST_F(Pit36LEDecl2018, AStoredSetReadsBackThe2018Class) {
    // The registry creates the e-declaration from its stored class name alone, with no form or set
    // involved.
    auto e = env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPit36L"));
    auto* p = dynamic_cast<pit36l::rok2018::EDeklaracjaPit36L2018*>(e.get());
    ASSERT_NE(p, nullptr);
    // Compares addresses, so the object must use the 2018 description itself and not a copy of it.
    EXPECT_EQ(&p->opis(), &pit36l::rok2018::kEDeklaracjaPit36L);
}

// After a sending the gateway's reference number goes into position 2, the document number.
TEST_F(Pit36LEDecl2018, TheReferenceNumberGoesIntoPositionTwo) {
    compose();
    EDeklaracjaPit36L& e = build();
    // Stands for the reference the gateway returns after a sending; UzupelnijNumerReferencyjny
    // copies it into position 2 of the return.
    e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(2), QStringLiteral("a1b2c3"));
}

} // namespace
