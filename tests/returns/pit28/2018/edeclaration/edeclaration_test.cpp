// The 2018 PIT-28 e-declaration as the 2018 program ships it: the module's PIT-28 body over the
// 2018 description. Whole documents against golden ones written from the element table and
// valid offline against a PIT-28 (21) schema written from the positions (no 2018 schema ships),
// the positions whose writing depends on the data, the annexes in order, the header and the
// namespaces; the annexes are the program's own.
#include "tests/edeclaration/Capital2018.h"

#include "editions/2019/forms/Forms2019.h"
#include "returns/pit28/2018/edeclaration/EDeklaracjaPit28_2018.h"

using edeclaration::EDeklaracjaPit28;
using engine::FormularzDane;

namespace {

struct Pit28EDecl2018 : ::testing::Test {
    edecltest::Capital2018Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();

    // A set in settlement mode `mode` with the taxpayer's PIT-28 (and the spouse's in a separate
    // one), year 2018 and a known office.
    void compose(int mode = 1) {
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode != 1);
        z->lPit28[1] = true;
        if (mode == 3) z->lPit28[2] = true;
        z->StworzFormularze();
        set({{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}});
    }
    FormularzDane& ret(int osoba = 1) { return *z->ZnajdzFormularz(osoba, QStringLiteral("PIT28")); }
    void set(const std::vector<std::pair<int, const char*>>& values, int osoba = 1) {
        for (const auto& [n, v] : values)
            ret(osoba).T(n, QString::fromUtf8(v));
    }
    EDeklaracjaPit28& build(int osoba = 1) {
        z->StworzEDeklaracje(&ret(osoba));
        auto* e = dynamic_cast<EDeklaracjaPit28*>(z->ZnajdzEDeklaracje(&ret(osoba)));
        EXPECT_NE(e, nullptr);
        EXPECT_EQ(e->className(), QStringLiteral("EDeklaracjaPit28_2018"));
        return *e;
    }
    void expectValid(EDeklaracjaPit28& e) {
        ASSERT_TRUE(e.oXMLDocument);
        suite::xml::resetRefusedUrls();
        suite::xml::useCatalog(edeclaration::KatalogSchematow() + QStringLiteral("/catalog.xml"));
        QStringList errors;
        EXPECT_TRUE(e.oXMLDocument->validate(edecltest::dataPath(QStringLiteral("2018/PIT-28(21)_v1-0E.xsd")), &errors))
            << errors.join(u'\n').toStdString();
        EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
    }
};

// Every position 0; and one rate filled through to an overpayment, the months, the 1% request.
TEST_F(Pit28EDecl2018, DocumentsMatchTheirGoldenOnesAndTheSchema) {
    const struct {
        const char* plik;
        std::vector<std::pair<int, const char*>> wartosci;
    } przypadki[] = {
        {"2018/pit28_zeros.xml", {}},
        {"2018/pit28.xml",
         {{23, "1000.00"},  {26, "1000.00"},   {43, "1000.00"}, {47, "1000.00"}, {61, "100.00"},
          {77, "1000.00"},  {95, "1000"},      {100, "1000"},   {105, "100.00"}, {110, "100.00"},
          {113, "100.00"},  {117, "100.00"},   {119, "100"},    {122, "3"},      {123, "150"},
          {125, "50"},      {126, "150"},      {137, "150"},    {139, "0000123456"}, {140, "1.00"},
          {141, "Schronisko"}, {143, "tel. 600 000 000"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.plik);
        z = env.set();
        compose();
        set(c.wartosci);
        EDeklaracjaPit28& e = build();
        ASSERT_TRUE(e.oXMLDocument);
        EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.plik)));
        EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
        expectValid(e);
    }
}

struct PositionCase {
    const char* what;
    std::vector<std::pair<int, const char*>> values;
    QStringList names;
    QStringList expected;
    bool valid = true; // the document passes the form's schema
};

QStringList nazwy(int od, int doPoz) {
    QStringList n;
    for (int p = od; p <= doPoz; ++p)
        n << QStringLiteral("P_%1").arg(p);
    return n;
}

