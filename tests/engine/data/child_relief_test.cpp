// The child relief between the spouses and the refund of its unused part against the
// contributions, with a fixture PIT/O that gives each person's tax room.
#include "TestSet.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "suite/TaxConstants.h"

#include <gtest/gtest.h>
#include <map>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using suite::Value;

namespace child_relief_test {

namespace w = engine::wiersz_dziecka;
namespace uz = engine::dzieci_uz;

// The PIT/O answers: tax room and relief entered, per person and return code.
class FixturePitO : public engine::UslugiPitODlaUlgiNaDzieci {
  public:
    std::map<std::pair<int, QString>, Decimal> limit, wpisane;
    Decimal LIMITNADZIECIPOLICZPITO(engine::FormularzZestawienie&, int osoba, const QString& zeznanie) override {
        return limit[{osoba, zeznanie}];
    }
    Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(engine::FormularzZestawienie&, int osoba, const QString& zeznanie) override {
        return wpisane[{osoba, zeznanie}];
    }
};

// Returns with the contribution positions of the relief given totals-window rows and the
// second sub-field the relief reads (2019's unless given).
void declareWithContributionRows(engine::FormRegistry& r, QList<int> pit37 = {106, 107, 116, 117, 125, 126},
                                 QList<int> pit36 = {188, 189, 230, 231, 346, 347}) {
    testsupport::declarePositions(r, testsupport::onPageOne, [pit37, pit36](FormularzDane& fd) {
        QList<int> extra;
        if (fd.cFormularz == QLatin1String("PIT37")) extra = pit37;
        if (fd.cFormularz == QLatin1String("PIT36")) extra = pit36;
        for (int n : extra)
            for (int k = 0; k < 3; ++k)
                fd.DodajPole(n, 1, 9000 + k, 2, 1);
    });
}

Value months(int from, int to) {
    Value::Array m;
    for (int i = 1; i <= 12; ++i)
        m.append(i >= from && i <= to);
    return m;
}

Value item(const Value& row, int i) {
    return row.toArray()[i - 1];
}
Decimal proposed(const Value& row, int i) {
    return item(row, i).toArray()[0].toNumber();
}
void setItem(Value& row, int i, Value v) {
    Value::Array a = row.toArray();
    a[i - 1] = std::move(v);
    row = std::move(a);
}
Value pair(Value a, Value b) {
    return Value::Array{std::move(a), std::move(b)};
}
Decimal ofStructure(const FormularzZestawienie& z, int element, int person) {
    return z.aDzieciUZ.toArray()[element - 1].toArray()[person - 1].toNumber();
}
void setStructure(FormularzZestawienie& z, int element, Value v) {
    Value::Array a = z.aDzieciUZ.toArray();
    a[element - 1] = std::move(v);
    z.aDzieciUZ = std::move(a);
}

struct ChildRelief : ::testing::Test {
    testset::Env env{false};
    std::shared_ptr<FixturePitO> pito = std::make_shared<FixturePitO>();
    std::unique_ptr<FormularzZestawienie> z;

