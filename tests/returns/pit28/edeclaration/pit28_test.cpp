// The PIT-28 e-declaration over the real PIT-28 record and the real PIT/O: whole documents
// compared with golden ones and validated offline; the positions whose writing depends on
// the data; the row builders; the header; the annexes; the preview and the reference number.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"
#include "returns/pito/2019/edeclaration/EDeklaracjaPitORok.h"
#include "returns/pit28/Pit28Record.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pit28/2019/edeclaration/EDeklaracjaPit28Rok.h"
#include "returns/pito/edeclaration/EDeklaracjaPitO.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pito/PitORecord.h"

using edeclaration::EDeklaracjaPit28;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Drives the PIT-28 e-declaration through a fixture that registers the PIT-28, the PIT/O and both
// e-declaration builders. The fixture composes a set of returns, fills the person's PIT-28 and
// builds that form's e-declaration. Each table-driven test replaces the set with a fresh one from
// the environment before every case, so no positions or annexes carry over between cases. compose
// must run before form or build, because StworzFormularze creates the forms they look up. Results
// are read from the built object: its XML elements, main positions, annexes and remarks, plus the
// failures the environment collects. kPitO28 is the namespace the PIT/O annex must carry.
const QString kPitO28 = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/01/03/eD/PITO28/");

// Registers both returns and both e-declaration builders in the base environment's registry, so
// every set made by env.set() can create PIT-28 and PIT/O forms and declare them.
struct Pit28Env : edecltest::Env {
    Pit28Env() {
        pit28::registerPit28(registry);
        pito::registerPitO(registry);
        edeclaration::registerPitOEDeclaration(registry);
        edeclaration::registerPit28EDeclaration(registry);
    }
};

// A taxpayer with business revenue taxed at one rate, monthly lump sums, an overpayment, a 1%
// request, a large family card and an account.
void fillPit28(FormularzDane& f) {
    // Pairs of position number and text, written as the form holds them: amounts with two
    // decimals, whole numbers without. Positions 6, 152 and 155 have sub-fields and are set below
    // with TSub.
    const std::pair<int, const char*> values[] = {
        {4, "2019"},       {5, "Urząd Skarbowy w Bolesławcu"}, {20, "100000.00"}, {25, "100000.00"},
        {39, "100000.00"}, {46, "100000.00"}, {57, "100.00"},   {76, "100000.00"}, {91, "100000"},
        {99, "100000"},    {101, "8500.00"},  {109, "8500.00"}, {112, "8500.00"},  {113, "3000.00"},
        {116, "5500.00"},  {118, "5500"},     {122, "6000"},    {124, "500"},      {125, "500"},
        {126, "500"},      {136, "5500"},     {137, "500"},     {138, "0000123456"}, {139, "55.00"},
        {140, "Schronisko"}, {141, "1"},      {142, "tel. 600 000 000"}, {151, "1"}, {153, "Jan Kowalski"},
    };
    for (const auto& [n, v] : values)
        f.T(n, QString::fromUtf8(v));
    // Sub-field 1 of position 6 is what the header writes as CelZlozenia; the correction golden
    // case and the header test change it to 2.
    f.TSub(6, 1, QStringLiteral("1"));
    f.TSub(152, 1, QStringLiteral("1"));
    // With no country set, this number comes out as P_155_1 with spaces dropped and PL put in
    // front, as the "account without holder" case shows: PL12345678901234567890123456.
    f.TSub(155, 1, QStringLiteral("12 3456 7890 1234 5678 9012 3456"));
}

struct Pit28 : ::testing::Test {
    Pit28Env env;
    // Reassigned by env.set() at the start of every table case, so a reference returned by build
    // is only used within its own case.
    std::unique_ptr<FormularzZestawienie> z = env.set();
    // Number of PIT/O copies compose requests; only OnlyTheFirstPitOCopyIsAttached raises it to 2,
    // before composing.
    int pitOCopies = 1;

