// The PIT/B and PIT/BR annex e-declarations, read inside the PIT-36 document: golden documents
// of both as the computations leave them, each validated against its schema; the positions
// each writes by the data, with the notes; the subject under either return; a joint return.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pit36/edeclaration/EDeklaracjaPit36.h"
#include "returns/pitb/2019/edeclaration/EDeklaracjaPitBRok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/2019/PitBRRok.h"

#include <QRegularExpression>

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Extends the fixture's namespace description (the prefix, path and schema file given in the
// initializers below) with the form code that ZnajdzFormularz finds the annex's copies by;
// annexPrefixes is compared against the prefixes.
struct Annex : edecltest::AnnexNamespace {
    const char* code;
};
// Each PIT/B annex in the PIT-36 document is expected under the prefix "zb36", and each PIT/BR
// annex under "zbr36".
const Annex kPitB{{"zb36", "2020/01/14/eD/PITB36/", "PITB36(17)_v1-0E.xsd"}, "PITB"};
const Annex kPitBR{{"zbr36", "2020/01/14/eD/PITBR36/", "PITBR36(4)_v1-0E.xsd"}, "PITBR"};

// The real PIT-36, PIT/B and PIT/BR records and e-declarations; other forms as the fixture has them.
struct BusinessEnv : edecltest::Env {
    // Registers the three records and the PIT-36 and PIT/B e-declarations into the registry that
    // the base Env set up, before any test creates a set.
    BusinessEnv() {
        pit36::registerPit36(registry);
        pitb::registerPitB(registry);
        pitbr::registerPitBR(registry);
        edeclaration::registerPit36EDeclaration(registry);
        edeclaration::registerPitBEDeclaration(registry);
    }
};

// One typed value: copy, position, sub-field, text.
struct Input {
    // copy is the 1-based copy number passed to copy(a, n), and sub is the sub-field that TSub
    // writes, for example block 2 of a partnership on PIT/B or unit 3 on PIT/BR.
    int copy, position, sub;
    const char* text;
};

// Holds the open set in z, so compose must run before copy, put or buildPit36, because each of
// them reads z.
struct BusinessAnnexes : ::testing::Test {
    BusinessEnv env;
    std::shared_ptr<FormularzZestawienie> z;

