// PIT/M in a set of the shipped forms (registerForms2019): the children's income and advance
// reach PIT-36 of the annex's person and, in a joint return, the spouse's columns.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::type;

class PitMInTheProgram : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }

    std::shared_ptr<FormularzZestawienie> zestaw(int mode) {
        auto z = nowyZestaw(mode);
        z->lPit36[1] = z->lPit36[2] = true;
        z->lPitM[1] = z->lPitM[2] = true;
        z->StworzFormularze();
        return z;
    }
    static FormularzDane& form(FormularzZestawienie& z, const char* kod, int osoba) {
        return *z.ZnajdzFormularz(osoba, QString::fromLatin1(kod));
    }
    // Person `osoba`'s PIT/M with pensions `renta` and an advance `zaliczka` in B.1 row 1.
    static void wpisz(FormularzZestawienie& z, int osoba, const char* renta, const char* zaliczka) {
        FormularzDane& m = form(z, "PITM", osoba);
        type(m, 6, renta);
        type(m, 8, zaliczka);
    }
};

TEST_F(PitMInTheProgram, JointReturnTakesBothSpouses) {
    auto z = zestaw(2);
    wpisz(*z, 1, "1000.00", "100");
    wpisz(*z, 2, "2000.00", "250");
    FormularzDane& pit36 = form(*z, "PIT36", 1);
    pit36.Oblicz();
    EXPECT_EQ(pit36.W(177), D("1000"));
    EXPECT_EQ(pit36.W(178), D("2000"));
    EXPECT_EQ(pit36.W(179), D("100"));
    EXPECT_EQ(pit36.W(180), D("250"));

    // An edit of the annex reaches the return when it is next recomputed.
    wpisz(*z, 2, "3000.00", "300");
    pit36.Oblicz();
    EXPECT_EQ(pit36.W(178), D("3000"));
    EXPECT_EQ(pit36.W(180), D("300"));
}

TEST_F(PitMInTheProgram, SeparateReturnsTakeTheirOwn) {
    auto z = zestaw(3);
    wpisz(*z, 1, "1000.00", "100");
    wpisz(*z, 2, "2000.00", "250");
    struct Case {
        int osoba;
        const char *dochod, *zaliczka;
    };
    for (const Case& c : {Case{1, "1000", "100"}, Case{2, "2000", "250"}}) {
        SCOPED_TRACE(c.osoba);
        FormularzDane& pit36 = form(*z, "PIT36", c.osoba);
        pit36.Oblicz();
        EXPECT_EQ(pit36.W(177), D(c.dochod));
        EXPECT_EQ(pit36.W(179), D(c.zaliczka));
        EXPECT_EQ(pit36.W(178), D("0"));
        EXPECT_EQ(pit36.W(180), D("0"));
    }
}

} // namespace
