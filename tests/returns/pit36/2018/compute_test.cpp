// The 2018 PIT-36 over its own table, as registerForms2018 ships it: part E with the deceased
// entrepreneur's loss, part J, part M, the 1%, the cost notices at the year's limits, the part C
// boxes as sub-values, the add-back years, the annex counts, the child relief's refund, and the
// identification kept with the set (post offices and the probate administrator included).
#include "Pit36_2018Fixture.h"

#include "forms/engine/data/FormSession.h"
#include "returns/pit36/2018/Pit36Rok.h"
#include "returns/pit36/Pit36Pozycje.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit36test::Env2018;
using pit36test::pit36Of;
using pit36test::type;
using suite::D;

namespace pit36_2018_compute_test {

using testsupport::Entry;
using testsupport::Expect;

struct Case {
    const char* name;
    int mode;
    std::vector<Entry> entries;
    std::vector<Expect> expected;
};

void sprawdz(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        auto z = env.set(c.mode);
        FormularzDane& fd = pit36Of(*z);
        testsupport::enter(fd, c.entries);
        testsupport::check(fd, c.expected);
    }
}

// Part J and M. Tax due from the additions alone (203); advances of row 1 (47).
// 2,000 due, 2,500 advanced: 500 over; the other way round, 500 to pay.
// M: s = 215 + 329 + 330 + 331 + 336 + 337 - 328; 500 to pay, or 500 - 800 = -300 overpaid.
// 330 = 100.40 is rounded to 100; 332 = 100.40 less 150.00 paid abroad, capped at 100.40, is 0.
TEST(Pit36_2018Compute, Settlement) {
    sprawdz({
        {"advances above the tax",
         1,
         {{203, "2000.00"}, {47, "2500.00"}},
         {{97, "2500.00"}, {215, "2000.00"}, {216, "2500.00"}, {217, "0.00"}, {218, "500.00"}}},
        {"tax above the advances",
         1,
         {{203, "2500.00"}, {47, "2000.00"}},
         {{215, "2500.00"}, {216, "2000.00"}, {217, "500.00"}, {218, "0.00"}}},
        {"amount to pay",
         1,
         {{203, "500.00"}},
         {{338, "500.00"}, {339, "500.00"}, {340, "0.00"}, {341, "0.00"}}},
        {"overpayment",
         1,
         {{203, "500.00"}, {328, "800.00"}},
         {{338, "0.00"}, {339, "0.00"}, {340, "300.00"}, {341, "300.00"}}},
        {"flat-rate taxes",
         1,
         {{330, "100.40"}, {332, "100.40"}, {334, "150.00"}},
         {{330, "100.00"}, {336, "0.00"}, {338, "100.00"}}},
        {"flat-rate tax less the tax paid abroad",
         1,
         {{332, "1000.40"}, {334, "150.00"}},
         {{336, "850.00"}, {338, "850.00"}}},
    });
    Env2018 env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{332, "100.40"}, {334, "150.00"}});
    EXPECT_EQ(fd.W(334), D("100.40"));
    EXPECT_EQ(fd.Pole(334), QStringLiteral("150.00")); // the typed amount stays
}

// Part E in the order the caps are taken. The taxpayer's income of 10,000: exempt 2,000 and
// 1,000, past losses 3,000; the deceased entrepreneur's loss of 5,000 takes the 4,000 left and
// the contributions (500) nothing. The spouse's 10,000 has no such loss: past losses 3,000 and
// contributions 500 leave 6,500. 182 = 6,500; jointly the base is 3,250, below the reducing
// amount.
TEST(Pit36_2018Compute, PartEWithTheDeceasedEntrepreneursLoss) {
    Env2018 env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{43, "10000.00"},
                            {98, "10000.00"},
                            {157, "2000.00"},
                            {159, "1000.00"},
                            {162, "3000.00"},
                            {164, "5000.00"},
                            {165, "500.00", 2},
                            {163, "3000.00"},
                            {166, "500.00", 2}});
    EXPECT_EQ(fd.W(157), D("2000"));
    EXPECT_EQ(fd.W(162), D("3000"));
    EXPECT_EQ(fd.W(164), D("4000"));
    EXPECT_EQ(fd.W(165), D("0"));
    EXPECT_EQ(fd.W(163), D("3000"));
    EXPECT_EQ(fd.W(166), D("500"));
    testsupport::check(fd, {{151, "10000.00"},
                            {164, "5000.00"},
                            {169, "0.00"},
                            {170, "6500.00"},
                            {182, "6500.00"},
                            {198, "6500.00"},
                            {201, "3250.00"},
                            {202, "0.00"}});
}

// Contributions of 1,000 with a foreign part typed as 1,500: the foreign part is at most the
// contributions.
TEST(Pit36_2018Compute, ForeignPartOfTheContributions) {
    Env2018 env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{43, "50000.00"}, {165, "1000.00", 2}, {167, "1500.00", 2}});
    EXPECT_EQ(fd.W(165), D("1000"));
    EXPECT_EQ(fd.W(167), D("1000"));
    testsupport::check(fd, {{169, "49000.00"}});
}

