// The PIT/M annex e-declaration inside the PIT-36 document: a golden annex as the computation
// leaves it, validated against its schema offline; the rows written by the data; the rounding
// message of an advance typed with groszy in expert mode; whose annexes the return carries.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit36/2019/edeclaration/EDeklaracjaPit36Rok.h"
#include "returns/pitm/edeclaration/EDeklaracjaPitM.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pitm/PitMRecord.h"
#include "returns/pitm/2019/PitMRok.h"

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

const QString kPitM = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/11/30/eD/PITM/");

// The real PIT-36 and PIT/M records and e-declarations; other forms as the fixture has them.
struct PitMEnv : edecltest::Env {
    PitMEnv() {
        pit36::registerPit36(registry);
        pitm::registerPitM(registry);
        edeclaration::registerPit36EDeclaration(registry);
        edeclaration::registerPitMEDeclaration(registry);
    }
};

struct PitMAnnex : ::testing::Test {
    PitMEnv env;
    std::shared_ptr<FormularzZestawienie> z;

    // The taxpayer's PIT-36 (and the spouse's when separate) in mode `mode`, with PIT/M for the
    // persons asked, made the open set.
    void compose(int mode, bool podatnik = true, bool malzonek = false, bool ekspert = false) {
        z = env.set();
        z->nSklada = mode;
        z->lTrybEksperta = ekspert;
        edecltest::fillPeople(*z, mode != 1);
        z->lPit36[1] = true;
        z->lPit36[2] = mode == 3;
        z->lPitM[1] = podatnik;
        z->lPitM[2] = malzonek;
        z->StworzFormularze();
        for (int o = 1; o <= (mode == 3 ? 2 : 1); ++o) {
            FormularzDane* pit36 = z->ZnajdzFormularz(o, QStringLiteral("PIT36"));
            pit36->T(5, QStringLiteral("2019"));
            pit36->T(6, QString::number(mode == 2 ? 2 : 1));
            pit36->T(9, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
            pit36->T(10, QStringLiteral("1"));
        }
        engine::session().oAktywneZestawienie = z;
    }
    FormularzDane& annex(int person = 1) { return *z->ZnajdzFormularz(person, QStringLiteral("PITM")); }
    EDeklaracja& buildPit36(int person = 1) {
        env.dialogs->shown.clear();
        FormularzDane* f = z->ZnajdzFormularz(person, QStringLiteral("PIT36"));
        z->StworzEDeklaracje(f);
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The annexes the return carries, each as its prefix and the PESEL of its subject.
    static QStringList carried(const EDeklaracja& e) {
        QStringList out;
        for (const auto& a : e.aZalaczniki) {
            const suite::xml::Element p = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
            out << a->cPrzedrostek + u' ' + p.firstChild(QStringLiteral("PESEL")).text();
        }
        return out;
    }
};

// Every row of both parts in use, as the computation leaves them.
TEST_F(PitMAnnex, ReturnCarriesTheAnnexAsGoldenAndItValidates) {
    compose(1);
    const std::pair<int, const char*> values[] = {
        {6, "1200.00"}, {8, "150"},  {9, "1000.00"},  {10, "400.00"}, {13, "80"},    {15, "300.00"},
        {19, "500.50"}, {20, "0"},   {23, "40"},      {28, "800.00"}, {30, "60"},    {31, "2000.00"},
        {32, "2500.00"}, {36, "1000.02"}, {37, "0"}, {40, "301"},    {42, "100.00"},
    };
    for (const auto& [n, v] : values)
        testsupport::type(annex(), n, v);
    EDeklaracja& e = buildPit36();
    ASSERT_EQ(e.aZalaczniki.size(), 1u);
    EDeklaracja& a = *e.aZalaczniki.front();
    EXPECT_EQ(a.cPrzedrostek, QStringLiteral("zm"));
    EXPECT_TRUE(env.failures().isEmpty()) << env.failures().join(u'|').toStdString();
    edecltest::expectAnnexValid(a, QStringLiteral("zm"), kPitM, QStringLiteral("PITM(7)_v3-0E.xsd"));
    EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QStringLiteral("pitm.xml")));
    const suite::xml::Element inside =
        e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).firstChild(QStringLiteral("Zalacznik_PIT_M"));
    EXPECT_EQ(inside.namespaceUri(), kPitM);
    EXPECT_EQ(edecltest::diffElements(a.oXMLDocument->documentElement(), inside).toStdString(), "");
    EXPECT_EQ(inside.firstChild(QStringLiteral("Podmiot1")).attribute(QStringLiteral("rola")), QString())
        << "the subject has no role";
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
}

