// The PIT/B totals and the PIT/BR deduction reaching PIT-36 in a set built as the program
// builds it, on the edition's own registration.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Pit36ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::D;
using testsupport::type;

class Pit36Business : public testsupport::Pit36ProgramTest {
  protected:
    FormularzDane& attach(int person, const char* code) {
        return Pit36ProgramTest::attach(person, code, "PIT36");
    }
    // Part B on the person's first copy, a partnership on the second.
    void twoCopies(int person, const char* revenue) {
        FormularzDane& first = attach(person, "PITB");
        FormularzDane& second = attach(person, "PITB");
        type(first, 7, revenue);
        type(first, 8, "200");
        type(second, 15, "500", 2);
        type(second, 17, "100", 2);
    }
};

TEST_F(Pit36Business, BusinessRowsTakeEveryPitBCopyOfEachPerson) {
    struct Case {
        int mode, person, first; // the person's business row starts at `first`
    };
    for (const Case& c : {Case{1, 1, 73}, Case{2, 1, 73}, Case{2, 2, 130}}) {
        openSet(c.mode);
        twoCopies(c.person, "1000");
        pit36().Oblicz();
        const char* expected[] = {"1500", "300", "1200", "0"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pit36().W(c.first + k), D(expected[k])) << c.mode << "/" << c.person << ": " << c.first + k;
    }
}

TEST_F(Pit36Business, PitBRDeductionIsCappedAtThePitBIncome) {
    openSet(1);
    twoCopies(1, "1000");
    FormularzDane& br = attach(1, "PITBR");
    type(br, 13, "5000");
    pit36().Oblicz();
    EXPECT_EQ(br.Pole(42), QStringLiteral("5000.00"));
    EXPECT_EQ(pit36().W(196), D("1200"));
}

} // namespace
