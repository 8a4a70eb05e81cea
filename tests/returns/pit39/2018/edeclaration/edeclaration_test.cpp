// The 2018 PIT-39 e-declaration as the 2018 program ships it: the capital returns' body over the
// 2018 table. A document against a golden one written from the element table and valid offline
// against a PIT-39 (9) schema written from the positions (no 2018 schema ships), the positions
// whose writing depends on the data, and the annexes in order.
#include "tests/returns/common/Capital2018.h"

#include "returns/pit39/2018/edeclaration/EDeklaracjaPit39Rok.h"

using edeclaration::EDeklaracjaKapitalowa;

namespace {

struct Pit39EDecl2018
    : edecltest::Capital2018<&engine::FormularzZestawienie::lPit39, &engine::FormularzZestawienie::lPit39OrdZU> {
    Pit39EDecl2018() : Capital2018("PIT39", pit39::rok2018::kEDeklaracjaPit39, "PIT-39(9)_v1-0E.xsd") {}
};

// Part C all 0: none of P_20 to P_24; the base, the tax, the tax due and the amount to pay still.
TEST_F(Pit39EDecl2018, NothingEnteredMatchesTheGoldenDocument) {
    compose();
    EDeklaracjaKapitalowa& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("2018/pit39_zeros.xml")));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    EXPECT_TRUE(e.oXMLDeklaracja.firstChild(QStringLiteral("Oswiadczenie")).isNull());
    expectValid(e);
}

struct PositionCase {
    const char* what;
    std::vector<std::pair<int, const char*>> values;
    QStringList names;
    QStringList expected;
};

QStringList nazwy(int od, int doPozycji) {
    QStringList n;
    for (int p = od; p <= doPozycji; ++p)
        n << QStringLiteral("P_%1").arg(p);
    return n;
}

class Pit39Positions2018 : public Pit39EDecl2018, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(Pit39Positions2018, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose();
    set(c.values);
    EDeklaracjaKapitalowa& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
    expectValid(e);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pit39Positions2018,
    ::testing::Values(
        PositionCase{"revenue without a loss", {{20, "1000"}, {23, "1000"}}, nazwy(20, 24),
                     {"P_20=1000.00", "P_23=1000.00", "P_24=0.00"}},
        PositionCase{"costs and depreciation when not 0", {{20, "1000"}, {21, "400"}, {22, "50"}, {23, "650"}},
                     nazwy(20, 24), {"P_20=1000.00", "P_21=400.00", "P_22=50.00", "P_23=650.00", "P_24=0.00"}},
        PositionCase{"a credit for tax paid abroad", {{28, "8.00"}}, {"P_28"}, {"P_28=8.00"}},
        PositionCase{"the amount to pay in whole złoty", {{34, "72.50"}}, {"P_34"}, {"P_34=73"}},
        PositionCase{"one month of part F", {{40, "7"}}, nazwy(35, 46), {"P_40=7"}},
        PositionCase{"the 1% without an amount", {{48, "0000123456"}, {50, "Schronisko"}}, nazwy(48, 51), {}},
        PositionCase{"the 1% without the consent", {{48, "0000123456"}, {49, "3.70"}, {50, "Schronisko"}},
                     nazwy(48, 51), {"P_48=0000123456", "P_49=3.70", "P_50=Schronisko"}},
        PositionCase{"the PIT/ZG count", {{53, "         2"}}, {"P_53"}, {"P_53=2"}}));

// Two PIT/ZG copies of PIT-39 around one of PIT-38 go as two "zg39" annexes, the PIT-38 one
// not; a justified correction adds ORD-ZU last and names the e-declaration a correction.
TEST_F(Pit39EDecl2018, AnnexesInCopyOrderAndTheCorrectionLast) {
    compose({QStringLiteral("PIT39"), QStringLiteral("PIT38"), QStringLiteral("PIT39")}, true);
    set({{6, "2"}});
    ordZu()->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    ret().Oblicz();
    EDeklaracjaKapitalowa& e = build();
    EXPECT_EQ(edecltest::annexPrefixes(e), (QStringList{"zg39", "zg39", "zzu"}));
    ASSERT_EQ(e.aZalaczniki.size(), 3);
    EXPECT_EQ(e.aZalaczniki[0]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 1));
    EXPECT_EQ(e.aZalaczniki[1]->oFD, z->ZnajdzFormularz(1, QStringLiteral("PITZG"), 3));
    EXPECT_EQ(e.aZalaczniki[2]->oFD, ordZu());
    EXPECT_EQ(edecltest::annexElements(e), (QStringList{"zg39:Zalacznik_PIT_ZG", "zg39:Zalacznik_PIT_ZG",
                                                         "zzu:Zalacznik_ORD-ZU"}));
    // The return counts the two copies that go with it.
    EXPECT_EQ(edecltest::onlyPositions(e, {"P_53"}), QStringList{"P_53=2"});
    e.cNazwa.clear(); // the code name, not the list name the set gave it
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("PIT-39 2018 korekta"));
    expectValid(e);
}

} // namespace