    // A set (1 alone, 2 jointly, 3 separately) with the person's PIT-28 and, when asked, its
    // PIT/O, the PIT/D with PIT-2K going with it, PIT-28/B copies and an ORD-ZU.
    void compose(int mode, bool annexes, int person = 1, int copies = 2) {
        // Modes 2 and 3 give fillPeople a second person, so person 2 exists for the joint and
        // separate cases.
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode != 1);
        z->lPit28[person] = true;
        // The annex counters and flags must be set before StworzFormularze, which creates the
        // annex forms that the lookups below find.
        if (annexes) {
            z->nPit28PitO[person] = pitOCopies;
            z->lPitD = true;
            z->lPit2K = true;
            z->nPitDKogo = person;
            z->nPitDGdzie = 1;
            z->nPit28Pit28B[person] = copies;
            z->lPit28OrdZU[person] = true;
        }
        z->StworzFormularze();
        fillPit28(*form(person));
        // Without annexes the return keeps only fillPit28's positions; this is the plain return
        // the position, header and preview tests start from.
        if (!annexes) return;
        // Positions 143 to 146 on the PIT-28 are set only when annexes are composed.
        for (int n : {143, 144, 145})
            form(person)->T(n, QStringLiteral("1"));
        form(person)->T(146, QStringLiteral("2"));
        FormularzDane* o = z->ZnajdzFormularz(person, QStringLiteral("PITO"));
        o->T(11, QStringLiteral("500.00"));
        o->T(34, QStringLiteral("500.00"));
        // The PIT/D and PIT-2K are looked up under person 1, whichever person the return belongs
        // to.
        z->ZnajdzFormularz(1, QStringLiteral("PITD"))->T(2, QStringLiteral("1200.50"));
        z->ZnajdzFormularz(1, QStringLiteral("PIT2K"))->T(3, QStringLiteral("99.99"));
        // The third argument picks the copy; when more than two copies are requested, the later
        // ones stay empty.
        z->ZnajdzFormularz(person, QStringLiteral("PIT28B"), 1)->T(1, QStringLiteral("300.00"));
        z->ZnajdzFormularz(person, QStringLiteral("PIT28B"), 2)->T(1, QStringLiteral("400.00"));
        // Text in sub-field 1 of position 13 keeps the ORD-ZU attached; blanking it with spaces
        // drops the zzu annex in the annex test.
        z->ZnajdzFormularz(person, QStringLiteral("ORDZU"))->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    }
    FormularzDane* form(int person = 1) { return z->ZnajdzFormularz(person, QStringLiteral("PIT28")); }

    // Builds from the person's PIT-28 and finds the result by that form. EXPECT_NE is used instead
    // of ASSERT_NE because gtest's ASSERT macros can only be used in functions returning void.
    EDeklaracjaPit28& build(int person = 1) {
        z->StworzEDeklaracje(form(person));
        auto* e = dynamic_cast<EDeklaracjaPit28*>(z->ZnajdzEDeklaracje(form(person)));
        EXPECT_NE(e, nullptr);
        return *e;
    }
};

// One golden document: the file it is compared with, whether the set carries annexes, and whether
// the return is turned into a correction.
struct GoldenCase {
    const char* file;
    bool annexes;
    bool correction;
};

class Pit28Golden : public Pit28, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(Pit28Golden, DocumentMatchesGoldenAndValidatesOffline) {
    const GoldenCase c = GetParam();
    compose(1, c.annexes);
    // Purpose 2 with sub-field 3 set; the position table shows this pair writes P_6A=2.
    if (c.correction) {
        form()->TSub(6, 1, QStringLiteral("2"));
        form()->TSub(6, 3, QStringLiteral("1"));
    }
    EDeklaracjaPit28& e = build();
    // The parsed document must exist before its text is compared byte for byte, as UTF-8, with the
    // golden file.
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.file)));

    edecltest::expectSchemaValid(e, "PIT-28(22)_v1-0E.xsd");
    // Remarks are joined with '|' so that any unexpected ones appear in the failure message.
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    if (c.annexes) {
        // With annexes, the PIT/O is the first annex; it is checked for prefix zo28, the kPitO28
        // namespace and its own schema.
        ASSERT_FALSE(e.aZalaczniki.empty());
        ASSERT_NE(dynamic_cast<edeclaration::EDeklaracjaPitO28*>(e.aZalaczniki[0].get()), nullptr);
        edecltest::expectAnnexValid(*e.aZalaczniki[0], QStringLiteral("zo28"), kPitO28,
                                    QStringLiteral("PITO28(24)_v1-0E.xsd"));
    }
}