    // A set of the mode with the taxpayer's PIT-36 and `copies` copies of both annexes for each
    // person filing (the spouse too when joint), made the open set.
    void compose(int mode = 1, int copies = 1) {
        // A fresh set on every compose, so the cases that runCases drives on one fixture do not
        // see each other's values.
        z = env.set();
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode == 2);
        z->lPit36[1] = true;
        // The copy counts are per person: index 1 only for mode 1, indexes 1 and 2 when joint.
        // They must be set before StworzFormularze, which creates the copies from them.
        for (int o = 1; o <= (mode == 2 ? 2 : 1); ++o) {
            z->nPit36PitB[o] = copies;
            z->nPit36PitBR[o] = copies;
        }
        z->StworzFormularze();
        FormularzDane* pit36 = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
        // The PIT-36 header: position 6 follows the mode, 2 for a joint return and 1 otherwise.
        pit36->T(5, QStringLiteral("2019"));
        pit36->T(6, QString::number(mode == 2 ? 2 : 1));
        pit36->T(9, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
        pit36->T(10, QStringLiteral("1"));
        // Made the session's active set only after the forms and the header exist.
        engine::session().oAktywneZestawienie = z;
    }
    // Finds the person's copy n of the annex attached to PIT36; a failed lookup is reported with
    // the code and the copy number.
    FormularzDane& copy(const Annex& a, int n = 1, int person = 1) {
        FormularzDane* f = z->ZnajdzFormularz(person, QString::fromLatin1(a.code), n, QStringLiteral("PIT36"));
        EXPECT_NE(f, nullptr) << a.code << " copy " << n;
        return *f;
    }
    // Positions as stored, no computation run.
    void put(const Annex& a, const std::vector<Input>& inputs) {
        // Every input goes to person 1, on the copy and sub-field it names.
        for (const Input& in : inputs)
            copy(a, in.copy).TSub(in.position, in.sub, QString::fromUtf8(in.text));
    }
    EDeklaracja& buildPit36() {
        // Each build starts with an empty record of shown dialogs, so a check after the build sees
        // only the dialogs of that build.
        env.dialogs->shown.clear();
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
        // Creates the e-declaration for this PIT-36 and then finds its model through the same form
        // pointer.
        z->StworzEDeklaracje(f);
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The annex's element as the PIT-36 document holds it.
    static suite::xml::Element inside(const EDeklaracja& e, const char* element, int nth = 0) {
        // i counts only the elements with the wanted local name, because && skips i++ on other
        // names. The nth match, counted from 0, is returned, and a default element is returned
        // when there are fewer matches.
        int i = 0;
        for (const suite::xml::Element& a : e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
            if (a.localName() == QLatin1String(element) && i++ == nth) return a;
        return {};
    }
    // Flattens PozycjeSzczegolowe into "name=value" strings, with a group written as P_C{...} or
    // P_F{...}, as the expected lists show.
    static QStringList positions(const suite::xml::Element& annex) {
        return edecltest::flatPositions(annex.firstChild(QStringLiteral("PozycjeSzczegolowe")));
    }
};

// Two copies of each annex as the computations leave them: part B and partnerships on both
// PIT/B copies, a partnership with a loss; PIT/BR with costs, a partner of a centre and
// research units on both copies.
TEST_F(BusinessAnnexes, PitThirtySixCarriesBothAsGoldenAndEachValidates) {
    // The taxpayer alone, with two copies of each annex.
    compose(1, 2);
    const std::pair<int, std::vector<std::pair<int, const char*>>> pitB[] = {
        {1,
         {{7, "50000.00"}, {8, "20000.00"}, {11, "Kowalski i Wspólnicy sp.j."}, {12, "50"}, {13, "123-456-32-18"},
          {14, "100000.00"}, {15, "50000.00"}, {16, "60000.00"}, {17, "30000.00"}, {34, "Zawieszona\r\nod 1 lipca"}}},
        {2, {{7, "1000.00"}, {8, "3000.00"}}},
    };
    // Typed through testsupport::type rather than stored with TSub, so the annex computations run
    // as each value goes in.
    for (const auto& [n, values] : pitB)
        for (const auto& [pos, text] : values)
            testsupport::type(copy(kPitB, n), pos, text);
    // Sub-field 2 of positions 11 to 17 is the second partnership block on copy 2, beside copy 2's
    // own part B.
    FormularzDane& second = copy(kPitB, 2);
    for (const auto& [pos, text] : std::vector<std::pair<int, const char*>>{
             {11, "Nowak sp.k."}, {12, "25.5"}, {13, "5250000007"}, {14, "10000.00"}, {15, "2550.00"},
             {16, "12000.00"}, {17, "3060.00"}})
        testsupport::type(second, pos, text, 2);
    const std::pair<int, const char*> pitBR[] = {
        {9, "2"},   {13, "5000.00"}, {15, "1200.00"}, {33, "300.00"},
        {52, "Centrum Badań sp. z o.o."}, {53, "525-000-00-07"}, {55, "800.00"}, {59, "1"}, {61, "1"}, {62, "1"},
    };
    // All PIT/BR values go on copy 1, except the research unit that the next loop writes to copy
    // 2.
    for (const auto& [pos, text] : pitBR)
        testsupport::type(copy(kPitBR), pos, text);
    // Ten texts each for positions 63 to 72; an empty string leaves that field empty, as for the
    // unit abroad's region.
    const char* unit1[] = {"Politechnika Wrocławska", "Polska", "dolnośląskie", "Wrocław", "Wrocław",
                           "Wybrzeże Wyspiańskiego", "27", "", "Wrocław", "50-370"};
    const char* unit3[] = {"Fraunhofer-Gesellschaft", "Niemcy", "", "", "", "Hansastraße", "27c", "", "München", "80686"};
    // Unit 1 is sub-field 1 of copy 1, and unit 3 is sub-field 3 of copy 2.
    for (int i = 0; i < 10; ++i) {
        copy(kPitBR).TSub(63 + i, 1, QString::fromUtf8(unit1[i]));
        copy(kPitBR, 2).TSub(63 + i, 3, QString::fromUtf8(unit3[i]));
    }

    EDeklaracja& e = buildPit36();
    // Two copies of an annex still give a single annex element each in the PIT-36 document.
    ASSERT_EQ(edecltest::annexPrefixes(e), (QStringList{"zb36", "zbr36"})) << "one annex of each for both copies";
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    const std::pair<const Annex*, const char*> golden[] = {{&kPitB, "pitb36.xml"}, {&kPitBR, "pitbr36.xml"}};
    const char* elements[] = {"Zalacznik_PIT_B", "Zalacznik_PIT_BR"};
    // aZalaczniki is expected in the same order as elements, PIT/B first. Each annex document must
    // equal the element embedded in PIT-36, which diffElements reports as an empty string, and
    // must match its golden file.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(golden[i].second);
        EDeklaracja& a = *e.aZalaczniki[std::size_t(i)];
        const suite::xml::Element in = inside(e, elements[i]);
        EXPECT_EQ(in.namespaceUri(), golden[i].first->uri());
        edecltest::expectAnnexValid(a, *golden[i].first);
        EXPECT_EQ(edecltest::diffElements(a.oXMLDocument->documentElement(), in).toStdString(), "");
        EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QString::fromLatin1(golden[i].second)));
    }
    // P_445 and P_446 count the annex elements attached, 1 each here although each annex has two
    // copies.
    EXPECT_EQ(positions(e.oXMLDeklaracja).filter(QRegularExpression(QStringLiteral("^P_44[56]="))),
              (QStringList{"P_445=1", "P_446=1"}));
    QString message;
    // The whole PIT-36 document, annexes included, is checked against its schema, and message
    // carries the reason for any failure.
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
}

