// The 2018 PIT-28/B in the 2018 program offscreen: the copy opener on the two 2018 pages (none,
// past the last, the strip's previous, next and new copy), reopening by form type and by the
// record's open block, and typing that computes through both pages.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit28b/2018/open/Pit28BOpener.h"
#include "returns/pit28b/Pit28BRecord.h"
#include "returns/pit28b/open/Pit28BOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using pit28b::UruchomPit28B_2018;

class Pit28B2018Open : public testsupport::AnnexOpenTest {
  protected:
    Pit28B2018Open() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // The taxpayer's PIT-28 with `kopii` PIT-28/B copies.
    void openSet(int kopii) {
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        set->lPit28[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < kopii; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PIT28B"), QStringLiteral("PIT28")), nullptr);
    }
    int kopii() const { return set->nPit28Pit28B[1]; }
    void expectShown(int nr) const { expectShownCopy("PIT28B", 1, nullptr, nr); }
    void wpisz(int strona, int pole, const char* tekst) {
        page(strona).pole(pole)->tresc = QString::fromUtf8(tekst);
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
};

TEST_F(Pit28B2018Open, NoCopyOpensNothingAndAddsNone) {
    openSet(0);
    EXPECT_FALSE(UruchomPit28B_2018(0, 0));
    EXPECT_EQ(kopii(), 0);
    EXPECT_FALSE(engine::session().JestFormularz);
}

// An index past the last (a stale reopening) shows the last copy and adds none.
TEST_F(Pit28B2018Open, TwoPagesAndAnIndexPastTheLastAddsNothing) {
    openSet(2);
    ASSERT_TRUE(UruchomPit28B_2018(0, 5));
    expectShown(2);
    EXPECT_EQ(kopii(), 2);
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, 10);
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT-28/B"));
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 2);
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(page(1).ilPole, 35);
    EXPECT_EQ(page(2).ilPole, 41);
}

// Copy 2 of 3: previous shows copy 1, next copy 3; new adds copy 4 and shows it.
TEST_F(Pit28B2018Open, TheStripsPreviousNextAndNewCopy) {
    const struct {
        int przycisk, pokazana, kopii;
    } cases[] = {{5, 1, 3}, {6, 3, 3}, {7, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.przycisk);
        openSet(3);
        ASSERT_TRUE(UruchomPit28B_2018(0, 1));
        expectShown(2);
        band().przycisk(c.przycisk)->lbClick();
        expectShown(c.pokazana);
        EXPECT_EQ(kopii(), c.kopii);
        EXPECT_EQ(engine::oknoFormularza().KtorySklada28B[1], c.pokazana - 1);
        EXPECT_EQ(page(2).ilPole, 41);
    }
}

// By form type (the window's selector left past the last) and by the record's open block.
TEST_F(Pit28B2018Open, AReopeningPastTheLastShowsTheLastAndAddsNothing) {
    openSet(2);
    const pit28b::OtwieraniePit28B* blok = set->registry().service<pit28b::OtwieraniePit28B>();
    ASSERT_NE(blok, nullptr);
    const std::function<void()> sposoby[] = {
        [] {
            engine::OknoFormularza& o = engine::oknoFormularza();
            o.TypFormularza = pit28b::kTypPit28B;
            o.KtoSklada = 0;
            o.KtorySklada28B[1] = 4;
            engine::UruchomFormularzAktualny();
        },
        [blok] { blok->UruchomPit28B(0, 4); },
    };
    for (const auto& otworz : sposoby) {
        engine::ZakonczenieFormularza();
        otworz();
        EXPECT_EQ(kopii(), 2);
        expectShown(2);
        EXPECT_EQ(page(1).ilPole, 35) << "the 2018 pages";
    }
}

// Share 50, 1234.56 at 3,0%: 10 = 1234.56, 24 = 1234.56 × 50 / 100 = 617.28, and C.3's 65 on
// page 2 the same (C.2 empty); 24 takes no typing.
TEST_F(Pit28B2018Open, TypingComputesThroughBothPages) {
    openSet(1);
    ASSERT_TRUE(UruchomPit28B_2018(0, 0));
    wpisz(1, 9, "50");
    wpisz(1, 11, "1234.56");
    EXPECT_EQ(page(1).pole(10)->TrescWidoczna(), QStringLiteral("1234.56"));
    EXPECT_EQ(page(1).pole(23)->TrescWidoczna(), QStringLiteral("617.28"));
    EXPECT_EQ(page(1).pole(24)->TrescWidoczna(), QStringLiteral("617.28"));
    EXPECT_FALSE(page(1).pole(24)->editable);
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(page(2).pole(30)->TrescWidoczna(), QStringLiteral("617.28"));

    // C.2's share 20 of 1000.00 at 3,0% adds 200.00 to 65.
    wpisz(2, 3, "20");
    wpisz(2, 5, "1000");
    EXPECT_EQ(page(2).pole(18)->TrescWidoczna(), QStringLiteral("200.00"));
    EXPECT_EQ(page(2).pole(30)->TrescWidoczna(), QStringLiteral("817.28"));
}

} // namespace
