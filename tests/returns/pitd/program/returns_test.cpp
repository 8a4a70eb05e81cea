// PIT/D in a set of the shipped forms (registerForms2019): its figures reach the main returns'
// positions, and the returns' who and code positions move it between returns and persons.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include "edeclaration/EDeklaracja.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitd/PitDCompute.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::type;

// Flags for the taxpayer (t, person 1) and the spouse (s, person 2), one for each return kind.
// zestaw copies them into lPit28, lPit36 and lPit37.
struct Sklada {
    bool t28 = false, t36 = false, t37 = false;
    bool s28 = false, s36 = false, s37 = false;
};

class PitDInTheProgram : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }

    // Builds a set in the given mode with PIT/D always on, the given filer (kogo) and carrying
    // return (gdzie), and the spouse's personal data filled in before the forms are created.
    std::shared_ptr<FormularzZestawienie> zestaw(int mode, const Sklada& s, int kogo, int gdzie) {
        auto z = nowyZestaw(mode);
        z->lPit28[1] = s.t28;
        z->lPit36[1] = s.t36;
        z->lPit37[1] = s.t37;
        z->lPit28[2] = s.s28;
        z->lPit36[2] = s.s36;
        z->lPit37[2] = s.s37;
        z->lPitD = true;
        z->nPitDKogo = kogo;
        z->nPitDGdzie = gdzie;
        // Later checks expect position 143 to hold fields 1, 3 and 4 of this data in sub-field 1,
        // and field 2 in sub-field 2.
        z->aDaneOsobowe[2][1] = QStringLiteral("1234563218");
        z->aDaneOsobowe[2][14] = QStringLiteral("0");
        z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
        z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
        z->aDaneOsobowe[2][2] = QStringLiteral("1471");
        z->StworzFormularze();
        return z;
    }
    // The PIT/D is looked up for any person. A return is looked up by its code for person 1 unless
    // another person is given.
    static FormularzDane& pitD(FormularzZestawienie& z) { return *z.ZnajdzFormularz(std::nullopt, QStringLiteral("PITD")); }
    static FormularzDane& zeznanie(FormularzZestawienie& z, const char* kod, int osoba = 1) {
        return *z.ZnajdzFormularz(osoba, QString::fromLatin1(kod));
    }
};

// The amount a return was handed, before its own limits (no income here) cut it.
TEST_F(PitDInTheProgram, FiguresReachTheReturns) {
    {
        SCOPED_TRACE("alone on PIT-37");
        auto z = zestaw(1, {.t37 = true}, 1, 3);
        type(pitD(*z), 10, "1000.00");
        pitd::PODLICZDLAPITD(*z);
        EXPECT_EQ(zeznanie(*z, "PIT37").WNOgr(110), D("1000"));
    }
    {
        SCOPED_TRACE("separate, both on PIT-37");
        // Position 27 = 2000 and position 34 = 800. The taxpayer's PIT-37 gets 800 in position
        // 121, and the spouse's gets the rest, 2000 - 800 = 1200.
        auto z = zestaw(3, {.t37 = true, .s37 = true}, 1, 3);
        type(pitD(*z), 27, "2000.00");
        type(pitD(*z), 34, "800.00");
        pitd::PODLICZDLAPITD(*z);
        EXPECT_EQ(zeznanie(*z, "PIT37", 1).WNOgr(121), D("800"));
        EXPECT_EQ(zeznanie(*z, "PIT37", 2).WNOgr(121), D("1200"));
    }
    {
        SCOPED_TRACE("joint PIT-36 carrying it");
        // With the joint PIT-36 carrying it, position 10 goes to 202, positions 18 + 19 = 200 + 50
        // = 250 go to 206, and position 27 goes to 237.
        auto z = zestaw(2, {.t36 = true, .s36 = true}, 1, 2);
        type(pitD(*z), 10, "100.00");
        type(pitD(*z), 18, "200.00");
        type(pitD(*z), 19, "50.00");
        type(pitD(*z), 27, "300.00");
        pitd::PODLICZDLAPITD(*z);
        FormularzDane& pit36 = zeznanie(*z, "PIT36");
        EXPECT_EQ(pit36.WNOgr(202), D("100"));
        EXPECT_EQ(pit36.WNOgr(206), D("250"));
        EXPECT_EQ(pit36.WNOgr(237), D("300"));
        EXPECT_EQ(pit36.Pole(451), QStringLiteral("1"));
        EXPECT_EQ(pit36.Pole(461), QString()) << "it carries the PIT/D itself";
    }
}

