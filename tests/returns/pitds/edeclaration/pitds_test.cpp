// The PIT/DS and PIT/MIT annex e-declarations as the program ships them, read inside the PIT-36
// and PIT-36L documents: golden documents as the computations leave them, each validated
// against its schema; the rows each writes by the data, with the notes; which copies an annex
// takes; the subject under either return.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "editions/2019/forms/Forms2019.h"

#include <QRegularExpression>

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// An annex under one return: its namespace, its form, the return, its element.
struct Annex : edecltest::AnnexNamespace {
    const char* code;
    const char* zeznanie;
    const char* element;
};
const Annex kDs36{{"zds36", "2020/01/14/eD/PITDS36/", "PITDS36(4)_v1-0E.xsd"}, "PITDS", "PIT36", "Zalacznik_PIT_DS"};
const Annex kDs36L{{"zds36l", "2020/01/14/eD/PITDS36L/", "PITDS36L(4)_v1-0E.xsd"}, "PITDS", "PIT36L",
                   "Zalacznik_PIT_DS"};
const Annex kMit36{{"zmt36", "2020/01/14/eD/PITMIT36/", "PITMIT36(2)_v1-0E.xsd"}, "PITMIT", "PIT36",
                   "Zalacznik_PIT_MIT"};
const Annex kMit36L{{"zmt36l", "2020/01/14/eD/PITMIT36L/", "PITMIT36L(2)_v1-0E.xsd"}, "PITMIT", "PIT36L",
                    "Zalacznik_PIT_MIT"};

struct ProgramEnv : testsupport::ScriptedEnv {
    ProgramEnv() : ScriptedEnv(editions::edition2019()) {
        editions::registerForms2019(registry);
        start();
    }
    QStringList failures() const { return edecltest::shownFailures(*dialogs); }
};

// One typed value: copy, position, row (sub-field), text.
struct Input {
    int copy, position, row;
    const char* text;
};

struct FarmAnnexes : ::testing::Test {
    ProgramEnv env;
    std::shared_ptr<FormularzZestawienie> z;

