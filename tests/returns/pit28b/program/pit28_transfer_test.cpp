// The PIT-28/B totals reaching PIT-28 in a set built as the program builds it, on the
// edition's own registration.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "edeclaration/EDeklaracja.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::D;

// Runs the program on the 2019 forms registration and keeps the set it builds.
class Pit28Partnerships : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // In mode 1 only person 1 has a PIT-28; in any other mode both persons have one.
    void openSet(int mode) {
        set = nowyZestaw(mode);
        set->lPit28[1] = true;
        set->lPit28[2] = mode != 1;
        set->StworzFormularze();
    }
    FormularzDane& attach(int person) {
        // Adds a PIT-28/B copy for the person, attached under their PIT-28.
        FormularzDane* f = set->DodajFormularz(person, QStringLiteral("PIT28B"), QStringLiteral("PIT28"));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static void type(FormularzDane& fd, int n, int sub, const char* text) {
        fd.TSub(n, sub, QString::fromLatin1(text));
        fd.Oblicz(n, sub);
    }
    // Three partnerships over two copies: 3.0 % in row 1 on both, 20 % in row 2 on the second.
    void twoCopies(int person) {
        // First copy: 50 % of 1000 gives 500, and 100 % of 200 gives 200, both on position 11.
        // Second copy: 10 % of 500 gives 50 on position 11, and 10 % of 3000 gives 300 on position
        // 22.
        FormularzDane& first = attach(person);
        FormularzDane& second = attach(person);
        type(first, 9, 1, "50");
        type(first, 11, 1, "1000");
        type(first, 9, 2, "100");
        type(first, 11, 2, "200");
        type(second, 9, 1, "10");
        type(second, 11, 1, "500");
        type(second, 22, 1, "3000");
    }
    FormularzDane& pit28(int person) const { return *set->ZnajdzFormularz(person, QStringLiteral("PIT28")); }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(Pit28Partnerships, EachPersonsPit28TakesTheSumsOfTheirOwnCopies) {
    struct Case {
        int mode, person;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{2, 2}}) {
        openSet(c.mode);
        twoCopies(c.person);
        // Every person's PIT-28 is computed, so the other person's sums are also fresh when they
        // are checked for zero.
        for (int p = 1; p <= (c.mode == 1 ? 1 : 2); ++p)
            pit28(p).Oblicz();
        EXPECT_EQ(pit28(c.person).W(26), D("750")) << c.mode << "/" << c.person; // 500 + 200 + 50
        // The only position-22 part is 3000 × 10 / 100 = 300.
        EXPECT_EQ(pit28(c.person).W(54), D("300")) << c.mode << "/" << c.person;
        EXPECT_EQ(pit28(c.person).W(31), D("0")) << c.mode << "/" << c.person;
        if (c.mode != 1) {
            // Maps person 1 to person 2 and person 2 to person 1.
            const int other = 3 - c.person;
            EXPECT_EQ(pit28(other).W(26), D("0")) << c.mode << "/" << c.person;
            EXPECT_EQ(pit28(other).W(54), D("0")) << c.mode << "/" << c.person;
        }
    }
}

// The shipped program writes each copy into the person's PIT-28 document, in copy order.
TEST_F(Pit28Partnerships, EachCopyGoesOutInsideTheirPit28) {
    openSet(2);
    twoCopies(2);
    FormularzDane& f = pit28(2);
    set->StworzEDeklaracje(&f);
    const edeclaration::EDeklaracja* e = edeclaration::modelEDeklaracji(set->ZnajdzEDeklaracje(&f));
    ASSERT_NE(e, nullptr);
    QStringList firstRates; // each annex's P_36, in document order
    for (const suite::xml::Element& a : e->oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
        if (a.localName() == QLatin1String("Zalacznik_PIT-28_B"))
            firstRates << a.firstChild(QStringLiteral("PozycjeSzczegolowe")).firstChild(QStringLiteral("P_36")).text();
    // The first copy's parts give 500 + 200 = 700, and the second copy's give 50.
    EXPECT_EQ(firstRates, (QStringList{"700.00", "50.00"}));
}

} // namespace