class Pit28Positions2018 : public Pit28EDecl2018, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(Pit28Positions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose();
    set(c.values);
    EDeklaracjaPit28& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
    if (c.valid) expectValid(e);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit28Positions2018,
    ::testing::Values(
        PositionCase{"every position 0",
                     {},
                     nazwy(20, 153) << QStringLiteral("P_UDZ"),
                     {"P_26=0.00", "P_33=0.00", "P_47=0.00", "P_56=0.00", "P_77=0.00", "P_100=0", "P_110=0.00",
                      "P_113=0.00", "P_117=0.00", "P_119=0", "P_124=0"}},
        PositionCase{"124 and 125 not 0", {{124, "10"}, {125, "20"}}, {"P_124", "P_125"}, {"P_125=20"}},
        PositionCase{"row 3 with only 35", {{35, "100"}, {36, "100"}}, nazwy(34, 36), {"P_35=100.00", "P_36=100.00"}},
        PositionCase{"row 4 with 37, 38 at 0", {{37, "100"}}, nazwy(37, 38), {"P_37=100.00", "P_38=0.00"}},
        PositionCase{"a negative rate amount; a negative row total",
                     {{21, "-5"}, {26, "-5"}},
                     nazwy(20, 26),
                     {"P_26=0.00"}},
        PositionCase{"shares above 100", {{57, "60"}, {58, "50"}}, {"P_UDZ"}, {"P_UDZ=100.00"}},
        // The year goes out as "0", which no year type takes: kept as the form's rule has it.
        PositionCase{"only 121", {{121, "300"}}, {"P_120", "P_121"}, {"P_120=0", "P_121=300"}, false},
        PositionCase{"one month", {{130, "40"}, {137, "40"}}, nazwy(126, 138), {"P_130=40", "P_137=40"}},
        PositionCase{"KRS with amount 0", {{139, "0000123456"}}, nazwy(139, 142), {}},
        PositionCase{"122 = 2", {{122, "2"}}, {"P_122"}, {"P_122=2"}},
        PositionCase{"122 = 0", {{122, "0"}}, {"P_122"}, {}},
        PositionCase{"health contribution pair", {{115, "10"}}, {"P_114", "P_115"}, {"P_114=0.00", "P_115=10.00"}},
        PositionCase{"part O in the document's order",
                     {{144, "1"}, {147, "2"}, {148, "3"}, {149, "2"}, {150, "3"}, {151, "1234567890 Nowak"}, {152, "1"}},
                     nazwy(143, 153),
                     {"P_144=1", "P_149=2", "P_150=3", "P_151=1234567890 Nowak", "P_147=1", "P_148=3", "P_152=1"}}),
    [](const auto& i) { return std::to_string(i.index); });

// The header: "PIT-28 (21)", "PPE", purpose from 6, year, office; a correction's document name
// ends " korekta".
TEST_F(Pit28EDecl2018, HeaderAndCorrection) {
    compose();
    EDeklaracjaPit28& e = build();
    const suite::xml::Element n = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    const suite::xml::Element kod = n.firstChild(QStringLiteral("KodFormularza"));
    EXPECT_EQ(kod.text(), QStringLiteral("PIT-28"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodSystemowy")), QStringLiteral("PIT-28 (21)"));
    EXPECT_EQ(kod.attribute(QStringLiteral("kodPodatku")), QStringLiteral("PPE"));
    EXPECT_EQ(n.firstChild(QStringLiteral("WariantFormularza")).text(), QStringLiteral("21"));
    EXPECT_EQ(n.firstChild(QStringLiteral("CelZlozenia")).text(), QStringLiteral("1"));
    EXPECT_EQ(n.firstChild(QStringLiteral("Rok")).text(), QStringLiteral("2018"));
    e.cNazwa.clear(); // the code name, not the list name the set gave it
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("PIT-28 2018"));

    z = env.set();
    compose();
    set({{6, "2"}});
    EDeklaracjaPit28& k = build();
    EXPECT_EQ(k.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("CelZlozenia")).text(),
              QStringLiteral("2"));
    k.cNazwa.clear();
    EXPECT_EQ(k.PobierzKodNazwe(), QStringLiteral("PIT-28 2018 korekta"));
}