// The return on screen is left to its own next computation.
TEST_F(PitDInTheProgram, RecomputingTheReturnsSkipsTheOpenOne) {
    auto z = zestaw(3, {.t37 = true, .s37 = true}, 1, 3);
    type(pitD(*z), 10, "1000.00");
    type(pitD(*z), 15, "400.00");
    FormularzDane& otwarty = zeznanie(*z, "PIT37", 1);
    // The taxpayer's PIT-37 is made the shown return for the computation only, and is cleared
    // afterwards so that later lines do not run with it active.
    engine::session().oAktywnyFormularzDane = &otwarty;
    pitd::PODLICZDLAPITD(*z);
    engine::session().oAktywnyFormularzDane = nullptr;
    EXPECT_EQ(otwarty.WNOgr(110), D("0"));
    // The spouse's return gets 1000 - 400 = 600, and the shown return keeps 0.
    EXPECT_EQ(zeznanie(*z, "PIT37", 2).WNOgr(110), D("600"));
}

// A joint PIT-37 whose PIT/D goes with the taxpayer's PIT-28 neither counts nor attaches it,
// and names where it is.
TEST_F(PitDInTheProgram, JointPit37WithThePitDOnPit28) {
    // Mode 2 with the taxpayer also on PIT-28 and gdzie 1 puts the PIT/D with the PIT-28. The
    // PIT-37 then computes on its own.
    auto z = zestaw(2, {.t28 = true, .t37 = true, .s37 = true}, 1, 1);
    type(pitD(*z), 10, "1000.00");
    FormularzDane& pit37 = zeznanie(*z, "PIT37");
    pit37.Oblicz();
    EXPECT_EQ(pit37.Pole(140), QStringLiteral("0"));
    EXPECT_EQ(pit37.Pole(141), QStringLiteral("1"));
    EXPECT_EQ(pit37.Pole(142), QStringLiteral("1"));
    EXPECT_EQ(pit37.Pole(143, 1), QString()) << "the PIT/D is this person's own";
    EXPECT_EQ(pit37.WNOgr(110), D("0")) << "the whole interest goes to PIT-28";
    FormularzDane& pit28 = zeznanie(*z, "PIT28");
    pit28.Oblicz();
    EXPECT_EQ(pit28.WNOgr(77), D("1000"));
    EXPECT_EQ(pit28.Pole(144), QStringLiteral("1")) << "PIT-28 counts it";
    auto e = pit37.StworzEDeklaracje();
    auto* deklaracja = dynamic_cast<edeclaration::EDeklaracja*>(e.get());
    ASSERT_TRUE(deklaracja);
    // None of the PIT-37's e-declaration attachments may carry the zd prefix.
    for (const auto& a : deklaracja->aZalaczniki)
        EXPECT_NE(a->cPrzedrostek, QStringLiteral("zd"));
}

