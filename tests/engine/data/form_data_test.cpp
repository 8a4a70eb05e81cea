// The form data record: declaration, number text, caps, joined contents, emptying, swapping,
// lookup by field, the identity kept per form code, and the compute and run hooks.
#include "TestSet.h"

#include "suite/Trace.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using suite::Decimal;
using namespace suite::literals;

namespace {

// A record of its own shape, on a set, for the accessor tests.
struct Record : ::testing::Test {
    // Each test gets its own Env and set. The record is built on that set under the code TEST, and
    // the constructor below shapes it by hand, so nothing here depends on a registered form.
    testset::Env env{false};
    std::unique_ptr<engine::FormularzZestawienie> set = env.set();
    FormularzDane fd{set.get(), 1, QStringLiteral("TEST"), std::nullopt, std::nullopt};

    Record() {
        // The count is fixed before any sub-field is added. Positions 1 to 10 exist, and 7 to 10
        // are left with no sub-fields for the undeclared-read tests.
        fd.UstalLiczbePol(10);
        // The arguments read as position, page, field, then optional decimals and nSumator, as
        // Sub(4, 2) confirms below. Left out, the decimals default to two.
        fd.DodajPole(1, 1, 1);    // 2 decimals
        fd.DodajPole(2, 1, 2, 0); // whole numbers
        fd.DodajPole(3, 1, 3, 4); // 4 decimals
        // Each chained call adds another sub-field to the same position, so position 4 ends with
        // three: page 1 field 4, page 2 field 7 (nSumator 99), and page 3 field 1 (nSumator -1).
        fd.DodajPole(4, 1, 4).DodajPole(4, 2, 7, 2, 99).DodajPole(4, 3, 1, 2, -1);
        fd.DodajPole(5, 2, 7); // same page and field as a sub-field of position 4
        // Position 6 gets two sub-fields on page 1, fields 6 and 16. The swap test pairs them with
        // position 4's first two.
        fd.DodajPole(6, 1, 6).DodajPole(6, 1, 16);
    }
};

TEST_F(Record, DeclaredPositionsAndSubFields) {
    EXPECT_EQ(fd.LiczbaPol(), 10);
    EXPECT_EQ(fd.LiczbaSubPol(4), 3);
    EXPECT_EQ(fd.LiczbaSubPol(7), 0);
    const engine::FormularzDanePole* p = fd.Sub(4, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nStrona, 2);
    EXPECT_EQ(p->nPole, 7);
    EXPECT_EQ(p->nIlMPPrzecinku, 2);
    EXPECT_EQ(p->nSumator, 99);
    // Resizing replaces the declarations rather than trimming them. After the call, even position
    // 1, which was declared in the constructor, reports no sub-fields.
    fd.UstalLiczbePol(3);
    EXPECT_EQ(fd.LiczbaPol(), 3);
    EXPECT_EQ(fd.LiczbaSubPol(1), 0) << "earlier positions are dropped";
}

// The position picks the rounding. readBack is what W returns afterwards, so it follows the stored
// text, not the value that was written.
struct NumberCase {
    int position; // 1: 2 decimals, 2: none, 3: four
    Decimal written;
    const char* text;
    Decimal readBack;
};

// The cases show the rounding rules: -3.456 becomes "-3.46"; -0.004 becomes "0.00" with no minus
// sign; 2.675 goes up to "2.68" with no binary drift; 12.4 and 1234.5 at zero decimals give "12"
// and "1235"; 0.1 + 0.2 is exactly "0.3000".
TEST_F(Record, NumberTextRoundTrips) {
    const NumberCase cases[] = {
        {1, 1234.5_dec, "1234.50", 1234.5_dec},
        {1, -3.456_dec, "-3.46", -3.46_dec},
        {1, -0.004_dec, "0.00", 0},
        {1, 2.675_dec, "2.68", 2.68_dec},
        {1, 1234567890, "1234567890.00", 1234567890},
        {2, 7, "7", 7},
        {2, 12.4_dec, "12", 12},
        {2, 1234.5_dec, "1235", 1235},
        {3, 0.1_dec + 0.2_dec, "0.3000", 0.3_dec},
        {3, -1, "-1.0000", -1},
    };
    // Every case writes to the same record in turn, so each write must fully replace the previous
    // contents of its position.
    for (const NumberCase& c : cases) {
        fd.P(c.position, c.written);
        EXPECT_EQ(fd.Pole(c.position), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(fd.W(c.position), c.readBack) << c.text;
    }
}

// Only a leading number is read. "12,50" gives 12 because the comma ends it, "1 234" stops at the
// space, "  -3.5x" skips the leading blanks and ignores the tail, ".5" needs no leading digit, and
// blank or empty text gives 0.
TEST_F(Record, TextIsReadAsItsLeadingNumber) {
    const std::pair<const char*, Decimal> cases[] = {
        {"12,50", 12}, {"abc", 0}, {"", 0}, {"   ", 0}, {"  -3.5x", -3.5_dec}, {"1 234", 1}, {".5", 0.5_dec},
    };
    for (const auto& [text, value] : cases) {
        fd.T(1, QString::fromUtf8(text));
        EXPECT_EQ(fd.Pole(1), QString::fromUtf8(text)) << "texts are stored unchanged";
        EXPECT_EQ(fd.W(1), value) << text;
        // With no cap set, the capped and uncapped reads must agree on every case.
        EXPECT_EQ(fd.WNOgr(1), value) << text;
    }
}

// NZero turns a negative into zero but keeps the position's decimals: "0.00" for position 1 and
// "0" for position 2. The cap given to Ogr is held as text with two decimals, and -1 is stored as
// "0.00".
TEST_F(Record, NZeroAndCapsNeverGoNegative) {
    fd.NZero(1, -5);
    EXPECT_EQ(fd.Pole(1), "0.00");
    fd.NZero(2, -5);
    EXPECT_EQ(fd.Pole(2), "0");
    fd.NZero(1, 17.125_dec);
    EXPECT_EQ(fd.Pole(1), "17.13");
    fd.Ogr(1, -1);
    EXPECT_EQ(fd.Sub(1)->cOgraniczenie, "0.00");
    fd.Ogr(1, 100);
    EXPECT_EQ(fd.Sub(1)->cOgraniczenie, "100.00");
}

// The cap limits what W and ZawartoscWidoczna give, taking the smaller of contents and cap (250
// against 100 gives 100). WNOgr and Pole still give the stored 250.
TEST_F(Record, CapLimitsWhatIsReadAndShownButNotWhatIsStored) {
    fd.P(1, 250);
    fd.Ogr(1, 100);
    EXPECT_EQ(fd.W(1), 100);
    EXPECT_EQ(fd.WNOgr(1), 250);
    EXPECT_EQ(fd.Sub(1)->ZawartoscWidoczna(), "100.00");
    EXPECT_EQ(fd.Pole(1), "250.00");
    // Clearing the cap text is enough to lift the cap; after it, reads return the full contents
    // again.
    fd.Sub(1)->cOgraniczenie.clear();
    EXPECT_EQ(fd.W(1), 250);
    EXPECT_EQ(fd.Sub(1)->ZawartoscWidoczna(), "250.00");
    fd.P(1, 50);
    fd.Ogr(1, 100);
    EXPECT_EQ(fd.Sub(1)->ZawartoscWidoczna(), "50.00") << "a cap above the contents shows the contents";
}

// Out-of-range reads give empty text or zero: sub-field 4 of a position with three, position 11 of
// ten, position 0, sub-field 0, and position 7, which has no sub-fields.
TEST_F(Record, UndeclaredReadsAreEmptyAndWritesCreateNothing) {
    EXPECT_EQ(fd.Pole(4, 4), "");
    EXPECT_EQ(fd.Pole(11), "");
    EXPECT_EQ(fd.Pole(0), "");
    EXPECT_EQ(fd.WSub(4, 0), 0);
    EXPECT_EQ(fd.W(7), 0) << "a position without sub-fields";
    EXPECT_EQ(fd.PoleWszystkie(11), "");
#ifdef QT_NO_DEBUG
    // These writes run only when QT_NO_DEBUG is defined. The test then checks that no position or
    // sub-field was added.
    fd.T(7, QStringLiteral("x"));
    fd.P(11, 5);
    fd.TSub(4, 4, QStringLiteral("x"));
    EXPECT_EQ(fd.LiczbaPol(), 10);
    EXPECT_EQ(fd.LiczbaSubPol(7), 0);
    EXPECT_EQ(fd.LiczbaSubPol(4), 3);
#endif
}

TEST_F(Record, UnknownCodeHasNoPositionsOrHooks) {
    // PIT99 has no registry entry, so the record gets no positions and no hooks.
    FormularzDane other(set.get(), 1, QStringLiteral("PIT99"), 3, QStringLiteral("PIT36"));
    EXPECT_EQ(other.LiczbaPol(), 0);
    EXPECT_EQ(other.Pole(1), "");
    EXPECT_EQ(other.W(1), 0);
    EXPECT_FALSE(other.bOblicz);
    // Oblicz, Uruchom and ZmienionoDodatkoweSumatory each return the record itself, so with no
    // hooks the chain is a set of no-ops ending back at other.
    EXPECT_EQ(&other.Oblicz().Uruchom().ZmienionoDodatkoweSumatory(true), &other);
}

// PoleWszystkie trims each sub-field, skips the empty ones, and joins the rest with one space.
// Sub-field 2 is empty here, so the first and third pieces become "first third".
TEST_F(Record, JoinedContentsTrimEachPieceAndSkipEmptyOnes) {
    fd.TSub(4, 1, QStringLiteral(" Jan "));
    fd.TSub(4, 2, QString());
    fd.TSub(4, 3, QStringLiteral("Nowak"));
    EXPECT_EQ(fd.PoleWszystkie(4), "Jan Nowak");
    fd.TSub(4, 1, QStringLiteral("  Anna  Maria "));
    EXPECT_EQ(fd.PoleWszystkie(4), "Anna  Maria Nowak") << "spaces inside a piece remain";
}

// Wyczysc clears both contents and cap texts in every position, but keeps the declarations, such
// as nSumator and the sub-field counts.
TEST_F(Record, EmptyingClearsContentsAndCapsOnly) {
    fd.P(1, 5);
    fd.Ogr(1, 3);
    for (int s = 1; s <= 3; ++s)
        fd.TSub(4, s, QStringLiteral("x"));
    fd.Wyczysc();
    EXPECT_EQ(fd.Pole(1), "");
    EXPECT_EQ(fd.Sub(1)->cOgraniczenie, "");
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(fd.Pole(4, s), "");
    EXPECT_EQ(fd.W(1), 0);
    EXPECT_EQ(fd.Sub(4, 2)->nSumator, 99) << "bindings stay";
    EXPECT_EQ(fd.LiczbaSubPol(4), 3);
}

// Position 4 has three sub-fields and position 6 has two. Only sub-fields 1 and 2 trade contents,
// so 4/3 keeps "a3". Caps do not move: 4/1 keeps "7.00".
TEST_F(Record, SwappingExchangesCommonSubFieldsOnly) {
    for (int s = 1; s <= 3; ++s)
        fd.TSub(4, s, QStringLiteral("a%1").arg(s));
    fd.TSub(6, 1, QStringLiteral("b1"));
    fd.TSub(6, 2, QStringLiteral("b2"));
    fd.OgrSub(4, 1, 7);
    fd.ZamienZawartosc(4, 6);
    EXPECT_EQ(fd.Pole(4, 1), "b1");
    EXPECT_EQ(fd.Pole(4, 2), "b2");
    EXPECT_EQ(fd.Pole(4, 3), "a3");
    EXPECT_EQ(fd.Pole(6, 1), "a1");
    EXPECT_EQ(fd.Pole(6, 2), "a2");
    EXPECT_EQ(fd.Sub(4, 1)->cOgraniczenie, "7.00") << "caps stay";
}

// Page 2 field 7 is bound both by sub-field 2 of position 4 and by position 5. The lookup answers
// with position 4, the lower and earlier declared. A page and field that nothing binds gives 0 and
// nullptr.
TEST_F(Record, LookupByFieldTakesTheFirstBinding) {
    EXPECT_EQ(fd.ZnajdzNrPola(2, 7), 4);
    EXPECT_EQ(fd.ZnajdzNrSubPola(2, 7), 2);
    EXPECT_EQ(fd.ZnajdzPole(2, 7), fd.Sub(4, 2));
    EXPECT_EQ(fd.ZnajdzNrPola(1, 16), 6);
    EXPECT_EQ(fd.ZnajdzNrSubPola(1, 16), 2);
    EXPECT_EQ(fd.ZnajdzNrPola(5, 5), 0);
    EXPECT_EQ(fd.ZnajdzPole(5, 5), nullptr);
}

// The limit is rounded to two decimals first, so 99.999 becomes 100.00. Contents of exactly 100
// raise nothing, while 100.01 raises one dialog, with a fixed sentence added to the given text.
TEST_F(Record, CapNoticeComparesWithTheLimitRoundedToGroszy) {
    fd.P(1, 100);
    fd.OgrInfo(1, 99.999_dec, QStringLiteral("Limit przekroczony."));
    EXPECT_TRUE(env.dialogs->shown.empty());
    fd.P(1, 100.01_dec);
    fd.OgrInfo(1, 99.999_dec, QStringLiteral("Limit przekroczony."));
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text,
              "Limit przekroczony.\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
    // With POKAZUJ_INFORMACJE off, no dialog appears, even against a limit of 0.
    engine::session().POKAZUJ_INFORMACJE = false;
    fd.OgrInfo(1, 0, QStringLiteral("x"));
    EXPECT_EQ(env.dialogs->shown.size(), 1u);
}

// --- Identity kept per form code ---

struct IdentityCase {
    // Each case gives the expected number of positions and the expected nSklada, nZalacznikNr and
    // cZalacznikDo.
    const char* code;
    int positions;
    std::optional<int> person;
    std::optional<int> copy;
    std::optional<QString> ret;
};

// Every record is built with person 2, copy 3 and return PIT36, and keeps only what its code uses.
// PIT2K and PITD keep none of the three, PITB keeps all three, PIT28B keeps the copy but no
// return, and PITZ and ORDZU keep the return but no copy.
TEST(FormIdentity, InitKeepsWhatTheCodeUses) {
    testset::Env env(false);
    auto set = env.set();
    const IdentityCase cases[] = {
        {"PIT28", 157, 2, {}, {}},    {"PIT28B", 48, 2, 3, {}},      {"PIT2K", 38, {}, {}, {}},
        {"PIT36", 475, 2, {}, {}},    {"PIT36L", 167, 2, {}, {}},    {"PIT37", 151, 2, {}, {}},
        {"PIT38", 69, 2, {}, {}},     {"PIT39", 55, 2, {}, {}},      {"PITB", 34, 2, 3, "PIT36"},
        {"PITBR", 74, 2, 3, "PIT36"}, {"PITMIT", 22, 2, 3, "PIT36"}, {"PITDS", 28, 2, 3, "PIT36"},
        {"PITD", 35, {}, {}, {}},     {"PITM", 53, 2, {}, {}},       {"PITO", 60, 2, 3, "PIT36"},
        {"PITZG", 37, 2, 3, {}},      {"PITZ", 39, 2, {}, "PIT36"},  {"ORDZU", 13, 2, {}, "PIT36"},
        {"DSF1", 25, 2, {}, {}},
    };
    for (const IdentityCase& c : cases) {
        FormularzDane fd(set.get(), 2, QString::fromLatin1(c.code), 3, QStringLiteral("PIT36"));
        EXPECT_EQ(fd.LiczbaPol(), c.positions) << c.code;
        EXPECT_EQ(fd.nSklada, c.person) << c.code;
        EXPECT_EQ(fd.nZalacznikNr, c.copy) << c.code;
        EXPECT_EQ(fd.cZalacznikDo, c.ret) << c.code;
        EXPECT_EQ(fd.cInfo, "") << c.code;
    }
}

// The registry's declare callback runs inside the constructor. It shows whether cZalacznikDo is
// already set when the declaration runs.
TEST(FormIdentity, ReturnCodeIsSetBeforeTheOrdZuDeclarationOnly) {
    testset::Env env(false);
    std::optional<QString> seenOrdZu, seenPitZ;
    env.registry.find(QStringLiteral("ORDZU"))->declare = [&](FormularzDane& fd) {
        seenOrdZu = fd.cZalacznikDo;
    };
    env.registry.find(QStringLiteral("PITZ"))->declare = [&](FormularzDane& fd) {
        seenPitZ = fd.cZalacznikDo;
    };
    auto set = env.set();
    FormularzDane a(set.get(), 1, QStringLiteral("ORDZU"), 1, QStringLiteral("PIT37"));
    FormularzDane b(set.get(), 1, QStringLiteral("PITZ"), 1, QStringLiteral("PIT36L"));
    // ORDZU sees its return code during declaration. PITZ does not, yet it still holds PIT36L once
    // construction ends.
    EXPECT_EQ(seenOrdZu, QStringLiteral("PIT37"));
    EXPECT_EQ(seenPitZ, std::nullopt);
    EXPECT_EQ(b.cZalacznikDo, QStringLiteral("PIT36L"));
}

// --- Hooks ---

TEST(FormHooks, WholeFormComputationRaisesTheFlagForItsDuration) {
    testset::Env env;
    auto set = env.set();
    set->StworzFormularz(1, QStringLiteral("PIT37"));
    FormularzDane& fd = *set->aFormularzDane.back();
    // For each call, this records the position, sub-field, automatic flag, and whether
    // lUaktualniany was up inside the hook.
    std::vector<std::tuple<int, int, bool, bool>> calls; // position, sub-field, automatic, flag seen
    fd.KorzystajZ(
        [&](FormularzDane& f, int n, int s, bool a) { calls.emplace_back(n, s, a, f.lUaktualniany); }, {});

    // The four calls trace to the expected list. The first, a whole-form call, reports position 0
    // sub 1, automatic, with the flag raised. The second, (12, 2), has the flag down, so it is
    // raised only for whole-form runs. The third, (5), defaults the sub-field to 1 and is not
    // automatic once lTrybEksperta is set. The fourth sees the flag that was raised from outside.
    fd.Oblicz();
    fd.Oblicz(12, 2);
    set->lTrybEksperta = true;
    fd.Oblicz(5);
    fd.lUaktualniany = true;
    fd.Oblicz();
    // The first call lowered the flag on its way out, as the third call shows. Here, though, the
    // flag that was raised outside must survive.
    EXPECT_TRUE(fd.lUaktualniany) << "an outer refresh keeps its flag";

    const std::vector<std::tuple<int, int, bool, bool>> expected{
        {0, 1, true, true}, {12, 2, true, false}, {5, 1, false, false}, {0, 1, false, true}};
    EXPECT_EQ(calls, expected);
}

// A computation that stops leaves the record as it was and says why once: run again on the same
// figures it says nothing new, and once they compute again a new stop is named again.
TEST(FormHooks, ComputationOutOfRangeStopsWithAMessageInsteadOfThrowing) {
    testset::Env env;
    struct Case {
        const char* typed;
        const char* reason;
    };
    const Case cases[] = {
        {"92233720368.00", "Przekroczony zakres liczby."}, // doubled, it leaves the range
        {"0.00", "Dzielenie przez zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto set = env.set();
        set->StworzFormularz(1, QStringLiteral("PIT37"));
        FormularzDane& fd = *set->aFormularzDane.back();
        env.dialogs->shown.clear();
        fd.T(1, QString::fromLatin1(c.typed));
        fd.T(2, QStringLiteral("1.00"));
        fd.KorzystajZ(
            [](FormularzDane& f, int, int, bool) {
                // The hook writes position 2 before it fails, so the check below proves that the
                // write was rolled back.
                f.P(2, 7);
                // In the first case the doubled value leaves the range. In the second, W(1) is 0,
                // so this line gives 0 and the division on the next line fails.
                f.P(3, f.W(1) + f.W(1));
                f.P(3, Decimal(1) / f.W(1));
            },
            {});
        EXPECT_NO_THROW(fd.Oblicz());
        EXPECT_FALSE(fd.lUaktualniany);
        EXPECT_EQ(fd.Pole(2), "1.00") << "the record as it was";
        ASSERT_EQ(env.dialogs->shown.size(), 1u);
        EXPECT_EQ(env.dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Failure);
        // The message begins with the form's friendly name and a fixed sentence, and ends with the
        // reason for that case.
        EXPECT_EQ(env.dialogs->shown[0].text,
                  QStringLiteral("Pit-37: nie można dokończyć obliczeń. ") + QString::fromUtf8(c.reason));

        // Running again on unchanged figures gives no new dialog. Setting 4 lets the computation
        // go through (1/4 = 0.25), so restoring the bad value raises a second dialog.
        fd.Oblicz();
        EXPECT_EQ(env.dialogs->shown.size(), 1u) << "the same figures again";
        fd.T(1, QStringLiteral("4"));
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(3), "0.25");
        fd.T(1, QString::fromLatin1(c.typed));
        fd.Oblicz();
        EXPECT_EQ(env.dialogs->shown.size(), 2u) << "a new stop after a computation that went through";
        // Also from the set-wide pass.
        EXPECT_NO_THROW(set->ObliczWszystko(1));
    }
}

TEST(FormHooks, TraceLinesAroundTheComputation) {
    testset::Env env;
    auto set = env.set();
    set->StworzFormularz(1, QStringLiteral("PIT37"));
    // Lines are kept only while both switches are on. They are switched off again after the lines
    // are taken, because Trace is a single shared instance.
    suite::Trace::instance().setEnabled(true);
    suite::Trace::instance().setKeepLines(true);
    set->aFormularzDane.back()->Oblicz();
    const QStringList lines = suite::Trace::instance().takeLines();
    suite::Trace::instance().setKeepLines(false);
    suite::Trace::instance().setEnabled(false);
    EXPECT_EQ(lines, (QStringList{"+FormularzDane:Oblicz", "-FormularzDane:Oblicz"}));
}

TEST(FormHooks, OpenPrintAndTotalsHooksRunThroughTheRecord) {
    testset::Env env;
    auto set = env.set();
    set->StworzFormularz(2, QStringLiteral("PIT36"));
    FormularzDane& fd = *set->aFormularzDane.back();
    QStringList log;
    fd.KorzystajZ(
        {}, [&](FormularzDane& f) { log << QStringLiteral("open %1").arg(*f.nSklada - 1); },
        [&](FormularzDane&, bool v) { log << QStringLiteral("totals %1").arg(v); });
    engine::session().DRUKUJFORMULARZ = [&](bool series) { log << QStringLiteral("print %1").arg(series); };
    // UruchomIDrukuj runs the open hook, then the session's DRUKUJFORMULARZ with true. The set's
    // PrzelaczDodatkoweSumatory then reaches the totals hook with true.
    fd.UruchomIDrukuj();
    set->PrzelaczDodatkoweSumatory();
    EXPECT_EQ(log, (QStringList{"open 1", "print 1", "totals 1"}));
}

} // namespace
