// The PIT-37 e-declaration: the whole document for a taxpayer alone and for spouses jointly,
// with and without annexes, compared element by element with golden documents and validated
// offline against the PIT-37 schema; the positions whose writing depends on the data; the
// annexes that go with the return; the reference number; a set saved and read back.
#include "EDeclarationFixture.h"
#include "edeclaration/EDeklaracjaInterfejs.h"

#include "tests/support/GuiEnvironment.h"

#include <QDir>

using edeclaration::EDeklaracjaPit37;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Each test gets a fresh set. Tests that loop over cases replace z to start each case from an
// empty set.
struct Pit37 : ::testing::Test {
    edecltest::Env env;
    std::unique_ptr<FormularzZestawienie> z = env.set();

    FormularzDane* form(int person = 1) { return z->ZnajdzFormularz(person, QStringLiteral("PIT37")); }

    void compose(int mode, bool annexes) { edecltest::composeSet(*z, mode, annexes); }
    static void fillReturn(FormularzDane& f, bool joint) { edecltest::fillReturn(f, joint); }

    // Creates the e-declaration for the person's PIT-37 form and looks it up again. If what is
    // found is not a PIT-37, the test fails.
    EDeklaracjaPit37& build(int person = 1) {
        z->StworzEDeklaracje(form(person));
        auto* e = dynamic_cast<EDeklaracjaPit37*>(z->ZnajdzEDeklaracje(form(person)));
        EXPECT_NE(e, nullptr);
        return *e;
    }

    // Lists the detailed positions as "name=text" in document order, for example "P_6=1". This
    // lets the order itself be checked.
    static QStringList positions(EDeklaracjaPit37& e) {
        QStringList out;
        for (const auto& c : e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")).children())
            out << c.localName() + u'=' + c.text();
        return out;
    }
    static QString value(EDeklaracjaPit37& e, const QString& name) {
        return e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")).firstChild(name).text();
    }
    // Tells an absent element apart from an empty one, which value() alone can't do.
    static bool has(EDeklaracjaPit37& e, const QString& name) {
        return bool(e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")).firstChild(name));
    }
};

// A golden document's file name, the settlement mode (1 alone, 2 jointly) and whether annexes are
// composed.
struct GoldenCase {
    const char* file;
    int mode;
    bool annexes;
};

class Pit37Golden : public Pit37, public ::testing::WithParamInterface<GoldenCase> {};

// The document must match its golden file, pass offline validation against the PIT-37 schema, and
// leave no notes.
TEST_P(Pit37Golden, DocumentMatchesGoldenAndValidatesOffline) {
    const GoldenCase c = GetParam();
    compose(c.mode, c.annexes);
    EDeklaracjaPit37& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.file)));

    edecltest::expectSchemaValid(e, "PIT-37(26)_v2-0E.xsd");
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sets, Pit37Golden,
                         ::testing::Values(GoldenCase{"pit37_alone.xml", 1, false},
                                           GoldenCase{"pit37_alone_annexes.xml", 1, true},
                                           GoldenCase{"pit37_joint.xml", 2, false},
                                           GoldenCase{"pit37_joint_annexes.xml", 2, true}));

TEST_F(Pit37, NamesAnnexesAndListAmounts) {
    compose(2, true);
    EDeklaracjaPit37& e = build();
    // The full name lists the annexes in the order they are attached after the declaration's own
    // name.
    EXPECT_EQ(e.cNazwaPelna, e.cNazwa + QStringLiteral(" + Pit/O + Pit/D + Pit-2K + Ord-ZU"));
    // Amounts for the list use a space as the thousands separator: 3995 becomes "3 995.00". With a
    // surplus of 105.00, the tax amount stays empty.
    EXPECT_EQ(e.cWyliczonyPodatek, QStringLiteral("3 995.00"));
    EXPECT_EQ(e.cKwotaPodatku, QString());
    EXPECT_EQ(e.cNadwyzkaPodatku, QStringLiteral("105.00"));
    EXPECT_TRUE(e.lMoznaPodpisacDanymi);
    EXPECT_TRUE(e.lMoznaPodpisacEPUAP);
    // Every annex points back to this declaration as its main one.
    for (const auto& a : e.aZalaczniki)
        EXPECT_EQ(a->oGlownaEDeklaracja, &e);
}

