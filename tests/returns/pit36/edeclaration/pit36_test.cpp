// The PIT-36 e-declaration: the whole document alone and jointly, with and without every kind
// of annex, compared element by element with golden documents and validated offline against
// the PIT-36 schema; the positions whose writing depends on the data; the annex counts.
#include "tests/edeclaration/EDeclarationFixture.h"
#include "edeclaration/EDeklaracjaInterfejs.h"
#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pitzg/2019/PitZGRecord.h"


using edeclaration::EDeklaracjaPit36;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// A taxpayer with a business and a contract of mandate, monthly flat-rate advances, an
// overpayment, a 1% request and an account; jointly the spouse adds a salary.
void fillPit36Return(FormularzDane& f, bool joint) {
    // Position number paired with its text. Mode 6 reads "2" jointly and "1" alone. The amounts
    // agree with one another, e.g. 120000.00 minus 70000.00 gives 50000.00 at 75, and tax 2804.44
    // (236) against advances 9440.00 (239) leaves 6636.00 at both 241 and 365, while 441 holds
    // 28.04, about 1% of 2804.44.
    const std::pair<int, const char*> values[] = {
        {5, "2019"},       {6, joint ? "2" : "1"}, {9, "Urząd Skarbowy w Bolesławcu"}, {10, "1"},
        {42, "1"},         {73, "120000.00"},      {74, "70000.00"},    {75, "50000.00"},
        {77, "8000"},      {84, "10000.00"},       {85, "2000.00"},      {86, "8000.00"},
        {88, "1440"},      {116, "130000.00"},     {117, "72000.00"},    {118, "58000.00"},
        {119, "9440"},     {188, "6000.00"},       {192, "52000.00"},    {221, "52000.00"},
        {224, "52000"},    {225, "6804.44"},       {229, "6804.44"},     {230, "4000.00"},
        {236, "2804.44"},  {238, "2804"},          {239, "9440.00"},     {241, "6636.00"},
        {242, "700"},      {266, "800"},           {280, "50"},          {272, "700"},
        {365, "6636.00"},  {440, "0000123456"},    {441, "28.04"},       {442, "Schronisko"},
        {443, "1"},        {444, "tel. 600 000 000"},
    };
    // Read as UTF-8 so that the office name keeps its Polish letters.
    for (const auto& [n, v] : values)
        f.T(n, QString::fromUtf8(v));
    // The year beside the add-back statement ticked at 42, which YearBesideAddBackStatement
    // varies.
    f.TSub(58, 1, QStringLiteral("2016"));
    // Only a joint return gets the spouse's salary, its costs, advances and contributions.
    if (joint) {
        const std::pair<int, const char*> spouse[] = {
            {120, "40000.00"}, {122, "36000.00"}, {124, "3000"}, {173, "40000.00"},
            {175, "36000.00"}, {176, "3000"},     {189, "4000.00"}, {191, "100.00"}};
        for (const auto& [n, v] : spouse)
            f.T(n, QString::fromUtf8(v));
    }
    f.TSub(464, 1, QStringLiteral("1"));
    f.T(465, QStringLiteral("Jan Kowalski"));
    // Typed without a country prefix and with spaces, the form
    // BankAccountGetsPLOnlyWithoutCountryPrefix expects to gain "PL".
    f.TSub(467, 1, QStringLiteral("12 3456 7890 1234 5678 9012 3456"));
}