    // A set of the mode with the taxpayer's PIT-36 and PIT-36L (the spouse's data when joint),
    // made the open set; no annex yet.
    void compose(int mode = 1) {
        z = env.set();
        z->nSklada = mode;
        edecltest::fillPeople(*z, mode == 2);
        z->lPit36[1] = true;
        z->lPit36L[1] = true;
        z->StworzFormularze();
        FormularzDane* pit36 = main(kDs36);
        for (const auto& [n, v] : {std::pair{5, "2019"}, {9, "Urząd Skarbowy w Bolesławcu"}, {10, "1"}})
            pit36->T(n, QString::fromUtf8(v));
        pit36->T(6, QString::number(mode == 2 ? 2 : 1));
        FormularzDane* pit36l = main(kDs36L);
        for (const auto& [n, v] : {std::pair{4, "2019"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}})
            pit36l->T(n, QString::fromUtf8(v));
        engine::session().oAktywneZestawienie = z;
    }
    FormularzDane* main(const Annex& a) const { return z->ZnajdzFormularz(1, QString::fromLatin1(a.zeznanie)); }
    // Adds copies of the annex for the person until it has `n`.
    void copies(const Annex& a, int n, int person = 1) {
        while (!z->ZnajdzFormularz(person, QString::fromLatin1(a.code), n, QString::fromLatin1(a.zeznanie)))
            ASSERT_NE(z->DodajFormularz(person, QString::fromLatin1(a.code), QString::fromLatin1(a.zeznanie)), nullptr);
    }
    FormularzDane& copy(const Annex& a, int n = 1, int person = 1) {
        copies(a, n, person);
        return *z->ZnajdzFormularz(person, QString::fromLatin1(a.code), n, QString::fromLatin1(a.zeznanie));
    }
    // Typed as a page would, each value computed.
    void type(const Annex& a, const std::vector<Input>& inputs, int person = 1) {
        for (const Input& in : inputs)
            testsupport::type(copy(a, in.copy, person), in.position, in.text, in.row);
    }
    EDeklaracja& build(const Annex& a) {
        env.dialogs->shown.clear();
        z->StworzEDeklaracje(main(a));
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(main(a)));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The annexes of the kind in the return's document, in order.
    static QList<suite::xml::Element> inside(const EDeklaracja& e, const Annex& a) {
        QList<suite::xml::Element> out;
        for (const suite::xml::Element& x : e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
            if (x.localName() == QLatin1String(a.element)) out << x;
        return out;
    }
    static QStringList positions(const suite::xml::Element& annex) {
        return edecltest::flatPositions(annex.firstChild(QStringLiteral("PozycjeSzczegolowe")));
    }
    // The one attached annex of the kind, compared with the golden document and validated.
    static void expectGolden(EDeklaracja& e, const Annex& a, const char* golden) {
        SCOPED_TRACE(golden);
        EDeklaracja* annex = nullptr;
        for (const auto& x : e.aZalaczniki)
            if (x->cPrzedrostek == QLatin1String(a.prefix)) annex = x.get();
        ASSERT_NE(annex, nullptr);
        const QList<suite::xml::Element> in = inside(e, a);
        ASSERT_EQ(in.size(), 1);
        EXPECT_EQ(in[0].namespaceUri(), a.uri());
        edecltest::expectAnnexValid(*annex, a);
        EXPECT_EQ(edecltest::diffElements(annex->oXMLDocument->documentElement(), in[0]).toStdString(), "");
        EXPECT_TRUE(edecltest::matchesGolden(annex->oXMLDocument->save(), QString::fromLatin1(golden)));
    }
};

// Copy 1 with a section of its own, copy 2 with a shared one whose attributable amounts are
// typed over the computed ones: part D is copy 1's, over both copies.
TEST_F(FarmAnnexes, PitDSInsidePitThirtySixMatchesGoldenAndValidates) {
    compose();
    type(kDs36, {{1, 7, 1, "Bolesławiec, ul. Polna 3"}, {1, 8, 1, "Uprawy w szklarniach ogrzewanych"}, {1, 9, 1, "5"},
                 {1, 10, 1, "1200"}, {1, 11, 1, "100"}, {1, 12, 1, "30"},
                 {2, 14, 1, "Gierałtowiec 12"}, {2, 15, 1, "Drób rzeźny"}, {2, 16, 1, "2"}, {2, 17, 1, "5000"},
                 {2, 18, 1, "33.5"}, {2, 19, 1, "150"}, {2, 21, 1, "600"}, {2, 20, 1, "50"}, {2, 22, 1, "200"}});
    EDeklaracja& e = build(kDs36);
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    expectGolden(e, kDs36, "pitds36.xml");
    EXPECT_EQ(positions(inside(e, kDs36)[0]).filter(QRegularExpression(QStringLiteral("^P_2[5-8]="))),
              (QStringList{"P_25=150.00", "P_26=230.00", "P_28=80.00"}));
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
}

struct Case {
    const char* name;
    std::vector<Input> inputs;
    const char* filter; // the positions compared; all when empty
    QStringList expected;
    QStringList notes; // beside those of the same set with nothing typed
};

// Runs each case on a fresh set with the annex's copy 1: the positions of the person's one
// annex inside the return, the notes it adds and the failure shown for each empty required one.
void runCases(FarmAnnexes& t, const Annex& annex, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.compose();
        t.copies(annex, 1);
        const QStringList before = t.build(annex).aUwagi;
        t.type(annex, c.inputs);
        EDeklaracja& e = t.build(annex);
        const QList<suite::xml::Element> in = FarmAnnexes::inside(e, annex);
        ASSERT_EQ(in.size(), 1);
        QStringList got = FarmAnnexes::positions(in[0]);
        if (*c.filter) got = got.filter(QRegularExpression(QString::fromLatin1(c.filter)));
        EXPECT_EQ(got, c.expected);
        edecltest::expectAddedNotes(before, e.aUwagi, c.notes, t.env.failures());
    }
}