TEST_F(Pit37, PreviewShowsYearOfficeSubjectsAndAmounts) {
    compose(2, false);
    EDeklaracjaPit37& e = build();
    std::vector<edeclaration::EDeklaracjaInterfejsWiersz> rows;
    // Swaps in a display callback that captures the preview rows, then restores the previous one
    // so later tests show nothing.
    auto previous = edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(
        [&rows](const edeclaration::EDeklaracjaInterfejs& o) { rows = o.wiersze(); });
    e.Podglad();
    edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(previous);
    ASSERT_GT(rows.size(), 4u);
    // Row 1 holds the year and the recognised office, and row 3 starts the first subject.
    EXPECT_EQ(rows[1].aPola[0].pole.cWartosc, QStringLiteral("2019"));
    EXPECT_EQ(rows[1].aPola[1].pole.cWartosc, QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU"));
    EXPECT_TRUE(rows[1].aPola[1].pole.lOK);
    EXPECT_EQ(rows[3].aPola[0].opis.cWartosc, QStringLiteral("Podatnik"));
    int spouse = 0;
    for (const auto& r : rows)
        if (!r.aPola.empty() && !r.aPola[0].lPole && r.aPola[0].opis.cWartosc == QStringLiteral("Małżonek")) ++spouse;
    // On a joint return the spouse's label appears exactly once.
    EXPECT_EQ(spouse, 1);
    const auto& last = rows.back();
    ASSERT_EQ(last.aPola.size(), 2u);
    EXPECT_EQ(last.aPola[0].opis.cWartosc, QStringLiteral("Nadwyżka podatku naliczonego nad należnym"));
    EXPECT_EQ(last.aPola[1].pole.cWartosc, QStringLiteral("105.00"));
    // The last row is the surplus, with its value placed at x = 420.
    EXPECT_EQ(last.aPola[1].pole.nX, 420);
}

TEST_F(Pit37, TaxToPayOrOverpaymentWritesExactlyOne) {
    struct Case {
        const char* pay;
        const char* over;
        const char* element;
        const char* text;
    };
    // The three cases are: only tax to pay gives P_123=250; only an overpayment gives P_124=105;
    // neither gives P_123=0. In each case the other element is absent.
    for (const Case& c : {Case{"250", "", "P_123", "250"}, Case{"", "105", "P_124", "105"}, Case{"", "", "P_123", "0"}}) {
        z = env.set();
        compose(1, false);
        form()->T(123, QString::fromLatin1(c.pay));
        form()->T(124, QString::fromLatin1(c.over));
        EDeklaracjaPit37& e = build();
        // Picks whichever of the two elements the case does not expect.
        const QString other = QString::fromLatin1(c.element) == QLatin1String("P_123") ? QStringLiteral("P_124")
                                                                                       : QStringLiteral("P_123");
        EXPECT_EQ(value(e, QString::fromLatin1(c.element)), QString::fromLatin1(c.text)) << c.element;
        EXPECT_FALSE(has(e, other)) << c.element;
    }
}

TEST_F(Pit37, OnlyEmploymentWritesTheRequiredIncomeColumns) {
    compose(1, false);
    // Blanks these positions so that employment is the only income left to write.
    for (int n : {41, 70, 106, 116, 124, 130, 132, 133})
        form()->T(n, {});
    EDeklaracjaPit37& e = build();
    const QStringList p = positions(e);
    EXPECT_EQ(p.mid(0, 8), (QStringList{"P_6=1", "P_40=50000.00", "P_42=47000.00", "P_44=4100", "P_69=50000.00",
                                        "P_71=47000.00", "P_72=4100", "P_111=42000.00"}));
    // With the spouse columns and the blanked positions empty, these elements must not be written
    // at all.
    for (const QString& name : {QStringLiteral("P_41"), QStringLiteral("P_73"), QStringLiteral("P_102"),
                                QStringLiteral("P_132"), QStringLiteral("P_106")})
        EXPECT_FALSE(has(e, name)) << name.toStdString();
}

TEST_F(Pit37, BankAccount) {
    struct Case {
        const char* typed;
        const char* country;
        const char* account;
        const char* countryCode;
    };
    const Case cases[] = {
        {"12 3456 7890 1234 5678 9012 3456", "", "PL12345678901234567890123456", nullptr},
        {"DE89 3704 0044 0532 0130 00", "Niemcy", "DE89370400440532013000", "DE"},
        {"12 345 67", "", "1234567", nullptr},
        {"12 3456", "Atlantyda", "123456", "??"},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(1, false);
        form()->TSub(147, 1, QString::fromLatin1(c.typed));
        form()->T(146, QString::fromUtf8(c.country));
        EDeklaracjaPit37& e = build();
        EXPECT_EQ(value(e, QStringLiteral("P_147_1")), QString::fromLatin1(c.account)) << c.typed;
        EXPECT_EQ(has(e, QStringLiteral("P_146A")), c.countryCode != nullptr) << c.typed;
        if (c.countryCode) {
            EXPECT_EQ(value(e, QStringLiteral("P_146A")), QString::fromLatin1(c.countryCode));
        }
    }
}

// An account of blanks leaves out every account position, even with a country filled in. The
// family card still writes its second subfield alone.
TEST_F(Pit37, WithoutAccountNumberNoAccountPositionsButLargeFamilyCard) {
    compose(1, false);
    form()->TSub(147, 1, QStringLiteral("   "));
    form()->T(146, QStringLiteral("Niemcy"));
    form()->TSub(148, 2, QStringLiteral("1"));
    EDeklaracjaPit37& e = build();
    for (const char* n : {"P_144_1", "P_145", "P_146A", "P_147_1", "P_147_2"})
        EXPECT_FALSE(has(e, QString::fromLatin1(n))) << n;
    EXPECT_FALSE(has(e, QStringLiteral("P_148_1")));
    EXPECT_EQ(value(e, QStringLiteral("P_148_2")), QStringLiteral("1"));
}

TEST_F(Pit37, ChildReliefDifferencesGoInFormOrder) {
    compose(1, false);
    // Fills positions 125 to 128 with their own numbers, for example "125.00", so each value shows
    // where it landed.
    for (int n : {125, 126, 127, 128})
        form()->T(n, QString::number(n) + QStringLiteral(".00"));
    const QStringList p = positions(build());
    QStringList relief;
    for (const QString& s : p)
        if (s.startsWith(QLatin1String("P_12")) && s.size() > 5 && s[4] >= u'5') relief << s.section(u'=', 0, 0);
    EXPECT_EQ(relief, (QStringList{"P_125", "P_127", "P_126", "P_128", "P_129"}));
}

TEST_F(Pit37, UnknownOrNearOfficeNameGivesNoCodeAndANote) {
    // A near-miss name, a short name and an empty name are all left without a code. Each leaves
    // out the KodUrzedu element and adds one note, which marks the list name with " (UWAGI)".
    for (const char* office : {"Urząd Skarbowy w Bolesławcach", "Bolesławiec", ""}) {
        z = env.set();
        compose(1, false);
        form()->T(9, QString::fromUtf8(office));
        EDeklaracjaPit37& e = build();
        EXPECT_EQ(e.oNaglowek->cKodUrzedu, QString()) << office;
        EXPECT_FALSE(e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("KodUrzedu")))
            << office << ": no office has the code 0";
        EXPECT_EQ(e.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")}) << office;
        EXPECT_TRUE(e.PobierzNazweDoListy().endsWith(QLatin1String(" (UWAGI)")));
    }
    z = env.set();
    compose(1, false);
    // Differences only in letter case and in spacing still match the office exactly.
    form()->T(9, QStringLiteral("  urząd skarbowy  W  bolesławcu "));
    EXPECT_EQ(build().oNaglowek->cKodUrzedu, QStringLiteral("0202")) << "letter case and blanks aside, the name is exact";
}

TEST_F(Pit37, SeparateSettlementSpouseSubjectAndPitDOnlyOnItsOwnersReturn) {
    // Separate settlement with the spouse's PIT/D attached to the spouse's own PIT-37.
    compose(3, false);
    fillReturn(*form(2), false);
    z->lPitD = true;
    z->nPitDKogo = 2;
    z->nPitDGdzie = 3;
    z->StworzFormularz({}, QStringLiteral("PITD"));
    EDeklaracjaPit37& own = build(1);
    // The taxpayer's own return has no second subject and carries no annex.
    EXPECT_FALSE(own.oPodmiot2);
    EXPECT_TRUE(own.aZalaczniki.empty());
    EDeklaracjaPit37& spouse = build(2);
    ASSERT_EQ(spouse.aZalaczniki.size(), 1u);
    EXPECT_EQ(spouse.aZalaczniki[0]->cPrzedrostek, QStringLiteral("zd"));
    // On the spouse's return the first subject is the spouse, written with the "etd:" prefix.
    EXPECT_EQ(spouse.oPodmiot->oOsoba->cPrzedrostek, QStringLiteral("etd:"));
    auto* id = dynamic_cast<edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej*>(spouse.oPodmiot->oOsoba.get());
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->cNazwisko, QStringLiteral("Kowalska")) << "Podmiot1 is the form's own person";
}