// Three documents: a return alone, one with every annex, and a correction without annexes.
INSTANTIATE_TEST_SUITE_P(Sets, Pit28Golden,
                         ::testing::Values(GoldenCase{"pit28_alone.xml", false, false},
                                           GoldenCase{"pit28_annexes.xml", true, false},
                                           GoldenCase{"pit28_correction.xml", false, true}));

// Each case sets some positions on the plain return and names the positions to look at.
struct PositionCase {
    // Message printed when a case fails.
    const char* what;
    // Positions to set, encoded as the loop below decodes them.
    std::vector<std::pair<int, const char*>> set;
    // Only these names are read from the built document.
    QStringList names;
    // Expected name=value pairs in document order; an empty list means none of the names is
    // written.
    QStringList written;
};

// Worked rules from the table: shares 100.00 and 50.00 add to 150 but P_UDZ is written as 100.00,
// while a negative share writes nothing. When 123 and 124 are both set, only P_124 is written. Ten
// digits get a PL prefix, but a letter in second place does not.
TEST_F(Pit28, PositionsAreWrittenByTheirRules) {
    const PositionCase cases[] = {
        {"purpose 1 gives no kind of correction", {{203, "1"}}, {"P_6A"}, {}},
        {"kind 1 of a correction", {{201, "2"}, {202, "1"}}, {"P_6A"}, {"P_6A=1"}},
        {"kind 2 of a correction", {{201, "2"}, {203, "1"}}, {"P_6A"}, {"P_6A=2"}},
        {"a correction without its kind", {{201, "2"}}, {"P_6A"}, {}},
        {"shares adding to 0", {{57, ""}}, {"P_UDZ"}, {}},
        {"shares adding to 100", {{57, "60.00"}, {66, "40.00"}}, {"P_UDZ"}, {"P_UDZ=100.00"}},
        {"shares adding to 150", {{57, "100.00"}, {66, "50.00"}}, {"P_UDZ"}, {"P_UDZ=100.00"}},
        {"negative shares", {{57, ""}, {66, "-20.00"}}, {"P_UDZ"}, {}},
        {"76 and 99 zero", {{76, ""}, {99, ""}}, {"P_76", "P_99"}, {"P_76=0.00", "P_99=0"}},
        {"113 zero and 114 fifty", {{113, ""}, {114, "50.00"}}, {"P_113", "P_114"}, {"P_113=0.00", "P_114=50.00"}},
        {"113 and 114 zero", {{113, ""}}, {"P_113", "P_114"}, {}},
        {"119 without 120", {{119, "2017"}}, {"P_119", "P_120"}, {"P_119=2017", "P_120=0"}},
        {"119 and 120 zero", {}, {"P_119", "P_120"}, {}},
        {"only 123", {{123, "1500"}, {124, ""}}, {"P_123", "P_124"}, {"P_123=1500"}},
        {"only 124", {{124, "300"}}, {"P_123", "P_124"}, {"P_124=300"}},
        {"both zero", {{124, ""}}, {"P_123", "P_124"}, {"P_123=0"}},
        {"both set", {{123, "100"}, {124, "300"}}, {"P_123", "P_124"}, {"P_124=300"}},
        {"negative advances", {{122, "-40"}}, {"P_122"}, {}},
        {"no account number, no part R", {{1551, "  "}, {154, "Niemcy"}, {1552, "DEUTDEFF"}},
         {"P_153", "P_154A", "P_155_2", "P_155_1"}, {}},
        {"account without holder", {{153, ""}}, {"P_153", "P_154A", "P_155_2", "P_155_1"},
         {"P_155_1=PL12345678901234567890123456"}},
        {"a foreign account", {{1551, "DE89 3704 0044 0532 0130 00"}, {154, "Niemcy"}, {1552, "DEUTDEFF"}},
         {"P_153", "P_154A", "P_155_2", "P_155_1"},
         {"P_153=Jan Kowalski", "P_154A=DE", "P_155_2=DEUTDEFF", "P_155_1=DE89370400440532013000"}},
        {"nine characters", {{1551, "12 3456 789"}}, {"P_155_1"}, {"P_155_1=123456789"}},
        {"ten digits", {{1551, "1234567890"}}, {"P_155_1"}, {"P_155_1=PL1234567890"}},
        {"a letter second", {{1551, "1A34567890"}}, {"P_155_1"}, {"P_155_1=1A34567890"}},
        {"PIT/D positions, 146 after them", {{147, "2"}, {148, "1"}, {149, "Anna Kowalska"}, {146, "3"}},
         {"P_146", "P_147", "P_148", "P_149"}, {"P_147=2", "P_148=1", "P_149=Anna Kowalska", "P_146=3"}},
    };
    // A fresh set and plain return for every case, so earlier cases' positions are gone.
    for (const PositionCase& c : cases) {
        z = env.set();
        compose(1, false);
        for (const auto& [n, v] : c.set) {
            // Three digits name a position, four or more a position and its sub-field.
            if (n > 1000)
                form(1)->TSub(n / 10, n % 10, QString::fromUtf8(v));
            else if (n > 200)
                form(1)->TSub(6, n - 200, QString::fromUtf8(v));
            else
                form(1)->T(n, QString::fromUtf8(v));
        }
        EDeklaracjaPit28& e = build();
        // The comparison is of ordered lists, so the case with P_146 expects it after P_147 to
        // P_149.
        EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.written) << c.what;
    }
}

