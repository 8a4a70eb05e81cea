// PIT/Z and PIT/ZG giving their figures to PIT-36 (a foreign loss to PIT-36L), the e-declarations
// and the calculators in a set built as the program builds it, on the edition's own registration.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Pit36ProgramTest.h"

#include "edeclaration/EDeklaracja.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::D;
using suite::Decimal;
using testsupport::type;

class AnnexFigures : public testsupport::Pit36ProgramTest {
  protected:
    FormularzDane& zgCopy(int person) { return attach(person, "PITZG"); }
    // The e-declaration of `zeznanie`, the taxpayer's PIT-36 when none is named.
    edeclaration::EDeklaracja* eDeclaration(FormularzDane* zeznanie = nullptr) {
        FormularzDane* fd = zeznanie ? zeznanie : &pit36();
        set->StworzEDeklaracje(fd);
        auto* e = dynamic_cast<edeclaration::EDeklaracja*>(set->ZnajdzEDeklaracje(fd));
        EXPECT_NE(e, nullptr);
        return e;
    }
    QStringList annexPrefixes(FormularzDane* zeznanie = nullptr) {
        QStringList out;
        if (auto* e = eDeclaration(zeznanie))
            for (const auto& a : e->aZalaczniki)
                out << a->cPrzedrostek;
        return out;
    }
};

// PIT/B's revenue 1000 and costs 400 split on PIT/Z: the exempt activity 600 and 100, the other
// 1000 - 600 = 400 and 400 - 100 = 300; the row takes the other activity's income 100 and the
// exempt income 500. PIT/B's figures changed to 2000 and 500 reach PIT/Z's totals when the
// return computes.
TEST_F(AnnexFigures, ExemptionBoxAttachesPitZAndItsTotalsFillTheBusinessRow) {
    openSet(1);
    type(pit36(), 40, "1");
    ASSERT_TRUE(set->lPit36PitZ[1]);
    FormularzDane* pz = set->ZnajdzFormularz(1, QStringLiteral("PITZ"), std::nullopt, QStringLiteral("PIT36"));
    ASSERT_NE(pz, nullptr);
    FormularzDane* b = set->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36"));
    ASSERT_NE(b, nullptr);
    type(*b, 7, "1000");
    type(*b, 8, "400");
    pit36().Oblicz();
    for (const auto& [n, v] : {std::pair{14, "600"}, {15, "100"}})
        type(*pz, n, v);
    pit36().Oblicz();
    const std::pair<int, const char*> row[] = {{73, "1000"}, {74, "400"}, {75, "100"}, {76, "0"}, {78, "500"}};
    for (const auto& [n, v] : row)
        EXPECT_EQ(pit36().W(n), D(v)) << n;

    type(*b, 7, "2000");
    type(*b, 8, "500");
    pit36().Oblicz();
    const std::pair<int, const char*> totals[] = {{6, "2000"}, {7, "500"}, {8, "1500"}, {9, "0"}};
    for (const auto& [n, v] : totals)
        EXPECT_EQ(pz->W(n), D(v)) << n;
    EXPECT_EQ(pit36().W(73), D("2000"));
}

TEST_F(AnnexFigures, ForeignIncomeReachesPitThirtySixAfterEachEdit) {
    openSet(2);
    FormularzDane& own = zgCopy(1);
    type(own, 8, "1000.00");
    EXPECT_EQ(pit36().W(222), D("1000.00"));
    EXPECT_EQ(pit36().Pole(455), QStringLiteral("1"));
    type(own, 8, "1200.00");
    EXPECT_EQ(pit36().W(222), D("1200.00"));
    type(zgCopy(2), 8, "300.00");
    EXPECT_EQ(pit36().W(223), D("300.00"));
    EXPECT_EQ(pit36().Pole(455), QStringLiteral("2"));
}

// PIT-36 keeps no foreign income from a copy that no longer goes with it: the copy detached, or
// its amounts moved to PIT-38's row in one computation; for either person of a joint return.
TEST_F(AnnexFigures, ForeignIncomeLeavesPitThirtySixWithTheLastCopy) {
    const struct {
        int person;
        bool detach; // else moved to PIT-38
    } cases[] = {{1, true}, {2, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.person << (c.detach ? " detached" : " moved"));
        openSet(2);
        const int position = c.person == 1 ? 222 : 223;
        FormularzDane& copy = zgCopy(c.person);
        type(copy, 8, "1000.00");
        ASSERT_EQ(pit36().W(position), D("1000.00"));
        if (c.detach) {
            ASSERT_EQ(set->OdlaczFormularzWskazany(&copy).size(), 1);
            pit36().Oblicz();
        } else {
            copy.T(8, QString());
            type(copy, 33, "5.00");
            ASSERT_EQ(copy.cInfo, QStringLiteral("PIT38"));
        }
        EXPECT_EQ(pit36().W(position), D("0"));
        EXPECT_EQ(pit36().WSub(position, 2), D("0"));
        EXPECT_EQ(pit36().Pole(455), QStringLiteral("0"));
    }
}