    ChildRelief() {
        declareWithContributionRows(env.registry);
        env.registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(pito);
        z = env.set();
    }
    // A set in the mode with a PIT-37 for each person who files one.
    void returns(int mode, bool spouseFiles = false) {
        z->nSklada = mode;
        z->lPit37[1] = true;
        z->lPit37[2] = spouseFiles;
        z->StworzFormularze();
    }
    Value child(Value taxpayerMonths, Value spouseMonths) {
        Value row = FormularzZestawienie::PustyWierszDzieci();
        setItem(row, w::kMiesiacePodatnika, std::move(taxpayerMonths));
        setItem(row, w::kMiesiaceMalzonka, std::move(spouseMonths));
        return row;
    }
    FormularzDane& pit37(int person) { return *z->ZnajdzFormularz(person, QStringLiteral("PIT37")); }
};

// The worked examples: the joint split and the separate refund, as rows of one table.
TEST_F(ChildRelief, WorkedExamples) {
    struct Case {
        const char* name;
        int mode;
        QList<Value> children;
        Decimal roomTaxpayer, roomSpouse;
        Decimal contribTaxpayer, contribSpouse; // position 106 row 1 of each person's PIT-37
        Decimal enteredTaxpayer, enteredSpouse;   // relief entered in PIT/O
        std::vector<std::pair<Decimal, Decimal>> deducted; // per child: taxpayer, spouse
        Decimal unusedTaxpayer, unusedSpouse, refundTaxpayer, refundSpouse;
    };
    // Separately with no tax room: the child limit of 900 is allotted 600 / 300 by the
    // persons' own limits and is all unused.
    Value separate = child(months(1, 12), months(1, 12));
    setItem(separate, w::kLimitDziecka, pair(0, 900));
    setItem(separate, w::kLimitPodatnika, pair(0, 600));
    setItem(separate, w::kLimitMalzonka, pair(0, 300));
    // Separately, the taxpayer's own limit 300 with room to spare, the spouse's 812.04 without
    // room: the first pass leaves the spouse's part unused and the taxpayer's room open, so the
    // second pass runs with it carried; the taxpayer's own limit still bounds what moves.
    Value carried = child(months(1, 12), months(1, 12));
    setItem(carried, w::kLimitPodatnika, pair(0, D("300")));
    setItem(carried, w::kLimitMalzonka, pair(0, D("812.04")));
    const Case cases[] = {
        {"separately, room on one side, unused relief on the other", 3, {carried}, D("2000"), 0, 0, 0, 0, 0,
         {{D("300"), 0}}, D("300"), D("812.04"), 0, 0},
        // Two children, the second one's limits the persons' own: the first pass splits by the
        // rooms and leaves room and unused relief, so the second pass, with what each person left
        // unused carried, moves child 1 to the taxpayer and the spouse's room to child 2.
        {"separately, two children, the second pass redistributes", 3, {child(months(1, 12), months(1, 12)), carried},
         D("1500"), D("100"), 0, 0, 0, 0, {{D("1112.04"), 0}, {D("300"), D("100")}}, D("1412.04"), D("812.04"), 0, 0},
        {"joint, months split, ample room", 2, {child(months(1, 6), months(4, 12))}, D("10000"), 0, 0, 0,
         D("389.214"), D("722.826"), {{D("389.214"), D("722.826")}}, 0, 0, 0, 0},
        {"separately, contributions 500 and 100", 3, {separate}, 0, 0, D("500"), D("100"), 0, 0, {{0, 0}},
         D("600"), D("300"), D("400"), D("200")},
        {"alone, room below the limit", 1, {child(months(1, 12), months(1, 12))}, D("500"), 0, D("2000"), 0,
         D("500"), 0, {{D("500"), 0}}, D("612.04"), 0, D("612.04"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        returns(c.mode, c.mode == 3);
        pito->limit = {{{1, "PIT37"}, c.roomTaxpayer}, {{2, "PIT37"}, c.roomSpouse}};
        pito->wpisane = {{{1, "PIT37"}, c.enteredTaxpayer}, {{2, "PIT37"}, c.enteredSpouse}};
        pit37(1).PSub(106, 2, c.contribTaxpayer);
        if (c.mode == 3) pit37(2).PSub(116, 2, c.contribSpouse);
        z->aDzieci = c.children;
        z->ObliczOdliczeniaDzieci();
        for (std::size_t i = 0; i < c.deducted.size(); ++i) {
            const Value& row = z->aDzieci[qsizetype(i)];
            EXPECT_EQ(item(row, w::kOdliczonaPodatnikowi).toNumber(), c.deducted[i].first) << "child " << i + 1;
            EXPECT_EQ(item(row, w::kOdliczonaMalzonkowi).toNumber(), c.deducted[i].second) << "child " << i + 1;
        }
        EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 1), c.unusedTaxpayer);
        EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 2), c.unusedSpouse);
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 1), c.refundTaxpayer);
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 2), c.refundSpouse);
    }
}