// Each run calls one row builder on a directly constructed e-declaration, not one built through
// the set. A required run writes every cell: kKwoty7 from 19 with -150 at 20 gives seven cells of
// 0.00. kProcenty8 caps 120 at 100.00.
TEST_F(Pit28, RowBuildersWriteTheirRunsByTheTable) {
    // One builder at a time on a fresh body over the plain return with the case's positions.
    struct Run {
        // The table describing one run of cells.
        const edeclaration::WierszPit28& row;
        // Position of the run's first cell.
        int first;
        // Whether the run is written even when all its cells are empty.
        bool required;
        std::vector<std::pair<int, const char*>> set;
        QStringList written;
        // Failures the run is expected to add to the environment.
        int failures;
    };
    const Run runs[] = {
        {EDeklaracjaPit28::kKwoty7, 19, false, {}, {"P_25=0.00"}, 0},
        {EDeklaracjaPit28::kKwoty7, 19, false, {{20, "-150"}}, {"P_25=0.00"}, 0},
        {EDeklaracjaPit28::kKwoty7, 19, true, {{20, "-150"}},
         {"P_19=0.00", "P_20=0.00", "P_21=0.00", "P_22=0.00", "P_23=0.00", "P_24=0.00", "P_25=0.00"}, 0},
        {EDeklaracjaPit28::kKwoty3z7, 33, false, {{35, "1200"}}, {"P_35=1200.00"}, 0},
        {EDeklaracjaPit28::kKwoty3z7, 33, false, {}, {}, 0},
        {EDeklaracjaPit28::kKwoty2z7, 36, true, {{37, "80.5"}}, {"P_36=0.00", "P_37=80.50"}, 0},
        {EDeklaracjaPit28::kKwoty2z7, 36, true, {}, {}, 0},
        {EDeklaracjaPit28::kKwoty9, 38, false, {{38, "10"}}, {"P_38=10.00", "P_46=0.00"}, 0},
        {EDeklaracjaPit28::kKwoty8, 38, false, {}, {"P_45=0.00"}, 0},
        {EDeklaracjaPit28::kProcenty8, 56, false, {{57, "100"}, {58, "120"}}, {"P_57=100.00", "P_58=100.00"}, 0},
        {EDeklaracjaPit28::kProcenty7, 56, false, {}, {}, 0},
        {EDeklaracjaPit28::kKwotyRoku, 125, false, {{137, "900"}}, {"P_136=0", "P_137=900"}, 0},
        {EDeklaracjaPit28::kKwotyRoku, 125, false, {}, {}, 0},
        {EDeklaracjaPit28::kKwotyRoku, 125, false, {{126, "310.40"}, {136, "310"}}, {"P_126=310", "P_136=310"}, 1},
    };
    for (const Run& r : runs) {
        // Only lPit28 is set before StworzFormularze, so fillPit28's values are absent and only
        // the run's own positions are filled.
        z = env.set();
        z->lPit28[1] = true;
        z->StworzFormularze();
        for (const auto& [n, v] : r.set)
            form()->T(n, QString::fromUtf8(v));
        // Failures recorded before this run; mid(shown) later keeps only the ones it adds.
        const qsizetype shown = env.failures().size();
        EDeklaracjaPit28 e(form());
        e.DodajWiersz(r.row, r.first, r.required);
        // Every cell of a run that is not left out stays in the list, written or not.
        QStringList written;
        for (const auto& p : e.aPozycjeGlowne) {
            const auto* d = dynamic_cast<const edeclaration::EDeklaracjaPozycja*>(p.get());
            ASSERT_NE(d, nullptr);
            if (!d->cWartosc.isEmpty()) written << d->cNazwa + u'=' + d->cWartosc;
        }
        EXPECT_EQ(written, r.written) << r.first << " " << r.required;
        // When nothing is written and the row's pomijajZerowy is set, the run adds no cells (as
        // for kKwoty3z7 with nothing set); otherwise it adds exactly komorek cells.
        EXPECT_EQ(e.aPozycjeGlowne.size(), r.written.isEmpty() && r.row.pomijajZerowy ? 0u : std::size_t(r.row.komorek))
            << r.first;
        const QStringList failures = env.failures().mid(shown);
        ASSERT_EQ(failures.size(), r.failures) << failures.join(u'|').toStdString();
        // 310.40 at 126 is written as 310, with one failure explaining the rounding.
        if (r.failures) {
            EXPECT_EQ(failures[0], QStringLiteral("Wartość pola P_126=310.4 jest zaokrąglone do liczby całkowitej. "
                                                  "Deklaracja może zawierać błędy."));
        }
    }
}