// Position 455 is the number of PIT/ZG annexes: two copies of one person count twice, on the
// return and in its e-declaration alike, and both go out.
TEST_F(AnnexFigures, TwoCopiesOfOnePersonCountTwiceOnTheReturnAndInItsEDeclaration) {
    openSet(1);
    type(zgCopy(1), 8, "1000.00");
    type(zgCopy(1), 8, "500.00");
    EXPECT_EQ(pit36().W(222), D("1500.00"));
    EXPECT_EQ(pit36().Pole(455), QStringLiteral("2"));
    edeclaration::EDeklaracja* e = eDeclaration();
    ASSERT_NE(e, nullptr);
    QStringList prefixes;
    for (const auto& a : e->aZalaczniki)
        prefixes << a->cPrzedrostek;
    EXPECT_EQ(prefixes, (QStringList{"zg36", "zg36"}));
    EXPECT_EQ(e->oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe"))
                  .firstChild(QStringLiteral("P_455"))
                  .text(),
              QStringLiteral("2"));
}

TEST_F(AnnexFigures, ACopyWithNothingEnteredCountsAndGoesOutWithPitThirtySix) {
    openSet(1);
    zgCopy(1);
    FormularzDane& pit38 = zgCopy(1);
    type(pit38, 33, "5.00");
    pit36().Oblicz();
    EXPECT_EQ(pit36().Pole(455), QStringLiteral("1"));
    EXPECT_EQ(annexPrefixes(), QStringList{QStringLiteral("zg36")});
}

// A foreign business loss (C.2's revenue below its costs, no tax paid abroad) goes with PIT-36L:
// its revenue and costs reach PIT-36L's business row and lower its income, it counts and goes
// out there, and no longer with PIT-36.
TEST_F(AnnexFigures, AForeignLossGoesWithPitThirtySixLAndLowersItsIncome) {
    struct Case {
        const char* name;
        const char *revenueB, *costsB;
        const char *p20, *p21, *p22, *p23, *p48; // revenue, costs, income, loss, tax
    };
    const Case cases[] = {
        // 5000 - 1000 + 1000 - 1500 = 3500, tax 3500 x 19 % = 665.
        {"a loss below the PIT/B income", "5000", "1000", "6000.00", "2500.00", "3500.00", "0.00", "665.00"},
        // 1400 - 1000 + 1000 - 1500 = -100: a loss of 100, no tax.
        {"a loss above the PIT/B income", "1400", "1000", "2400.00", "2500.00", "0.00", "100.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSet(1, true);
        FormularzDane& b = attach(1, "PITB", "PIT36L");
        type(b, 7, c.revenueB);
        type(b, 8, c.costsB);
        FormularzDane& zg = zgCopy(1);
        type(zg, 6, "Niemcy");
        type(zg, 30, "1000.00", 2);
        type(zg, 30, "1500.00", 3);
        EXPECT_EQ(zg.Pole(30), QStringLiteral("0.00"));
        EXPECT_EQ(zg.cInfo, QStringLiteral("PIT36L"));
        set->ObliczWszystko();
        FormularzDane& pit36l = *set->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
        const std::pair<int, const char*> row[] = {
            {20, c.p20}, {21, c.p21}, {22, c.p22}, {23, c.p23}, {48, c.p48}, {153, "1"}};
        for (const auto& [n, v] : row)
            EXPECT_EQ(pit36l.Pole(n), QString::fromLatin1(v)) << n;
        EXPECT_EQ(pit36().Pole(455), QStringLiteral("0"));
        EXPECT_EQ(annexPrefixes(), QStringList());
        const QStringList prefixes = annexPrefixes(&pit36l);
        EXPECT_EQ(prefixes.count(QStringLiteral("zg36l")), 1) << prefixes.join(u',').toStdString();
    }
}

TEST_F(AnnexFigures, CalculatorsTakeTheForeignTaxOfThePersonsPitThirtyEightCopies) {
    openSet(2);
    FormularzDane& first = zgCopy(1);
    type(first, 32, "1000.00", 2);
    type(first, 32, "200.00", 3);
    type(first, 33, "30.00");
    FormularzDane& second = zgCopy(1);
    type(second, 34, "500.00", 2);
    type(second, 35, "20.00");
    type(zgCopy(2), 33, "99.00");
    type(zgCopy(1), 8, "1.00");
    auto* calc = program->registry().service<calculators::UslugiPitZGDlaKalkulatorow>();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(1, QStringLiteral("PIT38")),
              (std::array<Decimal, 3>{D("1500.00"), D("200.00"), D("50.00")}));
}

} // namespace
