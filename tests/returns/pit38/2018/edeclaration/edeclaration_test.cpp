// The 2018 PIT-38 e-declaration as the 2018 program ships it: the capital returns' body over the
// 2018 table. Whole documents against golden ones written from the element table and valid
// offline against a PIT-38 (13) schema written from the positions (no 2018 schema ships), the
// positions whose writing depends on the data, and the annexes in order.
#include "tests/edeclaration/Capital2018.h"

#include "returns/pit38/2018/edeclaration/EDeklaracjaPit38.h"

using edeclaration::EDeklaracjaKapitalowa;

namespace {

struct Pit38EDecl2018
    : edecltest::Capital2018<&engine::FormularzZestawienie::lPit38, &engine::FormularzZestawienie::lPit38OrdZU> {
    Pit38EDecl2018() : Capital2018("PIT38", pit38::rok2018::kEDeklaracjaPit38, "PIT-38(13)_v1-0E.xsd") {}
};

// Nothing entered (the rate a new return offers aside), and most rows filled: a loss of earlier
// years, the tax paid abroad, a lump sum not collected, one month of part F, art. 45 ust. 3c,
// the 1% request with its supplementary information.
TEST_F(Pit38EDecl2018, DocumentsMatchTheirGoldenOnesAndTheSchema) {
    const struct {
        const char* plik;
        std::vector<std::pair<int, const char*>> wartosci;
    } przypadki[] = {
        {"2018/pit38_zeros.xml", {}},
        {"2018/pit38.xml",
         {{19, "1000.00"}, {20, "400.00"},   {21, "5000.00"},    {22, "3000.00"},    {23, "6000.00"},
          {24, "3400.00"}, {25, "2600.00"},  {26, "0.00"},       {27, "100.00"},     {28, "2500.00"},
          {30, "475.00"},  {31, "100.00"},   {32, "375.00"},     {33, "12.50"},      {36, "0.00"},
          {37, "387.50"},  {38, "10"},       {50, "250.00"},     {51, "0000123456"}, {52, "3.70"},
          {53, "Schronisko"}, {54, "1"},     {55, "tel. 600 000 000"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.plik);
        z = env.set();
        compose();
        set(c.wartosci);
        EDeklaracjaKapitalowa& e = build();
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
};

const QStringList kC{"P_19", "P_20", "P_21", "P_22", "P_23", "P_24", "P_25", "P_26"};
const QStringList kD{"P_27", "P_28", "P_29", "P_30", "P_31", "P_32"};
QStringList miesiace() {
    QStringList m;
    for (int n = 38; n <= 49; ++n)
        m << QStringLiteral("P_%1").arg(n);
    return m;
}

class Pit38Positions2018 : public Pit38EDecl2018, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(Pit38Positions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose();
    set(c.values);
    EDeklaracjaKapitalowa& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
    expectValid(e);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit38Positions2018,
    ::testing::Values(
        PositionCase{"only PIT-8C", {{19, "100"}, {23, "100"}, {25, "100"}}, kC,
                     {"P_19=100.00", "P_20=0.00", "P_23=100.00", "P_24=0.00", "P_25=100.00"}},
        PositionCase{"part C all 0", {}, kC, {"P_23=0.00", "P_24=0.00", "P_25=0.00"}},
        PositionCase{"a loss", {{20, "300"}, {24, "300"}, {26, "300"}}, kC,
                     {"P_19=0.00", "P_20=300.00", "P_23=0.00", "P_24=300.00", "P_26=300.00"}},
        PositionCase{"the base and the rate always", {}, kD, {"P_28=0", "P_29=19.00", "P_30=0.00"}},
        PositionCase{"a treaty rate, the tax due in whole złoty", {{28, "1000"}, {29, "10"}, {30, "100"}, {32, "100"}},
                     kD, {"P_28=1000", "P_29=10.00", "P_30=100.00", "P_32=100"}},
        PositionCase{"one month of part F", {{44, "7"}}, miesiace(),
                     {"P_38=0", "P_39=0", "P_40=0", "P_41=0", "P_42=0", "P_43=0", "P_44=7", "P_45=0", "P_46=0",
                      "P_47=0", "P_48=0", "P_49=0"}},
        PositionCase{"the 1% without an amount", {{51, "0000123456"}, {53, "Schronisko"}},
                     {"P_51", "P_52", "P_53", "P_54"}, {}},
        PositionCase{"the 1% without the consent", {{51, "0000123456"}, {52, "3.70"}, {53, "Schronisko"}},
                     {"P_51", "P_52", "P_53", "P_54"}, {"P_51=0000123456", "P_52=3.70", "P_53=Schronisko"}},
        PositionCase{"the PIT/ZG count", {{56, "         2"}}, {"P_56"}, {"P_56=2"}},
        PositionCase{"the amount to pay", {{37, "12.40"}}, {"P_36", "P_37"}, {"P_37=12.40"}}));

// Two PIT/ZG copies of PIT-38 around one of PIT-36 go as two "zg38" annexes, the PIT-36 one not;
// a justified correction adds ORD-ZU last and names the e-declaration a correction.
TEST_F(Pit38EDecl2018, AnnexesInCopyOrderAndTheCorrectionLast) {
    compose({QStringLiteral("PIT38"), QStringLiteral("PIT36"), QStringLiteral("PIT38")}, true);
    set({{6, "2"}});
    ordZu()->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    ret().Oblicz();
    EDeklaracjaKapitalowa& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zg38", "zg38", "zzu"}));
    ASSERT_EQ(e.aZalaczniki.size(), 3);
    EXPECT_EQ(e.aZalaczniki[0]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 1));
    EXPECT_EQ(e.aZalaczniki[1]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 3));
    EXPECT_EQ(e.aZalaczniki[2]->oFD, ordZu());
    EXPECT_EQ(edecltest::annexElements(e), (QStringList{"zg38:Zalacznik_PIT_ZG", "zg38:Zalacznik_PIT_ZG",
                                                         "zzu:Zalacznik_ORD-ZU"}));
    // The return counts the two copies that go with it.
    EXPECT_EQ(edecltest::onlyPositions(e, {"P_56"}), QStringList{"P_56=2"});
    e.cNazwa.clear(); // the code name, not the list name the set gave it
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("PIT-38 2018 korekta"));
    expectValid(e);

    // Without a justification the ORD-ZU stays behind.
    z = env.set();
    compose({QStringLiteral("PIT38")}, true);
    set({{6, "2"}});
    EXPECT_EQ(edecltest::annexPrefixes(build()), (QStringList{"zg38"}));
}

// Filing separately, the spouse's return carries the spouse's own PIT/ZG copy of PIT-38 and
// counts it; the taxpayer's two copies stay with the taxpayer's return.
TEST_F(Pit38EDecl2018, EachSpouseCarriesTheirOwnCopies) {
    z->nSklada = 3;
    edecltest::fillPeople(*z, true);
    z->lPit38[1] = z->lPit38[2] = true;
    z->nPitZG[1] = 2;
    z->nPitZG[2] = 1;
    z->StworzFormularze();
    for (const auto& [osoba, kopia] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        engine::FormularzDane* zg = z->ZnajdzFormularz(osoba, QStringLiteral("PITZG"), kopia);
        ASSERT_NE(zg, nullptr) << osoba << "/" << kopia;
        zg->cInfo = QStringLiteral("PIT38");
    }
    engine::FormularzDane* malzonek = z->ZnajdzFormularz(2, QStringLiteral("PIT38"));
    ASSERT_NE(malzonek, nullptr);
    for (const auto& [n, v] : {std::pair{4, "2018"}, {5, "Urząd Skarbowy w Bolesławcu"}, {6, "1"}})
        malzonek->T(n, QString::fromUtf8(v));
    malzonek->Oblicz();
    z->StworzEDeklaracje(malzonek);
    auto* e = dynamic_cast<EDeklaracjaKapitalowa*>(z->ZnajdzEDeklaracje(malzonek));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(edecltest::annexPrefixes(*e), QStringList{"zg38"});
    ASSERT_EQ(e->aZalaczniki.size(), 1);
    EXPECT_EQ(e->aZalaczniki[0]->oFD, z->ZnajdzFormularz(2, QStringLiteral("PITZG"), 1));
    EXPECT_EQ(edecltest::onlyPositions(*e, {"P_56"}), QStringList{"P_56=1"});
    expectValid(*e);
}

// A filer who typed no personal data but the office: nothing checks the 2018 document against a
// schema before it is sent, so its notes name each missing item, as the 2019 program's do: the
// identifier the person chose (PESEL, as a new set's persons do, or NIP), the names, the birth
// date, and of the address (Polish, no country being typed) the voivodeship, county, commune,
// house number and postcode; each once.
TEST_F(Pit38EDecl2018, MissingPersonalDataIsNoted) {
    const QStringList reszta{"Brak nazwiska",
                             "Brak daty urodzenia",
                             "Brak pierwszego imienia",
                             "Pole województwa dla danych adresowych podatnika wymaga uzupełnienia.",
                             "Pole powiatu dla danych adresowych podatnika wymaga uzupełnienia.",
                             "Pole gminy dla danych adresowych podatnika wymaga uzupełnienia.",
                             "Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia.",
                             "Pole kodu pocztowego dla danych adresowych podatnika wymaga uzupełnienia."};
    for (const auto& [wybor, brak] : {std::pair{"1", "Brak podanego PESEL"}, {"0", "Brak podanego NIP"}}) {
        SCOPED_TRACE(brak);
        z = env.set();
        compose();
        engine::DaneOsobowe& d = z->aDaneOsobowe[1];
        const QString urzad = d[2];
        d = engine::DaneOsobowe{};
        d[2] = urzad;
        d[14] = QString::fromLatin1(wybor);
        EDeklaracjaKapitalowa& e = build();
        EXPECT_EQ(e.aUwagi, QStringList{QString::fromUtf8(brak)} + reszta);
    }
}

} // namespace
