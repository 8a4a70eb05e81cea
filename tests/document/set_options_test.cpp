/*
 * Tests the Serializator's option commands against the active set held in the shared engine
 * session. Options pairs a scripted test environment with a Serializator built from that
 * environment's edition and registry, and counts calls to the pokazAktualny hook, which stands for
 * showing the current form again. The parameterised test runs each set switch through "no set",
 * "answered No" and "answered Yes" in that order. Each test assigns
 * engine::session().oAktywneZestawienie itself, so it depends on the session rather than on
 * Options for the set.
 */
#include "DocumentTestSupport.h"

#include "document/Serializator.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzZestawienie;
using suite::Answer;

// env is declared before s because members are initialised in declaration order and s is built
// from env.edition and env.registry.
struct Options {
    doctest::Env env;
    document::Serializator s{env.edition, env.registry};
    int shownAgain = 0;
    Options() {
        // shownAgain is how the tests tell that a command took effect: the hook only runs after a
        // change is applied.
        s.pokazAktualny = [this] { ++shownAgain; };
    }
    FormularzZestawienie* set() const { return engine::session().oAktywneZestawienie.get(); }
};

// The command as a member-function pointer and its flag as a pointer to a bool member let one test
// body drive every switch; asks says whether the command poses a Yes/No question first.
struct SwitchCase {
    const char* name;
    void (document::Serializator::*przelacz)();
    bool FormularzZestawienie::*opcja;
    bool asks;
};

class SetSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SetSwitch, FlipsOnYesOnlyAndShowsTheFormAgain) {
    const SwitchCase& c = GetParam();
    Options o;
    // Without a set: nothing asked, nothing changed.
    (o.s.*c.przelacz)();
    EXPECT_TRUE(o.env.shown().isEmpty());
    EXPECT_EQ(o.shownAgain, 0);

    // The first argument is the settlement mode; the set gets the taxpayer's PIT-37 so the
    // switches have a set to act on.
    engine::session().oAktywneZestawienie = o.env.set(1, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    if (c.asks) {
        // A scripted No must leave the flag off and must not show the form again.
        o.env.dialogs->answers = {Answer::No};
        (o.s.*c.przelacz)();
        EXPECT_EQ(o.env.shown().size(), 1);
        EXPECT_FALSE(o.set()->*c.opcja);
        EXPECT_EQ(o.shownAgain, 0);
        o.env.dialogs->answers = {Answer::Yes};
    }
    (o.s.*c.przelacz)();
    EXPECT_TRUE(o.set()->*c.opcja);
    EXPECT_EQ(o.shownAgain, 1);
    if (c.asks) {
        // Calling shown() here discards the question asked when switching on, so the check below
        // sees only the switching-off question.
        o.env.shown();
        o.env.dialogs->answers = {Answer::Yes};
    }
    (o.s.*c.przelacz)();
    EXPECT_FALSE(o.set()->*c.opcja);
    if (c.asks) {
        // Switching off asks its own question.
        const QStringList q = o.env.shown();
        ASSERT_EQ(q.size(), 1);
        EXPECT_TRUE(q.front().contains(QString::fromUtf8("wyłączyć"))) << q.front().toStdString();
    }
}

// Expert mode and extra totals ask before flipping; the manual contributions switch flips at once.
const SwitchCase kSwitchCases[] = {
    {"ExpertMode", &document::Serializator::przelaczTrybEksperta, &FormularzZestawienie::lTrybEksperta, true},
    {"ExtraTotals", &document::Serializator::przelaczDodatkoweSumatory, &FormularzZestawienie::lDodatkoweSumatory,
     true},
    {"ManualContributions", &document::Serializator::przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci,
     &FormularzZestawienie::lReczneSkladkiUbezpieczenDlaOdliczenDzieci, false},
};

INSTANTIATE_TEST_SUITE_P(Switches, SetSwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoticesSwitch, FlipsWithoutASet) {
    Options o;
    // The notices flag lives in the session and is flipped with no active set, so the test
    // compares against its prior value.
    const bool before = engine::session().POKAZUJ_INFORMACJE;
    o.s.przelaczPokazujInformacje();
    EXPECT_EQ(engine::session().POKAZUJ_INFORMACJE, !before);
    EXPECT_TRUE(o.env.shown().isEmpty());
}

TEST(AddressCopy, OnlyInAMarriageSetAfterYes) {
    const struct {
        int mode;
        Answer answer;
        bool asked;
        bool copied;
    } cases[] = {{1, Answer::Yes, false, false}, {3, Answer::No, true, false}, {3, Answer::Yes, true, true},
                 {2, Answer::Yes, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Options o;
        engine::session().oAktywneZestawienie = o.env.set(c.mode, [](FormularzZestawienie& z) {
            z.lPit37[1] = true;
            z.lPit37[2] = true;
        });
        o.set()->aDaneOsobowe[1][21] = QStringLiteral("Kraków");
        o.env.dialogs->answers = {c.answer};
        o.s.kopiujDaneAdresowe();
        EXPECT_EQ(o.env.shown().size(), c.asked ? 1 : 0);
        // The taxpayer's position 21 is compared in the spouse's entry, so a copy is seen only on
        // the second person.
        EXPECT_EQ(o.set()->aDaneOsobowe[2][21] == QStringLiteral("Kraków"), c.copied);
        EXPECT_EQ(o.shownAgain, c.copied ? 1 : 0);
    }
}

} // namespace
