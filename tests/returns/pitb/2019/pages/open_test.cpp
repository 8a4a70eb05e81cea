// PIT/B opened in the program's form window offscreen: the copy asked for and the annex
// panel moving between copies and adding one; the copies on PIT-36L apart; a reopening by
// form type or by the record's open block never adds a copy; typing
// computes through; both pages printed with the title where the paper form has it.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitb/2019/open/PitBOpener.h"
#include "returns/pitb/open/PitBOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using engine::GrupaZakladek;

class PitBOpen : public testsupport::AnnexOpenTest {
  protected:
    // A set with the taxpayer's PIT-36 and `pit36` PIT/B copies on it, the spouse's `pit36L`
    // on PIT-36L.
    void openSet(int pit36, int pit36L = 0) {
        set = nowyZestaw(3);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < pit36; ++i)
            ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36")), nullptr);
        for (int i = 0; i < pit36L; ++i)
            ASSERT_NE(set->DodajFormularz(2, QStringLiteral("PITB"), QStringLiteral("PIT36L")), nullptr);
    }
    void expectShown(int osoba, const char* zeznanie, int nr) const {
        expectShownCopy("PITB", osoba, zeznanie, nr);
    }
};

TEST_F(PitBOpen, ShowsTheCopyAskedForAndThePanelMovesBetweenCopies) {
    openSet(3);
    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 1));
    expectShown(1, "PIT36", 2);
    EXPECT_EQ(panel(), QStringLiteral("2/3"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QStringLiteral("PIT/B"));
    ASSERT_EQ(engine::session().F.size(), 2);
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitb::kTypPitB);
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaB[1], 1);

    band().przycisk(5)->lbClick();
    expectShown(1, "PIT36", 1);
    EXPECT_EQ(panel(), QStringLiteral("1/3"));
    EXPECT_FALSE(band().przycisk(5)->isEnabled());

    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 1));
    band().przycisk(6)->lbClick();
    expectShown(1, "PIT36", 3);
    EXPECT_EQ(panel(), QStringLiteral("3/3"));
    EXPECT_FALSE(band().przycisk(6)->isEnabled());

    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 1));
    band().przycisk(7)->lbClick();
    EXPECT_EQ(set->nPit36PitB[1], 4);
    expectShown(1, "PIT36", 4);
    EXPECT_EQ(panel(), QStringLiteral("4/4"));
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaB[1], 3);
}

TEST_F(PitBOpen, CopiesOnPit36LAreCountedApart) {
    openSet(2, 1);
    ASSERT_TRUE(pitb::UruchomPitB(1, 1, 0));
    expectShown(2, "PIT36L", 1);
    EXPECT_EQ(panel(), QStringLiteral("1/1"));
    EXPECT_FALSE(band().przycisk(8)->isEnabled()) << "one copy cannot be detached";
    EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaB, 1);
}

// A copy number past the last (left from before a detach or an import) shows the last copy
// and attaches nothing, by form type and by the record's open block alike.
TEST_F(PitBOpen, AReopeningPastTheLastCopyShowsTheLastAndAddsNothing) {
    openSet(3);
    const pitb::OtwieraniePitB* blok = set->registry().service<pitb::OtwieraniePitB>();
    ASSERT_NE(blok, nullptr);
    testsupport::reopenPastTheLast(
        {pitb::kTypPitB, &engine::OknoFormularza::KtorySkladaB, &engine::OknoFormularza::DoKtoregoSkladaB, 0, 4,
         blok->UruchomPitB},
        [&] {
            EXPECT_EQ(set->nPit36PitB[1], 3);
            expectShown(1, "PIT36", 3);
            EXPECT_EQ(panel(), QStringLiteral("3/3"));
            EXPECT_EQ(engine::oknoFormularza().KtorySkladaB[1], 2) << "the copy kept for reopening is the one shown";
        });
}

TEST_F(PitBOpen, APersonWithoutCopiesOpensNothing) {
    openSet(1);
    for (int gdzie : {0, 1}) {
        EXPECT_FALSE(pitb::UruchomPitB(1, gdzie, 0)) << gdzie;
        EXPECT_EQ(set->nPit36PitB[2] + set->nPit36LPitB[2], 0);
    }
    EXPECT_FALSE(pitb::UruchomPitB(0, 1, 0));
    EXPECT_EQ(set->nPit36LPitB[1], 0);
}

