// Tx2018's PIT/X2_98 on a PIT-38 (a stand-in until the 2018 PIT-38 ships) finds the tax paid
// abroad in the person's PIT/ZG copies of PIT-38, through the queries registerForms2018 provides.
#include "tests/calculators/CalculatorFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Sumator.h"
#include "suite/Rounding.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

namespace {

using kalkulatory::kwota;

// The 2018 PIT-38 as far as PIT/X2_98 reaches: positions 1 to 35 on page 1; 31 keeps the
// calculator's six cells.
void deklarujPit38(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(35);
    for (int p = 1; p <= 35; ++p)
        fd.DodajPole(p, 1, p);
    for (int k = 1; k <= 6; ++k)
        fd.DodajPole(31, 1, k, 2, 98);
}

class PitX2_98Tx2018 : public kalkulatory::Kalkulatory {
  protected:
    void SetUp() override {
        edition = editions::edition2018();
        uruchomProgram(
            [](engine::FormRegistry& r) {
                editions::registerForms2018(r);
                r.find(QStringLiteral("PIT38"))->declare = deklarujPit38;
            },
            true);
    }
};

TEST_F(PitX2_98Tx2018, TakesTheTaxPaidAbroadOfThePersonsPitThirtyEightCopies) {
    set = nowyZestaw(3);
    set->lPit38[1] = set->lPit38[2] = true;
    set->StworzFormularze();
    const std::pair<int, const char*> kopie[] = {{33, "30.00"}, {33, "20.00"}, {35, "70.00"}};
    for (const auto& [pozycja, tekst] : kopie)
        testsupport::type(*set->DodajFormularz(1, QStringLiteral("PITZG")), pozycja, tekst);
    testsupport::type(*set->DodajFormularz(2, QStringLiteral("PITZG")), 33, "99.00");

    otworz(QStringLiteral("PIT38"), kalkulatory::kTypPit38, 1, {{{1, 31}, 98}});
    engine::Sumator* w = otworzOkno(1, 31);
    ASSERT_NE(w, nullptr);
    wpisz(1, QStringLiteral("1000"));
    wpisz(2, QStringLiteral("600"));
    // 30 + 20 of the taxpayer's PIT-38 copies; the PIT-39 copy and the spouse's do not count.
    EXPECT_EQ(suite::numberValue(w->pole(4)->TrescWidoczna()), kwota("50"));
    // Within the limit of 19% of 600, 114.
    EXPECT_EQ(dane().W(31), kwota("50"));
}

} // namespace