TEST_F(FarmAnnexes, PitDSWritesItsRowsByTheData) {
    const std::vector<Case> cases{
        {"no data: part D's zeros, no row", {}, "", {"P_25=0.00", "P_26=0.00", "P_27=0.00"}, {}},
        {"a row with only its section number",
         {{1, 9, 2, "5"}},
         "^P_[BC]",
         {"P_B{P_B7=,P_B8=,P_B9=05,P_B10=0,P_B13=0.00}"},
         {"Brak wartości w polu P_B7", "Brak wartości w polu P_B8"}},
        {"a share kept to six places, a loss of the section",
         {{1, 14, 3, "Las"}, {1, 15, 3, "Pieczarki"}, {1, 16, 3, "7"}, {1, 17, 3, "20"}, {1, 18, 3, "33.5"},
          {1, 19, 3, "100"}, {1, 21, 3, "400"}},
         "^P_[BC]",
         {"P_C{P_C14=Las,P_C15=Pieczarki,P_C16=07,P_C17=20,P_C18=33.500000,P_C19=100.00,P_C20=33.50,"
          "P_C21=400.00,P_C22=134.00,P_C23=-300.00,P_C24=-100.50}"},
         {}},
        {"rows of two copies: copy 1's B and C, then copy 2's",
         {{1, 14, 1, "C1"}, {1, 15, 1, "k"}, {1, 16, 1, "1"}, {1, 7, 3, "B1"}, {1, 8, 3, "k"}, {1, 9, 3, "2"},
          {2, 7, 1, "B2"}, {2, 8, 1, "k"}, {2, 9, 1, "3"}, {2, 14, 2, "C2"}, {2, 15, 2, "k"}, {2, 16, 2, "4"}},
         "^P_[BC]",
         {"P_B{P_B7=B1,P_B8=k,P_B9=02,P_B10=0,P_B13=0.00}",
          "P_C{P_C14=C1,P_C15=k,P_C16=01,P_C17=0,P_C18=0.000000,P_C23=0.00,P_C24=0.00}",
          "P_B{P_B7=B2,P_B8=k,P_B9=03,P_B10=0,P_B13=0.00}",
          "P_C{P_C14=C2,P_C15=k,P_C16=04,P_C17=0,P_C18=0.000000,P_C23=0.00,P_C24=0.00}"},
         {}},
        {"a size with a fraction goes out whole", {{1, 7, 1, "A"}, {1, 8, 1, "k"}, {1, 9, 1, "1"}, {1, 10, 1, "2.6"}},
         "^P_B", {"P_B{P_B7=A,P_B8=k,P_B9=01,P_B10=3,P_B13=0.00}"}, {}},
    };
    runCases(*this, kDs36, cases);
    EXPECT_TRUE(env.failures().contains(
        QStringLiteral("Wartość pola P_B10=2.6 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.")));
}

// Five rows on copy 1 and two on copy 2 give seven rows; the months are copy 1's.
TEST_F(FarmAnnexes, PitMITInsidePitThirtySixMatchesGoldenAndValidates) {
    compose();
    const char* names[] = {"Ciągnik rolniczy", "Kombajn zbożowy", "Chłodnia", "Suszarnia", "Budynek inwentarski"};
    for (int r = 1; r <= 5; ++r) {
        testsupport::type(copy(kMit36, 1), 9, names[r - 1], r);
        testsupport::type(copy(kMit36, 1), 10, QByteArray::number(r).constData(), r);
    }
    type(kMit36, {{2, 9, 1, "Przyczepa"}, {2, 10, 1, "2"}, {2, 9, 2, "Opryskiwacz"}, {2, 10, 2, "1"}});
    for (int m = 11; m <= 22; ++m)
        testsupport::type(copy(kMit36, 1), m, QByteArray::number(1000 * (m - 10)).constData());
    EDeklaracja& e = build(kMit36);
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    expectGolden(e, kMit36, "pitmit36.xml");
    const QStringList p = positions(inside(e, kMit36)[0]);
    EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^P_B"))).size(), 7);
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
}

TEST_F(FarmAnnexes, PitMITWritesItsRowsAndOneCopysMonths) {
    const QString note = QStringLiteral("PIT/MIT: część C wypełniono na kilku załącznikach; wysłano ją tylko z "
                                        "załącznika nr %1");
    const std::vector<Case> cases{
        {"nothing typed: nothing written", {}, "", {}, {}},
        {"a number without a name", {{1, 10, 3, "4"}}, "", {"P_B{P_B9=,P_B10=4.00}"}, {"Brak wartości w polu P_B9"}},
        {"a name without a number; a row of blanks is none",
         {{1, 9, 1, "Ciągnik"}, {1, 9, 2, "   "}}, "", {"P_B{P_B9=Ciągnik}"}, {}},
        {"months on copies 1 and 2: copy 1's, with a note",
         {{1, 11, 1, "100"}, {1, 22, 1, "1200"}, {2, 12, 1, "999"}},
         "",
         {"P_11=100", "P_22=1200"},
         {note.arg(1)}},
        {"months on copy 2 alone: copy 2's, no note",
         {{1, 9, 1, "Ciągnik"}, {2, 12, 1, "250"}, {2, 13, 1, "-5"}},
         "^P_1[1-3]=",
         {"P_12=250"},
         {}},
    };
    runCases(*this, kMit36, cases);
}