// 215 = 1,234 (additions only): 1% is 12.34, rounded down to tens of groszy; without the KRS
// number nothing.
TEST(Pit36_2018Compute, OnePercentForAnOrganisation) {
    struct Przypadek {
        const char *krs, *typed, *amount;
    };
    const Przypadek cases[] = {{"0000012345", "", "12.30"},
                               {"0000012345", "20.00", "12.30"},
                               {"0000012345", "5.06", "5.00"},
                               {"", "5.00", "0.00"}};
    for (const Przypadek& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.krs << "' " << c.typed);
        Env2018 env;
        auto z = env.set(1);
        FormularzDane& fd = pit36Of(*z);
        testsupport::enter(fd, {{203, "1234.00"}, {415, c.krs}, {416, c.typed, 2}});
        testsupport::check(fd, {{215, "1234.00"}, {416, c.amount}});
        EXPECT_EQ(fd.Pole(416, 2), QString::fromLatin1(c.typed));
    }
}

// The year's limits (2,502.56 and 85,528.00) on the 2018 positions of both columns; the amount
// stays as typed.
TEST(Pit36_2018Compute, CostNotices) {
    struct Przypadek {
        int position;
        const char *amount, *notice; // start of the notice, "" for none
    };
    const Przypadek cases[] = {
        {44, "2502.57",
         "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 44 powinna wynosić 2502,57?"},
        {99, "3000.00",
         "Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. 99 powinna wynosić 3000,00?"},
        {44, "2502.56", ""},
        {104, "85528.01", "Wpisana w poz.104 kwota jest wyższa niż limit 85 528,00 zł"},
        {80, "90000.00", "Wpisana w poz.80 kwota jest wyższa niż limit 85 528,00 zł"},
        {135, "85528.00", ""},
        {65, "90000.00", ""}, // personal activity's costs have no such limit
    };
    for (const Przypadek& c : cases) {
        SCOPED_TRACE(c.position);
        Env2018 env;
        auto z = env.set(1);
        FormularzDane& fd = pit36Of(*z);
        type(fd, c.position, c.amount);
        EXPECT_EQ(fd.Pole(c.position), QString::fromLatin1(c.amount));
        if (*c.notice == 0) {
            EXPECT_TRUE(env.dialogs->shown.empty());
            continue;
        }
        ASSERT_EQ(env.dialogs->shown.size(), 1u);
        EXPECT_TRUE(env.dialogs->shown[0].text.startsWith(QString::fromUtf8(c.notice)))
            << env.dialogs->shown[0].text.toStdString();
    }
}

// The boxes of part C are sub-values of 39 and 40, one per person: ticking 39 attaches the
// person's PIT/Z with the exemption option and takes the business row from it; ticking 40 with
// 39 still ticked switches to adding back, ticking 39 again back; clearing both detaches it.
TEST(Pit36_2018Compute, PartCBoxesPerPerson) {
    Env2018 env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{53, "5000.00"}, {57, "300.00"}});
    // Without a PIT/Z or PIT/B the business row is cleared, the advance kept.
    testsupport::check(
        fd, {{53, "0.00"}, {54, "0.00"}, {55, "0.00"}, {56, "0.00"}, {58, "0.00"}, {57, "300.00"}});

    type(fd, 39, "1", 2); // the spouse's box 39a
    EXPECT_TRUE(z->lPit36PitZ[2]);
    EXPECT_FALSE(z->lPit36PitZ[1]);
    EXPECT_EQ(z->nPit36Opcja[2], 0);
    EXPECT_NE(z->ZnajdzFormularz(2, QStringLiteral("PITZ")), nullptr);
    testsupport::check(fd, {{423, "1"}});
    EXPECT_EQ(fd.Pole(39, 2), QStringLiteral("1"));
    EXPECT_EQ(fd.Pole(39, 1), QStringLiteral("0"));

    type(fd, 40, "1", 2); // 39a still ticked: the adding-back box wins
    EXPECT_EQ(z->nPit36Opcja[2], 1);
    EXPECT_EQ(fd.Pole(39, 2), QStringLiteral("0"));
    EXPECT_EQ(fd.Pole(40, 2), QStringLiteral("1"));

    fd.TSub(40, 2, QStringLiteral("1"));
    type(fd, 39, "1", 2); // both ticked, 39 changed: the exemption again
    EXPECT_EQ(z->nPit36Opcja[2], 0);
    EXPECT_EQ(fd.Pole(40, 2), QStringLiteral("0"));

    type(fd, 39, "0", 2);
    EXPECT_FALSE(z->lPit36PitZ[2]);
    testsupport::check(fd, {{423, "0"}, {108, "0.00"}, {113, "0.00"}});
}

