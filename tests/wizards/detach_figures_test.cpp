// Figures that leave with a detached annex, in each edition's program on its shipped forms: the
// copy shown in the form window, the program's detach action on it, then the set recomputed.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"

#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/FrameContext.h"
#include "tests/support/Values.h"
#include "wizards/OdlaczFormularz.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::D;
using testsupport::type;

// Where a year keeps what the test reads: PIT/B's part B.1 revenue and costs, PIT/Z's part B.5
// results (revenue, costs, income, loss, exempt income), the business row of PIT-36 (revenue,
// costs, income, loss, exempt income) and of PIT-36L (revenue, costs, income, loss).
struct Rok {
    int pitBPrzychod, pitBKoszty;
    int pitZ[5];
    int pit36[5];
    int pit36L[4];
};

constexpr Rok k2019{7, 8, {22, 23, 24, 26, 25}, {73, 74, 75, 76, 78}, {20, 21, 22, 23}};
constexpr Rok k2018{10, 11, {18, 19, 20, 21, 22}, {53, 54, 55, 56, 58}, {13, 14, 15, 16}};

class PitZAfterDetach : public testsupport::AnnexOpenTest {
  protected:
    using AnnexOpenTest::AnnexOpenTest;

    // The taxpayer files `zeznanie` with a PIT/Z and two PIT/B copies on it.
    void openSet(const Rok& r, const char* zeznanie) {
        const QString kod = QString::fromLatin1(zeznanie);
        set = nowyZestaw(1);
        (kod == QLatin1String("PIT36") ? set->lPit36 : set->lPit36L)[1] = true;
        set->StworzFormularze();
        ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITZ"), kod), nullptr);
        const char* kwoty[2][2] = {{"2000", "500"}, {"500", "1900"}};
        for (const auto& [przychod, koszty] : kwoty) {
            FormularzDane* b = set->DodajFormularz(1, QStringLiteral("PITB"), kod);
            ASSERT_NE(b, nullptr);
            type(*b, r.pitBPrzychod, przychod);
            type(*b, r.pitBKoszty, koszty);
        }
        set->ObliczWszystko();
    }
    FormularzDane& annex(const char* kod, const char* zeznanie) const {
        return *set->ZnajdzFormularz(1, QString::fromLatin1(kod), std::nullopt,
                                     QString::fromLatin1(zeznanie));
    }
    // Shows the person's PIT/B copy `nr` on the return and detaches it, answering yes.
    void detachPitB(int gdzie, int nr) {
        document::Serializator& s = *frame::context().Serializator;
        document::Akcja a;
        a.typ = 6;
        a.argumenty = {0, gdzie, nr - 1};
        ASSERT_TRUE(s.uruchom(a));
        ASSERT_NE(shown(), nullptr);
        ASSERT_EQ(shown()->cFormularz, QStringLiteral("PITB"));
        ASSERT_EQ(shown()->nZalacznikNr, nr);
        dialogs->answers.push_back(suite::Answer::Yes);
        wizards::odlaczAktywnyFormularz(s);
    }
    static void expectRow(const FormularzDane& fd, const int* pozycje,
                          std::initializer_list<const char*> kwoty) {
        int k = 0;
        for (const char* v : kwoty) {
            EXPECT_EQ(fd.W(pozycje[k]), D(v)) << fd.cFormularz.toStdString() << " " << pozycje[k];
            ++k;
        }
    }

    // PIT-36 declaring the exemption this year (part B). The PIT/B copies give revenue
    // 2000 + 500 = 2500 and costs 500 + 1900 = 2400; typed on PIT/Z, the exempt activity's revenue
    // 2000 and costs 500 leave the other activity 2500 - 2000 = 500 and 2400 - 500 = 1900: a loss
    // of 1400, and an exempt income of 1500. With both copies detached the totals are 0, and so is
    // every split and result.
    void partB(const Rok& r) {
        openSet(r, "PIT36");
        FormularzDane& z = annex("PITZ", "PIT36");
        type(z, 14, "2000");
        type(z, 15, "500");
        set->ObliczWszystko();
        FormularzDane& pit36 = *set->ZnajdzFormularz(1, QStringLiteral("PIT36"));
        expectRow(z, r.pitZ, {"2500", "2400", "0", "1400", "1500"});
        expectRow(pit36, r.pit36, {"2500", "2400", "0", "1400", "1500"});

        detachPitB(0, 2);
        detachPitB(0, 1);
        ASSERT_EQ(set->nPit36PitB[1], 0);
        set->ObliczWszystko();
        expectRow(z, r.pitZ, {"0", "0", "0", "0", "0"});
        for (int n = 6; n <= 17; ++n)
            EXPECT_EQ(z.W(n), D("0")) << "PIT/Z " << n;
        expectRow(pit36, r.pit36, {"0", "0", "0", "0", "0"});
    }

    // PIT-36L (part C). The copies' totals: revenue 2500, costs 2400, income 2500 - 2400 = 100,
    // no loss; nothing added back, so PIT-36L's row reads 2500, 2400, 100, 0. With both copies
    // detached it reads 0.
    void partC(const Rok& r) {
        openSet(r, "PIT36L");
        FormularzDane& pit36l = *set->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
        expectRow(pit36l, r.pit36L, {"2500", "2400", "100", "0"});

        detachPitB(1, 2);
        detachPitB(1, 1);
        ASSERT_EQ(set->nPit36LPitB[1], 0);
        set->ObliczWszystko();
        const FormularzDane& z = annex("PITZ", "PIT36L");
        const int c = r.pitZ[0] + 5; // part C's first position follows part B.5
        for (int n = c; n <= c + 3; ++n)
            EXPECT_EQ(z.W(n), D("0")) << "PIT/Z " << n;
        expectRow(pit36l, r.pit36L, {"0", "0", "0", "0"});
    }
};

class PitZAfterDetach2019 : public PitZAfterDetach {};

class PitZAfterDetach2018 : public PitZAfterDetach {
  protected:
    PitZAfterDetach2018() : PitZAfterDetach(editions::edition2018(), editions::registerForms2018) {}
};

TEST_F(PitZAfterDetach2019, PartBTotalsGoWithTheLastPitB) {
    partB(k2019);
}
TEST_F(PitZAfterDetach2019, PartCTotalsGoWithTheLastPitB) {
    partC(k2019);
}
TEST_F(PitZAfterDetach2018, PartBTotalsGoWithTheLastPitB) {
    partB(k2018);
}
TEST_F(PitZAfterDetach2018, PartCTotalsGoWithTheLastPitB) {
    partC(k2018);
}

} // namespace