// The ten declarations stand on the root whether or not an annex is attached.
TEST_F(Pit28EDecl2018, TenNamespacesOnTheRootAlways) {
    compose();
    EDeklaracjaPit28& e = build();
    const QString mf = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");
    const QString wzor = QStringLiteral("http://crd.gov.pl/wzor/2018/12/19/6467/");
    const std::pair<const char*, QString> oczekiwane[] = {
        {"xmlns", wzor},
        {"xmlns:czmt", mf + QStringLiteral("2018/11/30/eD/SPRMT/")},
        {"xmlns:etd", mf + QStringLiteral("2018/08/24/eD/DefinicjeTypy/")},
        {"xmlns:tns", wzor},
        {"xmlns:z28a", mf + QStringLiteral("2018/12/17/eD/PIT28A/")},
        {"xmlns:z28b", mf + QStringLiteral("2018/12/17/eD/PIT28B/")},
        {"xmlns:z2k", mf + QStringLiteral("2018/11/30/eD/PIT2K/")},
        {"xmlns:zd", mf + QStringLiteral("2018/11/30/eD/PITD/")},
        {"xmlns:zo28", mf + QStringLiteral("2018/12/17/eD/PITO28/")},
        {"xmlns:zzu", mf + QStringLiteral("2018/08/24/eD/ORDZU/")},
    };
    QString korzen = QStringLiteral("<Deklaracja");
    for (const auto& [atrybut, uri] : oczekiwane)
        korzen += QStringLiteral(" %1=\"%2\"").arg(QString::fromLatin1(atrybut), uri);
    EXPECT_TRUE(e.cDokument.contains(korzen + u'>')) << e.cDokument.left(1200).toStdString();
    EXPECT_TRUE(edecltest::annexPrefixes(e).isEmpty());
}

// The tax due always in the preview, the amount to pay and the overpayment only above 0.
TEST_F(Pit28EDecl2018, PreviewAmounts) {
    compose();
    EDeklaracjaPit28& zero = build();
    EXPECT_FALSE(zero.cWyliczonyPodatek.isEmpty());
    EXPECT_TRUE(zero.cKwotaPodatku.isEmpty());
    EXPECT_TRUE(zero.cNadwyzkaPodatku.isEmpty());
    z = env.set();
    compose();
    set({{119, "100"}, {125, "50"}});
    EDeklaracjaPit28& e = build();
    EXPECT_TRUE(e.cKwotaPodatku.isEmpty());
    EXPECT_FALSE(e.cNadwyzkaPodatku.isEmpty());
}

// Annexes in order: PIT/O copy 1, PIT/D then PIT-2K, PIT-28/A copy 1 (a note names the copy left
// out), every PIT-28/B copy, ORD-ZU with a justification.
TEST_F(Pit28EDecl2018, AnnexesInOrder) {
    z->nSklada = 1;
    edecltest::fillPeople(*z, false);
    z->lPit28[1] = true;
    z->nPit28PitO[1] = 1;
    z->lPitD = true;
    z->lPit2K = true;
    z->nPitDKogo = 1;
    z->nPitDGdzie = 1;
    z->nPit28Pit28A[1] = 2;
    z->nPit28Pit28B[1] = 3;
    z->lPit28OrdZU[1] = true;
    z->StworzFormularze();
    set({{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}});
    for (int kopia = 1; kopia <= 3; ++kopia)
        ASSERT_NE(z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), kopia), nullptr);
    z->ZnajdzFormularz(1, QStringLiteral("PIT28A"), 1)->T(6, QStringLiteral("Sklep"));
    z->ZnajdzFormularz(1, QStringLiteral("PIT2K"))->T(14, QStringLiteral("2004"));
    FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT28"));
    ASSERT_NE(ordzu, nullptr);
    ordzu->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    EDeklaracjaPit28& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e),
              (QStringList{"zo28", "zd", "z2k", "z28a", "z28b", "z28b", "z28b", "zzu"}));
    ASSERT_EQ(e.aZalaczniki.size(), 8);
    EXPECT_EQ(e.aZalaczniki[7]->oFD, ordzu);
    EXPECT_EQ(edecltest::annexElements(e).constLast(), QStringLiteral("zzu:Zalacznik_ORD-ZU"));
    // The three PIT-28/B copies in copy order.
    for (int kopia = 1; kopia <= 3; ++kopia)
        EXPECT_EQ(e.aZalaczniki[3 + kopia]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), kopia)) << kopia;
    EXPECT_EQ(e.aZalaczniki[3]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PIT28A"), 1));
    ASSERT_EQ(e.aUwagi.size(), 1) << e.aUwagi.join(u'|').toStdString();
    EXPECT_TRUE(e.aUwagi[0].contains(QStringLiteral("PIT-28/A"))) << e.aUwagi[0].toStdString();
    expectValid(e);
}