// A set of the given mode (1 alone, 2 jointly) with the taxpayer's PIT-36 and, when asked, one
// copy of every annex the return takes (PIT/ZG twice), the spouse's PIT/B too when joint.
void composePit36Set(FormularzZestawienie& z, int mode, bool annexes) {
    // The set's mode, and a second person only when the mode is not 1.
    z.nSklada = mode;
    edecltest::fillPeople(z, mode != 1);
    z.lPit36[1] = true;
    if (annexes) {
        // Index 1 is the taxpayer and 2 the spouse. Counts and flags must be set before
        // StworzFormularze, which builds the forms from them.
        z.nPit36PitB[1] = 1;
        if (mode == 2) z.nPit36PitB[2] = 1;
        z.nPit36PitBR[1] = 1;
        z.lPit36PitZ[1] = true;
        z.nPit36PitDS[1] = 1;
        z.lPitD = true;
        z.lPit2K = true;
        // Whose housing relief (1, the taxpayer) and where (2). With these values the
        // HousingRelief cases attach PIT/D and PIT-2K.
        z.nPitDKogo = 1;
        z.nPitDGdzie = 2;
        z.lPitM[1] = true;
        z.nPit36PitO[1] = 1;
        // Two PIT/ZG copies for the taxpayer.
        z.nPitZG[1] = 2;
        z.nPit36PitMIT[1] = 1;
        z.lPit36OrdZU[1] = true;
    }
    // Creates the forms, so the filling below can only follow it.
    z.StworzFormularze();
    fillPit36Return(*z.ZnajdzFormularz(1, QStringLiteral("PIT36")), mode == 2);
    if (!annexes) return;
    // k grows only for an annex that was found, so each annex gets its own amount. With all nine
    // present, PITB gets 100.00 and PITMIT 900.00, and the two PIT/ZG then get 100.00 and 110.00.
    int k = 1;
    for (const char* code : {"PITB", "PITBR", "PITZ", "PITDS", "PITD", "PIT2K", "PITM", "PITO", "PITMIT"})
        if (FormularzDane* a = z.ZnajdzFormularz(1, QString::fromLatin1(code))) a->T(1, QString::number(100 * k++) + ".00");
    for (FormularzDane* zg : z.WybierzWszystkie(1, QStringLiteral("PITZG"))) {
        // Names the return this PIT/ZG goes with, so that it is attached to PIT-36.
        zg->cInfo = QStringLiteral("PIT36");
        zg->T(2, QString::number(10 * k++) + ".00");
    }
    // The spouse's PIT/B exists only because mode 2 set nPit36PitB[2].
    if (mode == 2) z.ZnajdzFormularz(2, QStringLiteral("PITB"))->T(1, QStringLiteral("55.00"));
    FormularzDane* ordzu = z.ZnajdzFormularz(1, QStringLiteral("ORDZU"));
    // The correction reason on ORD-ZU, which exists through lPit36OrdZU.
    ordzu->TSub(13, 1, QStringLiteral("Korekta przychodu."));
}

// The shared environment with the real PIT-36 record and its e-declaration installed.
struct Pit36Env : edecltest::Env {
    // Installs the PIT-36 record, PIT/ZG and the PIT-36 e-declaration into the shared registry.
    Pit36Env() {
        pit36::registerPit36(registry);
        pitzg::registerPitZG(registry);
        edeclaration::registerPit36EDeclaration(registry);
    }
};

struct Pit36 : ::testing::Test {
    Pit36Env env;
    // A fresh set for each test. Looping tests replace it with env.set() before each case, since
    // compose changes the set it is given.
    std::unique_ptr<FormularzZestawienie> z = env.set();

    FormularzDane* form() { return z->ZnajdzFormularz(1, QStringLiteral("PIT36")); }
    void compose(int mode, bool annexes) { composePit36Set(*z, mode, annexes); }