TEST_F(Pit37, JointReturnCarriesPitDOnlyWhenItGoesWithPit37) {
    compose(2, true);
    // Moving the PIT/D to the PIT-36 takes it out of this return, leaving the other two annexes.
    z->nPitDGdzie = 2;
    EDeklaracjaPit37& e = build();
    QStringList prefixes;
    for (const auto& a : e.aZalaczniki)
        prefixes << a->cPrzedrostek;
    EXPECT_EQ(prefixes, (QStringList{"zo3x", "zzu"})) << "the PIT/D goes with the PIT-36, not twice";
}

TEST_F(Pit37, OrdZuWithoutJustificationIsNotAttached) {
    compose(1, true);
    FormularzDane* ordzu = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"));
    // Blanking all nine subfields of position 13 leaves the ORD-ZU without any justification.
    for (int s = 1; s <= 9; ++s)
        ordzu->TSub(13, s, QStringLiteral("  "));
    EDeklaracjaPit37& e = build();
    for (const auto& a : e.aZalaczniki)
        EXPECT_NE(a->cPrzedrostek, QStringLiteral("zzu"));
    EXPECT_EQ(e.aZalaczniki.size(), 3u);
}

TEST_F(Pit37, ReferenceNumberGoesIntoPositionThree) {
    compose(1, false);
    EDeklaracjaPit37& e = build();
    e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
    // Writes the stored reference number into position 3 of the form the declaration belongs to.
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(3), QStringLiteral("a1b2c3"));
    // A name that matches no form in the set, so the second call writes nothing and the old number
    // stays.
    e.cNazwaID = QStringLiteral("PIT37 9");
    e.oWysylka.cGS_RefID = QStringLiteral("inny");
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(3), QStringLiteral("a1b2c3")) << "a form the set no longer holds is left alone";
}