// copies is passed to compose; filter is a regular expression applied to the flattened positions.
struct Case {
    const char* name;
    int copies;
    std::vector<Input> inputs;
    const char* filter; // the positions compared; all when empty
    QStringList expected;
    QStringList notes; // beside those of the same set with nothing typed
};

// Runs each case on a fresh set: the annex's positions inside the PIT-36 document, the notes
// it adds and the failure shown for each required position left empty.
void runCases(BusinessAnnexes& t, const Annex& annex, const char* element, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds once before typing to take the notes of an empty set as the baseline, so that
        // expectAddedNotes checks only the notes the case adds.
        t.compose(1, c.copies);
        const QStringList before = t.buildPit36().aUwagi;
        t.put(annex, c.inputs);
        EDeklaracja& e = t.buildPit36();
        QStringList got = BusinessAnnexes::positions(BusinessAnnexes::inside(e, element));
        // *c.filter is the first character, so an empty filter keeps every position.
        if (*c.filter) got = got.filter(QRegularExpression(QString::fromLatin1(c.filter)));
        EXPECT_EQ(got, c.expected);
        edecltest::expectAddedNotes(before, e.aUwagi, c.notes, t.env.failures());
    }
}

TEST_F(BusinessAnnexes, PitBWritesItsPositionsByTheData) {
    // The part D amounts that an annex with nothing typed still writes at 0.00.
    const QStringList partD{"P_22=0.00", "P_23=0.00", "P_24=0.00", "P_26=0.00", "P_27=0.00",
                            "P_30=0.00", "P_31=0.00", "P_32=0.00"};
    // Expected once in the last case, although two partnerships lack a NIP.
    const char* nipNote = "NIP w polu PIT/B wymaga uzupełnienia.";
    // Worked from the expected lists: with revenue 10 and costs 14, P_25 holds the loss of 4, and
    // the 6 typed in 26 leaves 2 in P_28 and in P_29; the 99 typed in 22 is rewritten to part B's
    // 10. Shares are clamped, so 150 becomes 100.000000 and -5 becomes 0.000000, and NIPs lose
    // their dashes and spaces. The " 3" typed in position 3 does not reach P_3, which reads 1.
    const std::vector<Case> cases{
        {"nothing typed: the required totals",
         1,
         {},
         "",
         QStringList{"P_3=0", "P_7=0.00", "P_8=0.00", "P_9=0.00"} + partD,
         {}},
        {"no partnership name: no group, P_22 right after P_10",
         1,
         {{1, 7, 1, "100.00"}, {1, 8, 1, "300.00"}, {1, 14, 1, "500.00"}, {1, 3, 1, " 3"}},
         "",
         // Part D of part B's loss of 200 (the unnamed block's own revenue is no share).
         {"P_3=1", "P_7=100.00", "P_8=300.00", "P_10=200.00", "P_22=100.00", "P_23=300.00", "P_25=200.00",
          "P_26=0.00", "P_27=200.00", "P_30=100.00", "P_31=300.00", "P_33=200.00"},
         {}},
        {"names in copy 1 block 1 and copy 2 blocks 1 and 2: three groups in that order",
         3,
         {{1, 11, 1, "A"},
          {1, 13, 1, "123-456-32-18"},
          {2, 11, 1, "B"},
          {2, 13, 1, "5250000007"},
          {2, 11, 2, "C"},
          {2, 13, 2, "525 000 00 07"},
          {2, 14, 2, "70.00"},
          {2, 18, 2, "70.00"}},
         "^P_C",
         {"P_C{P_C11=A,P_C12=0.000000,P_C13=1234563218,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,"
          "P_C18=0.00,P_C19=0.00}",
          "P_C{P_C11=B,P_C12=0.000000,P_C13=5250000007,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,"
          "P_C18=0.00,P_C19=0.00}",
          "P_C{P_C11=C,P_C12=0.000000,P_C13=5250000007,P_C14=70.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,"
          "P_C18=70.00,P_C19=0.00}"},
         {}},
        {"a name of blanks only is no partnership; shares held to 0..100",
         2,
         {{1, 11, 1, "   "},
          {1, 12, 1, "50"},
          {1, 14, 1, "1000.00"},
          {1, 11, 2, "D"},
          {1, 12, 2, "150"},
          {1, 13, 2, "5250000007"},
          {2, 11, 1, "E"},
          {2, 12, 1, "-5"},
          {2, 13, 1, "5250000007"}},
         "^P_C",
         {"P_C{P_C11=D,P_C12=100.000000,P_C13=5250000007,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,"
          "P_C18=0.00,P_C19=0.00}",
          "P_C{P_C11=E,P_C12=0.000000,P_C13=5250000007,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,"
          "P_C18=0.00,P_C19=0.00}"},
         {}},
        {"a partnership's loss with none for the taxpayer: P_C20 and P_C21 at 0.00",
         1,
         {{1, 11, 1, "X"},
          {1, 12, 1, "40"},
          {1, 13, 1, "5250000007"},
          {1, 14, 1, "100.00"},
          {1, 16, 1, "300.00"},
          {1, 18, 1, "5.00"},
          {1, 20, 1, "200.00"}},
         "^P_C",
         {"P_C{P_C11=X,P_C12=40.000000,P_C13=5250000007,P_C14=100.00,P_C15=0.00,P_C16=300.00,P_C17=0.00,"
          "P_C20=200.00,P_C21=0.00}"},
         {}},
        {"revenue equal to costs: P_9 at 0.00, no P_10",
         1,
         {{1, 7, 1, "500.00"}, {1, 8, 1, "500.00"}},
         "^P_([7-9]|10)=",
         {"P_7=500.00", "P_8=500.00", "P_9=0.00"},
         {}},
        {"part B of copies 1 and 2 summed, as part D sums it",
         2,
         {{1, 7, 1, "1000.00"}, {1, 8, 1, "200.00"}, {2, 7, 1, "500.00"}, {2, 8, 1, "2000.00"}},
         "^P_([7-9]|10)=",
         {"P_7=1500.00", "P_8=2200.00", "P_10=700.00"},
         {}},
        // A loss of 4 below the income of 6 taxed at 5 %: 28 = 2 to add, 29 = 0 + 2.
        {"part D from part B: of each pair the one not 0; 29 and 34 only when filled",
         1,
         {{1, 7, 1, "10.00"},
          {1, 8, 1, "14.00"},
          {1, 26, 1, "6.00"},
          {1, 22, 1, "99.00"},
          {1, 34, 1, "Zawieszona\r\nod 1 lipca"}},
         "^P_(2[2-9]|3[0-4])=",
         {"P_22=10.00", "P_23=14.00", "P_25=4.00", "P_26=6.00", "P_28=2.00", "P_29=2.00", "P_30=10.00",
          "P_31=14.00", "P_32=2.00", "P_34=Zawieszona od 1 lipca"},
         {}},
        {"a line feed alone parts words too",
         1,
         {{1, 34, 1, " Zawieszona\nod 1 lipca "}},
         "^P_34=",
         {"P_34=Zawieszona od 1 lipca"},
         {}},
        {"two partnerships without NIP: the note once, no P_C13",
         2,
         {{1, 11, 1, "F"}, {2, 11, 2, "G"}},
         "^P_C",
         {"P_C{P_C11=F,P_C12=0.000000,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,P_C18=0.00,P_C19=0.00}",
          "P_C{P_C11=G,P_C12=0.000000,P_C14=0.00,P_C15=0.00,P_C16=0.00,P_C17=0.00,P_C18=0.00,P_C19=0.00}"},
         {QString::fromUtf8(nipNote)}},
    };
    runCases(*this, kPitB, "Zalacznik_PIT_B", cases);
}

