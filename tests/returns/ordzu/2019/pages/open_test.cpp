// ORD-ZU opened in the program's form window offscreen: a joint return's annex is the
// taxpayer's, a spouse's own annex opens from its form data, a missing one opens nothing and
// leaves no form shown, typing on the page reaches the set, and the window reopens it by type.
#include "tests/support/GuiEnvironment.h"
#include "tests/returns/ordzu/program/OrdZuProgram.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/ordzu/2019/OrdZuRok.h"
#include "returns/ordzu/open/OrdZuOpener.h"

#include <gtest/gtest.h>

namespace {

using namespace ordzutest;

class OrdZuOpen : public OrdZuProgramTest {
  protected:
    engine::Formularz& strona() const { return *engine::session().F[0]; }
    const FormularzDane* pokazany() const { return engine::session().oAktywnyFormularzDane; }
    // Writing 2 into the main return's correction position attaches its ORD-ZU, which is returned.
    FormularzDane& skoryguj(const Zwrot& zw, int osoba) {
        wpisz(*glowne(zw, osoba), zw.korekta, QStringLiteral("2"));
        FormularzDane* o = ordzu(zw, osoba);
        EXPECT_NE(o, nullptr);
        return *o;
    }
};

TEST_F(OrdZuOpen, AJointReturnsAnnexIsTheTaxpayers) {
    // Entries 1 and 2 of the table are PIT-36 and PIT-37, both filed jointly in mode 2.
    for (const Zwrot* zw : {&kZwroty[1], &kZwroty[2]}) {
        SCOPED_TRACE(zw->kod);
        zestaw(2, *zw);
        FormularzDane& o = skoryguj(*zw, 1);
        // Asked for the spouse (1), the joint return's annex still opens the taxpayer's, so
        // KtoSklada comes out 0.
        ASSERT_TRUE(ordzu::UruchomOrdZU(1, zw->numer));
        EXPECT_EQ(pokazany(), &o);
        EXPECT_EQ(engine::oknoFormularza().KtoSklada, 0);
        EXPECT_EQ(engine::session().F.size(), 1);
        EXPECT_TRUE(strona().pole(4)->editable) << "spouses jointly: the second subject is kept";
    }
}

TEST_F(OrdZuOpen, ASpousesOwnAnnexOpensFromItsFormData) {
    const Zwrot& pit38 = kZwroty[4];
    // Jointly the taxpayer is kept as the second subject; apart nothing typed there is kept.
    for (const auto& [mode, drugiWpisywany] : {std::pair{2, true}, std::pair{3, false}}) {
        SCOPED_TRACE(mode);
        // Both persons file PIT-38, so the spouse has an annex of their own.
        zestaw(mode, pit38, 3);
        FormularzDane& o = skoryguj(pit38, 2);
        o.Uruchom();
        ASSERT_EQ(pokazany(), &o);
        EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
        // DoKtoregoSkladaOrdZU holds the return's number, 5 for PIT-38.
        EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaOrdZU, std::optional<int>(5));
        for (int pole : {4, 5, 6, 11, 12, 13, 14})
            EXPECT_EQ(strona().pole(pole)->editable, drugiWpisywany) << pole;
    }
}

TEST_F(OrdZuOpen, AMissingAnnexOpensNothingAndTheFormBeforeIsClosed) {
    const Zwrot& pit37 = kZwroty[2];
    zestaw(1, pit37);
    // The main return is shown first to check that the failed open below closes it.
    zeznania::otworzZeznanie(*glowne(pit37));
    ASSERT_EQ(pokazany(), glowne(pit37));
    EXPECT_FALSE(ordzu::UruchomOrdZU(0, pit37.numer));
    EXPECT_EQ(pokazany(), nullptr);
    EXPECT_FALSE(engine::session().JestFormularz);
}

TEST_F(OrdZuOpen, TypingReachesTheSetAndTheWindowReopensItByType) {
    const Zwrot& pit38 = kZwroty[4];
    zestaw(1, pit38);
    // Element 4 of the taxpayer's personal data is the first name, which page field 8 shows.
    set->aDaneOsobowe[1][4] = QStringLiteral("JAN");
    FormularzDane& o = skoryguj(pit38, 1);
    ASSERT_TRUE(ordzu::UruchomOrdZU(0, pit38.numer));
    EXPECT_EQ(strona().pole(8)->tresc, QStringLiteral("JAN"));
    EXPECT_FALSE(strona().pole(11)->editable) << "alone: nothing typed for a second subject is kept";
    strona().pole(8)->tresc = QStringLiteral("ZOFIA");
    // Zmiana writes the typed name back into the set's personal data.
    strona().Zmiana(1, 8, nullptr, nullptr);
    EXPECT_EQ(set->aDaneOsobowe[1][4], QStringLiteral("ZOFIA"));
    strona().pole(16)->tresc = QStringLiteral("druga linia");
    strona().Zmiana(1, 16, nullptr, nullptr);
    // Page field 16 is the second line, so with PIT-38's first slot at sub-field 2 it lands in
    // sub-field 3 of position 6.
    EXPECT_EQ(glowne(pit38)->Pole(pit38.slot, pit38.pierwszySlot + 1), QStringLiteral("druga linia"));

    // Number 4 is PIT-37, absent here; the failure leaves nothing shown, so the reopen below
    // starts from no form.
    EXPECT_FALSE(ordzu::UruchomOrdZU(0, 4)) << "no PIT-37 in this set";
    ASSERT_EQ(pokazany(), nullptr);
    engine::OknoFormularza& okno = engine::oknoFormularza();
    okno.TypFormularza = ordzu::kTypOrdZu;
    okno.KtoSklada = 0;
    okno.DoKtoregoSkladaOrdZU = pit38.numer;
    // Reopening from the window's type, person and return number finds the same annex with its
    // line kept.
    engine::UruchomFormularzAktualny();
    EXPECT_EQ(pokazany(), &o);
    EXPECT_EQ(strona().pole(16)->tresc, QStringLiteral("druga linia"));
}

} // namespace
