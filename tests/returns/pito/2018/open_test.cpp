// The 2018 PIT/O in the 2018 program's form window offscreen: the return and the copy the opener
// picks, adds or shows, the strip's title and copy panel, the 2018 pages by form type and by the
// record's open block, and the change hooks of the pages.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/2018/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"

#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

class PitO2018Open : public testsupport::AnnexOpenTest {
  protected:
    PitO2018Open() : AnnexOpenTest(editions::edition2018(), editions::registerForms2018) {}
    // The taxpayer files the returns named; `kopie` PIT/O copies go on each return of `zKopiami`.
    void openSet(int mode, const std::vector<const char*>& zeznania, const std::vector<const char*>& zKopiami = {},
                 int kopie = 1) {
        set = nowyZestaw(mode);
        for (const char* z : zeznania) {
            const QString kod = QString::fromLatin1(z);
            (kod == QLatin1String("PIT36") ? set->lPit36 : kod == QLatin1String("PIT28") ? set->lPit28 : set->lPit37)[1] =
                true;
        }
        set->StworzFormularze();
        for (const char* z : zKopiami)
            for (int i = 0; i < kopie; ++i)
                ASSERT_NE(set->DodajFormularz(1, QStringLiteral("PITO"), QString::fromLatin1(z)), nullptr);
    }
    static QString title() { return qobject_cast<QLineEdit*>(band().oFormularz)->text(); }
    engine::FormularzDane& o() const { return *engine::session().oAktywnyFormularzDane; }
    void type(int strona, int pole, const char* text) {
        page(strona).pole(pole)->tresc = QString::fromUtf8(text);
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    }
};

TEST_F(PitO2018Open, PicksTheReturnAndTheCopy) {
    struct Case {
        const char* what;
        std::vector<const char*> zeznania, zKopiami;
        int kopie;
        int numer, kopia;
        bool dodaj;
        const char* zeznanie;
        int nr, kopii, doKtorego;
    };
    const Case cases[] = {
        {"number 0: the PIT-37 one before the PIT-28 one", {"PIT37", "PIT28"}, {"PIT28", "PIT37"}, 1, 0, 0, true,
         "PIT37", 1, 1, 2},
        {"number 0, no PIT/O yet: the first added to the PIT-28 filed", {"PIT28"}, {}, 0, 0, 0, true, "PIT28", 1, 1,
         3},
        {"past the last of two, adding: the third", {"PIT37"}, {"PIT37"}, 2, 2, 5, true, "PIT37", 3, 3, 2},
        {"past the last of two, not adding: the second", {"PIT37"}, {"PIT37"}, 2, 2, 5, false, "PIT37", 2, 2, 2},
        {"index -1: the first", {"PIT37"}, {"PIT37"}, 2, 2, -1, true, "PIT37", 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSet(1, c.zeznania, c.zKopiami, c.kopie);
        ASSERT_TRUE(pito::UruchomPitO_2018(0, c.numer, c.kopia, c.dodaj));
        expectShownCopy("PITO", 1, c.zeznanie, c.nr);
        EXPECT_EQ(set->WybierzWszystkie(1, QStringLiteral("PITO"), std::nullopt, QString::fromLatin1(c.zeznanie)).size(),
                  c.kopii);
        EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaO, std::optional<int>(c.doKtorego));
        EXPECT_EQ(engine::oknoFormularza().KtorySkladaO[1], c.nr - 1);
        engine::ZakonczenieFormularza();
    }
}

// Copy 2 of 3 on the taxpayer's PIT-36: the strip names the return and counts the copies, the
// four 2018 pages; PIT-36L is no return a 2018 PIT/O joins.
TEST_F(PitO2018Open, TheStripAndThe2018Pages) {
    openSet(3, {"PIT36"}, {"PIT36"}, 3);
    ASSERT_TRUE(pito::UruchomPitO_2018(0, 1, 1));
    expectShownCopy("PITO", 1, "PIT36", 2);
    EXPECT_EQ(title(), QStringLiteral("PIT/O (PIT36)"));
    EXPECT_EQ(panel(), QStringLiteral("2/3"));
    EXPECT_EQ(engine::oknoFormularza().TypFormularza, pito::kTypPitO);
    EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaO, std::optional<int>(1));
    EXPECT_EQ(engine::oknoFormularza().KtorySkladaO[1], 1);
    ASSERT_EQ(engine::session().F.size(), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(page(n).ilPole, (std::array{38, 30, 34, 24}[std::size_t(n - 1)])) << n;

    engine::ZakonczenieFormularza();
    EXPECT_FALSE(pito::UruchomPitO_2018(0, 4));
}