TEST_F(PitMAnnex, RowsGoOutWholeWhenTheyHoldAnAmount) {
    const QStringList b2{"P_46=0.00", "P_48=0.00", "P_49=0", "P_50=0.00", "P_51=0.00"};
    const struct {
        const char* what;
        std::vector<std::pair<int, const char*>> amounts;
        QStringList expected;
    } cases[] = {
        {"all rows zero", {}, b2 + QStringList{"P_52=0.00", "P_53=0.00"}},
        {"costs alone in row 2 of B.1",
         {{10, "500.00"}},
         QStringList{"P_9=0.00", "P_10=500.00", "P_11=0.00", "P_12=500.00", "P_13=0", "P_24=0.00", "P_25=500.00",
                     "P_26=0.00", "P_27=0"} +
             b2 + QStringList{"P_52=0.00", "P_53=0.00"}},
        {"B.2's costs and the advance's half with groszy",
         {{41, "100.00"}, {42, "300.00"}, {45, "99"}},
         QStringList{"P_41=100.00", "P_42=300.00", "P_43=0.00", "P_44=200.00", "P_45=99", "P_46=100.00",
                     "P_47=300.00", "P_48=0.00", "P_49=99", "P_50=0.00", "P_51=49.50", "P_52=0.00", "P_53=49.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        compose(1);
        for (const auto& [n, v] : c.amounts)
            testsupport::type(annex(), n, v);
        EDeklaracja& e = buildPit36();
        ASSERT_EQ(e.aZalaczniki.size(), 1u);
        EXPECT_EQ(edecltest::positions(*e.aZalaczniki.front()), c.expected);
        edecltest::expectAnnexValid(*e.aZalaczniki.front(), QStringLiteral("zm"), kPitM,
                                    QStringLiteral("PITM(7)_v3-0E.xsd"));
    }
}

// Expert mode leaves an advance as typed; the document rounds it and says so.
TEST_F(PitMAnnex, AnAdvanceWithGroszyIsRoundedWithAMessage) {
    compose(1, true, false, true);
    annex().T(6, QStringLiteral("1000.00"));
    annex().T(7, QStringLiteral("1000.00"));
    testsupport::type(annex(), 8, "123.45");
    ASSERT_EQ(annex().Pole(8), QStringLiteral("123.45"));
    EDeklaracja& e = buildPit36();
    ASSERT_EQ(e.aZalaczniki.size(), 1u);
    EXPECT_EQ(edecltest::positions(*e.aZalaczniki.front()).mid(0, 3),
              (QStringList{"P_6=1000.00", "P_7=1000.00", "P_8=123"}));
    EXPECT_EQ(env.failures(), QStringList{QStringLiteral("Wartość pola P_8=123.45 jest zaokrąglone do liczby "
                                                         "całkowitej. Deklaracja może zawierać błędy.")});
}

// The spouse's annex goes only with a joint return and only when the spouse has PIT/M.
TEST_F(PitMAnnex, TheSpousesAnnexGoesOnlyWithAJointReturn) {
    const struct {
        int mode;
        bool malzonek;
        int person;
        QStringList carried;
    } cases[] = {
        {2, true, 1, {"zm 80031512345", "zm 82041512346"}},
        {2, false, 1, {"zm 80031512345"}},
        {3, true, 1, {"zm 80031512345"}},
        {3, true, 2, {"zm 82041512346"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ", " << c.malzonek << ", " << c.person);
        compose(c.mode, true, c.malzonek);
        if (!c.malzonek) {
            // A record left behind counts for nothing once the spouse has no PIT/M.
            z->StworzFormularz(2, QStringLiteral("PITM"));
            ASSERT_NE(z->ZnajdzFormularz(2, QStringLiteral("PITM")), nullptr);
        }
        EXPECT_EQ(carried(buildPit36(c.person)), c.carried);
    }
}

} // namespace