TEST_F(PitBOpen, TypingComputesBothPagesAndOpeningCopyOneShowsEveryCopysRevenue) {
    openSet(1);
    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 0));
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(page(2).pole(1)->TrescWidoczna(), QStringLiteral("0.00")) << "the amounts show a zero";
    EXPECT_EQ(page(2).pole(13)->TrescWidoczna(), QString()) << "the description stays empty";
    const auto type = [&](int pole, const char* text) {
        page(1).pole(pole)->tresc = QString::fromUtf8(text);
        page(1).Zmiana(1, pole, nullptr, nullptr);
    };
    type(7, "10000");
    type(8, "3000");
    EXPECT_EQ(page(1).pole(9)->TrescWidoczna(), QStringLiteral("7000.00"));
    type(11 + 3, "5000"); // block 1: the partnership's revenue, then the taxpayer's part
    type(11 + 4, "2000");
    EXPECT_EQ(page(2).pole(1)->TrescWidoczna(), QStringLiteral("12000.00")) << "positions 7 and 15";

    // A revenue typed on a second copy shows in copy 1's part D when copy 1 is opened again.
    ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36")), nullptr);
    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 1));
    type(7, "500");
    band().przycisk(5)->lbClick();
    expectShown(1, "PIT36", 1);
    EXPECT_EQ(page(2).pole(1)->TrescWidoczna(), QStringLiteral("12500.00"));
}

TEST_F(PitBOpen, PrintsBothPagesWithTheTitleWhereItIsDrawn) {
    openSet(1);
    ASSERT_TRUE(pitb::UruchomPitB(0, 0, 0));
    const QString pdf = dir.filePath(QStringLiteral("pitb.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 2);
    using testsupport::znajdz;
    // The sheet's scale from two words whose places are known: the banner at x 165 and the
    // page number at x 1850.
    const testsupport::Slowo* baner = znajdz(slowa, 1, QStringLiteral("VIZORU"));
    const testsupport::Slowo* numer = znajdz(slowa, 1, QStringLiteral("1/2"));
    ASSERT_TRUE(baner && numer);
    ASSERT_NE(znajdz(slowa, 2, QStringLiteral("2/2")), nullptr);
    const double jednostka = (numer->x - baner->x) / (1850 - 165);
    const auto x = [&](const testsupport::Slowo& s) { return 165 + (s.x - baner->x) / jednostka; };

    // "PIT/B" at x 175 above the title; the title's first word centred, left of the middle,
    // and its first line above the second.
    const testsupport::Slowo* kod = nullptr;
    for (const testsupport::Slowo& s : slowa)
        if (s.strona == 1 && s.tekst == QStringLiteral("PIT/B") && (!kod || s.y < kod->y)) kod = &s;
    const testsupport::Slowo* tytul = znajdz(slowa, 1, QStringLiteral("INFORMACJA"));
    ASSERT_TRUE(kod && tytul);
    EXPECT_NEAR(x(*kod), 175, 15);
    EXPECT_LT(kod->y, tytul->y);
    EXPECT_GT(x(*tytul), 300);
    EXPECT_LT(x(*tytul), 1012);
    QList<testsupport::Slowo> wiersz;
    for (const testsupport::Slowo& s : slowa)
        if (s.strona == 1 && std::abs(s.y - tytul->y) < 0.003) wiersz.append(s);
    std::sort(wiersz.begin(), wiersz.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
    QStringList tekst;
    for (const testsupport::Slowo& s : wiersz)
        tekst << s.tekst;
    EXPECT_EQ(tekst.join(u' '), QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY)"));
    const testsupport::Slowo* druga = znajdz(slowa, 1, QStringLiteral("POZAROLNICZEJ"));
    ASSERT_NE(druga, nullptr);
    EXPECT_GT(druga->y, tytul->y);
    // The page numbers: right on page 1, left on page 2.
    EXPECT_GT(x(*numer), 1700);
    EXPECT_LT(x(*znajdz(slowa, 2, QStringLiteral("2/2"))), 600);
}

} // namespace