TEST_F(ChildRelief, JointSplitFollowsTheMonthsOfEachSpouse) {
    returns(2);
    pito->limit = {{{1, "PIT37"}, D("10000")}, {{2, "PIT37"}, D("10000")}};
    z->aDzieci = {child(months(1, 6), months(4, 12))};
    z->ObliczOdliczeniaDzieci();
    const Value& row = z->aDzieci[0];
    EXPECT_EQ(proposed(row, w::kLimitPodatnika), D("556.02"));
    EXPECT_EQ(proposed(row, w::kLimitMalzonka), D("834.03"));
    EXPECT_EQ(proposed(row, w::kLimitDziecka), D("1112.04")); // months of either spouse
    EXPECT_EQ(item(row, w::kPrzyznanaPodatnikowi).toNumber(), D("389.214"));
    EXPECT_EQ(item(row, w::kPrzyznanaMalzonkowi).toNumber(), D("722.826"));
    EXPECT_EQ(ofStructure(*z, uz::kPrzyznana, 1) + ofStructure(*z, uz::kPrzyznana, 2), D("1112.04"));
}

TEST_F(ChildRelief, JointlyBothSpousesDrawOnTheTaxpayersRoomOnly) {
    returns(2);
    pito->limit = {{{1, "PIT37"}, D("300")}, {{2, "PIT37"}, D("5000")}};
    pito->wpisane = {{{1, "PIT37"}, D("300")}}; // the annex shows what was deducted
    z->aDzieci = {child(months(1, 12), months(1, 12))};
    z->ObliczOdliczeniaDzieci();
    const Value& row = z->aDzieci[0];
    EXPECT_EQ(item(row, w::kOdliczonaPodatnikowi).toNumber() + item(row, w::kOdliczonaMalzonkowi).toNumber(),
              D("300"));
    EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 1) + ofStructure(*z, uz::kNiewykorzystana, 2), D("812.04"));
}

TEST_F(ChildRelief, MonthlyAmountByPlaceInTheList) {
    returns(1);
    z->aDzieci = {child(months(1, 12), months(1, 12)), child(months(0, 0), months(0, 0)),
                  child(months(1, 12), months(1, 12)), child(months(1, 12), months(1, 12)),
                  child(months(1, 12), months(1, 12))};
    z->ObliczOdliczeniaDzieci();
    // The second child has no month marked and still makes the third one the third.
    const Decimal expected[] = {D("1112.04"), 0, D("2000.04"), D("2700"), D("2700")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(proposed(z->aDzieci[i], w::kLimitDziecka), expected[i]) << "child " << i + 1;
}

TEST_F(ChildRelief, ActualAmountsCountOnlyWhenNumbers) {
    returns(1);
    pito->limit = {{{1, "PIT37"}, D("5000")}};
    struct Case {
        Value actual;
        Decimal allotted;
    };
    const Case cases[] = {{Value(), D("1112.04")}, {Value("800"), D("1112.04")}, {Value(D("800")), D("800")}};
    for (const Case& c : cases) {
        Value row = child(months(1, 12), months(1, 12));
        setItem(row, w::kLimitPodatnika, pair(0, c.actual));
        z->aDzieci = {row};
        z->ObliczOdliczeniaDzieci();
        EXPECT_EQ(item(z->aDzieci[0], w::kPrzyznanaPodatnikowi).toNumber(), c.allotted);
        EXPECT_EQ(item(z->aDzieci[0], w::kLimitPodatnika).toArray()[1], c.actual); // the user's amount stays
    }
}

// Alone, the spouse is not counted: a limit left from an earlier joint computation must not
// come back as the spouse's relief.
TEST_F(ChildRelief, AloneClearsTheSpousesStaleFigures) {
    returns(1);
    pito->limit = {{{1, "PIT37"}, D("5000")}};
    Value row = child(months(1, 12), months(1, 12));
    setItem(row, w::kLimitMalzonka, pair(D("556.02"), Value()));
    setItem(row, w::kPrzyznanaMalzonkowi, D("556.02"));
    setItem(row, w::kOdliczonaMalzonkowi, D("556.02"));
    z->aDzieci = {row};
    z->ObliczOdliczeniaDzieci();
    EXPECT_EQ(proposed(z->aDzieci[0], w::kLimitMalzonka), 0);
    EXPECT_EQ(item(z->aDzieci[0], w::kPrzyznanaMalzonkowi).toNumber(), 0);
    EXPECT_EQ(item(z->aDzieci[0], w::kOdliczonaMalzonkowi).toNumber(), 0);
    EXPECT_EQ(item(z->aDzieci[0], w::kPrzyznanaPodatnikowi).toNumber(), D("1112.04"));
}

TEST_F(ChildRelief, ReliefEnteredInPitOIsNotUnused) {
    returns(1);
    pito->limit = {{{1, "PIT37"}, 0}};
    pito->wpisane = {{{1, "PIT37"}, D("200")}};
    z->aDzieci = {child(months(1, 12), months(1, 12))};
    z->ObliczOdliczeniaDzieci();
    EXPECT_EQ(ofStructure(*z, uz::kPrzyznana, 1), D("1112.04"));
    EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 1), D("912.04"));
}