// PIT/D goes with this PIT-28 only when it names a PIT-28 and this person: with the PIT-37 it is
// not attached, in a joint set neither; a joint set's PIT/D named for the spouse goes with the
// spouse's PIT-28, not this one (spouses file no joint PIT-28). A PIT-2K without its PIT/D, a
// blank ORD-ZU and a PIT/O counted but missing attach nothing, without a note.
struct PitDCase {
    const char* what;
    int mode, kogo, gdzie;
    bool pitD;
    QStringList prefixes;
};

class Pit28PitD2018 : public Pit28EDecl2018, public ::testing::WithParamInterface<PitDCase> {};

TEST_P(Pit28PitD2018, AttachedOnlyWithTheReturnItNames) {
    const PitDCase& c = GetParam();
    z->nSklada = c.mode;
    edecltest::fillPeople(*z, c.mode != 1);
    z->lPit28[1] = true;
    z->lPitD = c.pitD;
    z->lPit2K = true;
    z->nPitDKogo = c.kogo;
    z->nPitDGdzie = c.gdzie;
    z->lPit28OrdZU[1] = true;
    z->StworzFormularze();
    set({{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}});
    if (FormularzDane* k = z->ZnajdzFormularz(1, QStringLiteral("PIT2K"))) k->T(14, QStringLiteral("2004"));
    EDeklaracjaPit28& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e), c.prefixes) << c.what;
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sets, Pit28PitD2018,
    ::testing::Values(PitDCase{"alone, with this PIT-28", 1, 1, 1, true, {"zd", "z2k"}},
                      PitDCase{"joint, PIT/D with the PIT-37", 2, 1, 3, true, {}},
                      PitDCase{"joint, the taxpayer's PIT/D with the PIT-28", 2, 1, 1, true, {"zd", "z2k"}},
                      PitDCase{"joint, the spouse's PIT/D with the PIT-28", 2, 2, 1, true, {}},
                      PitDCase{"PIT-2K without the PIT/D, blank ORD-ZU", 1, 1, 1, false, {}}),
    [](const auto& i) { return std::to_string(i.index); });

// Both editions' programs, for the annex code they share.
struct EditionForms {
    int year;
    const suite::Edition& (*edition)();
    void (*forms)(engine::FormRegistry&);
    int pitD, pit2K, pit28B, czyje, kod; // part O and the PIT/D's placement on the year's form
    int rok;                             // the year of the exemption
};
const EditionForms kEditions[] = {
    {2018, editions::edition2018, editions::registerForms2018, 145, 146, 148, 149, 150, 120},
    {2019, editions::edition2019, editions::registerForms2019, 144, 145, 146, 147, 148, 119},
};

struct EditionEnv : testsupport::ScriptedEnv {
    explicit EditionEnv(const EditionForms& f) : ScriptedEnv(f.edition()) {
        f.forms(registry);
        start();
    }
};

EDeklaracjaPit28& built(engine::FormularzZestawienie& z, int osoba) {
    FormularzDane* fd = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    z.StworzEDeklaracje(fd);
    auto* e = dynamic_cast<EDeklaracjaPit28*>(z.ZnajdzEDeklaracje(fd));
    EXPECT_NE(e, nullptr);
    return *e;
}

