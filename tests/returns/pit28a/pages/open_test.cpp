// PIT-28/A opened in Tx2018's form window offscreen: the copy asked for, an index past the last
// that adds nothing, the strip's new copy, a reopening by form type or by the record's open
// block, the forms tree's row, typing that reaches the record and the set, and the print.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit28a/open/Pit28AOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class Pit28AOpen : public testsupport::AnnexOpenTest {
  protected:
    Pit28AOpen() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // The taxpayer alone with PIT-28 and `copies` PIT-28/A copies.
    void openSet(int copies) {
        set = nowyZestaw(1);
        set->lPit28[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < copies; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PIT28A")), nullptr);
    }
    void expectShown(int nr) const { expectShownCopy("PIT28A", 1, nullptr, nr); }
    void wpisz(int pole, const char* tekst) {
        page(1).pole(pole)->tresc = QString::fromUtf8(tekst);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    }
};

TEST_F(Pit28AOpen, ShowsTheCopyAskedForOnOnePage) {
    openSet(2);
    ASSERT_TRUE(pit28a::UruchomPit28A(0, 1));
    expectShown(2);
    EXPECT_EQ(panel(), QStringLiteral("2/2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT-28/A"));
    EXPECT_EQ(engine::session().F.size(), 1);
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, 9);
    EXPECT_EQ(engine::oknoFormularza().KtorySklada28A[1], 1);
}

// Only the strip's new copy adds one: an index past the last shows the last, a person without
// copies gets nothing.
TEST_F(Pit28AOpen, OnlyTheNewCopyActionAddsACopy) {
    struct Case {
        const char* what;
        int copies, kopia;
        bool nowa;
        int shown, count;
    };
    const Case cases[] = {
        {"one copy, index 2", 1, 2, false, 1, 1},
        {"three copies, the new-copy action", 3, 0, true, 4, 4},
        {"negative index", 2, -3, false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSet(c.copies);
        ASSERT_TRUE(pit28a::UruchomPit28A(0, c.kopia));
        if (c.nowa) band().przycisk(7)->lbClick();
        expectShown(c.shown);
        EXPECT_EQ(set->nPit28Pit28A[1], c.count);
    }
    openSet(0);
    EXPECT_FALSE(pit28a::UruchomPit28A(0, 0));
    EXPECT_EQ(set->nPit28Pit28A[1], 0);
}

TEST_F(Pit28AOpen, AReopeningReturnsToTheSameCopy) {
    openSet(3);
    ASSERT_TRUE(pit28a::UruchomPit28A(0, 1));
    engine::ZakonczenieFormularza();
    engine::UruchomFormularzAktualny();
    expectShown(2);
    engine::ZakonczenieFormularza();
    set->ZnajdzFormularz(1, QStringLiteral("PIT28A"), 3)->Uruchom();
    expectShown(3);
}

// An amount in field 19 reaches position 11 (10%); a surname typed reaches the set.
TEST_F(Pit28AOpen, TypingReachesTheRecordAndTheSet) {
    openSet(1);
    ASSERT_TRUE(pit28a::UruchomPit28A(0, 0));
    wpisz(19, "1000");
    wpisz(5, "Kowalski");
    const engine::FormularzDane* a = shown();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->W(11), suite::Decimal(1000));
    EXPECT_EQ(set->aDaneOsobowe[1][3], QStringLiteral("Kowalski"));
}

// The forms tree's "Pit-28/A" row opens the person's first copy.
TEST_F(Pit28AOpen, TheTreeRowOpensTheCopy) {
    openSet(2);
    std::vector<document::Akcja> akcje;
    const std::function<void(const document::Wezel&)> zbierz = [&](const document::Wezel& w) {
        if (w.akcja && w.akcja->typ == pit28a::kTypPit28A) akcje.push_back(*w.akcja);
        for (const document::Wezel& d : w.dzieci) zbierz(d);
    };
    zbierz(document::strukturaDrzewa(*set));
    ASSERT_EQ(akcje.size(), 1u);
    ASSERT_TRUE(frame::context().Serializator->uruchom(akcje.front()));
    expectShown(1);
}

// No check of its own: the page prints without a question, with the form's footer.
TEST_F(Pit28AOpen, PrintsItsPageWithoutAQuestion) {
    openSet(1);
    ASSERT_TRUE(pit28a::UruchomPit28A(0, 0));
    const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pit28a.pdf"));
    EXPECT_TRUE(w.pytania.isEmpty());
    ASSERT_TRUE(w.wydrukowano);
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(dir.filePath(QStringLiteral("pit28a.pdf")));
    EXPECT_EQ(testsupport::stronPdf(slowa), 1);
    for (const char* slowo : {"PIT-28/A", "(18)", "1/1"})
        EXPECT_NE(testsupport::znajdz(slowa, 1, QString::fromLatin1(slowo)), nullptr) << slowo;
}

} // namespace