TEST_F(ChildRelief, EmptyListResetsTheStructureAndAGivenListLeavesItAlone) {
    returns(1);
    setStructure(*z, uz::kSkladkiUzytkownika, pair(D("5"), Value()));
    setStructure(*z, uz::kZwrot, pair(D("7"), 0));
    const Value before = z->aDzieciUZ;

    QList<Value> copy = {child(months(1, 12), months(1, 12))};
    z->ObliczOdliczeniaDzieci(copy);
    EXPECT_EQ(z->aDzieciUZ, before);
    EXPECT_EQ(proposed(copy[0], w::kLimitDziecka), D("1112.04"));

    z->ObliczOdliczeniaDzieci();
    const Value initial = Value::Array{pair(0, 0), pair({}, {}), pair(0, 0), pair(0, 0),
                                       pair({}, {}), pair(0, 0), Value()};
    EXPECT_EQ(z->aDzieciUZ, initial);
}

// A row read from a damaged file may be short: it is completed, not a crash.
TEST_F(ChildRelief, ShortRowIsCompleted) {
    returns(1);
    z->aDzieci = {Value(Value::Array{QStringLiteral("Ala")})};
    z->ObliczOdliczeniaDzieci();
    ASSERT_EQ(z->aDzieci[0].toArray().size(), w::kElementow);
    EXPECT_EQ(item(z->aDzieci[0], w::kImie).toText(), QStringLiteral("Ala"));
    EXPECT_EQ(proposed(z->aDzieci[0], w::kLimitDziecka), 0); // no months read
}

// Contributions gathered from the person's returns, and the entered amount for the relief.
TEST_F(ChildRelief, ContributionsFromTheReturns) {
    struct Case {
        const char* name;
        bool manual;
        const char* entered; // second sub-field of 125
        bool withPit36L;
        Decimal contributions;
    };
    const Case cases[] = {
        {"rows of 106 and 116", false, "", false, D("1500")},
        {"entered amount lowers them", false, "1200", false, D("1200")},
        {"entered amount above them changes nothing", false, "2000", false, D("1500")},
        {"manual switch takes the entered amount", true, "1200", false, D("1200")},
        {"manual switch with nothing entered", true, "", false, 0},
        {"PIT-36L set off first", false, "", true, D("1000")},
        {"manual switch drops the set-off too", true, "1200", true, D("1200")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        z->lPit36L[1] = c.withPit36L;
        returns(1);
        z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = c.manual;
        FormularzDane& fd = pit37(1);
        fd.PSub(106, 2, D("1000"));
        fd.PSub(106, 3, D("200"));
        fd.PSub(116, 2, D("300"));
        fd.TSub(125, 2, QString::fromLatin1(c.entered));
        if (c.withPit36L) {
            FormularzDane* l = z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
            l->P(33, D("400"));
            l->P(52, D("100"));
        }
        z->aDzieci = {child(months(1, 12), months(1, 12))};
        z->ObliczOdliczeniaDzieci();
        EXPECT_EQ(ofStructure(*z, uz::kSkladki, 1), c.contributions);
        // Nothing deducted (no tax room): the refund is the lesser of unused and contributions.
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 1), suite::min(c.contributions, D("1112.04")));
    }
}