// The forms tree's item, reopening by form type and the record's open block all show the 2018
// pages.
TEST_F(PitO2018Open, ReopeningShowsThe2018Pages) {
    openSet(1, {"PIT37"}, {"PIT37"}, 2);
    std::optional<document::Akcja> item;
    const std::function<void(const document::Wezel&)> szukaj = [&](const document::Wezel& w) {
        if (w.akcja && w.akcja->typ == pito::kTypPitO && !item) item = *w.akcja;
        for (const document::Wezel& d : w.dzieci)
            szukaj(d);
    };
    szukaj(document::strukturaDrzewa(*set));
    ASSERT_TRUE(item);
    ASSERT_TRUE(frame::context().Serializator->uruchom(*item));
    expectShownCopy("PITO", 1, "PIT37", 1);
    EXPECT_EQ(page(1).ilPole, 38);
    engine::ZakonczenieFormularza();
    ASSERT_TRUE(pito::UruchomPitO_2018(0, 2, 1));
    engine::UruchomFormularzAktualny();
    expectShownCopy("PITO", 1, "PIT37", 2);
    EXPECT_EQ(page(1).ilPole, 38);
    engine::ZakonczenieFormularza();
    const pito::OtwieraniePitO* blok = set->registry().service<pito::OtwieraniePitO>();
    ASSERT_NE(blok, nullptr);
    EXPECT_TRUE(blok->UruchomPitO(0, 2, 0));
    expectShownCopy("PITO", 1, "PIT37", 1);
    EXPECT_EQ(page(1).ilPole, 38);
    EXPECT_EQ(page(4).ilPole, 24);
}

// Page 1: an internet amount typed by hand drops the wizard's amount, other fields keep it; a
// kind of other deduction typed while no total shows gives its note. Pages 3 and 4: what is
// typed there reaches the annex (the donee D.4 to position 53).
TEST_F(PitO2018Open, PageHooksPassTheChangeOn) {
    openSet(2, {"PIT37"}, {"PIT37"});
    ASSERT_TRUE(pito::UruchomPitO_2018(0, 2));
    o().TSub(23, 2, QStringLiteral("500.00"));
    type(1, 21, "10");
    EXPECT_EQ(o().Pole(23, 2), QStringLiteral("500.00"));
    type(1, 28, "300");
    EXPECT_EQ(o().Pole(23, 2), QString());
    EXPECT_EQ(o().Pole(24), QStringLiteral("300"));

    dialogs->shown.clear();
    type(1, 33, "Ulga");
    bool nota = false;
    for (const auto& d : dialogs->shown)
        nota |= d.text.startsWith(QStringLiteral("Nie podano nazwy źródła odliczenia."));
    EXPECT_FALSE(nota) << "the totals show amounts";
    type(1, 33, "");
    type(1, 27, "");
    type(1, 28, "");
    type(1, 21, "");
    page(1).pole(37)->tresc.clear();
    page(1).pole(38)->tresc.clear();
    dialogs->shown.clear();
    type(1, 33, "Ulga");
    for (const auto& d : dialogs->shown)
        nota |= d.text.startsWith(QStringLiteral("Nie podano nazwy źródła odliczenia."));
    EXPECT_TRUE(nota);

    type(3, 1, "Fundacja Pomocy");
    EXPECT_EQ(o().Pole(53, 1), QStringLiteral("Fundacja Pomocy"));
    type(3, 4, "40");
    EXPECT_EQ(o().Pole(53, 4), QStringLiteral("40"));
}

// Printed, page 1 carries its number box of form version 23 at the right, page 2 at the left.
TEST_F(PitO2018Open, PrintsThePageNumberBoxesOfVersion23) {
    openSet(1, {"PIT37"}, {"PIT37"});
    ASSERT_TRUE(pito::UruchomPitO_2018(0, 2));
    const QString pdf = dir.filePath(QStringLiteral("pito.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_FALSE(slowa.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(testsupport::stronPdf(slowa), 4);
    using testsupport::znajdz;
    const testsupport::Slowo* baner = znajdz(slowa, 1, QStringLiteral("VIZORU"));
    const testsupport::Slowo* wersja = znajdz(slowa, 1, QStringLiteral("(23)"));
    const testsupport::Slowo* numer = znajdz(slowa, 1, QStringLiteral("1/4"));
    const testsupport::Slowo* druga = znajdz(slowa, 2, QStringLiteral("2/4"));
    const testsupport::Slowo* baner2 = znajdz(slowa, 2, QStringLiteral("VIZORU"));
    ASSERT_TRUE(baner && wersja && numer && druga && baner2);
    // The banner stands at x 165: the box of page 1 from x 1580, that of page 2 from x 165.
    EXPECT_GT(wersja->x, baner->x + (numer->x - baner->x) / 2);
    EXPECT_LT(wersja->x, numer->x);
    EXPECT_LT(druga->x - baner2->x, (numer->x - baner->x) / 4);
}

} // namespace