    // Builds the e-declaration for the taxpayer's PIT-36 and returns the one the set now holds for
    // it.
    EDeklaracjaPit36& build() {
        z->StworzEDeklaracje(form());
        auto* e = dynamic_cast<EDeklaracjaPit36*>(z->ZnajdzEDeklaracje(form()));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The detail positions of the declaration XML, read by value and has. A missing element gives
    // empty text and false.
    static suite::xml::Element positionsOf(EDeklaracjaPit36& e) {
        return e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe"));
    }
    static QString value(EDeklaracjaPit36& e, const char* name) {
        return positionsOf(e).firstChild(QString::fromLatin1(name)).text();
    }
    static bool has(EDeklaracjaPit36& e, const char* name) {
        return bool(positionsOf(e).firstChild(QString::fromLatin1(name)));
    }
    // Annex prefixes in the order the e-declaration keeps them in aZalaczniki.
    static QStringList annexPrefixes(EDeklaracjaPit36& e) {
        QStringList out;
        for (const auto& a : e.aZalaczniki)
            out << a->cPrzedrostek;
        return out;
    }
};

struct Pit36GoldenCase {
    const char* file;
    int mode;
    bool annexes;
};

class Pit36Golden : public Pit36, public ::testing::WithParamInterface<Pit36GoldenCase> {};

TEST_P(Pit36Golden, DocumentMatchesGoldenAndValidatesOffline) {
    const Pit36GoldenCase c = GetParam();
    compose(c.mode, c.annexes);
    EDeklaracjaPit36& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.file)));

    edecltest::expectSchemaValid(e, "PIT-36(27)_v1-1E.xsd");
    // The notes joined with '|' appear in the failure message, so an unexpected note can be read.
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

// Alone and jointly, each with and without annexes.
INSTANTIATE_TEST_SUITE_P(Sets, Pit36Golden,
                         ::testing::Values(Pit36GoldenCase{"pit36_alone.xml", 1, false},
                                           Pit36GoldenCase{"pit36_alone_annexes.xml", 1, true},
                                           Pit36GoldenCase{"pit36_joint.xml", 2, false},
                                           Pit36GoldenCase{"pit36_joint_annexes.xml", 2, true}));

TEST_F(Pit36, AnnexesInOrderAndCountsOfWhatIsAttached) {
    // Two PIT/ZG named PIT36 already exist; two more copies are added and the count is raised from
    // 2 to 3.
    compose(2, true);
    // A copy naming another return stays out; one with nothing entered goes with PIT-36, and a
    // copy the count promises but the set lacks is no annex.
    z->DodajFormularz(1, QStringLiteral("PITZG"))->cInfo = QStringLiteral("PIT38");
    z->DodajFormularz(1, QStringLiteral("PITZG"));
    z->nPitZG[1] += 1;
    EDeklaracjaPit36& e = build();
    // Three zg36 go out, not four: the copy naming PIT38 is left out.
    EXPECT_EQ(annexPrefixes(e), (QStringList{"zb36", "zb36", "zbr36", "z36", "zds36", "zd", "z2k", "zm", "zo3x",
                                             "zg36", "zg36", "zg36", "zmt36", "zzu"}));
    // The first PIT/B belongs to the taxpayer and the second to the spouse.
    EXPECT_EQ(e.aZalaczniki[0]->oFD->nSklada, 1);
    EXPECT_EQ(e.aZalaczniki[1]->oFD->nSklada, 2);
    // Two PIT/B attached: the count says 2, not "1".
    EXPECT_EQ(value(e, "P_445"), QStringLiteral("2"));
    // Each PIT/ZG that goes out is counted, two copies of one person twice.
    EXPECT_EQ(value(e, "P_455"), QStringLiteral("3"));
    EXPECT_EQ(value(e, "P_446"), QStringLiteral("1"));
}

TEST_F(Pit36, HousingReliefAnnexOnlyWithTheReturnItIsAttachedTo) {
    struct Case {
        int mode, whose, where;
        bool attached;
    };
    // In these cases the annexes go only where "where" is 2 and "whose" does not exceed the mode.
    // Where 1 or 3, or the spouse's relief on a return of one person, leaves them out.
    for (const Case& c : {Case{2, 2, 2, true}, Case{2, 1, 1, false}, Case{1, 1, 2, true}, Case{1, 2, 2, false},
                          Case{1, 1, 3, false}}) {
        z = env.set();
        compose(c.mode, true);
        z->nPitDKogo = c.whose;
        z->nPitDGdzie = c.where;
        const QStringList p = annexPrefixes(build());
        EXPECT_EQ(p.contains(QStringLiteral("zd")), c.attached) << c.mode << c.whose << c.where;
        // PIT/D and PIT-2K travel together.
        EXPECT_EQ(p.contains(QStringLiteral("z2k")), c.attached) << c.mode << c.whose << c.where;
    }
}

