// A main return's who, code and spouse positions written from the set's PIT/D, on a plain
// return whose spouse position has as many sub-fields as a case needs.
#include "returns/common/UslugiZeznan.h"
#include "returns/pitd/PitDAttachment.h"
#include "tests/returns/pitd/PitDFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace pitdtest;

// The who, code and spouse positions passed to both attachment handlers; the fixture declares them
// as plain positions on every other form, so the tests read them back directly.
constexpr int kCzyje = 141, kKod = 142, kMalzonek = 143;

// Edits of the open form as the handler sees them: it records each (page, field) set to not
// editable and drops text writes, so a test can check which slots lost typing.
struct Edycja : zeznania::EdycjaPolOtwartegoFormularza {
    std::set<std::pair<int, int>> zablokowane; // page, field
    void ustawEdytowalne(int strona, int pole, bool wartosc) override {
        // Only locking is recorded; a later call that re-enables a slot leaves its entry in the
        // set.
        if (!wartosc) zablokowane.insert({strona, pole});
    }
    void ustawTresc(int, int, const QString&) override {}
};

// Fills the spouse's entries (person 2); the expected spouse texts join entries 1, 3, 4 and 2 in
// that order.
void przygotujOsoby(FormularzZestawienie& z) {
    auto& m = z.aDaneOsobowe[2];
    m[1] = QStringLiteral("1234563218");
    m[14] = QStringLiteral("0");
    m[3] = QStringLiteral("Kowalska");
    m[4] = QStringLiteral("Anna");
    m[2] = QStringLiteral("1471");
}