TEST_F(ChildRelief, JointContributionsComeFromTheTaxpayersReturn) {
    returns(2);
    FormularzDane& fd = pit37(1);
    fd.PSub(106, 2, D("100"));
    fd.PSub(107, 2, D("40"));
    fd.PSub(117, 3, D("2"));
    z->aDzieci = {child(months(1, 12), months(1, 12))};
    z->ObliczOdliczeniaDzieci();
    EXPECT_EQ(ofStructure(*z, uz::kSkladki, 1), D("100"));
    EXPECT_EQ(ofStructure(*z, uz::kSkladki, 2), D("42"));
    EXPECT_EQ(ofStructure(*z, uz::kZwrot, 1), D("142")); // the whole refund goes to the taxpayer
    EXPECT_EQ(ofStructure(*z, uz::kZwrot, 2), 0);
}

// Separately, unused 600 / 300 and contributions 500 / 100 (G = 600), with the user's amounts.
TEST_F(ChildRelief, SeparateRefundWithTheUsersAmounts) {
    struct Case {
        const char* name;
        Value userRefund; // element 5
        Value userContributions; // element 2
        Decimal taxpayer, spouse;
    };
    const Case cases[] = {
        {"none", pair({}, {}), pair({}, {}), D("400"), D("200")},
        {"taxpayer's only", pair(D("500"), {}), pair({}, {}), D("500"), D("100")},
        {"spouse's only", pair({}, D("50")), pair({}, {}), D("550"), D("50")},
        {"both, scaled to G", pair(D("500"), D("500")), pair({}, {}), D("300"), D("300")},
        {"negative user's refund", pair(D("-100"), {}), pair({}, {}), 0, D("600")},
        {"negative user's contributions", pair({}, {}), pair(D("-900"), D("-100")), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        returns(3, true);
        pit37(1).PSub(106, 2, D("500"));
        pit37(2).PSub(116, 2, D("100"));
        Value row = child(months(1, 12), months(1, 12));
        setItem(row, w::kLimitDziecka, pair(0, 900));
        setItem(row, w::kLimitPodatnika, pair(0, 600));
        setItem(row, w::kLimitMalzonka, pair(0, 300));
        z->aDzieci = {row};
        setStructure(*z, uz::kZwrotUzytkownika, c.userRefund);
        setStructure(*z, uz::kSkladkiUzytkownika, c.userContributions);
        z->ObliczOdliczeniaDzieci();
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 1), c.taxpayer);
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 2), c.spouse);
        EXPECT_GE(ofStructure(*z, uz::kZwrot, 1), 0);
        EXPECT_EQ(z->aDzieciUZ.toArray()[uz::kZwrotUzytkownika - 1], c.userRefund); // only read
    }
}

TEST_F(ChildRelief, SwitchingManualContributionsTwiceReturnsTheFirstValue) {
    returns(1);
    int computed = 0;
    pit37(1).bOblicz = [&](FormularzDane&, int, int, bool) { ++computed; };
    z->przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci().przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
    EXPECT_FALSE(z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci);
    EXPECT_EQ(computed, 6); // the whole set, three passes, twice
}

// Each edition's returns number the contributions the refund reads in their own way (2018
// from its forms: PIT-37 97/98 social, 107/108 health, 116/117 the relief part's; PIT-36 165,
// 207, 323; PIT-36L 27 and 47).
struct EditionPositions {
    const char* name;
    const suite::Edition& (*edition)();
    int pit37Social, pit37Health, pit37Entered;
    int pit36Social, pit36Entered;
    int pit36LSocial, pit36LHealth;
};
const EditionPositions kEditions[] = {
    {"2019", editions::edition2019, 106, 116, 125, 188, 346, 33, 52},
    {"2018", editions::edition2018, 97, 107, 116, 165, 323, 27, 47},
};

struct ChildReliefEachEdition : ::testing::TestWithParam<EditionPositions> {
    const EditionPositions& e = GetParam();
    testset::Env env{false, true, e.edition()};
    std::shared_ptr<FixturePitO> pito = std::make_shared<FixturePitO>();
    std::unique_ptr<FormularzZestawienie> z;

