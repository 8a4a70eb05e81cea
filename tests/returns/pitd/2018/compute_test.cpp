// The 2018 PIT/D as registerForms2018 ships it, every other form holding plain positions: the
// savings cap with the 2018 notice, A.1 holding the filer, and the services the 2018 returns
// call, answering at those returns' own positions (stand-ins until the returns land).
#include "tests/returns/pitd/PitDFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "returns/common/UslugiZeznan.h"

#include <gtest/gtest.h>

namespace {

using namespace pitdtest;
using testsupport::type;

struct Env2018 : Env {
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
};

// 12000 typed after an earlier run left the cap on 27: the 2018 limit of 11 340 zł holds and
// the notice, the 2018 form's with the limit spelt its way, is still shown, once.
TEST(PitD2018Compute, SavingsAboveTheLimitGiveTheNoticeOf2018AfterAnEarlierRun) {
    Env2018 env;
    engine::session().POKAZUJ_INFORMACJE = true;
    auto z = env.open(1, {.t37 = true});
    FormularzDane& fd = pitD(*z);
    type(fd, 28, "250.00");
    type(fd, 27, "12000.00");
    EXPECT_EQ(fd.W(27), D("11340"));
    EXPECT_EQ(fd.Pole(29), QStringLiteral("11590.00"));
    EXPECT_EQ(fd.Pole(31), QStringLiteral("11590.00")) << "all of it for the PIT-37";
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text,
              QStringLiteral(
                  "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w 2012 r. "
                  "oszczędności na jednym rachunku oszczędnościowo-kredytowym i w jednym banku "
                  "prowadzącym kasę mieszkaniową 30% wydatków poniesionych w roku podatkowym, nie więcej "
                  "niż 11.340 zł w ramach przysługującego na 2012 r. limitu odliczeń.\r\n\r\n"
                  "Informację tę możesz wyłączyć w menu Opcje."));
    fd.Oblicz();
    EXPECT_EQ(env.dialogs->shown.size(), 1u) << "a recomputation does not repeat it";
}

// A.1 carries the person the PIT/D is filed by, A.2 the other one, whichever spouse that is.
TEST(PitD2018Compute, PartA1HoldsTheFiler) {
    for (int kogo : {1, 2}) {
        SCOPED_TRACE(kogo);
        Env2018 env;
        auto z = env.open(3, {.t37 = true, .s37 = true}, kogo);
        z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
        z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
        FormularzDane& fd = pitD(*z);
        fd.Oblicz();
        EXPECT_EQ(fd.Pole(4), kogo == 1 ? QStringLiteral("Kowalski") : QStringLiteral("Kowalska"));
        EXPECT_EQ(fd.Pole(7), kogo == 1 ? QStringLiteral("Kowalska") : QStringLiteral("Kowalski"));
        EXPECT_EQ(fd.Pole(3), z->cRok);
    }
}

// Separately: the taxpayer files PIT-28, the spouse PIT-37 and the PIT/D. Interest 1000, 300 of
// it for PIT-28: the rest, 700, goes to PIT-37; each side is whole in its filer's column (the
// spouse's first). The taxpayer's PIT-28 shows at 149 to 151 that the PIT/D went with the
// spouse's PIT-37.
TEST(PitD2018Compute, ReturnsTakeTheirShareAndSeeWhereItWent) {
    Env2018 env;
    auto z = env.open(3, {.t28 = true, .s37 = true}, 2, 3);
    z->aDaneOsobowe[2][3] = QStringLiteral("Kowalska");
    z->aDaneOsobowe[2][4] = QStringLiteral("Anna");
    FormularzDane& fd = pitD(*z);
    fd.Oblicz(); // as opening it does, taking the persons from the set
    type(fd, 10, "1000.00");
    type(fd, 11, "300.00");
    EXPECT_EQ(fd.Pole(12), QStringLiteral("700.00"));
    EXPECT_EQ(fd.Pole(13), QStringLiteral("0.00"));
    EXPECT_EQ(fd.Pole(14), QStringLiteral("300.00"));
    EXPECT_EQ(fd.Pole(15), QStringLiteral("700.00"));
    EXPECT_EQ(fd.Pole(16), QStringLiteral("0.00"));

    auto* uslugi = z->registry().service<zeznania::UslugiPitD>();
    ASSERT_NE(uslugi, nullptr) << "registerForms2018 provides the PIT/D services";
    EXPECT_EQ(uslugi->ODLICZENIAPITD(*z, 1, 0, 2), D("300"));
    EXPECT_EQ(uslugi->ODLICZENIAPITD(*z, 2, 0, 1), D("700"));
    FormularzDane& pit28 = *z->ZnajdzFormularz(1, QStringLiteral("PIT28"));
    uslugi->OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(pit28, 1, 149, 150, 151, false);
    EXPECT_EQ(pit28.Pole(149), QStringLiteral("2"));
    EXPECT_EQ(pit28.Pole(150), QStringLiteral("3"));
    EXPECT_TRUE(pit28.Pole(151).contains(QStringLiteral("Kowalska Anna"))) << pit28.Pole(151).toStdString();
}

} // namespace