TEST_F(Pit37, SavedSetReadsBackAValidDocument) {
    compose(2, true);
    // An unknown office name leaves a note and a document without an office code, and both must
    // survive export and import.
    form()->T(9, QStringLiteral("nieznany"));
    EDeklaracjaPit37& e = build();
    const QString before = e.cDokument;
    // Exports the set into a stream and imports it into a fresh set, which must hold exactly this
    // one declaration.
    const suite::Value stream(z->Eksportuj());
    auto read = env.set();
    ASSERT_TRUE(read->Importuj(stream));
    ASSERT_EQ(read->aEDeklaracje.size(), 1u);
    auto* back = dynamic_cast<EDeklaracjaPit37*>(read->aEDeklaracje[0].get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->cDokument, before);
    EXPECT_EQ(back->aUwagi, e.aUwagi);
    EXPECT_EQ(back->cNadwyzkaPodatku, e.cNadwyzkaPodatku);
    EXPECT_EQ(back->PobierzTyp(), QStringLiteral("PIT-37"));
    QString message;
    // The document read back fails offline validation, and the check reports a fixed message.
    EXPECT_FALSE(back->SprawdzSchemat(true, &message)) << "office code 0 is not a known office";
    EXPECT_EQ(message, QStringLiteral("Struktura pliku XML nie jest prawidłowa"));
}

} // namespace

namespace {

// A joint return whose set became one person's: the spouse's column stays in the record but
// does not go out with the taxpayer's return.
TEST_F(Pit37, TheSpousesColumnGoesOutOnlyOnAJointReturn) {
    compose(2, false);
    // On a joint return, the spouse's column appears in the document.
    ASSERT_TRUE(has(build(), QStringLiteral("P_73")));
    for (int mode : {3, 1}) {
        // Switching the same set to separate (3), then alone (1), and rebuilding each time.
        z->nSklada = mode;
        EDeklaracjaPit37& e = build();
        for (const QString& p : positions(e)) {
            // Takes the number from the name: "P_73" gives 73. A name like "P_147_1" parses to 0,
            // which falls outside the range.
            const int n = p.section(u'=', 0, 0).mid(2).toInt();
            EXPECT_FALSE(n >= 73 && n <= 105) << "mode " << mode << ": " << p.toStdString();
        }
        // The form itself keeps the spouse's value. Only the outgoing document leaves it out.
        EXPECT_EQ(form()->Pole(73), QStringLiteral("30000.00")) << "mode " << mode;
    }
}

} // namespace