    ChildReliefEachEdition() {
        QList<int> pit37, pit36;
        for (int n : {e.pit37Social, e.pit37Health, e.pit37Entered})
            pit37 << n << n + 1;
        for (int n : {e.pit36Social, e.pit36Entered})
            pit36 << n << n + 1;
        declareWithContributionRows(env.registry, pit37, pit36);
        env.registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(pito);
        z = env.set();
    }
    void returns(int mode, bool spouseFiles = false, bool pit36 = false) {
        z->nSklada = mode;
        (pit36 ? z->lPit36 : z->lPit37)[1] = true;
        (pit36 ? z->lPit36 : z->lPit37)[2] = spouseFiles;
        z->StworzFormularze();
    }
    static Value child(Value taxpayerMonths, Value spouseMonths) {
        Value row = FormularzZestawienie::PustyWierszDzieci();
        setItem(row, w::kMiesiacePodatnika, std::move(taxpayerMonths));
        setItem(row, w::kMiesiaceMalzonka, std::move(spouseMonths));
        return row;
    }
    FormularzDane& form(const char* kod, int person = 1) { return *z->ZnajdzFormularz(person, QString::fromLatin1(kod)); }
};

// Four children and a fifth, every month, alone: a twelfth of the yearly amounts by place
// (art. 27f ust. 1 pkt 2: 1112.04 for the first two, 2000.04 the third, 2700.00 from the fourth).
TEST_P(ChildReliefEachEdition, YearlyAmountsByPlaceInTheList) {
    returns(1);
    z->aDzieci = {child(months(1, 12), {}), child(months(1, 12), {}), child(months(1, 12), {}),
                  child(months(1, 12), {}), child(months(1, 12), {})};
    z->ObliczOdliczeniaDzieci();
    const char* const expected[] = {"1112.04", "1112.04", "2000.04", "2700.00", "2700.00"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(proposed(z->aDzieci[i], w::kLimitDziecka), D(expected[i])) << "child " << i + 1;
}

// Jointly, January to June the taxpayer's, April to December the spouse's: 6 and 9 months of
// 92.67, the child's 12 months of either spouse 1112.04.
TEST_P(ChildReliefEachEdition, JointLimitsFollowTheMonths) {
    returns(2);
    pito->limit = {{{1, "PIT37"}, D("10000")}};
    z->aDzieci = {child(months(1, 6), months(4, 12))};
    z->ObliczOdliczeniaDzieci();
    EXPECT_EQ(proposed(z->aDzieci[0], w::kLimitPodatnika), D("556.02"));
    EXPECT_EQ(proposed(z->aDzieci[0], w::kLimitMalzonka), D("834.03"));
    EXPECT_EQ(proposed(z->aDzieci[0], w::kLimitDziecka), D("1112.04"));
    EXPECT_EQ(ofStructure(*z, uz::kPrzyznana, 1) + ofStructure(*z, uz::kPrzyznana, 2), D("1112.04"));
}

// Separately, no tax: unused 1000 / 0, contributions 300 (the taxpayer's social, PIT-37) and
// 500 (the spouse's health, PIT-37). G = min(800, 1000) = 800.
TEST_P(ChildReliefEachEdition, SeparateRefundAgainstTheContributions) {
    struct Case {
        const char* name;
        Value userRefund;
        Decimal taxpayer, spouse;
    };
    const Case cases[] = {
        {"computed", pair({}, {}), D("800"), 0},
        {"600 for the spouse only", pair({}, D("600")), D("200"), D("600")},
        {"900 for the spouse only", pair({}, D("900")), 0, D("800")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        returns(3, true);
        form("PIT37", 1).PSub(e.pit37Social, 2, D("300"));
        form("PIT37", 2).PSub(e.pit37Health, 2, D("500"));
        Value row = child(months(1, 12), months(1, 12));
        setItem(row, w::kLimitDziecka, pair(0, D("1000")));
        setItem(row, w::kLimitPodatnika, pair(0, D("1000")));
        setItem(row, w::kLimitMalzonka, pair(0, 0));
        z->aDzieci = {row};
        setStructure(*z, uz::kZwrotUzytkownika, c.userRefund);
        z->ObliczOdliczeniaDzieci();
        EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 1), D("1000"));
        EXPECT_EQ(ofStructure(*z, uz::kNiewykorzystana, 2), 0);
        EXPECT_EQ(ofStructure(*z, uz::kSkladki, 1), D("300"));
        EXPECT_EQ(ofStructure(*z, uz::kSkladki, 2), D("500"));
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 1), c.taxpayer);
        EXPECT_EQ(ofStructure(*z, uz::kZwrot, 2), c.spouse);
    }
}