// A correction gives CelZlozenia=2, and KodUrzedu is the code found for the office named in
// position 5. An office name it does not recognise gives one remark and no KodUrzedu element at
// all.
TEST_F(Pit28, HeaderNamesTheFormAndReadsItsOwnPositions) {
    compose(1, false);
    form()->TSub(6, 1, QStringLiteral("2"));
    EDeklaracjaPit28& e = build();
    const suite::xml::Element n = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
    EXPECT_EQ(edecltest::flatPositions(n),
              (QStringList{"KodFormularza=PIT-28", "WariantFormularza=22", "CelZlozenia=2", "Rok=2019", "KodUrzedu=0202"}));
    EXPECT_EQ(n.firstChild(QStringLiteral("KodFormularza")).attributes(),
              (QList<QPair<QString, QString>>{{"kodPodatku", "PPE"},
                                              {"kodSystemowy", "PIT-28 (22)"},
                                              {"rodzajZobowiazania", "Z"},
                                              {"wersjaSchemy", "1-0E"}}));
    EXPECT_EQ(n.firstChild(QStringLiteral("CelZlozenia")).attribute(QStringLiteral("poz")), QStringLiteral("P_6"));
    // Cleared so that PobierzKodNazwe builds the name from form, year and purpose, adding
    // "korekta" for purpose 2.
    e.cNazwa.clear(); // the code name, not the list name the set gave it
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("PIT-28 2019 korekta"));

    // A new set, so the second build starts from the plain return with purpose 1.
    z = env.set();
    compose(1, false);
    form()->T(5, QStringLiteral("Urząd Skarbowy w Bolesławcach"));
    EDeklaracjaPit28& unknown = build();
    EXPECT_EQ(unknown.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")});
    EXPECT_EQ(edecltest::flatPositions(unknown.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"))),
              (QStringList{"KodFormularza=PIT-28", "WariantFormularza=22", "CelZlozenia=1", "Rok=2019"}))
        << "no office code at all rather than 0";
    unknown.cNazwa.clear();
    EXPECT_EQ(unknown.PobierzKodNazwe(), QStringLiteral("PIT-28 2019"));
}

// Even a joint set (mode 2) gives only Podmiot1; its home address carries no Poczta element,
// Pouczenia holds 1 and there is no Oswiadczenie.
TEST_F(Pit28, SubjectIsTheTaxpayerAloneWithoutPostOffice) {
    compose(2, false);
    EDeklaracjaPit28& e = build();
    EXPECT_FALSE(e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot2"))) << "a PIT-28 has no spouse";
    const suite::xml::Element address =
        e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("AdresZamieszkania"));
    ASSERT_TRUE(address);
    const QStringList a = edecltest::flatPositions(address);
    EXPECT_FALSE(a.join(u',').contains(QLatin1String("Poczta"))) << a.join(u',').toStdString();
    EXPECT_EQ(e.oXMLDeklaracja.firstChild(QStringLiteral("Pouczenia")).text(), QStringLiteral("1"));
    EXPECT_FALSE(e.oXMLDeklaracja.firstChild(QStringLiteral("Oswiadczenie")));
}

// The expected order is zo28, then zd and z2k, then the PIT-28/B copies, then zzu. The PIT/D pair
// appears only when nPitDKogo is this return's person and nPitDGdzie is 1.
TEST_F(Pit28, AnnexesInOrderOnlyThoseThatGoWithThisReturn) {
    struct Case {
        const char* what;
        int mode, person, pitDWhose, pitDWhere, copies;
        bool dropSecondCopy, blankOrdZu;
        QStringList prefixes;
    };
    const Case cases[] = {
        {"everything", 1, 1, 1, 1, 2, false, false, {"zo28", "zd", "z2k", "z28b", "z28b", "zzu"}},
        {"copy 2 of three missing", 1, 1, 1, 1, 3, true, false, {"zo28", "zd", "z2k", "z28b", "z28b", "zzu"}},
        {"a blank ORD-ZU", 1, 1, 1, 1, 2, false, true, {"zo28", "zd", "z2k", "z28b", "z28b"}},
        {"joint, PIT/D with another return", 2, 1, 1, 3, 2, false, false, {"zo28", "z28b", "z28b", "zzu"}},
        {"joint, PIT/D with the spouse's PIT-28", 2, 1, 2, 1, 2, false, false, {"zo28", "z28b", "z28b", "zzu"}},
        {"separately, the spouse's own PIT/D", 3, 2, 2, 1, 2, false, false, {"zo28", "zd", "z2k", "z28b", "z28b", "zzu"}},
        {"separately, PIT/D of the other spouse", 3, 1, 2, 1, 2, false, false, {"zo28", "z28b", "z28b", "zzu"}},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(c.mode, true, c.person, c.copies);
        // Set after compose, so the forms stay as compose created them and only the settings read
        // at build differ.
        z->nPitDKogo = c.pitDWhose;
        z->nPitDGdzie = c.pitDWhere;
        std::vector<FormularzDane*> copies;
        for (int k = 1; k <= c.copies; ++k)
            copies.push_back(z->ZnajdzFormularz(c.person, QStringLiteral("PIT28B"), k));
        // Copy 2 of 3 gets another annex number: two z28b annexes remain, and the first and last
        // attached are copies 1 and 3.
        if (c.dropSecondCopy) copies[1]->nZalacznikNr = 9;
        if (c.blankOrdZu) z->ZnajdzFormularz(c.person, QStringLiteral("ORDZU"))->TSub(13, 1, QStringLiteral("  "));
        EDeklaracjaPit28& e = build(c.person);
        EXPECT_EQ(edecltest::annexPrefixes(e), c.prefixes) << c.what;
        QList<FormularzDane*> attached;
        for (const auto& a : e.aZalaczniki)
            if (a->cPrzedrostek == QLatin1String("z28b")) attached << a->oFD;
        EXPECT_EQ(attached.front(), copies[0]) << c.what;
        EXPECT_EQ(attached.back(), copies.back()) << c.what;
    }
}

// With two PIT/O copies only copy 1 is attached, and it stays first in the list.
TEST_F(Pit28, OnlyTheFirstPitOCopyIsAttached) {
    pitOCopies = 2;
    compose(1, true);
    EDeklaracjaPit28& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e).count(QStringLiteral("zo28")), 1);
    EXPECT_EQ(e.aZalaczniki[0]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1));
}