TEST_F(BusinessAnnexes, PitBRWritesItsPositionsByTheData) {
    const std::vector<Case> cases{
        {"nothing typed: the two required amounts", 1, {}, "", {"P_42=0.00", "P_44=0.00"}, {}},
        {"status no: no dates", 1, {{1, 9, 1, "2.00"}, {1, 10, 1, "01012019"}, {1, 11, 1, "31122019"}},
         "^P_(9|1[0-2])=", {"P_9=2"}, {}},
        {"status not answered: no status, no dates", 1, {{1, 10, 1, "01012019"}, {1, 11, 1, "31122019"}},
         "^P_(9|1[0-2])=", {}, {}},
        {"status yes: the dates as year-month-day",
         1,
         {{1, 9, 1, "1.00"}, {1, 10, 1, "01-02-2019"}, {1, 11, 1, "31122019"}, {1, 12, 1, "2.00"}},
         "^P_(9|1[0-2])=",
         {"P_9=1", "P_10=2019-02-01", "P_11=2019-12-31", "P_12=2"},
         {}},
        {"status yes without its end", 1, {{1, 9, 1, "1.00"}, {1, 10, 1, "01.02.2019"}}, "^P_1[01]=",
         {"P_10=2019-02-01", "P_11="}, {"Brak wartości w polu P_11"}},
        {"additional deductions: 37 alone when 33 to 36 are 0", 1, {{1, 37, 1, "100.00"}}, "^P_3[3-7]=",
         {"P_37=100.00"}, {}},
        {"additional deductions: all of 33 to 37 at 0 write none", 1, {{1, 13, 1, "5.00"}, {1, 32, 1, "5.00"}},
         "^P_(1[3-9]|2[0-9]|3[0-7])=", {"P_13=5.00", "P_32=5.00"}, {}},
        {"the partnership named without NIP: P_53 empty and noted",
         1, {{1, 52, 1, "Centrum"}}, "^P_5[2-4]=", {"P_52=Centrum", "P_53="}, {"Brak wartości w polu P_53"}},
        {"the partnership's NIP as digits",
         1,
         {{1, 52, 1, "Centrum"}, {1, 53, 1, "123-456-32-18"}, {1, 54, 1, "2.00"}},
         "^P_5[2-4]=",
         {"P_52=Centrum", "P_53=1234563218", "P_54=2"},
         {}},
        {"no partnership name: none of 52 to 54", 1, {{1, 53, 1, "123-456-32-18"}, {1, 54, 1, "1.00"}},
         "^P_5[2-4]=", {}, {}},
        {"basic research not ticked: no research unit",
         2,
         {{1, 62, 1, "1.00"}, {1, 63, 1, "Instytut"}, {2, 63, 2, "Akademia"}},
         "^P_(6[12]|F)",
         {"P_62=1"},
         {}},
        {"basic research ticked: the units of every copy, copy 1's first",
         2,
         {{1, 61, 1, "1.00"}, {1, 63, 1, "Instytut"}, {1, 64, 1, "Niemcy"}, {1, 71, 1, "Berlin"},
          {2, 63, 3, "Akademia"}, {2, 64, 3, " polska "}, {2, 65, 3, "mazowieckie"}, {2, 71, 3, "Warszawa"},
          {2, 72, 3, "00-950"}},
         "^P_(6[12]|F)",
         {"P_61=1", "P_F{P_F63=Instytut,P_F64A=DE,P_F71=Berlin}",
          "P_F{P_F63=Akademia,P_F64A=PL,P_F65=mazowieckie,P_F71=Warszawa,P_F72=00-950}"},
         {}},
        {"a unit with only a postcode: its name and town empty and noted",
         1,
         {{1, 61, 1, "1.00"}, {1, 72, 2, "00-950"}, {1, 63, 3, "Atlantis Lab"}, {1, 64, 3, "Atlantyda"},
          {1, 71, 3, "Poseidonia"}},
         "^P_F",
         {"P_F{P_F63=,P_F64A=PL,P_F71=,P_F72=00-950}", "P_F{P_F63=Atlantis Lab,P_F64A=??,P_F71=Poseidonia}"},
         {"Brak wartości w polu P_F63", "Brak wartości w polu P_F71"}},
    };
    runCases(*this, kPitBR, "Zalacznik_PIT_BR", cases);
}