// On the open form the three years of 42 open while a box of 40 or 41b is ticked, and are
// emptied when none is (the fixture's page fields stand in for the screen).
TEST(Pit36_2018Compute, AddBackYearsOpenWithAnyAddBackBox) {
    Env2018 env;
    env.registry.provide<pit36::EdycjaPolOtwartegoFormularza>(env.pages);
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    engine::session().oAktywnyFormularzDane = &fd;
    for (int sub = 1; sub <= 3; ++sub)
        fd.TSub(42, sub, QStringLiteral("2015"));
    type(fd, 41, "1", 3);
    for (int field : {12, 13, 14})
        EXPECT_TRUE((env.pages->editable[{2, field}])) << field;
    EXPECT_EQ(fd.Pole(42, 3), QStringLiteral("2015"));
    type(fd, 41, "0", 3);
    for (int field : {12, 13, 14})
        EXPECT_FALSE((env.pages->editable[{2, field}])) << field;
    for (int sub = 1; sub <= 3; ++sub)
        EXPECT_EQ(fd.Pole(42, sub), QString()) << sub;
    engine::session().oAktywnyFormularzDane = nullptr;
}

// PIT/D and PIT-2K count on the return they go with: with this PIT-36 (2), not with a PIT-37 (3).
TEST(Pit36_2018Compute, PitDCountsOnlyWithThisReturn) {
    for (const auto& [gdzie, liczba] : {std::pair{2, "1"}, {3, "0"}}) {
        SCOPED_TRACE(gdzie);
        Env2018 env;
        auto z = env.set(1);
        z->lPitD = z->lPit2K = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = gdzie;
        FormularzDane& fd = pit36Of(*z);
        fd.Oblicz();
        testsupport::check(fd, {{425, liczba}, {426, liczba}});
    }
}

// One child all year: a relief of 12 x 92.67 = 1,112.04, none of it deducted. Tax due 1,000,
// 1,200 paid (328). With the manual contributions option 300 typed into 323 is kept in its
// second sub-field and bounds the refund: 300, and 200 overpaid, 500 in all.
TEST(Pit36_2018Compute, TypedContributionsBoundTheChildReliefRefund) {
    Env2018 env;
    auto z = env.set(1);
    z->aDzieci = {FormularzZestawienie::PustyWierszDzieci()};
    z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = true;
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{203, "1000.00"}, {328, "1200.00"}, {165, "2000.00", 2}});
    type(fd, 323, "300");
    EXPECT_EQ(fd.Pole(323, 2), QStringLiteral("300"));
    fd.Oblicz();
    testsupport::check(fd, {{338, "0.00"},
                            {323, "300.00"},
                            {325, "1112.04"},
                            {327, "300.00"},
                            {340, "200.00"},
                            {341, "500.00"}});
}

// Not filed jointly, the spouse's figures of part L are 0, not what they last held.
TEST(Pit36_2018Compute, AReturnOfOnePersonClearsTheSpousesPartL) {
    Env2018 env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    testsupport::enter(fd, {{324, "100.00"}, {326, "50.00"}});
    testsupport::check(fd, {{324, "0.00"}, {326, "0.00"}});
}

// The identification follows the set, both persons' post offices and the probate
// administrator included; a line typed on the form goes back into the set, the post office too.
// A recompute from outside (a totals window closed) takes the set's data, never the form's.
TEST(Pit36_2018Compute, IdentificationKeptWithTheSet) {
    Env2018 env;
    auto z = env.set(2);
    z->cRok = QStringLiteral("2018");
    auto& podatnik = z->aDaneOsobowe[1];
    podatnik[2] = QStringLiteral("US Kraków");
    podatnik[3] = QStringLiteral("Kowalski");
    podatnik[23] = QStringLiteral("Kraków");
    podatnik[26] = QStringLiteral("Jan Pełnomocnik");
    podatnik[30] = QStringLiteral("Anna Zarządca");
    z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    z->aDaneOsobowe[2][23] = QStringLiteral("Gdańsk");
    FormularzDane& fd = pit36Of(*z);
    fd.Oblicz();
    testsupport::check(fd, {{5, "2018"},
                            {9, "US Kraków"},
                            {11, "Kowalski"},
                            {23, "Kraków"},
                            {24, "Kowalska"},
                            {36, "Gdańsk"},
                            {439, "Jan Pełnomocnik"},
                            {440, "Anna Zarządca"}});

    type(fd, 440, "Ewa Zarządca");
    EXPECT_EQ(podatnik[30], QStringLiteral("Ewa Zarządca"));
    type(fd, 23, "Wieliczka");
    EXPECT_EQ(podatnik[23], QStringLiteral("Wieliczka"));
    type(fd, 36, "Sopot");
    EXPECT_EQ(z->aDaneOsobowe[2][23], QStringLiteral("Sopot"));

    fd.T(11, QStringLiteral("Nowak"));
    pit36::ObliczPoZmianieZZewnatrz(pit36::kPit36_2018, fd);
    EXPECT_EQ(fd.Pole(11), QStringLiteral("Kowalski"));
    EXPECT_EQ(podatnik[3], QStringLiteral("Kowalski"));
}

} // namespace pit36_2018_compute_test