// PIT/D on the spouse's return: the taxpayer's PIT-37 names the spouse, laid out by the
// number of the spouse position's sub-fields.
TEST(PitDAttachment, SpouseDataLaidOutByTheNumberOfSubFields) {
    struct Case {
        int subPol;
        std::vector<const char*> teksty;
    };
    // One sub-field takes everything joined by spaces; two put entry 2 apart; three split
    // identifier, names and entry 2; a fourth sub-field is left empty.
    const Case cases[] = {
        {1, {"1234563218 Kowalska Anna 1471"}},
        {2, {"1234563218 Kowalska Anna", "1471"}},
        {3, {"1234563218", "Kowalska Anna", "1471"}},
        {4, {"1234563218", "Kowalska Anna", "1471", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subPol);
        // Adds sub-fields 2 to subPol to the spouse position of each plain form; with subPol 1 the
        // loop adds none.
        Env env([&](FormularzDane& fd) {
            for (int s = 2; s <= c.subPol; ++s)
                fd.DodajPole(kMalzonek, 1, 500 + s);
        });
        // The PIT/D belongs to person 2 and sits on return kind 1, which the handler writes as who
        // 2 and code 1.
        auto z = env.open(3, {.t37 = true, .s28 = true}, 2, 1);
        przygotujOsoby(*z);
        FormularzDane& pit37 = *z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
        // Every sub-field starts as "stare", so each expectation shows the handler overwrote it,
        // the empty fourth one included.
        for (int s = 1; s <= c.subPol; ++s)
            pit37.TSub(kMalzonek, s, QStringLiteral("stare"));
        // False takes the not-on-screen path: no dialog and no locking.
        pitd::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(pit37, 1, kCzyje, kKod, kMalzonek, false);
        EXPECT_EQ(pit37.Pole(kCzyje), QStringLiteral("2"));
        EXPECT_EQ(pit37.Pole(kKod), QStringLiteral("1"));
        // Asserted first so the loop below never reads past the case's texts.
        ASSERT_EQ(pit37.LiczbaSubPol(kMalzonek), c.subPol);
        for (int s = 1; s <= c.subPol; ++s)
            EXPECT_EQ(pit37.Pole(kMalzonek, s), QString::fromUtf8(c.teksty[std::size_t(s - 1)])) << s;
    }
}

TEST(PitDAttachment, PositionsFollowTheSet) {
    struct Case {
        const char* name;
        int mode;
        Sklada sklada;
        bool lPitD;
        int kogo, gdzie;
        const char *czyje, *kod, *malzonek;
    };
    // On the carrying return itself and with the flag off, all three positions are cleared; on the
    // same person's PIT-28 the spouse position is cleared while who and code are written.
    const Case cases[] = {
        {"on this very return", 3, {.t37 = true, .s37 = true}, true, 1, 3, "", "", ""},
        {"on the same person's PIT-28", 1, {.t28 = true, .t37 = true}, true, 1, 1, "1", "1", ""},
        {"on the spouse's PIT-37", 3, {.t37 = true, .s37 = true}, true, 2, 3, "2", "3", "1234563218 Kowalska Anna 1471"},
        {"no PIT/D", 1, {.t37 = true}, false, 1, 1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        auto z = env.open(c.mode, c.sklada, c.kogo, c.gdzie);
        // Set after open, so the no-PIT/D case still holds a PIT/D record but has the flag off.
        z->lPitD = c.lPitD;
        przygotujOsoby(*z);
        FormularzDane& pit37 = *z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
        // Each position starts as "x" so clearing is visible.
        pit37.T(kCzyje, QStringLiteral("x"));
        pit37.T(kKod, QStringLiteral("x"));
        pit37.T(kMalzonek, QStringLiteral("x"));
        pitd::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(pit37, 1, kCzyje, kKod, kMalzonek, false);
        EXPECT_EQ(pit37.Pole(kCzyje), QString::fromUtf8(c.czyje));
        EXPECT_EQ(pit37.Pole(kKod), QString::fromUtf8(c.kod));
        EXPECT_EQ(pit37.Pole(kMalzonek), QString::fromUtf8(c.malzonek));
        EXPECT_TRUE(env.dialogs->shown.empty()) << "a return not on screen says nothing";
    }
}

// The return on screen that carries the PIT/D itself: a ticked who position is answered and
// cleared; its spouse position is never typed into.
TEST(PitDAttachment, TickingWhoOnTheCarryingReturnOnScreen) {
    Env env;
    auto edycja = std::make_shared<Edycja>();
    // Provided through the registry so the handler's locking calls reach the recorder.
    env.registry.provide<zeznania::EdycjaPolOtwartegoFormularza>(edycja);
    // PIT/D of the taxpayer on return kind 3, which here is the taxpayer's own PIT-37.
    auto z = env.open(1, {.t37 = true}, 1, 3);
    FormularzDane& pit37 = *z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    pit37.T(kCzyje, QStringLiteral("1"));
    pitd::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(pit37, 1, kCzyje, kKod, kMalzonek, true);
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text,
              QStringLiteral("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone."));
    EXPECT_EQ(pit37.Pole(kCzyje), QString());
    const engine::FormularzDanePole* p = pit37.Sub(kMalzonek);
    // The spouse position's own page and field must be among the locked slots.
    EXPECT_TRUE(edycja->zablokowane.count({p->nStrona, p->nPole}));
}

// With the flag set but no record, nothing moves and the positions stay as they are.
TEST(PitDAttachment, FlaggedWithoutARecordDoesNothing) {
    Env env;
    auto z = env.set();
    z->nSklada = 3;
    z->lPit37[1] = z->lPit37[2] = true;
    // The forms are made before the flag is set, so no PIT/D record exists.
    z->StworzFormularze();
    z->lPitD = true;
    FormularzDane& pit37 = *z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    pit37.T(kCzyje, QStringLiteral("2"));
    // The handler reports no change and leaves the set's person at 1.
    EXPECT_FALSE(pitd::OBSLUZZMIANEPOLDOLACZENIAPITD(pit37, 1, kCzyje, kCzyje, kKod));
    EXPECT_EQ(z->nPitDKogo, 1);
    pitd::OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(pit37, 1, kCzyje, kKod, kMalzonek, false);
    EXPECT_EQ(pit37.Pole(kCzyje), QStringLiteral("2"));
}

} // namespace