// Under PIT-36 the person is the subject, by NIP whatever the person chose, and without a role;
// under PIT-36L the annex has no subject; the positions are the same under both.
TEST_F(BusinessAnnexes, TheSubjectOnlyUnderPitThirtySix) {
    compose(1); // the person identifies by PESEL elsewhere
    // One value in each annex, so the positions compared below are not empty.
    copy(kPitB).T(7, QStringLiteral("10.00"));
    copy(kPitBR).T(13, QStringLiteral("10.00"));
    for (const Annex* annex : {&kPitB, &kPitBR}) {
        QStringList positionsUnder[2];
        for (int parameter : {1, 2}) {
            SCOPED_TRACE(std::string(annex->code) + " parameter " + std::to_string(parameter));
            // With parameter 1 the annex alone carries a subject, and with parameter 2 it carries
            // none; the ASSERT stops the trace if that differs.
            const edecltest::AnnexAlone a = edecltest::annexAlone(copy(*annex), parameter);
            ASSERT_EQ(a.subject, parameter == 1);
            positionsUnder[parameter - 1] = a.positions;
            if (!a.subject) continue;
            EXPECT_FALSE(a.role);
            // The NIP leads the subject's children, with the name and date of birth of person 1
            // from fillPeople.
            EXPECT_EQ(a.subjectChildren, (QStringList{"etd:NIP=5250000007", "etd:ImiePierwsze=Jan",
                                                      "etd:Nazwisko=Kowalski", "etd:DataUrodzenia=1980-03-15"}));
        }
        // The subject aside, the parameter changes none of the positions.
        EXPECT_EQ(positionsUnder[0], positionsUnder[1]);
        EXPECT_FALSE(positionsUnder[0].isEmpty());
    }
}