// Rows 0 and 1 are the year and office heading, with the office in capitals; the amount rows come
// last. 5500 shows as "5 500.00" and -5 as "-5.00". 123 adds the payable row and 124 adds the
// surplus row.
TEST_F(Pit28, PreviewRowsAndKeptAmounts) {
    struct Case {
        const char* p118;
        const char* p123;
        const char* p124;
        QStringList amounts;
    };
    const Case cases[] = {
        {"5500", "", "", {"Wyliczony podatek|5 500.00"}},
        {"-5", "", "", {"Wyliczony podatek|-5.00"}},
        {"5500", "1500", "", {"Wyliczony podatek|5 500.00", "Kwota podatku podlegająca wpłacie do urzędu skarbowego|1 500.00"}},
        {"5500", "", "300", {"Wyliczony podatek|5 500.00", "Nadwyżka podatku naliczonego nad należnym|300.00"}},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(1, false);
        form()->T(118, QString::fromLatin1(c.p118));
        form()->T(123, QString::fromLatin1(c.p123));
        form()->T(124, QString::fromLatin1(c.p124));
        EDeklaracjaPit28& e = build();
        const QStringList rows = edecltest::previewRows(e);
        ASSERT_GE(rows.size(), 2 + qsizetype(c.amounts.size()));
        EXPECT_EQ(rows[0], QStringLiteral("Rok|Urząd Skarbowy"));
        EXPECT_EQ(rows[1], QStringLiteral("2019|URZĄD SKARBOWY W BOLESŁAWCU"));
        EXPECT_EQ(rows.mid(rows.size() - c.amounts.size()), c.amounts) << c.p118;
        // The rows between the heading and the amounts must not mention the tax, so no amount row
        // is repeated there.
        EXPECT_FALSE(rows.mid(2, rows.size() - 2 - c.amounts.size()).join(u'\n').contains(QLatin1String("podatek")))
            << rows.join(u'\n').toStdString();
    }
}