// Each person's copies on a return go out as that person's one annex; copies on the other
// return never join it.
TEST_F(FarmAnnexes, AnAnnexTakesOnlyThePersonsCopiesOnItsReturn) {
    struct Kind {
        const Annex& on36;
        const Annex& on36L;
        Input row; // a row the copy writes
        const char* first;
    };
    for (const Kind& k : {Kind{kDs36, kDs36L, {1, 9, 1, "5"}, "P_B"}, Kind{kMit36, kMit36L, {1, 9, 1, "Ciągnik"}, "P_B"}}) {
        SCOPED_TRACE(k.on36.code);
        compose(2);
        type(k.on36, {k.row}, 1);
        type(k.on36, {k.row, {2, k.row.position, 2, k.row.text}}, 2);
        type(k.on36L, {k.row, {2, k.row.position, 1, k.row.text}}, 1);
        const auto rows = [&](const suite::xml::Element& a) {
            return positions(a).filter(QRegularExpression(u'^' + QString::fromLatin1(k.first) + u'{')).size();
        };
        EDeklaracja& pit36 = build(k.on36);
        const QList<suite::xml::Element> joint = inside(pit36, k.on36);
        ASSERT_EQ(joint.size(), 2);
        EXPECT_EQ(rows(joint[0]), 1) << "the taxpayer's copy alone";
        EXPECT_EQ(rows(joint[1]), 2) << "the spouse's two copies";
        QStringList surnames;
        for (const suite::xml::Element& a : joint)
            surnames << a.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("Nazwisko")).text();
        EXPECT_EQ(surnames, (QStringList{"Kowalski", "Kowalska"}));
        EDeklaracja& pit36l = build(k.on36L);
        const QList<suite::xml::Element> own = inside(pit36l, k.on36L);
        ASSERT_EQ(own.size(), 1);
        EXPECT_EQ(rows(own[0]), 2) << "the two copies on PIT-36L";
    }
}

// Under PIT-36 the person is the subject, by NIP and without a role; under PIT-36L and without
// a creation parameter the annex has none; the positions are the same.
TEST_F(FarmAnnexes, TheSubjectOnlyUnderPitThirtySix) {
    compose();
    type(kDs36, {{1, 9, 1, "5"}});
    type(kMit36, {{1, 9, 1, "Ciągnik"}});
    for (const Annex* annex : {&kDs36, &kMit36}) {
        QStringList positionsUnder[3];
        for (int parameter : {0, 1, 2}) {
            SCOPED_TRACE(std::string(annex->code) + " parameter " + std::to_string(parameter));
            const edecltest::AnnexAlone a = edecltest::annexAlone(copy(*annex), parameter);
            ASSERT_EQ(a.subject, parameter == 1);
            positionsUnder[parameter] = a.positions;
            if (!a.subject) continue;
            EXPECT_FALSE(a.role);
            EXPECT_EQ(a.subjectChildren, (QStringList{"etd:NIP=5250000007", "etd:ImiePierwsze=Jan",
                                                      "etd:Nazwisko=Kowalski", "etd:DataUrodzenia=1980-03-15"}));
        }
        EXPECT_FALSE(positionsUnder[0].isEmpty());
        EXPECT_EQ(positionsUnder[1], positionsUnder[0]);
        EXPECT_EQ(positionsUnder[2], positionsUnder[0]);
    }
}

// Inside PIT-36L both annexes go without a subject and validate against their own schemas.
TEST_F(FarmAnnexes, InsidePitThirtySixLBothValidateWithoutSubject) {
    compose();
    type(kDs36L, {{1, 14, 1, "Las"}, {1, 15, 1, "Pieczarki"}, {1, 16, 1, "7"}, {1, 18, 1, "50"}, {1, 19, 1, "300"},
                  {1, 21, 1, "100"}});
    type(kMit36L, {{1, 9, 1, "Ciągnik"}, {1, 10, 1, "1"}, {1, 15, 1, "4000"}});
    EDeklaracja& e = build(kDs36L);
    for (const Annex* a : {&kDs36L, &kMit36L}) {
        SCOPED_TRACE(a->prefix);
        const QList<suite::xml::Element> in = inside(e, *a);
        ASSERT_EQ(in.size(), 1);
        EXPECT_EQ(in[0].namespaceUri(), a->uri());
        EXPECT_FALSE(in[0].firstChild(QStringLiteral("Podmiot1")));
        for (const auto& x : e.aZalaczniki)
            if (x->cPrzedrostek == QLatin1String(a->prefix))
                edecltest::expectAnnexValid(*x, *a);
    }
    EXPECT_EQ(positions(inside(e, kDs36L)[0]).filter(QRegularExpression(QStringLiteral("^P_2[5-8]="))),
              (QStringList{"P_25=150.00", "P_26=50.00", "P_27=100.00"}));
}

} // namespace