// Jointly both spouses' annexes go out with the one PIT-36, the return's own person first; the
// count of PIT/B annexes is what is attached.
TEST_F(BusinessAnnexes, JointPitThirtySixCarriesEachSpousesAnnexesOwnPersonFirst) {
    // Joint, one copy of each annex per spouse.
    compose(2);
    EDeklaracja& e = buildPit36();
    // Both PIT/B annexes come before both PIT/BR annexes.
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zb36", "zb36", "zbr36", "zbr36"}));
    for (const char* element : {"Zalacznik_PIT_B", "Zalacznik_PIT_BR"}) {
        QStringList surnames;
        for (int i = 0; i < 2; ++i)
            surnames << inside(e, element, i).firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("Nazwisko")).text();
        EXPECT_EQ(surnames, (QStringList{"Kowalski", "Kowalska"})) << element;
    }
    EXPECT_EQ(positions(e.oXMLDeklaracja).filter(QRegularExpression(QStringLiteral("^P_44[56]="))),
              (QStringList{"P_445=2", "P_446=2"}));
    // A count naming a copy the set lacks attaches nothing and counts nothing.
    copy(kPitBR, 1, 2).cZalacznikDo = QStringLiteral("PIT36L");
    // After the spouse's PIT/BR copy is marked as attached to PIT36L, that copy drops out: three
    // annexes remain, and P_446 falls to 1.
    EDeklaracja& again = buildPit36();
    EXPECT_EQ(edecltest::annexPrefixes(again), (QStringList{"zb36", "zb36", "zbr36"}));
    EXPECT_EQ(positions(again.oXMLDeklaracja).filter(QRegularExpression(QStringLiteral("^P_446="))),
              (QStringList{"P_446=1"}));
}

} // namespace