// Before any sending, filling the number clears the old "stary" in position 2; after cGS_RefID is
// set, the identifier goes into position 2, and position 3 stays empty.
TEST_F(Pit28, ReferenceNumberGoesIntoPositionTwo) {
    compose(1, false);
    form()->T(2, QStringLiteral("stary"));
    EDeklaracjaPit28& e = build();
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(2), QString()) << "before any sending the number is empty";
    e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(2), QStringLiteral("a1b2c3"));
    EXPECT_EQ(form()->Pole(3), QString()) << "position 3 of a PIT-28 holds no number";
}

// PIT/D, the PIT-28/B copies and the ORD-ZU text are removed, so the PIT/O is the only annex. The
// saved set is read into a fresh one, and the kept tax amounts, the annex type and the schema are
// checked on the copy.
TEST_F(Pit28, SavedSetReadsBackTheModelWithItsPitO) {
    // The real PIT/O alone: the fixture annexes are not classes a set reads back.
    compose(1, true);
    z->lPitD = false;
    // Zero copies, so no PIT28B forms are attached.
    z->nPit28Pit28B[1] = 0;
    z->ZnajdzFormularz(1, QStringLiteral("ORDZU"))->TSub(13, 1, QString());
    EDeklaracjaPit28& e = build();
    auto read = env.set();
    auto* back = dynamic_cast<EDeklaracjaPit28*>(edecltest::expectReadBackSame(*z, *read, e));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->cWyliczonyPodatek, e.cWyliczonyPodatek);
    EXPECT_EQ(back->cNadwyzkaPodatku, e.cNadwyzkaPodatku);
    ASSERT_EQ(e.aZalaczniki.size(), 1u);
    ASSERT_EQ(back->aZalaczniki.size(), 1u);
    EXPECT_NE(dynamic_cast<edeclaration::EDeklaracjaPitO28*>(back->aZalaczniki[0].get()), nullptr);
    EXPECT_TRUE(back->SprawdzSchemat(true));
}

} // namespace