TEST_F(Pit36, YearBesideAddBackStatement) {
    struct Case {
        const char* box;
        const char* year;
        bool p42;
        const char* written; // nullptr: no P_58_1
        bool note;
    };
    // Ticked with a year writes both P_42 and P_58_1. Ticked without one writes P_42 and leaves a
    // note. Unticked writes neither, even with a year, and leaves no note.
    const Case cases[] = {
        {"1", "2016", true, "2016", false},
        {"1", "", true, nullptr, true},
        {"", "2016", false, nullptr, false},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(1, false);
        form()->T(42, QString::fromLatin1(c.box));
        form()->TSub(58, 1, QString::fromLatin1(c.year));
        EDeklaracjaPit36& e = build();
        EXPECT_EQ(has(e, "P_42"), c.p42) << c.box << c.year;
        EXPECT_EQ(has(e, "P_58_1"), c.written != nullptr) << c.box << c.year;
        if (c.written) {
            EXPECT_EQ(value(e, "P_58_1"), QString::fromLatin1(c.written));
        }
        EXPECT_EQ(e.aUwagi.contains(QStringLiteral("Brak wartości w polu P_58_1")), c.note) << c.box << c.year;
    }
}

TEST_F(Pit36, BankAccountGetsPLOnlyWithoutCountryPrefix) {
    struct Case {
        const char* typed;
        const char* swift;
        const char* account;
    };
    // Spaces are dropped. The 16-digit number gains "PL", the German one keeps "DE" and the
    // 9-digit one stays bare. With a SWIFT code, P_467_2 is written and P_466A still reads "PL".
    const Case cases[] = {
        {"12 3456 7890 1234", "", "PL12345678901234"},
        {"DE89 3704", "", "DE893704"},
        {"123456789", "", "123456789"},
        {"DE89 3704 0044", "COBADEFF", "DE8937040044"},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(1, false);
        form()->TSub(467, 1, QString::fromLatin1(c.typed));
        form()->TSub(467, 2, QString::fromLatin1(c.swift));
        EDeklaracjaPit36& e = build();
        EXPECT_EQ(value(e, "P_467_1"), QString::fromLatin1(c.account)) << c.typed;
        // A non-empty SWIFT string is its first character not being 0.
        EXPECT_EQ(has(e, "P_467_2"), *c.swift != 0) << c.typed;
        if (*c.swift) {
            EXPECT_EQ(value(e, "P_466A"), QStringLiteral("PL"));
        }
    }
}

TEST_F(Pit36, BankCountryWithoutSwiftLeavesANote) {
    compose(1, false);
    // A country typed by name becomes the code "DE". P_467_2 is still written though empty, with a
    // note.
    form()->T(466, QStringLiteral("Niemcy"));
    EDeklaracjaPit36& e = build();
    EXPECT_EQ(value(e, "P_466A"), QStringLiteral("DE"));
    EXPECT_TRUE(has(e, "P_467_2"));
    EXPECT_TRUE(e.aUwagi.contains(QStringLiteral("Brak wartości w polu P_467_2")));
}