// Spouses settling jointly each file their own PIT-28, each with one PIT-28/B; the PIT/D (with
// its PIT-2K) names one person's PIT-28. Both returns computed, then sent: the named person's
// document carries PIT/D, PIT-2K and its own PIT-28/B and marks them in part O; the other's
// carries only its own PIT-28/B and says where the PIT/D went (whose: 2, the other spouse's;
// which form: 1, PIT-28). Each counts its own one PIT-28/B, which its part C sums and it
// attaches, not the couple's two.
TEST(Pit28EDeclBothEditions, JointSetReturnsCarryAndCountTheirOwnAnnexes) {
    for (const EditionForms& f : kEditions) {
        for (int kogo : {1, 2}) {
            SCOPED_TRACE(testing::Message() << f.year << ", PIT/D of person " << kogo);
            EditionEnv env(f);
            auto z = env.set();
            z->nSklada = 2;
            edecltest::fillPeople(*z, true);
            z->lPit28[1] = z->lPit28[2] = true;
            z->lPitD = z->lPit2K = true;
            z->nPitDKogo = kogo;
            z->nPitDGdzie = 1;
            z->nPit28Pit28B = {1, 1};
            z->StworzFormularze();
            z->ZnajdzFormularz(1, QStringLiteral("PIT2K"))->T(14, QStringLiteral("2004"));
            for (int osoba : {1, 2}) {
                FormularzDane* fd = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
                ASSERT_NE(fd, nullptr);
                ASSERT_NE(z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), 1), nullptr);
                fd->T(4, QString::number(f.year));
                fd->T(5, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
                fd->Oblicz();
            }
            const auto p = [](int n, int v) { return QStringLiteral("P_%1=%2").arg(n).arg(v); };
            const QStringList czesc{QStringLiteral("P_%1").arg(f.pitD), QStringLiteral("P_%1").arg(f.pit2K),
                                    QStringLiteral("P_%1").arg(f.pit28B), QStringLiteral("P_%1").arg(f.czyje),
                                    QStringLiteral("P_%1").arg(f.kod)};
            for (int osoba : {1, 2}) {
                SCOPED_TRACE(osoba);
                EDeklaracjaPit28& e = built(*z, osoba);
                const bool zPitD = osoba == kogo;
                EXPECT_EQ(edecltest::annexPrefixes(e),
                          (zPitD ? QStringList{"zd", "z2k", "z28b"} : QStringList{"z28b"}));
                EXPECT_EQ(e.aZalaczniki.back()->oFD, z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), 1));
                // Part O in the document's order: the marks, the PIT/D's placement, the count.
                EXPECT_EQ(edecltest::onlyPositions(e, czesc),
                          (zPitD ? QStringList{p(f.pitD, 1), p(f.pit2K, 1), p(f.pit28B, 1)}
                                 : QStringList{p(f.czyje, 2), p(f.kod, 1), p(f.pit28B, 1)}));
            }
        }
    }
}

// The amount of an exemption's year without its year: the year goes out as 0, which no year
// type takes, and the note names the position; with the year there is no note.
TEST(Pit28EDeclBothEditions, AnExemptionAmountWithoutItsYearIsNoted) {
    for (const EditionForms& f : kEditions) {
        for (const char* rok : {"", "2015"}) {
            SCOPED_TRACE(testing::Message() << f.year << ", year '" << rok << "'");
            EditionEnv env(f);
            auto z = env.set();
            z->nSklada = 1;
            edecltest::fillPeople(*z, false);
            z->lPit28[1] = true;
            z->StworzFormularze();
            FormularzDane* fd = z->ZnajdzFormularz(1, QStringLiteral("PIT28"));
            fd->T(4, QString::number(f.year));
            fd->T(5, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
            fd->T(f.rok, QString::fromLatin1(rok));
            fd->T(f.rok + 1, QStringLiteral("300"));
            EDeklaracjaPit28& e = built(*z, 1);
            const QString lata = QStringLiteral("P_%1").arg(f.rok);
            EXPECT_EQ(edecltest::onlyPositions(e, {lata}),
                      QStringList{lata + u'=' + (*rok ? QString::fromLatin1(rok) : QStringLiteral("0"))});
            EXPECT_EQ(
                e.aUwagi,
                (*rok ? QStringList{}
                      : QStringList{QStringLiteral("Rok w polu %1 PIT-28 wymaga uzupełnienia.").arg(f.rok)}));
        }
    }
}

TEST_F(Pit28EDecl2018, ACountedPitOThatIsMissingAttachesNothing) {
    compose();
    z->nPit28PitO[1] = 1;
    EDeklaracjaPit28& e = build();
    EXPECT_TRUE(edecltest::annexPrefixes(e).isEmpty());
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

// The registry of the 2018 forms makes the 2018 class for "PIT28", and a saved set's class name
// reads that class back.
TEST_F(Pit28EDecl2018, TheProgramsFormsMakeThe2018Class) {
    const engine::FormDef* d = env.registry.find(QStringLiteral("PIT28"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->eDeclaration);
    compose();
    auto e = d->eDeclaration(ret());
    ASSERT_TRUE(e);
    EXPECT_NE(dynamic_cast<pit28::rok2018::EDeklaracjaPit28*>(e.get()), nullptr);
    auto wczytana = env.registry.createEDeclaration(QStringLiteral("EDeklaracjaPit28_2018"));
    ASSERT_TRUE(wczytana);
    EXPECT_NE(dynamic_cast<pit28::rok2018::EDeklaracjaPit28*>(wczytana.get()), nullptr);
}

} // namespace

namespace {

// After sending, the gateway's reference number goes into position 2.
TEST_F(Pit28EDecl2018, ReferenceNumberGoesIntoPositionTwo) {
    compose();
    EDeklaracjaPit28& e = build();
    e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(ret().Pole(2), QStringLiteral("a1b2c3"));
}

} // namespace
