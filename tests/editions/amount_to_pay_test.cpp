// PIT-38's amount to pay on each edition's shipped forms: every tax that enters it in whole złoty.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/support/ScriptedEnv.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;

// The year's positions: revenue and costs from PIT-8C, the tax due of part D, the lump-sum tax
// the payer did not collect and the amount to pay.
struct Pit38Roku {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formularze)(engine::FormRegistry&);
    int przychod, koszty, nalezny, niepobrany, doZaplaty;
};

// Revenue 20 000 and costs 10 000: income and base 10 000, tax at 19 % 1 900 (art. 30b ust. 1).
// The uncollected lump-sum tax is due in whole złoty, 50 groszy and more up (art. 63 § 1 of the
// tax ordinance): 123.50 is 124 and the amount to pay 1 900 + 124 = 2 024; 123.49 is 123 and
// 2 023. A tax in whole złoty stays as it is: 123 and 2 023.
TEST(Pit38AmountToPay, TheUncollectedLumpSumIsTakenInWholeZloty) {
    const Pit38Roku lata[] = {
        {"2019", editions::edition2019, editions::registerForms2019, 20, 21, 33, 44, 48},
        {"2018", editions::edition2018, editions::registerForms2018, 19, 20, 32, 33, 37},
    };
    const struct {
        const char *wpisany, *niepobrany, *doZaplaty;
    } cases[] = {
        {"123.50", "124.00", "2024.00"},
        {"123.49", "123.00", "2023.00"},
        {"123", "123.00", "2023.00"},
    };
    for (const Pit38Roku& rok : lata) {
        testsupport::ScriptedEnv env(rok.edycja());
        rok.formularze(env.registry);
        env.start();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << rok.nazwa << ": " << c.wpisany);
            auto z = env.setWith(1, &FormularzZestawienie::lPit38);
            FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT38"));
            testsupport::type(fd, rok.przychod, "20000");
            testsupport::type(fd, rok.koszty, "10000");
            testsupport::type(fd, rok.niepobrany, c.wpisany);
            EXPECT_EQ(fd.Pole(rok.nalezny), QStringLiteral("1900.00"));
            EXPECT_EQ(fd.Pole(rok.niepobrany), QString::fromLatin1(c.niepobrany));
            EXPECT_EQ(fd.Pole(rok.doZaplaty), QString::fromLatin1(c.doZaplaty));
        }
    }
}

} // namespace