TEST_F(Pit36, ExactlyOneOfEachPairOfResults) {
    struct Case {
        const char* excess;
        const char* over;
        const char* pay;
        QStringList present, absent;
    };
    // P_240 and P_241 pair the excess, P_363 and P_365 pair the amount to pay and the overpayment.
    // An empty 241 writes P_240, and an empty 365 writes P_363. The tax amount cKwotaPodatku is
    // set only when 363 holds text.
    const Case cases[] = {
        {"", "", "", {"P_240", "P_363"}, {"P_241", "P_365"}},
        {"10.00", "", "250.00", {"P_241", "P_363"}, {"P_240", "P_365"}},
        {"", "105.00", "", {"P_240", "P_365"}, {"P_241", "P_363"}},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(1, false);
        form()->T(241, QString::fromLatin1(c.excess));
        form()->T(365, QString::fromLatin1(c.over));
        form()->T(363, QString::fromLatin1(c.pay));
        EDeklaracjaPit36& e = build();
        for (const QString& n : c.present)
            EXPECT_TRUE(has(e, n.toLatin1().constData())) << n.toStdString();
        for (const QString& n : c.absent)
            EXPECT_FALSE(has(e, n.toLatin1().constData())) << n.toStdString();
        EXPECT_EQ(e.cKwotaPodatku.isEmpty(), !*c.pay);
        if (*c.pay) {
            EXPECT_EQ(value(e, "P_363"), QStringLiteral("250.00"));
        }
    }
}

TEST_F(Pit36, MonthlyTableRowsGoColumnByColumn) {
    compose(1, false);
    QStringList monthly;
    for (const auto& c : positionsOf(build()).children()) {
        // "P_242" gives 242, while a name such as "P_58_1" gives "58_1", whose toInt fails to 0
        // and so falls outside the range.
        const int n = c.localName().mid(2).toInt();
        if (n >= 242 && n <= 345) monthly << c.localName() + u'=' + c.text();
    }
    // Not numeric order: 280 comes before 272, which is the column-by-column order the test
    // asserts.
    EXPECT_EQ(monthly, (QStringList{"P_242=700", "P_266=800", "P_280=50", "P_272=700"}));
}

TEST_F(Pit36, CorrectionHeader) {
    compose(1, false);
    // Position 10 set to 2 marks a correction.
    form()->T(10, QStringLiteral("2"));
    EDeklaracjaPit36& e = build();
    auto cel = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("CelZlozenia"));
    EXPECT_EQ(cel.text(), QStringLiteral("2"));
    EXPECT_EQ(cel.attribute(QStringLiteral("poz")), QStringLiteral("P_10"));
    e.cNazwa.clear(); // the code name, not the list name the set gave it
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("PIT-36 2019 korekta"));
}

TEST_F(Pit36, PreviewShowsYearOfficeAndOnlyAmountsThatHoldText) {
    compose(1, false);
    EDeklaracjaPit36& e = build();
    std::vector<edeclaration::EDeklaracjaInterfejsWiersz> rows;
    // Installs a hook that copies the preview's rows instead of showing them, and keeps the
    // previous hook so it is restored after Podglad.
    auto previous = edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(
        [&rows](const edeclaration::EDeklaracjaInterfejs& o) { rows = o.wiersze(); });
    e.Podglad();
    edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(previous);
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(rows[1].aPola[0].pole.cWartosc, QStringLiteral("2019"));
    // The office is shown upper-cased.
    EXPECT_EQ(rows[1].aPola[1].pole.cWartosc, QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    QStringList amounts;
    // Amount rows are a description followed by a field at x 420. Only the two amounts filled with
    // text appear, with a space grouping the thousands.
    for (const auto& r : rows)
        if (r.aPola.size() == 2 && !r.aPola[0].lPole && r.aPola[1].pole.nX == 420)
            amounts << r.aPola[0].opis.cWartosc + u'=' + r.aPola[1].pole.cWartosc;
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("Wyliczony podatek=6 804.44"),
                                    QStringLiteral("Nadwyżka podatku naliczonego nad należnym=6 636.00")}));
}

TEST_F(Pit36, ReferenceNumberGoesIntoTheReturn) {
    compose(1, false);
    EDeklaracjaPit36& e = build();
    e.oWysylka.cGS_RefID = QStringLiteral("abc123");
    // Copies the reference ID received for sending into position 3 of the return.
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(3), QStringLiteral("abc123"));
}

} // namespace