// PIT-36 social 1000 and PIT-36L's 150 + 50 set off first; the manual switch takes the relief
// part's typed amount only, 0 when nothing is typed unless element 2 holds a number.
TEST_P(ChildReliefEachEdition, ContributionsFromTheEditionsPositions) {
    struct Case {
        const char* name;
        bool manual;
        const char* entered; // the relief part's sub-field 2
        Value element2;
        Decimal contributions;
    };
    const Case cases[] = {
        {"computed, set off", false, "", pair({}, {}), D("800")},
        {"typed amount caps them", false, "700", pair({}, {}), D("700")},
        {"manual switch, nothing typed", true, "", pair({}, {}), 0},
        {"manual switch, element 2", true, "", pair(D("650"), {}), D("650")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        z->lPit36L[1] = true;
        returns(1, false, true);
        z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = c.manual;
        form("PIT36").PSub(e.pit36Social, 2, D("1000"));
        form("PIT36").TSub(e.pit36Entered, 2, QString::fromLatin1(c.entered));
        form("PIT36L").P(e.pit36LSocial, D("150"));
        form("PIT36L").P(e.pit36LHealth, D("50"));
        setStructure(*z, uz::kSkladkiUzytkownika, c.element2);
        z->aDzieci = {child(months(1, 12), months(1, 12))};
        z->ObliczOdliczeniaDzieci();
        EXPECT_EQ(ofStructure(*z, uz::kSkladki, 1), c.contributions);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ChildReliefEachEdition, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string("Tx") + info.param.name; });

// The one-child income limits of the edition, at and around their thresholds.
TEST(ChildReliefLimits, OneChildIncomeLimits) {
    using engine::SytuacjaRodzinna;
    const suite::ChildRelief& c = editions::edition2019().tax.childRelief;
    struct Case {
        SytuacjaRodzinna situation;
        const char* income;
        bool within;
    };
    const Case cases[] = {
        {SytuacjaRodzinna::WZwiazkuMalzenskim, "111999.99", true},
        {SytuacjaRodzinna::WZwiazkuMalzenskim, "112000.00", true},
        {SytuacjaRodzinna::WZwiazkuMalzenskim, "112000.01", false},
        {SytuacjaRodzinna::SamotnieWychowujacy, "112000.00", true},
        {SytuacjaRodzinna::SamotnieWychowujacy, "112000.01", false},
        {SytuacjaRodzinna::NiepozostajacyWZwiazku, "55999.99", true},
        {SytuacjaRodzinna::NiepozostajacyWZwiazku, "56000.00", true},
        {SytuacjaRodzinna::NiepozostajacyWZwiazku, "56000.01", false},
        {SytuacjaRodzinna::NiepozostajacyWZwiazku, "112000.00", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(engine::DochodWLimicieDlaJednegoDziecka(c, k.situation, D(k.income)), k.within)
            << int(k.situation) << " " << k.income;
    EXPECT_EQ(c.monthly[0] * 12, D("1112.04"));
    EXPECT_EQ(c.monthly[2] * 12, D("2000.04"));
    EXPECT_EQ(c.monthly[3] * 12, D("2700"));
}

// The birth date between the set's eight digits and the wizard's date, both ways.
TEST(ChildRow, BirthDateBetweenStoredAndWorkingForm) {
    struct Case {
        Value stored;
        QDate working; // invalid: no date
        QString back;
    };
    const Case cases[] = {
        {QStringLiteral("15032012"), QDate(2012, 3, 15), QStringLiteral("15032012")},
        {QStringLiteral(" 07032015 "), QDate(2015, 3, 7), QStringLiteral("07032015")},
        {QStringLiteral("2012"), QDate(), QStringLiteral("2012")}, // no day: kept as stored
        {QString(), QDate(), QString()}, // a new row's
        {QStringLiteral("31022012"), QDate(), QStringLiteral("31022012")}, // eight digits that are no date
        {QStringLiteral("15.03.2012"), QDate(), QStringLiteral("15.03.2012")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toText().toStdString());
        Value row = FormularzZestawienie::PustyWierszDzieci();
        setItem(row, w::kDataUrodzenia, c.stored);
        const Value working = item(engine::SkopiujDziecko(row), w::kDataUrodzenia);
        if (c.working.isValid()) {
            ASSERT_TRUE(working.isDate());
            EXPECT_EQ(working.toDate(), c.working);
        } else {
            EXPECT_FALSE(working.toDate().isValid());
        }
        EXPECT_EQ(engine::DataUrodzeniaDoZapisu(working), c.back);
    }
    // A row whose date the wizard already holds as a date keeps it.
    Value row = FormularzZestawienie::PustyWierszDzieci();
    setItem(row, w::kDataUrodzenia, QDate(2015, 3, 7));
    EXPECT_EQ(item(engine::SkopiujDziecko(row), w::kDataUrodzenia).toDate(), QDate(2015, 3, 7));
}

TEST(ChildRow, CopyKeepsMonthsAndActualLimitsAndResetsTheRelief) {
    Value row = FormularzZestawienie::PustyWierszDzieci();
    setItem(row, w::kImie, QStringLiteral("Ala"));
    setItem(row, w::kMiesiaceMalzonka, months(3, 5));
    setItem(row, w::kLimitDziecka, pair(D("1112.04"), D("900")));
    setItem(row, w::kLimitMalzonka, pair(D("278.01"), Value()));
    for (int i = w::kPrzyznanaPodatnikowi; i <= w::kOdliczonaMalzonkowi; ++i)
        setItem(row, i, D("12.5"));
    const Value source = row;
    Value copy = engine::SkopiujDziecko(row);
    EXPECT_EQ(item(copy, w::kImie).toText(), QStringLiteral("Ala"));
    EXPECT_EQ(item(copy, w::kMiesiacePodatnika), months(1, 12));
    EXPECT_EQ(item(copy, w::kMiesiaceMalzonka), months(3, 5));
    EXPECT_EQ(item(copy, w::kLimitDziecka), pair(D("1112.04"), D("900")));
    EXPECT_EQ(item(copy, w::kLimitMalzonka), pair(D("278.01"), Value()));
    for (int i = w::kPrzyznanaPodatnikowi; i <= w::kOdliczonaMalzonkowi; ++i)
        EXPECT_EQ(item(copy, i).toNumber(), 0) << i;
    setItem(copy, w::kMiesiaceMalzonka, months(1, 1));
    EXPECT_EQ(row, source); // the copy is the wizard's own
    // A short row from a damaged file is completed.
    EXPECT_EQ(engine::SkopiujDziecko(Value(Value::Array{QStringLiteral("Ola")})).toArray().size(), w::kElementow);
}

TEST(ChildRow, CompleteWithAPeselOrANameAndABirthDate) {
    struct Case {
        const char *first, *last, *pesel, *born;
        bool complete;
    };
    const Case cases[] = {
        {"", "", "15231512345", "", true},
        {"Ala", "Nowak", "", "", false},
        {"Ala", "Nowak", "", "15032012", true},
        {"Ala", "Nowak", "", "31022012", false}, // no real day
        {"Ala", "Nowak", "", "2012", false},
        {"Ala", "", "", "15032012", false},
        {" ", "Nowak", "  ", "15032012", false},
        {"", "", "", "", false},
    };
    for (const Case& c : cases) {
        Value row = FormularzZestawienie::PustyWierszDzieci();
        setItem(row, w::kImie, c.first);
        setItem(row, w::kNazwisko, c.last);
        setItem(row, w::kPesel, c.pesel);
        setItem(row, w::kDataUrodzenia, c.born);
        EXPECT_EQ(engine::DzieckoKompletne(row), c.complete) << c.first << "/" << c.last << "/" << c.pesel;
    }
}

} // namespace child_relief_test