// Separately, PIT/D on the taxpayer's PIT-37: "2" in the taxpayer's who position hands it to
// the spouse's PIT-28, else PIT-36, else PIT-37, with the application columns; "2" in the
// spouse's is ignored.
TEST_F(PitDInTheProgram, WhoPositionMovesItToTheSpouse) {
    struct Case {
        Sklada sklada;
        int gdzie;
    };
    // The carrying return follows the spouse's returns: PIT-28 if present (1), else PIT-36 (2),
    // else PIT-37 (3).
    const Case cases[] = {{{.t37 = true, .s28 = true, .s36 = true, .s37 = true}, 1},
                          {{.t37 = true, .s36 = true, .s37 = true}, 2},
                          {{.t37 = true, .s37 = true}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gdzie);
        auto z = zestaw(3, c.sklada, 1, 3);
        FormularzDane& d = pitD(*z);
        // Each application column is written with its own position number, so a swap shows: after
        // the move, 13 holds "14" and 14 holds "13".
        d.Oblicz();
        for (int n : {13, 14, 15, 16, 23, 24, 25, 26, 32, 33, 34, 35})
            d.T(n, QString::number(n));

        // Typing "2" on the spouse's return changes neither the filer nor the carrying return.
        type(zeznanie(*z, "PIT37", 2), 141, "2");
        EXPECT_EQ(z->nPitDKogo, 1) << "the spouse's spouse already holds it";
        EXPECT_EQ(z->nPitDGdzie, 3);

        FormularzDane& pit37 = zeznanie(*z, "PIT37", 1);
        type(pit37, 141, "2");
        EXPECT_EQ(z->nPitDKogo, 2);
        EXPECT_EQ(z->nPitDGdzie, c.gdzie);
        for (const auto& [a, b] : {std::pair{13, 14}, {15, 16}, {23, 24}, {25, 26}, {32, 33}, {34, 35}}) {
            EXPECT_EQ(d.Pole(a), QString::number(b)) << a;
            EXPECT_EQ(d.Pole(b), QString::number(a)) << b;
        }
        EXPECT_EQ(pit37.Pole(141), QStringLiteral("2"));
        // After the move, the taxpayer's PIT-37 shows the new carrying return in position 142 and
        // the spouse's identity in position 143.
        EXPECT_EQ(pit37.Pole(142), QString::number(c.gdzie));
        EXPECT_EQ(pit37.Pole(143, 1), QStringLiteral("1234563218 Kowalska Anna"));
        EXPECT_EQ(pit37.Pole(143, 2), QStringLiteral("1471"));
    }
}

// A mode 1 set with the taxpayer on PIT-28 and PIT-36, with the PIT/D starting on PIT-28 (gdzie
// 1). Code "2" moves it to gdzie 2 and stays shown. Code "3" leaves it at gdzie 1 and clears the
// position.
TEST_F(PitDInTheProgram, CodePositionMovesItBetweenThePersonsReturns) {
    struct Case {
        const char* kod;
        int gdzie;       // where it is afterwards
        const char* pokazany; // the PIT-28's code position afterwards
    };
    for (const Case& c : {Case{"2", 2, "2"}, Case{"3", 1, ""}}) {
        SCOPED_TRACE(c.kod);
        auto z = zestaw(1, {.t28 = true, .t36 = true}, 1, 1);
        FormularzDane& pit28 = zeznanie(*z, "PIT28");
        type(pit28, 148, c.kod);
        EXPECT_EQ(z->nPitDGdzie, c.gdzie);
        EXPECT_EQ(pit28.Pole(148), QString::fromLatin1(c.pokazany));
    }
}

TEST_F(PitDInTheProgram, JointWhoNeverMoves) {
    auto z = zestaw(2, {.t37 = true, .s37 = true}, 1, 3);
    FormularzDane& pit37 = zeznanie(*z, "PIT37");
    // In joint mode, typing "2" leaves the filer at 1 and clears position 141.
    type(pit37, 141, "2");
    EXPECT_EQ(z->nPitDKogo, 1);
    EXPECT_EQ(pit37.Pole(141), QString());
}

// On screen, ticking who on the return that carries the PIT/D is answered and cleared.
TEST_F(PitDInTheProgram, TickingWhoOnTheCarryingReturn) {
    auto z = zestaw(1, {.t37 = true}, 1, 3);
    FormularzDane& pit37 = zeznanie(*z, "PIT37");
    // The PIT-37 carrying the PIT/D is made the shown return, so ticking 141 raises exactly one
    // message and the tick is cleared.
    engine::session().oAktywnyFormularzDane = &pit37;
    type(pit37, 141, "1");
    engine::session().oAktywnyFormularzDane = nullptr;
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text,
              QStringLiteral("PIT/D jest dołączony do obecnego zeznania,\r\npole nie zostanie zaznaczone."));
    EXPECT_EQ(pit37.Pole(141), QString());
}

} // namespace
