// The 2018 PIT/O over its own table: the record, part B's bases and limits with the 2018
// statute's figures, the notes, continuation copies, part C and the child blocks, the exchange
// with the main returns, and the set built by the 2018 program's registration.
#include "tests/returns/pito/PitOFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pito/PitOFigures.h"
#include "returns/pito/2018/PitORok.h"

#include <gtest/gtest.h>

using namespace pitotest;

namespace pito_2018_test {

// Each test builds its own environment on the 2018 edition with the 2018 PIT/O registration, so
// typed values, shown dialogs and provided services start empty every time.
struct Env2018 : Env {
    Env2018() : Env(false, editions::edition2018(), pito::registerPitO_2018) {}
};

// Counts the shown dialogs instead of just finding one, so a test can tell a note shown once from
// a note shown again on a later run.
int shownContaining(const Env& env, const char* text) {
    int n = 0;
    for (const auto& s : env.dialogs->shown)
        n += s.text.contains(QString::fromUtf8(text)) ? 1 : 0;
    return n;
}

// The taxpayer alone with PIT-37 (income 50,000) and PIT-36, a PIT/O on each.
std::shared_ptr<FormularzZestawienie> pit37AndPit36(Env& env) {
    auto z = env.open(1);
    z->lPit36[1] = true;
    z->DodajFormularz(1, QStringLiteral("PIT36"));
    // The second PIT/O is attached to PIT-36, so the taxpayer has two annexes that share the
    // per-year limits.
    z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT36"));
    // Position 64 of the main return is the income base; 50,000 leaves room under the 6 % limits,
    // so only the shared limits bind.
    glowne(*z).T(64, QStringLiteral("50000.00"));
    return z;
}

const char* const kInternet = "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku "
                              "podatkowym 760 zł.";

TEST(PitO2018Record, SubFieldsAndTheLaunchBlock) {
    Env2018 env;
    auto z = env.open(3, "PIT28", 3);
    FormularzDane& o = annex(*z, 2, 3, "PIT28");
    // The 2018 record has 60 fields; each pair below gives a field and its number of sub fields,
    // and 48 and 49 have none.
    EXPECT_EQ(o.LiczbaPol(), 60);
    const std::pair<int, int> counts[] = {{1, 3}, {22, 1}, {23, 2}, {24, 1}, {29, 2}, {38, 1}, {39, 3},
                                          {40, 3}, {43, 2}, {47, 1}, {48, 0}, {49, 0}, {50, 5}, {60, 8}};
    for (const auto& [n, subs] : counts)
        EXPECT_EQ(o.LiczbaSubPol(n), subs) << n;
    // Sub 1 of field 23 is bound to field 27, and sub 2 of field 23 has the hidden-field marker as
    // its summing target.
    EXPECT_EQ(o.Sub(23, 1)->nPole, 27);
    EXPECT_EQ(o.Sub(23, 2)->nSumator, zeznania::kUkrytePole);
    EXPECT_EQ(o.Sub(47, 1)->nPole, 15);
    EXPECT_EQ(o.Sub(53, 1)->nStrona, 3);

    // The provided opener stores each (person, return number, copy) it is called with and returns
    // true, so Uruchom is checked without opening a window.
    std::vector<std::array<int, 3>> launched;
    env.registry.provide<pito::OtwieraniePitO>(std::make_shared<pito::OtwieraniePitO>(pito::OtwieraniePitO{
        [&](int osoba, int numer, int kopia) {
            launched.push_back({osoba, numer, kopia});
            return true;
        }}));
    // Copy 3 of person 2's PIT-28 annex launches as {1, 3, 2}: zero-based person 1, return number
    // 3 for PIT-28, zero-based copy 2.
    o.Uruchom();
    // Once cZalacznikDo is changed, the same annex is found under PIT-37 and launches as {0, 2,
    // 0}, so the return number comes from cZalacznikDo at launch time.
    annex(*z, 1, 1, "PIT28").cZalacznikDo = QStringLiteral("PIT37");
    annex(*z, 1, 1, "PIT37").Uruchom();
    EXPECT_EQ(launched, (std::vector<std::array<int, 3>>{{1, 3, 2}, {0, 2, 0}}));
}

// The income base and the remaining income of each return, and the 6 % shared by rows 1a to 1c.
TEST(PitO2018Compute, DonationLimitsFromTheIncomeOfEachReturn) {
    struct Case {
        const char* zeznanie;
        std::vector<std::pair<int, const char*>> glowne; // the main return's positions
        const char* limit11, *limit13, *limit17;           // row 1a, row 1b, row 2 after 11 = 400, 13 = 300
    };
    const Case cases[] = {
        // PIT-37: base 64 = 10000, remaining 64 - 97 = 9000; 6 % = 600; 13 takes 600 - 400.
        {"PIT37", {{64, "10000.00"}, {97, "1000.00"}}, "600.00", "200.00", "8400.00"},
        // PIT-36: base 96 + 153 = 20000, remaining 169 = 15000; 6 % = 1200.
        {"PIT36", {{96, "15000.00"}, {153, "5000.00"}, {169, "15000.00"}}, "1200.00", "800.00", "14300.00"},
        // PIT-28: base 47 + 56 = 5000, remaining 5000 - (73 + 74) = 4500; 6 % = 300; 13 gets 0.
        {"PIT28", {{47, "4000.00"}, {56, "1000.00"}, {73, "300.00"}, {74, "200.00"}}, "300.00", "0.00", "4200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeznanie);
        Env2018 env;
        auto z = env.open(1, c.zeznanie);
        for (const auto& [n, v] : c.glowne)
            glowne(*z, c.zeznanie).T(n, QString::fromLatin1(v));
        FormularzDane& o = annex(*z, 1, 1, c.zeznanie);
        // Rows 1a and 1b get 400 and 300 and row 2 gets a large 100000, so every row hits its
        // limit and the caps show up in cOgraniczenie.
        type(o, 11, "400");
        type(o, 13, "300");
        type(o, 17, "100000");
        EXPECT_EQ(o.Sub(11)->cOgraniczenie, QString::fromLatin1(c.limit11));
        EXPECT_EQ(o.Sub(13)->cOgraniczenie, QString::fromLatin1(c.limit13));
        // Row 2's limit is the remaining income minus what rows 1a and 1b actually deduct: 9000 -
        // 400 - 200 = 8400 for PIT-37, 15000 - 400 - 300 = 14300 for PIT-36, and 4500 - 300 - 0 =
        // 4200 for PIT-28.
        EXPECT_EQ(o.Sub(17)->cOgraniczenie, QString::fromLatin1(c.limit17));
    }
}

TEST(PitO2018Compute, InternetLimitSharedWithTheAnnexToPit36) {
    Env2018 env;
    auto z = pit37AndPit36(env);
    // The PIT-36 annex already uses 500 of the 760 internet limit, so the PIT-37 annex has 760 -
    // 500 = 260 left.
    annex(*z, 1, 1, "PIT36").T(23, QStringLiteral("500.00"));
    FormularzDane& o = annex(*z);
    type(o, 23, "700");
    EXPECT_EQ(o.Sub(23)->cOgraniczenie, QStringLiteral("260.00"));
    // Typing 700 keeps the typed text, but the value W(23) is capped at 260.
    EXPECT_EQ(o.W(23), D("260"));
    EXPECT_EQ(shownContaining(env, "760 zł.\r\n\r\nW pozostałych dołączonych PIT/O wykorzystano już 500.00"), 1);
    // Recomputing the annex must not show the limit note again; the count stays at the one shown
    // when the amount was typed.
    o.Oblicz();
    EXPECT_EQ(shownContaining(env, kInternet), 1) << "told when typed, not on every run";
}

TEST(PitO2018Compute, InternetWizardAmountIsDividedBetweenTheSpouses) {
    Env2018 env;
    auto z = env.open(2);
    glowne(*z).T(64, QStringLiteral("50000.00"));
    glowne(*z).T(95, QStringLiteral("40000.00"));
    FormularzDane& o = annex(*z);
    // Sub 2 of field 23 holds the wizard's joint amount of 1000, which is divided between the
    // spouses instead of being capped as one person's amount.
    o.TSub(23, 2, QStringLiteral("1000.00"));
    type(o, 23, "1000.00");
    EXPECT_EQ(o.Pole(23), QStringLiteral("1000.00"));
    // Field 23 shows the typed 1000, but the taxpayer's value is 760 and the spouse's field 24
    // gets the remaining 240; the totals 32 and 33 follow, and no limit note appears.
    EXPECT_EQ(o.W(23), D("760"));
    EXPECT_EQ(o.Pole(24), QStringLiteral("240.00"));
    EXPECT_EQ(o.Pole(32), QStringLiteral("760.00"));
    EXPECT_EQ(o.Pole(33), QStringLiteral("240.00"));
    EXPECT_EQ(shownContaining(env, kInternet), 0);
}

TEST(PitO2018Compute, IkzeCappedAtTheYearsLimit) {
    Env2018 env;
    auto z = env.open(1);
    glowne(*z).T(64, QStringLiteral("50000.00"));
    FormularzDane& o = annex(*z);
    type(o, 27, "6000");
    // The 6000 typed for IKZE is cut to the 2018 limit of 5331.60. The last dialog names that
    // limit, and total 32 equals the capped amount because it is the only deduction.
    EXPECT_EQ(o.W(27), D("5331.60"));
    ASSERT_FALSE(env.dialogs->shown.empty());
    EXPECT_TRUE(env.dialogs->shown.back().text.startsWith(
        QStringLiteral("Kwota z poz.27 stanowiąca odliczenie z tytułu wysokości wpłat na IKZE przekracza limit "
                       "5 331,60zł.")))
        << env.dialogs->shown.back().text.toStdString();
    EXPECT_EQ(o.Pole(32), QStringLiteral("5331.60"));
}

// Row 6 (new technologies) is not for PIT-28; the duplicate note covers 11 to 43 only.
TEST(PitO2018Compute, NewTechnologiesEmptyForPit28AndTheDuplicateNote) {
    {
        Env2018 env;
        auto z = env.open(1, "PIT28");
        glowne(*z, "PIT28").T(47, QStringLiteral("50000.00"));
        FormularzDane& o = annex(*z, 1, 1, "PIT28");
        // On a PIT-28 annex, row 6 is forced to 0.00 whatever is typed, so total 32 stays 0.00.
        type(o, 25, "300");
        EXPECT_EQ(o.Pole(25), QStringLiteral("0.00"));
        EXPECT_EQ(o.Pole(32), QStringLiteral("0.00"));
    }
    const char* const note = "Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O.";
    // PIT-36's annex already holds 100 in the same position, but only position 19 gives the
    // duplicate note; 44 and 45 lie outside the positions that note covers.
    for (const int n : {19, 44, 45}) {
        SCOPED_TRACE(n);
        Env2018 env;
        auto z = pit37AndPit36(env);
        annex(*z, 1, 1, "PIT36").T(n, QStringLiteral("100.00"));
        // The session flag is cleared before typing, and the note for 19 is still expected to be
        // shown.
        engine::session().POKAZUJ_INFORMACJE = false;
        type(annex(*z), n, "50");
        EXPECT_EQ(shownContaining(env, note), n == 19 ? 1 : 0);
    }
}

TEST(PitO2018Compute, ContinuationCopyEmptiesPartsBAndC) {
    Env2018 env;
    auto z = env.open(1, "PIT37", 2);
    FormularzDane& o2 = annex(*z, 1, 2);
    for (int n : {11, 33, 39, 47})
        o2.T(n, QStringLiteral("7"));
    o2.TSub(39, 3, QStringLiteral("5"));
    o2.T(50, QStringLiteral("Fundacja"));
    o2.Oblicz();
    // The copy number is right-aligned in two characters, so continuation copy 2 shows " 2".
    EXPECT_EQ(o2.Pole(4), QStringLiteral(" 2"));
    // Oblicz empties parts B and C of a continuation copy, sub fields included, while the donee
    // row 50 keeps its text.
    for (int n : {11, 33, 39, 47})
        EXPECT_EQ(o2.Pole(n), QString()) << n;
    EXPECT_EQ(o2.Pole(39, 3), QString());
    EXPECT_EQ(o2.Pole(50), QStringLiteral("Fundacja")) << "the donees stay";
}

// Joint, one child whose relief the spouses split 1000 / 500 (actual limits typed in the
// wizard), with ample tax: the relief in 39 and 40, a typed 40 replaced.
TEST(PitO2018Compute, ChildReliefOfEachSpouse) {
    Env2018 env;
    auto z = env.open(2);
    // Position 105 is the tax; 5000 covers the whole relief, so the tax left does not cut the
    // amounts.
    glowne(*z).T(105, QStringLiteral("5000.00"));
    // Each limit entry is a two-element array whose second element holds the amount: 1500 for the
    // child, 1000 for the taxpayer, 500 for the spouse.
    suite::Value::Array r = child(QStringLiteral("Ala")).toArray();
    namespace w = engine::wiersz_dziecka;
    r[w::kLimitDziecka - 1] = suite::Value(suite::Value::Array{suite::Value(0), suite::Value(D("1500"))});
    r[w::kLimitPodatnika - 1] = suite::Value(suite::Value::Array{suite::Value(0), suite::Value(D("1000"))});
    r[w::kLimitMalzonka - 1] = suite::Value(suite::Value::Array{suite::Value(0), suite::Value(D("500"))});
    z->aDzieci.append(suite::Value(r));
    FormularzDane& o = annex(*z);
    o.Oblicz();
    EXPECT_EQ(o.Pole(38), QStringLiteral(" 1"));
    EXPECT_EQ(o.Pole(39), QStringLiteral("1000.00"));
    EXPECT_EQ(o.Pole(40), QStringLiteral("500.00"));
    EXPECT_EQ(o.Pole(39, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(o.Pole(55, 2), QStringLiteral("Ala"));
    // With no other deductions, the part totals 46 and 47 equal the child relief of each spouse.
    EXPECT_EQ(o.Pole(46), QStringLiteral("1000.00"));
    EXPECT_EQ(o.Pole(47), QStringLiteral("500.00"));
    // Field 40 is computed from the spouse's allotted share, so a typed 800 is put back to 500.
    type(o, 40, "800");
    EXPECT_EQ(o.Pole(40), QStringLiteral("500.00"));
}

TEST(PitO2018Compute, ChildrenFillTheBlocksOfEveryCopy) {
    for (const int children : {7, 13}) {
        SCOPED_TRACE(children);
        Env2018 env;
        auto z = env.open(1, "PIT37", 2);
        glowne(*z).T(105, QStringLiteral("20000.00"));
        for (int i = 1; i <= children; ++i)
            z->aDzieci.append(child(QStringLiteral("Dziecko %1").arg(i)));
        annex(*z).Oblicz();
        // arg(children, 2) pads to width 2, giving " 7" or "13", the same right-aligned form as
        // field 38.
        EXPECT_EQ(annex(*z).Pole(38), QStringLiteral("%1").arg(children, 2));
        // Copy 1 takes six children in rows 55 to 60, so copy 2's first row 55 holds child 7, and
        // its row 60 holds child 12 only when there are 13 children.
        EXPECT_EQ(annex(*z, 1, 2).Pole(55, 2), QStringLiteral("Dziecko 7"));
        EXPECT_EQ(annex(*z, 1, 2).Pole(60, 2), children == 13 ? QStringLiteral("Dziecko 12") : QString());
    }
}

// PIT-36 206 = 1000, 207 = 100, separately: rows C.1 and C.2 capped in turn, nothing left.
TEST(PitO2018Figures, TaxLeftForTheChildRelief) {
    Env2018 env;
    auto z = env.open(3, "PIT36");
    glowne(*z, "PIT36").T(206, QStringLiteral("1000.00"));
    glowne(*z, "PIT36").T(207, QStringLiteral("100.00"));
    glowne(*z, "PIT36").T(208, QStringLiteral("50.00")); // the spouse's, not read separately
    FormularzDane& o = annex(*z, 1, 1, "PIT36");
    o.T(34, QStringLiteral("500"));
    o.T(36, QStringLiteral("600"));
    auto* ulga = z->registry().service<engine::UslugiPitODlaUlgiNaDzieci>();
    ASSERT_NE(ulga, nullptr);
    // The tax left is 206 - 207 = 900. C.1's 500 fits, C.2 is capped at 900 - 500 = 400, and
    // nothing is left for the child relief.
    EXPECT_EQ(ulga->LIMITNADZIECIPOLICZPITO(*z, 1, QStringLiteral("PIT36")), D("0"));
    EXPECT_EQ(o.Sub(34)->cOgraniczenie, QStringLiteral("900.00"));
    EXPECT_EQ(o.Sub(36)->cOgraniczenie, QStringLiteral("400.00"));
    EXPECT_EQ(o.W(36), D("400"));
}

// The totals reach the main returns from 32/33 and 46/47, the child relief entered from 39/40.
TEST(PitO2018Figures, TotalsAndReliefForTheMainReturns) {
    Env2018 env;
    auto z = env.open(2);
    FormularzDane& o = annex(*z);
    o.T(32, QStringLiteral("11.00"));
    o.T(33, QStringLiteral("22.00"));
    o.T(46, QStringLiteral("33.00"));
    o.T(47, QStringLiteral("44.00"));
    o.T(40, QStringLiteral("55.00"));
    o.lUaktualniany = true; // read as stored
    auto* pito = z->registry().service<zeznania::UslugiPitO>();
    auto* ulga = z->registry().service<engine::UslugiPitODlaUlgiNaDzieci>();
    ASSERT_TRUE(pito && ulga);
    const QString kod = QStringLiteral("PIT37");
    // The second argument picks the person, and the third picks part B's total (0, from 32/33) or
    // part C's total (1, from 46/47).
    EXPECT_EQ(pito->ODLICZENIAPITO(*z, 1, 0, kod), D("11"));
    EXPECT_EQ(pito->ODLICZENIAPITO(*z, 2, 0, kod), D("22"));
    EXPECT_EQ(pito->ODLICZENIAPITO(*z, 1, 1, kod), D("33"));
    EXPECT_EQ(pito->ODLICZENIAPITO(*z, 2, 1, kod), D("44"));
    // The spouse's typed child relief is read from field 40.
    EXPECT_EQ(ulga->WPISANEODLICZENIEZTYTULUDZIECIPITO(*z, 2, kod), D("55"));
}

// A 2018 PIT-37 whose computation asks its PIT/O for the totals, as the returns do: one change
// of the annex recomputes the return once, and the return reads the annex without looping.
TEST(PitO2018Figures, AnnexAndReturnRecomputeEachOtherOnce) {
    Env2018 env;
    int zeznanie = 0;
    // The PIT-37 declaration is replaced with 142 plain positions. Its calculation counts its runs
    // and writes the taxpayer's PIT/O total into position 99.
    env.registry.find(QStringLiteral("PIT37"))->declare = [&](FormularzDane& fd) {
        fd.UstalLiczbePol(142);
        for (int n = 1; n <= 142; ++n)
            fd.DodajPole(n, 1, n);
        fd.KorzystajZ(
            [&](FormularzDane& f, int, int, bool) {
                ++zeznanie;
                auto* pito = f.Zestawienie()->registry().service<zeznania::UslugiPitO>();
                f.P(99, pito->ODLICZENIAPITO(*f.Zestawienie(), 1, 0, QStringLiteral("PIT37")));
            },
            {});
    };
    auto z = env.open(1);
    glowne(*z).T(64, QStringLiteral("50000.00"));
    FormularzDane& o = annex(*z);
    type(o, 19, "700");
    // The counter is reset after typing, so only the runs caused by the single Oblicz below are
    // counted.
    zeznanie = 0;
    o.Oblicz();
    EXPECT_EQ(zeznanie, 1);
    // The 700 typed in row 19 reaches position 99 through the taxpayer's part B total.
    EXPECT_EQ(glowne(*z).Pole(99), QStringLiteral("700.00"));
}

// The 2018 program's registration: its PIT/O is the 2018 record over the 2018 table and
// answers the main returns and the child relief.
TEST(PitO2018Program, RegisteredByTheProgramsForms) {
    testsupport::ScriptedEnv env(editions::edition2018());
    // The full registration of the 2018 program is used, not the PIT/O registration alone, so the
    // services below must come from it.
    editions::registerForms2018(env.registry);
    env.start();
    auto z = env.set();
    // The taxpayer files alone with PIT-37 and one PIT/O. The set must be active before the annex
    // is typed into.
    z->nSklada = 1;
    z->lPit37[1] = true;
    z->nPit37PitO[1] = 1;
    z->StworzFormularze();
    engine::session().oAktywneZestawienie = std::shared_ptr<FormularzZestawienie>(std::move(z));
    FormularzZestawienie& s = *engine::session().oAktywneZestawienie;
    FormularzDane* o = s.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    ASSERT_NE(o, nullptr);
    // The sub field counts of 23 and 48 match the 2018 record checked in the first test.
    EXPECT_EQ(o->LiczbaSubPol(23), 2);
    EXPECT_EQ(o->LiczbaSubPol(48), 0);
    ASSERT_NE(s.registry().service<zeznania::UslugiPitO>(), nullptr);
    ASSERT_NE(s.registry().service<engine::UslugiPitODlaUlgiNaDzieci>(), nullptr);
    type(*o, 27, "6000");
    EXPECT_EQ(o->W(27), D("5331.60")) << "the IKZE row and limit of 2018";
    EXPECT_EQ(o->Pole(4), QStringLiteral(" 1"));
}

} // namespace pito_2018_test
